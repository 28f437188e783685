// Power-ups on described missions with the shipped items: the spend-and-start with its running time in
// game time, the controller's stops, the buttons and the buy popup request, the saved tutorial flag, and
// each kind's effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "framework/time/game_time.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/player/powerups/ui_buy_powerup_pupup.hpp"
#include "game/player/powerups/ui_powerup_button.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace PowerupTests {
namespace {

using Driver = TestSupport::Driver;
using LevelState = LevelController::LevelState;
using Player::Powerup::PowerupControl;
using Player::Powerup::PowerupData;
using Player::Powerup::UIPowerupButton;

// These ids name the items in the user's inventory and fill the controller's "_powerupIds".
// Precision comes first there, and the level paired with it decides whether the button holder
// shows.
constexpr const char* kPrecision = "powerup_precision";
constexpr const char* kSlowmo = "powerup_slowmo";
constexpr const char* kTargetHelper = "powerup_target_helper";

// Puts the shipped power-up controller on the shooter's mission and records what an item raises.
// Cases call PlayWithPowerups first and then act through the controller or a button, since Control
// and ShownButton need a running mission.
class PowerupTest : public ShooterTests::ShooterTest {
public:
    void SetUp() override {
        ShooterTest::SetUp();
    }
    void TearDown() override {
        // Slow motion changes the game's own time scale, which is kept apart from the engine's and
        // outlives a case. A case that stops halfway through the easing would otherwise pass its
        // slow scale on.
        GameTime::set_TimeScale(1.0f);
        ShooterTest::TearDown();
    }

    // The mission with the shipped controller's ids; `buttonsShown` completes the first power-up's
    // introduction level, which shows the holder when play starts.
    Player::CharacterShooter* PlayWithPowerups(const std::vector<nlohmann::json>& objects = {}, bool buttonsShown = true,
                                               const nlohmann::json& controllerFields = nlohmann::json::object(),
                                               const std::string& weaponId = "weapon_hunter") {
        // Completed before Play, so the controller finds the finished level when play starts. With
        // false the level is left alone and the holder stays hidden.
        if (buttonsShown)
            if (LevelData* level = App::User()->Regions().FindUniqueIdLevel("city_3")) level->SetIsCompleted(true);
        // Every explanation seen: no power-up tutorial freezes these missions.
        for (const char* id : {kPrecision, kSlowmo, kTargetHelper})
            if (PowerupData* item = Item(id)) item->SetTutorialDone(true);
        const nlohmann::json control = {{"type", "Player.Powerup.PowerupControl"},
                                        {"fields", {{"_powerupIds", {kPrecision, kSlowmo, kTargetHelper}},
                                                    {"_tutorialLevelIds", {"city_3", "city_4", "city_5"}}}}};
        // The control component goes in as the last argument, for the player's object, which is
        // why the shooter can answer it in Control.
        Player::CharacterShooter* played = Play(objects, nlohmann::json::object(), controllerFields, weaponId, nlohmann::json::array({control}));
        if (played) Driver::StepFrames(2);
        return played;
    }
    // The same inventory object that the buttons and the controller use. An unknown id gives null,
    // which PlayWithPowerups skips.
    static PowerupData* Item(const char* id) { return dynamic_cast<PowerupData*>(App::User()->Inventory().FindUniqueId(id)); }
    // Null on a level that disables power-ups, because the controller is removed there.
    PowerupControl* Control() const { return shooter->PowerupControl(); }

    // The shown button of the power-up in the current hand's holder.
    static UIPowerupButton* ShownButton(PowerupData* data) {
        for (UIPowerupButton* button : Engine::FindObjectsOfType<UIPowerupButton>())
            if (button->Data() == data && button->isActiveAndEnabled()) return button;
        return nullptr;
    }
    static bool ChildActive(UIPowerupButton* button, const char* path) {
        // The path is relative to the button. A path that leads to no child also answers false.
        Engine::Transform* child = button->transform()->Find(path);
        return child && child->gameObject()->activeSelf();
    }
    static std::string CountText(UIPowerupButton* button) {
        // Reads the text even when the "Count" object is hidden, so a case can see "0" although
        // the player would see the plus.
        Engine::Transform* child = button->transform()->Find("Count");
        return child ? child->gameObject()->GetComponent<Engine::UI::Text>()->text() : "";
    }

