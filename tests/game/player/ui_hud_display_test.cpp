// The head-up display in the shipped interface scene: the zoom value and its announcement, the fire
// events and the shot effect, the manual reload, the zoom labels, the zombie attack, the power-up tips,
// the headshot celebration and the warning stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/transform.hpp"
#include "game/player/hud/hud_warnings.hpp"
#include "game/player/hud/ui_hud_message.hpp"
#include "game/player/kill_cam_face.hpp"
#include "game/player/powerups/ui_powerup_button.hpp"
#include "game/state/app/app.hpp"
#include "tests/game/player/player_fixture.hpp"

using namespace PlayerTests;
using Kestrova::UI::Game::GameScreen::UIHUD;
using WarningType = HUDWarnings::WarningType;

namespace {

// The root for Part, so the tests name HUD parts by their path below it.
constexpr const char* kHudPath = "GameUICanvas/GameUI/HUD";

// A kill camera the test finishes by hand.
class TestKillCamera final : public Engine::Behaviour, public Player::IKillCamera {
public:
    // Hands out the public member itself, so raising Finished in a test reaches whoever subscribed
    // through the interface.
    Engine::Event<>& FinishedEvent() override { return Finished; }
    // Showing does nothing, and so the camera never finishes by itself. The length of the kill
    // camera is entirely in the test's hands.
    void Show(Engine::Transform*, Engine::Transform*, const Engine::Vector3&) override {}
    Engine::Event<> Finished;
    static void Reflect(auto&) {}
};

// The tests run against the shipped scene, so they depend on its object names and paths. Renaming
// a HUD part there breaks the lookups here.
class UIHudDisplayTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Registered before a mission is loaded, so that the headshot test can add the component
        // to an object.
        Engine::RegisterType<TestKillCamera>("Tests.KillCamera");
    }
    // Gives null when the mission does not load, and then Play is skipped. Callers must assert on
    // the result before they touch the HUD.
    TestLevelController* LoadAndPlay() {
        TestLevelController* level = LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object());
        if (level) Play();
        return level;
    }
    // Finds inactive parts as well, which the checks for hidden indicators rely on.
    static Engine::GameObject* Part(const std::string& path) { return Engine::UI::Driver::Find(std::string(kHudPath) + "/" + path); }
    // The clip names played by one source, in order of playing. The log grows until ClearPlays, so
    // a test that counts sounds must clear it first or expect everything since the start.
    static std::vector<std::string> Clips(const std::string& source) {
        std::vector<std::string> clips;
        for (const Engine::AudioPlay& play : Engine::Audio::Plays())
            if (play.source == source) clips.push_back(play.clip);
        return clips;
    }
};

}  // namespace

// Two values are kept apart: the current zoom and the one last announced. ZoomChanged is raised
// only when a new value differs from the last announced one, and that one moves on only when
// somebody is listening.
TEST_F(UIHudDisplayTest, TheZoomValueIsStoredClampedAndAnnouncedOnlyToListenersOfANewValue) {
    ASSERT_NE(LoadAndPlay(), nullptr);
    UIHUD* hud = Hud();
    hud->SetCurrentZoom(1.7f);
    EXPECT_EQ(hud->CurrentZoom(), 1.0f);
    EXPECT_EQ(hud->Slider()->value(), 1.0f) << "the slider clamps what it was given";
    hud->SetCurrentZoom(0.0f);

    // Nobody listens: the announced value stays where it was (0).
    hud->SetCurrentZoom(0.5f);
    int announced = 0;
    Engine::Connection listen = hud->ZoomChanged.Subscribe([&] { ++announced; });
    // The current value really changes here, from 0.5 to 0. Nothing is raised because the
    // comparison is with the announced 0 and not with the current 0.5.
    hud->SetCurrentZoom(0.0f);
    EXPECT_EQ(announced, 0) << "0 is the value last announced";
    hud->SetCurrentZoom(0.3f);
    EXPECT_EQ(announced, 1);
    hud->SetCurrentZoom(0.3f);
    EXPECT_EQ(announced, 1) << "an equal value raises nothing";
    // The slider is a second way in. It takes the same path as SetCurrentZoom and raises the event
    // once, not once for the slider and again for the value.
    hud->Slider()->set_value(0.6f);
    EXPECT_FLOAT_EQ(hud->CurrentZoom(), 0.6f) << "the slider's own change reaches the value";
    EXPECT_EQ(announced, 2);
    // The third way in stores the value and moves the slider, yet stays silent, although the
    // slider's own change two steps earlier did announce.
    hud->OnChangeZoomValue(0.2f);
    EXPECT_FLOAT_EQ(hud->CurrentZoom(), 0.2f);
    EXPECT_FLOAT_EQ(hud->Slider()->value(), 0.2f);
    EXPECT_EQ(announced, 2) << "the camera's report is not announced";
}

