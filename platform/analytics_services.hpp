#pragma once
// The outside analytics channels the analytics sinks write to: the crash-reporting service (custom
// events, log lines, purchases), the social service's app events (events, purchases) and the engine's
// own analytics service (custom events). Headless each is a recording stand-in that keeps every call in
// order and has an "initialised" flag; the crash reporter is started by the services' start-up, the
// social service by its session once that exists, the engine's service is always up. The engine's reset
// forgets the calls and clears the flags.
//
// Parameters arrive as name and text pairs, in the caller's order (the sinks write their values' text
// forms).
#include <string>
#include <utility>
#include <vector>

namespace Platform {

using AnalyticsAttributes = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsCall {
    std::string kind;  // "event", "log", "purchase"
    std::string name;  // the event's name or the log line
    AnalyticsAttributes attributes;
    double price = 0;
    std::string currency;

    bool operator==(const AnalyticsCall&) const = default;
};

// What the three stand-ins share: the flag and the record.
class RecordingAnalyticsChannel {
public:
    bool IsInitialized() const { return initialized_; }
    const std::vector<AnalyticsCall>& Calls() const { return calls_; }
    void Record(AnalyticsCall call) { calls_.push_back(std::move(call)); }
    // Forgets the calls and is no longer initialised.
    void Clear() {
        calls_.clear();
        initialized_ = false;
    }

protected:
    bool initialized_ = false;

private:
    std::vector<AnalyticsCall> calls_;
};

class RecordingCrashReporter final : public RecordingAnalyticsChannel {
public:
    void Start() { initialized_ = true; }
    void LogCustomEvent(const std::string& name, AnalyticsAttributes attributes) {
        Record({"event", name, std::move(attributes), 0, {}});
    }
    void Log(const std::string& line) { Record({"log", line, {}, 0, {}}); }
    void LogPurchase(double price, const std::string& currency, AnalyticsAttributes attributes) {
        Record({"purchase", {}, std::move(attributes), price, currency});
    }
};

class RecordingSocialAppEvents final : public RecordingAnalyticsChannel {
public:
    void SetInitialized(bool value) { initialized_ = value; }
    void LogAppEvent(const std::string& name, AnalyticsAttributes attributes) {
        Record({"event", name, std::move(attributes), 0, {}});
    }
    void LogPurchase(float amount, const std::string& currency, AnalyticsAttributes attributes) {
        Record({"purchase", {}, std::move(attributes), amount, currency});
    }
};

class RecordingEngineAnalytics final : public RecordingAnalyticsChannel {
public:
    RecordingEngineAnalytics() { initialized_ = true; }
    void CustomEvent(const std::string& name, AnalyticsAttributes attributes) {
        Record({"event", name, std::move(attributes), 0, {}});
    }
};

// The process-wide stand-ins.
RecordingCrashReporter& CrashReporting();
RecordingSocialAppEvents& SocialAppEvents();
RecordingEngineAnalytics& EngineAnalytics();

}  // namespace Platform
