// The mediation provider against the scripted ad-mediation service: what it asks of the service, what
// each of the service's events does for the caller, and the ad events it logs.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "services/ads/control.hpp"
#include "services/ads/mediation_provider.hpp"
#include "tests/framework/services/ads/ads_test_support.hpp"

namespace AdsTests {

namespace {

using HVFramework::Services::AdsModule::IInterstitial;
using HVFramework::Services::AdsModule::IVideo;
using HVFramework::Services::AdsModule::MediationProvider;
using HVFramework::Services::AdsModule::MediationSettings;
using Outcome = Platform::RecordingAdMediation::VideoOutcome;
using Answer = Platform::RecordingAdMediation::LoadAnswer;
using Driver = TestSupport::Driver;

// Drives the mediation provider against a recording ad service whose answers are scripted in
// advance. A test queues outcomes, starts the provider, steps frames so that the service's events
// arrive, and then compares the service's call list, the caller's callback and the logged ad
// events. The service is one shared object that the tests and the provider both reach, and the
// provider registers itself there as listener. Outcomes have to be queued before the request that
// uses them, and starting the provider already sends the first interstitial request.
class MediationProviderTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        HVFramework::Services::AdsModule::RegisterAdsTypes();
    }
    static Platform::RecordingAdMediation& Service() { return Platform::DefaultRecordingAdMediation(); }
    std::shared_ptr<MediationProvider> Started() {
        auto provider = std::make_shared<MediationProvider>();
        provider->Initialize();
        return provider;
    }
    // Gives the ids in the order they were logged, so a test can compare a whole sequence and
    // notice an extra or misplaced event.
    std::vector<std::string> EventIds() const {
        std::vector<std::string> ids;
        for (const auto& event : analytics->Events()) ids.push_back(event.eventId);
        return ids;
    }
};

}  // namespace

TEST_F(MediationProviderTest, InitializeStartsTheServiceWithTheBuildKeyAndAsksForTheFirstInterstitial) {
    auto provider = Started();
    // The whole list is compared, so order matters too: the service is initialised before anything
    // is loaded, and the first interstitial is requested within Initialize, with no frame in
    // between.
    EXPECT_EQ(Service().calls(), (std::vector<std::string>{"init 7c1e04ab rewardedVideo,interstitial", "debug on",
                                                           "load interstitial", "validate"}));
    EXPECT_NE(Service().Listener(), nullptr);
    EXPECT_NE(Engine::GameObject::Find("AdMediationEvents"), nullptr) << "the hidden event receiver";
    EXPECT_TRUE(provider->InterstitialLoading());
    EXPECT_EQ(provider->Id(), "admediation");
}

