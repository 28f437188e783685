// The shipped menus scene's shop window over the hub's real weapon sale, played through the driver: the
// carousel of promotions and sale cards, its pins' texts and prices, the paging timer's markers, the
// category badges, and the taps that open the arsenal.
//
// The sale's cards come from a fixed record loaded into the hub's sale once the menus are open, before
// the shop is shown. The sale the hub built at its start is shuffled by the sale's clock-seeded generator,
// saved, and read back when the menus load; loading the record afterwards sets every weapon's discount
// from its cards alone, so no random card can outbid a test's discount.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/ui_driver.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/offers/offers.hpp"
#include "store/offers/weapon_sale.hpp"
#include "store/ui/packages/ui_package_goods_info_window.hpp"
#include "store/ui/shop/ui_sale_weapon_animation.hpp"
#include "store/ui/shop/ui_shopping_mall_window.hpp"
#include "store/ui/shop/ui_weapon_sales_pin.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/widgets/small_widgets.hpp"
#include "ui/menus/arsenal/ui_arsenal.hpp"
#include "ui/menus/download/ui_item_download_status.hpp"
#include "ui/menus/rifle_view/weapon_store.hpp"
#include "tests/support/remote_sections.hpp"

namespace ShopTests {
namespace {

using Kestrova::UI::Menus::UIShoppingMallWindow;
using Kestrova::UI::Menus::UIWeaponSalesPin;
using Kestrova::UI::Menus::Arsenal::UIArsenal;
using WeaponDatas::Category;
using WeaponDatas::WeaponData;

// Root of the driver paths in these tests; children are addressed by appending to it, as in
// "/Sales" or "/Assault/Badge".
constexpr const char* kWindow = "Menus/Windows/ShopWindow";

struct CardRecord {
    std::string weapon;
    int percent;
};

class ShopWindowTest : public MenusSceneTests::MenusSceneTest {
protected:
    // The base set-up runs first because the lookups below need the hub's offers and user. The
    // menus stay closed here: each test or derived fixture opens them itself, after choosing its
    // promotions and before loading its cards.
    void SetUp() override {
        MenusSceneTest::SetUp();
        holder = dynamic_cast<Offers*>(App::Offers());
        ASSERT_NE(holder, nullptr);
        hunter = Weapon("weapon_hunter");
        breacher = Weapon("weapon_breacher");
        storm = Weapon("weapon_storm");
        sidearm = Weapon("weapon_sidearm");
        ASSERT_TRUE(hunter && breacher && storm && sidearm);
        // The purchase test needs a breacher that is still to be bought; an owned one would make
        // its later ownership check meaningless.
        ASSERT_FALSE(breacher->Owend());
        Promotions(nlohmann::json::array());
    }

    // Matches on the unique id and gives null when no weapon has it, which SetUp turns into a
    // failed assertion.
    static WeaponData* Weapon(const std::string& uniqueId) {
        for (WeaponData* weapon : App::User()->AllWeapons())
            if (weapon->UniqueId() == uniqueId) return weapon;
        return nullptr;
    }
    // The remote "WeaponSale" section with these promotions (an empty list: no remote promotion).
    static void Promotions(const nlohmann::json& promotions) {
        TestSupport::UseRemoteSection("WeaponSale", nlohmann::json{{"CustomPromotion", promotions}});
    }
    // One promotion for a single weapon. The extra braces make "Items" a list holding one object.
    // An empty expiry text stands for a promotion without an end, whose pin then hides its time.
    static nlohmann::json Promotion(const std::string& id, const std::string& weapon, int percent, const std::string& expiresAt = "") {
        return {{"PromotionId", id}, {"ExpiresAt", expiresAt}, {"Items", {{{"ItemId", weapon}, {"Discount", percent}}}}};
    }
    // The sale's cards, loaded as a saved record, each ending in an hour.
    void Cards(const std::vector<CardRecord>& cards) {
        // One text is made for the whole record, so the cards of a sale share the same expiry.
        const std::string expiry = Store::Offer::WeaponSale::ExpiryText(60);
        auto record = std::make_shared<HVFramework::Core::SaveObject>();
        auto list = std::make_shared<HVFramework::Core::SaveArray>();
        for (const CardRecord& card : cards) {
            auto entry = std::make_shared<HVFramework::Core::SaveObject>();
            entry->Set("WeaponID", card.weapon);
            entry->Set("Discount", card.percent);
            entry->Set("DiscountExpireString", expiry);
            list->Add(entry);
        }
        // The card order given by the caller is kept in the list and comes back as the pin order,
        // after the promotions. Tests rely on this when they index ValidPromotions() or
        // ActivePins().
        record->Set("CurrentSales", list);
        holder->WeaponSale().Load(record, document);
    }
    // The default sale of these tests: breacher 25 %, storm 30 %, sidearm 10 %.
    void ThreeCards() { Cards({{"weapon_breacher", 25}, {"weapon_storm", 30}, {"weapon_sidearm", 10}}); }
    // From the open menus to the shop screen.
    void ShowShop() {
        // The helper ends with the shop on screen and settled, so callers can read pins and
        // markers straight away. Cards must be loaded before it, since the window counts its
        // entries when it is shown.
        Menus()->ShowScreen(App::MenusScreen::Shop);
        Settle();
        ASSERT_EQ(CurrentName(), "Shop");
        ASSERT_TRUE(Visible(kWindow));
    }

