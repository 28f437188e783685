// One objective's progress holder: what it counts, when its definition listens (menus and mission
// loads, stops, claims), its texts without a definition, and its record.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/save/save_value.hpp"
#include "game/state/profile/profile.hpp"
#include "tests/liveops/objectives/daily_objective_fixture.hpp"

namespace DailyObjectiveTests {
namespace {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;

// Checks single progress items by hand: a test builds an item around a test definition, raises the
// menus or mission notice, makes the definition report amounts with Occur and reads the item's
// count. The two definitions differ in when they listen, one across the whole app and one inside a
// mission, and SetUp renews them for each test. Order matters, because an amount reported before
// the fitting scene notice is not counted. Other tests leave the notices aside and check the
// texts, a change of definition and the save record, including records that can be read in part or
// not at all.
class DailyObjectiveItemTest : public DailyObjectiveTest {
protected:
    void SetUp() override {
        DailyObjectiveTest::SetUp();
        appWide = MakeObjective<RandomTestObjective>("AppWide", 5);
        inMission = MakeObjective<RandomTestObjective>("InMission", 3);
        // Both fields are changed before a test builds its item, so the item meets a finished
        // in-mission kind. HeadKill also differs from DailyBonus, the answer of an item without an
        // objective.
        inMission->appWide = false;
        inMission->type = DailyObjective::DailyObjectiveType::HeadKill;
        // The assignment replaces whatever the pool held, so these two are its whole content.
        manager->_randomObjectives = {appWide, inMission};
    }
    static void MissionLoad() { App::LevelLoaded().Invoke("Level1", 1); }
    static void MenusLoad() { App::MenusLoaded().Invoke(); }
    RandomTestObjective* appWide = nullptr;
    RandomTestObjective* inMission = nullptr;
};

TEST_F(DailyObjectiveItemTest, ProgressAddsEveryReportedAmountPastTheRequiredOneAndAnnouncesOnlyChanges) {
    DailyObjectiveItem item(appWide);
    std::vector<std::pair<int32_t, int32_t>> changes;
    Engine::Connection listening = item.ObjectiveCompletedAmountChanged.Subscribe(
        [&](int32_t oldAmount, int32_t newAmount) { changes.emplace_back(oldAmount, newAmount); });
    // The item was made outside a notice, so its definition begins to listen here; without this
    // load the 3 and the 4 below would be lost.
    MenusLoad();
    appWide->Occur(3);
    EXPECT_TRUE(item.Processing());
    appWide->Occur(4);
    EXPECT_EQ(item.CompletedAmount(), 7) << "no cap at the required 5";
    EXPECT_TRUE(item.Completed());
    EXPECT_TRUE(item.CanClaim());
    // Reporting 0 leaves 7 + 0 = 7 and setting 7 stores the same value again, so neither may add a
    // third pair to the list.
    appWide->Occur(0);
    item.SetCompletedAmount(7);
    EXPECT_EQ(changes, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {3, 7}})) << "unchanged values raise nothing";
}

TEST_F(DailyObjectiveItemTest, AnAppWideKindStartsAtTheFirstMenusLoadItsItemHearsAndStopsWithTheItem) {
    auto item = std::make_shared<DailyObjectiveItem>(appWide);
    EXPECT_FALSE(appWide->Initialized()) << "made outside a notice, it waits for the next menus load";
    // Nothing listens yet, so this amount is dropped and not kept for later: the count after the
    // menus load is 1, not 2.
    appWide->Occur(1);
    EXPECT_EQ(item->CompletedAmount(), 0);
    MenusLoad();
    EXPECT_EQ(appWide->appStarts, 1);
    appWide->Occur(1);
    EXPECT_EQ(item->CompletedAmount(), 1);
    MissionLoad();
    EXPECT_TRUE(appWide->Initialized()) << "a mission load leaves the app-wide listening on";
    item->Stop();
    EXPECT_FALSE(appWide->Initialized());
    MenusLoad();
    EXPECT_EQ(appWide->appStarts, 1) << "a stopped item hears no more scene loads";
}