TEST_F(MediationProviderTest, EachVideoOutcomeReachesTheCallerOnlyThroughTheRewardedAndFailedEvents) {
    // An empty result means that the callback must not run at all, which is different from running
    // with false.
    struct Case {
        const char* name;
        Outcome outcome;
        std::optional<bool> result;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"rewarded then closed", Outcome::RewardedThenClosed, true, {"ads_tryshow", "ads_cview", "ads_close"}},
        {"show failed", Outcome::ShowFailed, false, {"ads_tryshow", "ads_fail"}},
        {"closed only", Outcome::ClosedOnly, std::nullopt, {"ads_tryshow", "ads_close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngineOn(dataDir());
        // The restart also drops the analytics manager, so it is made again with a new logger. The
        // logger must go into the fixture's own member, since EventIds reads from there.
        HVFramework::Services::Analystics::AnalysticManager::Create();
        analytics = std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
        HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance()->AddLogger(analytics);
        auto provider = Started();
        Service().SetVideoAvailable(true);
        Driver::StepFrames(1);
        ASSERT_TRUE(static_cast<IVideo&>(*provider).IsReady());
        EXPECT_EQ(EventIds(), std::vector<std::string>{"ads_cache"}) << "availability is announced";
        // Clears the ads_cache event so that the list compared below holds only what the show
        // itself logs.
        analytics->Clear();

        Service().QueueVideoOutcome(c.outcome);
        std::optional<bool> result;
        // The provider implements both the video and the interstitial interface, and each has
        // IsReady and Show, so the cast picks the video side.
        static_cast<IVideo&>(*provider).Show("Home", [&](bool ok) { result = ok; });
        EXPECT_FALSE(result.has_value()) << "the service answers in a later frame";
        Driver::StepFrames(2);
        EXPECT_EQ(result, c.result);
        // Rewarded and failed both use up the callback. Closed alone neither answers nor clears
        // it, so for that case it is still pending here.
        EXPECT_EQ(provider->HasPendingVideoCallback(), !c.result.has_value()) << "a closed video keeps its callback";
        EXPECT_EQ(EventIds(), c.events);
        for (const auto& event : analytics->Events()) {
            EXPECT_EQ(event.parameters.at("provider"), "any");
            EXPECT_EQ(event.parameters.at("type"), "rewardedVideo");
            // The placement "Home" was passed to Show, but the provider's own events leave the key
            // out altogether instead of logging it empty.
            EXPECT_EQ(event.parameters.count("placement"), 0u);
        }
    }
}

TEST_F(MediationProviderTest, ASecondVideoReplacesThePendingCallbackAndALateRewardFindsNone) {
    auto provider = Started();
    Service().SetVideoAvailable(true);
    std::vector<std::string> answers;
    IVideo& video = *provider;
    video.Show("Home", [&](bool ok) { answers.push_back(std::string("first ") + (ok ? "true" : "false")); });
    // The provider has room for one callback. The second Show overwrites the first before any
    // answer has come, so the first caller is never told anything, and the single answer is
    // "second true".
    video.Show("Shop", [&](bool ok) { answers.push_back(std::string("second ") + (ok ? "true" : "false")); });
    Driver::StepFrames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"second true"});

    answers.clear();
    Service().QueueVideoOutcome(Outcome::ShowFailed);
    video.Show("Home", [&](bool ok) { answers.push_back(ok ? "true" : "false"); });
    Driver::StepFrames(2);
    // The failure has already answered false and emptied the slot. A reward sent now must neither
    // run the old callback again nor call an empty one.
    Service().SendRewarded();
    Driver::StepFrames(2);
    EXPECT_EQ(answers, std::vector<std::string>{"false"}) << "the rewarded event after the failure reports nothing";
}

TEST_F(MediationProviderTest, AFailedLoadLogsNoFillAndLoadsAgainOnceAFrameUntilFilled) {
    Service().QueueLoadAnswer(Answer::NoFill);
    Service().QueueLoadAnswer(Answer::NoFill);
    Service().QueueLoadAnswer(Answer::Fill);
    auto provider = Started();
    IInterstitial& interstitial = *provider;
    std::vector<int> loads;
    // Initialize sends request 1. Frame 1 brings a failure and request 2, frame 2 a failure and
    // request 3, and frame 3 the fill, so the counts read 2, 3, 3, 3. A retry sent more than once
    // a frame would flood the service.
    for (int frame = 0; frame < 4; ++frame) {
        Driver::StepFrames(1);
        loads.push_back(Service().CountCalls("load interstitial"));
    }
    EXPECT_EQ(loads, (std::vector<int>{2, 3, 3, 3})) << "one request a frame, and none once filled";
    EXPECT_TRUE(interstitial.IsReady());
    EXPECT_FALSE(provider->InterstitialLoading());
    EXPECT_EQ(analytics->Count("ads_nofill"), 2);
    for (const auto& event : analytics->Events()) EXPECT_EQ(event.parameters.at("type"), "interstitial");
    // Cache on an interstitial that is ready must not send a request; the count of 3 proves it.
    interstitial.Cache();
    EXPECT_EQ(Service().CountCalls("load interstitial"), 3) << "a ready interstitial is not loaded again";
}

TEST_F(MediationProviderTest, AClosedInterstitialLoadsTheNext) {
    Service().QueueLoadAnswer(Answer::Fill);
    auto provider = Started();
    Driver::StepFrames(1);
    IInterstitial& interstitial = *provider;
    ASSERT_TRUE(interstitial.IsReady());
    interstitial.Show("HUB");
    // The interstitial stops being ready as soon as Show is called, before the service has
    // reported anything, so it cannot be shown twice.
    EXPECT_FALSE(interstitial.IsReady());
    Driver::StepFrames(1);
    EXPECT_EQ(Service().CountCalls("show interstitial"), 1);
    // The close event arriving in this frame sends the second load, the first having come from
    // Initialize. Its answer is due in a later frame, so the provider is still loading.
    EXPECT_EQ(Service().CountCalls("load interstitial"), 2);
    EXPECT_TRUE(provider->InterstitialLoading());
    std::vector<std::string> expected{"ads_tryshow", "ads_close"};
    EXPECT_EQ(EventIds(), expected);
}

