/*
 * Drives the mod store window from the outside: each test gives the player some mods, opens or
 * closes the screen, and then reads the result from the grid, the section heights or the timer
 * text under fixed object paths. The manager's own list is compared too, because opening the store
 * reorders it. Mods are added before the opening, so each opening has to build its sections from
 * what is owned at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/timed/time_utils.hpp"
#include "mods/ui/ui_mod_store.hpp"
#include "tests/mods/ui_mod_store_fixture.hpp"

namespace ModTests {
namespace {

using Player::Mod::UI::UIModOwned;

constexpr const char* kContent = "Windows/TournamentPerkWindow/Scroll/Content";
constexpr const char* kTimer = "Windows/TournamentPerkWindow/Timer";


TEST_F(ModStoreTest, OpeningSortsTheOwnedListUpgradableFirstThenByIdThenByLevel) {
    Add(temporary, 3);
    Add(upgradable, 1);
    Add(temporary, 1);
    Add(other, 2);
    OpenStore();
    // Both upgradable mods lead, a before b, although a was added last. The temporary ones follow
    // even though their id starts with 0 and would win a plain sort by id; between equal ids,
    // level 1 comes before level 3.
    const std::vector<std::string> expected = {"a-upgradable 2", "b-upgradable 1", "0-temporary 1", "0-temporary 3"};
    EXPECT_EQ(OwnedGrid(), expected);
    std::vector<std::string> managerOrder;
    for (const auto& item : manager->Owned()) managerOrder.push_back(item->ModInfo()->UniqueId() + " " + std::to_string(item->CurrentLevel()));
    EXPECT_EQ(managerOrder, expected) << "the manager keeps (and saves) the sorted order";
}

TEST_F(ModStoreTest, WithoutNotOwnedModsTheSectionHidesAndLeavesTheContentHeight) {
    Add(upgradable, 1);
    Add(other, 1);
    OpenStore();
    ASSERT_TRUE(ActiveAt(std::string(kContent) + "/NotOwnedSection"));
    EXPECT_FLOAT_EQ(HeightAt(kContent), HeightAt(std::string(kContent) + "/OwnedSection") + HeightAt(std::string(kContent) + "/NotOwnedSection"));
    CloseStore();

    // This is the last of the three mods the test uses, so nothing is left for the second section
    // and the content is as high as the owned section alone.
    Add(temporary, 1);
    OpenStore();
    EXPECT_FALSE(ActiveAt(std::string(kContent) + "/NotOwnedSection"));
    EXPECT_GT(HeightAt(std::string(kContent) + "/OwnedSection"), 0.0f);
    EXPECT_FLOAT_EQ(HeightAt(kContent), HeightAt(std::string(kContent) + "/OwnedSection"));
}

TEST_F(ModStoreTest, ATemporaryModUsedUpWhileClosedHasNoCardAtTheNextOpening) {
    auto item = Add(temporary, 1);
    Add(upgradable, 1);
    OpenStore();
    ASSERT_NE(Store()->OwnedCard(item.get()), nullptr);
    CloseStore();

    manager->RemoveOwnedMod(*item, false);
    TestSupport::Driver::StepFrames(1);
    OpenStore();
    EXPECT_EQ(Store()->OwnedCard(item.get()), nullptr);
    EXPECT_EQ(OwnedGrid(), std::vector<std::string>{"b-upgradable 1"});
}

TEST_F(ModStoreTest, TheTimerReadsTheTimeLeftAtOnceAndThenEverySecond) {
    Menus()->ShowScreen(App::MenusScreen::TournamentPerk);
    // Stops as soon as the store is active, so the first text is read before a full second could
    // have passed.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Store() && Store()->isActiveAndEnabled(); }, 600));
    EXPECT_EQ(TextAt(kTimer), Engine::Localization::Format("ModTimeLeft", {"3h 5m"}));

    timeLeft.timeLeft = System::TimeSpan::FromSeconds(2 * 3600);
    // After 0.9 seconds the old text must still stand; the further 0.2 bring the total to 1.1,
    // past the one-second refresh, and only then does the new time show.
    TestSupport::Driver::StepSeconds(0.9f);
    EXPECT_EQ(TextAt(kTimer), Engine::Localization::Format("ModTimeLeft", {"3h 5m"}));
    TestSupport::Driver::StepSeconds(0.2f);
    EXPECT_EQ(TextAt(kTimer), Engine::Localization::Format("ModTimeLeft", {"2h"}));
}

TEST_F(ModStoreTest, ASecondOpeningWithNothingChangedCreatesNoCard) {
    Add(upgradable, 1);
    Add(temporary, 2);
    OpenStore();
    const auto first = Engine::FindObjectsOfType<UIModOwned>(true);
    CloseStore();
    OpenStore();
    const auto second = Engine::FindObjectsOfType<UIModOwned>(true);
    // Equal lists mean the very same card objects in the same order, so the second opening reused
    // them.
    EXPECT_EQ(first, second);
    EXPECT_EQ(OwnedGrid().size(), 2u);
}

TEST_F(ModStoreTest, ASingleColumnGridGetsNoHorizontalSpacing) {
    OpenStore();
    auto* grid = Menus()->transform()->Find(std::string(kContent) + "/OwnedSection/OwnedGrid")->gameObject()->GetComponent<Engine::UI::GridLayoutGroup>();
    ASSERT_NE(grid, nullptr);
    // 1000 wide, 20 + 20 padding: five 180 cells spread their 60 left over across four gaps.
    EXPECT_FLOAT_EQ(grid->spacing().x, 15.0f);
    // The inner width is 1000 - 40 = 960, which holds one 600 cell but not two. With one column
    // there is no gap to share the 360 left over, so the horizontal spacing must be 0 while the
    // vertical one stays.
    grid->set_cellSize({600, 180});
    Store()->CalculateChildHight(dynamic_cast<Engine::RectTransform*>(grid->transform()->parent()));
    EXPECT_FLOAT_EQ(grid->spacing().x, 0.0f);
    EXPECT_FLOAT_EQ(grid->spacing().y, 20.0f);
}

}  // namespace
}  // namespace ModTests
