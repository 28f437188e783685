// The energy, no-ads and free-video popups of the shipped menus scene, with the ad facade and the wheel
// scripted by their stand-ins, driven through their buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_driver.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "platform/purchases/recording_purchase_service.hpp"
#include "store/iap/iap.hpp"
#include "store/ui/ui_free_video_popup.hpp"
#include "store/ui/ui_no_ads_popup.hpp"
#include "store/ui/ui_not_enough_energy.hpp"
#include "tests/store/store_fixture.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"

namespace {

using Kestrova::UI::Menus::UIFreeVideoPopUp;
using Kestrova::UI::Menus::UIGiftConfirmationPopup;
using Kestrova::UI::Menus::UINoAdsPopup;
using Kestrova::UI::Menus::UINotEnoughEnergy;

// Scene paths of the popups. Visible takes them as they are, and clicks add the path of a button
// below them.
constexpr const char* kEnergy = "Menus/Popups/NotEnoughEnergyPopup";
constexpr const char* kFreeVideo = "Menus/Popups/FreeVideoPopup";
constexpr const char* kNoAds = "Menus/Popups/NoAdsPopup";
constexpr const char* kThanks = "Menus/Popups/BuyThanks";

// A wheel whose free spin is due but never granted (its clock not yet valid, say).
class LaggingWheel final : public Engine::Behaviour, public Hub::KeptRecord<Hub::IWheelManager> {
public:
    System::DateTime NextSpinBonusDate() const override { return due; }
    // Counts the request and refuses it, leaving `due` untouched, so the popup finds the same date
    // reached on the next frame.
    bool CheckDailyBonus() override {
        ++checks;
        return false;
    }
    bool BonusSpinAvailable() const override { return waits; }
    // The largest date stands for a spin that is never due, until a test sets another one.
    System::DateTime due = System::DateTime::MaxValue();
    int checks = 0;
    bool waits = false;
};

class StorePopupsTest : public MenusSceneTests::MenusSceneTest {
protected:
    static constexpr const char* kReceiptKey = "store popups tests' receipt key";

    // Puts the recording purchase service and logger in place ahead of the hub. `analytics` is
    // built by its own initializer, so it already exists when this runs.
    void BeforeHub() override {
        service = StoreTests::UseRecordingServices(kReceiptKey, analytics);
    }
    void SetUp() override {
        MenusSceneTest::SetUp();
        OpenMenus();
        ads = SwapForStandIn<Hub::StandInAdsControl>(App::Ads());
        wheel = SwapForStandIn<Hub::StandInWheelManager>(App::WheelManager());
        ASSERT_NE(wheel, nullptr);
        // The popups start closed, hence the search among inactive objects too.
        energy = Engine::FindObjectOfType<UINotEnoughEnergy>(true);
        freeVideo = Engine::FindObjectOfType<UIFreeVideoPopUp>(true);
        noAds = Engine::FindObjectOfType<UINoAdsPopup>(true);
        gift = Engine::FindObjectOfType<UIGiftConfirmationPopup>(true);
        ASSERT_TRUE(energy && freeVideo && noAds && gift) << "the menus scene carries the popups";
    }
    // The base takes the scene down first, while the purchase service is still set. The service
    // and key are global, so they are cleared here to keep them out of the next test.
    void TearDown() override {
        MenusSceneTest::TearDown();
        Platform::SetCurrentPurchaseService(nullptr);
        Platform::SetCurrentReceiptKey("");
    }

