// Each entry into the shipped menus runs the daily bonus, start-up banner and interstitial chain, with
// the hub's bonus, banners, offers and ads scripted.
#include <gtest/gtest.h>

#include <vector>

#include "game/state/levels/level_kinds.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/ui/menus/tutorial/tutorial_fixture.hpp"

namespace TutorialTests {
namespace {

using Kestrova::UI::Menus::UITutorialPopup;
using TestSupport::Driver;

class SessionEntryTest : public TutorialTest {
protected:
    // A prize due and a banner that can show, then the first visit of the run.
    void EnterWithPrizeAndBanner() {
        bonus->canGetPrize = true;
        banners->canShowBanner = true;
        banners->starterPackBannerToShow = true;
        // Opening the menus clears this static flag, so it is checked beforehand; if it were
        // already false, the entry would be treated as a return.
        ASSERT_TRUE(UITutorialPopup::isFirstTime);
        OpenMenus();
    }
};

TEST_F(SessionEntryTest, TheFirstEntryShowsTheDueDailyBonusThenOnceItAndItsGiftAreClosedABannerAndNoInterstitial) {
    // A fatal assertion inside the helper only leaves the helper, so this wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(EnterWithPrizeAndBanner());
    ASSERT_TRUE(Shown(BonusPopup()));
    EXPECT_FALSE(Shown(BannerPopup()));

    // The prize's gift confirmation keeps the bonus open.
    auto* giftPopup = dynamic_cast<Engine::Component*>(BonusPopup()->_giftConfigPopup.get());
    Engine::GameObject* gift = giftPopup ? giftPopup->gameObject() : nullptr;
    ASSERT_NE(gift, nullptr);
    // Opened before the bonus is dismissed, so that closing the bonus alone cannot let the banner
    // through.
    gift->SetActive(true);
    BonusPopup()->Dismiss(true);
    Driver::StepFrames(5);
    EXPECT_FALSE(Shown(BannerPopup())) << "the gift confirmation is still open";
    gift->SetActive(false);
    ASSERT_TRUE(Driver::StepUntil([] { return Shown(BannerPopup()); }, 5));
    EXPECT_EQ(BannerPopup()->ShownType(), Store::Offer::StartupBanner::StartupBannerType::StartPack);
    Driver::StepFrames(5);
    // Checked after five more frames, so that a request made late, once the banner is up, would be
    // caught too.
    EXPECT_TRUE(ads->interstitialAsks.empty()) << "a session start asks for no interstitial";
    EXPECT_FALSE(Shown(VideoPopup()));
}

TEST_F(SessionEntryTest, AReturnAsksForAHubInterstitialAndOnlyWhenNoneShowsOpensThePendingVideoGift) {
    // The first opening uses up the first-time flag, which makes both openings in the loop
    // returns.
    OpenMenus();
    ASSERT_FALSE(UITutorialPopup::isFirstTime);
    offers->videoGift = Hub::IOffers::VideoGift{App::User()->SoftCurrencyData(), 250};
    struct Case {
        const char* name;
        bool interstitialShows;
        int videoShows;
    };
    // The case that opens nothing comes first, so its expected count of 0 cannot be upset by the
    // video popup shown in the other.
    for (const Case& c : {Case{"an interstitial showed", true, 0}, Case{"none showed", false, 1}}) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the comparison below sees exactly one request, made by this
        // entry.
        ads->interstitialAsks.clear();
        ads->interstitialShows = c.interstitialShows;
        OpenMenus();
        Driver::StepFrames(3);
        EXPECT_EQ(ads->interstitialAsks, std::vector<int32_t>{UITutorialPopup::HubLocation});
        EXPECT_EQ(VideoPopup()->Shows(), c.videoShows);
        EXPECT_EQ(Shown(VideoPopup()), c.videoShows == 1);
        EXPECT_FALSE(Shown(BonusPopup())) << "no prize is due";
    }
    ASSERT_TRUE(VideoPopup()->Gift().has_value());
    EXPECT_EQ(VideoPopup()->Gift()->Amount, 250);
}

// The prize and the banner are both made available, so their absence can only come from the
// finished special level.
TEST_F(SessionEntryTest, AfterAFinishedSpecialLevelTheBonusAndBannerAreSkippedButTheInterstitialIsAsked) {
    OpenMenus();
    bonus->canGetPrize = true;
    banners->canShowBanner = true;
    banners->starterPackBannerToShow = true;
    SpecialLevelData* special = nullptr;
    // Takes the first special level of the first region that has one; regions without a special
    // list are passed over.
    for (int r = 0; r < App::User()->Regions().Count() && !special; ++r)
        if (const auto* list = App::User()->Regions().At(r)->SpecialLevels())
            special = dynamic_cast<SpecialLevelData*>(list->At(0));
    ASSERT_NE(special, nullptr);
    App::User()->SpecialFinished = special;
    OpenMenus();
    Driver::StepFrames(3);
    EXPECT_FALSE(Shown(BonusPopup()));
    EXPECT_FALSE(Shown(BannerPopup()));
    EXPECT_EQ(ads->interstitialAsks, std::vector<int32_t>{UITutorialPopup::HubLocation});
    EXPECT_FALSE(App::User()->SpecialFinished) << "the finished level is forgotten";

    // A new session while the menus show counts as a session start: bonus, then banner.
    App::SessionStarted().Invoke();
    ASSERT_TRUE(Driver::StepUntil([] { return Shown(BonusPopup()); }, 5));
    BonusPopup()->Dismiss(true);
    ASSERT_TRUE(Driver::StepUntil([] { return Shown(BannerPopup()); }, 5));
    // The one request is still that of the return above; the new session added none.
    EXPECT_EQ(ads->interstitialAsks.size(), 1u);
}

}  // namespace
}  // namespace TutorialTests
