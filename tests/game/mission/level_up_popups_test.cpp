// The shipped level-up and region-unlock popups in a described mission: what the level-up shows after
// a gain of several levels, what its video pays and keeps, and the region popup's reveal when it waits
// in the screen manager's queue behind the level-up popup.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_driver.hpp"
#include "framework/time/game_time.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/ui/ui_level_up.hpp"
#include "game/mission/ui/ui_region_unlock_popup.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/game/mission/mission_fixture.hpp"

using namespace MissionTests;
using Kestrova::UI::Game::GameScreen::UIScreenManager;
using Kestrova::UI::Game::Popups::UILevelUp;
using Kestrova::UI::Game::Popups::UIRegionUnlockPopup;

namespace {

constexpr const char* kLevelUp = "GameUICanvas/Popups/LevelUp";
constexpr const char* kRegion = "GameUICanvas/Popups/RegionUnlock";

// Joins four amounts into one text such as "100 soft, 5 hard, 0 energy, 20 xp", so a single
// EXPECT_EQ compares whole rewards and a failure prints both sides in readable form.
std::string Amounts(const RewardsData::Info& info) {
    return std::to_string(info.SoftCurrency()) + " soft, " + std::to_string(info.HardCurrency()) + " hard, " +
           std::to_string(info.Energy()) + " energy, " + std::to_string(info.XP()) + " xp";
}

class LevelUpPopupsTest : public MissionTest {
protected:
    // Goes first in a test body: it loads a mission whose controller has no authored fields and
    // fills the four pointers below, which are null until then.
    void Start() {
        DescribeMission(nlohmann::json::object());
        ASSERT_NE(LoadMission(), nullptr);
        manager = Engine::FindObjectOfType<UIScreenManager>();
        levelUp = Engine::FindObjectOfType<UILevelUp>(true);
        region = Engine::FindObjectOfType<UIRegionUnlockPopup>(true);
        gift = Engine::FindObjectOfType<Mission::StandInGiftConfirmationPopup>(true);
        ASSERT_TRUE(manager && levelUp && region && gift);
    }
    static bool Active(const char* path) {
        Engine::GameObject* object = Engine::UI::Driver::Find(path);
        return object && object->activeInHierarchy();
    }
    static std::string Text(const std::string& path) {
        Engine::GameObject* object = Engine::UI::Driver::Find(path);
        auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    // These point into the loaded scene, so they go stale at NextRun() and need another Start(). A
    // set manager also tells the video failure test that an earlier case has already run.
    UIScreenManager* manager = nullptr;
    UILevelUp* levelUp = nullptr;
    UIRegionUnlockPopup* region = nullptr;
    Mission::StandInGiftConfirmationPopup* gift = nullptr;
};

}  // namespace

TEST_F(LevelUpPopupsTest, ASeveralLevelGainShowsTheFinalLevelAndEveryRewardPaidInTheMission) {
    Start();
    ::User::Profile* profile = App::User();
    // Subscribed before the first SetXPLevel, so the sum holds the reward of both gains; a later
    // subscription would miss the first one.
    RewardsData::Info paid;
    Engine::Connection gains = profile->XPLevelChanged.Subscribe(
        [&](int32_t, int32_t, const RewardsData::Info& reward) { paid = paid + reward; });
    const int32_t start = profile->XPLevel();
    // The test climbs to start + 3 and then to start + 4, so the profile needs four levels of
    // headroom.
    ASSERT_GE(profile->MaxXPLevel(), start + 4);
    // One call gains three levels: from level 1 the readout must say 4, not 2. The popup has not
    // been shown yet; its text is read while it waits.
    profile->SetXPLevel(start + 3);
    EXPECT_EQ(Text(std::string(kLevelUp) + "/LevelGroup/Level"), std::to_string(start + 3));
    // A later gain in the same mission adds to what the popup lists.
    profile->SetXPLevel(start + 4);
    EXPECT_EQ(Text(std::string(kLevelUp) + "/LevelGroup/Level"), std::to_string(start + 4));
    EXPECT_EQ(Amounts(levelUp->RewardData()), Amounts(paid));
    // Guards the comparison above, which two empty rewards would also pass.
    EXPECT_GT(paid.SoftCurrency() + paid.HardCurrency(), 0) << "the shipped levels reward their gain";

    manager->ShowPopup<UILevelUp>();
    ASSERT_TRUE(Active(kLevelUp));
    levelUp->Collect();
    EXPECT_FALSE(Active(kLevelUp));
    // Both gains arrive as one combined reward, so the gift popup is asked once and not once per
    // gain.
    ASSERT_EQ(gift->shownInfos.size(), 1u);
    EXPECT_EQ(Amounts(gift->shownInfos[0]), Amounts(paid));
    EXPECT_EQ(manager->ShowingPopup(), nullptr) << "the closed level-up popup frees the manager's slot";
}

TEST_F(LevelUpPopupsTest, AWatchedVideoPaysThreeTimesTheFirstGiftInHardCurrencyAndKeepsIt) {
    Start();
    Mission::RecordingRewardedVideo& video = Mission::RecordedRewardedVideo();
    // Set before ShowPopup, because the offer's visibility is checked straight after the popup
    // opens.
    video.available = true;
    video.answer = true;
    manager->ShowPopup<UILevelUp>();
    ASSERT_TRUE(Active((std::string(kLevelUp) + "/WatchVideo").c_str())) << "the offer shows while a video is ready";
    // The payment is measured against this balance: 5 x 3 = 15, so 40 would become 55.
    const int32_t before = App::User()->HardCurrency();
    levelUp->WatchVideo();
    EXPECT_EQ(video.requested, std::vector<Mission::IRewardedVideo::VideoLocation>{Mission::IRewardedVideo::VideoLocation::LevelUp});
    // The shipped popup's first gift is 5 hard currency.
    EXPECT_EQ(App::User()->HardCurrency(), before + 15);
    ASSERT_EQ(gift->shownGifts.size(), 1u);
    ASSERT_EQ(gift->shownGifts[0].size(), 1u);
    EXPECT_EQ(gift->shownGifts[0][0].Amount, 5) << "the gift popup lists the authored amount";
    EXPECT_FALSE(Active(kLevelUp));

    NextRun();
    EXPECT_EQ(App::User()->HardCurrency(), before + 15) << "the paid video was saved";
}

TEST_F(LevelUpPopupsTest, AnUnavailableOrFailedVideoPaysNothingAndThePopupStays) {
    struct Case {
        const char* name;
        bool available, succeed;
    };
    // In the second case the video is on offer but its playback fails, so the offer shows and
    // still nothing is paid.
    for (const Case& c : {Case{"no video ready", false, false}, Case{"video failed", true, false}}) {
        SCOPED_TRACE(c.name);
        // The first pass uses what SetUp prepared. A later pass restarts the hub, then repeats the
        // type registration and adds the in-memory content again, which Start() needs to load the
        // described mission.
        if (manager) {
            NextRun();
            TestSupport::RegisterShippedTypes();
            Engine::RegisterType<RecordingLevelController>("Tests.RecordingLevelController");
            Engine::Content::AddSource(source, 10);
        }
        Start();
        Mission::RecordedRewardedVideo().available = c.available;
        Mission::RecordedRewardedVideo().answer = c.succeed;
        manager->ShowPopup<UILevelUp>();
        EXPECT_EQ(Active((std::string(kLevelUp) + "/WatchVideo").c_str()), c.available);
        const int32_t before = App::User()->HardCurrency();
        // Called directly and not through the button, so the request is also made in the case
        // where the offer is hidden.
        levelUp->WatchVideo();
        EXPECT_EQ(Mission::RecordedRewardedVideo().requested.size(), 1u) << "the ad facade is asked anyway";
        EXPECT_EQ(App::User()->HardCurrency(), before);
        EXPECT_TRUE(gift->shownGifts.empty());
        EXPECT_TRUE(Active(kLevelUp));
    }
}

TEST_F(LevelUpPopupsTest, AQueuedRegionPopupRevealsItsStepsInRealTimeOnceActivated) {
    Start();
    region->SetInfo("RegionUnlockedTitle");
    EXPECT_EQ(region->CityName(), "NEW REGION UNLOCKED");
    region->SetInfo("Old Harbour");
    EXPECT_EQ(Text(std::string(kRegion) + "/CityGroup/CityName"), "Old Harbour") << "a text that is no key shows as it is";

    manager->ShowPopup<UILevelUp>();
    manager->ShowPopup<UIRegionUnlockPopup>();
    EXPECT_EQ(manager->QueuedPopups(), 1u);
    // Two seconds outlast both reveal steps (0.6 s and 1.2 s), so a reveal that ran while queued
    // would have finished by now.
    TestSupport::Driver::StepSeconds(2.0f);
    EXPECT_FALSE(Active(kRegion));
    // Reads activeSelf because the hidden popup makes activeInHierarchy false for its children
    // whatever their own state is.
    EXPECT_FALSE(Engine::UI::Driver::Find(std::string(kRegion) + "/CityGroup")->activeSelf()) << "nothing revealed while queued";

    // With game time stopped, a reveal counted in scaled time would not advance at all.
    GameTime::set_TimeScale(0.0f);
    levelUp->Collect();
    gift->OnButtonClick();
    ASSERT_TRUE(Active(kRegion));
    const std::string group = std::string(kRegion) + "/CityGroup";
    const std::string tap = std::string(kRegion) + "/Tap";
    // The shipped delay between the steps is 0.6 s.
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_FALSE(Active(group.c_str()));
    // Now 0.7 s after activation: the first step at 0.6 s has passed and the second at 1.2 s has
    // not. The next 0.6 s brings the total to 1.3 s.
    TestSupport::Driver::StepSeconds(0.2f);
    EXPECT_TRUE(Active(group.c_str()));
    EXPECT_FALSE(Active(tap.c_str()));
    TestSupport::Driver::StepSeconds(0.6f);
    EXPECT_TRUE(Active(tap.c_str()));

    EXPECT_TRUE(Click(tap));
    EXPECT_FALSE(Active(kRegion));
    EXPECT_EQ(manager->ShowingPopup(), nullptr);
}

TEST_F(LevelUpPopupsTest, AVideoPaymentNearTheTopHoldsAtTheLargestAmountInsteadOfWrapping) {
    Start();
    Mission::RecordedRewardedVideo().available = true;
    Mission::RecordedRewardedVideo().answer = true;
    // Reads back what the profile keeps of the largest int32_t, so the test also holds if the
    // profile caps lower. From top - 1, a payment of 15 would overshoot by 14.
    App::User()->SetHardCurrency(std::numeric_limits<int32_t>::max());
    const int32_t top = App::User()->HardCurrency();
    App::User()->SetHardCurrency(top - 1);
    manager->ShowPopup<UILevelUp>();
    levelUp->WatchVideo();
    EXPECT_EQ(App::User()->HardCurrency(), top);
}