    // The interface need not derive from Component, so the cast goes sideways to the object behind
    // it; one that is no component, or null, is left alone. The old component is destroyed before
    // the new one is added, so the two never exist side by side.
    template <class StandIn, class Face>
    static StandIn* SwapForStandIn(Face* shipped) {
        if (auto* component = dynamic_cast<Engine::Component*>(shipped)) Engine::DestroyImmediate(component);
        return App::Instance()->gameObject()->AddComponent<StandIn>();
    }
    // A ready video whose next answers are the given ones.
    void Videos(std::vector<bool> answers) {
        // Answers are used in order, one for each video asked for: true is a video watched to the
        // end, false a skipped one. The ready flag is what enables the video button.
        ads->rewardedVideoReady = true;
        ads->scriptedVideos = std::move(answers);
    }
    // Half a second is allowed for a popup to open or close.
    static void Play() { TestSupport::Driver::StepSeconds(0.5f); }
    // "icon amount" of every shown cell of the gift popup, or nothing while it is closed.
    std::vector<std::string> GiftCells() const {
        std::vector<std::string> cells;
        if (!gift->gameObject()->activeSelf()) return cells;
        for (const auto& cell : gift->AttachmentList()) {
            if (!cell->gameObject()->activeSelf()) continue;
            std::string icon;
            // The icon is the active child that is not the "Count" label. If several were active
            // the last would win, so a cell is expected to switch on one icon at a time.
            for (Engine::Transform* child : cell->transform()->children())
                if (child->gameObject()->activeSelf() && child->gameObject()->name() != "Count") icon = child->gameObject()->name();
            cells.push_back(icon + " " + cell->AttachmentCount()->text());
        }
        return cells;
    }
    int Logged(const std::string& name) const {
        int n = 0;
        // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
        for (const auto& e : analytics->Events()) n += e.eventId == name;
        return n;
    }
    // Runs through the whole list and lets later matches replace earlier ones; null when the event
    // was not logged. The result points into the logger's list, so read it before more events are
    // logged.
    const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* Last(const std::string& name) const {
        const HVFramework::Services::Analystics::RecordingAnalysticLogger::Event* found = nullptr;
        for (const auto& e : analytics->Events())
            if (e.eventId == name) found = &e;
        return found;
    }