    // Looked up afresh on each call. It gives null while the scene has no such window, so the
    // helpers built on it are for use once the menus are open.
    UIShoppingMallWindow* Window() const {
        Engine::GameObject* object = Engine::UI::Driver::Find(kWindow);
        return object ? object->GetComponent<UIShoppingMallWindow>() : nullptr;
    }
    // The window keeps pins it no longer needs and hides them, so Pins() can be longer than what
    // the player sees. After the breacher is bought, Pins() still has 5 entries and this list has
    // 4. An index into this list counts visible pins.
    std::vector<UIWeaponSalesPin*> ActivePins() const {
        std::vector<UIWeaponSalesPin*> active;
        for (UIWeaponSalesPin* pin : Window()->Pins())
            if (pin->gameObject()->activeSelf()) active.push_back(pin);
        return active;
    }
    // Duplicates stay in: a weapon with both a promotion and a card is listed twice, once for each
    // pin.
    std::vector<WeaponData*> ActivePinWeapons() const {
        std::vector<WeaponData*> weapons;
        for (UIWeaponSalesPin* pin : ActivePins()) weapons.push_back(pin->Weapon());
        return weapons;
    }
    // The markers switched on, by position.
    std::vector<int> MarkersOn() const {
        std::vector<int> on;
        const std::vector<Engine::GameObject*> markers = Window()->Markers();
        for (size_t i = 0; i < markers.size(); ++i) {
            auto* marker = markers[i]->GetComponent<UIRegionSmallItem>();
            // The position pushed is the marker's index in the whole row, so {2} means the third
            // marker whatever the others do. A marker without its component or its "on" object
            // counts as off.
            if (marker && marker->_onItem && marker->_onItem->activeSelf()) on.push_back(static_cast<int>(i));
        }
        return on;
    }
    // Reads the object's own flag and not its parents', so a pin's part can be checked even if
    // something above it is hidden.
    static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const Engine::Ref<Engine::UI::Text>& label) { return label && label->gameObject()->activeSelf(); }
    // The placeholder keeps a missing label apart from a label whose text is empty.
    static std::string Text(const Engine::Ref<Engine::UI::Text>& label) { return label ? label->text() : "<none>"; }
    static UIArsenal* Arsenal() { return Engine::FindObjectOfType<UIArsenal>(true); }
    // Walks from the object up to the root and puts each parent's name in front, so C under B
    // under A gives "A/B/C". That is the form Click takes, which lets tests tap pins made at run
    // time.
    static std::string PathOf(const Engine::GameObject* object) {
        std::string path = object->name();
        for (Engine::Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        return path;
    }

    // The pointers below refer to objects of the hub and are not owned here; SetUp fills them
    // again for each test.
    Offers* holder = nullptr;
    WeaponData* hunter = nullptr;
    WeaponData* breacher = nullptr;
    WeaponData* storm = nullptr;
    WeaponData* sidearm = nullptr;
    // Passed with the record to the sale's Load; as a member it lives as long as the test does.
    HVFramework::Core::SaveDocument document;
};

TEST_F(ShopWindowTest, WithoutARemotePromotionTheCarouselStaysEmptyAndTheBadgesShowTheSaleDiscounts) {
    OpenMenus();
    ThreeCards();
    // Shows that a sale is running, so the empty carousel below cannot be put down to missing
    // cards.
    ASSERT_TRUE(holder->WeaponSale().HasSale());
    // Badges the window computes start hidden; those it leaves alone keep what they show.
    Engine::GameObject* pistolBadge = Engine::UI::Driver::Find(std::string(kWindow) + "/Pistol/Badge");
    ASSERT_NE(pistolBadge, nullptr);
    // Switched on before the shop is shown, because showing the window is what updates the badges.
    // A badge that is still on afterwards was left alone.
    pistolBadge->SetActive(true);
    ShowShop();

    // The same three cards give three pins in the promotions fixture below, where remote
    // promotions exist. Here the count is 0 because cards alone do not fill the carousel.
    EXPECT_EQ(Window()->BestSaleNum(), 0);
    EXPECT_TRUE(Window()->Pins().empty()) << "no pin is made, though the sale has three cards";
    EXPECT_TRUE(Window()->Markers().empty());

    struct Case {
        const char* button;
        bool badge;
        const char* why;
    };
    // Shotgun and Pistol belong together: one stays off although its weapon is discounted, the
    // other stays on although nothing in it is. A window that computed either badge would fail one
    // of the two rows.
    const Case cases[] = {
        {"Rifle", false, "the hunter has no card"},
        {"Assault", true, "the storm rifle's 30 % card"},
        {"Special", true, "the sidearm is special, with a 10 % card"},
        {"Shotgun", false, "left as authored, though the breacher has 25 %"},
        {"Pistol", true, "left as it was shown, though no pistol outside the specials is discounted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Engine::GameObject* badge = Engine::UI::Driver::Find(std::string(kWindow) + "/" + c.button + "/Badge");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->activeSelf(), c.badge) << c.why;
    }
}

class ShopWindowPromotionsTest : public ShopWindowTest {
protected:
    // The order matters. Promotions are in place before the menus open, cards are loaded after,
    // and the shop is shown last, because the window takes its count at that moment. The hard
    // currency pays for the purchase in the first test.
    void SetUp() override {
        ShopWindowTest::SetUp();
        Promotions(nlohmann::json::array({Promotion("hunterDeal", "weapon_hunter", 20), Promotion("stormDeal", "weapon_storm", 40, "2099-01-01T00:00:00Z")}));
        App::User()->SetHardCurrency(1000);
        OpenMenus();
        ThreeCards();
        ShowShop();
    }
};

TEST_F(ShopWindowPromotionsTest, TwoPromotionsAndThreeCardsGiveFivePinsAndABoughtCardWeaponLeavesTheCarousel) {
    // Two promotions and three cards make 5 entries; they are not merged by weapon, so the storm
    // rifle has a pin for its promotion and another for its card.
    EXPECT_EQ(Window()->BestSaleNum(), 5);
    EXPECT_EQ(ActivePinWeapons(), (std::vector<WeaponData*>{hunter, storm, breacher, storm, sidearm}))
        << "the promotions in record order, then the cards";
    EXPECT_EQ(Window()->Markers().size(), 5u);

    // The third pin's weapon, bought: its card leaves the sale and the list is one shorter.
    ASSERT_EQ(ActivePins()[2]->Weapon(), breacher);
    // Empty until the callback runs. Since it is checked right after Buy with no frame in between,
    // the purchase has to answer before Buy returns.
    std::optional<Store::BuyResult> bought;
    App::Store()->Buy(breacher, [&](Store::BuyResult result) { bought = result; }, Store::Currency::Hard, 1);
    ASSERT_EQ(bought, Store::BuyResult::Succeeded);
    ASSERT_TRUE(breacher->Owend());
    // The carousel is read one frame after the purchase, which gives the window its chance to
    // refill the pins.
    TestSupport::Driver::StepFrames(1);

    // Entries behind the sold one move up: the storm card goes from the fourth pin to the third
    // and the sidearm card from the fifth to the fourth. The fifth pin is left without an entry.
    EXPECT_EQ(ActivePinWeapons(), (std::vector<WeaponData*>{hunter, storm, storm, sidearm}));
    ASSERT_EQ(Window()->Pins().size(), 5u);
    EXPECT_FALSE(Window()->Pins()[4]->gameObject()->activeSelf()) << "the fifth pin hides";
    EXPECT_EQ(Window()->BestSaleNum(), 5) << "the count taken when the window was shown";
}

TEST_F(ShopWindowPromotionsTest, APinShowsItsPromotionsTimeDiscountAndThePricesOfItsCurrencies) {
    struct Case {
        const char* name;
        // Index among the active pins: 0 and 1 are the promotions, 2 to 4 the cards. Pin 3, the
        // storm rifle's card, has no row.
        size_t pin;
        bool time;
        std::optional<int> discount;  // the "ShopOffset" argument; none: the discount is hidden
        std::optional<std::tuple<std::string, std::string>> soft;   // before, now
        std::optional<std::tuple<std::string, std::string>> hard;   // before (empty: hidden), now
        bool special;
    };
    using HVFramework::Util::Utils::FormattedString;
    // The expected text is built from the weapon's own current price, so the row checks how the
    // pin displays it and not how the discount is rounded.
    const std::string breacherSoftNow = FormattedString(*breacher->SoftCurrencyCostEvenIfLocked());
    // Discount and prices follow the weapon's cards, not the promotion's percentage. The storm
    // promotion says 40 %, but its card says 30 %, so the pin shows 30 and 350 x 0.7 = 245. The
    // hunter's promotion says 20 %, but it has no card, so the pin shows the plain 120 with no
    // discount and no earlier price.
    const Case cases[] = {
        {"a promotion without expiry on a weapon without discount", 0, false, std::nullopt, std::nullopt,
         std::tuple<std::string, std::string>{"", "120"}, false},
        {"a promotion with expiry on a hard-only weapon", 1, true, 30, std::nullopt,
         std::tuple<std::string, std::string>{"350", "245"}, false},
        {"a soft-only weapon's 25 % card", 2, true, 25, std::tuple<std::string, std::string>{FormattedString(42000), breacherSoftNow},
         std::nullopt, false},
        {"a special weapon sold for neither currency", 4, true, 10, std::nullopt, std::nullopt, true},
    };
    // Needed beside the table: the row takes its expected price from the weapon and would also
    // pass if the card had changed nothing.
    EXPECT_LT(*breacher->SoftCurrencyCostEvenIfLocked(), 42000) << "the soft price now is the discounted one";
    const std::vector<UIWeaponSalesPin*> pins = ActivePins();
    ASSERT_EQ(pins.size(), 5u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UIWeaponSalesPin& pin = *pins[c.pin];
        EXPECT_EQ(Text(pin._titleName), Engine::Localization::Get(pin.Weapon()->Title()));
        EXPECT_EQ(Shown(pin._timeObject), c.time);
        if (c.time) {
            // The remaining time depends on the clock, so the text is checked for being there and
            // not for its wording.
            EXPECT_FALSE(Text(pin._timeText).empty());
        }
        EXPECT_EQ(Shown(pin._discountObject), c.discount.has_value());
        if (c.discount) {
            EXPECT_EQ(Text(pin._discountText), Engine::Localization::Format("ShopOffset", {*c.discount}));
        }
        // The soft and hard lines switch independently: the breacher shows the first, the storm
        // rifle the second, and the sidearm neither, with the special mark on instead.
        EXPECT_EQ(Shown(pin._rmbTextObject), c.soft.has_value());
        if (c.soft) {
            EXPECT_EQ(Text(pin._offRmbText), std::get<0>(*c.soft));
            EXPECT_EQ(Text(pin._rmbText), std::get<1>(*c.soft));
        }
        EXPECT_EQ(Shown(pin._goldTextObject), c.hard.has_value());
        if (c.hard) {
            const std::string& before = std::get<0>(*c.hard);
            // Without a discount the old price label hides by itself while the line around it
            // stays visible with the current price.
            EXPECT_EQ(Shown(pin._offGoldText), !before.empty());
            if (!before.empty()) {
                EXPECT_EQ(Text(pin._offGoldText), before);
            }
            EXPECT_EQ(Text(pin._goldText), std::get<1>(*c.hard));
        }
        EXPECT_EQ(Shown(pin._specialObject), c.special);
    }

    // The storm rifle's pin refilled with the breacher's card: the soft line comes back.
    UIWeaponSalesPin& stormPin = *pins[1];
    ASSERT_FALSE(Shown(stormPin._rmbTextObject));
    // Entry 2 is the breacher's card, after the two promotions. Reusing a filled pin shows that
    // parts hidden for one weapon are switched back on for the next, and that the hard line shown
    // for the storm rifle goes away.
    stormPin.ShowWeaponData(holder->WeaponSale().ValidPromotions()[2]);
    EXPECT_EQ(stormPin.Weapon(), breacher);
    EXPECT_TRUE(Shown(stormPin._rmbTextObject));
    EXPECT_FALSE(Shown(stormPin._goldTextObject));
}

// The weapons' content comes from a recording catalogue the test makes ready, their store models and
// backdrops from stand-in templates (the shipped ones live in the weapons' bundles).
class ShopWindowContentTest : public ShopWindowTest {
protected:
    // Registers templates for two weapons. The store models carry a WeaponStore component because
    // the test reads the weapon and display options from it; the backdrops need nothing beyond a
    // name.
    void BeforeHub() override {
        for (const char* name : {"WeaponStormStore", "WeaponBreacherStore"})
            source->Set(std::string("resources/") + name + ".json",
                        std::string(R"({"object": {"name": ")") + name + R"(", "components": [{"type": "WeaponStore"}]}})");
        for (const char* name : {"beijing_StormRange", "beijing_BreacherRange"})
            source->Set(std::string("resources/") + name + ".json", std::string(R"({"object": {"name": ")") + name + R"("}})");
        Engine::Content::AddSource(source, 10);
    }
    void SetUp() override {
        ShopWindowTest::SetUp();
        Levels::SetBundleCatalogue(catalogue);
        // One promotion and one card give two pins: the storm rifle first, then the breacher.
        Promotions(nlohmann::json::array({Promotion("stormDeal", "weapon_storm", 40)}));
        OpenMenus();
        Cards({{"weapon_breacher", 25}});
        // Set just before the shop is shown, so the pins are filled while their content is still
        // missing and the test can watch the model arrive.
        catalogue->ready = false;
        ShowShop();
    }
    void TearDown() override {
        // The catalogue was installed globally, so it is taken out again before the base class
        // tears down; otherwise it would stay in place beyond this test.
        Levels::SetBundleCatalogue(nullptr);
        ShopWindowTest::TearDown();
    }
    // Both are created with the fixture object, so they exist by the time BeforeHub and SetUp use
    // them. Keeping a shared pointer here lets the test flip the ready flag and read the recorded
    // calls.
    std::shared_ptr<Levels::RecordingBundleCatalogue> catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
};

TEST_F(ShopWindowContentTest, APinRendersItsWeaponWithTheBestPartsOnceTheContentIsThere) {
    const std::vector<UIWeaponSalesPin*> pins = ActivePins();
    ASSERT_EQ(pins.size(), 2u);
    UIWeaponSalesPin& pin = *pins[0];
    ASSERT_EQ(pin.Weapon(), storm);
    EXPECT_EQ(pin.WeaponStoreInstance(), nullptr) << "no model before the content";
    // Exactly one request: a pin waiting for its content must not ask again on each refresh.
    EXPECT_EQ(std::count(catalogue->calls.begin(), catalogue->calls.end(), "RequestWeapon weapon_storm"), 1);
    auto* download = dynamic_cast<Kestrova::UI::Menus::UIWeaponDownloadStatus*>(pin._weaponDownloadStatus.get());
    ASSERT_NE(download, nullptr);
    EXPECT_EQ(download->SelectedWeapon(), storm) << "the download view follows the pin's weapon";
    // The pin's camera renders into the pin's picture.
    ASSERT_TRUE(pin._weaponCamera && pin._weaponCamera->targetTexture);
    EXPECT_EQ(pin._weaponCamera->targetTexture->width, 1024);
    EXPECT_EQ(pin._weaponCamera->targetTexture->depth, 16);
    // The picture finds its render target by name, so two targets with the same name would show
    // one weapon on both pins. The inequality below guards against that.
    EXPECT_EQ(pin._weaponIcon->texture(), pin._weaponCamera->targetTexture->name);
    EXPECT_NE(pin._weaponIcon->texture(), pins[1]->_weaponIcon->texture()) << "each pin has its own picture";

    // Nothing tells the pin about this change; it has to notice within the next frame that the
    // content is ready.
    catalogue->ready = true;
    TestSupport::Driver::StepFrames(1);
    Engine::GameObject* model = pin.WeaponStoreInstance();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform()->parent(), pin._weaponSlot.get());
    auto* store = model->GetComponent<Kestrova::UI::Menus::WeaponStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Data(), storm);
    EXPECT_TRUE(store->ShowMaxPart());
    EXPECT_FALSE(store->ShowPartWithTween());
    EXPECT_FALSE(store->ShowGroundClip());
    // One extra object is expected for each of the weapon's additional store prefabs. They hang
    // under the model, so they belong to it and not to the slot.
    EXPECT_EQ(pin.StoreAdditionObjects().size(), storm->AdditionalPrefabStore().size());
    for (const auto& extra : pin.StoreAdditionObjects()) {
        ASSERT_TRUE(extra);
        EXPECT_EQ(extra->transform()->parent(), model->transform());
    }

    // Filled with another weapon whose content is there: the previous model and its extras go.
    const Engine::Ref<Engine::GameObject> previous(model);
    // Entry 1 is the breacher's card. Its content is ready too, so one frame is enough to swap the
    // models.
    pin.ShowWeaponData(holder->WeaponSale().ValidPromotions()[1]);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(previous);
    ASSERT_NE(pin.WeaponStoreInstance(), nullptr);
    EXPECT_EQ(pin.WeaponStoreInstance()->GetComponent<Kestrova::UI::Menus::WeaponStore>()->Data(), breacher);
}

class ShopWindowPagingTest : public ShopWindowTest {
protected:
    // One promotion and two cards give three pins, hence pages 0 to 2.
    void SetUp() override {
        ShopWindowTest::SetUp();
        Promotions(nlohmann::json::array({Promotion("hunterDeal", "weapon_hunter", 20)}));
        OpenMenus();
        Cards({{"weapon_breacher", 25}, {"weapon_storm", 30}});
        ShowShop();
    }
};

TEST_F(ShopWindowPagingTest, TheTimerPagesThreePagesZeroOneTwoStaysOnTwoThenReturnsToZero) {
    ASSERT_EQ(ActivePins().size(), 3u);
    // Starts with the markers before the first step, so the fifth entry is reached after four page
    // events.
    std::vector<std::vector<int>> seen{MarkersOn()};
    auto* timer = Engine::UI::Driver::Find(std::string(kWindow) + "/Sales")->GetComponent<Kestrova::UI::Menus::UISaleWeaponAnimation>();
    ASSERT_NE(timer, nullptr);
    // Heard after the window's own refresh, which subscribed when the window was shown.
    Engine::Connection steps = timer->OnWeaponPageChanged.Subscribe([&] { seen.push_back(MarkersOn()); });
    // Waits for the events themselves and not a fixed time; the step limit makes the test fail
    // instead of hanging if paging stops.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return seen.size() >= 5; }, 60 * 60));
    // The four steps go 0 to 1, 1 to 2, 2 to 2 and 2 to 0: the last page is held for one more step
    // before the carousel wraps round.
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{0}, {1}, {2}, {2}, {0}}));
}

