/*
 * Drives User::RegionList through wins, selections, saves and loads, and checks which regions it
 * unlocks, selects, numbers and reports as flawed. The tests build region objects with the
 * fixture's helpers, wrap them in a list, then act on a level or region and read the list's
 * answers. Where events matter, Watch first routes the list's events into the shared recorder,
 * which is cleared just before the step under test so that only its lines remain. Region and level
 * objects can outlive a list and be wrapped by another one, so several tests turn on what a list
 * leaves behind when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "tests/game/state/campaign_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using Type = LevelData::Type;

namespace {

class RegionListTest : public CampaignTest::CampaignFixture {
protected:
    static std::string IdOf(const RegionData* region) { return region ? region->UniqueId() : "none"; }
    static std::string IdOf(const LevelData* level) { return level ? level->UniqueId() : "none"; }
    // Prints the enum's integer, so Normal shows as 0. An absent type prints as "-" and cannot be
    // mistaken for type 0.
    static std::string TypeText(std::optional<Type> type) {
        return type ? std::to_string(static_cast<int>(*type)) : std::string("-");
    }
    // Turns each event into one line of text, so a test can compare a whole sequence, order
    // included. The completed, won and failed lines leave out the level type. Watching a second
    // list adds its lines to the same recorder, so the connections of a list no longer of interest
    // are cleared first.
    void Watch(User::RegionList& list) {
        connections.push_back(list.RegionUnlocked.Subscribe([this](RegionData& r) { recorder.Add("unlocked " + r.UniqueId()); }));
        connections.push_back(list.SelectedRegionChanged.Subscribe(
            [this](RegionData* a, RegionData* b) { recorder.Add("region " + IdOf(a) + " -> " + IdOf(b)); }));
        connections.push_back(list.RegionLevelCompleted.Subscribe(
            [this](RegionData& r, Type, LevelData& l) { recorder.Add("completed " + r.UniqueId() + " " + l.UniqueId()); }));
        connections.push_back(list.RegionLevelWon.Subscribe(
            [this](RegionData& r, Type, LevelData& l) { recorder.Add("won " + r.UniqueId() + " " + l.UniqueId()); }));
        connections.push_back(list.RegionLevelFailed.Subscribe(
            [this](RegionData& r, Type, LevelData& l) { recorder.Add("failed " + r.UniqueId() + " " + l.UniqueId()); }));
        connections.push_back(list.RegionSelectedLevelTypeChanged.Subscribe(
            [this](RegionData& r, std::optional<Type> a, std::optional<Type> b) {
                recorder.Add("type " + r.UniqueId() + " " + TypeText(a) + " -> " + TypeText(b));
            }));
        connections.push_back(list.RegionSelectedLevelChanged.Subscribe(
            [this](RegionData& r, std::optional<Type> t, LevelData* a, LevelData* b) {
                recorder.Add("level " + r.UniqueId() + " " + TypeText(t) + " " + IdOf(a) + " -> " + IdOf(b));
            }));
    }
    // Wins in list order, so on a fresh list the last level is the one that completes it.
    static void WinAll(RegionData::LevelList& list) {
        for (LevelData* level : list.Levels()) level->Win();
    }
    // Holds the subscriptions for as long as a test wants the events. The handlers capture this
    // and write to the fixture's recorder.
    std::vector<Engine::Connection> connections;
};

TEST_F(RegionListTest, FinishingARegionUnlocksAndSelectsTheNextExceptTheLastRegion) {
    User::RegionList list(MakeCampaign(5));
    ASSERT_TRUE(list.ValidationReport().empty());
    Watch(list);
    struct Case {
        int finished;
        const char* unlocked;  // the region unlocked by finishing it, or nullptr
    };
    // The cases share one list, so state carries over. Finishing region 2 unlocks r3 although r2
    // itself is still locked. Region 3 unlocks nothing because its successor r4 is the last of the
    // five. Finishing region 1 at the end unlocks r2 and selects it, even though r3 is already
    // open.
    const Case cases[] = {{0, "r1"}, {2, "r3"}, {3, nullptr}, {1, "r2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        recorder.Clear();
        WinAll(*list.At(c.finished)->NormalLevels());
        EXPECT_EQ(recorder.Contains(std::string("unlocked ") + (c.unlocked ? c.unlocked : "")), c.unlocked != nullptr);
        if (c.unlocked) {
            EXPECT_EQ(IdOf(list.Selected()), c.unlocked);
        }
    }
    EXPECT_FALSE(list.At(4)->IsUnlocked());
    // Top is the furthest unlocked region, not the selected one: the selection is r2 by now.
    EXPECT_EQ(IdOf(list.Top()), "r3");

    // Finishing region 0 raised, in order: the last level's completion, the unlock with the selection of
    // region 1, then the level's own win.
    connections.clear();
    User::RegionList fresh(MakeCampaign(3, 4, "f"));
    Watch(fresh);
    RegionData::LevelList& first = *fresh.At(0)->NormalLevels();
    // Three of the four wins leave f0 unfinished. Clearing the recorder afterwards leaves only the
    // events of the win that finishes it.
    for (int i = 0; i < 3; ++i) first.At(i)->Win();
    recorder.Clear();
    first.At(3)->Win();
    // A change of region is reported as a full change of selection. The type line appears although
    // both sides are 0, and the level line runs from a level of f0 to one of f1. Both lines name
    // the newly selected region.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{
                                    "completed f0 f0N3", "unlocked f1", "region f0 -> f1", "type f1 0 -> 0",
                                    "level f1 0 f0N3 -> f1N0", "won f0 f0N3"}));
}

TEST_F(RegionListTest, ARegionWithSpecialLevelsIsFinishedByItsLastSpecialLevel) {
    // r0 has four normal and two special levels. The four normal wins and the first special win
    // leave r1 locked; the second special win opens it.
    std::vector<Engine::Ref<RegionData>> regions = {MakeRegion("r0", 4, 2), MakeRegion("r1", 2), MakeRegion("r2", 2)};
    User::RegionList list(regions);
    WinAll(*list.At(0)->NormalLevels());
    EXPECT_FALSE(list.At(1)->IsUnlocked());
    list.At(0)->SpecialLevels()->At(0)->Win();
    EXPECT_FALSE(list.At(1)->IsUnlocked());
    list.At(0)->SpecialLevels()->At(1)->Win();
    EXPECT_TRUE(list.At(1)->IsUnlocked());

    // Replaying the last level runs the test again; an unlocked region raises nothing more.
    Watch(list);
    recorder.Clear();
    list.At(0)->SpecialLevels()->At(1)->Win();
    EXPECT_FALSE(recorder.Contains("unlocked r1"));
}

TEST_F(RegionListTest, TheFirstRegionUnlocksWithoutAnEventAndReselectingRaisesNothing) {
    User::RegionList list(MakeCampaign(3));
    Watch(list);
    // Region 0 counts as unlocked by its position, so unlocking it is no news, and selecting the
    // region that is already selected is not a change.
    list.At(0)->Unlock();
    list.SetSelected(list.At(0));
    EXPECT_TRUE(recorder.lines().empty());
    EXPECT_TRUE(list.At(0)->IsUnlocked());
    EXPECT_THROW(list.SetSelected(nullptr), std::invalid_argument);
    RegionData* stranger = MakeRegion("stranger", 4);
    // The stranger claims number 7 while the list holds numbers 0 to 2, so having a number does
    // not make a region a member.
    stranger->NumberProvider = [](const RegionData&) { return 7; };
    EXPECT_THROW(list.SetSelected(stranger), std::invalid_argument);
    // The refused calls must leave the earlier selection in place.
    EXPECT_EQ(IdOf(list.Selected()), "r0");
    EXPECT_THROW(list.SetSelectedLevelList(*stranger->NormalLevels()), std::invalid_argument);
}

TEST_F(RegionListTest, TheHistoryRemembersPreviousSelectionsButNotTournamentLevelsAndKeepsSpecialOnes) {
    std::vector<Engine::Ref<RegionData>> regions = {MakeRegion("r0", 4, 1), MakeRegion("r1", 2), MakeRegion("r2", 2)};
    User::RegionList list(regions);
    RegionData& r0 = *list.At(0);
    LevelData* n1 = r0.NormalLevels()->At(1);
    LevelData* special = r0.SpecialLevels()->At(0);

    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(false)), "r0N0");  // empty history: the default level
    // Selecting a level pushes the one being left, here r0N0. Passing false only peeks, which is
    // why the same answer comes twice.
    list.SetSelectedLevel(*n1);
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(false)), "r0N0");
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(false)), "r0N0");
    list.SetSelectedLevel(*special);
    // The history is now r0N0, r0N1, r0S0, with r0N2 selected. Special levels are also remembered
    // separately: taking r0S0 from the special history empties that one, yet the general history
    // still returns r0S0 first.
    list.SetSelectedLevel(*r0.NormalLevels()->At(2));
    EXPECT_EQ(IdOf(list.PreviousSelectedSpecialLevel(false)), "r0S0");
    EXPECT_EQ(IdOf(list.PreviousSelectedSpecialLevel(true)), "r0S0");
    EXPECT_EQ(list.PreviousSelectedSpecialLevel(false), nullptr);
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(true)), "r0S0");
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(true)), "r0N1");
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(true)), "r0N0");
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(true)), "r0N0");  // empty again: the default

    // While a tournament level is the current selection, selecting another pushes nothing.
    n1->SetLevelType(Type::WorldTour);
    // Taking entries from the history did not move the selection, so r0N2 is still current and is
    // pushed here. The next selection leaves n1, now a WorldTour level, and pushes nothing, so
    // r0N2 is what comes back.
    list.SetSelectedLevel(*n1);
    list.SetSelectedLevel(*r0.NormalLevels()->At(3));
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(true)), "r0N2");
    n1->SetLevelType(Type::Normal);
}

TEST_F(RegionListTest, TheFirstWinOfTheFirstRegionsRepetitionLevelReturnsToTheNormalLevels) {
    User::RegionList list(MakeCampaign(3));
    LevelData* repetition = list.At(0)->RepetitionLevels()->At(0);
    list.SetSelectedLevel(*repetition);
    ASSERT_EQ(list.SelectedLevelType(), Type::Repetition);
    repetition->Win();
    EXPECT_EQ(list.SelectedLevelType(), Type::Normal);
    // The first win moved the selection to the normal levels, so the repetition level has to be
    // selected again. This time the win leaves it selected.
    list.SetSelectedLevel(*repetition);
    repetition->Win();
    EXPECT_EQ(list.SelectedLevelType(), Type::Repetition);

    // This is also a first win, but in region 1, where the selection stays on the repetition
    // level. The return to normal levels belongs to the first region alone.
    LevelData* second = list.At(1)->RepetitionLevels()->At(0);
    list.At(1)->Unlock();
    list.SetSelectedLevel(*second);
    second->Win();
    EXPECT_EQ(list.SelectedLevelType(), Type::Repetition);
}

TEST_F(RegionListTest, AReplacedListLeavesTheNewerListsPlacementAndAGoneListPlacesNothing) {
    std::vector<Engine::Ref<RegionData>> regions = MakeCampaign(3);
    auto older = std::make_unique<User::RegionList>(regions);
    // Both lists hold the same region objects, and the newer one has taken over their placement by
    // the time the older is destroyed.
    User::RegionList newer(regions);
    older.reset();  // the hub replaced the profile; the old one goes after the new one exists
    EXPECT_EQ(regions[1]->Number(), 1);
    EXPECT_TRUE(regions[0]->IsUnlocked());
    EXPECT_TRUE(regions[0]->ShouldKeepCached());  // included in no build, but the top region
    {
        // Reversing the order puts r2 first, and its two normal levels fall short of the four a
        // first region needs. The expectation has to stand before the constructor, which reports
        // the problem.
        TestSupport::ExpectError("campaign: region r2: _normalLevelsData holds 2 levels");
        User::RegionList temporary(std::vector<Engine::Ref<RegionData>>{regions[2], regions[1], regions[0]});
        EXPECT_EQ(regions[2]->Number(), 0);
    }
    // The number 2 that the newer list gave r2 is not restored. The last list to place a region
    // decides, and when it goes the region is unplaced.
    EXPECT_EQ(regions[2]->Number(), -1);
    EXPECT_FALSE(regions[2]->IsUnlocked());

    // A level list gone the same way leaves its levels unplaced.
    LevelData* level = regions[0]->NormalLevels()->At(1);
    { RegionData::LevelList standalone(*regions[0], LevelData::Type::Normal, {level}); }
    EXPECT_EQ(level->Number(), -1);
    EXPECT_EQ(level->Region(), nullptr);
}

TEST_F(RegionListTest, LookUpsAnswerAbsentOrClampWhenTheyFindNothing) {
    User::RegionList list(MakeCampaign(3));
    // Region 1 has tier 2, one above its number. Tiers 0 and -5 clamp to the first region and 99
    // to the last, whereas At(3) and unknown ids answer null.
    EXPECT_EQ(IdOf(list.RegionForTier(0)), "r0");
    EXPECT_EQ(IdOf(list.RegionForTier(2)), "r1");
    EXPECT_EQ(IdOf(list.RegionForTier(99)), "r2");
    EXPECT_EQ(IdOf(list.RegionForTier(-5)), "r0");
    EXPECT_EQ(list["r1"], list.At(1));
    EXPECT_EQ(list["nope"], nullptr);
    EXPECT_EQ(list.At(3), nullptr);
    EXPECT_EQ(IdOf(list.FindUniqueIdLevel("r2N1")), "r2N1");
    EXPECT_EQ(list.FindUniqueIdLevel("nope"), nullptr);
    EXPECT_EQ(IdOf(list.LastRegion()), "r2");
    // Region 0 has four normal levels and one repetition level, the other two regions two and one
    // each: 11 in total.
    EXPECT_EQ(list.AllLevels().size(), 4u + 1 + 2 * (2 + 1));
    list.At(0)->NormalLevels()->At(0)->Start();
    list.At(2)->RepetitionLevels()->At(0)->Start();
    EXPECT_EQ(list.TotalPlayCount(), 2);
    EXPECT_EQ(list.At(1)->Number(), 1);
    EXPECT_EQ(list.At(1)->Tier(), 2);
}

TEST_F(RegionListTest, TheRecordRoundTripsAndALoadRepairsAMissingUnlockAndSelectsTheTopRegion) {
    std::vector<Engine::Ref<RegionData>> regions = MakeCampaign(4);
    SaveValuePtr saved;
    {
        User::RegionList list(regions);
        // Finishing r0 unlocks r1. There r1N0 is won and r1N1 failed, so r1 is left half done and
        // r2 locked.
        WinAll(*list.At(0)->NormalLevels());
        list.At(1)->NormalLevels()->At(0)->Win();
        list.At(1)->NormalLevels()->At(1)->Fail();
        saved = list.Save(document);
    }
    auto record = std::static_pointer_cast<SaveObject>(saved);
    std::vector<std::string> keys;
    for (const auto& [key, value] : *record) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"r0", "r1", "r2", "r3"}));

    // Damage the record the way an interrupted older save would: region 1's unlock lost, an entry of a
    // region that no longer exists.
    std::static_pointer_cast<SaveObject>(record->Get("r1"))->Set("Unlocked", false);
    record->Set("gone", std::make_shared<SaveObject>());
    for (RegionData* region : User::RegionList(regions).Regions()) {
        // These are the same region objects that were played above. Progress left on them could
        // satisfy the expectations below without the load doing anything.
        region->OnDisable();
        region->OnEnable();
        for (LevelData* level : region->AllLevels()) level->OnDisable();
    }

    User::RegionList list(regions);
    Watch(list);
    list.Load(record, document);
    // The record says r1 is locked, but r0's levels are all completed, so the load unlocks r1
    // again and raises the event. r2 stays locked because r1N1 is unfinished.
    EXPECT_TRUE(list.At(1)->IsUnlocked());
    EXPECT_TRUE(recorder.Contains("unlocked r1"));
    EXPECT_FALSE(list.At(2)->IsUnlocked());
    EXPECT_EQ(IdOf(list.Selected()), "r1");
    EXPECT_EQ(IdOf(list.SelectedLevel()), "r1N1");
    // The history is empty after a load, so this is the default level: r1N1, the first unfinished
    // one of the selected region.
    EXPECT_EQ(IdOf(list.PreviousSelectedlevel(false)), "r1N1");
    EXPECT_TRUE(list.At(0)->NormalLevels()->IsAllCompleted());
    EXPECT_EQ(list.At(1)->NormalLevels()->At(1)->NumberOfFails(), 1);

    auto again = std::static_pointer_cast<SaveObject>(list.Save(document));
    // The entry without a matching region is not carried into the next save, while the repaired
    // unlock is.
    EXPECT_FALSE(again->Has("gone"));
    EXPECT_TRUE(SaveValue::AsBool(std::static_pointer_cast<SaveObject>(again->Get("r1"))->Get("Unlocked")));
    list.Load(SaveValue::From("not a record"), document);  // ignored
    EXPECT_EQ(IdOf(list.Selected()), "r1");
}

TEST_F(RegionListTest, ValidationReportsEveryProblemOfTheCampaignAsOneErrorLine) {
    struct Case {
        const char* name;
        // A function, so each case builds its regions inside the loop, under its own trace. The
        // cases use different id prefixes because their assets share one fixture.
        std::function<std::vector<Engine::Ref<RegionData>>()> make;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"no regions", [] { return std::vector<Engine::Ref<RegionData>>{}; }, {"the campaign has no region"}},
        {"short first region", [&] { return MakeCampaign(2, 3, "s"); },
         {"region s0: _normalLevelsData holds 3 levels, the first region needs at least 4"}},
        {"missing region", [&] { return std::vector<Engine::Ref<RegionData>>{MakeRegion("m0", 4), nullptr}; },
         {"region 1 is missing"}},
        {"region listed twice", [&] {
             auto regions = MakeCampaign(1, 4, "t");
             regions.push_back(regions[0]);
             return regions;
         },
         {"region t0 is listed more than once"}},
        {"shared id and level", [&] {
             auto regions = MakeCampaign(1, 4, "u");
             // One region breaks three rules: it reuses the id u0 and borrows a normal and a
             // repetition level from u0. The messages call it u1, its asset name, as its id is the
             // duplicate. Its single normal level is no problem because only the first region
             // needs four.
             Put("u1", "RegionData", R"({"_uniqueId": "u0", "_normalLevelsData": ["@u0N0"], "_repetitionLevelsData": ["@u0R"]})");
             regions.emplace_back(Load<RegionData>("u1"));
             return regions;
         },
         {"region u1: _uniqueId \"u0\" is used by an earlier region", "region u1: level u0N0 is placed in more than one list",
          "region u1: level u0R is placed in more than one list"}},
        {"no repetition variants", [&] {
             Put("Bare", "RepetitionLevelData", R"({"_uniqueId": "bare"})");
             // Four normal levels satisfy the first region's minimum, so the missing variants are
             // the only problem reported.
             PutLevel("x0");
             PutLevel("x1");
             PutLevel("x2");
             PutLevel("x3");
             Put("x", "RegionData", R"({"_uniqueId": "x", "_normalLevelsData": ["@x0", "@x1", "@x2", "@x3"], "_repetitionLevelsData": ["@Bare"]})");
             return std::vector<Engine::Ref<RegionData>>{Load<RegionData>("x")};
         },
         {"region x: _repetitionLevelsData has no repetition level with variants"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto regions = c.make();
        // The logged line has the prefix "campaign: ", the report entry does not. The expectations
        // are registered first because building the list logs them.
        for (const std::string& p : c.problems) TestSupport::ExpectError("campaign: " + p);
        User::RegionList list(regions);
        EXPECT_EQ(list.ValidationReport(), c.problems);
        if (list.Count() > 0) {
            list.Load(list.Save(document), document);  // a flawed campaign still loads its record
            EXPECT_NE(list.Top(), nullptr);
        } else {
            // With no region there is nothing to clamp to, so even RegionForTier answers null.
            // Saving and loading must still run through.
            EXPECT_EQ(list.Selected(), nullptr);
            EXPECT_EQ(list.Top(), nullptr);
            EXPECT_EQ(list.RegionForTier(1), nullptr);
            list.Load(list.Save(document), document);
        }
    }
}

}  // namespace