// The press and the release together leave one effect, not two, and it hangs under the shoot
// button of the hand in use. The checks at 1.9 s and 2.1 s enclose its two seconds of life.
TEST_F(UIHudDisplayTest, APressAndReleaseGiveOneFireEachAndOneShotEffectNextFrameUnderTheHandsPosition) {
    Hub();
    for (bool right : {true, false}) {
        // Set before the mission loads, so that the HUD starts with the layout of this hand.
        App::SetHandRight(right);
        ASSERT_NE(LoadAndPlay(), nullptr);
        std::vector<std::string> events;
        Engine::Connection down = Hud()->FireDown.Subscribe([&] { events.push_back("down"); });
        Engine::Connection up = Hud()->FireUp.Subscribe([&] { events.push_back("up"); });
        Engine::Transform* effects = Part(right ? "Right/Shoot/Effect" : "Left/Shoot/Effect")->transform();
        Hud()->OnFireDown();
        Hud()->OnFireUp();
        EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
        EXPECT_EQ(effects->childCount(), 0) << "the effect waits for the next frame";
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(effects->childCount(), 1) << "right " << right;
        TestSupport::Driver::StepSeconds(1.9f);
        EXPECT_EQ(effects->childCount(), 1);
        TestSupport::Driver::StepSeconds(0.2f);
        EXPECT_EQ(effects->childCount(), 0) << "gone after two seconds";
        // Each hand gets a mission of its own. Without the unload the second pass would start on
        // top of the first one's scene.
        Unload();
    }
    // The hand is an application setting that outlives the mission, so the right hand is put back.
    App::SetHandRight(true);
}

// The HUD decides by the last ammo count it was told. The counts are raised by hand, so no shot is
// fired and the clip size may have any value above 0.
TEST_F(UIHudDisplayTest, TheReloadControlRaisesNothingAtAFullClipAndOncePerPressAfterAShot) {
    ASSERT_NE(LoadAndPlay(), nullptr);
    int reloads = 0;
    Engine::Connection watch = Hud()->ReloadPressed.Subscribe([&] { ++reloads; });
    const int32_t clip = LevelController::Instance()->PlayerWeapon()->UpgradedParamsMods().ClipSize();
    Shooter()->CurrentAmmoChanged.Invoke(clip);
    Hud()->OnReloadPressed();
    EXPECT_EQ(reloads, 0);
    Shooter()->CurrentAmmoChanged.Invoke(clip - 1);
    Hud()->OnReloadPressed();
    Hud()->OnReloadPressed();
    // Two presses give two events: the HUD does not hold back repeats. It is the shooter that
    // ignores a press while it reloads.
    EXPECT_EQ(reloads, 2);
}

// Two labels carry the same text and are updated together. While the shooter reloads, a new level
// is ignored by the label, and the test passes 6 again once the reload is over.
TEST_F(UIHudDisplayTest, ZoomLabelsReadTheWholeMagnificationAndHoldItWhileReloading) {
    ASSERT_NE(LoadAndPlay(), nullptr);
    EXPECT_EQ(Engine::UI::Driver::Find(std::string(kHudPath) + "/Zoom/Label")->GetComponent<Engine::UI::Text>()->text(), "1X");
    Hud()->UpdateZoomLevel(4);
    for (const char* label : {"Zoom/Label", "ZoomLabel"}) EXPECT_EQ(Part(label)->GetComponent<Engine::UI::Text>()->text(), "4X") << label;
    // Sets only the flag, without the wait and the events of a real reload.
    Shooter()->SetReloading(true);
    Hud()->UpdateZoomLevel(6);
    EXPECT_EQ(Part("ZoomLabel")->GetComponent<Engine::UI::Text>()->text(), "4X");
    Shooter()->SetReloading(false);
    Hud()->UpdateZoomLevel(6);
    EXPECT_EQ(Part("ZoomLabel")->GetComponent<Engine::UI::Text>()->text(), "6X");
}