TEST_F(ShopWindowPagingTest, ASwipeMovesTheMarkerToThePageTheCarouselSettlesOn) {
    // A drag toward lower screen x advances the carousel by one page.
    ASSERT_TRUE(Engine::UI::Driver::Drag(std::string(kWindow) + "/Sales", {0.8f, 0.5f}, {0.2f, 0.5f}));
    // Read with no frame stepped in between, so the marker must have moved from 0 to 1 by the time
    // Drag returns.
    EXPECT_EQ(MarkersOn(), (std::vector<int>{1}));
}

TEST_F(ShopWindowPromotionsTest, TheShopsTapsOpenTheArsenalOnTheWeaponTheCategoryOrTheSpecials) {
    // Fetched while the shop is on screen, before the arsenal has been opened, and used for all
    // the rows.
    UIArsenal* arsenal = Arsenal();
    ASSERT_NE(arsenal, nullptr);
    struct Case {
        const char* name;
        std::string path;
        WeaponData* weapon;                // the weapon selected; none: not asked
        std::optional<Category> category;  // the category list; none: not asked
        bool special;
    };
    // The pin's path is taken here, while the shop is shown and the pins are active. The buttons
    // select no particular weapon, so their rows leave it unasked; whether the special list is
    // open is checked in each row.
    const Case cases[] = {
        {"the first pin, the hunter's promotion", PathOf(ActivePins()[0]->gameObject()), hunter, Category::KestrovaRifle, false},
        {"the assault rifles' button", std::string(kWindow) + "/Assault", nullptr, Category::AssaultRifle, false},
        {"the special weapons' button", std::string(kWindow) + "/Special", nullptr, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each tap leaves the arsenal on screen, so the shop has to be brought back before the
        // next row.
        ShowShop();
        ASSERT_TRUE(Click(c.path));
        Settle();
        EXPECT_EQ(CurrentName(), "Arsenal");
        if (c.weapon) {
            EXPECT_EQ(arsenal->SelectWeapon(), c.weapon);
        }
        if (c.category) {
            EXPECT_EQ(arsenal->SelecetedCategory(), *c.category);
        }
        EXPECT_EQ(arsenal->ShowSpecial(), c.special);
    }
}

TEST_F(ShopWindowTest, ASpecialWeaponOpensTheArsenalOnTheSpecialList) {
    OpenMenus();
    ShowShop();
    // Called directly because this fixture has no remote promotion: the carousel is empty and
    // holds no sidearm pin to tap.
    Window()->ShowBestSaleWeapon(sidearm);
    Settle();
    EXPECT_EQ(CurrentName(), "Arsenal");
    EXPECT_TRUE(Arsenal()->ShowSpecial());
    EXPECT_EQ(Arsenal()->SelectWeapon(), sidearm);
}

TEST_F(ShopWindowTest, TheGoodsWindowsWeaponPinOpensTheArsenalOnThatWeapon) {
    // Opens the menus straight on the packages screen, so the tap is tested without passing
    // through the shop window.
    OpenMenus(App::MenusScreen::ShopPackages);
    auto* goods = Engine::FindObjectOfType<Kestrova::UI::Menus::UIPackageGoodsInfoWindow>(true);
    ASSERT_NE(goods, nullptr);
    const auto pins = goods->Pins();
    ASSERT_FALSE(pins.empty());
    // The cast gives null for goods that are not weapons, so the assertion below also fixes which
    // pin comes first.
    auto* weapon = dynamic_cast<WeaponData*>(pins[0]->ItemData().Item());
    ASSERT_NE(weapon, nullptr) << "the starter pack's weapon comes first";
    ASSERT_TRUE(Click(PathOf(pins[0]->gameObject())));
    Settle();
    EXPECT_EQ(CurrentName(), "Arsenal");
    EXPECT_EQ(Arsenal()->SelectWeapon(), weapon);
}

}  // namespace
}  // namespace ShopTests