    // Declared first, so among these members the fake clock is made first and destroyed last.
    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Platform::RecordingPurchaseService> service;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    Hub::StandInAdsControl* ads = nullptr;
    Hub::StandInWheelManager* wheel = nullptr;
    UINotEnoughEnergy* energy = nullptr;
    UIFreeVideoPopUp* freeVideo = nullptr;
    UINoAdsPopup* noAds = nullptr;
    UIGiftConfirmationPopup* gift = nullptr;
};

TEST_F(StorePopupsTest, TheEnergyVideoAtFullEnergyKeepsTheMaximumAndStillShowsOneEnergy) {
    User::Profile& profile = *App::User();
    // Starting at the maximum separates two results: the reward leaves the energy where it is,
    // while the gift popup still names one energy.
    profile.SetEnergy(profile.MaxEnergy());
    Videos({true});
    energy->Show();
    Play();
    EXPECT_TRUE(energy->_hardCurrencyWatchVideoButton->interactable());
    ASSERT_TRUE(Click(std::string(kEnergy) + "/Panel/WatchVideo"));
    TestSupport::Driver::StepFrames(2);
    Play();
    EXPECT_EQ(ads->videoAsks, std::vector<int32_t>{6}) << "the NotEnoughEnergy placement";
    EXPECT_EQ(profile.Energy(), profile.MaxEnergy());
    EXPECT_EQ(GiftCells(), std::vector<std::string>{"Energy 1"});
    EXPECT_EQ(ads->watchedVideos, 1);
    // Set again from the next video's availability after the reward.
    EXPECT_TRUE(energy->_hardCurrencyWatchVideoButton->interactable());
}

TEST_F(StorePopupsTest, TheEnergyVideoButtonFollowsTheVideoAndAFailedVideoGrantsNothing) {
    User::Profile& profile = *App::User();
    profile.SetEnergy(0);
    energy->Show();
    Play();
    auto* group = energy->_hardCurrencyWatchVideoButton->gameObject()->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(energy->_hardCurrencyWatchVideoButton->interactable()) << "no video ready";
    EXPECT_FLOAT_EQ(group->alpha, 0.3f);
    // Closed and shown again because the next check relies on a showing that begins with a video
    // ready. The dimmed group at 0.3 then has to be back at 1.
    energy->Dismiss(true);

    // The first request is skipped and the second watched, so energy goes 0, 0, 1. WatchVideo is
    // called directly, without a click.
    Videos({false, true});
    energy->Show();
    Play();
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    energy->WatchVideo();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(profile.Energy(), 0) << "a skipped video";
    EXPECT_TRUE(GiftCells().empty());
    EXPECT_EQ(ads->watchedVideos, 0);
    energy->WatchVideo();
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(profile.Energy(), 1);
}

// Two conditions are told apart here: a mark set by ShowNotEnoughEnergy and the popup being
// active. Closing makes the answer false but keeps the mark, so a later plain Show answers true,
// although the same plain Show answered false at the start.
TEST_F(StorePopupsTest, AutoStartHoldsOnlyWhileThePopupShownForItIsActive) {
    energy->Show();
    Play();
    EXPECT_FALSE(energy->ShouldAutoStartMission()) << "a plain showing";
    energy->Dismiss(true);
    energy->ShowNotEnoughEnergy();
    Play();
    EXPECT_TRUE(energy->ShouldAutoStartMission());
    ASSERT_TRUE(Click(std::string(kEnergy) + "/Panel/Close"));
    Play();
    EXPECT_FALSE(Visible(kEnergy));
    EXPECT_FALSE(energy->ShouldAutoStartMission()) << "closed";
    energy->Show();
    Play();
    EXPECT_TRUE(energy->ShouldAutoStartMission()) << "the mark stays once set";
}

TEST_F(StorePopupsTest, AskingFriendsForEnergySetsTheRequestAndOpensTheFriendsScreen) {
    energy->ShowNotEnoughEnergy();
    Play();
    ASSERT_TRUE(Click(std::string(kEnergy) + "/Panel/AskFriends"));
    // Closing the popup is followed by a change of screen, so the menus must settle before the
    // current screen's name is read.
    Settle();
    Play();
    EXPECT_FALSE(Visible(kEnergy));
    EXPECT_EQ(CurrentName(), "Friends");
    ASSERT_NE(energy->_uiFriendMenu, nullptr);
    // The request is left on the friends menu itself, and both halves matter: asking for
    // something, and that something being energy.
    EXPECT_EQ(energy->_uiFriendMenu->requestType, Kestrova::UI::Menus::UIFriendRequestType::AskFor);
    EXPECT_EQ(energy->_uiFriendMenu->requestObjectType, Kestrova::UI::Menus::UIFreiendRequestObjectType::Energy);
}

TEST_F(StorePopupsTest, TheFreeVideoPopupGivesOneHardOrFiveHundredSoftAtTheHomePlacement) {
    User::Profile& profile = *App::User();
    profile.SetSoftCurrency(1000);
    profile.SetHardCurrency(10);
    // Four answers for four requests: the two clicks in the loop, the skipped call and the call
    // with an unknown index.
    Videos({true, true, false, true});
    freeVideo->Show();
    Play();
    // The expected balances build on each other from 10 hard and 1000 soft. The first press gives
    // 11 and 1000; the second adds 500 soft and leaves the hard at 11.
    const struct {
        const char* button;
        int32_t hard;
        int64_t soft;
        std::string cell;
    } presses[] = {{"HardVideo", 11, 1000, "Diamonds 1"}, {"SoftVideo", 11, 1500, "Coin 500"}};
    for (const auto& press : presses) {
        SCOPED_TRACE(press.button);
        ASSERT_TRUE(Click(std::string(kFreeVideo) + "/Panel/" + press.button + "/Button"));
        TestSupport::Driver::StepFrames(2);
        Play();
        EXPECT_EQ(profile.HardCurrency(), press.hard);
        EXPECT_EQ(profile.SoftCurrency(), press.soft);
        EXPECT_EQ(GiftCells(), std::vector<std::string>{press.cell});
        // Closed in each round, so the next round's cells come from its own reward.
        gift->Dismiss(true);
    }

    freeVideo->WatchVideo(0);  // skipped
    TestSupport::Driver::StepFrames(2);
    freeVideo->WatchVideo(7);  // watched, no reward of its own
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(profile.HardCurrency(), 11);
    EXPECT_EQ(profile.SoftCurrency(), 1500);
    EXPECT_EQ(ads->videoAsks, (std::vector<int32_t>{1, 1, 1, 1}));
    // Four requests less the one skipped makes three.
    EXPECT_EQ(ads->watchedVideos, 3) << "every watched video is told, the unknown index too";
}

TEST_F(StorePopupsTest, ADueFreeSpinIsClaimedEveryFrameWhileDueAndTheClockHidesOnceASpinWaits) {
    Engine::UI::Text* countdown = freeVideo->_freeSpinText.get();
    ASSERT_NE(countdown, nullptr);
    freeVideo->Show();
    Play();
    EXPECT_FALSE(countdown->gameObject()->activeSelf()) << "no free spin ever due";
    EXPECT_TRUE(freeVideo->_clockObject->activeSelf());

    // Taken once, and the later dates are set relative to it. The fake clock keeps the text at
    // exactly 01:30:00 for a date 90 minutes ahead.
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    wheel->nextSpinBonusDate = now + System::TimeSpan::FromMinutes(90);
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(countdown->gameObject()->activeSelf());
    EXPECT_EQ(countdown->text(), "01:30:00" + Engine::Localization::Get("FreeVideoSpinFormat"));
    // While the date is still ahead the wheel must not be asked at all.
    EXPECT_EQ(wheel->checks, 0);

    // Due: the scripted wheel grants at the first ask, and the clock hides on the frame a spin waits.
    wheel->nextSpinBonusDate = now - System::TimeSpan::FromSeconds(1);
    const std::string shown = countdown->text();
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(wheel->checks, 1);
    EXPECT_TRUE(wheel->bonusSpinAvailable);
    // The frame that claims the spin does not rewrite the countdown, so the label keeps the text
    // saved before it.
    EXPECT_EQ(countdown->text(), shown) << "the text is left as it was";
    EXPECT_FALSE(freeVideo->_clockObject->activeSelf()) << "a spin waits";

    // A wheel whose date stays reached without granting is asked on every frame, clock shown.
    auto* lagging = SwapForStandIn<LaggingWheel>(App::WheelManager());
    lagging->due = now - System::TimeSpan::FromSeconds(1);
    TestSupport::Driver::StepFrames(3);
    // One request per frame: three frames, three checks. Since none is granted, no spin waits and
    // the clock stays visible.
    EXPECT_EQ(lagging->checks, 3);
    EXPECT_TRUE(freeVideo->_clockObject->activeSelf());
    // The date is still reached, so the clock now hides because a spin waits and not because of
    // the date.
    lagging->waits = true;
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(freeVideo->_clockObject->activeSelf());
}

TEST_F(StorePopupsTest, AFailedNoAdsPurchaseClosesAndLogsTheResultAndADeclineLogsItsOwnEvent) {
    // The number of interstitials shown goes into both the accept and the decline event as
    // AdsShowed.
    ads->interstitialShowedTimes = 4;
    IAP::Get();
    TestSupport::Driver::StepFrames(2);
    noAds->Show();
    Play();
    EXPECT_EQ(noAds->_buyPanel->Item(), noAds->_noAdsItem.get()) << "the panel sells the no-ads pack";
    // A cancelled purchase is reported as "FailedIap" under the accept event, since the player did
    // press Accept; it must not count as a decline.
    service->ScriptNextPurchase(Platform::RecordingPurchaseService::PurchaseScript::Cancel);
    ASSERT_TRUE(Click(std::string(kNoAds) + "/Panel/Accept"));
    TestSupport::Driver::StepFrames(2);
    Play();
    EXPECT_FALSE(Visible(kNoAds));
    EXPECT_TRUE(noAds->IsDismissed());
    const auto* accept = Last("NoAds_Accept");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->parameters.at("AdsShowed"), 4);
    EXPECT_EQ(accept->parameters.at("Result"), "FailedIap");
    EXPECT_EQ(Logged("NoAds_Decline"), 0);

