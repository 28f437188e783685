// The ad facade: its paying flag and record, and its requests to the ad manager at named placements.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "services/ads/control.hpp"
#include "store/store.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"
#include "framework/audio/music.hpp"
#include "tests/framework/services/ads/ads_test_support.hpp"

namespace ServicesTests {

using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Services::AdsModule::Control;

using HVFramework::Services::AdsModule::Interstitial;
using HVFramework::Services::AdsModule::Video;
using AdsTests::FakeProvider;

// Checks the ad facade both on its own game object and as the hub carries it, with a fake provider
// behind the ad manager. The tests follow three paths: the paying flag and interstitial count
// through save and load, show requests down to the provider and back through its callback, and the
// native-ad rule with and without a manager. The ad section is set before the manager is started,
// and tests that loop over cases restart the engine so that no round inherits state from the one
// before.
class AdsControlTest : public AdsTests::AdsTest {
protected:
    // Each call makes a new game object with its own facade, so two calls in one test give two
    // separate sets of values. The game object owns the component; the caller just borrows the
    // reference.
    Control& Fresh() { return *Engine::GameObject::Create("Ads")->AddComponent<Control>(); }
    // A manager at the level with one ready provider of both kinds.
    std::shared_ptr<FakeProvider> ReadyProvider(int level = 7) {
        // The name in both lists must equal the id given to the fake provider below, as this is
        // how the section refers to it.
        UseSection(R"({"providers": {"videos": ["fake"], "interstitials": ["fake"]}})");
        auto provider = std::make_shared<FakeProvider>("fake");
        provider->videoReady = provider->interstitialReady = true;
        StartWith(level, {provider});
        TestSupport::Driver::StepFrames(1);
        return provider;
    }
    SaveDocument document;
};

TEST_F(AdsControlTest, ThePayingFlagNeverGoesBackAndALoadKeepsAPurchaseOfThisRun) {
    Control& ads = Fresh();
    EXPECT_FALSE(ads.PayingUser());
    ads.SetPayingUser(true);
    ads.SetPayingUser(false);
    EXPECT_TRUE(ads.PayingUser());
    auto record = std::make_shared<SaveObject>();
    // The record says false outright instead of leaving the key out, so the test shows that a load
    // can raise the flag but not lower it.
    record->Set("PayingUser", false);
    ads.Load(record, document);
    EXPECT_TRUE(ads.PayingUser()) << "a save from before the purchase does not undo it";
    EXPECT_TRUE(Ads::PayingUser()) << "the ad manager learns it";
}

TEST_F(AdsControlTest, TheRecordKeepsBothValuesAndAbsentKeysKeepTheDefaults) {
    Control& ads = Fresh();
    auto partial = std::make_shared<SaveObject>();
    // The saved key is InterstitialShowedTime, without the final s of the accessor. Saves depend
    // on this spelling. The PayingUser key is left out on purpose, and the flag stays at its
    // default, false.
    partial->Set("InterstitialShowedTime", 4);
    ads.Load(partial, document);
    EXPECT_FALSE(ads.PayingUser());
    EXPECT_EQ(ads.InterstitialShowedTimes(), 4);
    // A value of the wrong kind is ignored as a whole: the count stays 4 from the load before and
    // is not reset to 0.
    ads.Load(SaveValue::From(std::string("not a record")), document);
    EXPECT_EQ(ads.InterstitialShowedTimes(), 4);

    ads.SetPayingUser(true);
    auto saved = std::dynamic_pointer_cast<SaveObject>(ads.Save(document));
    ASSERT_NE(saved, nullptr);
    // A second facade starts from the defaults, so the true and the 4 it shows after loading can
    // only come from the saved record.
    Control& loaded = Fresh();
    loaded.Load(saved, document);
    EXPECT_TRUE(loaded.PayingUser());
    EXPECT_EQ(loaded.InterstitialShowedTimes(), 4);
}

TEST_F(AdsControlTest, TheHubCarriesTheFacadeAndSavesItsFlagUnderAds) {
    TestSupport::RegisterShippedTypes();
    ASSERT_NE(App::Instance(), nullptr);
    auto* ads = dynamic_cast<Control*>(App::Ads());
    ASSERT_NE(ads, nullptr);
    ads->SetPayingUser(true);
    auto document = App::SaveGameDocument();
    ASSERT_NE(document, nullptr);
    auto record = std::dynamic_pointer_cast<SaveObject>(document->Root()->Get("Ads"));
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(SaveValue::AsBool(record->Get("PayingUser")));

    // The restart on the same data directory replaces the running hub, so the flag must come back
    // from the save. The pointers taken before this line belong to the old run and are not used
    // after it.
    RestartEngineOn(dataDir());
    ASSERT_NE(App::Instance(), nullptr);
    EXPECT_TRUE(App::Ads()->PayingUser());
}

TEST_F(AdsControlTest, AnInterstitialAtHubCountsOnceWhenShownAndNotAtAllWhenRefused) {
    auto provider = ReadyProvider();
    Control& ads = Fresh();
    EXPECT_TRUE(ads.TryShowInterstitial(Interstitial::Location::HUB));
    EXPECT_EQ(ads.InterstitialShowedTimes(), 1);
    EXPECT_EQ(provider->interstitialShows, std::vector<std::string>{"HUB"});
    // The interface takes the location as a plain int, the class as an enum; both ways go through
    // the same interval rule. The refused second try leaves the count at 1.
    Hub::IAdsControl& face = ads;
    EXPECT_FALSE(face.TryShowInterstitial(1)) << "inside the interval";
    EXPECT_EQ(ads.InterstitialShowedTimes(), 1);
    EXPECT_EQ(analytics->Events().front().parameters.at("placement"), "HUB");
}

TEST_F(AdsControlTest, AVideoGoesOutUnderItsPlacementNameAndReportsTheProvidersResult) {
    auto provider = ReadyProvider();
    Control& ads = Fresh();
    EXPECT_TRUE(ads.CanShowIncentivizedVideo());
    std::vector<bool> results;
    ads.ShowIncentivizedVideo(Video::VideoLocation::LevelEnd, [&](bool ok) { results.push_back(ok); });
    Hub::IAdsControl& face = ads;
    // Placement 13 given as a number reaches the provider under the name ReduceDeliveryTime, so
    // these numbers are a contract with callers of the interface and cannot be reordered freely.
    face.ShowIncentivizedVideo(13, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(provider->videoShows, (std::vector<std::string>{"LevelEnd", "ReduceDeliveryTime"}));
    ASSERT_TRUE(provider->pendingVideo);
    // Two videos were asked for, but the provider's callback is run once, so there is exactly one
    // result. Showing a video does not by itself report anything.
    provider->pendingVideo(true);
    EXPECT_EQ(results, std::vector<bool>{true}) << "only the provider's callback answers";

    provider->videoReady = false;
    // No frame is stepped here: with no video ready the callback runs with false before the call
    // returns, so callers must be prepared to be answered inside their own call.
    ads.ShowIncentivizedVideo(Video::VideoLocation::Home, [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{true, false})) << "none ready: false at once";
}

// The menu music holds while a video plays; with ads off the request is dropped, so the music stays held
// and the caller hears nothing.
TEST_F(AdsControlTest, TheMenuMusicPausesForAVideoAndResumesWithItsResultButStaysPausedWithAdsOff) {
    TestSupport::RegisterShippedTypes();
    for (const bool adsOn : {true, false}) {
        SCOPED_TRACE(adsOn ? "ads on" : "ads off");
        // Music state and the ad manager outlive a single request, so each round starts on a fresh
        // engine; otherwise the first round's manager would still serve the second.
        RestartEngineOn(dataDir());
        UseSection(adsOn ? R"({"providers": {"videos": ["fake"]}})" : R"({"enable": false, "providers": {"videos": ["fake"]}})");
        ASSERT_NE(App::Instance(), nullptr);
        auto* ads = dynamic_cast<Control*>(App::Ads());
        ASSERT_NE(ads, nullptr);
        auto provider = std::make_shared<FakeProvider>("fake");
        provider->videoReady = true;
        StartWith(7, {provider});
        EXPECT_EQ(ads->CanShowIncentivizedVideo(), adsOn);
        std::optional<bool> result;
        ads->ShowIncentivizedVideo(Video::VideoLocation::Shop, [&](bool ok) {
            // Pause() without an argument reads the state and does not set it: it gives false here
            // and still false after the callback when ads are on.
            EXPECT_FALSE(Framework::Music::Pause()) << "resumed before the caller hears";
            result = ok;
        });
        EXPECT_TRUE(Framework::Music::Pause());
        // With ads off the provider was not asked and holds no callback. Calling an empty
        // std::function would throw, so it is tested first, and the result stays nullopt.
        if (provider->pendingVideo) provider->pendingVideo(true);
        EXPECT_EQ(result, adsOn ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(Framework::Music::Pause(), !adsOn) << "with ads off the wrapper is never called";
    }
}

TEST_F(AdsControlTest, WithAdsOffNativeAdsStillFollowTheirOwnSwitchAndStartLevel) {
    struct Case {
        const char* section;
        bool native;
    };
    // At level 1, a start level of 1 allows native ads and 2 does not. The third case has the
    // level right but its own switch off. The general switch is off in each, which stops videos
    // but has no say over native ads.
    const Case cases[] = {
        {R"({"enable": false, "nativeStartLevel": 1})", true},
        {R"({"enable": false, "nativeStartLevel": 2})", false},
        {R"({"enable": false, "nativeEnable": false, "nativeStartLevel": 1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        RestartEngineOn(dataDir());
        UseSection(c.section);
        Control& ads = Fresh();
        EXPECT_FALSE(ads.CanShowIncentivizedVideo());
        EXPECT_EQ(ads.CanShowNative(), c.native) << "before the manager exists";
        // The question is asked on both sides of this call because the facade answers from the
        // settings while there is no manager and must agree with the manager afterwards.
        Manager();
        EXPECT_EQ(ads.CanShowNative(), c.native) << "the manager's rule, level 1 without questions";
    }
}

// On the hub the facade installs its questions once the manager exists: the level is the first region's
// top normal level's Number (0 for a new game), not the manager's 1.
TEST_F(AdsControlTest, OnTheHubTheLevelNumberComesFromTheFirstRegionOnceTheManagerExists) {
    TestSupport::RegisterShippedTypes();
    UseSection(R"({"nativeStartLevel": 1})");
    ASSERT_NE(App::Instance(), nullptr);
    ASSERT_EQ(App::User()->NormalLevelNumber(), 0);
    // These frames pass without a manager, so the facade has nothing to install its questions on
    // yet and has to keep looking in later frames.
    TestSupport::Driver::StepFrames(2);
    Ads& manager = Manager();
    EXPECT_TRUE(manager.CanShowNativeAd()) << "no question yet: level 1";
    // In this frame the facade finds the manager and installs its level question. Against a start
    // level of 1, the level drops from the default 1, which is enough, to 0, which is not.
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(manager.CanShowNativeAd()) << "level 0 now";
    EXPECT_EQ(Control::CurrentLevelNumber(), 0);
}

}  // namespace ServicesTests
