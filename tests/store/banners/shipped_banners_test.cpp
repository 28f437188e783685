// The shipped menus scene's banner popup with the hub's real banner control: a player past the first
// session at the first banner level is greeted by the starter pack, and its close button declines it.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.hpp"
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"
#include "store/banners/startup_banner_control.hpp"
#include "store/banners/ui/ui_startup_banner.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/menus/tutorial/ui_tutorial_popup.hpp"

namespace BannerTests {
namespace {

using Store::Offer::StartupBanner::StartupBannerType;
using Store::Offer::StartupBanner::UI::UIStartupBannerPopup;

// Walks from the object up to its root and puts each parent's name in front, so an object C under
// B under A gives "A/B/C". The click below needs such a path.
std::string PathOf(const Engine::GameObject* object) {
    std::string path = object->name();
    for (Engine::Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

class ShippedBannersTest : public MenusSceneTests::MenusSceneTest {};

TEST_F(ShippedBannersTest, TheMenusGreetAReturningPlayerWithTheStarterPackAndItsCloseButtonDeclinesIt) {
    // One frame of 360 seconds passes while the app is paused, which ends the first session; no
    // banner shows before that.
    App::Instance()->OnApplicationPause(true);
    TestSupport::Driver::StepFrames(1, 6 * 60.0f);
    App::Instance()->OnApplicationPause(false);
    ASSERT_FALSE(App::IsFirstSession());
    // Index 3 is the fourth level, and four is the lowest top level at which banners show.
    App::User()->Regions().At(0)->NormalLevels()->At(3)->SetIsCompleted(true);
    auto* control = Store::Offer::StartupBanner::HubStartupBanners();
    ASSERT_NE(control, nullptr);
    // The flag is static, so it outlives a single test; the scenario relies on its value before
    // the menus open.
    ASSERT_TRUE(Kestrova::UI::Menus::UITutorialPopup::isFirstTime);
    ASSERT_NO_FATAL_FAILURE(OpenMenus());
    // The daily bonus greets the returning player first; its prize collected and confirmed, the
    // banner follows.
    auto* bonusPopup = Engine::FindObjectOfType<Kestrova::UI::Menus::UIDailyBonusPopup>(true);
    ASSERT_NE(bonusPopup, nullptr);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bonusPopup->gameObject()->activeInHierarchy(); }, 300));
    bonusPopup->OnCollect();
    // The cast gives null both for an empty field and for a popup that is not a window, and the
    // assertion below stops the test in either case.
    auto* gift = dynamic_cast<HVFramework::Menu::UIWindow*>(bonusPopup->_giftConfigPopup.get());
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !bonusPopup->gameObject()->activeInHierarchy(); }, 300));
    gift->Dismiss(true);

    UIStartupBannerPopup* popup = Engine::FindObjectOfType<UIStartupBannerPopup>(true);
    ASSERT_NE(popup, nullptr);
    std::vector<StartupBannerType> kinds;
    // An empty slot is recorded as Monthly, which is not in the expected list, so a missing banner
    // fails the comparison instead of being dereferenced.
    for (const auto& banner : popup->Banners()) kinds.push_back(banner ? banner->Type() : StartupBannerType::Monthly);
    EXPECT_EQ(kinds, (std::vector{StartupBannerType::Currency, StartupBannerType::StartPack, StartupBannerType::Weapon}));
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return popup->gameObject()->activeInHierarchy(); }, 300));
    EXPECT_EQ(popup->ShownType(), StartupBannerType::StartPack);
    // Positions 1 and 0 are StartPack and Currency in the order compared above.
    Engine::GameObject* startPack = popup->Banners()[1]->gameObject();
    EXPECT_TRUE(startPack->activeSelf());
    EXPECT_FALSE(popup->Banners()[0]->gameObject()->activeSelf());
    Settle();

    ASSERT_TRUE(Click(PathOf(startPack) + "/Close"));
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !popup->gameObject()->activeInHierarchy(); }, 300));
    // A count of 1 shows that the button reached the hub's control and did not merely hide the
    // popup.
    EXPECT_EQ(control->DeclineCountsVersion().Get(StartupBannerType::StartPack), 1);
}

}  // namespace
}  // namespace BannerTests
