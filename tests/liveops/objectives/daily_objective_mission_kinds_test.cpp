// The in-mission kinds: wins and kills filtered by the selected mission, headshots, power-ups, and the
// retried mission that counts nothing until the menus load again.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/player/powerups/powerup_control.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/liveops/objectives/daily_objective_kinds_fixture.hpp"

namespace DailyObjectiveKindsTests {
namespace {

using Player::Powerup::PowerupControl;
using Player::Powerup::PowerupData;

// Fixture for the mission kinds. BeforeHub widens the first region so that it offers a level of
// each type the tests need, Select makes one of them the current mission, and the tests then fire
// the mission controller's events by hand and read the amounts the tracked items have counted.
class MissionKindsTest : public DailyObjectiveKindsTest {
protected:
    // The shipped first region has one repetition level (index 0, the multi-kill missions) and no special
    // one; here the wanted level (index 1), a third repetition level and a special level follow.
    void BeforeHub() override {
        // Works on parsed copies of the shipped JSON and puts the results in the resource source
        // under resource paths. A level is tied to the region by an "@Campaign/Levels/..."
        // reference, so the pushed name and the path given to Set must match.
        nlohmann::json region = ShippedResource("Campaign/Regions/Region1");
        for (const char* name : {"Region1Wanted", "Region1Third"}) {
            // Push order decides the index Select uses. The shipped list has one entry, so
            // Region1Wanted lands at 1 and Region1Third at 2; swapping the names would swap the
            // expected counts of the "wanted" and "another repetition" cases.
            region["fields"]["_repetitionLevelsData"].push_back(std::string("@Campaign/Levels/") + name);
            nlohmann::json level = ShippedResource("Campaign/Levels/Region1Repetition");
            // Both levels are copied from the same shipped repetition level, so without a new id
            // they would share that level's unique id.
            level["fields"]["_uniqueId"] = std::string("test_") + name;
            source->Set(std::string("resources/Campaign/Levels/") + name + ".json", level.dump());
        }
        nlohmann::json special = ShippedResource("Campaign/Levels/Region2Special1");
        special["fields"]["_uniqueId"] = "test_Region1Special";
        source->Set("resources/Campaign/Levels/Region1Special.json", special.dump());
        region["fields"]["_specialLevelsData"].push_back("@Campaign/Levels/Region1Special");
        // The region is written last because dump takes the text as it is at that moment: both
        // repetition references and the special reference must already be in the lists.
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
    }
    static nlohmann::json ShippedResource(const std::string& name) {
        std::ifstream in(std::string(KESTROVA_CONTENT_DIR) + "/resources/" + name + ".json");
        // This check names the missing resource but does not stop; parsing the unreadable stream
        // then throws, which ends the set-up instead of going on with empty data.
        EXPECT_TRUE(in.good()) << name;
        return nlohmann::json::parse(in);
    }

