/*
 * Checks a single region and its level lists: unlocking, selection, events, content calls, saving
 * and the reading of authored data. The tests write small assets through the fixture and load
 * them, which places each level in the list of its type; a win or failure on a level then surfaces
 * as events of its region. Loads match level records to levels by position, and the legacy load
 * goes through a table of ids to find that position. Two pieces of state reach beyond one region,
 * the clock and the bundle catalogue, and the tests that use them replace them for their own
 * duration.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/system/time_span.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "tests/game/state/campaign_fixture.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using Type = LevelData::Type;

namespace {

class RegionTest : public CampaignTest::CampaignFixture {
protected:
    // Joins the ids with single spaces, so an expected list can be written as one string and an
    // empty list is "".
    static std::string Names(const std::vector<LevelData*>& levels) {
        std::string text;
        for (LevelData* level : levels) text += (text.empty() ? "" : " ") + level->UniqueId();
        return text;
    }
    static std::string NameOf(const LevelData* level) { return level ? level->UniqueId() : "none"; }
    // Records the region's own events without the region's id, so it suits tests that watch one
    // region. The number in a line is the level type, 0 for Normal and 2 for Repetition, and "-"
    // stands for no type.
    void Watch(RegionData& region) {
        connections.push_back(region.Unlocked.Subscribe([this] { recorder.Add("Unlocked"); }));
        connections.push_back(region.LevelCompleted.Subscribe(
            [this](Type t, LevelData& l) { recorder.Add("Completed " + std::to_string(static_cast<int>(t)) + " " + l.UniqueId()); }));
        connections.push_back(region.LevelWillWin.Subscribe(
            [this](Type t, LevelData& l) { recorder.Add("WillWin " + std::to_string(static_cast<int>(t)) + " " + l.UniqueId()); }));
        connections.push_back(region.LevelWon.Subscribe(
            [this](Type t, LevelData& l) { recorder.Add("Won " + std::to_string(static_cast<int>(t)) + " " + l.UniqueId()); }));
        connections.push_back(region.LevelFailed.Subscribe(
            [this](Type t, LevelData& l) { recorder.Add("Failed " + std::to_string(static_cast<int>(t)) + " " + l.UniqueId()); }));
        connections.push_back(region.SelectedLevelChanged.Subscribe([this](std::optional<Type> t, LevelData* a, LevelData* b) {
            recorder.Add("Selected " + (t ? std::to_string(static_cast<int>(*t)) : std::string("-")) + " " + NameOf(a) +
                         " -> " + NameOf(b));
        }));
        connections.push_back(region.SelectLevelTypeChanged.Subscribe([this](std::optional<Type> a, std::optional<Type> b) {
            recorder.Add("Type " + (a ? std::to_string(static_cast<int>(*a)) : std::string("-")) + " -> " +
                         (b ? std::to_string(static_cast<int>(*b)) : std::string("-")));
        }));
    }
    std::vector<Engine::Connection> connections;
};

TEST_F(RegionTest, UnlockedLevelsAndTopFollowTheCompletedPredecessors) {
    struct Case {
        // Completed flags by position. A single entry makes the test build a one-level list
        // instead of using all four levels.
        std::vector<bool> completed;
        const char* unlocked;
        const char* unlockedAndCompleted;
        const char* top;
    };
    // A level is unlocked if it is the first or its predecessor is completed, and it is not
    // completed itself. For true, false, true, false that gives aN1 and aN3. The second column
    // adds the completed levels, and top is its last entry. With the flags false, true, false,
    // false, aN0 opens as the first level and aN2 through aN1, so top is aN2.
    const Case cases[] = {
        {{false}, "aN0", "aN0", "aN0"},
        {{true, false, true, false}, "aN1 aN3", "aN0 aN1 aN2 aN3", "aN3"},
        {{true, true, true, true}, "", "aN0 aN1 aN2 aN3", "aN3"},
        {{false, false, false, false}, "aN0", "aN0", "aN0"},
        {{true, true, false, false}, "aN2", "aN0 aN1 aN2", "aN2"},
        {{false, true, false, false}, "aN0 aN2", "aN0 aN1 aN2", "aN2"},
    };
    RegionData* region = MakeRegion("a", 4);
    RegionData::LevelList* list = region->NormalLevels();
    for (const Case& c : cases) {
        // The level objects are reused from case to case. Each four-flag case overwrites all four
        // levels, so nothing is left over from the one before.
        for (size_t i = 0; i < c.completed.size(); ++i) list->At(static_cast<int>(i))->SetIsCompleted(c.completed[i]);
        // A one-level list is the first level of this list alone.
        RegionData::LevelList* subject = list;
        // Owns the one-level list until the end of this round. subject only points at it and must
        // not be used beyond that.
        std::unique_ptr<RegionData::LevelList> single;
        if (c.completed.size() == 1) {
            single = std::make_unique<RegionData::LevelList>(*region, Type::Normal, std::vector<LevelData*>{list->At(0)});
            subject = single.get();
        }
        SCOPED_TRACE(::testing::PrintToString(c.completed));
        EXPECT_EQ(Names(subject->Unlocked()), c.unlocked);
        EXPECT_EQ(Names(subject->UnlockedAndCompleted()), c.unlockedAndCompleted);
        EXPECT_EQ(NameOf(subject->Top()), c.top);
    }
    // A region without special levels still has a special list, only an empty one. It has no top
    // but counts as all completed, so it does not stand in the way of finishing the region.
    EXPECT_EQ(region->SpecialLevels()->Top(), nullptr);
    EXPECT_TRUE(region->SpecialLevels()->IsAllCompleted());
    // Positions outside the list, above or below, answer false.
    EXPECT_FALSE(list->IsLevelComplete(7));
    EXPECT_FALSE(list->IsLevelComplete(-1));
}

TEST_F(RegionTest, EnablingTheRegionPlacesEveryLevelInItsListAndStampsItsType) {
    RegionData* region = MakeRegion("a", 3, 2);
    ASSERT_NE(region, nullptr);
    ASSERT_FALSE(region->IsEmpty());
    struct Case {
        const char* id;
        Type type;
        int number;
    };
    // Numbers count within each list, not across the region: aS1 is number 1 although three normal
    // levels come before it, and aR is number 0.
    for (const Case& c : {Case{"aN0", Type::Normal, 0}, Case{"aN2", Type::Normal, 2}, Case{"aS1", Type::Special, 1},
                          Case{"aR", Type::Repetition, 0}}) {
        LevelData* level = region->FindUniqueIdLevel(c.id);
        ASSERT_NE(level, nullptr) << c.id;
        EXPECT_EQ(level->LevelType(), c.type) << c.id;
        EXPECT_EQ(level->Number(), c.number) << c.id;
        EXPECT_EQ(level->Region(), region) << c.id;
        EXPECT_EQ(level->ScenerySceneName(), "aScene") << c.id;
        // Looking up a list by level and by the level's type must lead to the same list object.
        EXPECT_EQ((*region)[*level], (*region)[c.type]) << c.id;
    }
    // The levels come list by list: normal, special, then repetition.
    EXPECT_EQ(Names(region->AllLevels()), "aN0 aN1 aN2 aS0 aS1 aR");
    EXPECT_EQ(region->FindUniqueIdLevel(""), nullptr);
    EXPECT_EQ(region->FindUniqueIdLevel("nope"), nullptr);
    EXPECT_EQ((*region->NormalLevels())["aN1"], region->FindUniqueIdLevel("aN1"));
    EXPECT_EQ(region->SelectedLevelType(), Type::Normal);
    EXPECT_EQ(NameOf(region->SelectedLevel()), "aN0");
    // With an index the question is whether that position exists. The region has one repetition
    // level, so 0 does and 1 does not.
    EXPECT_TRUE(region->HasType(Type::Repetition, 0));
    EXPECT_FALSE(region->HasType(Type::Repetition, 1));
    EXPECT_TRUE(region->HasType(Type::Special));
    EXPECT_FALSE(region->HasType(Type::Daily));
}

TEST_F(RegionTest, WinningANormalLevelSelectsTheNewTopAndWinningTheRepetitionLevelLeavesTheSelection) {
    RegionData* region = MakeRegion("a", 3);
    Watch(*region);
    LevelData* first = region->FindUniqueIdLevel("aN0");
    first->Win();
    // A first win raises Completed between WillWin and Won. The selection moves last, to aN1, the
    // level this win has just opened, so Won handlers still see aN0 selected.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"WillWin 0 aN0", "Completed 0 aN0", "Won 0 aN0",
                                                          "Selected 0 aN0 -> aN1"}));
    recorder.Clear();
    LevelData* repetition = region->FindUniqueIdLevel("aR");
    region->SetSelectedLevel(*repetition);
    // Drops the lines raised by selecting aR, leaving only those of the failure and the win.
    recorder.Clear();
    repetition->Fail();
    repetition->Win();
    // The win of the repetition level raises no Completed line and no selection change. The normal
    // list keeps its own selection, aN1, meanwhile.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Failed 2 aR", "WillWin 2 aR", "Won 2 aR"}));
    EXPECT_EQ(region->SelectedLevel(), repetition);
    EXPECT_EQ(NameOf(region->NormalLevels()->Selected()), "aN1");
}

TEST_F(RegionTest, SelectionRefusesForeignLevelsAndListsAndRaisesOnlyOnChange) {
    RegionData* a = MakeRegion("a", 2);
    RegionData* b = MakeRegion("b", 2);
    Watch(*a);
    // Both regions have the same shape, so bN1's number 1 would also fit a's normal list. The
    // level is refused because it belongs to another region.
    LevelData* foreign = b->FindUniqueIdLevel("bN1");
    EXPECT_THROW(a->SetSelectedLevel(*foreign), std::invalid_argument);
    EXPECT_THROW(a->NormalLevels()->SetSelected(foreign), std::invalid_argument);
    EXPECT_THROW(a->SetSelectedLevelList(*b->SpecialLevels()), std::invalid_argument);
    EXPECT_EQ(a->SelectedLevelType(), Type::Normal);
    // Normal is already selected, so this raises nothing, and neither did the three refused calls
    // above.
    a->SetSelectedLevelType(Type::Normal);
    EXPECT_TRUE(recorder.lines().empty());

    a->SetSelectedLevel(*a->FindUniqueIdLevel("aR"));
    // The type changes before the level, so a handler of the type event runs ahead of the matching
    // level event.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Type 0 -> 2", "Selected 2 aN0 -> aR"}));
    EXPECT_EQ(a->SelectedRepetitionIndex(), 0);
    recorder.Clear();
    a->SetSelectedRepetitionIndex(5);  // outside the list: nothing
    // Selecting no type also deselects the level: its line has "-" for the type and none for the
    // new level, and there is no selected list afterwards.
    a->SetSelectedLevelType(std::nullopt);
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Type 2 -> -", "Selected - aR -> none"}));
    EXPECT_EQ(a->SelectedLevelList(), nullptr);
}

TEST_F(RegionTest, TheDefaultLevelIsTheFirstUnfinishedNormalThenSpecialThenTheMainRepetitionLevel) {
    RegionData* region = MakeRegion("a", 2, 2);
    // Sets the flag directly instead of winning, which shows that the default level follows from
    // the completed flags and not from the selection a win would move.
    auto complete = [&](const char* id) { region->FindUniqueIdLevel(id)->SetIsCompleted(true); };
    EXPECT_EQ(NameOf(region->GetRegionDefaultLevel()), "aN0");
    complete("aN0");
    EXPECT_EQ(NameOf(region->GetRegionDefaultLevel()), "aN1");
    complete("aN1");
    EXPECT_EQ(NameOf(region->GetRegionDefaultLevel()), "aS0");
    // Both special levels have to be completed before the repetition level becomes the default.
    complete("aS0");
    complete("aS1");
    EXPECT_EQ(NameOf(region->GetRegionDefaultLevel()), "aR");
}

TEST_F(RegionTest, AContentRequestLapsesAfterThreeDays) {
    TestSupport::ScopedFakeClock clock;
    RegionData* region = MakeRegion("a", 1);
    struct Case {
        int64_t seconds;
        bool requested;
    };
    // The limit is inclusive: after 259200 seconds the request still stands, and one second later
    // it has lapsed.
    for (const Case& c : {Case{3 * 86400, true}, Case{3 * 86400 + 1, false}}) {
        // Requests anew in each round, so the second case is measured from its own request and not
        // from the first one.
        region->SetIsRequested(true);
        clock.clock().AdvanceSeconds(static_cast<double>(c.seconds));
        EXPECT_EQ(region->IsRequested(), c.requested) << c.seconds;
        EXPECT_EQ(region->IsRequested(), c.requested) << "the lapse is kept";
    }
}

TEST_F(RegionTest, ContentCallsGoThroughTheBundleCatalogue) {
    auto catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
    // The lists set what the catalogue answers, while its calls member keeps a line for each
    // query, so the test can check both the results and the questions asked.
    catalogue->sharedBundles = {"shared"};
    catalogue->secondaryBundles = {"second"};
    catalogue->cached = false;
    Levels::SetBundleCatalogue(catalogue);
    PutLevel("Detached", "NormalLevelData", R"({"_sceneryDetached": true})");
    PutRepetition("RepA");
    PutRepetition("RepB");
    Put("Scenery", "SceneryData", R"({"_sceneName": "Place"})");
    // The order of the repetition levels matters here: RepA, the first, and RepB, the second, get
    // their bundles differently.
    Put("a", "RegionData", R"({"_uniqueId": "a", "_scenery": "@Scenery", "_normalLevelsData": ["@Detached"],
        "_repetitionLevelsData": ["@RepA", "@RepB"]})");
    RegionData* region = Load<RegionData>("a");
    LevelData* detached = region->FindUniqueIdLevel("Detached");
    EXPECT_TRUE(region->IsReadyLevel(detached));
    // A null level asks for the region as a whole, which the catalogue records as "-".
    EXPECT_TRUE(region->Request(nullptr));
    region->Unchache();
    // The detached level takes its bundles from the shared list, a query made without a level or
    // scene name.
    EXPECT_EQ(detached->GetBundles(), std::vector<std::string>{"shared"});
    // RepB asks for the secondary bundles with its id and the scene name Place, then checks
    // whether the bundle it got, second, is cached. The catalogue says no.
    EXPECT_FALSE(region->FindUniqueIdLevel("RepB")->IsCached());
    // RepA, the first repetition level, has no bundles, and the call list below shows that it did
    // not query the catalogue.
    EXPECT_TRUE(region->FindUniqueIdLevel("RepA")->GetBundles().empty());
    EXPECT_EQ(catalogue->calls, (std::vector<std::string>{"IsRegionReady a Detached", "RequestRegion a -", "UncacheRegion a",
                                                          "GetScenerySharedScenesBundles",
                                                          "GetScenerySecondaryScenesBundles RepB Place", "IsCached second"}));
    // The catalogue is installed through a free function and not held by the region, so it is
    // taken out again for the tests that follow.
    Levels::SetBundleCatalogue(nullptr);
}

TEST_F(RegionTest, TheRegionRecordRoundTripsItsFlagsTimeAndLevelsByPosition) {
    TestSupport::ScopedFakeClock clock;
    RegionData* a = MakeRegion("a", 3, 1);
    // Gives each level a different kind of progress, so a record that landed on the wrong level
    // would show.
    a->FindUniqueIdLevel("aN0")->Win();
    a->FindUniqueIdLevel("aN1")->Fail();
    a->FindUniqueIdLevel("aS0")->Start();
    a->FindUniqueIdLevel("aR")->Win();
    a->SetIsRequested(true);
    a->Unlock();  // not placed in a region list: number -1, so the flag is what makes it unlocked
    auto record = std::static_pointer_cast<SaveObject>(a->Save(document));
    std::vector<std::string> keys;
    for (const auto& [key, value] : *record) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Unlocked", "Levels", "SpecialLevels", "RepetitionLevels", "DailyLevels",
                                              "Requested", "LastTimePlayed"}));

    // b has the same shape as a but other ids, so a's progress can reach it only through the
    // position in each list: aN1's failure goes to bN1.
    RegionData* b = MakeRegion("b", 3, 1);
    // Moves the selection away from Normal first, so that the load has something to set back.
    b->SetSelectedLevelType(Type::Special);
    b->Load(record, document);
    EXPECT_TRUE(b->IsUnlocked());
    EXPECT_EQ(b->SelectedLevelType(), Type::Normal);
    EXPECT_TRUE(b->IsRequested());
    EXPECT_EQ(b->LastTimePlayed(), a->LastTimePlayed());
    EXPECT_TRUE(b->FindUniqueIdLevel("bN0")->IsCompleted());
    EXPECT_EQ(b->FindUniqueIdLevel("bN1")->NumberOfFails(), 1);
    EXPECT_EQ(b->FindUniqueIdLevel("bS0")->NumberOfStarts(), 1);
    EXPECT_EQ(b->FindUniqueIdLevel("bR")->NumberOfWins(), 1);
    EXPECT_EQ(NameOf(b->NormalLevels()->Selected()), "bN1");  // the loaded top

    // A region without the time set writes no "LastTimePlayed".
    RegionData* c = MakeRegion("c", 1);
    EXPECT_FALSE(std::static_pointer_cast<SaveObject>(c->Save(document))->Has("LastTimePlayed"));
}

TEST_F(RegionTest, LevelRecordsMatchByPositionSoAppendedLevelsKeepOldProgressAndExtraRecordsAreIgnored) {
    RegionData* region = MakeRegion("a", 3);
    RegionData::LevelList* list = region->NormalLevels();
    // Level i gets i + 1 wins, so a win count tells which record a level received.
    auto records = [&](int count) {
        auto array = std::make_shared<SaveArray>();
        for (int i = 0; i < count; ++i) {
            auto level = std::make_shared<SaveObject>();
            level->Set("Completed", true);
            level->Set("NumberOfWins", i + 1);
            array->Add(level);
        }
        auto record = std::make_shared<SaveObject>();
        record->Set("Levels", array);
        return record;
    };
    list->Load(records(2), document);  // saved before a third level was authored
    EXPECT_EQ(list->At(0)->NumberOfWins(), 1);
    EXPECT_EQ(list->At(1)->NumberOfWins(), 2);
    EXPECT_FALSE(list->At(2)->IsCompleted());
    // Two of the three levels are completed, which makes the third the top, and the load selects
    // it.
    EXPECT_EQ(list->Selected(), list->At(2));
    // Five records meet three levels. The third level takes the third record with its 3 wins, and
    // the last two records have nowhere to go.
    list->Load(records(5), document);
    EXPECT_EQ(list->At(2)->NumberOfWins(), 3);

    auto notAnArray = std::make_shared<SaveObject>();
    // A number where the array belongs is ignored, and the levels keep what they had.
    notAnArray->Set("Levels", 3);
    list->Load(notAnArray, document);
    EXPECT_EQ(list->At(2)->NumberOfWins(), 3);
}

TEST_F(RegionTest, LegacyLoadFindsEachKeyInTheCallersIdTableThroughTheRemap) {
    RegionData* region = MakeRegion("a", 3);
    RegionData::LevelList* list = region->NormalLevels();
    auto old = std::make_shared<SaveObject>();
    auto won = [](int wins) {
        auto level = std::make_shared<SaveObject>();
        level->Set("NumberOfWins", wins);
        level->Set("Completed", true);
        return level;
    };
    old->Set("mission_one", won(4));
    old->Set("renamed_three", won(6));
    old->Set("unknown", won(9));
    // The position of an id in this table is the position of its level. mission_one leads to level
    // 0. renamed_three is first turned into mission_three by the remap and leads to level 2.
    // mission_two has no record, so level 1 stays at 0 wins, and unknown is in neither table, so
    // its 9 wins go nowhere.
    const std::vector<std::string> ids = {"mission_one", "mission_two", "mission_three"};
    const std::map<std::string, std::string> remap = {{"renamed_three", "mission_three"}};
    list->LegacyLoad(old, document, ids, &remap);
    EXPECT_EQ(list->At(0)->NumberOfWins(), 4);
    EXPECT_EQ(list->At(1)->NumberOfWins(), 0);
    EXPECT_EQ(list->At(2)->NumberOfWins(), 6);
    EXPECT_EQ(list->Selected(), list->At(2));  // the top: the last level is completed

    RegionData* other = MakeRegion("b", 2);
    other->NormalLevels()->LegacyLoad(old, document, ids);  // without a remap the renamed key matches nothing
    EXPECT_EQ(other->NormalLevels()->At(0)->NumberOfWins(), 4);
    EXPECT_EQ(other->NormalLevels()->At(1)->NumberOfWins(), 0);
}

TEST_F(RegionTest, ADamagedUnlockedFlagIsOneErrorAndReadsAsLocked) {
    RegionData* region = MakeRegion("a", 1);
    // Unlocked beforehand, so the result shows that a damaged flag is read as locked and does not
    // leave the old state standing.
    region->Unlock();
    auto record = std::make_shared<SaveObject>();
    // Neither the text "true" nor the number 1 is converted: only a real true or false is
    // accepted. Each damaged field gets an error of its own.
    record->Set("Unlocked", "true");
    record->Set("Requested", 1);
    TestSupport::ExpectError("region a: saved Unlocked is not true or false");
    TestSupport::ExpectError("region a: saved Requested is not true or false");
    region->Load(record, document);
    EXPECT_FALSE(region->IsUnlocked());
    auto saved = std::static_pointer_cast<SaveObject>(region->Save(document));
    EXPECT_FALSE(SaveValue::AsBool(saved->Get("Unlocked")));
    EXPECT_TRUE(saved->Has("Levels"));
}

TEST_F(RegionTest, AMalformedRegionOrRepetitionFieldIsOneErrorAndTheFieldKeepsItsDefault) {
    PutLevel("n0");
    PutRepetition("rep");
    // A single reference where a list is expected is not taken as a list of one. The field stays
    // empty, while the id and the repetition levels beside it are still read.
    TestSupport::ExpectError("resources/BadRegion.json: fields._normalLevelsData: expected a list");
    Put("BadRegion", "RegionData", R"({"_uniqueId": "bad", "_normalLevelsData": "@n0", "_repetitionLevelsData": ["@rep"]})");
    RegionData* region = Load<RegionData>("BadRegion");
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->UniqueId(), "bad");
    EXPECT_EQ(region->NormalLevels()->Count(), 0);
    EXPECT_EQ(region->RepetitionLevels()->Count(), 1);

    // Items count from 0, so item 1 is "six". One bad item rejects the whole list, the valid 5
    // included.
    TestSupport::ExpectError("resources/BadSeeds.json: fields._bannedSeeds: item 1: expected an integer");
    Put("BadSeeds", "RepetitionLevelData", R"({"_uniqueId": "seeds", "_initialSeed": 5, "_bannedSeeds": [5, "six"]})");
    auto* seeds = Load<RepetitionLevelData>("BadSeeds");
    ASSERT_NE(seeds, nullptr);
    EXPECT_TRUE(seeds->BannedSeeds().empty());
    // 5 is both the initial seed and an entry of the rejected list. It is still returned, so the
    // list had no part in choosing the seed.
    EXPECT_EQ(seeds->RepetitionSeed(), 5);

    TestSupport::ExpectError("resources/BadWeight.json: fields._weight: expected a number");
    Put("BadWeight", "RandomLevel", R"({"_weight": "heavy"})");
    ASSERT_NE(Load<RandomLevel>("BadWeight"), nullptr);
    // The default weight stays when the authored one is not a number.
    EXPECT_EQ(Load<RandomLevel>("BadWeight")->Weight(), 1.0f);
}

TEST_F(RegionTest, SceneryNamesIndexesAndEquality) {
    struct Case {
        const char* asset;
        const char* scene;
        const char* bare;
        const char* index;
    };
    // The bare name drops the folders and the .unity ending. A dot in a folder, as in Scenes.v2,
    // must not be taken for the start of the ending. The index is whatever follows "Scenery" in
    // the asset name: "3" for Scenery3, nothing for CityScenery, and not necessarily digits, as
    // "Folder" shows. The folder name Sceneries does not count as a match.
    const Case cases[] = {
        {"Scenery12", "Scenes/Sceneries/CityDay.unity", "CityDay", "12"},
        {"CityScenery", "CityDay", "CityDay", ""},
        {"Campaign/Sceneries/Scenery3", "CityDay.unity", "CityDay", "3"},
        {"SceneryFolder", "Scenes/CityDay", "CityDay", "Folder"},
        {"SceneryDots", "Scenes.v2/CityDay", "CityDay", "Dots"},
    };
    for (const Case& c : cases) {
        Put(c.asset, "SceneryData", std::string(R"({"_sceneName": ")") + c.scene + "\"}");
        auto* scenery = Load<SceneryData>(c.asset);
        ASSERT_NE(scenery, nullptr) << c.asset;
        EXPECT_EQ(scenery->SceneNameAB(), c.bare) << c.scene;
        EXPECT_EQ(scenery->GetSceneryIndex(), c.index) << c.asset;
    }
    auto* a = Load<SceneryData>("Scenery12");
    // Another asset with the same scene path is equal and must have the same hash. CityScenery has
    // the same bare name, CityDay, but a different path, so it is not equal: the comparison uses
    // the full authored name.
    Put("OtherScenery", "SceneryData", R"({"_sceneName": "Scenes/Sceneries/CityDay.unity"})");
    auto* b = Load<SceneryData>("OtherScenery");
    EXPECT_TRUE(a->Equals(b));
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(a->Equals(Load<SceneryData>("CityScenery")));
    EXPECT_FALSE(a->Equals(nullptr));

    Put("Backdrop", "SceneryData", R"({"_sceneName": "X"})");
    // The naming rule is reported but does not reject the asset, which still loads.
    TestSupport::ExpectError("SceneryData Backdrop should contain Scenery in its name!");
    EXPECT_NE(Load<SceneryData>("Backdrop"), nullptr);
}

}  // namespace