    // Activated, Deactivated and PowerUpUsed of the item, in order, with the count at each.
    void RecordItem(PowerupData* item) {
        // The amount is read inside the handler, at the moment of the event. Owning one and
        // recording "Activated 1" therefore means the spend has not happened yet; after the spend
        // it would read "Activated 0".
        itemConnections.push_back(item->Activated.Subscribe([this, item] { itemEvents.push_back("Activated " + std::to_string(item->Amount())); }));
        itemConnections.push_back(item->Deactivated.Subscribe([this] { itemEvents.push_back("Deactivated"); }));
        // This event belongs to the controller class and not to the item, so a use of any power-up
        // is recorded, whichever item was passed in.
        itemConnections.push_back(PowerupControl::PowerUpUsed.Subscribe([this](PowerupData*) { itemEvents.push_back("PowerUpUsed"); }));
    }

    std::vector<std::string> itemEvents;
    std::vector<Engine::Connection> itemConnections;
};

using Events = std::vector<std::string>;

TEST_F(PowerupTest, TheLastOneRaisesActivatedBeforeSpendingRunsTwentySecondsOfGameTimeAndThenTheButtonShowsThePlus) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    PowerupData* precision = Item(kPrecision);
    ASSERT_NE(precision, nullptr);
    precision->SetAmount(1);
    UIPowerupButton* button = ShownButton(precision);
    ASSERT_NE(button, nullptr) << "the first power-up's level is completed, so play shows the holder";
    EXPECT_EQ(CountText(button), "1");
    RecordItem(precision);

    // The press runs the whole chain at once: the item starts, one is spent, the use is reported
    // and the button changes its look, so the checks below need no frame in between.
    button->OnPressed();
    EXPECT_EQ(itemEvents, (Events{"Activated 1", "PowerUpUsed"})) << "Activated comes before the spend";
    EXPECT_EQ(precision->Amount(), 0);
    EXPECT_TRUE(precision->Executing());
    EXPECT_EQ(CountText(button), "0");
    EXPECT_FALSE(ChildActive(button, "Count"));
    EXPECT_TRUE(ChildActive(button, "Plus"));
    EXPECT_FALSE(ChildActive(button, "Idle"));
    EXPECT_TRUE(ChildActive(button, "Activated"));

    // Half the frames at a quarter speed: the running time counts in game time.
    Engine::Time::set_timeScale(0.25f);
    // At a quarter speed, 20 s of stepping use up 5 s of the 20 s running time.
    Driver::StepSeconds(20.0f);
    Engine::Time::set_timeScale(1.0f);
    EXPECT_TRUE(precision->Executing()) << "20 s of real time at a quarter speed are 5 s of game time";
    // The fill shows the share of time left: 1 - 5 / 20 = 0.75.
    auto* fill = button->transform()->Find("Activated/TimeSlider")->gameObject()->GetComponent<Engine::UI::Image>();
    EXPECT_NEAR(fill->fillAmount(), 0.75f, 0.01f);
    // The total is now 5 + 14.9 = 19.9 s, just short of the end. The 0.2 s step after it brings
    // 20.1 s and must end the power-up.
    Driver::StepSeconds(14.9f);
    EXPECT_TRUE(precision->Executing());
    Driver::StepSeconds(0.2f);
    EXPECT_FALSE(precision->Executing());
    EXPECT_EQ(itemEvents, (Events{"Activated 1", "PowerUpUsed", "Deactivated"}));
    EXPECT_TRUE(ChildActive(button, "Idle"));
    EXPECT_FALSE(ChildActive(button, "Activated"));