    noAds->Show();
    Play();
    ASSERT_TRUE(Click(std::string(kNoAds) + "/Panel/Decline"));
    Play();
    EXPECT_FALSE(Visible(kNoAds));
    const auto* decline = Last("NoAds_Decline");
    ASSERT_NE(decline, nullptr);
    EXPECT_EQ(decline->parameters.at("AdsShowed"), 4);
    EXPECT_EQ(decline->parameters.count("Result"), 0u);
    // Still the one from the first showing, so declining adds no accept event.
    EXPECT_EQ(Logged("NoAds_Accept"), 1);
}

TEST_F(StorePopupsTest, ABoughtNoAdsWaitsForItsThanksThenClosesLogsTheSuccessAndMarksAPayingPlayer) {
    ads->interstitialShowedTimes = 2;
    IAP::Get();
    TestSupport::Driver::StepFrames(2);
    // Read before the purchase to prove that it starts at 0; the same record is checked again
    // afterwards.
    ItemData* entitlement = App::User()->Inventory().FindUniqueId("no_ads");
    ASSERT_NE(entitlement, nullptr);
    ASSERT_EQ(entitlement->Amount(), 0);
    noAds->Show();
    Play();
    ASSERT_TRUE(Click(std::string(kNoAds) + "/Panel/Accept"));
    TestSupport::Driver::StepFrames(2);
    Play();
    EXPECT_EQ(service->PurchaseRequests(), std::vector<std::string>{"kestrova.noads"});
    EXPECT_EQ(entitlement->Amount(), 1) << "the store granted the entitlement";
    EXPECT_TRUE(ads->payingUser) << "a paid player: the ad rules show no interstitial";
    // The thank-you popup of the no-ads pack is up; the answer waits for it.
    ASSERT_TRUE(Visible(kThanks));
    const auto text = [](const char* label) {
        return Engine::UI::Driver::Text(std::string(kThanks) + "/Panel/" + label).value_or("<none>");
    };
    EXPECT_EQ(text("Title"), Engine::Localization::Get("BuyThanksTitle"));
    EXPECT_EQ(text("Note"), Engine::Localization::Get("NoAdsBuyThanks"));
    // The entitlement and the paying mark are already set by now, but neither the event nor the
    // dismissal may come before the player has closed the thank-you popup.
    EXPECT_EQ(Logged("NoAds_Accept"), 0);
    EXPECT_FALSE(noAds->IsDismissed());

    ASSERT_TRUE(Click(std::string(kThanks) + "/Panel/Ok"));
    // The thank-you popup closes animated, then the no-ads popup does.
    Play();
    // A second half second, because the no-ads popup starts to close only after the first closing
    // has finished.
    Play();
    EXPECT_FALSE(Visible(kThanks));
    EXPECT_FALSE(Visible(kNoAds));
    EXPECT_TRUE(noAds->IsDismissed());
    const auto* accept = Last("NoAds_Accept");
    ASSERT_NE(accept, nullptr);
    EXPECT_EQ(accept->parameters.at("AdsShowed"), 2);
    EXPECT_EQ(accept->parameters.at("Result"), "Succeeded");
    EXPECT_EQ(Logged("NoAds_Accept"), 1);
    EXPECT_EQ(Logged("NoAds_Decline"), 0);
}

}  // namespace
