// The ad manager's pacing rules and provider registry, against scripted providers and a fake local clock;
// real time is stepped in frames.
#include <gtest/gtest.h>

#include <optional>

#include "framework/services/ads/provider_factories.hpp"
#include "tests/framework/services/ads/ads_test_support.hpp"
#include "tests/support/log_capture.hpp"

namespace AdsTests {

namespace {

using Driver = TestSupport::Driver;
// Seconds in a day, the unit AdvanceSeconds takes.
constexpr double kDay = 86400.0;

// Steps real time in half-second frames (the rules read real time since start).
void StepRealSeconds(float seconds) { Driver::StepSeconds(seconds, 0.5f); }

// Names one provider for both kinds and leaves every other setting at its default, including the
// 180-second weekday interval and the cap of five interstitials.
const char* kOneProvider = R"({"providers": {"videos": ["fake"], "interstitials": ["fake"]}})";

}  // namespace

TEST_F(AdsTest, ANonPayingPlayerGetsTheFirstInterstitialAtOnceAndTheNextAfterTheDaysInterval) {
    // The clock's default date is a Wednesday, so the offset in days picks the weekday. The day
    // text only labels failures.
    struct Case {
        const char* day;
        double daysAfterWednesday;
        float interval;
    };
    for (const Case& c : {Case{"Wednesday", 0, 180.0f}, Case{"Saturday", 3, 120.0f}}) {
        SCOPED_TRACE(c.day);
        // Each pass needs a fresh run; otherwise the last interstitial of the previous pass would
        // still count against the interval.
        RestartEngineOn(dataDir());
        // The previous pass moved the clock, so it is put back first and the offset is counted
        // from Wednesday again.
        clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks);
        clock.clock().AdvanceSeconds(c.daysAfterWednesday * kDay);
        UseSection(kOneProvider);
        auto provider = std::make_shared<FakeProvider>("fake");
        provider->interstitialReady = true;
        StartWith(7, {provider});
        Driver::StepFrames(1);

        EXPECT_TRUE(ShowInterstitial()) << "the first of a run shows at once";
        // On Wednesday this stops at 179 seconds, and the next step reaches exactly 180, so both
        // sides of the limit are tried.
        StepRealSeconds(c.interval - 1.0f);
        EXPECT_FALSE(ShowInterstitial()) << "refused inside the interval";
        StepRealSeconds(1.0f);
        EXPECT_TRUE(ShowInterstitial()) << "shown once the interval has passed";
        // Counts what reached the provider: the refused request in the middle must not have been
        // passed on.
        EXPECT_EQ(provider->interstitialShows.size(), 2u);
    }
}

TEST_F(AdsTest, TheWeekendIsTheLocalClocksWeekend) {
    // Friday 23:00 UTC is Saturday 01:00 two hours east.
    clock.clock().AdvanceSeconds(2 * kDay + 23 * 3600.0);
    clock.SetLocalOffset(System::TimeSpan::FromHours(2));
    EXPECT_EQ(Ads::Config().InterstitialsMinIntervalSec(), 120);
    // Only the offset changes, which makes the same instant Friday 23:00 local time. The interval
    // must follow at once, so it has to be worked out when asked for and not stored at start.
    clock.SetLocalOffset(System::TimeSpan::FromHours(0));
    EXPECT_EQ(Ads::Config().InterstitialsMinIntervalSec(), 180);
}

TEST_F(AdsTest, BelowTheStartLevelNeitherInterstitialsNorNativeAdsAreAllowed) {
    UseSection(kOneProvider);
    auto provider = std::make_shared<FakeProvider>("fake");
    provider->interstitialReady = true;
    int level = 6;
    Ads& ads = StartWith(0, {provider});
    // The lambda captures level by reference, so the assignment below changes the answer of the
    // next call without setting a new delegate.
    ads.SetCurrentLevelNumberDelegate([&] { return level; });
    Driver::StepFrames(1);
    EXPECT_FALSE(ads.CanShowNativeAd());
    EXPECT_FALSE(Ads::CanShowNoAds(0));
    EXPECT_FALSE(ShowInterstitial());
    // Seven is the default start level, and the level itself already counts as reached, for native
    // ads as well as interstitials.
    level = 7;
    EXPECT_TRUE(ads.CanShowNativeAd());
    EXPECT_TRUE(Ads::CanShowNoAds(0)) << "the no-ads test follows whether an interstitial may show";
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_FALSE(Ads::CanShowNoAds(0)) << "inside the interval no interstitial may show";
}