    // Cleared so that the empty list below speaks for the second press alone.
    itemEvents.clear();
    button->OnPressed();
    EXPECT_TRUE(itemEvents.empty()) << "with none left a press starts nothing (it asks the buy popup)";
}

TEST_F(PowerupTest, WithNoneLeftAPressOpensTheShippedBuyPopupFrozenAndADisabledButtonIgnoresPresses) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    PowerupData* slowmo = Item(kSlowmo);
    slowmo->SetAmount(0);
    // The argument includes inactive objects in the search, which is needed because the popup is
    // hidden until it is asked for.
    auto* popup = Engine::FindObjectOfType<Player::Powerup::UIBuyPowerupPupup>(true);
    ASSERT_NE(popup, nullptr);
    UIPowerupButton* pressed = ShownButton(slowmo);
    ASSERT_NE(pressed, nullptr);
    // The disabled press comes first, while the popup is known to be hidden. After the enabled
    // press it would already be open and prove nothing.
    pressed->SetDisable(true);
    pressed->OnPressed();
    Driver::StepFrames(2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    pressed->SetDisable(false);
    pressed->OnPressed();
    Driver::StepFrames(2);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->Powerup(), slowmo);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the game is frozen behind the popup";
    EXPECT_FALSE(slowmo->Executing());
    popup->Dismiss(true);
    // The shipped popup plays a closing animation, so it is still active right after Dismiss, and
    // the scale and the state are checked once it has gone.
    EXPECT_TRUE(Driver::StepUntil([&] { return !popup->gameObject()->activeSelf(); }, 120)) << "its closing plays out";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(controller->State(), LevelState::Sniping);
}

TEST_F(PowerupTest, ARequestWhileRunningSpendsAndStartsNothingButIsReportedAndTheTutorialSpendsNothing) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    PowerupData* helper = Item(kTargetHelper);
    helper->SetAmount(2);
    RecordItem(helper);
    Control()->ActivatePowerup(helper);
    // The first request takes the amount from 2 to 1. The second finds the item running, so the
    // amount stays at 1 and no further "Activated" comes, yet its use is still reported.
    Control()->ActivatePowerup(helper);
    EXPECT_EQ(helper->Amount(), 1);
    EXPECT_EQ(itemEvents, (Events{"Activated 2", "PowerUpUsed", "PowerUpUsed"}));
    helper->Stop();
    helper->Stop();
    EXPECT_EQ(itemEvents.back(), "Deactivated");
    EXPECT_EQ(std::count(itemEvents.begin(), itemEvents.end(), "Deactivated"), 1) << "a second stop does nothing";

    itemEvents.clear();
    helper->SetAmount(0);
    // In tutorial mode an item with none left still starts, which is how the free use works.
    // Outside it, an amount of 0 would start nothing.
    Control()->SetIsOnTutorial(true);
    Control()->ActivatePowerup(helper);
    EXPECT_EQ(itemEvents, (Events{"Activated 0"})) << "the tutorial's start is not reported";
    EXPECT_TRUE(helper->Executing());
    EXPECT_EQ(helper->Amount(), 0);
}

TEST_F(PowerupTest, ADurationOfZeroStopsInTheFrameItStarts) {
    source->Set("resources/TestInstantPowerup.json",
                R"({"type": "Player.Powerup.PowerupSlowMotion", "fields": {"_uniqueId": "test_instant", "_duration": 0}})");
    ASSERT_NE(PlayWithPowerups(), nullptr);
    auto* instant = Engine::Resources::Load<PowerupData>("TestInstantPowerup");
    ASSERT_NE(instant, nullptr);
    instant->SetAmount(1);
    RecordItem(instant);
    // The frame number is kept to show that the start and the stop both happen inside the one
    // call, with no frame between them.
    const int frame = Engine::Time::frameCount();
    Control()->ActivatePowerup(instant);
    EXPECT_EQ(Engine::Time::frameCount(), frame);
    EXPECT_FALSE(instant->Executing());
    // With nothing to wait for, the item's timer runs to its end during the start. "Deactivated"
    // therefore comes before the controller gets to report the use.
    EXPECT_EQ(itemEvents, (Events{"Activated 1", "Deactivated", "PowerUpUsed"}));
}

