#pragma once
// The analytics manager: the one front door through which the game logs analytics events. It keeps the
// registered loggers and hands each event to every one of them, in registration order.
//
// An auto-created manager (kept across scene loads, refusing a duplicate). Callers reach it through the
// public Singleton<AnalysticManager>::Instance(), which never creates and may answer absent; an event
// logged while there is no manager goes nowhere. Whoever sets up the services creates it at start
// (AnalysticManager::Create()) and registers the loggers.
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/i_analystic_logger.hpp"
#include "framework/core/singleton.hpp"

namespace HVFramework::Services::Analystics {

class AnalysticManager : public HVFramework::Core::AutoCreateManager<AnalysticManager> {
public:
    // Hands the event to every registered logger, in registration order. A logger registered or removed
    // by another logger during the call takes effect from the next event.
    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool oneTime);

    // A logger registered twice is kept once; an absent one is ignored.
    void AddLogger(std::shared_ptr<IAnalysticLogger> logger);
    void RemoveLogger(const std::shared_ptr<IAnalysticLogger>& logger);
    const std::vector<std::shared_ptr<IAnalysticLogger>>& Loggers() const { return _loggers; }

private:
    std::vector<std::shared_ptr<IAnalysticLogger>> _loggers;
};

}  // namespace HVFramework::Services::Analystics
