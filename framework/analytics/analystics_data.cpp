#include "framework/analytics/analystics_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/resources/resources.hpp"

namespace HVFramework::Services::Analystics {
namespace {

std::optional<std::vector<AnalysticsData::AnalysticsLogger>>& Cache() {
    static std::optional<std::vector<AnalysticsData::AnalysticsLogger>> cache;
    return cache;
}

constexpr const char* kAssetName = "AnalysticsData";

// Whether the asset's text has the shape the resources can read without an error: an object whose
// optional "fields.AvailableAnalysticsLoggers" is a list of objects with a text "Logger" and a flag
// "Enable" where given. A damaged settings asset is an authoring slip, not a failure of the run.
bool WellShaped(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    auto fields = j.find("fields");
    if (fields == j.end()) return true;
    if (!fields->is_object()) return false;
    auto list = fields->find("AvailableAnalysticsLoggers");
    if (list == fields->end()) return true;
    if (!list->is_array()) return false;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) return false;
        if (auto it = entry.find("Logger"); it != entry.end() && !it->is_string()) return false;
        if (auto it = entry.find("Enable"); it != entry.end() && !it->is_boolean()) return false;
    }
    return true;
}

std::vector<AnalysticsData::AnalysticsLogger> ReadAsset() {
    if (!Engine::Resources::Exists(kAssetName)) return {};
    const Engine::TextAsset* text = Engine::Resources::LoadText(kAssetName);
    if (!text || !WellShaped(text->text())) {
        Engine::Debug::LogWarning("AnalysticsData: the settings asset is not a list of loggers; no analytics sinks run");
        return {};
    }
    const AnalysticsData* asset = HVFramework::Services::ModuleData::Load<AnalysticsData>();
    return asset ? asset->AvailableAnalysticsLoggers : std::vector<AnalysticsData::AnalysticsLogger>{};
}

[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Analystics.AnalysticsData", [] { Cache().reset(); });

}  // namespace

const std::vector<AnalysticsData::AnalysticsLogger>& AnalysticsData::Loggers() {
    auto& cache = Cache();
    if (!cache) cache = ReadAsset();
    return *cache;
}

void AnalysticsData::UseLoggersForTests(std::vector<AnalysticsLogger> loggers) { Cache() = std::move(loggers); }

}  // namespace HVFramework::Services::Analystics
