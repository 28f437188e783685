#include "framework/analytics/analystic_manager.hpp"

#include <algorithm>

namespace HVFramework::Services::Analystics {

void AnalysticManager::LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool oneTime) {
    // A copy: a logger may change the list, or destroy the manager, while the event is handed out.
    const std::vector<std::shared_ptr<IAnalysticLogger>> loggers = _loggers;
    for (const auto& logger : loggers) logger->LogEvent(eventId, parameters, oneTime);
}

void AnalysticManager::AddLogger(std::shared_ptr<IAnalysticLogger> logger) {
    if (!logger || std::find(_loggers.begin(), _loggers.end(), logger) != _loggers.end()) return;
    _loggers.push_back(std::move(logger));
}

void AnalysticManager::RemoveLogger(const std::shared_ptr<IAnalysticLogger>& logger) { std::erase(_loggers, logger); }

}  // namespace HVFramework::Services::Analystics
