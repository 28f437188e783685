#pragma once
// The analytics manager: the one front door through which the game logs analytics events. It keeps the
// live sinks and hands each event to every one of them, in order.
//
// An auto-created manager (kept across scene loads, refusing a duplicate). Callers reach it through the
// public Singleton<AnalysticManager>::Instance(), which never creates and may answer absent; an event
// logged while there is no manager goes nowhere. The services' start-up step creates the run's manager
// with Initialze() once the sink types are registered; tests that only need a front door use Create().
//
// On creation it turns the settings asset's entries into sinks (CreateLoggers). The run's manager, on its
// first frame, logs "AppUpdate" {"OldVersion": <stored build>} when the preference
// "AnalyticsInstallVersion" differs from the running build number, then stores that number and flushes
// the preferences; every pause change flushes them too.
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/i_analystic_logger.hpp"
#include "framework/core/singleton.hpp"

namespace HVFramework::Services::Analystics {

class AnalysticManager : public HVFramework::Core::AutoCreateManager<AnalysticManager> {
public:
    static constexpr const char* kInstallVersionKey = "AnalyticsInstallVersion";
    static constexpr const char* kAppUpdateEvent = "AppUpdate";

    // Hands the event to every live sink, in order; the map is passed on, never copied. A sink added or
    // removed by another sink during the call takes effect from the next event.
    void LogEvent(const std::string& eventId, const AnalysticParameters& parameters, bool oneTime);

    // A logger registered twice is kept once; an absent one is ignored (tests and the runner's printer).
    void AddLogger(std::shared_ptr<IAnalysticLogger> logger);
    void RemoveLogger(const std::shared_ptr<IAnalysticLogger>& logger);
    const std::vector<std::shared_ptr<IAnalysticLogger>>& Loggers() const { return _loggers; }

    // Creates the run's manager (when there is none) and gives it the start-up duties: the install-version
    // check on its first frame.
    static void Initialze();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    // For each enabled entry of the settings, in order: a sink of the named type, kept when Availiable
    // (then Initialize). Disabled, unknown or failing entries are skipped without a report; an entry listed
    // twice gives two sinks.
    void CreateLoggers();
    void LogAppUpdate();

    std::vector<std::shared_ptr<IAnalysticLogger>> _loggers;
    bool _checksInstallVersion = false;
};

}  // namespace HVFramework::Services::Analystics
