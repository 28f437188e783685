/*
 * Turns an analytics event into the form one outside channel takes and passes it on.
 * AnalysticValueText makes a JSON value plain text, ToAttributes applies it to a parameter map,
 * and LogLine builds a multi-line text from the same values. The sinks fetch their channel on each
 * call and ask IsInitialized before converting anything. RegisterAnalysticsLoggers ties the sinks'
 * type names to factories.
 */
#include "services/analytics/analystics_loggers.hpp"

#include <fmt/format.h>

#include "framework/analytics/analystics_logger_registry.hpp"

namespace HVFramework::Services::Analystics {

std::string AnalysticValueText(const HVFramework::Utilities::JsonValue& value) {
    // Strings are returned raw, because dump would add quotes and escapes.
    if (value.is_string()) return value.get_ref<const std::string&>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return value.dump();
    // Formats the stored double, so a widened float shows its extra digits: 0.1f becomes
    // 0.10000000149011612. A non-finite value prints as text such as "nan", where dump would give
    // "null".
    if (value.is_number_float()) return fmt::format("{}", value.get<double>());
    if (value.is_null()) return {};
    // Arrays and objects go out as compact JSON.
    return value.dump();
}

Platform::AnalyticsAttributes ToAttributes(const AnalysticParameters& parameters) {
    Platform::AnalyticsAttributes attributes;
    attributes.reserve(parameters.size());
    // Gives one pair per parameter in the map's iteration order; a null value keeps its key with
    // an empty text.
    for (const auto& [key, value] : parameters) attributes.emplace_back(key, AnalysticValueText(value));
    return attributes;
}

void EventServiceLogger::LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool) {
    Platform::RecordingCrashReporter& service = Platform::CrashReporting();
    if (service.IsInitialized()) service.LogCustomEvent(eventId, ToAttributes(parameters));
}

void EventServiceLogger::LogPurchase(double price, const std::string& currency, const AnalysticParameters& pairs) {
    Platform::RecordingCrashReporter& service = Platform::CrashReporting();
    if (service.IsInitialized()) service.LogPurchase(price, currency, ToAttributes(pairs));
}

// With timed set, the event "Win" and the parameter Price = 5 give "Win,Timed\nParameters:\nPrice:
// 5\n". The "Parameters:" line stays even when the map is empty.
std::string CrashReportLogger::LogLine(const std::string& eventId, const AnalysticParameters& parameters, bool timed) {
    std::string line = eventId + (timed ? ",Timed" : "") + "\nParameters:\n";
    for (const auto& [key, value] : parameters) line += key + ": " + AnalysticValueText(value) + "\n";
    return line;
}

void CrashReportLogger::LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool timed) {
    Platform::RecordingCrashReporter& service = Platform::CrashReporting();
    if (service.IsInitialized()) service.Log(LogLine(eventId, parameters, timed));
}

void FacebookLogger::LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool) {
    Platform::RecordingSocialAppEvents& service = Platform::SocialAppEvents();
    if (service.IsInitialized()) service.LogAppEvent(eventId, ToAttributes(parameters));
}

void FacebookLogger::LogPurchase(float price, const std::string& currency, const AnalysticParameters& pairs) {
    Platform::RecordingSocialAppEvents& service = Platform::SocialAppEvents();
    if (service.IsInitialized()) service.LogPurchase(price, currency, ToAttributes(pairs));
}

void EngineLogger::LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool) {
    Platform::RecordingEngineAnalytics& service = Platform::EngineAnalytics();
    if (service.IsInitialized()) service.CustomEvent(eventId, ToAttributes(parameters));
}

namespace {
template <class T>
void RegisterLogger() {
    // A type needs a kTypeName and a default constructor to be registered; the factory makes a new
    // sink at each call.
    LoggerRegistry::Register(T::kTypeName, [] { return std::make_shared<T>(); });
}
}  // namespace

void RegisterAnalysticsLoggers() {
    RegisterLogger<EventServiceLogger>();
    RegisterLogger<CrashReportLogger>();
    RegisterLogger<FacebookLogger>();
    RegisterLogger<EngineLogger>();
}

}  // namespace HVFramework::Services::Analystics