TEST_F(DailyObjectiveItemTest, AnInMissionKindListensFromAMissionLoadToTheNextMenusLoadThroughARetry) {
    DailyObjectiveItem item(inMission);
    MissionLoad();
    EXPECT_TRUE(inMission->IsExcuteInLevelAction());
    inMission->Occur(1);
    MissionLoad();  // a retry: the kind is still registered with the previous mission
    EXPECT_EQ(inMission->levelStarts, 2);
    EXPECT_TRUE(inMission->Initialized());
    MenusLoad();
    EXPECT_FALSE(inMission->IsExcuteInLevelAction()) << "the menus end the in-mission listening";
    // Two mission loads are followed by one finalize, since the retry restarts the kind and the
    // menus end it.
    EXPECT_EQ(inMission->levelFinalizes, 1);
    // Reported from the menus, where the kind no longer listens, so the count stays at the 1 from
    // the mission.
    inMission->Occur(1);
    EXPECT_EQ(item.CompletedAmount(), 1);
    MissionLoad();
    inMission->Occur(1);
    EXPECT_EQ(item.CompletedAmount(), 2) << "the next mission after the menus counts again";
}

TEST_F(DailyObjectiveItemTest, ItemsMadeByARollDuringAMenusLoadFirstListenAtTheNextSceneLoad) {
    // A pool of one makes the roll's result certain, so index 0 below must be the app-wide kind.
    manager->_randomObjectives = {appWide};
    StartDay();
    ASSERT_EQ(manager->TotalObjectiveCount(), 1);
    EXPECT_EQ(appWide->appStarts, 0) << "the roll's own notice does not reach the new item";
    MenusLoad();
    EXPECT_EQ(appWide->appStarts, 1);
    appWide->Occur(2);
    EXPECT_EQ(manager->SelectedObjectiveItems()[0]->CompletedAmount(), 2);
}

TEST_F(DailyObjectiveItemTest, AClaimedItemStopsPaysOnceAndNeverListensAgain) {
    appWide->_reward.Rewards().emplace_back(App::User()->HardCurrencyData(), 4);
    // Read before the claim, so the payment shows as a difference of 4 whatever the profile starts
    // with.
    const int32_t balance = App::User()->HardCurrency();
    DailyObjectiveItem item(appWide);
    MenusLoad();
    appWide->Occur(5);
    item.Claim();
    EXPECT_EQ(App::User()->HardCurrency(), balance + 4);
    EXPECT_TRUE(item.Claimed());
    EXPECT_TRUE(item.ClaimedNotified());
    EXPECT_FALSE(appWide->Initialized()) << "the claim finalizes the kind";
    EXPECT_EQ(appWide->NotifyCompletedHandler.ListenerCount(), 0u);
    // Init and a menus load are both tried after the claim; a start from either would raise
    // appStarts to 2.
    item.Init();
    MenusLoad();
    EXPECT_EQ(appWide->appStarts, 1) << "Init does nothing for a claimed item";
}

TEST_F(DailyObjectiveItemTest, AnItemWithoutAnObjectiveHasSafeAnswersAndIgnoresSceneLoads) {
    DailyObjectiveItem item(nullptr);
    // The fallback is 1 and not 0, so an item without an objective and with a count of 0 does not
    // reach its requirement.
    EXPECT_EQ(item.RequiredAmount(), 1);
    EXPECT_EQ(item.ObjectiveTitle(), "");
    EXPECT_EQ(item.ObjectiveDescription(), "");
    EXPECT_EQ(item.ObjectiveSprite(), "");
    EXPECT_EQ(item.ObjectiveReward(), nullptr);
    EXPECT_EQ(item.DailyType(), DailyObjective::DailyObjectiveType::DailyBonus);
    MenusLoad();
    MissionLoad();
    item.Claim();
    EXPECT_FALSE(item.Claimed()) << "nothing to claim";
}

