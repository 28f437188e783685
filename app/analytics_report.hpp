#pragma once
// The runner's view of analytics: every event the manager hands out, as one line
// "analytics: <name> {<parameters as JSON>}" (" (once)" added for a one-time event).
#include <functional>
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"

namespace Runner {

class AnalyticsReport final : public HVFramework::Services::Analystics::IAnalysticLogger {
public:
    explicit AnalyticsReport(std::function<void(const std::string&)> print) : print_(std::move(print)) {}
    void LogEvent(const std::string& eventId, const HVFramework::Services::Analystics::AnalysticParameters& parameters,
                  bool oneTime) override {
        print_("analytics: " + eventId + " " + HVFramework::Utilities::JsonValue(parameters).dump() +
               (oneTime ? " (once)" : ""));
    }

private:
    std::function<void(const std::string&)> print_;
};

}  // namespace Runner
