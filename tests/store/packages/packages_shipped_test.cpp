// The shipped menus scene's packages screen and goods window, played through the driver: the tabs, the
// shipped packs' cards, the video and the goods of a shipped pack.
#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/ui/ui_driver.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "store/ui/packages/ui_package_goods_info_window.hpp"
#include "store/ui/packages/ui_packages.hpp"
#include "tests/store/packages/packages_fixture.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"

namespace StoreTests {
namespace {

constexpr const char* kWindow = "Menus/Windows/PackagesWindow";

class PackagesShippedTest : public MenusSceneTests::MenusSceneTest {
protected:
    void SetUp() override {
        MenusSceneTest::SetUp();
        ads = ReplaceOnHub<Hub::StandInAdsControl>(App::Ads());
        music = ReplaceOnHub<Hub::StandInMenuMusic>(App::MenuMusic());
    }
    static std::string At(const std::string& path) { return std::string(kWindow) + "/" + path; }
    static std::string TextAt(const std::string& path) { return Engine::UI::Driver::Text(At(path)).value_or("<none>"); }

    Hub::StandInAdsControl* ads = nullptr;
    Hub::StandInMenuMusic* music = nullptr;
};

TEST_F(PackagesShippedTest, TheScreenOpensOnTheHardTabAndTheSoftTabShowsTheCoinPacksAndPaysItsVideo) {
    ads->rewardedVideoReady = true;
    OpenMenus(App::MenusScreen::Packages);
    ASSERT_TRUE(Visible(kWindow));
    EXPECT_TRUE(Visible(At("PkgPageHard")));
    EXPECT_FALSE(Visible(At("PkgPageSoft")));
    EXPECT_EQ(music->buttonClicks, 0) << "entering is silent";
    EXPECT_TRUE(Visible(At("PkgPageHard/List/Grid/PkgGemsSmall/BestSale"))) << "a best-sale pack of the shipped records";
    EXPECT_EQ(TextAt("VideoButton/Label"), Engine::Localization::Get("PackagesWatchVideo"));

    ASSERT_TRUE(Click(At("Tabs/TabSoft")));
    EXPECT_EQ(music->buttonClicks, 1);
    EXPECT_TRUE(Visible(At("PkgPageSoft")));
    EXPECT_FALSE(Visible(At("PkgPageHard")));
    // The shipped coin packs against the small one: 2500 grants 150 % more.
    const std::string medium = "PkgPageSoft/List/Grid/PkgCoinsMedium/";
    EXPECT_EQ(TextAt(medium + "Amount"), Engine::Localization::Format("PackagesAmount", {2500}));
    EXPECT_EQ(TextAt(medium + "OffGroup/OffPercent"), Engine::Localization::Format("PackageOffset", {150}));

    const int64_t soft = App::User()->SoftCurrency();
    ads->scriptedVideos = {true};
    ASSERT_TRUE(Click(At("VideoButton")));
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(App::User()->SoftCurrency(), soft + 500);
    auto* gift = Engine::FindObjectOfType<Kestrova::UI::Menus::UIGiftConfirmationPopup>(true);
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->gameObject()->activeSelf()) << "the gift popup shows the 500";
}

TEST_F(PackagesShippedTest, TheGoodsWindowShowsTheStarterPackWithItsWeaponFirst) {
    OpenMenus(App::MenusScreen::ShopPackages);
    auto* goods = Engine::FindObjectOfType<Kestrova::UI::Menus::UIPackageGoodsInfoWindow>(true);
    ASSERT_NE(goods, nullptr);
    ASSERT_TRUE(goods->gameObject()->activeSelf());
    const auto* starter = Engine::Resources::Load<Store::StoreItemPackData>("Store/StarterPack");
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(goods->_buyPanel->Item(), starter);
    EXPECT_EQ(goods->GoodInfoAmount(), static_cast<int32_t>(starter->Items().size()));
    const auto pins = goods->Pins();
    ASSERT_FALSE(pins.empty());
    EXPECT_NE(dynamic_cast<WeaponDatas::WeaponData*>(pins[0]->ItemData().Item()), nullptr) << "the weapon (entry 5) comes first";
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(pins[0]->gameObject()->transform())->sizeDelta().x, 520);
}

}  // namespace
}  // namespace StoreTests
