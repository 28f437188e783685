/*
 * Passes each analytics event to a shared list of sinks, which is filled on creation from the
 * enabled settings entries and can be changed later. Initialze creates the manager and then marks
 * it for the version check. Start makes that check after Awake has built the sinks, so the update
 * event finds them in place.
 */
#include "framework/analytics/analystic_manager.hpp"

#include <algorithm>
#include <exception>

#include "engine/app/player_prefs.hpp"
#include "framework/analytics/analystics_data.hpp"
#include "framework/analytics/analystics_logger_registry.hpp"
#include "framework/core/build_info.hpp"

namespace HVFramework::Services::Analystics {

void AnalysticManager::LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool oneTime) {
    // A copy of the list (not of the map): a logger may change the list, or destroy the manager, meanwhile.
    const std::vector<std::shared_ptr<IAnalysticLogger>> loggers = _loggers;
    for (const auto& logger : loggers) logger->LogEvent(eventId, parameters, oneTime);
}

// Duplicates are told by pointer, so two separate sinks of the same type are both kept.
void AnalysticManager::AddLogger(std::shared_ptr<IAnalysticLogger> logger) {
    if (!logger || std::find(_loggers.begin(), _loggers.end(), logger) != _loggers.end()) return;
    _loggers.push_back(std::move(logger));
}

void AnalysticManager::RemoveLogger(const std::shared_ptr<IAnalysticLogger>& logger) { std::erase(_loggers, logger); }

void AnalysticManager::Awake() {
    AutoCreateManager::Awake();
    CreateLoggers();
}

void AnalysticManager::CreateLoggers() {
    for (const AnalysticsData::AnalysticsLogger& entry : AnalysticsData::Loggers()) {
        if (!entry.Enable) continue;
        try {
            std::shared_ptr<IAnalysticLogger> logger = LoggerRegistry::Create(entry.Logger);
            if (!logger || !logger->Availiable()) continue;
            logger->Initialize();
            // Added last, so a sink whose Initialize throws never enters the list.
            _loggers.push_back(std::move(logger));
        } catch (const std::exception&) {
            // A sink that cannot be made is skipped; the remaining entries still count.
        }
    }
}

void AnalysticManager::Initialze() {
    Create();
    if (AnalysticManager* manager = Singleton<AnalysticManager>::Instance()) manager->_checksInstallVersion = true;
}

void AnalysticManager::Start() {
    if (_checksInstallVersion) LogAppUpdate();
}

// With "41" stored and build "42" running, the sinks get OldVersion "41" and "42" is stored.
// Storing comes after logging, so if a sink throws, the old number stays and the next check logs
// the update again.
void AnalysticManager::LogAppUpdate() {
    const std::string stored = Engine::PlayerPrefs::GetString(kInstallVersionKey, "");
    const std::string current = HVFramework::Core::BuildInfo::BuildNumber();
    if (stored != current) LogEvent(kAppUpdateEvent, {{"OldVersion", stored}}, false);
    Engine::PlayerPrefs::SetString(kInstallVersionKey, current);
    Engine::PlayerPrefs::Save();
}

void AnalysticManager::OnApplicationPause(bool) { Engine::PlayerPrefs::Save(); }

}  // namespace HVFramework::Services::Analystics