TEST_F(AdsTest, TheImpressionCapEndsInterstitialsForTheRunAndZeroMeansNoCap) {
    // The first section relies on the default cap of five, and the second sets the cap to 0, so
    // all eight tries must succeed.
    struct Case {
        const char* section;
        int shown;
    };
    const Case cases[] = {
        {kOneProvider, 5},
        {R"({"interstitialsMaxImpressionsPerSession": 0, "providers": {"interstitials": ["fake"]}})", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        RestartEngineOn(dataDir());
        UseSection(c.section);
        auto provider = std::make_shared<FakeProvider>("fake");
        provider->interstitialReady = true;
        StartWith(7, {provider});
        Driver::StepFrames(1);
        int shown = 0;
        for (int i = 0; i < 8; ++i) {
            // The bool result adds 1 for each interstitial shown and 0 for each one refused.
            shown += ShowInterstitial();
            // A second more than the weekday interval, so that pacing refuses nothing and only the
            // cap can.
            StepRealSeconds(181.0f);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Manager().NumberOfInterstitialsShownInSession(), c.shown);
    }
}

TEST_F(AdsTest, APayingPlayerWithTheDefaultsGetsNoInterstitialAndNoVideo) {
    UseSection(kOneProvider);
    auto provider = std::make_shared<FakeProvider>("fake");
    provider->interstitialReady = provider->videoReady = true;
    // Set before the start, so the flag already holds when providers are taken on.
    Ads::SetPayingUser(true);
    StartWith(7, {provider});
    // Well past even the scaled interval of 270 seconds, so the refusal below cannot come from
    // pacing.
    StepRealSeconds(400.0f);
    EXPECT_EQ(provider->initializations, 0) << "taken on for no kind";
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_FALSE(Ads::HasAvailableVideos());
    // Starts empty, so a callback that never ran can be told from one that answered false.
    std::optional<bool> result;
    Ads::Show(Ads::Ad::Video, "Home", [&](bool ok) { result = ok; });
    // No frame is stepped after the request, so the callback must have run inside Show.
    EXPECT_EQ(result, false);
    EXPECT_TRUE(provider->videoShows.empty());
}

// With both paying flags on, the interval is scaled by 1.5, and the first interstitial of a run waits it
// too, counted from the starting value -1 (so from one second before the app's start).
TEST_F(AdsTest, APayingPlayerAllowedAdsWaitsTheScaledIntervalAlsoForTheFirstInterstitial) {
    // The intervals are the usual ones times 1.5: 180 becomes 270 on a weekday and 120 becomes 180
    // at the weekend.
    struct Case {
        const char* day;
        double daysAfterWednesday;
        float interval;
    };
    for (const Case& c : {Case{"Wednesday", 0, 270.0f}, Case{"Sunday", 4, 180.0f}}) {
        SCOPED_TRACE(c.day);
        RestartEngineOn(dataDir());
        clock.clock().SetUtcNowTicks(Platform::FakeClock::kDefaultUtcTicks);
        clock.clock().AdvanceSeconds(c.daysAfterWednesday * kDay);
        UseSection(R"({"intersitialsShowForPayingUser": true, "videosShowAlsoNonCrosspromoForPayingUser": true,
                       "providers": {"videos": ["fake"], "interstitials": ["fake"]}})");
        auto provider = std::make_shared<FakeProvider>("fake");
        provider->interstitialReady = provider->videoReady = true;
        Ads::SetPayingUser(true);
        StartWith(7, {provider});
        EXPECT_TRUE(Ads::HasAvailableVideos());

        // On Wednesday this is 268 seconds after the start, which is 269 after the starting value
        // of -1 and so too early. One more second makes it 270.
        StepRealSeconds(c.interval - 2.0f);
        EXPECT_FALSE(ShowInterstitial()) << "the first waits the scaled interval from the start";
        StepRealSeconds(1.0f);
        EXPECT_TRUE(ShowInterstitial());
        // From here the interval counts from a real show, without the extra second: 269.5 seconds
        // is refused and 270 is enough.
        StepRealSeconds(c.interval - 0.5f);
        EXPECT_FALSE(ShowInterstitial());
        StepRealSeconds(0.5f);
        EXPECT_TRUE(ShowInterstitial());
    }
}

TEST_F(AdsTest, EmptyProviderListsTakeOnNothingAndEveryVideoRequestAnswersFalseAtOnce) {
    UseSection("{}");
    auto provider = std::make_shared<FakeProvider>("fake");
    provider->interstitialReady = provider->videoReady = true;
    Ads& ads = StartWith(7, {provider});
    // Registering and being taken on are separate: the provider is known to the manager, but no
    // list names its id, so it is never initialized.
    EXPECT_EQ(ads.RegisteredProviders().size(), 1u);
    EXPECT_TRUE(ads.Videos().empty());
    EXPECT_TRUE(ads.Interstitials().empty());
    EXPECT_EQ(provider->initializations, 0);
    EXPECT_FALSE(Ads::HasAvailableVideos());
    std::optional<bool> result;
    // The return value is false here and also when a video does start, as another test shows, so a
    // caller has to rely on the callback for the outcome.
    EXPECT_FALSE(Ads::Show(Ads::Ad::Video, "Home", [&](bool ok) { result = ok; }));
    EXPECT_EQ(result, false);
    EXPECT_FALSE(ShowInterstitial());
}

