// The ad facade's paying flag, its record and its rewarded videos (none, or the runner's watched ones).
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

namespace ServicesTests {

using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Services::AdsModule::Control;

class AdsControlTest : public TestSupport::EngineTest {
protected:
    Control& Fresh() { return *Engine::GameObject::Create("Ads")->AddComponent<Control>(); }
    SaveDocument document;
};

TEST_F(AdsControlTest, ThePayingFlagNeverGoesBackAndALoadKeepsAPurchaseOfThisRun) {
    Control& ads = Fresh();
    EXPECT_FALSE(ads.PayingUser());
    ads.SetPayingUser(true);
    ads.SetPayingUser(false);
    EXPECT_TRUE(ads.PayingUser());
    auto record = std::make_shared<SaveObject>();
    record->Set("PayingUser", false);
    ads.Load(record, document);
    EXPECT_TRUE(ads.PayingUser()) << "a save from before the purchase does not undo it";
}

TEST_F(AdsControlTest, TheRecordKeepsBothValuesAndAbsentKeysKeepTheDefaults) {
    Control& ads = Fresh();
    auto partial = std::make_shared<SaveObject>();
    partial->Set("InterstitialShowedTime", 4);
    ads.Load(partial, document);
    EXPECT_FALSE(ads.PayingUser());
    EXPECT_EQ(ads.InterstitialShowedTimes(), 4);
    ads.Load(SaveValue::From(std::string("not a record")), document);
    EXPECT_EQ(ads.InterstitialShowedTimes(), 4);

    ads.SetPayingUser(true);
    auto saved = std::dynamic_pointer_cast<SaveObject>(ads.Save(document));
    ASSERT_NE(saved, nullptr);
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

    RestartEngineOn(dataDir());
    ASSERT_NE(App::Instance(), nullptr);
    EXPECT_TRUE(App::Ads()->PayingUser());
}

TEST_F(AdsControlTest, WithoutAnAdNetworkNoVideoIsReadyAndAShowReportsFalseAtOnce) {
    Control& ads = Fresh();
    EXPECT_FALSE(ads.CanShowIncentivizedVideo());
    std::optional<bool> watched;
    ads.ShowIncentivizedVideo(HVFramework::Services::AdsModule::Video::VideoLocation::ReduceDeliveryTime,
                              [&](bool ok) { watched = ok; });
    EXPECT_EQ(watched, false);
    // The same through the hub's face, which names the placement by its number.
    watched.reset();
    Hub::IAdsControl& face = ads;
    face.ShowIncentivizedVideo(13, [&](bool ok) { watched = ok; });
    EXPECT_EQ(watched, false);
    int notices = 0;
    auto c = ads.WatchedVideo.Subscribe([&] { ++notices; });
    ads.OnWatchedVideo();
    EXPECT_EQ(notices, 1);
}

// The runner's switch of watched videos: every facade has one ready for a player who has not paid, each
// is reported watched a frame after it was asked (a video asked from an answer a frame later again), and
// off again none is ready.
TEST_F(AdsControlTest, TheWatchedVideosSwitchReadiesAVideoAndReportsEachWatchedOnTheNextFrame) {
    struct SwitchOff {
        ~SwitchOff() { Control::SetVideosWatched(false); }
    } off;
    Control::SetVideosWatched(true);
    Control& ads = Fresh();
    EXPECT_TRUE(ads.CanShowIncentivizedVideo());
    std::vector<bool> answers;
    Hub::IAdsControl& face = ads;
    face.ShowIncentivizedVideo(3, [&](bool ok) {
        answers.push_back(ok);
        face.ShowIncentivizedVideo(3, [&](bool again) { answers.push_back(again); });
    });
    EXPECT_TRUE(answers.empty()) << "the video plays first";
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(answers.size(), 2u) << "each is answered once";

    // A paying player gets none (the ad rules' default), nor does anyone once the switch is off.
    for (const bool paying : {true, false}) {
        SCOPED_TRACE(paying ? "paying" : "switched off");
        Control& other = Fresh();
        other.SetPayingUser(paying);
        Control::SetVideosWatched(paying);
        EXPECT_FALSE(other.CanShowIncentivizedVideo());
        std::optional<bool> watched;
        other.ShowIncentivizedVideo(3, [&](bool ok) { watched = ok; });
        EXPECT_EQ(watched, false) << "reported at once";
    }
}

}  // namespace ServicesTests