TEST_F(PowerupTest, TheKillCameraAndTheEndStopEveryRunningPowerupAndTheirTimersEndWithoutASecondDeactivated) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    std::vector<PowerupData*> items = {Item(kPrecision), Item(kSlowmo), Item(kTargetHelper)};
    // Both states go through the same round. The first one leaves the mission in the kill camera,
    // so each round begins by going back to Sniping.
    for (LevelState stopping : {LevelState::KillCam, LevelState::Ended}) {
        SCOPED_TRACE(static_cast<int>(stopping));
        int deactivated = 0;
        // Declared after the counter that its handlers refer to, so it is destroyed before that
        // counter.
        std::vector<Engine::Connection> counted;
        controller->SetState(LevelState::Sniping);
        for (PowerupData* item : items) {
            item->SetAmount(1);
            counted.push_back(item->Deactivated.Subscribe([&] { ++deactivated; }));
            Control()->ActivatePowerup(item);
            EXPECT_TRUE(item->Executing());
        }
        Driver::StepSeconds(1.0f);
        controller->SetState(stopping);
        for (PowerupData* item : items) EXPECT_FALSE(item->Executing());
        EXPECT_EQ(deactivated, 3);
        // Another 20 s is longer than the 19 s the timers had left. A timer that outlived the stop
        // would end in this span and raise the count above 3.
        Driver::StepSeconds(20.0f);
        EXPECT_EQ(deactivated, 3);
    }
}

TEST_F(PowerupTest, PlayKeepsTheHolderHiddenUntilTheFirstPowerupsLevelIsCompleted) {
    // The second argument leaves city_3 uncompleted, so play starts without the holder and no
    // button of the power-up is active.
    ASSERT_NE(PlayWithPowerups({}, false), nullptr);
    EXPECT_FALSE(controller->HUD()->EnablePowerups());
    EXPECT_EQ(ShownButton(Item(kPrecision)), nullptr);
}

TEST_F(PowerupTest, ALevelWithoutPowerupsRemovesTheController) {
    // The controller is still described in the scene, with its ids, so its absence below comes
    // from the level's flag alone.
    ASSERT_NE(PlayWithPowerups({}, true, {{"_disablePowerups", true}}), nullptr);
    EXPECT_EQ(Control(), nullptr);
}

// Needs no mission: the item is built directly, and just its saving and loading are exercised.
TEST(PowerupRecordTest, ARecordWithoutTutorialDoneReadsFalseAndASavedTrueReadsBack) {
    Player::Powerup::PowerupSlowMotion item;
    HVFramework::Core::SaveDocument document;
    item.SetAmount(3);
    item.SetTutorialDone(true);
    HVFramework::Core::SaveValuePtr saved = item.Save(document);

    // A second, fresh item reads the record, so the values checked can only have come from what
    // was saved.
    Player::Powerup::PowerupSlowMotion read;
    read.Load(saved, document);
    EXPECT_TRUE(read.TutorialDone());
    EXPECT_EQ(read.Amount(), 3);

    auto bare = std::make_shared<HVFramework::Core::SaveObject>();
    // Stored as a floating-point number, while the item answers a whole count of 2.
    bare->Set("Amount", 2.0);
    // The same item is read into again, with its flag still true from the first record. The false
    // below shows that loading resets a missing key and does not leave the old value.
    read.Load(bare, document);
    EXPECT_FALSE(read.TutorialDone()) << "a record without the key leaves the flag false";
    EXPECT_EQ(read.Amount(), 2);
}

// ---- effects ----

