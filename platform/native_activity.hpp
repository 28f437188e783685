#pragma once
// The phone's app activity: quitting and restarting the app, and the device's locale facts.
// RecordingNativeActivity is the stand-in used headless and in tests: it performs nothing and records
// every request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class NativeActivity {
public:
    virtual ~NativeActivity() = default;
    // Ends the app.
    virtual void Quit() = 0;
    // Ends the app and starts it again after delaySeconds.
    virtual void Restart(float delaySeconds) = 0;
    // The device's region as an ISO 3166 two-letter code ("US").
    virtual std::string RegionCode() const = 0;
    // The device's time zone as an IANA name ("Europe/Paris").
    virtual std::string TimeZoneName() const = 0;
    // The device's language as an ISO 639 two-letter code ("en").
    virtual std::string LanguageCode() const = 0;
};

struct ActivityCall {
    enum class Kind { Quit, Restart };
    Kind kind = Kind::Quit;
    float delaySeconds = 0.0f;  // Restart only
    std::int64_t sequence = 0;  // 1 for the first call recorded, then 2, 3...
    std::int64_t utcTicks = 0;  // Platform::CurrentClock() at the call
};

class RecordingNativeActivity final : public NativeActivity {
public:
    void Quit() override;
    void Restart(float delaySeconds) override;
    std::string RegionCode() const override { return regionCode_; }
    std::string TimeZoneName() const override { return timeZoneName_; }
    std::string LanguageCode() const override { return languageCode_; }

    // "US", "UTC" and "en" until set.
    void SetRegionCode(std::string code) { regionCode_ = std::move(code); }
    void SetTimeZoneName(std::string name) { timeZoneName_ = std::move(name); }
    void SetLanguageCode(std::string code) { languageCode_ = std::move(code); }

    const std::vector<ActivityCall>& calls() const { return calls_; }
    int QuitCount() const;
    int RestartCount() const;
    // Forgets the calls (the sequence starts again at 1); the locale facts stay.
    void Clear() { calls_.clear(); }

private:
    void Record(ActivityCall::Kind kind, float delaySeconds);

    std::vector<ActivityCall> calls_;
    std::string regionCode_ = "US";
    std::string timeZoneName_ = "UTC";
    std::string languageCode_ = "en";
};

// The activity in use: a process-wide RecordingNativeActivity until SetCurrentActivity; nullptr restores
// that one. The reference stays valid until the next SetCurrentActivity. Main thread only.
NativeActivity& CurrentActivity();
void SetCurrentActivity(std::shared_ptr<NativeActivity> activity);
// The built-in recording activity (current unless replaced). Engine::Reset() clears its calls, which
// belong to the run that made them; its locale facts, and the activity set as current, stay.
RecordingNativeActivity& DefaultRecordingActivity();

}  // namespace Platform
