#pragma once
// A logger that keeps every event it is handed, in order, for tests and the headless runner to read.
#include <string>
#include <vector>

#include "framework/analytics/i_analystic_logger.hpp"

namespace HVFramework::Services::Analystics {

class RecordingAnalysticLogger : public IAnalysticLogger {
public:
    struct Event {
        std::string eventId;
        AnalysticParameters parameters;
        bool oneTime = false;
    };

    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool oneTime) override {
        _events.push_back({eventId, parameters, oneTime});
    }

    const std::vector<Event>& Events() const { return _events; }
    // The events of that name.
    int Count(const std::string& eventId) const;
    void Clear() { _events.clear(); }

private:
    std::vector<Event> _events;
};

}  // namespace HVFramework::Services::Analystics
