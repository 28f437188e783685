#pragma once
// One destination of analytics events (a vendor's analytics sink, the crash reporter's breadcrumbs, a
// recorder in tests). The analytics manager hands every event to each registered logger.
#include <string>

#include "framework/json/json_helper.hpp"

namespace HVFramework::Services::Analystics {

// An event's parameters: name to value, in the order they were entered. Values are the framework's
// free-form values (texts, 64-bit integers, doubles, booleans, lists and maps). An event without
// parameters (an absent map) is passed as the empty map, which every logger accepts.
using AnalysticParameters = HVFramework::Utilities::JsonValue::object_t;

class IAnalysticLogger {
public:
    virtual ~IAnalysticLogger() = default;
    // Whether the sink can run on this device; the manager keeps only sinks that answer true.
    virtual bool Availiable() { return true; }
    // Called once, after a true Availiable, before the sink gets its first event.
    virtual void Initialize() {}
    // `oneTime`: the event is meant to count once per install; the logger decides how it honours that.
    virtual void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool oneTime) = 0;
};

}  // namespace HVFramework::Services::Analystics
