// The region map: progress, chapter, arrows and dots of the selected region; the carousel's drags and
// turns; the mission-type pins' unlock rules; the level item's stepping buttons.
#include <string>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "tests/ui/menus/mission/mission_menus_fixture.hpp"
#include "ui/menus/mission/ui_region_move.hpp"
#include "ui/menus/mission/ui_task_region_type.hpp"

namespace MissionMenusTests {
namespace {

using Kestrova::UI::Menus::Mission::MoveMode;
using Kestrova::UI::Menus::Mission::UIRegionMove;
using Kestrova::UI::Menus::Mission::UITaskRegionType;

// Shared by the map tests below. The helpers look widgets up by path on every call and keep no
// pointers, because a turn changes which page stands in the middle. They dereference what Find
// returns, so the map must be open, with its pages and dots built, before they are called.
class RegionMapTest : public MissionMenusTest {
protected:
    UIRegionMove* Carousel() {
        return Menus()->transform()->Find("Windows/MapWindow/Pages")->gameObject()->GetComponent<UIRegionMove>();
    }
    // The pin of that name on the carousel's middle page (the selected region's).
    std::string MiddlePin(const std::string& pin) {
        // The pages are told apart by child order, not by name: child 1 is the middle page and
        // child 2 the next one. The name is therefore read afresh on each call, and a path kept
        // from before a turn may point at a page that has moved.
        Engine::Transform* pages = Menus()->transform()->Find("Windows/MapWindow/Pages");
        // An empty pin gives a path ending in "/Content/". The drag test relies on that: it cuts
        // those nine characters off again to reach the page itself and its "/Lock".
        return std::string(Map) + "Pages/" + pages->GetChild(1)->gameObject()->name() + "/Content/" + pin;
    }
    bool PinLocked(const std::string& pin) { return Visible(MiddlePin(pin) + "/Locked"); }
    int DotsOn() {
        int on = 0;
        Engine::Transform* dots = Menus()->transform()->Find("Windows/MapWindow/Dots");
        // Reads each dot's own flag, so the count does not depend on whether the map window is
        // showing. Each dot needs an "On" child, since the lookup is not checked.
        for (int i = 0; i < dots->childCount(); ++i)
            if (dots->GetChild(i)->Find("On")->gameObject()->activeSelf()) ++on;
        return on;
    }
};

TEST_F(RegionMapTest, TheFirstRegionReadsItsProgressAndChapterWithThePreviousArrowOffAndOneDotOn) {
    CompleteFirstRegionNormals(4);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // Checks the set-up first, so that a wrong percentage below points at the map and not at the
    // data: top level 4 of 20 is 4 / 20 = 20%.
    ASSERT_EQ(Regions().At(0)->NormalLevels()->Top()->Number(), 4);
    ASSERT_FALSE(Regions().At(0)->NormalLevels()->IsAllCompleted());
    EXPECT_EQ(MapText("Progress"), "20%") << "4 of 20";
    EXPECT_EQ(MapText("Chapter"), Engine::Localization::Get("MissionChapter") + "1");
    EXPECT_EQ(MapText("RegionName"), Regions().At(0)->Title());
    // The first region has nothing before it, so only the arrow towards the next one can be
    // pressed.
    EXPECT_FALSE(MapButton("PrevRegion")->interactable());
    EXPECT_TRUE(MapButton("NextRegion")->interactable());
    EXPECT_EQ(DotsOn(), 1);
    EXPECT_EQ(Menus()->transform()->Find("Windows/MapWindow/Dots")->childCount(), Regions().Count());
}

TEST_F(RegionMapTest, ARightToLeftDragTurnsToTheNextRegionAfterTheTweenAndRedrawsThePages) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    std::vector<std::string> flips;
    float flippedAt = -1;
    // The handler writes to locals captured by reference, so it must not be called after this body
    // ends. It records the time inside the event, because StepUntil returns only after the frame
    // that raised it.
    auto flip = Carousel()->OnFilp.Subscribe([&](MoveMode mode) {
        flips.push_back(mode == MoveMode::RightToLeft ? "RightToLeft" : "LeftToRight");
        flippedAt = Engine::Time::unscaledTime();
    });
    // Moving from 0.8 to 0.2 across the pages is right to left, which asks for the next region.
    ASSERT_TRUE(Drag(std::string(Map) + "Pages", {0.8f, 0.5f}, {0.2f, 0.5f}));
    // Taken after Drag returns, so the frames spent on the gesture itself do not count towards the
    // 0.5 s turn.
    const float released = Engine::Time::unscaledTime();
    EXPECT_TRUE(flips.empty()) << "the turn's tween runs first";
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return !flips.empty(); }, 120));
    // Comparing the whole list proves both the direction and that the turn was announced exactly
    // once.
    EXPECT_EQ(flips, (std::vector<std::string>{"RightToLeft"}));
    // Both times are read on frame boundaries, so the difference can be off by a frame at either
    // end; hence the tolerance of two frames.
    EXPECT_NEAR(flippedAt - released, 0.5f, 2 * TestSupport::Driver::kFrame);
    Settle();
    EXPECT_EQ(Regions().Selected(), Regions().At(1));
    EXPECT_EQ(MapText("RegionName"), Regions().At(1)->Title());
    EXPECT_EQ(MapText("Chapter"), Engine::Localization::Get("MissionChapter") + "2");
    EXPECT_TRUE(MapButton("PrevRegion")->interactable());
    // The middle page is the second child again and draws the new region: its lock is up (region 1 is
    // still locked) and its pins follow it.
    EXPECT_TRUE(Visible(MiddlePin("").substr(0, MiddlePin("").size() - std::string("/Content/").size()) + "/Lock"));
}

