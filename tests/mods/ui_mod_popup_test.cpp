/*
 * Plays the mod popup through the opened store: a tap on a card or slot fills and shows the
 * bubble, and its buttons equip, swap or unequip through the manager. ModPopupTest adds path
 * helpers for the popup's parts and a recording logger, so a test can tell whether a mod was
 * logged as destroyed. The first tests call Show and SetupInfo directly to check placement and
 * texts; the later ones go through taps. Opening and closing take time, so the tests step 0.4
 * seconds before they rely on the end state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/localization/localization.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/core/singleton.hpp"
#include "tests/mods/ui_mod_store_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ModTests {
namespace {

using Player::Mod::ModItem;
using Player::Mod::UI::UIModPopup;
using Recorder = HVFramework::Services::Analystics::RecordingAnalysticLogger;

// Relative to the Menus object. Find starts there and takes the path as it is, while Click starts
// a level higher, which is why TapPopup puts "Menus/" in front.
constexpr const char* kPopup = "Windows/TournamentPerkWindow/ModPopups/ModInfoPopup";

class ModPopupTest : public ModStoreTest {
protected:
    void SetUp() override {
        // The base goes first, since it sets up the manager and opens the menus that the helpers
        // here search.
        ModStoreTest::SetUp();
        using HVFramework::Services::Analystics::AnalysticManager;
        // The analytics singleton may still exist from an earlier test, so it is created just when
        // there is none. The logger is added either way.
        if (!HVFramework::Core::Singleton<AnalysticManager>::IsVaild()) AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
    }
    UIModPopup* Popup() const { return Store()->ModInfoPopup(); }
    // Gives null both for a path that is not found and for an object whose transform is not a
    // RectTransform.
    Engine::RectTransform* PopupRect(const std::string& path) const {
        return dynamic_cast<Engine::RectTransform*>(Menus()->transform()->Find(std::string(kPopup) + "/" + path));
    }
    std::string PopupText(const std::string& path) const { return TextAt(std::string(kPopup) + "/" + path); }
    bool PopupActive(const std::string& path) const { return ActiveAt(std::string(kPopup) + "/" + path); }
    bool PopupOpen() const { return Popup()->gameObject()->activeInHierarchy(); }
    bool TapPopup(const std::string& button) { return Click("Menus/" + std::string(kPopup) + "/" + button); }
    static Engine::RectTransform::RectValue CanvasRect() { return Menus()->gameObject()->rectTransform()->rect(); }
    static bool Highlighted(const Player::Mod::UI::UIModEquipped* view) {
        return view->transform()->Find("Highlight")->gameObject()->activeSelf();
    }
    // Taps the card of `item` and plays until its bubble has slid in.
    void OpenCard(const std::shared_ptr<ModItem>& item) {
        // The ASSERT macros need a function that returns void, and a failure leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(Tap(Store()->OwnedCard(item.get()))) << events.lines().back();
        TestSupport::Driver::StepSeconds(0.4f);
        ASSERT_TRUE(PopupOpen());
    }

    struct SlotsFull {
        std::shared_ptr<ModItem> first, second, third;
    };
    // An upgradable mod in slot 0, two temporary copies in slot 1, and the bubble of a third mod open.
    SlotsFull BothSlotsFullAndAThirdCardOpen() {
        // The two equips below name no slot and so fill slot 0 and slot 1 in that order. The
        // second mod has amount 2, so using one up leaves a copy to count.
        SlotsFull mods{Add(upgradable, 1), Add(temporary, 1, 2), Add(other, 1)};
        manager->EquipMod(mods.first);
        manager->EquipMod(mods.second);
        OpenStore();
        OpenCard(mods.third);
        return mods;
    }

    // A new recorder for each test, because the fixture object is made anew; counts therefore
    // start at zero.
    std::shared_ptr<Recorder> analytics = std::make_shared<Recorder>();
};

TEST_F(ModPopupTest, NearTheBottomEdgeTheBubbleFlipsAndSlidesTheRestOfTheWay) {
    OpenStore();
    auto item = Add(upgradable, 1);
    Popup()->SetupInfo(item);
    // Positions are measured from the middle of the canvas, so the bottom edge is at -halfHeight.
    const float halfHeight = CanvasRect().height / 2;
    struct Case {
        float y;
        bool flipped;
    };
    // 100 above the bottom there is no room below the item, so the bubble flips and goes up by
    // 220. 200 below the top it keeps its normal side and goes down by 220.
    for (const Case& c : {Case{-halfHeight + 100, true}, Case{halfHeight - 200, false}}) {
        Popup()->Show(Engine::Vector3{0, c.y, 0}, nullptr);
        Engine::RectTransform* container = PopupRect("Container");
        const Engine::Vector3 scale = c.flipped ? Engine::Vector3{1, -1, 1} : Engine::Vector3{1, 1, 1};
        EXPECT_EQ(container->localScale(), scale) << c.y;
        // The background is a child of the container, so its own -1 cancels the container's: (-1)
        // * (-1) = 1 keeps it upright while the pointer side turns over.
        EXPECT_EQ(PopupRect("Container/Bg")->localScale(), scale) << c.y;
        const float d = c.flipped ? 220.0f : -220.0f;
        // 40 % of 220 is 88. In the flipped case the container is at y + 88 before a frame has run
        // and at y + 220 after the slide.
        EXPECT_FLOAT_EQ(container->anchoredPosition.y, c.y + d * 0.4f) << "40 % at once";
        TestSupport::Driver::StepSeconds(0.4f);
        EXPECT_FLOAT_EQ(container->anchoredPosition.y, c.y + d) << "the rest slid";
        // Closed before the next case, so that Show starts from a closed popup again.
        Popup()->Dismiss(true);
    }
}

TEST_F(ModPopupTest, PastASideEdgeTheBackgroundPivotMovesItBackInside) {
    OpenStore();
    Popup()->SetupInfo(Add(upgradable, 1));
    const float halfWidth = CanvasRect().width / 2;
    const float width = 520;  // the shipped container, as wide as its background
    struct Case {
        float x;
        float pivot;
    };
    // Each of the first two cases leaves 100 of the 520 wide background outside the canvas. Moving
    // the pivot by 100 / 520, about 0.19, shifts it back by just that much: 0.31 at the left edge,
    // 0.69 at the right. In the middle the pivot stays at 0.5.
    for (const Case& c : {Case{-halfWidth + width / 2 - 100, 0.5f - 100 / width}, Case{halfWidth - width / 2 + 100, 0.5f + 100 / width},
                          Case{0, 0.5f}}) {
        Popup()->Show(Engine::Vector3{c.x, 0, 0}, nullptr);
        EXPECT_FLOAT_EQ(PopupRect("Container/Bg")->pivot().x, c.pivot) << c.x;
        EXPECT_FLOAT_EQ(PopupRect("Container")->anchoredPosition.x, c.x) << "the pointer stays at the item";
        // Measures the result on the screen as well, apart from the pivot formula. The 0.01 allows
        // for rounding.
        const Engine::UI::ScreenRect bg = Engine::UI::GetScreenRect(PopupRect("Container/Bg"));
        const Engine::UI::ScreenRect canvas = Engine::UI::GetScreenRect(Menus()->gameObject()->rectTransform());
        EXPECT_GE(bg.min.x, canvas.min.x - 0.01f) << c.x;
        EXPECT_LE(bg.max.x, canvas.max.x + 0.01f) << c.x;
        Popup()->Dismiss(true);
    }
}

TEST_F(ModPopupTest, TheExperienceShareShowsWithTwoDecimalsZeroBelowOnePercentAndMaxAtTheTop) {
    OpenStore();
    // Threshold and maximum level are set before the copy is made, so its stats are worked out
    // from them.
    other.xpToNext = 200;
    other._maxModLevel = 3;
    auto item = Add(other, 1);
    struct Case {
        int level;
        int xp;
        float bar;
        std::string text;
    };
    // 1 / 200 is 0.5 %, below one percent, so bar and text show zero. 3 / 200 is 1.5 %, a bar of
    // 0.015. Level 3 is the maximum set above, so the bar is full and the text is MAX even with 0
    // points.
    for (const Case& c : {Case{1, 1, 0.0f, "0.00%"}, Case{1, 3, 0.015f, "1.50%"}, Case{3, 0, 1.0f, "MAX"}}) {
        // Level before experience: SetCurrentXp counts points within the current level and can
        // raise it when they reach the threshold.
        item->SetCurrentLevel(c.level);
        item->SetCurrentXp(c.xp);
        Popup()->SetupInfo(item);
        EXPECT_FLOAT_EQ(Menus()->transform()->Find(std::string(kPopup) + "/Container/XpBar")->gameObject()->GetComponent<Engine::UI::Slider>()->value(), c.bar) << c.text;
        EXPECT_EQ(PopupText("Container/XpBar/XpLabel"), c.text);
    }
    // The popup still shows the last case, level 3, and the copy was not equipped, hence the EQUIP
    // label.
    EXPECT_EQ(PopupText("Container/Level"), "LVL 3");
    EXPECT_EQ(PopupText("Container/EquipButton/Label"), "EQUIP");
}

TEST_F(ModPopupTest, WithBothSlotsFullATapOnAnUpgradableSlotSwapsAtOnce) {
    auto [first, second, third] = BothSlotsFullAndAThirdCardOpen();
    // With no free slot the equip button does not equip; it trades the bubble for the slot choice
    // and highlights both slots.
    ASSERT_TRUE(TapPopup("Container/EquipButton"));
    EXPECT_TRUE(PopupActive("SelectSlot"));
    EXPECT_FALSE(PopupActive("Container"));
    EXPECT_TRUE(Store()->IsSelectingSlot());
    EXPECT_TRUE(Highlighted(SlotView(0)));
    EXPECT_TRUE(Highlighted(SlotView(1)));

    // Slot 0 holds an upgradable mod, which the swap does not use up, so there is no question and
    // no destroy log.
    ASSERT_TRUE(Tap(SlotView(0)));
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(0)->GetModItem(), third);
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(1)->GetModItem(), second);
    TestSupport::Driver::StepSeconds(0.4f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Store()->IsSelectingSlot()) << "the close callback ends the selection";
    EXPECT_FALSE(Highlighted(SlotView(0)));
    EXPECT_EQ(analytics->Count("DestroyTournamentMod"), 0);
}

TEST_F(ModPopupTest, WithBothSlotsFullATapOnATemporarySlotAsksAndYesUsesOneUp) {
    auto [first, second, third] = BothSlotsFullAndAThirdCardOpen();
    ASSERT_TRUE(TapPopup("Container/EquipButton"));
    ASSERT_TRUE(Tap(SlotView(1)));
    EXPECT_TRUE(PopupActive("Confirm"));
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(1)->GetModItem(), second) << "nothing changes before the answer";

    // The answer does three things together: the third mod takes slot 1, the amount of the old one
    // drops from 2 to 1, and one destroy event is logged.
    ASSERT_TRUE(TapPopup("Confirm/Yes"));
    EXPECT_EQ(manager->ModSlotInfoListContainer().GetSlot(1)->GetModItem(), third);
    EXPECT_EQ(second->Amount(), 1) << "one of the two used up";
    ASSERT_EQ(analytics->Count("DestroyTournamentMod"), 1);
    TestSupport::Driver::StepSeconds(0.4f);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(ModPopupTest, UnequippingATemporaryModAsksFirstAndAnUpgradableOneGoesAtOnce) {
    auto upgradableItem = Add(upgradable, 1);
    auto temporaryItem = Add(temporary, 1, 3);
    manager->EquipMod(upgradableItem);
    manager->EquipMod(temporaryItem);
    OpenStore();

    OpenCard(temporaryItem);
    EXPECT_EQ(PopupText("Container/EquipButton/Label"), "UNEQUIP");
    ASSERT_TRUE(TapPopup("Container/EquipButton"));
    EXPECT_TRUE(PopupActive("Confirm"));
    EXPECT_TRUE(manager->IsEquipped(*temporaryItem));
    ASSERT_TRUE(TapPopup("Confirm/Yes"));
    EXPECT_FALSE(manager->IsEquipped(*temporaryItem));
    EXPECT_EQ(temporaryItem->Amount(), 2);
    EXPECT_EQ(analytics->Count("DestroyTournamentMod"), 1);
    TestSupport::Driver::StepSeconds(0.4f);
    // An assertion and not a mere expectation, because the next card can be opened only when this
    // popup is gone.
    ASSERT_FALSE(PopupOpen());

    OpenCard(upgradableItem);
    ASSERT_TRUE(TapPopup("Container/EquipButton"));
    EXPECT_FALSE(manager->IsEquipped(*upgradableItem));
    EXPECT_FALSE(PopupActive("Confirm"));
    // The count runs over the whole test, so 1 is still the event of the temporary mod above.
    EXPECT_EQ(analytics->Count("DestroyTournamentMod"), 1) << "no log for an upgradable mod";
}

TEST_F(ModPopupTest, ASecondCopyOfAnEquippedDefinitionShowsTheSameKindErrorAndChangesNothing) {
    // Temporary copies of different levels are separate items of one definition. Slot 1 is still
    // free, so the refusal comes from the shared definition and not from a lack of slots.
    auto level1 = Add(temporary, 1);
    auto level2 = Add(temporary, 2);
    manager->EquipMod(level1);
    OpenStore();
    OpenCard(level2);
    ASSERT_TRUE(TapPopup("Container/EquipButton"));
    EXPECT_TRUE(PopupActive("SameKindError"));

    EXPECT_TRUE(PopupOpen());
    EXPECT_TRUE(manager->IsEquipped(*level1));
    EXPECT_FALSE(manager->IsEquipped(*level2));
    EXPECT_FALSE(Store()->IsSelectingSlot());
}

TEST_F(ModPopupTest, AnEquippedSlotOpensItsModAndAnEmptySlotOrASecondTapDoesNothing) {
    auto item = Add(upgradable, 2);
    manager->EquipMod(item);
    OpenStore();
    // The tap itself succeeds, since the view has a button; the slot has no mod to show.
    ASSERT_TRUE(Tap(SlotView(1)));
    EXPECT_FALSE(PopupOpen()) << "an empty slot opens nothing";

    ASSERT_TRUE(Tap(SlotView(0)));
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(Popup()->ModObj(), item);
    EXPECT_EQ(PopupText("Container/EquipButton/Label"), "UNEQUIP");
    EXPECT_TRUE(Highlighted(SlotView(0)));
    // Taken while the slot is highlighted. A second tap that raised it again would leave it too
    // high after closing, where the order has to be exactly 10 lower.
    const int lifted = SlotView(0)->gameObject()->GetComponent<Engine::UI::Canvas>()->sortOrder;
    SlotView(0)->OnClickedEquippedUI();  // the bubble covers the slot; its button is pressed all the same
    EXPECT_EQ(SlotView(0)->gameObject()->GetComponent<Engine::UI::Canvas>()->sortOrder, lifted) << "a tap while the popup is open is ignored";

    ASSERT_TRUE(TapPopup("Container/CloseButton"));
    TestSupport::Driver::StepSeconds(0.4f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_FALSE(Highlighted(SlotView(0)));
    EXPECT_EQ(SlotView(0)->gameObject()->GetComponent<Engine::UI::Canvas>()->sortOrder, lifted - 10);
    EXPECT_TRUE(manager->IsEquipped(*item));
}

TEST_F(ModPopupTest, ANotOwnedCardShowsItsMaximumLevelTextInTheItemInformationPopup) {
    // The description is the kind's text for its maximum level, so this 7 is what appears as
    // "level 7" below.
    other._maxModLevel = 7;
    // Owning one definition puts it among the owned cards and leaves other as not owned, so
    // NotOwnedCard gives null for upgradable.
    Add(upgradable, 1);
    OpenStore();
    Player::Mod::UI::UIModNotOwned* card = Store()->NotOwnedCard(&other);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(Store()->NotOwnedCard(&upgradable), nullptr);
    // The tap needs the card in view, so the scroll comes first.
    Menus()->transform()->Find("Windows/TournamentPerkWindow/Scroll")->gameObject()->GetComponent<Engine::UI::ScrollRect>()->set_normalizedPosition({0, 0});  // scrolled down to it
    ASSERT_TRUE(Tap(card)) << events.lines().back();
    Player::Mod::UI::UIModNotownedPopup* info = Store()->NotownedInfoPopup();
    ASSERT_TRUE(info->gameObject()->activeInHierarchy());
    EXPECT_EQ(info->ModInfo(), &other);
    EXPECT_EQ(TextAt("Windows/ShopItemInfoPopup/Panel/Title"), other.Title());
    EXPECT_EQ(TextAt("Windows/ShopItemInfoPopup/Panel/Description"), "level 7");
    EXPECT_TRUE(card->gameObject()->GetComponent<Engine::UI::Canvas>()->overrideSorting) << "lifted over the shade";
    // The card's own sorting has to end with the popup, or the card would stay above its
    // neighbours.
    info->Dismiss(true);
    EXPECT_FALSE(card->gameObject()->GetComponent<Engine::UI::Canvas>()->overrideSorting);
}

TEST_F(ModPopupTest, FillingWithoutAModIsAnError) {
    // Popup() is reached through the store, so the store is opened even though no mod is shown.
    OpenStore();
    EXPECT_THROW(Popup()->SetupInfo(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace ModTests
