#include "framework/services/http/http_analystic.hpp"

#include "framework/analytics/analystic_manager.hpp"

namespace HVFramework::Services::Http {

void HttpAnalystic::LogError(const std::string& method, const Utilities::JsonValue& dictionary) {
    Utilities::JsonValue map = dictionary.is_object() ? dictionary : Utilities::JsonValue::object();
    map["method"] = method;
    const auto& parameters = map.get_ref<const Analystics::AnalysticParameters&>();
    auto* manager = Core::Singleton<Analystics::AnalysticManager>::Instance();
    if (manager) manager->LogEvent("Http_Error", parameters, false);
}

}  // namespace HVFramework::Services::Http