TEST_F(MediationProviderTest, EventsAfterTheProviderIsGoneReachNobody) {
    auto provider = Started();
    Service().SetVideoAvailable(true);
    // The availability event is still on its way when the last owner lets go. The provider must
    // take itself off as listener when destroyed, or the frames below would call into a dead
    // object.
    provider.reset();
    EXPECT_EQ(Service().Listener(), nullptr);
    Driver::StepFrames(2);
    EXPECT_EQ(analytics->Count("ads_cache"), 0);
}

TEST_F(MediationProviderTest, TheApplicationKeyIsEightLowerCaseHexDigits) {
    struct Case {
        const char* key;
        bool valid;
    };
    // Each refused key breaks a single rule: capital letters, seven digits, nine digits, a letter
    // beyond f, and no text at all.
    for (const Case& c : {Case{"7c1e04ab", true}, Case{"7C1E04AB", false}, Case{"7c1e04a", false},
                          Case{"7c1e04abc", false}, Case{"7c1e04ag", false}, Case{"", false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MediationSettings::IsValidAppKey(c.key), c.valid);
    }
    EXPECT_TRUE(MediationSettings::IsValidAppKey(MediationSettings::Data().APP_KEY)) << "the shipped key";
}

// The shipped settings register the mediation provider and take it on for both kinds.
TEST_F(MediationProviderTest, TheShippedSettingsTakeOnTheMediationProviderForBothKinds) {
    Ads& ads = Manager();
    ads.Initialize();
    ASSERT_EQ(ads.RegisteredProviders().size(), 1u);
    EXPECT_EQ(ads.RegisteredProviders().front()->Id(), MediationProvider::kId);
    EXPECT_EQ(ads.Videos().size(), 1u);
    EXPECT_EQ(ads.Interstitials().size(), 1u);
    // The same provider stands in both the video and the interstitial list, yet the service may be
    // initialised only once.
    EXPECT_EQ(Service().CountCalls("init 7c1e04ab rewardedVideo,interstitial"), 1);
}

// Through the facade at "HUB": the rules' try, the provider's own try (it passes no placement), then the
// show, each with the provider code "any" and the type "interstitial".
TEST_F(MediationProviderTest, AnInterstitialShownAtHubLogsTheRulesTryTheProvidersTryAndTheShow) {
    // Queued before Initialize, because Initialize sends the load request that takes this answer;
    // the frame step then delivers the fill.
    Service().QueueLoadAnswer(Answer::Fill);
    Ads& ads = Manager();
    ads.SetCurrentLevelNumberDelegate([] { return 7; });
    ads.Initialize();
    Driver::StepFrames(1);
    // Drops what was logged during start-up, so the three events of the show are the only ones
    // left to compare.
    analytics->Clear();
    auto* facade = Engine::GameObject::Create("Facade")->AddComponent<HVFramework::Services::AdsModule::Control>();
    ASSERT_TRUE(facade->TryShowInterstitial(HVFramework::Services::AdsModule::Interstitial::Location::HUB));

    struct Expected {
        const char* id;
        bool placement;
    };
    // Two entries share the id ads_tryshow and differ only in the placement: the rules log "HUB",
    // the provider logs none.
    const Expected expected[] = {{"ads_tryshow", true}, {"ads_tryshow", false}, {"ads_show", true}};
    const auto& events = analytics->Events();
    // The sizes must match before the loop, which indexes the expected array by the number of
    // logged events and would run past its end if there were more.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].eventId, expected[i].id);
        EXPECT_EQ(events[i].parameters.at("provider"), "any");
        EXPECT_EQ(events[i].parameters.at("type"), "interstitial");
        EXPECT_EQ(events[i].parameters.count("placement"), expected[i].placement ? 1u : 0u);
        if (expected[i].placement) {
            EXPECT_EQ(events[i].parameters.at("placement"), "HUB");
        }
    }
    // Three events were logged for one interstitial, but the facade counts it as one.
    EXPECT_EQ(facade->InterstitialShowedTimes(), 1);
}

}  // namespace AdsTests
