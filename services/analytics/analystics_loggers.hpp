#pragma once
// The four analytics sinks the settings asset can list, each an adapter to one outside channel of
// platform/analytics_services.hpp. None keeps state; each drops an event while its channel is not
// initialised (the engine's is always up). Parameter values go out in their text form: texts as they
// are, booleans "True" / "False", numbers in their shortest decimal form.
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"
#include "platform/analytics_services.hpp"

namespace HVFramework::Services::Analystics {

// The text form of a parameter value.
std::string AnalysticValueText(const HVFramework::Utilities::JsonValue& value);
Platform::AnalyticsAttributes ToAttributes(const AnalysticParameters& parameters);

// Custom events of the crash-reporting service.
class EventServiceLogger final : public IAnalysticLogger {
public:
    static constexpr const char* kTypeName = "HVFramework.Services.Analystics.EventServiceLogger";
    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool timed) override;
    // A purchase report beside the manager: price, currency and the parameters as attributes.
    static void LogPurchase(double price, const std::string& currency, const AnalysticParameters& pairs);
};

// Log lines of the crash-reporting service: "<name>[,Timed]\nParameters:\n" then "key: value\n" each.
class CrashReportLogger final : public IAnalysticLogger {
public:
    static constexpr const char* kTypeName = "HVFramework.Services.Analystics.CrashReportLogger";
    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool timed) override;
    static std::string LogLine(const std::string& eventId, const AnalysticParameters& parameters, bool timed);
};

// App events of the social service.
class FacebookLogger final : public IAnalysticLogger {
public:
    static constexpr const char* kTypeName = "HVFramework.Services.Analystics.FacebookLogger";
    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool timed) override;
    static void LogPurchase(float price, const std::string& currency, const AnalysticParameters& pairs);
};

// Custom events of the engine's analytics service.
class EngineLogger final : public IAnalysticLogger {
public:
    static constexpr const char* kTypeName = "HVFramework.Services.Analystics.EngineLogger";
    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool timed) override;
};

// Registers the four type names with the manager's sink registry.
void RegisterAnalysticsLoggers();

}  // namespace HVFramework::Services::Analystics