// The flip is a change of sign in the x scale, so after an even number of attacks the picture
// looks as it did at the start. That is why the scale is checked after each attack and not only at
// the end.
TEST_F(UIHudDisplayTest, TwoZombieAttacksDarkenTheBloodToFourTenthsAndFlipTheCentrePictureTwice) {
    ASSERT_NE(LoadAndPlay(), nullptr);
    Engine::GameObject* zombie = Engine::GameObject::Create("Zombie");
    // A zombie to the right of the view: with the centre band of 20 it still counts as the centre.
    zombie->transform()->set_position({5.0f, 1.7f, 5.0f});
    Engine::Transform* centre = Part("ZombieBlood/AttackCentre")->transform();
    const float scaleBefore = centre->localScale().x;
    Hud()->OnZombieAttack(zombie->transform());
    EXPECT_FLOAT_EQ(centre->localScale().x, -scaleBefore);
    Hud()->OnZombieAttack(zombie->transform());
    EXPECT_FLOAT_EQ(centre->localScale().x, scaleBefore) << "flipped back";
    EXPECT_TRUE(Part("ZombieBlood")->activeSelf());
    // The alpha after both attacks together; the value after the first one is not checked.
    EXPECT_FLOAT_EQ(Part("ZombieBlood/Screen")->GetComponent<Engine::UI::RawImage>()->color().a, 0.4f);
    EXPECT_FLOAT_EQ(Part("ZombieBlood/AttackLeft")->transform()->localScale().x, 1.0f) << "the side pictures stay";
    // One sound for each attack. The log is not cleared before, so this also shows that the zombie
    // source was silent until then.
    EXPECT_EQ(Clips("ZombieSound"), (std::vector<std::string>{"ZombieAttack", "ZombieAttack"}));
}

// A tip both marks its own button and blocks the others: ShowTip and Disable are opposite on each
// button checked. Null means no tip, which has to unblock the buttons as well, or the player could
// no longer use the remaining power-ups.
TEST_F(UIHudDisplayTest, ShowPowerupTipPointsAtOnePowerupAndNoneClearsEveryTip) {
    ASSERT_NE(LoadPlayerMission(nlohmann::json::object(), nlohmann::json::object()), nullptr);
    Play();
    // The shipped holder's buttons, one per power-up.
    std::vector<Player::Powerup::UIPowerupButton*> buttons =
        Part("Right/Powerups")->GetComponentsInChildren<Player::Powerup::UIPowerupButton>(true);
    // The buttons are read by index up to 2 below, so a different count must end the test here.
    ASSERT_EQ(buttons.size(), 3u);
    Player::Powerup::PowerupData* a = buttons[0]->Data();
    Hud()->ShowPowerupTip(a);
    EXPECT_TRUE(buttons[0]->ShowTip());
    EXPECT_FALSE(buttons[0]->Disable());
    EXPECT_FALSE(buttons[1]->ShowTip());
    EXPECT_TRUE(buttons[1]->Disable()) << "the other power-up cannot be pressed";
    // The extra count belongs to one power-up, found by its data; the other two buttons stay at 0.
    Hud()->SetPowerupExtra(a, 1);
    EXPECT_EQ(buttons[0]->ExtraCount(), 1);
    EXPECT_EQ(buttons[1]->ExtraCount(), 0);
    EXPECT_EQ(buttons[2]->ExtraCount(), 0);
    Hud()->ShowPowerupTip(nullptr);
    for (auto* b : buttons) {
        EXPECT_FALSE(b->ShowTip());
        EXPECT_FALSE(b->Disable());
    }
}

TEST_F(UIHudDisplayTest, AHeadshotShowsTwoSecondsASecondRestartsItAndDuringTheKillCameraItWaitsForItsEnd) {
    TestLevelController* level = LoadAndPlay();
    ASSERT_NE(level, nullptr);
    Engine::GameObject* headshot = Part("Messages/Headshot");
    level->HeadshotScored.Invoke();
    EXPECT_TRUE(headshot->activeSelf());
    TestSupport::Driver::StepSeconds(1.0f);
    level->HeadshotScored.Invoke();
    TestSupport::Driver::StepSeconds(1.5f);
    EXPECT_TRUE(headshot->activeSelf()) << "two seconds from the second headshot";
    TestSupport::Driver::StepSeconds(0.6f);
    EXPECT_FALSE(headshot->activeSelf());

    Engine::GameObject* killCamObject = Engine::GameObject::Create("KillCam");
    auto* killCam = killCamObject->AddComponent<TestKillCamera>();
    // The level gets the camera and the state before ShowKillCam is called, so that the event
    // raised by hand below reaches the HUD.
    level->SetKillCamObject(killCamObject);
    level->SetState(LevelController::LevelState::KillCam);
    Hud()->ShowKillCam();
    auto* messages = Hud()->Messages();
    // Several headshots share one object, so its active flag cannot tell one start from two. The
    // counter can, and it is compared with its value before because the first half has already
    // raised it.
    const int shown = messages->headshotsShown;
    level->HeadshotScored.Invoke();
    level->HeadshotScored.Invoke();
    TestSupport::Driver::StepSeconds(0.5f);
    EXPECT_EQ(messages->headshotsShown, shown) << "nothing during the kill camera";
    killCam->Finished.Invoke();
    EXPECT_EQ(messages->headshotsShown, shown + 2) << "each waiting headshot starts once";
    // activeInHierarchy also covers the parent: ShowKillCam switches the whole Messages object
    // off, and it has to be back for the headshot to be seen.
    EXPECT_TRUE(headshot->activeInHierarchy());
    // A second finish finds nothing waiting. If the waits stayed subscribed, every later kill
    // camera would show old headshots again.
    killCam->Finished.Invoke();
    EXPECT_EQ(messages->headshotsShown, shown + 2) << "the waits are gone";
}