// A refused drag must leave three things as they were: no turn announced, the panel back at its
// starting x and the first region still selected.
TEST_F(RegionMapTest, ShortDragsAndDragsTheGuardRefusesSnapBackWithoutATurn) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    int flips = 0;
    auto flip = Carousel()->OnFilp.Subscribe([&](MoveMode) { ++flips; });
    // Taken before any drag. Both cases compare with this one value, so drift left behind by the
    // first would also show in the second.
    const float startX = Carousel()->Panel()->localPosition().x;
    struct Case {
        const char* name;
        Engine::Vector2 from, to;
    };
    // The first case fails on length: it travels only 0.5015 - 0.5 = 0.0015. The second is long
    // enough, but asks for a region before the first one.
    const Case cases[] = {
        {"a drag shorter than 2 units", {0.5f, 0.5f}, {0.5015f, 0.5f}},
        {"a left-to-right drag on the first region", {0.2f, 0.5f}, {0.8f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Drag(std::string(Map) + "Pages", c.from, c.to, 2));
        // Longer than the 0.5 s a real turn takes, so a turn started by mistake would have been
        // announced by now and counted in flips.
        TestSupport::Driver::StepSeconds(0.7f);
        EXPECT_EQ(flips, 0);
        EXPECT_FALSE(Carousel()->PageDragging());
        EXPECT_NEAR(Carousel()->Panel()->localPosition().x, startX, 1e-3f);
        EXPECT_EQ(Regions().Selected(), Regions().At(0));
    }
}

// One row of the unlock table: the progress and weapon demand going in, and which pins must be
// open coming out. The rows are brace-initialised by position, so reordering the fields silently
// changes their meaning.
struct PinCase {
    int top;             // the first region's top normal level number
    // Damage the first special level asks for; it is compared with the selected rifle's 200.
    int firstSpecialDamage;
    bool wanted, multiKill, biological, specOps;  // open
};

// Takes the map helpers from one base and GetParam from the other. WithParamInterface is used
// because RegionMapTest already brings in the test base class.
class MissionPinsTest : public RegionMapTest, public ::testing::WithParamInterface<PinCase> {
protected:
    // Both fixture fields are written before the base SetUp runs, so that the data it prepares can
    // use them. Setting them afterwards would be too late for this test's levels.
    void SetUp() override {
        firstSpecialDamage = GetParam().firstSpecialDamage;
        normalCount = 22;  // room for a top level above 20
        RegionMapTest::SetUp();
    }
};