TEST_F(AdsTest, TheMostPreferredReadyProviderShowsAndOnlyTheNotReadyAreToldToLoad) {
    UseSection(R"({"providers": {"videos": ["b", "a", "c"], "interstitials": ["b", "a", "c"]}})");
    auto a = std::make_shared<FakeProvider>("a");
    auto b = std::make_shared<FakeProvider>("b");
    auto c = std::make_shared<FakeProvider>("c");
    // Providers a and b are ready and c is not, so preference decides between the first two, and c
    // shows what happens to one that is not ready.
    a->interstitialReady = b->interstitialReady = true;
    a->videoReady = b->videoReady = true;
    StartWith(7, {a, c, b});  // registration order is not preference
    Driver::StepFrames(1);

    EXPECT_TRUE(ShowInterstitial());
    EXPECT_EQ(b->interstitialShows, std::vector<std::string>{"HUB"});
    EXPECT_TRUE(a->interstitialShows.empty());
    // Not being chosen does not cause a load: a is still ready, so only c is told to.
    EXPECT_EQ(a->interstitialCaches, 0);
    EXPECT_EQ(c->interstitialCaches, 1);

    // A video start answers false; the outcome comes through the callback, from the preferred provider.
    EXPECT_FALSE(Ads::Show(Ads::Ad::Video, "LevelEnd", [](bool) {}));
    // The placement passed to Show reaches the provider unchanged.
    EXPECT_EQ(b->videoShows, std::vector<std::string>{"LevelEnd"});
    EXPECT_TRUE(a->videoShows.empty());
    EXPECT_EQ(a->videoCaches, 0);
}

TEST_F(AdsTest, ASecondProviderWithTheSameIdIsDroppedAndASecondInitializeChangesNothing) {
    UseSection(kOneProvider);
    auto first = std::make_shared<FakeProvider>("fake");
    auto twin = std::make_shared<FakeProvider>("fake");
    Ads& ads = StartWith(7, {first, twin});
    // A null provider is ignored, and the count below stays at one.
    Ads::RegisterProvider(nullptr);
    ads.Initialize();
    EXPECT_EQ(ads.RegisteredProviders().size(), 1u);
    EXPECT_EQ(ads.RegisteredProviders().front(), first);
    // The twin is not in the list, yet the answer is true because its id matches that of the
    // first.
    EXPECT_TRUE(ads.HasRegisteredProvider(*twin)) << "by id";
    EXPECT_EQ(first->initializations, 1);
    EXPECT_EQ(twin->initializations, 0);
    // Initializing again must not add the provider to the preference lists a second time.
    EXPECT_EQ(ads.Videos().size(), 1u);
    EXPECT_EQ(ads.Interstitials().size(), 1u);
}

TEST_F(AdsTest, WithAdsOffNothingRegistersAndAVideoCallerIsNeverAnswered) {
    UseSection(R"({"enable": false, "providers": {"videos": ["fake"], "interstitials": ["fake"]}})");
    auto provider = std::make_shared<FakeProvider>("fake");
    provider->videoReady = provider->interstitialReady = true;
    Ads& ads = StartWith(7, {provider});
    // The switch works at registration, so even a ready provider is not kept.
    EXPECT_TRUE(ads.RegisteredProviders().empty());
    bool answered = false;
    EXPECT_FALSE(Ads::Show(Ads::Ad::Video, "Home", [&](bool) { answered = true; }));
    // Unlike the case of empty provider lists, where the callback gets false, it is not called at
    // all here. Code that waits for an answer would go on waiting.
    EXPECT_FALSE(answered);
    EXPECT_FALSE(Ads::HasAvailableVideos());
    EXPECT_FALSE(ShowInterstitial());
    EXPECT_EQ(analytics->Count("ads_tryshow"), 0) << "refused before the rules";
}

TEST_F(AdsTest, WithoutAutomaticInitialisationNoProviderIsTakenOn) {
    UseSection(R"({"autoInitProviders": false, "providers": {"videos": ["fake"], "interstitials": ["fake"]}})");
    auto provider = std::make_shared<FakeProvider>("fake");
    Ads& ads = StartWith(7, {provider});
    EXPECT_EQ(provider->initializations, 0);
    // The list stays empty although the section names the provider, since a provider joins it only
    // when it is taken on.
    EXPECT_TRUE(ads.Videos().empty());
}