// New ids go to the front and the front one is shown. After ids 1 and 2 the list is 2 CautionBody,
// 1 CautionMissed. Adding id 1 again replaces its type in place, giving 2 CautionBody, 1
// CautionKill, so the picture stays the same although the sound plays a third time.
TEST_F(UIHudDisplayTest, TheNewestWarningShowsATargetKeepsItsPlaceAndEveryCautionRefreshReplaysItsSound) {
    ASSERT_NE(LoadAndPlay(), nullptr);
    HUDWarnings* warnings = Hud()->Warnings();
    ASSERT_NE(warnings, nullptr);
    // Gives the active indicators in the fixed order of these names, not in the order of the
    // warnings. Comparing with a list of one also proves that the others are hidden.
    auto shown = [] {
        std::vector<std::string> active;
        for (const char* name : {"CautionRunning", "CautionMissed", "CautionBody", "CautionKill", "CautionDamage", "Spotted"})
            if (Part(std::string("Warnings/") + name)->activeSelf()) active.push_back(name);
        return active;
    };
    EXPECT_TRUE(shown().empty()) << "every indicator hides at start";
    // Drops sounds made while the mission loaded, so that the count below covers only the warnings
    // added here.
    Engine::Audio::ClearPlays();
    warnings->AddWarning(WarningType::CautionMissed, 1);
    warnings->AddWarning(WarningType::CautionBody, 2);
    EXPECT_EQ(shown(), std::vector<std::string>{"CautionBody"}) << "newest first";
    warnings->AddWarning(WarningType::CautionKill, 1);
    EXPECT_EQ(shown(), std::vector<std::string>{"CautionBody"}) << "id 1 keeps its place behind id 2";
    EXPECT_EQ(warnings->Warnings().back().Type, WarningType::CautionKill);
    EXPECT_EQ(Clips("Warnings"), (std::vector<std::string>{"Caution", "Caution", "Caution"}));
    warnings->RemoveWarning(1);
    warnings->RemoveWarning(2);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(warnings->CurrentWarning(), WarningType::None);
}

// Spotted outranks the cautions and does not depend on its own entry. After id 3 is removed only
// the caution with id 4 is left, and Spotted is still shown; it ends when the list becomes empty.
TEST_F(UIHudDisplayTest, SpottedStaysUntilTheListEmptiesAndThenTheAudioStops) {
    ASSERT_NE(LoadAndPlay(), nullptr);
    HUDWarnings* warnings = Hud()->Warnings();
    Engine::AudioSource* source = Part("Warnings")->GetComponent<Engine::AudioSource>();
    Engine::Audio::ClearPlays();
    // The list is still empty here, so the id is unknown and no refresh may follow.
    warnings->RemoveWarning(7);
    EXPECT_TRUE(Clips("Warnings").empty()) << "an empty list does nothing";
    warnings->AddWarning(WarningType::Spotted, 3);
    warnings->AddWarning(WarningType::CautionDamage, 4);
    EXPECT_EQ(warnings->CurrentWarning(), WarningType::Spotted);
    EXPECT_TRUE(Part("Warnings/Spotted")->activeSelf());
    EXPECT_FALSE(Part("Warnings/CautionDamage")->activeSelf());
    EXPECT_EQ(Clips("Warnings"), std::vector<std::string>{"Danger"}) << "no sound for the ignored caution";
    warnings->RemoveWarning(3);
    EXPECT_TRUE(Part("Warnings/Spotted")->activeSelf()) << "the front caution is ignored";
    warnings->RemoveWarning(9);
    EXPECT_EQ(warnings->CurrentWarning(), WarningType::Spotted) << "an absent id still refreshes";
    // Whatever the source sounds on its own (a looping clip here) ends with the last warning; the
    // one-shots already sounding run out as on a device.
    source->loop = true;
    source->set_clip(Engine::Resources::Load<Engine::AudioClip>("Audio/Danger"));
    // The loop would go on for ever if left alone, so silence at the end can only come from the
    // last removal.
    source->Play();
    warnings->RemoveWarning(4);
    EXPECT_EQ(warnings->CurrentWarning(), WarningType::None);
    EXPECT_FALSE(Part("Warnings/Spotted")->activeSelf());
    // Gives one-shots that are already sounding the time to run out before the source is checked.
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_FALSE(source->isPlaying()) << "the audio stops";
}
