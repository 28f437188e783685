// The head-up display's surface in the shipped interface scene: the hand's layout and its clip, the
// objective line, the kill-camera view, and the fire events as the controller wires them.
#include <gtest/gtest.h>

#include "engine/ui/ui_driver.hpp"
#include "game/player/character_focus.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/player/hud/ui_hud_clip.hpp"
#include "tests/game/mission/mission_fixture.hpp"

using namespace MissionTests;
using Kestrova::UI::Game::GameScreen::UIHUD;
using Kestrova::UI::Game::GameScreen::UIHUDClip;

namespace {

// One list shared by both recorders, so that the order of calls across the two objects can be
// compared. It lives as long as the process, and SetUp therefore empties it for each test.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// The overrides do not call the base class, so a fire event is only noted and no shot is made.
class RecordingShooter final : public Player::CharacterShooter {
public:
    void ShootDown() override { Calls().push_back("shooter down"); }
    void ShootUp() override { Calls().push_back("shooter up"); }
};
class RecordingFocus final : public Player::CharacterFocus {
public:
    void FocusStart() override { Calls().push_back("focus start"); }
    void FocusEnd() override { Calls().push_back("focus end"); }
    // Stays, as a focus would in a build without power-ups (the shipped one removes itself).
    void Start() override {}
};

// Adds the recorders and HUD lookups to the mission fixture. The lookups search the scene on each
// call, so they must not be used before a mission is loaded.
class UIHudTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Calls().clear();
        Engine::RegisterType<RecordingShooter>("Tests.RecordingShooter");
        Engine::RegisterType<RecordingFocus>("Tests.RecordingFocus");
    }
    static UIHUD* Hud() { return Engine::UI::Driver::Find(kHud)->GetComponent<UIHUD>(); }
    // Works for the hidden layout too, which lets a test show that the other hand's clip was left
    // alone.
    static UIHUDClip* Clip(const char* hand) {
        return Engine::UI::Driver::Find(std::string(kHud) + "/" + hand + "/Clip")->GetComponent<UIHUDClip>();
    }
    // A mission whose player has a recording shooter and focus.
    RecordingLevelController* LoadRecordingPlayer() {
        // The order matters: this writes the scene into the source, then the text is read, changed
        // and written back, and only then is the mission loaded from it.
        DescribeMission(nlohmann::json::object());
        nlohmann::json scene = nlohmann::json::parse(*source->Read("scenes/TestMission.json"));
        for (auto& object : scene["objects"])
            if (object["id"] == "player")
                object["components"] = {{{"type", "Tests.RecordingShooter"}}, {{"type", "Tests.RecordingFocus"}}};
        source->Set("scenes/TestMission.json", scene.dump());
        return LoadMission();
    }
};

}  // namespace

// The focus comes first on the release as well, not in mirrored order: focus end, then shooter up.
// Swapping the subscriptions in the controller would change this list.
TEST_F(UIHudTest, FireEventsReachTheFocusBeforeTheShooter) {
    ASSERT_NE(LoadRecordingPlayer(), nullptr);
    Briefing()->OnStartMission();
    Hud()->OnFireDown();
    Hud()->OnFireUp();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"focus start", "shooter down", "focus end", "shooter up"}));
}

TEST_F(UIHudTest, ALeftHandedPlayerSeesTheLeftLayoutAndOnlyItsClipChanges) {
    Hub();
    // Set before the mission is loaded, because the layout is checked as the HUD shows it after
    // its start.
    App::SetHandRight(false);
    DescribeMission(nlohmann::json::object());
    ASSERT_NE(LoadMission(), nullptr);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(Visible(std::string(kHud) + "/Left/Shoot"));
    EXPECT_FALSE(Engine::UI::Driver::Find(std::string(kHud) + "/Right")->activeSelf());
    // Remembered rather than written as a number, since the right clip's starting amount does not
    // matter, only that 3 never reaches it.
    const int32_t rightBefore = Clip("Right")->BulletAmount();
    Hud()->SetAmmoInfo(3);
    Hud()->SetClipSize(7);
    EXPECT_EQ(Clip("Left")->BulletAmount(), 3);
    EXPECT_EQ(Text(std::string(kHud) + "/Left/Clip/Ammo"), "3");
    EXPECT_EQ(Text(std::string(kHud) + "/Left/Clip/ClipSize"), "7");
    EXPECT_EQ(Clip("Right")->BulletAmount(), rightBefore);
}

// An empty text hides the whole objective line instead of leaving an empty box. The kill-camera
// view is entered last because it takes away the controls, and this test does not bring them back.
TEST_F(UIHudTest, TheObjectiveHidesForAnEmptyTextAndTheKillCameraViewStripsTheControls) {
    DescribeMission(nlohmann::json::object());
    ASSERT_NE(LoadMission(), nullptr);
    Briefing()->OnStartMission();
    TestSupport::Driver::StepFrames(1);
    Hud()->ShowObjective("FIND HIM");
    EXPECT_TRUE(Visible(std::string(kHud) + "/Objective"));
    EXPECT_EQ(Text(std::string(kHud) + "/Objective/Text"), "FIND HIM");
    Hud()->ShowObjective("");
    EXPECT_FALSE(Visible(std::string(kHud) + "/Objective"));

    Hud()->ShowKillCam();
    // activeSelf shows that each control was switched off itself, not merely hidden by a parent.
    for (const char* control : {"Right/Shoot", "Right/Clip", "Pause", "Zoom", "Messages", "Right/Powerups"})
        EXPECT_FALSE(Engine::UI::Driver::Find(std::string(kHud) + "/" + control)->activeSelf()) << control;

    Engine::GameObject* blood = Engine::UI::Driver::Find(std::string(kHud) + "/Blood");
    // The parent is switched on by hand, so the later check that it is off can only be met by
    // CloseBlood.
    blood->SetActive(true);
    Hud()->ShowBlood(true);
    EXPECT_TRUE(Engine::UI::Driver::Find(std::string(kHud) + "/Blood/Screen")->activeSelf());
    LevelController::Instance()->CloseBlood();
    EXPECT_FALSE(blood->activeSelf());
}
