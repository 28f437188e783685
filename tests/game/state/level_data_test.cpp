/*
 * Exercises a level's play counters, events, rewards, energy cost, weapon rules, variants and save
 * records. A test writes level assets through the campaign fixture, loads them by name, drives
 * them with calls such as Start, Win and Fail, and reads the answers back. Some answers also
 * depend on a level context shared by all levels, which says whether the game runs, which variant
 * index applies and which inventory the player has; a test that sets it must set it back to null.
 * Levels are shared by name and keep their counters, so tables that need a fresh level for each
 * case number the names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/save/save_object.hpp"
#include "game/state/levels/level_context.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/game/state/campaign_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace HVFramework::Core;
using Type = LevelData::Type;

namespace {

class LevelDataTest : public CampaignTest::CampaignFixture {
protected:
    // Records the level's events in order.
    void Watch(LevelData& level) {
        connections.push_back(level.WillWin.Subscribe([this] { recorder.Add("WillWin"); }));
        connections.push_back(level.Completed.Subscribe([this] { recorder.Add("Completed"); }));
        connections.push_back(level.Won.Subscribe([this] { recorder.Add("Won"); }));
        connections.push_back(level.Failed.Subscribe([this] { recorder.Add("Failed"); }));
    }
    // Kept for the whole test, since one test watches several levels in turn.
    std::vector<Engine::Connection> connections;
};

// Answers a level's questions about its surroundings from public fields, so a test can change them
// between two reads without setting a new context.
class TestContext : public Levels::ILevelContext {
public:
    bool running = true;
    // Picks the entry that a special level takes from its A/B lists.
    int index = 0;
    // Not owned: the inventory has to outlive the time this context is set.
    User::Inventory* inventory = nullptr;
    bool IsGameRunning() const override { return running; }
    int RegionResorting() const override { return index; }
    std::string ActiveSceneName() const override { return ""; }
    User::Inventory* PlayerInventory() const override { return inventory; }
};

TEST_F(LevelDataTest, StartWinAndFailMoveTheCountersAndOnlyProgressKindsComplete) {
    struct Case {
        Type type;
        bool completes;
    };
    // Normal, Special and Pvp are the kinds that a win completes; the other four count wins but
    // are never marked completed.
    const Case cases[] = {{Type::Normal, true},      {Type::Special, true},   {Type::Pvp, true},
                          {Type::Repetition, false}, {Type::Daily, false},    {Type::WorldTour, false},
                          {Type::TimeEvent, false}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::string name = "L" + std::to_string(n++);
        PutLevel(name);
        auto* level = Load<NormalLevelData>(name);
        ASSERT_NE(level, nullptr);
        Watch(*level);
        // The asset is a NormalLevelData in each case, so the differences below come from the type
        // set here and not from the class.
        level->SetLevelType(c.type);
        // The recorder is shared by all cases, so the lines of the previous level must go first.
        recorder.Clear();

        level->Start();
        level->Fail();
        level->Start();
        level->Fail();
        // Two losses in a row. The wins that follow bring this count back to 0, while the total of
        // fails stays at 2.
        EXPECT_EQ(level->NumberOfRecentFails(), 2);
        level->Start();
        level->Win();
        level->Start();
        level->Win();

        EXPECT_EQ(level->NumberOfStarts(), 4);
        EXPECT_EQ(level->NumberOfWins(), 2);
        EXPECT_EQ(level->NumberOfFails(), 2);
        EXPECT_EQ(level->NumberOfRecentFails(), 0);
        EXPECT_EQ(level->IsCompleted(), c.completes);
        // Four plays give four attempts on a kind that can be completed, and none on the others.
        EXPECT_EQ(level->NumberOfAttempts(), c.completes ? 4 : 0);
        // Completed is raised between WillWin and Won, and again on the second win, when the level
        // is already completed. Start adds no line.
        std::vector<std::string> win = c.completes ? std::vector<std::string>{"WillWin", "Completed", "Won"}
                                                   : std::vector<std::string>{"WillWin", "Won"};
        std::vector<std::string> expected = {"Failed", "Failed"};
        for (int i = 0; i < 2; ++i) expected.insert(expected.end(), win.begin(), win.end());
        EXPECT_EQ(recorder.lines(), expected);
    }
}

TEST_F(LevelDataTest, LeavingTheCurrentLevelClearsRecentLossesAndCountersStopAtTheirLargestValue) {
    PutLevel("L");
    auto* level = Load<NormalLevelData>("L");
    level->Fail();
    level->SetIsCurrent(false);  // was not current: nothing changes
    EXPECT_EQ(level->NumberOfRecentFails(), 1);
    level->SetIsCurrent(true);
    level->Fail();
    // The loss from before the level became current still counts: 1 + 1 = 2.
    EXPECT_EQ(level->NumberOfRecentFails(), 2);
    level->SetIsCurrent(false);
    // Leaving clears only the run of recent losses; the total below keeps both.
    EXPECT_EQ(level->NumberOfRecentFails(), 0);
    EXPECT_EQ(level->NumberOfFails(), 2);

    // One more step from here would overflow a signed 32-bit counter, so each counter has to hold
    // its value.
    const int32_t max = std::numeric_limits<int32_t>::max();
    level->SetNumberOfStarts(max);
    level->SetNumberOfWins(max);
    level->SetNumberOfFails(max);
    level->Start();
    level->Win();
    level->Fail();
    EXPECT_EQ(level->NumberOfStarts(), max);
    EXPECT_EQ(level->NumberOfWins(), max);
    EXPECT_EQ(level->NumberOfFails(), max);
}

TEST_F(LevelDataTest, TheFirstWinPaysTheAuthoredRewardAndReplaysTheReducedOne) {
    // The first* values are paid before any win and the replay* values after one. A reward without
    // _xp still pays 1 XP on a normal level and 2 on a special one, while an authored 30 is paid
    // as 30. A replay pays a tenth, rounded: 30 XP become 3, and 2 XP become 0.2 and so 0.
    struct Case {
        const char* type;
        const char* reward;
        int32_t firstHard, firstXP, replayHard, replayXP;
        int64_t firstSoft, replaySoft;
    };
    // 5 x 0.1f is just above one half and rounds to 1; 5 x 0.1 is exactly one half and rounds to even.
    const Case cases[] = {
        {"NormalLevelData", R"({"_hardCurrency": 5, "_softCurrency": 2000000})", 5, 1, 1, 0, 2000000, 200000},
        {"SpecialLevelData", R"({"_hardCurrency": 5, "_softCurrency": 2000000})", 5, 2, 0, 0, 2000000, 200000},
        {"NormalLevelData", R"({"_xp": 1})", 0, 1, 0, 0, 0, 0},
        {"SpecialLevelData", R"({"_xp": 30, "_energy": 9})", 0, 30, 0, 3, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.reward);
        std::string name = "L" + std::to_string(n++);
        PutLevel(name, c.type, std::string(R"({"_missionReward": )") + c.reward + "}");
        auto* level = Load<LevelData>(name);
        ASSERT_NE(level, nullptr);
        // The test sets the type to match the asset's class.
        level->SetLevelType(std::string(c.type) == "NormalLevelData" ? Type::Normal : Type::Special);

        // Once Win has run, the same call answers with the replay reward, so a caller that wants
        // the first-win amount has to read it beforehand.
        RewardsData::Info first = level->MissionReward();  // read before Win, as the mission runtime does
        level->Win();
        RewardsData::Info replay = level->MissionReward();
        EXPECT_EQ(first.HardCurrency(), c.firstHard);
        EXPECT_EQ(first.XP(), c.firstXP);
        EXPECT_EQ(first.SoftCurrency(), c.firstSoft);
        EXPECT_EQ(replay.HardCurrency(), c.replayHard);
        EXPECT_EQ(replay.XP(), c.replayXP);
        EXPECT_EQ(replay.SoftCurrency(), c.replaySoft);
        // The base reward ignores wins: it is still 5 where MissionReward has dropped to 1 or 0.
        EXPECT_EQ(level->BaseMissionReward().HardCurrency(), c.firstHard);
    }
}

TEST_F(LevelDataTest, EnergyCostIsTheKindsBasePlusTheBiasAndSaturates) {
    struct Case {
        const char* type;
        const char* bias;
        int32_t cost;
    };
    // The base is 1 for a normal level and 2 for a special one, so a bias of 3 gives 1 + 3 = 4. In
    // the last case 2 + 2147483647 does not fit in 32 bits, and the cost stays at the maximum.
    const Case cases[] = {{"NormalLevelData", "0", 1},
                          {"SpecialLevelData", "0", 2},
                          {"NormalLevelData", "3", 4},
                          {"SpecialLevelData", "2147483647", std::numeric_limits<int32_t>::max()}};
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "E" + std::to_string(n++);
        PutLevel(name, c.type, std::string(R"({"_energyCostBias": )") + c.bias + "}");
        EXPECT_EQ(Load<LevelData>(name)->EnergyCost(), c.cost) << c.type << " " << c.bias;
    }
}

TEST_F(LevelDataTest, WeaponCategoryRulesAndTheKestrovaOnlySpecialLevel) {
    PutLevel("Free", "NormalLevelData", R"({"_allowedWeaponCatagories": 0})");
    PutLevel("Shotguns", "NormalLevelData", R"({"_allowedWeaponCatagories": 3})");
    // The flag decides here: the level answers with KestrovaRifle alone, although its mission info
    // authors category 2.
    Put("Kestrova", "SpecialLevelData", R"({"_uniqueId": "k", "MustUseKestrova": true, "_missionInfo": {"_allowedWeaponCatagories": 2}})");
    using WeaponDatas::Category;
    // The answer is true for a category that differs from the one the level asks for, None
    // included, and false for the matching one. A level with category 0 asks for nothing and so
    // answers false throughout.
    for (Category c : {Category::None, Category::KestrovaRifle, Category::AssaultRifle, Category::Shotgun, Category::Pistol}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_FALSE(Load<LevelData>("Free")->HasRecommendedWeaponCategory(c));
        EXPECT_EQ(Load<LevelData>("Shotguns")->HasRecommendedWeaponCategory(c), c != Category::Shotgun);
        EXPECT_EQ(Load<LevelData>("Kestrova")->HasRecommendedWeaponCategory(c), c != Category::KestrovaRifle);
    }
    EXPECT_EQ(Load<LevelData>("Kestrova")->AllowedWeaponCategories(), std::vector<Category>{Category::KestrovaRifle});
    // A level without a rule gives a list holding None, not an empty list.
    EXPECT_EQ(Load<LevelData>("Free")->AllowedWeaponCategories(), std::vector<Category>{Category::None});
}

TEST_F(LevelDataTest, SpecialLevelsTakeTheirABVariantsOnlyWhileTheGameRunsAndWithinTheLists) {
    // The lists differ in length, two codes and two pictures but one scene, so a single index can
    // be inside one list and outside another.
    Put("Special", "SpecialLevelData", R"({"_uniqueId": "s", "_pictureName": "plain", "_abPictureNames": ["pa", "pb"],
        "_missionInfo": {"_missionCode": "M", "_sceneName": "Scene", "_abMissionCodes": ["MA", "MB"], "_abSceneNames": ["SceneA"]}})");
    auto* level = Load<SpecialLevelData>("Special");
    auto context = std::make_shared<TestContext>();
    Levels::SetLevelContext(context);
    struct Case {
        bool running;
        int index;
        const char* code;
        const char* scene;
        const char* picture;
    };
    // Each list is checked on its own: index 1 takes "MB" and "pb" but falls back to the plain
    // scene, which has one variant. Indices 2 and -1 fall back everywhere. When the game is not
    // running, code and scene are plain while the picture still follows the index.
    const Case cases[] = {{true, 0, "MA", "SceneA", "pa"},
                          {true, 1, "MB", "Scene", "pb"},
                          {true, 2, "M", "Scene", "plain"},
                          {true, -1, "M", "Scene", "plain"},
                          {false, 1, "M", "Scene", "pb"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " " + std::to_string(c.index));
        // The level asks the context on each read, so changing the fields is enough and the asset
        // is not loaded again.
        context->running = c.running;
        context->index = c.index;
        EXPECT_EQ(level->MissionCode(), c.code);
        EXPECT_EQ(level->SceneName(), c.scene);
        EXPECT_EQ(level->PictureName(), c.picture);
    }
    // The context is shared by all levels, so one left behind would affect the tests that follow.
    Levels::SetLevelContext(nullptr);
}

TEST_F(LevelDataTest, ALentWeaponIsFoundInThePlayersInventoryOnlyWhenItIsAWeapon) {
    Put("Rifle", "WeaponDatas.WeaponData", R"({"_uniqueId": "rifle"})");
    Put("Coins", "CurrencyItemData", R"({"_uniqueId": "coins"})");
    PutLevel("Lends", "NormalLevelData", R"({"_weaponOverrideId": "rifle"})");
    PutLevel("LendsCoins", "NormalLevelData", R"({"_weaponOverrideId": "coins"})");
    PutLevel("LendsNothing");
    User::Inventory::InventoryData data;
    // The record is filled in directly, without a profile asset. The items are the same objects
    // that the level's lookup has to return.
    data._items = {Load<ItemData>("Rifle"), Load<ItemData>("Coins")};
    User::Inventory inventory(std::move(data));

    EXPECT_FALSE(Load<LevelData>("Lends")->HasWeaponOverride());  // no player inventory yet
    auto context = std::make_shared<TestContext>();
    context->inventory = &inventory;
    // The same loaded level now answers true, so the id is looked up when asked and not when the
    // level is loaded.
    Levels::SetLevelContext(context);
    EXPECT_TRUE(Load<LevelData>("Lends")->HasWeaponOverride());
    EXPECT_EQ(Load<NormalLevelData>("Lends")->Info().WeaponOverride(), Load<ItemData>("Rifle"));
    // "coins" is found in the inventory, but a currency is not a weapon, so it counts as no
    // override.
    EXPECT_FALSE(Load<LevelData>("LendsCoins")->HasWeaponOverride());
    EXPECT_FALSE(Load<LevelData>("LendsNothing")->HasWeaponOverride());
    // Cleared while the inventory still exists: the context holds a plain pointer to this local
    // object.
    Levels::SetLevelContext(nullptr);
}

TEST_F(LevelDataTest, DailyLevelsRefuseEveryMissionOperationButKeepTheirCounters) {
    Put("Daily", "DailyMissionData", R"({"_uniqueId": "d"})");
    auto* level = Load<LevelData>("Daily");
    ASSERT_NE(level, nullptr);
    // Each call is paired with its name, so a failure says which operation did not throw. The
    // lambdas refer to the local level pointer and run only inside this test.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"MapTitle", [&] { (void)level->MapTitle(); }},
        {"Title", [&] { (void)level->Title(); }},
        {"BriefMenus", [&] { (void)level->BriefMenus(); }},
        {"CurrentMissionInfo", [&] { (void)level->CurrentMissionInfo(); }},
        {"SceneName", [&] { (void)level->SceneName(); }},
        {"SceneryDetached", [&] { (void)level->SceneryDetached(); }},
        {"MissionCode", [&] { (void)level->MissionCode(); }},
        {"MissionReward", [&] { (void)level->MissionReward(); }},
        {"BaseMissionReward", [&] { (void)level->BaseMissionReward(); }},
        {"WeaponRequirements", [&] { (void)level->WeaponRequirements(); }},
        {"AllowedWeaponCategories", [&] { (void)level->AllowedWeaponCategories(); }},
        {"RequirementsBlockProgress", [&] { (void)level->RequirementsBlockProgress(); }},
        {"EnergyCost", [&] { (void)level->EnergyCost(); }},
        {"RecommendedPowerup", [&] { (void)level->RecommendedPowerup(); }},
        {"GetMissionInfos", [&] { (void)level->GetMissionInfos(); }},
        {"HasWeaponOverride", [&] { (void)level->HasWeaponOverride(); }},
        {"GetBundles", [&] { (void)level->GetBundles(); }},
        {"IsCached", [&] { (void)level->IsCached(); }},
    };
    for (const auto& [name, operation] : operations) EXPECT_THROW(operation(), NotImplementedError) << name;
    // Counters do not go through the mission, so Start and Win work here. Daily is not a
    // completing kind, which is why the win leaves the level uncompleted.
    level->SetLevelType(Type::Daily);
    level->Start();
    level->Win();
    EXPECT_EQ(level->NumberOfWins(), 1);
    EXPECT_FALSE(level->IsCompleted());
}

TEST_F(LevelDataTest, AnUnplacedLevelHasNoRegionNoSceneryAndNumberMinusOne) {
    PutLevel("Alone");
    auto* level = Load<LevelData>("Alone");
    EXPECT_EQ(level->Number(), -1);
    EXPECT_EQ(level->Region(), nullptr);
    EXPECT_EQ(level->Scenery(), nullptr);
    // A missing scenery gives an empty scene name, so callers need no null check for this one.
    EXPECT_EQ(level->ScenerySceneName(), "");
    EXPECT_FALSE(level->IsSecondary());
}

TEST_F(LevelDataTest, TheLevelRecordRoundTripsAndOlderRecordsFillStartsAndAttempts) {
    PutLevel("A");
    PutLevel("B");
    auto* a = Load<LevelData>("A");
    // Two starts, one loss and one win: the totals that the second level has to show after
    // loading.
    a->Start();
    a->Start();
    a->Fail();
    a->Win();
    auto record = a->Save(document);
    auto* b = Load<LevelData>("B");
    // The record carries the id "A", but loading it into B works all the same: the level does not
    // compare the id with its own.
    b->Load(record, document);
    EXPECT_TRUE(b->IsCompleted());
    EXPECT_EQ(b->NumberOfStarts(), 2);
    EXPECT_EQ(b->NumberOfWins(), 1);
    EXPECT_EQ(b->NumberOfFails(), 1);
    EXPECT_EQ(b->NumberOfAttempts(), 2);
    EXPECT_EQ(SaveValue::AsString(std::static_pointer_cast<SaveObject>(record)->Get("UniqueId")), "A");

    struct Case {
        bool completed;
        int wins;
        int starts, attempts;
    };
    // These records have no starts or attempts. Starts are then taken from the wins, and attempts
    // become 1 if the level was completed, else 0. So 3 wins on a completed level give 3 and 1.
    // What b held before is overwritten, not kept.
    for (const Case& c : {Case{true, 3, 3, 1}, Case{false, 2, 2, 0}}) {
        auto old = std::make_shared<SaveObject>();
        old->Set("Completed", c.completed);
        old->Set("NumberOfWins", c.wins);
        b->Load(old, document);
        EXPECT_EQ(b->NumberOfStarts(), c.starts);
        EXPECT_EQ(b->NumberOfAttempts(), c.attempts);
    }
    b->Load(HVFramework::Core::SaveValue::From(7), document);  // not a record: unchanged
    EXPECT_EQ(b->NumberOfWins(), 2);
}

TEST_F(LevelDataTest, DamagedRecordFieldsAreOneErrorEachAndReadAsTheirDefaults) {
    PutLevel("L");
    auto* level = Load<LevelData>("L");
    // Wins is the one usable field; the other four are each wrong in their own way.
    auto damaged = std::make_shared<SaveObject>();
    damaged->Set("Completed", "yes");
    damaged->Set("NumberOfWins", 4);
    damaged->Set("NumberOfFails", -3);
    damaged->Set("NumberOfStarts", "many");
    damaged->Set("NumberOfAttempts", 2.5);
    // The expected errors are announced before Load, which reports them. Text gives "not a
    // number", while -3 and 2.5 are numbers that cannot be a count.
    TestSupport::ExpectError("level L: saved Completed is not true or false");
    TestSupport::ExpectError("level L: saved NumberOfFails is not a count");
    TestSupport::ExpectError("level L: saved NumberOfStarts is not a number");
    TestSupport::ExpectError("level L: saved NumberOfAttempts is not a count");
    level->Load(damaged, document);
    EXPECT_FALSE(level->IsCompleted());
    EXPECT_EQ(level->NumberOfWins(), 4);
    EXPECT_EQ(level->NumberOfFails(), 0);
    EXPECT_EQ(level->NumberOfStarts(), 4);  // unusable, so read as an older record without it
    // Attempts are worked out as for an older record as well: the level reads as not completed, so
    // the result is 0.
    EXPECT_EQ(level->NumberOfAttempts(), 0);

    // The next save writes a whole record.
    auto saved = std::static_pointer_cast<SaveObject>(level->Save(document));
    for (const char* key : {"UniqueId", "Completed", "NumberOfWins", "NumberOfFails", "NumberOfStarts", "NumberOfAttempts"})
        EXPECT_TRUE(saved->Has(key)) << key;
    // The value written is the 4 that starts took over from the wins, so the unusable text is gone
    // after one load and save.
    EXPECT_EQ(SaveValue::AsInt(saved->Get("NumberOfStarts")), 4);
}

TEST_F(LevelDataTest, AMalformedMissionFieldIsOneErrorNamingTheFileAndFieldAndTheMissionKeepsItsDefaults) {
    struct Case {
        const char* mission;
        const char* error;
    };
    // Each mission has a well-formed code next to one bad field, which shows what happens to the
    // good part.
    const Case cases[] = {
        {R"({"_missionCode": "M", "_energyCostBias": "two"})", "resources/Bad0.json: fields._missionInfo: _energyCostBias: expected an integer"},
        {R"({"_missionCode": "M", "_allowedWeaponCatagories": 9})", "resources/Bad1.json: fields._missionInfo: _allowedWeaponCatagories: 9 is not a weapon category"},
        {R"({"_missionCode": "M", "_recommendedPowerup": -1})", "resources/Bad2.json: fields._missionInfo: _recommendedPowerup: -1 is not a power-up"},
        {R"({"_missionCode": "M", "_missionReward": {"_xp": "lots"}})", "resources/Bad3.json: fields._missionInfo: _missionReward: _xp: expected an integer"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The number has to follow the order of the table, since each expected error names its
        // file, from Bad0 to Bad3.
        std::string name = "Bad" + std::to_string(n++);
        PutLevel(name, "NormalLevelData", c.mission);
        TestSupport::ExpectError(c.error);
        auto* level = Load<NormalLevelData>(name);
        ASSERT_NE(level, nullptr) << name;
        // "M" was readable, yet the code is empty: one bad field puts the whole mission info back
        // to its defaults.
        EXPECT_EQ(level->MissionCode(), "") << name;
        // With the default bias of 0, only the normal level's base cost of 1 remains.
        EXPECT_EQ(level->EnergyCost(), 1) << name;
        EXPECT_TRUE(level->Info().SceneryShared()) << name;
        // The id lies outside the mission info, so it survives and the level itself still loads.
        EXPECT_EQ(level->UniqueId(), name);
    }
}

}  // namespace