class PrecisionTest : public PowerupTest {
public:
    // Starts precision on a level whose values differ from what it sets, and checks them while it runs.
    PowerupData* StartPrecision() {
        // Each value is the opposite of what precision sets, so every check below sees a real
        // change: the wind, for example, goes from 3 to 0. It also makes the restore visible,
        // since ExpectRestored looks for these same values.
        controller->SetUseBallistics(true);
        controller->SetDisableWind(false);
        controller->SetWind(3.0f);
        controller->HitKillEnabled = false;
        shooter->SetPrioritizeTargets(false);
        shooter->SetNormalizeHitPoints(false);
        shooter->SightControl()->SetShowHelper(false);
        PowerupData* precision = Item(kPrecision);
        precision->SetAmount(1);
        Control()->ActivatePowerup(precision);
        // No frame is stepped before these checks, because the first step of the effect runs
        // inside ActivatePowerup. The two hit-list options are left to the cases, as they depend
        // on the weapon.
        EXPECT_FLOAT_EQ(controller->ScalePersonHeadCollider(), 2.0f);
        EXPECT_FLOAT_EQ(controller->ScalePersonBodyCollider(), 1.5f);
        EXPECT_FALSE(controller->UseBallistics());
        EXPECT_TRUE(controller->DisableWind());
        EXPECT_FLOAT_EQ(controller->Wind(), 0.0f);
        EXPECT_TRUE(controller->HitKillEnabled);
        EXPECT_TRUE(shooter->SightControl()->ShowHelper());
        return precision;
    }
    // The counterpart of StartPrecision. Call it at least one frame after the stop, since the
    // effect restores the level at its next step.
    void ExpectRestored() {
        EXPECT_FLOAT_EQ(controller->ScalePersonHeadCollider(), 1.0f);
        EXPECT_FLOAT_EQ(controller->ScalePersonBodyCollider(), 1.0f);
        EXPECT_TRUE(controller->UseBallistics());
        EXPECT_FALSE(controller->DisableWind());
        EXPECT_FLOAT_EQ(controller->Wind(), 3.0f);
        EXPECT_FALSE(controller->HitKillEnabled);
        EXPECT_FALSE(shooter->SightControl()->ShowHelper());
        EXPECT_FALSE(shooter->PrioritizeTargets());
        EXPECT_FALSE(shooter->NormalizeHitPoints());
    }
};

TEST_F(PrecisionTest, ARifleGetsEasyHitsAndPrioritizedHitsAndTheStopRestoresWhatTheFirstStepRead) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    PowerupData* precision = StartPrecision();
    EXPECT_TRUE(shooter->PrioritizeTargets());
    EXPECT_TRUE(shooter->NormalizeHitPoints());
    Driver::StepFrames(2);
    controller->SetScalePersonHeadCollider(5.0f);  // changed by another meanwhile: overwritten at the restore
    precision->Stop();
    EXPECT_FLOAT_EQ(controller->ScalePersonHeadCollider(), 5.0f) << "the restore comes at the next step";
    // The effect ends here and writes back what it read at its start: the head scale goes from 5
    // to 1, not to the value set in the meantime.
    Driver::StepFrames(1);
    ExpectRestored();
}

TEST_F(PrecisionTest, AShotgunKeepsItsHitListOptions) {
    ASSERT_NE(PlayWithPowerups({}, true, nlohmann::json::object(), "weapon_breacher"), nullptr);
    // Makes sure the weapon really is a shotgun. With a rifle the two options would be switched
    // on, and the checks below would fail for the wrong reason.
    ASSERT_EQ(shooter->InstalledWeaponData()->WeaponCatagory(), WeaponDatas::Category::Shotgun);
    PowerupData* precision = StartPrecision();
    EXPECT_FALSE(shooter->PrioritizeTargets());
    EXPECT_FALSE(shooter->NormalizeHitPoints());
    precision->Stop();
    Driver::StepFrames(1);
    ExpectRestored();
}

