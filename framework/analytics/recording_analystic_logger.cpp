/*
 * Counts recorded events by exact, case-sensitive name, scanning the whole list each time; an
 * unrecorded name gives 0.
 */
#include "framework/analytics/recording_analystic_logger.hpp"

#include <algorithm>

namespace HVFramework::Services::Analystics {

int RecordingAnalysticLogger::Count(const std::string& eventId) const {
    return static_cast<int>(
        std::count_if(_events.begin(), _events.end(), [&](const Event& e) { return e.eventId == eventId; }));
}

}  // namespace HVFramework::Services::Analystics
