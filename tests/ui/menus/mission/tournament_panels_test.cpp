// The tournament screens' start panel: it starts the selected level after the same checks as the map,
// without the map's sounds or its special-operations page.
#include <string>

#include "tests/ui/menus/mission/mission_menus_fixture.hpp"
#include "ui/menus/mission/ui_missions.hpp"

namespace MissionMenusTests {
namespace {

using Kestrova::UI::Menus::Mission::UIMissions;

// Opens the tournament window directly and counts how often its panel announces a start. The count
// separates a start held back by a check from one announced but not yet loading.
class TournamentPanelsTest : public MissionMenusTest {
protected:
    void SetUp() override {
        MissionMenusTest::SetUp();
        CompleteFirstRegionNormals(4);
        // OpenMenus can fail fatally inside its own call; without this wrapper SetUp would go on
        // and use menus that are not there.
        ASSERT_NO_FATAL_FAILURE(OpenMenus());
        panel = Menus()->transform()->Find("Windows/TournamentMissionsWindow")->gameObject()->GetComponent<UIMissions>();
        ASSERT_NE(panel, nullptr);
        panel->Show();
        Settle();
        willStart = panel->WillStartMission.Subscribe([this] { ++willStarts; });
    }
    static constexpr const char* Panel = "Menus/Windows/TournamentMissionsWindow/";

    UIMissions* panel = nullptr;
    int willStarts = 0;
    Engine::Connection willStart;
};

// No frame is stepped after the energy is raised: the start must happen inside SetEnergy itself.
// The earlier count of 0 shows that the first press got no further than the popup.
TEST_F(TournamentPanelsTest, AnEnergyRiseWithThePopupOpenRunsTheChecksAgainAtOnce) {
    EXPECT_EQ(Text(std::string(Panel) + "Info/Title"), App::SelectedLevel()->Title());
    Profile()->SetEnergy(0);
    ASSERT_TRUE(Click(std::string(Panel) + "Start"));
    Settle();
    ASSERT_TRUE(PopupVisible("NotEnoughEnergyPopup"));
    EXPECT_EQ(willStarts, 0);
    Profile()->SetEnergy(30);
    EXPECT_EQ(willStarts, 1) << "within the energy notice";
    EXPECT_TRUE(App::LevelLoading());
}

// The announcement comes inside StartMission and loading follows a frame later, so the two are
// checked on either side of a single step.
TEST_F(TournamentPanelsTest, AnUncompletedSpecialLevelPlaysOneFrameLaterWithoutThePage) {
    RegionData* second = Regions().At(1);
    second->Unlock();
    Regions().SetSelectedLevel(*second->SpecialLevels()->At(0));
    Settle();
    panel->StartMission();
    EXPECT_EQ(willStarts, 1);
    EXPECT_FALSE(App::LevelLoading()) << "not in the same frame";
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(App::LevelLoading());
    EXPECT_EQ(App::CurrentLevel(), second->SpecialLevels()->At(0));
    EXPECT_NE(CurrentName(), "Special");
}

}  // namespace
}  // namespace MissionMenusTests
