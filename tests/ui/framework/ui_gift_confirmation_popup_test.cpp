/*
 * Drives the gift confirmation popup in the opened menus scene and reads back the cells it lists.
 * A test hands the popup a reward bundle, a reward or item list, or an item id, with an optional
 * callback, then lets time run until the fade has ended and compares the visible cells as icon
 * names and amount text. Other tests press OK, press back or tap a cell and follow what comes
 * next: the callback, the weapon reveal or the item information window. Cells are reused between
 * showings, so several tests show the popup twice to catch anything left over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout_group.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/rewards/reward.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/ui/ui_mod_popup.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/reward/ui_gift_confirmation_cell.hpp"
#include "ui/framework/reward/ui_gift_confirmation_popup.hpp"

namespace MenusSceneTests {
namespace {

using Kestrova::UI::Menus::UIBuyWeaponThanks;
using Kestrova::UI::Menus::UIGiftConfirmationPopup;

constexpr const char* kPopup = "Menus/Popups/GiftConfirmationPopup";
constexpr const char* kOk = "Menus/Popups/GiftConfirmationPopup/Panel/Ok";
constexpr const char* kThanks = "Menus/Popups/BuyWeaponThanks";

// The names of the icons a cell shows, and its amount.
struct CellView {
    // Names of the cell's active children in child order, without the one named Count. Tests
    // compare the whole vector, so a second icon left switched on fails as surely as a wrong one.
    std::vector<std::string> icons;
    std::string amount;
};

// Both pointers are borrowed from the menus scene and can only be looked up once OpenMenus has
// run. A fatal assertion in SetUp keeps the test body from running, so the tests use them without
// checking again.
class GiftPopupTest : public MenusSceneTest {
protected:
    void SetUp() override {
        MenusSceneTest::SetUp();
        OpenMenus();
        popup = Engine::FindObjectOfType<UIGiftConfirmationPopup>(true);
        ASSERT_NE(popup, nullptr);
        thanks = Engine::FindObjectOfType<UIBuyWeaponThanks>(true);
        ASSERT_NE(thanks, nullptr);
    }
    // The cells in use, in list order.
    std::vector<CellView> ShownCells() const {
        std::vector<CellView> cells;
        for (const auto& cell : popup->AttachmentList()) {
            // Cells of earlier showings stay in the list as inactive objects, so the list's size
            // tells how many were built and not how many are shown. After a showing of six and
            // then one of two, the list holds six and this loop keeps two.
            if (!cell->gameObject()->activeSelf()) continue;
            CellView view;
            for (Engine::Transform* child : cell->transform()->children())
                if (child->gameObject()->activeSelf() && child->gameObject()->name() != "Count")
                    view.icons.push_back(child->gameObject()->name());
            view.amount = cell->AttachmentCount()->text();
            cells.push_back(view);
        }
        return cells;
    }
    // Show gets the address of a local, which lives until Play is done and is gone when this
    // returns. Each callback adds to the same counter, so the counts a test expects add up over
    // its showings.
    void ShowBundle(int64_t soft, int32_t hard, int32_t energy, int32_t xp) {
        const RewardsData::Info info(soft, hard, energy, xp);
        popup->Show(&info, [this] { ++callbacks; });
        Play();
    }
    // The popups are shown and dismissed outside the window managers, so their fades are waited for here.
    static void Play() {
        Settle();
        TestSupport::Driver::StepSeconds(0.5f);
    }

    UIGiftConfirmationPopup* popup = nullptr;
    UIBuyWeaponThanks* thanks = nullptr;
    int callbacks = 0;
};

TEST_F(GiftPopupTest, ABundleListsItsPositiveRewardsInOrderWithExperienceAsASpinCell) {
    // Zero amounts give no cell, so of the four values only 100 and 5 appear.
    ShowBundle(100, 0, 0, 5);
    EXPECT_TRUE(Visible(kPopup));
    const std::vector<CellView> cells = ShownCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].icons, std::vector<std::string>{"Coin"});
    EXPECT_EQ(cells[0].amount, "100");
    EXPECT_EQ(cells[1].icons, std::vector<std::string>{"Spin"});
    EXPECT_EQ(cells[1].amount, "5");

    ShowBundle(1234567, 7, 3, 0);
    const std::vector<CellView> again = ShownCells();
    ASSERT_EQ(again.size(), 3u) << "the cells are reused and the order is soft, hard, energy";
    EXPECT_EQ(again[0].icons, std::vector<std::string>{"Coin"});
    // Large amounts are shortened to rounded thousands: 1234567 / 1000 = 1234.567, which reads as
    // 1,235K.
    EXPECT_EQ(again[0].amount, "1,235K");
    EXPECT_EQ(again[1].icons, std::vector<std::string>{"Diamonds"});
    EXPECT_EQ(again[1].amount, "7");
    EXPECT_EQ(again[2].icons, std::vector<std::string>{"Energy"});
    // The first showing built two cells and this one needs three, so the list grows by one. A size
    // of five would mean that the old cells were not reused.
    EXPECT_EQ(popup->AttachmentList().size(), 3u);
}

TEST_F(GiftPopupTest, EnergyOfTenOrMoreReadsAsARefill) {
    // Ten is the boundary: 12 and 10 give the refill text, while 3 keeps its number. The small
    // value comes last, so the refill text of the showing before it has to give way to a plain
    // amount.
    const struct {
        int32_t energy;
        std::string shown;
    } cases[] = {{12, Engine::Localization::Get("LvlupEnergyRefill")}, {10, Engine::Localization::Get("LvlupEnergyRefill")}, {3, "3"}};
    for (const auto& c : cases) {
        ShowBundle(0, 0, c.energy, 0);
        const std::vector<CellView> cells = ShownCells();
        ASSERT_EQ(cells.size(), 1u) << c.energy;
        EXPECT_EQ(cells[0].amount, c.shown) << c.energy;
    }
    // The cases above compare the popup with the same lookup, so they would also pass if both
    // sides merely got the key back. This check rules that out.
    EXPECT_NE(Engine::Localization::Get("LvlupEnergyRefill"), "LvlupEnergyRefill") << "the key is in the table";
}

TEST_F(GiftPopupTest, OkRunsTheCallbackAndDismissesWhileTheBackKeyDismissesWithoutIt) {
    ShowBundle(100, 0, 0, 5);
    ASSERT_TRUE(Click(kOk));
    Play();
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(Visible(kPopup));

    // The second bundle carries the same counting callback, so a back press that ran it would
    // raise the count to 2.
    ShowBundle(100, 0, 0, 0);
    ASSERT_TRUE(Visible(kPopup));
    PressBack();
    Play();
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_EQ(callbacks, 1) << "the back key runs no callback";
    EXPECT_FALSE(Visible("Menus/Popups/GiftConfirmationPopup/Panel/TitleBg")) << "the title decoration hides on dismissal";
}

TEST_F(GiftPopupTest, ASixthCellGrowsTheListAndTheNextShowingPutsItBackOnTheRestingRectangle) {
    // Six entries of one currency must give six cells, as equal rewards are not merged. Six is
    // also the smallest count past the limit of five.
    const std::vector<RewardItemData> six(6, RewardItemData(App::User()->SoftCurrencyData(), 10));
    popup->Show(&six, nullptr);
    Play();
    // The parent must be named Scroll as well, so that another object called Content is not taken
    // by mistake.
    auto* content = Engine::FindObjectOfType<Engine::UI::ContentSizeFitter>(true, [](Engine::UI::ContentSizeFitter& f) {
        return f.gameObject()->name() == "Content" && f.transform()->parent()->gameObject()->name() == "Scroll";
    });
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(ShownCells().size(), 6u);
    EXPECT_TRUE(content->enabled()) << "past five cells the content grows with them";

    auto* rect = dynamic_cast<Engine::RectTransform*>(content->transform());
    ASSERT_NE(rect, nullptr);
    // The height is set to 900 by hand so that the 300 read below can only come from the popup
    // setting the size again on its next showing.
    rect->set_sizeDelta({800, 900});
    ShowBundle(5, 5, 0, 0);
    EXPECT_EQ(ShownCells().size(), 2u) << "the surplus cells hide";
    EXPECT_EQ(popup->AttachmentList().size(), 6u);
    EXPECT_FALSE(content->enabled());
    EXPECT_EQ(rect->sizeDelta().y, 300.0f) << "the content takes the resting rectangle's size";
}

TEST_F(GiftPopupTest, AnEmptyItemIdKeepsTheCallbackAndShowsNothing) {
    int kept = 0;
    // An empty id shows nothing, yet its callback is stored. OnButtonClick is called directly
    // because no button is visible to click.
    popup->Show(std::string(), 3.0f, [&kept] { ++kept; });
    Play();
    EXPECT_FALSE(Visible(kPopup));
    popup->OnButtonClick();
    EXPECT_EQ(kept, 1) << "the callback of the latest call is the one OK runs";

    popup->Show(std::string("NotAPowerUp"), 3.0f, nullptr);
    Play();
    EXPECT_TRUE(Visible(kPopup)) << "an id that is no power-up shows the popup with an empty list";
    EXPECT_TRUE(ShownCells().empty());
}

TEST_F(GiftPopupTest, AGiftWeaponIsRevealedOnOkAndTheCallbackRunsWhenTheRevealCloses) {
    // Takes the first weapon in the inventory. The cast result is assigned on each pass, so weapon
    // ends as null when no item is one, and the assertion below stops the test.
    WeaponDatas::WeaponData* weapon = nullptr;
    for (const auto& item : App::User()->Inventory().Items())
        if ((weapon = dynamic_cast<WeaponDatas::WeaponData*>(item.get()))) break;
    ASSERT_NE(weapon, nullptr);
    const std::vector<RewardItemData> gifts{RewardItemData(App::User()->HardCurrencyData(), 20), RewardItemData(weapon, 1)};
    popup->Show(&gifts, [this] { ++callbacks; });
    Play();
    const std::vector<CellView> cells = ShownCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[1].icons, std::vector<std::string>{"Weapon"});

    ASSERT_TRUE(Click(kOk));
    Play();
    EXPECT_FALSE(Visible(kPopup));
    EXPECT_TRUE(Visible(kThanks));
    EXPECT_EQ(thanks->Weapon(), weapon);
    EXPECT_FALSE(thanks->GoToHub());
    EXPECT_EQ(callbacks, 0) << "the callback waits for the reveal";

    // Back closes the reveal and does run the callback here, unlike back on the gift popup itself.
    // One call is expected for the whole chain.
    PressBack();
    Play();
    EXPECT_FALSE(Visible(kThanks));
    EXPECT_EQ(callbacks, 1);

    // Every weapon was revealed once; a later showing without weapons runs its callback on OK.
    int later = 0;
    // This showing counts into its own variable. With callbacks still at 1 afterwards, the earlier
    // callback was not run again, and the hidden reveal window shows that the weapon was not kept
    // for a second reveal.
    const RewardsData::Info info(50, 0, 0, 0);
    popup->Show(&info, [&later] { ++later; });
    Play();
    ASSERT_TRUE(Click(kOk));
    Play();
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(Visible(kThanks));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GiftPopupTest, ItemsOtherThanCurrenciesEnergyWeaponsAndPowerUpsGiveNoCell) {
    ItemData* skinItem = nullptr;
    // Currencies and energy are ruled out by address, weapons by type. The first item left over is
    // taken.
    for (const auto& item : App::User()->Inventory().Items())
        if (item && item.get() != App::User()->SoftCurrencyData() && item.get() != App::User()->HardCurrencyData() &&
            item.get() != App::User()->EnergyData() && !dynamic_cast<WeaponDatas::WeaponData*>(item.get())) {
            skinItem = item.get();
            break;
        }
    ASSERT_NE(skinItem, nullptr);
    // The energy pack comes second to prove that the popup goes on past an item it has no cell
    // for. Its amount of 2 is below ten and so reads as a number.
    const std::vector<ItemDataPack> packs{ItemDataPack(skinItem, 1), ItemDataPack(App::User()->EnergyData(), 2)};
    popup->Show(&packs, nullptr);
    Play();
    const std::vector<CellView> cells = ShownCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].icons, std::vector<std::string>{"Energy"});
    EXPECT_EQ(cells[0].amount, "2");
}

TEST_F(GiftPopupTest, TappingACellOpensTheItemInformationOverALiftedCanvasUntilItCloses) {
    constexpr const char* kInfo = "Menus/Windows/ShopItemInfoPopup";
    ShowBundle(100, 0, 0, 5);
    ASSERT_EQ(popup->AttachmentList().size(), 2u);
    Kestrova::UI::Menus::UIGiftConfirmationCell* coin = popup->AttachmentList()[0].get();
    Kestrova::UI::Menus::UIGiftConfirmationCell* spin = popup->AttachmentList()[1].get();

    spin->ShowInfo(spin->gameObject());
    Settle();
    EXPECT_FALSE(Visible(kInfo)) << "experience has no item to describe";

    auto* canvas = coin->GetComponent<Engine::UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // Read before the tap, because the cell adds 10 while the information is open and must
    // afterwards return to this very value.
    const int order = canvas->sortOrder;
    coin->ShowInfo(coin->gameObject());
    Settle();
    ASSERT_TRUE(Visible(kInfo));
    EXPECT_EQ(Text(std::string(kInfo) + "/Panel/Title"), Engine::Localization::Get("SOFT_CURRENCY"));
    EXPECT_EQ(Text(std::string(kInfo) + "/Panel/Description"), Engine::Localization::Get("SOFT_CURRENCY_DESC"));
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI After Particle");
    EXPECT_EQ(canvas->sortOrder, order + 10);

    // The information window is dismissed through its own object, so the cell has to learn of the
    // closing and undo its canvas change without being called by the test.
    Engine::FindObjectOfType<Player::Mod::UI::UIModNotownedPopup>(true)->Dismiss();
    Settle();
    EXPECT_FALSE(Visible(kInfo));
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortOrder, order);
}

}  // namespace
}  // namespace MenusSceneTests