TEST_F(PrecisionTest, OnlyTheFirstMaxMarkerCountHitsAreMarkedOnTheHeadsAndTheMarkersGoOutAtTheStop) {
    ASSERT_NE(PlayWithPowerups({LinePerson("A", 10, true), LinePerson("B", 20, true), LinePerson("C", 30, true),
                                LinePerson("D", 40, true)}),
              nullptr);
    // The aim has to be on the line of persons before precision starts, because the markers go on
    // the hits of the current line of fire.
    Zoom(2.0f);
    ASSERT_EQ(shooter->ShootTest().size(), 4u) << "the line passes the four persons";
    PowerupData* precision = StartPrecision();
    Driver::StepFrames(1);
    // The shipped precision item is a PowerupBullet, which owns the markers. The list is held by
    // reference, so the loop after the stop looks at the same markers.
    const auto& markers = static_cast<Player::Powerup::PowerupBullet*>(precision)->Markers();
    ASSERT_EQ(markers.size(), 3u) << "the shipped item's count";
    const char* persons[] = {"A", "B", "C"};
    for (size_t i = 0; i < markers.size(); ++i) {
        SCOPED_TRACE(persons[i]);
        Engine::SphereCollider* head = Find(persons[i])->HeadHitCollider();
        ASSERT_NE(head, nullptr);
        EXPECT_TRUE(markers[i]->activeSelf());
        // Being a child of the head collider, the marker moves with the head.
        EXPECT_EQ(markers[i]->transform()->parent(), head->transform());
        // The scale is the head's diameter: a radius of 0.1 gives a marker scaled to 0.2.
        EXPECT_FLOAT_EQ(markers[i]->transform()->localScale().x, 2.0f * head->radius());
    }
    precision->Stop();
    Driver::StepFrames(1);
    for (const auto& marker : markers) EXPECT_FALSE(marker->activeSelf());
}

TEST_F(PowerupTest, SlowMotionEasesWhileAimingOnlyAndReturnsToOneAtTheKillCamera) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    // The easing starts from the scale it finds, so the case sets a known 1 before the power-up
    // begins.
    GameTime::set_TimeScale(1.0f);
    PowerupData* slowmo = Item(kSlowmo);
    slowmo->SetAmount(1);
    Control()->ActivatePowerup(slowmo);
    EXPECT_TRUE(camera->IgnoreTimeScale());
    Driver::StepFrames(3);
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.0f) << "not aiming";

    Zoom(2.0f);
    float previous = GameTime::TimeScale();
    // From 1 the first frame gives 1 - 0.7 x 0.08 = 0.944 and the second about 0.892. After 30
    // frames it is near 0.36, still above 0.3, so each frame must be strictly lower than the one
    // before.
    for (int frame = 0; frame < 30; ++frame) {
        // A frame of 0.05 s would move 0.05 x 4 = 0.2 of the way if it counted in full. The step
        // is capped at 0.02 s, which leaves 0.08.
        Driver::StepFrames(1, 0.05f);  // longer frames than the easing step takes
        const float scale = GameTime::TimeScale();
        EXPECT_LT(scale, previous);
        // The shipped factor 0.3 at rate 4: at most 0.02 x 4 of the way per frame.
        EXPECT_NEAR(scale, previous + (0.3f - previous) * 0.08f, 1e-4f);
        previous = scale;
    }
    Zoom(1.0f);
    // Going down is eased, but leaving the aim is not: one frame brings the scale straight back to
    // 1.
    Driver::StepFrames(1);
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.0f);
    Zoom(2.0f);
    // Slowed down again, to about 0.3, so that the return to 1 at the kill camera is a clear
    // change.
    Driver::StepFrames(60, 0.05f);
    EXPECT_LT(GameTime::TimeScale(), 0.5f);

    controller->SetState(LevelState::KillCam);
    Driver::StepFrames(1);
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.0f);
    EXPECT_TRUE(camera->IgnoreTimeScale()) << "the camera keeps the real-time step";
}