    static RegionData* FirstRegion() { return App::User()->Regions().At(0); }
    // Selects a level of that type in the first region; a repetition level by its index.
    static void Select(LevelData::Type type, int repetitionIndex) {
        // Returns void because the ASSERT macros need it. A failing ASSERT leaves only this
        // helper, so the calling test goes on with whatever was selected before.
        RegionData* region = FirstRegion();
        ASSERT_NE(region, nullptr);
        RegionData::LevelList* list = (*region)[type];
        ASSERT_NE(list, nullptr);
        // The index matters only for repetition levels; the other types take the first level of
        // their list whatever the caller passes.
        LevelData* level = list->At(type == LevelData::Type::Repetition ? repetitionIndex : 0);
        ASSERT_NE(level, nullptr);
        App::User()->Regions().SetSelected(region);
        region->SetSelectedRepetitionIndex(repetitionIndex);
        App::SetSelectedLevel(level);
        // Reads the selection back, so that a selection that did not take effect shows up here and
        // not as a puzzling wrong count later.
        ASSERT_EQ(App::SelectedLevel(), level);
        ASSERT_EQ(level->LevelType(), type);
        if (type == LevelData::Type::Repetition) {
            ASSERT_EQ(region->SelectedRepetitionIndex(), repetitionIndex);
        }
    }
};

// Nine kinds listen to one mission at the same time. For each selected mission the test fires one
// win and one kill and checks which of the nine moved, so a kind that counts too much is caught as
// well as one that counts too little.
TEST_F(MissionKindsTest, AWinCountsForTheWinKindsWhoseMissionWasPlayedAndAKillForTheKillKinds) {
    // The order here is the column order of the counted lists below; adding or moving a kind means
    // changing every row.
    const std::vector<std::string> kinds = {"FirstWin",          "AnyLevelWin",      "NormalLevelWin", "SpecialLevelWin",
                                            "WantedLevelWin",    "MultiKillLevelWin", "AnyTargetKill", "NormalTargetKill",
                                            "MultiKillTargetKill"};
    std::vector<std::unique_ptr<DailyObjectiveItem>> items;
    for (const std::string& kind : kinds) items.push_back(Track(kind));
    MenusLoaded();
    // One controller serves all the cases, and the selection changes only after the mission was
    // entered. The kinds must therefore look at the selected mission when the event arrives, not
    // when they start listening.
    RecordingLevelController* controller = EnterMission();
    ASSERT_NE(controller, nullptr);

    struct Case {
        const char* mission;
        LevelData::Type type;
        int repetitionIndex;
        std::vector<int32_t> counted;  // per kind above, after one win and one kill
    };
    // Reading a row, for "wanted": the win counts for FirstWin, AnyLevelWin and WantedLevelWin
    // (columns 0, 1 and 4) and the kill only for AnyTargetKill (column 6). The last case is a
    // repetition level at index 2, which is neither wanted nor multi-kill, so just the two general
    // win kinds and the general kill kind move.
    const Case cases[] = {
        {"normal", LevelData::Type::Normal, 0, {1, 1, 1, 0, 0, 0, 1, 1, 0}},
        {"special", LevelData::Type::Special, 0, {1, 1, 0, 1, 0, 0, 1, 0, 0}},
        {"wanted", LevelData::Type::Repetition, 1, {1, 1, 0, 0, 1, 0, 1, 0, 0}},
        {"multi-kill", LevelData::Type::Repetition, 0, {1, 1, 0, 0, 0, 1, 1, 0, 1}},
        {"another repetition", LevelData::Type::Repetition, 2, {1, 1, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        Select(c.type, c.repetitionIndex);
        std::vector<int32_t> before;
        // Amounts add up from case to case, so each case compares with its own starting values.
        // FirstWin, for one, gains 1 in every row and is 5 higher after the loop.
        for (const auto& item : items) before.push_back(item->CompletedAmount());
        controller->OnWin.Invoke();
        // The target is null on purpose: the kill kinds are told apart by the selected mission
        // alone. The second argument marks a headshot.
        controller->OnTargetEliminated(nullptr, false);
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i]->CompletedAmount() - before[i], c.counted[i]) << kinds[i];
    }
}

// Two mission kinds with different event sources go through a mission, a retry and a return to the
// menus. HeadKill listens to one controller object, PowerupUsed to a static event, and that is why
// the retry affects only the first.
TEST_F(MissionKindsTest, HeadshotsInARetriedMissionCountNothingUntilTheMenusLoadAgain) {
    std::unique_ptr<DailyObjectiveItem> headshots = Track("HeadKill");
    std::unique_ptr<DailyObjectiveItem> powerups = Track("PowerupUsed");
    auto* powerupKind = Definition<DailyObjective::PowerupUsedObjective>("PowerupUsed");
    ASSERT_NE(powerupKind, nullptr);
    ASSERT_NE(powerupKind->Data(), nullptr);
    // The event is fired with the very power-up the definition holds, since the kind ignores
    // others.
    PowerupData* precision = powerupKind->Data();
    MenusLoaded();

    RecordingLevelController* controller = EnterMission();
    ASSERT_NE(controller, nullptr);
    controller->OnTargetEliminated(nullptr, true);
    controller->OnTargetEliminated(nullptr, false);
    PowerupControl::PowerUpUsed.Invoke(precision);
    EXPECT_EQ(headshots->CompletedAmount(), 1) << "a body kill is no headshot";
    EXPECT_EQ(powerups->CompletedAmount(), 1);
    EXPECT_TRUE(headshots->ObjectiveData()->IsExcuteInLevelAction());

    // Without MenusLoaded in between, the definition is still started from the first mission, so
    // loading the second one does not bind it to the new controller. The headshot below reaches
    // nobody, while the power-up goes from 1 to 2.
    LeaveMission();
    controller = EnterMission();  // the retry: no menus load in between
    ASSERT_NE(controller, nullptr);
    controller->OnTargetEliminated(nullptr, true);
    PowerupControl::PowerUpUsed.Invoke(precision);
    EXPECT_EQ(headshots->CompletedAmount(), 1) << "still bound to the previous mission's controller";
    EXPECT_EQ(powerups->CompletedAmount(), 2) << "the power-up event is class-wide";

    LeaveMission();
    // The menus load finalizes the in-mission listening and clears both flags. That reset is what
    // lets the next mission load start the kind again on its own controller.
    MenusLoaded();
    EXPECT_FALSE(headshots->ObjectiveData()->IsExcuteInLevelAction());
    EXPECT_FALSE(headshots->ObjectiveData()->Initialized());
    PowerupControl::PowerUpUsed.Invoke(precision);
    EXPECT_EQ(powerups->CompletedAmount(), 2) << "the menus end the in-mission listening";
    controller = EnterMission();
    ASSERT_NE(controller, nullptr);
    controller->OnTargetEliminated(nullptr, true);
    EXPECT_EQ(headshots->CompletedAmount(), 2) << "the next mission after the menus counts again";
}

// Checks the power-up filter from three sides: another power-up, a null one, and a definition
// whose own power-up has been taken away.
TEST_F(MissionKindsTest, ThePowerupKindCountsOnlyItsOwnPowerupAndNothingWithoutOne) {
    auto* kind = Definition<DailyObjective::PowerupUsedObjective>("PowerupUsed");
    ASSERT_NE(kind, nullptr);
    auto* precision = Engine::Resources::Load<PowerupData>("Items/PowerupPrecision");
    auto* slowMotion = Engine::Resources::Load<PowerupData>("Items/PowerupSlowMotion");
    ASSERT_NE(precision, nullptr);
    ASSERT_NE(slowMotion, nullptr);
    // Makes sure the definition really is authored with the precision power-up; otherwise the zero
    // and one expected below would prove nothing about the filter.
    ASSERT_EQ(kind->Data()->UniqueId(), precision->UniqueId());
    std::unique_ptr<DailyObjectiveItem> item = Track("PowerupUsed");
    MenusLoaded();
    LevelLoaded();  // no mission controller needed for the class-wide event

    PowerupControl::PowerUpUsed.Invoke(slowMotion);
    PowerupControl::PowerUpUsed.Invoke(nullptr);
    EXPECT_EQ(item->CompletedAmount(), 0);
    PowerupControl::PowerUpUsed.Invoke(precision);
    EXPECT_EQ(item->CompletedAmount(), 1);

    // The definition is changed while it is still listening, so the event does arrive and has to
    // be turned down by the check on the missing power-up.
    kind->SetData(nullptr);
    PowerupControl::PowerUpUsed.Invoke(precision);
    EXPECT_EQ(item->CompletedAmount(), 1) << "without a power-up it never counts";
}

// HeadKill needs a controller to bind to. A level load without one must leave it uninitialized,
// because a kind already marked as started would not bind when the real mission loads.
TEST_F(MissionKindsTest, AMissionKindStartsOnlyWithAMissionControllerAndTriesAgainAtTheNextMissionLoad) {
    std::unique_ptr<DailyObjectiveItem> item = Track("HeadKill");
    DailyObjectiveData* definition = item->ObjectiveData();
    ASSERT_FALSE(definition->UseInAppAction());
    ASSERT_TRUE(definition->UseInLevelAction());
    MenusLoaded();
    LevelLoaded();  // no mission scene
    EXPECT_FALSE(definition->Initialized());
    RecordingLevelController* controller = EnterMission();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(definition->Initialized());
    controller->OnTargetEliminated(nullptr, true);
    EXPECT_EQ(item->CompletedAmount(), 1);
    // Stopping the item also finalizes its definition: the same controller fires again, but the
    // amount stays at 1 and the definition can be started afresh.
    item->Stop();
    controller->OnTargetEliminated(nullptr, true);
    EXPECT_EQ(item->CompletedAmount(), 1) << "a stopped item lets the mission go";
    EXPECT_FALSE(definition->Initialized());
}

}  // namespace
}  // namespace DailyObjectiveKindsTests