// The rows bracket each threshold. Wanted is shut at top level 3 and open at 4; biological is shut
// at 6 and open at 13; multi-kill is shut at 13 and open at 19. Special operations opens at 6 if
// the weapon is strong enough but not at 4, and at 21 it opens even for a weapon that is too weak.
TEST_P(MissionPinsTest, TheFirstMissionOfEachTypeOpensByTheFirstRegionsProgressAndTheWeapon) {
    const PinCase c = GetParam();
    CompleteFirstRegionNormals(c.top);
    // Guards the row itself: top level 21 can only be reached because SetUp made 22 normal levels.
    ASSERT_EQ(Regions().At(0)->NormalLevels()->Top()->Number(), c.top);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_FALSE(PinLocked("Normal"));
    EXPECT_EQ(!PinLocked("Wanted"), c.wanted);
    EXPECT_EQ(!PinLocked("MultiKill"), c.multiKill);
    EXPECT_EQ(!PinLocked("Biological"), c.biological);
    EXPECT_EQ(!PinLocked("SpecOps"), c.specOps);
    // The static query and the drawn pin must agree, as both answer the same question.
    EXPECT_EQ(UITaskRegionType::CanPlayFirstSpecOps(), c.specOps);

    // Without a selected weapon every first mission stays shut.
    Profile()->SetSelectedWeapon(nullptr);
    EXPECT_FALSE(UITaskRegionType::CanPlayFirstWantedMission());
    EXPECT_FALSE(UITaskRegionType::CanPlayFirstSpecOps());
}

// The rifle has 200 damage: a first special level wanting 150 is beaten, one wanting 1000 is not.
INSTANTIATE_TEST_SUITE_P(Progress, MissionPinsTest,
                         ::testing::Values(PinCase{6, 150, true, false, false, true}, PinCase{6, 1000, true, false, false, false},
                                           PinCase{4, 150, true, false, false, false}, PinCase{3, 150, false, false, false, false},
                                           PinCase{13, 1000, true, false, true, false}, PinCase{19, 1000, true, true, true, false},
                                           PinCase{21, 1000, true, true, true, true}));

// A pin without levels is hidden altogether, which differs from a pin that is shown with its lock
// up.
TEST_F(RegionMapTest, ARegionWithoutLevelsOfAPinsTypeHidesThatPin) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    // The next page draws the second region, which has a single repetition level (multi-kill).
    Engine::Transform* pages = Menus()->transform()->Find("Windows/MapWindow/Pages");
    // The second region is examined on the page waiting to the right, so no turn is needed and the
    // first region stays selected.
    const std::string next = std::string(Map) + "Pages/" + pages->GetChild(2)->gameObject()->name() + "/Content/";
    const std::string middle = std::string(Map) + "Pages/" + pages->GetChild(1)->gameObject()->name() + "/Content/";
    EXPECT_TRUE(Visible(middle + "Wanted"));
    EXPECT_TRUE(Visible(middle + "Biological"));
    // Find starts at the menus' root, so the leading "Menus/" is cut from the path. activeSelf is
    // asked instead of Visible because this page is not the one in the middle, and only the pin's
    // own flag matters.
    EXPECT_FALSE(Menus()->transform()->Find(next.substr(std::string("Menus/").size()) + "Wanted")->gameObject()->activeSelf());
    EXPECT_FALSE(Menus()->transform()->Find(next.substr(std::string("Menus/").size()) + "Biological")->gameObject()->activeSelf());
    EXPECT_TRUE(Menus()->transform()->Find(next.substr(std::string("Menus/").size()) + "MultiKill")->gameObject()->activeSelf());
}

