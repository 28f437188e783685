// The scripted ad-mediation stand-in: what it records, and that its events reach the listener only in a
// later frame's dispatch, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "platform/ad_mediation.hpp"

namespace {

// Turns each callback into one short line, so a test can compare both which events came and their
// order with a plain list. Error texts are dropped, which keeps the expected lines independent of
// their wording.
class EventLog final : public Platform::AdMediationListener {
public:
    void OnRewardedVideoAvailabilityChanged(bool available) override { lines.push_back(available ? "available" : "unavailable"); }
    void OnRewardedVideoShowFailed(const std::string&) override { lines.push_back("video failed"); }
    void OnRewardedVideoClicked() override { lines.push_back("video clicked"); }
    void OnRewardedVideoRewarded() override { lines.push_back("rewarded"); }
    void OnRewardedVideoClosed() override { lines.push_back("video closed"); }
    void OnInterstitialLoadFailed(const std::string&) override { lines.push_back("no fill"); }
    void OnInterstitialReady() override { lines.push_back("ready"); }
    void OnInterstitialClicked() override { lines.push_back("interstitial clicked"); }
    void OnInterstitialClosed() override { lines.push_back("interstitial closed"); }
    std::vector<std::string> lines;
};

// Gives each test a started engine and its own service with the log attached. The engine is needed
// because the service tells frames apart: a dispatch delivers only what an earlier frame caused.
class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Initialize({});
        service.SetListener(&log);
    }
    void TearDown() override { Engine::Reset(); }
    // One frame, and the receiver's dispatch in it.
    void Frame() {
        Engine::Step(1.0f / 60.0f);
        service.DispatchEvents();
    }
    Platform::RecordingAdMediation service;
    EventLog log;
};

}  // namespace

TEST_F(AdMediationTest, EventsWaitForALaterFramesDispatch) {
    // The change is queued in the current frame, so the dispatch right after it delivers nothing;
    // Frame() first steps the engine and then dispatches, which lets it through.
    service.SetVideoAvailable(true);
    service.DispatchEvents();
    EXPECT_TRUE(log.lines.empty()) << "not within the frame that caused them";
    Frame();
    EXPECT_EQ(log.lines, std::vector<std::string>{"available"});
}

TEST_F(AdMediationTest, EachScriptedVideoOutcomeGivesItsEventsInOrder) {
    struct Case {
        const char* name;
        bool available;
        std::vector<Platform::RecordingAdMediation::VideoOutcome> script;
        std::vector<std::string> events;
    };
    using Outcome = Platform::RecordingAdMediation::VideoOutcome;
    // An empty script behaves like a rewarded video that is then closed. In the last case no video
    // is available, and that wins over the queued reward: showing it fails.
    const Case cases[] = {
        {"unscripted", true, {}, {"rewarded", "video closed"}},
        {"rewarded", true, {Outcome::RewardedThenClosed}, {"rewarded", "video closed"}},
        {"closed only", true, {Outcome::ClosedOnly}, {"video closed"}},
        {"failed", true, {Outcome::ShowFailed}, {"video failed"}},
        {"none available", false, {Outcome::RewardedThenClosed}, {"video failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service, so it is emptied first, and the listener is attached again
        // so that every case starts from the same state.
        service.Clear();
        service.SetListener(&log);
        service.SetVideoAvailable(c.available);
        for (Outcome outcome : c.script) service.QueueVideoOutcome(outcome);
        // Setting the availability may raise an event of its own. This frame lets it arrive and
        // the clear below drops it, leaving just the events of the show.
        Frame();
        log.lines.clear();
        service.ShowRewardedVideo();
        Frame();
        EXPECT_EQ(log.lines, c.events);
        log.lines.clear();
    }
}

TEST_F(AdMediationTest, LoadsAreAnsweredFromTheQueueAndAnUnscriptedLoadStaysUnanswered) {
    service.QueueLoadAnswer(Platform::RecordingAdMediation::LoadAnswer::NoFill);
    service.QueueLoadAnswer(Platform::RecordingAdMediation::LoadAnswer::Fill);
    // Three loads meet two queued answers: the first gets no fill, the second is ready, and the
    // third is recorded as a call but adds no line.
    for (int i = 0; i < 3; ++i) {
        service.LoadInterstitial();
        Frame();
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"no fill", "ready"}));
    EXPECT_TRUE(service.IsInterstitialReady());
    service.ShowInterstitial();
    // The interstitial stops being ready at the moment it is shown, one frame before its closed
    // event is heard.
    EXPECT_FALSE(service.IsInterstitialReady());
    Frame();
    EXPECT_EQ(log.lines.back(), "interstitial closed");
    EXPECT_EQ(service.CountCalls("load interstitial"), 3);
    EXPECT_EQ(service.CountCalls("show interstitial"), 1);
}

TEST_F(AdMediationTest, ADisconnectedListenerHearsNothingAndTheEngineResetForgetsTheDefault) {
    service.SetVideoAvailable(true);
    // The event is already queued here, so this checks that disconnecting also keeps back what was
    // raised earlier.
    service.Disconnect(&log);
    Frame();
    EXPECT_TRUE(log.lines.empty());

    // The default recorder is shared by the whole process, so an engine reset has to wipe its
    // calls, availability and initialized state, or they would leak into the next run.
    Platform::RecordingAdMediation& shipped = Platform::DefaultRecordingAdMediation();
    shipped.Init("0badc0de", {Platform::AdUnit::RewardedVideo});
    shipped.SetVideoAvailable(true);
    Engine::Reset();
    EXPECT_TRUE(shipped.calls().empty());
    EXPECT_FALSE(shipped.IsRewardedVideoAvailable());
    EXPECT_FALSE(shipped.Initialized());
    // TearDown resets the engine again, so it is started once more to give that reset a running
    // engine.
    Engine::Initialize({});
}