TEST_F(AdsTest, WithoutTheQuestionsTheLevelIsOneAndItIsNotTheFirstSession) {
    UseSection(R"({"intersitialStartLevel": 1, "intersitialsAllowFirstSession": false, "nativeStartLevel": 2,
                   "providers": {"interstitials": ["fake"]}})");
    auto provider = std::make_shared<FakeProvider>("fake");
    provider->interstitialReady = true;
    // Registration and initialization are done by hand, with neither the level nor the
    // first-session delegate set.
    Ads::RegisterProvider(provider);
    Ads& ads = Manager();
    ads.Initialize();
    Driver::StepFrames(1);
    // Native ads need level 2 and interstitials level 1, so this refusal and the next line's
    // approval together pin the assumed level to 1.
    EXPECT_FALSE(ads.CanShowNativeAd());
    EXPECT_TRUE(Ads::CanShowNoAds(0));
    // The delegate is set after Initialize and still takes effect on the next question.
    ads.SetFirstSessionDelegate([] { return true; });
    EXPECT_FALSE(Ads::CanShowNoAds(0)) << "first-session interstitials are off";
}

TEST_F(AdsTest, AnInterstitialLogsItsTryAndShowEventsWithThePlacementOnlyWhereOneIsPassed) {
    UseSection(kOneProvider);
    auto provider = std::make_shared<FakeProvider>("fake");
    provider->interstitialReady = true;
    StartWith(7, {provider});
    Driver::StepFrames(1);
    ASSERT_TRUE(ShowInterstitial("HUB"));
    // Moves past the interval, so the second request fails only because nothing is ready.
    StepRealSeconds(181.0f);
    provider->interstitialReady = false;
    EXPECT_FALSE(ShowInterstitial(""));

    using Parameters = HVFramework::Services::Analystics::AnalysticParameters;
    // Builds the complete expected parameters. The provider is logged as "any", not by the id of
    // the one that showed, and an empty placement leaves the key out altogether.
    auto params = [](bool withPlacement) {
        Parameters p;
        p["provider"] = "any";
        p["type"] = "interstitial";
        if (withPlacement) p["placement"] = "HUB";
        return p;
    };
    const auto& events = analytics->Events();
    // The second finds nothing ready: only its try is logged, without a placement.
    ASSERT_EQ(events.size(), 3u);
    // The try is logged before the show, so a request that gets past the pacing but finds no
    // provider leaves only the first of the two events.
    EXPECT_EQ(events[0].eventId, "ads_tryshow");
    EXPECT_EQ(events[0].parameters, params(true));
    EXPECT_EQ(events[1].eventId, "ads_show");
    EXPECT_EQ(events[1].parameters, params(true));
    EXPECT_EQ(events[2].eventId, "ads_tryshow");
    EXPECT_EQ(events[2].parameters, params(false));
    EXPECT_FALSE(events[0].oneTime);
    EXPECT_EQ(provider->interstitialCaches, 1) << "none ready: told to load";
}

TEST_F(AdsTest, ASectionOfTheWrongShapeKeepsTheDefaults) {
    // Expected before the section is applied, so that the error counts as foreseen whenever it is
    // logged.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "QOVAds");
    UseSection(R"({"enable": "yes", "intersitialStartLevel": 2})");
    const HVFramework::Services::AdsConfig config = Ads::Config();
    EXPECT_TRUE(config.enable);
    // The value 2 in the section is well formed, but one field of the wrong type discards the
    // whole section, so the default of 7 remains.
    EXPECT_EQ(config.intersitialStartLevel, 7);
    EXPECT_EQ(config.interstitialsMinIntervalSec, 180);
}

TEST_F(AdsTest, AnUnknownProviderNameIsLoggedAndTheOthersStillRegister) {
    // The factory is found by its type name, "FakeProvider", while the videos list uses the id of
    // the provider it creates, "fake".
    HVFramework::Services::AdsModule::RegisterProviderType("FakeProvider", [] { return std::make_shared<FakeProvider>("fake"); });
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "Fail to initial ads provider:NoSuchProvider with message:");
    // The unknown name comes first, so the test also shows that its failure does not end the loop
    // over the remaining names.
    UseSection(R"({"regProviders": ["NoSuchProvider", "FakeProvider"], "providers": {"videos": ["fake"]}})");
    Ads& ads = Manager();
    ads.Initialize();
    // The registration is not tied to this manager, so it is removed by hand. This comes after
    // Initialize, which needs the factory, and before the ASSERT, whose failure would leave the
    // test early and skip it.
    HVFramework::Services::AdsModule::UnregisterProviderType("FakeProvider");
    ASSERT_EQ(ads.RegisteredProviders().size(), 1u);
    EXPECT_EQ(ads.RegisteredProviders().front()->Id(), "fake");
    EXPECT_EQ(ads.Videos().size(), 1u);
}

}  // namespace AdsTests
