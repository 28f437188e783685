/*
 * Checks what the store's cards, slot views and slot buttons show, by changing mods, slots or the
 * clock and then reading the texts, active flags and values of their child objects. The
 * ModStoreTest cases use the views of the opened store. EquippedListTest instead builds its own
 * rows and buttons from JSON templates held in memory, over the same manager's slots. Some checks
 * step frames because the view animates or counts down; others step none, to prove that the change
 * shows within the call that caused it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/content/content_source.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/timed/time_utils.hpp"
#include "tests/mods/ui_mod_store_fixture.hpp"

namespace ModTests {
namespace {

using Player::Mod::ModSlot;
using Player::Mod::ModSlotStatus;
using Player::Mod::ModSlotType;
using Player::Mod::UI::UIModEquipped;
using Player::Mod::UI::UIModEquippedList;
using Player::Mod::UI::UIModOwned;

// The path is relative to the component's own transform. A path that is not found gives null, so a
// caller that goes on with -> relies on the child being there.
Engine::GameObject* Child(const Engine::Component* of, const std::string& path) {
    Engine::Transform* t = of->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
std::string ChildText(const Engine::Component* of, const std::string& path) {
    Engine::GameObject* go = Child(of, path);
    return go ? go->GetComponent<Engine::UI::Text>()->text() : "<none>";
}
float Alpha(const UIModOwned* card) { return card->gameObject()->GetComponent<Engine::UI::CanvasGroup>()->alpha; }

TEST_F(ModStoreTest, TheAmountLabelShowsForTemporaryCardsOnly) {
    auto upgradableItem = Add(upgradable, 2);
    // Twelve adds at level 1 end up in one temporary item with amount 12, which is the "x12"
    // expected below.
    auto temporaryItem = Add(temporary, 1, 12);
    OpenStore();
    UIModOwned* upgradableCard = Store()->OwnedCard(upgradableItem.get());
    UIModOwned* temporaryCard = Store()->OwnedCard(temporaryItem.get());
    ASSERT_NE(upgradableCard, nullptr);
    ASSERT_NE(temporaryCard, nullptr);
    EXPECT_FALSE(Child(upgradableCard, "Amount")->activeSelf());
    EXPECT_TRUE(Child(temporaryCard, "Amount")->activeSelf());
    EXPECT_EQ(ChildText(temporaryCard, "Amount"), "x12");
    EXPECT_EQ(ChildText(upgradableCard, "Level"), "II");
}

// The bar's value each frame from the grid update until the bar hides again.
std::vector<float> BarValues(UIModOwned* card, Player::Mod::UI::UIModStore* store) {
    // Takes the first value right after the grid update, before a frame is stepped, so front() is
    // where the animation starts.
    auto* bar = Child(card, "XpBar")->GetComponent<Engine::UI::Slider>();
    store->UpdateModGrid();
    std::vector<float> values{bar->value()};
    // The bound of 120 frames ends the loop even if the bar stays active; the caller then sees
    // that in its own check that the bar is hidden.
    for (int frame = 0; frame < 120 && bar->gameObject()->activeSelf(); ++frame) {
        TestSupport::Driver::StepFrames(1);
        values.push_back(bar->value());
    }
    return values;
}

TEST_F(ModStoreTest, AnExperienceGainAnimatesTheBarFromTheOldToTheNewShareAndFromZeroAfterALevelUp) {
    // Set before Add, because the kind hands this threshold to a copy when the copy's stats are
    // updated; the assertion below confirms that it arrived.
    upgradable.xpToNext = 40;
    auto item = Add(upgradable, 1);
    ASSERT_EQ(item->XpToNextLvl(), 40);
    item->SetCurrentXp(20);
    OpenStore();
    UIModOwned* card = Store()->OwnedCard(item.get());
    // Opening the store shows the 20 points without an animation. That share is the starting point
    // of the first gain below.
    ASSERT_FALSE(Child(card, "XpBar")->activeSelf());

    item->SetCurrentXp(30);
    std::vector<float> values = BarValues(card, Store());
    // The bar runs from 20 / 40 = 0.5 to 30 / 40 = 0.75. The largest value is compared rather than
    // the last, so the check does not depend on what the slider holds once the bar is hidden.
    EXPECT_NEAR(values.front(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(*std::max_element(values.begin(), values.end()), 0.75f);
    EXPECT_FALSE(Child(card, "XpBar")->activeSelf()) << "hidden after the pause";

    item->SetCurrentXp(45);  // 5 into level 2
    ASSERT_EQ(item->CurrentLevel(), 2);
    values = BarValues(card, Store());
    // 45 points pass the threshold of 40, which leaves 5 in level 2. The bar starts at 0 and not
    // at the old 0.75, since that share belonged to level 1, and ends at 5 / 40 = 0.125.
    EXPECT_NEAR(values.front(), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(*std::max_element(values.begin(), values.end()), 5.0f / 40.0f);
    EXPECT_EQ(ChildText(card, "Level"), "II");
}

TEST_F(ModStoreTest, EquippingDimsTheCardAtOnceAndUnequippingRestoresIt) {
    auto item = Add(upgradable, 1);
    OpenStore();
    UIModOwned* card = Store()->OwnedCard(item.get());
    EXPECT_FLOAT_EQ(Alpha(card), 1.0f);
    // No frame is stepped between the equip and the check, so the card has to be dimmed before
    // EquipMod returns. The same holds for UnequipMod.
    manager->EquipMod(item);
    EXPECT_FLOAT_EQ(Alpha(card), 0.2f);
    manager->UnequipMod(*item);
    EXPECT_FLOAT_EQ(Alpha(card), 1.0f);
}

TEST_F(ModStoreTest, AnEquippedTemporarySlotCountsDownEveryFrameAndAnUpgradableOneShowsItsLevel) {
    auto temporaryItem = Add(temporary, 1);
    auto upgradableItem = Add(upgradable, 3);
    OpenStore();
    // Without a slot index the mods take the free slots in order, so the temporary one lands in
    // slot 0 and the upgradable one in slot 1.
    manager->EquipMod(temporaryItem);
    manager->EquipMod(upgradableItem);
    UIModEquipped* temporarySlot = SlotView(0);
    UIModEquipped* upgradableSlot = SlotView(1);
    ASSERT_EQ(temporarySlot->ModObj(), temporaryItem);
    EXPECT_EQ(ChildText(temporarySlot, "Time"), TimeUtils::FormatTimeSpanShorter(System::TimeSpan::FromSeconds(60)));
    for (int second = 1; second <= 2; ++second) {
        // The clock moves before the frame, because the frame is what refreshes the label. The
        // other way round the text would lag a second behind the expected 59 and 58.
        clock.clock().AdvanceSeconds(1);
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(ChildText(temporarySlot, "Time"), TimeUtils::FormatTimeSpanShorter(System::TimeSpan::FromSeconds(60 - second)));
    }
    EXPECT_FALSE(Child(temporarySlot, "Level")->activeSelf());

    // Both kinds use the same slot view: a temporary mod shows Time and hides Level, an upgradable
    // one does the reverse.
    EXPECT_FALSE(Child(upgradableSlot, "Time")->activeSelf());
    EXPECT_TRUE(Child(upgradableSlot, "Level")->activeSelf());
    EXPECT_EQ(ChildText(upgradableSlot, "Level"), Engine::Localization::Format("ModLvl", {3}));
    EXPECT_TRUE(Child(upgradableSlot, "Equipped")->activeSelf());
    EXPECT_FALSE(Child(upgradableSlot, "Empty")->activeSelf());
}

TEST_F(ModStoreTest, ALockedSlotShowsTheRatingItNeedsAndIgnoresHighlight) {
    OpenStore();
    // A local slot, so the view can be shown a locked state without touching the manager's slots.
    ModSlot locked;
    locked.SlotType = ModSlotType::Unlockable;
    locked.UnlockThreshold = 1500;
    locked.SlotStatus = ModSlotStatus::Locked;
    UIModEquipped* view = SlotView(0);
    view->UpdateEquippedUIInfo(&locked);
    EXPECT_TRUE(Child(view, "Locked")->activeSelf());
    EXPECT_FALSE(Child(view, "Empty/Plus")->activeSelf());
    EXPECT_EQ(ChildText(view, "Locked/LockedValue"), Engine::Localization::Format("ModSlotRequiredRatingFormat", {1500}));
    // Read before the highlight calls as the value to return to. A highlight that was refused must
    // not be undone either: if HideHighlight lowered the order regardless, the view would drop
    // below its starting layer.
    const int order = view->gameObject()->GetComponent<Engine::UI::Canvas>()->sortOrder;
    view->Highlight(true);
    EXPECT_EQ(view->gameObject()->GetComponent<Engine::UI::Canvas>()->sortOrder, order);
    EXPECT_FALSE(Child(view, "Highlight")->activeSelf());
    view->HideHighlight();
    EXPECT_EQ(view->gameObject()->GetComponent<Engine::UI::Canvas>()->sortOrder, order) << "hiding a highlight never shown lowers nothing";
    // The view refers to the slot it was given, and locked ends with this test body.
    view->UpdateEquippedUIInfo(manager->ModSlotInfoListContainer().GetSlot(0));  // the store's own again
}

// A row of slot views over the shipped slot list; the view is the store's slot view template.
class EquippedListTest : public ModStoreTest {
protected:
    // Publishes a row template in a memory source, loads it and returns the row's list component,
    // or null if no object could be made. The flag goes into the template's _showOnMission field,
    // so it is already set when the row is instantiated.
    UIModEquippedList* MakeRow(bool showOnMission) {
        auto source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        // In these templates "#id" points to an object and "#id:type" to a component on it, so the
        // ids in fields and children have to agree.
        const std::string view =
            R"({"id": "view", "name": "View", "rect": true, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Player.Mod.UI.UIModEquipped", "fields": {"_lockedValue": "#lockedValue:Engine.UI.Text", "_lockedGo": "#locked"}}], "children": [)"
            R"({"id": "locked", "name": "Locked", "rect": true, "components": [], "children": [{"id": "lockedValue", "name": "LockedValue", "rect": true, "components": [{"type": "Engine.UI.Text"}]}]}]})";
        // Templates are cached by name: one name per flag.
        const std::string name = showOnMission ? "ModSlotRowOnMission" : "ModSlotRow";
        // The slot view lies under an inactive Templates object: it serves as the prefab and does
        // not show up as a view of its own.
        source->Set("resources/Tests/" + name + ".json",
                    R"({"object": {"name": ")" + name + R"(", "rect": true, "components": [{"type": "Player.Mod.UI.UIModEquippedList", "fields": {"_showOnMission": )" +
                        std::string(showOnMission ? "true" : "false") +
                        R"(, "_modEquippedPrefab": "#view:Player.Mod.UI.UIModEquipped", "_parentGrid": "#row:Engine.RectTransform"}}], "children": [)"
                        R"({"id": "row", "name": "Row", "rect": true, "components": []}, {"id": "templates", "name": "Templates", "rect": true, "active": false, "components": [], "children": [)" +
                        view + "]}]}}");
        // The load has to come before RemoveSource, since the JSON is found through that source.
        Engine::GameObject* row = Engine::Instantiate(Engine::Resources::LoadTemplate("Tests/" + name));
        Engine::Content::RemoveSource(source);
        return row ? row->GetComponent<UIModEquippedList>() : nullptr;
    }
};

TEST_F(EquippedListTest, TheRowMakesOneViewPerSlotInSlotOrderAndLeavesLockedSlotsOutOnMission) {
    auto& slots = manager->ModSlotInfoListContainer();
    const int total = slots.MaxModSlotsWithSubscription();
    ASSERT_GE(total, 3);
    // Written straight into the manager's slot. Deriving the statuses again would overwrite it, so
    // nothing here calls for that before the rows are made; the fixture's TearDown does.
    slots.GetSlot(1)->SlotStatus = ModSlotStatus::Locked;
    slots.GetSlot(1)->UnlockThreshold = 1500;

    UIModEquippedList* menuRow = MakeRow(false);
    ASSERT_NE(menuRow, nullptr);
    std::vector<UIModEquipped*> views = menuRow->Views();
    ASSERT_EQ(static_cast<int>(views.size()), total);
    for (int i = 0; i < total; ++i) EXPECT_EQ(views[static_cast<size_t>(i)]->GetModSlot(), slots.GetSlot(i)) << "view " << i;
    EXPECT_EQ(ChildText(views[1], "Locked/LockedValue"), Engine::Localization::Format("ModSlotRequiredRatingFormat", {1500}));

    UIModEquippedList* missionRow = MakeRow(true);
    views = missionRow->Views();
    // The expected slots are collected by status rather than written out, because slots after slot
    // 1 can be locked as well.
    std::vector<const ModSlot*> unlocked;
    for (int i = 0; i < total; ++i)
        if (slots.GetSlot(i)->SlotStatus != ModSlotStatus::Locked) unlocked.push_back(slots.GetSlot(i));
    ASSERT_EQ(views.size(), unlocked.size());
    for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->GetModSlot(), unlocked[i]) << "view " << i;

    // The slot is freed before the equip, because the rebuild that the equip sets off reads the
    // status.
    slots.GetSlot(1)->SlotStatus = ModSlotStatus::Empty;
    auto item = Add(upgradable, 1);
    manager->EquipMod(item, 1);  // every equip change rebuilds the row; the freed slot now gets its view
    // Views() is read again because the vector from before the equip is a copy of the old row.
    // back() is slot 1 as long as the slots after it are locked.
    views = missionRow->Views();
    EXPECT_EQ(views.back()->GetModSlot(), slots.GetSlot(1));
    EXPECT_EQ(views.back()->ModObj(), item);
}

TEST_F(EquippedListTest, ASlotButtonIsNumberedFromOneAndShownForAvailableSlotsOnly) {
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    source->Set("resources/Tests/ModSlotButton.json",
                R"({"object": {"name": "ModSlotButton", "rect": true, "components": [{"type": "Player.Mod.UI.UIModSlotBtnItem", "fields": {"_slotLabel": "#label:Engine.UI.Text"}}], "children": [)"
                R"({"id": "label", "name": "Label", "rect": true, "components": [{"type": "Engine.UI.Text"}]}]}})");
    Engine::GameObject* slotButton = Engine::Resources::LoadTemplate("Tests/ModSlotButton");
    Engine::Content::RemoveSource(source);
    ASSERT_NE(slotButton, nullptr);
    const int available = manager->AvailableModSlotCount();
    ASSERT_GT(available, 0);
    // The first index, the last available one and the one just past it. With two available slots
    // these are 0, 1 and 2, and the button for 2 must be hidden.
    for (int index : {0, available - 1, available}) {
        auto* button = Engine::Instantiate(slotButton)->GetComponent<Player::Mod::UI::UIModSlotBtnItem>();
        button->Init(index);
        EXPECT_EQ(ChildText(button, "Label"), Engine::Localization::Format("ModSlot", {index + 1}));
        EXPECT_EQ(button->gameObject()->activeSelf(), index < available) << index;
        // The label counts from one but the signal carries the index from zero: index 1 reads as
        // slot 2 and reports 1. The press is triggered directly, so the hidden button reports its
        // index too.
        std::vector<int32_t> pressed;
        Engine::Connection listening = button->WasPressed.Subscribe([&pressed](int32_t i) { pressed.push_back(i); });
        button->TriggerWasPressed();
        EXPECT_EQ(pressed, std::vector<int32_t>{index});
    }
}

}  // namespace
}  // namespace ModTests