// With four levels completed, indices 0 to 3 are done and index 4 is the first open one, so
// stepping is possible within 0 to 4.
TEST_F(RegionMapTest, TheLevelItemStepsOnlyAmongUnlockedLevelsAndNeverOnARepetitionLevel) {
    CompleteFirstRegionNormals(4);
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    RegionData* first = Regions().At(0);
    struct Case {
        const char* name;
        std::function<void()> select;
        bool previous, next;
    };
    // Index 0 has nothing before it, index 2 has neighbours on both sides, and index 4 is followed
    // only by locked levels. The repetition case comes last because it changes the region's level
    // type, which has to be set back before stepping.
    const Case cases[] = {
        {"the first level", [&] { Regions().SetSelectedLevel(*first->NormalLevels()->At(0)); }, false, true},
        {"a middle level", [&] { Regions().SetSelectedLevel(*first->NormalLevels()->At(2)); }, true, true},
        {"the last unlocked level", [&] { Regions().SetSelectedLevel(*first->NormalLevels()->At(4)); }, true, false},
        {"a repetition level", [&] { first->SetSelectedLevelType(LevelData::Type::Repetition); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        // Read straight after the selection without stepping a frame, so the buttons must follow
        // the selection change at once.
        EXPECT_EQ(MapButton("LevelItem/PrevMission")->interactable(), c.previous);
        EXPECT_EQ(MapButton("LevelItem/NextMission")->interactable(), c.next);
    }
    // Stepping moves the selection along the unlocked levels.
    first->SetSelectedLevelType(LevelData::Type::Normal);
    // Starts from index 2, so that one press must land on index 3, which is still unlocked.
    Regions().SetSelectedLevel(*first->NormalLevels()->At(2));
    ASSERT_TRUE(Click(std::string(Map) + "LevelItem/NextMission"));
    EXPECT_EQ(Regions().SelectedLevel(), first->NormalLevels()->At(3));
}

}  // namespace
}  // namespace MissionMenusTests

namespace MissionMenusTests {
namespace {

// Also shows that the selected mission type belongs to a region and is copied to the next one on
// selection: it is set on region 0 and read back from region 1.
TEST_F(RegionMapTest, TheRegionListMakesOneItemPerRegionAndAnItemTurnedOnSelectsItsRegionWithTheMissionType) {
    // Region 1 must be open before its item can select it. Region 2 stays locked and serves as the
    // contrast below.
    Regions().At(1)->Unlock();
    Regions().SetSelected(Regions().At(0));  // unlocking selected the second region
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    Engine::Transform* items = Menus()->transform()->Find("Windows/MapWindow/RegionList/Items");
    ASSERT_EQ(items->childCount(), Regions().Count());
    const std::string item1 = std::string(Map) + "RegionList/Items/" + items->GetChild(1)->gameObject()->name();
    EXPECT_EQ(Text(item1 + "/Title"), Regions().At(1)->Title());
    EXPECT_FALSE(Visible(item1 + "/Locked"));
    EXPECT_TRUE(Visible(std::string(Map) + "RegionList/Items/" + items->GetChild(2)->gameObject()->name() + "/Locked"));

    Regions().At(0)->SetSelectedLevelType(LevelData::Type::Special);
    // Kept as designed: the item switches its own toggle off again once its region is selected, so the
    // press reads as one that kept the toggle's value.
    EXPECT_FALSE(SetToggle(item1, true));
    EXPECT_TRUE(events.Contains("refused " + item1 + ": kept its value"));
    EXPECT_EQ(Regions().Selected(), Regions().At(1));
    EXPECT_EQ(Regions().At(1)->SelectedLevelType(), LevelData::Type::Special) << "the mission type carries over";
    EXPECT_EQ(MapText("RegionName"), Regions().At(1)->Title());

    // A second showing of the map adds no items.
    Menus()->GoBack();
    Settle();
    // The map is left and entered again through the story mode. The items pointer from the first
    // showing is used for the count, so the list's container has to survive the window closing.
    ASSERT_TRUE(Click(std::string(Modes) + "Story"));
    Settle();
    EXPECT_EQ(items->childCount(), Regions().Count());
}

}  // namespace
}  // namespace MissionMenusTests