TEST_F(DailyObjectiveItemTest, TheItemShowsItsDefinitionsLocalizedTextsIconRewardAndType) {
    Engine::Localization::Set("InMissionTitle", "Headshots");
    Engine::Localization::Set("InMissionDescription", "Score headshots");
    DailyObjectiveItem item(inMission);
    EXPECT_EQ(item.ObjectiveTitle(), "Headshots");
    EXPECT_EQ(item.ObjectiveDescription(), "Score headshots");
    EXPECT_EQ(item.ObjectiveSprite(), "InMissionIcon");
    // Compared by address: the item hands out the definition's own reward object, not a copy.
    EXPECT_EQ(item.ObjectiveReward(), &inMission->Reward());
    EXPECT_EQ(item.DailyType(), DailyObjective::DailyObjectiveType::HeadKill);
    EXPECT_EQ(item.RequiredAmount(), 3);
}

TEST_F(DailyObjectiveItemTest, SettingTheSameOrNoObjectiveChangesNothing) {
    DailyObjectiveItem item(appWide);
    item.SetCompletedAmount(2);
    int changed = 0;
    Engine::Connection listening = item.ObjectiveDataChanged.Subscribe([&] { ++changed; });
    // Neither call may touch the count: null is ignored and the same definition is no change, so
    // the 2 survives and no notice is raised.
    item.SetObjectiveData(nullptr);
    item.SetObjectiveData(appWide);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(item.CompletedAmount(), 2);
}

TEST_F(DailyObjectiveItemTest, TheRecordKeepsItsKeysInOrderAndReadsBackWhatItCan) {
    DailyObjectiveItem item(inMission);
    // 4 is above the required 3, so the record has to carry the raw count without cutting it down.
    item.SetCompletedAmount(4);
    // Just one of the two flags is set, so swapping them while writing or reading would show in
    // the checks below.
    item.SetClaimedNotified(true);
    auto record = std::dynamic_pointer_cast<SaveObject>(item.Save(document));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Keys(*record), (std::vector<std::string>{"ObjectiveId", "CompletedAmount", "Claimed", "ClaimNotified"}));
    DailyObjectiveItem back(record, document);
    EXPECT_EQ(back.ObjectiveData(), inMission);
    EXPECT_EQ(back.CompletedAmount(), 4);
    EXPECT_FALSE(back.Claimed());
    EXPECT_TRUE(back.ClaimedNotified());

    DailyObjectiveItem none(nullptr);
    auto noneRecord = std::dynamic_pointer_cast<SaveObject>(none.Save(document));
    ASSERT_NE(noneRecord, nullptr);
    // Without an objective the id key is left out altogether, not written as an empty value.
    EXPECT_FALSE(noneRecord->Has("ObjectiveId"));

    struct Case {
        const char* name;
        HVFramework::Core::SaveValuePtr value;
        bool found;
        int32_t amount;
    };
    auto unknown = std::make_shared<SaveObject>();
    unknown->Set("ObjectiveId", "Retired");
    // This 3 is dropped along with the id that cannot be found: the item reads back with no
    // objective and a count of 0.
    unknown->Set("CompletedAmount", 3);
    auto wrongKinds = std::make_shared<SaveObject>();
    wrongKinds->Set("ObjectiveId", "AppWide");
    // The text in place of a count reads as 0 and the number in place of a flag as false, while
    // the valid id beside them is still used.
    wrongKinds->Set("CompletedAmount", "many");
    wrongKinds->Set("Claimed", 7);
    auto onlyId = std::make_shared<SaveObject>();
    onlyId->Set("ObjectiveId", "AppWide");
    const Case cases[] = {{"not a record", SaveValue::From(5), false, 0},
                          {"an id no longer authored", unknown, false, 0},
                          {"values of the wrong kinds", wrongKinds, true, 0},
                          {"only the id", onlyId, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyObjectiveItem read(c.value, document);
        EXPECT_EQ(read.ObjectiveData() != nullptr, c.found);
        EXPECT_EQ(read.CompletedAmount(), c.amount);
        EXPECT_FALSE(read.Claimed());
    }
}

}  // namespace
}  // namespace DailyObjectiveTests