TEST_F(PowerupTest, SlowMotionWhileAimingLastsLongerThanTwentySecondsOfRealTime) {
    ASSERT_NE(PlayWithPowerups(), nullptr);
    GameTime::set_TimeScale(1.0f);
    PowerupData* slowmo = Item(kSlowmo);
    slowmo->SetAmount(1);
    Zoom(2.0f);
    Control()->ActivatePowerup(slowmo);
    // The running time counts in game time. Near a scale of 0.3, these 22 s use up only about 7 of
    // the 20 s.
    Driver::StepSeconds(22.0f);
    EXPECT_TRUE(slowmo->Executing());
    // At 0.3 the whole run takes about 66 s of real time, so some 44 s are still to come. The
    // limit is there to end the wait if the power-up does not stop.
    EXPECT_TRUE(Driver::StepUntil([&] { return !slowmo->Executing(); }, 60 * 60));
    Driver::StepFrames(1);
    // The zoom is still on here, so it is the end of the power-up that brings the scale back, not
    // the end of aiming.
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.0f);
}

TEST_F(PowerupTest, TargetMarkersTurnTowardThePlayerGoWithTheirTargetsAndTheLastOneEndsTheTask) {
    auto target = [](const std::string& name, float x) {
        return nlohmann::json{{"id", name}, {"name", name}, {"position", {x, 0, 30}},
                              {"components", {{{"type", "HitableTarget"}, {"fields", {{"_isObjective", true}}}}}}};
    };
    // Winning at zero targets is switched off. Otherwise the second elimination would end the
    // mission, which stops every power-up, and the marker task could not be seen ending by itself.
    ASSERT_NE(PlayWithPowerups({target("T1", -10), target("T2", 10)}, true, {{"_winOnTargetZero", false}}), nullptr);
    ASSERT_EQ(controller->TargetList().size(), 2u);
    auto* helper = static_cast<Player::Powerup::PowerupTargetHelper*>(Item(kTargetHelper));
    helper->SetAmount(1);
    Control()->ActivatePowerup(helper);
    // A copy, because the helper's own list shrinks as targets go.
    std::vector<Engine::GameObject*> spotters = helper->Spotters();
    ASSERT_EQ(spotters.size(), 2u);
    Driver::StepFrames(1);
    const Engine::Vector3 player = shooter->transform()->position();
    for (Engine::GameObject* spotter : spotters) {
        Engine::Transform* t = spotter->transform();
        EXPECT_NEAR(t->position().y, 2.2f, 1e-4f) << "above its target";
        // The height difference is dropped before normalizing, so the expected direction is level.
        // For T1 at x -10 and z 30 it is the flat direction from there to the player.
        Engine::Vector3 toPlayer = Engine::Vector3{player.x - t->position().x, 0, player.z - t->position().z}.normalized();
        EXPECT_NEAR(t->forward().x, toPlayer.x, 1e-3f);
        EXPECT_NEAR(t->forward().y, 0.0f, 1e-3f) << "turned about the vertical axis only";
        EXPECT_NEAR(t->forward().z, toPlayer.z, 1e-3f);
    }
    // Counted while both the marker task and the timer run, so the end of one of them shows as a
    // difference of 1.
    const int tasks = Control()->runningTaskCount();
    controller->OnTargetEliminated(Engine::GameObject::Find("T1"), false);
    Driver::StepFrames(1);
    // The marker goes at the helper's next step after the elimination, which is why a frame is
    // stepped before the list is read.
    EXPECT_EQ(helper->Spotters().size(), 1u);
    controller->OnTargetEliminated(Engine::GameObject::Find("T2"), false);
    Driver::StepFrames(1);
    EXPECT_TRUE(helper->Spotters().empty());
    EXPECT_EQ(Control()->runningTaskCount(), tasks - 1) << "the marker task ended, the timer goes on";
    EXPECT_TRUE(helper->Executing());
    EXPECT_TRUE(ChildActive(ShownButton(helper), "Activated")) << "the button keeps its running look";
}

}  // namespace
}  // namespace PowerupTests
