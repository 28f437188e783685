// The shipped menus scene's packages screen and goods window, played through the driver: the tabs, the
// shipped packs' cards, the video, the goods of a shipped pack and the piggy bank's card in the goods
// window's strip.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/ui_driver.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/profile/profile.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_card.hpp"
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

// Follows one visit: the silent opening on the hard tab, one click to the soft tab, the coin
// pack's labels, then a video worth 500 soft currency.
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
    // The percentage is the extra amount over the small pack: 150 % more at 2500 means a base of
    // 1000, since (2500 - 1000) / 1000 = 1.5.
    EXPECT_EQ(TextAt(medium + "OffGroup/OffPercent"), Engine::Localization::Format("PackageOffset", {150}));

    // The balance is read just before the video, so the check holds whatever the profile starts
    // with.
    const int64_t soft = App::User()->SoftCurrency();
    ads->scriptedVideos = {true};
    ASSERT_TRUE(Click(At("VideoButton")));
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(App::User()->SoftCurrency(), soft + 500);
    // The search includes inactive objects, so finding the popup does not yet prove it is open;
    // the activeSelf check does that.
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
    // Compares pointers, so the window's pack and the one loaded here must be the same shared
    // asset, not equal copies.
    EXPECT_EQ(goods->_buyPanel->Item(), starter);
    EXPECT_EQ(goods->GoodInfoAmount(), static_cast<int32_t>(starter->Items().size()));
    const auto pins = goods->Pins();
    ASSERT_FALSE(pins.empty());
    // The weapon is not first in the pack's own list, so finding it on pin 0 shows that the window
    // sorted the goods. Its width of 520 is that of a weapon pin.
    EXPECT_NE(dynamic_cast<WeaponDatas::WeaponData*>(pins[0]->ItemData().Item()), nullptr) << "the weapon (entry 5) comes first";
    EXPECT_EQ(dynamic_cast<Engine::RectTransform*>(pins[0]->gameObject()->transform())->sizeDelta().x, 520);
}

// The bank opens once the first region's first special mission is won: the shipped region has none, so
// this one gets one.
class PiggyCardShippedTest : public PackagesShippedTest {
protected:
    static constexpr const char* kCard = "Menus/Windows/ShopPackagesWindow/CardList/Cards/GoodsCardPiggyBank";

    // Adds a special mission to a copy of the shipped region and serves it from memory under the
    // same path. This has to happen before the hub reads the region.
    void BeforeHub() override {
        std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/resources/Campaign/Regions/Region1.json");
        nlohmann::json region = nlohmann::json::parse(file);
        region["fields"]["_specialLevelsData"].push_back("@Tests/PiggySpecial");
        source->Set("resources/Tests/PiggySpecial.json", R"({"type": "SpecialLevelData", "fields": {"_uniqueId": "piggy_special"}})");
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
        // The memory source has to win over the shipped file for the same path. Otherwise the
        // region would have no special mission and Bank would have nothing at index 0 to complete.
        Engine::Content::AddSource(source, 1);
    }
    // The bank as a save leaves it: broken `timesBroken` times, holding `amount`; open past the first
    // missions or still closed.
    static void Bank(Store::PiggyBank::PiggyBankIndicator& bank, bool open, int amount, int timesBroken) {
        // Completing this mission is what opens the bank, and setting it to false closes it again,
        // so the cases can come in any order.
        App::User()->Regions().At(0)->SpecialLevels()->At(0)->SetIsCompleted(open);
        HVFramework::Core::SaveDocument document;
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        auto content = std::make_shared<HVFramework::Core::SaveObject>();
        content->Set("CurrentAmount", amount);
        record->Set("PiggyBank", content);
        // TimesBroken lies beside the "PiggyBank" object in the record, while the amount lies
        // inside it.
        record->Set("TimesBroken", timesBroken);
        bank.Load(record, document);
    }

    // Created with the fixture, so it already exists when BeforeHub fills it. The pointer is
    // shared with the content system.
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
};

// The card shows when the bank is both open and not empty. The cases break one condition at a
// time: open with 0, then closed with 120.
TEST_F(PiggyCardShippedTest, TheGoodsWindowsPiggyCardIsBoundToTheBanksTierAndHiddenForAnEmptyOrClosedBank) {
    auto* bank = Store::PiggyBank::HubPiggyBank();
    ASSERT_NE(bank, nullptr);
    OpenMenus(App::MenusScreen::ShopPackages);
    auto* goods = Engine::FindObjectOfType<Kestrova::UI::Menus::UIPackageGoodsInfoWindow>(true);
    ASSERT_NE(goods, nullptr);
    auto* card = dynamic_cast<Store::PiggyBank::UIPiggyBankCard*>(goods->_originPig.get());
    ASSERT_NE(card, nullptr) << "the window's piggy-bank card is the bank's own card";
    EXPECT_EQ(goods->_piggerBankObject.get(), card->gameObject());
    ASSERT_NE(card->_buyPanel, nullptr);

    const struct {
        const char* bank;
        bool open;
        int amount;
        bool shown;
    } cases[] = {{"open, holding 120, broken once", true, 120, true}, {"open and empty", true, 0, false},
                 {"closed in the first missions", false, 120, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        // The card takes up the bank's state when the window is enabled, so the bank is changed
        // while the window is hidden and a frame passes before looking.
        goods->gameObject()->SetActive(false);
        Bank(*bank, c.open, c.amount, 1);
        goods->gameObject()->SetActive(true);
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(Visible(kCard), c.shown);
        if (!c.shown) continue;
        ASSERT_EQ(bank->GetCurrentTier()->UniqueId(), "piggy_bank_stage_1") << "the tier after one break";
        // The cast turns the tier into the interface pointer that Item() returns, so both sides
        // compare as the same type.
        EXPECT_EQ(card->_buyPanel->Item(), static_cast<Store::IBuyable*>(bank->GetCurrentTier()));
        EXPECT_EQ(Engine::UI::Driver::Text(std::string(kCard) + "/Amount").value_or("<none>"), "120");
        // Binding the card must not change the window's own choice; that happens in OnClickPig
        // below.
        EXPECT_EQ(goods->_buyPanel->Item(), goods->_originPack->Data()) << "the window still shows its pack";

        // Chosen in the strip, the window shows what the bank holds and sells its tier.
        goods->OnClickPig(card);
        EXPECT_EQ(goods->NowType(), Kestrova::UI::Menus::PackageType::piggy);
        EXPECT_EQ(goods->_buyPanel->Item(), static_cast<Store::IBuyable*>(bank->GetCurrentTier()));
        EXPECT_EQ(Engine::UI::Driver::Text("Menus/Windows/ShopPackagesWindow/Title").value_or("<none>"),
                  Engine::Localization::Get("PiggyBankCardTitle"));
        // Puts the type back, so the next case opens on the pack as this one did.
        goods->SetNowType(Kestrova::UI::Menus::PackageType::package);
    }
}

}  // namespace
}  // namespace StoreTests
