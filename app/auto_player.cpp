#include "app/auto_player.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/core/type_info.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_driver.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/ui/ui_screen_manager.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "game/state/app/app.hpp"

namespace Runner {

using Engine::UI::Driver;
using Engine::Vector2;
using Engine::Vector3;
using Kestrova::UI::Game::GameScreen::UIScreen;
using Kestrova::UI::Game::GameScreen::UIScreenManager;

namespace {

// Fingers of their own, apart from the UI driver's.
constexpr int kLookFinger = 3;
constexpr int kFireFinger = 4;

// Look drag: pixels of finger travel per frame for each degree left to turn, and at most per frame.
constexpr float kPixelsPerDegree = 3.0f;
constexpr float kMaxPixelsPerFrame = 40.0f;
// ... and for each degree the turns left have summed to, up to a bound (degrees).
constexpr float kPixelsPerSummedDegree = 0.1f;
constexpr float kMostTurnSum = 60.0f;
constexpr float kSummedWithinDegrees = 2.0f;
// The ray counts as settled once within this angle of the aim point for a few frames, degrees.
constexpr float kSettledDegrees = 0.3f;
constexpr int kSettledFrames = 3;
// The longest an aim (seconds of game time, and of real time) and a held shot (real time) may take.
constexpr float kAimSeconds = 30.0f;
constexpr float kAimRealSeconds = 60.0f;
constexpr float kHoldSeconds = 3.0f;
// The longest the player waits for a control to come up on the display, seconds of real time.
constexpr float kControlWaitSeconds = 30.0f;
// The most dialogs in a row the player closes before it looks at play again.
constexpr int kMostDialogs = 8;
// A mission in play prints a progress line this often, seconds of real time.
constexpr float kProgressSeconds = 30.0f;
// How far the automatic player pushes the zoom slider in play.
constexpr float kPlayZoom = 1.0f;

// The farthest a shot tests for what it meets, metres.
constexpr float kShotReach = 600.0f;

constexpr const char* kHudShoot[] = {"GameUICanvas/GameUI/HUD/Right/Shoot", "GameUICanvas/GameUI/HUD/Left/Shoot"};

// The short name of a component's type ("UIHUD" of "Kestrova.UI.Game.GameScreen.UIHUD").
std::string ShortTypeName(const Engine::Component* component) {
    const std::string& full = component->type().fullName;
    const size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

// The screen names of `go`: its components' short type names, skipping the plain screen marker.
std::string ScreenName(Engine::GameObject* go) {
    for (Engine::Component* c : go->GetComponents<Engine::Component>()) {
        const std::string name = ShortTypeName(c);
        if (name.rfind("UI", 0) == 0 && name != "UIScreen") return name;
    }
    return go->name();
}

bool NameMatches(Engine::GameObject* go, const std::string& name) {
    if (go->name() == name) return true;
    for (Engine::Component* c : go->GetComponents<Engine::Component>())
        if (ShortTypeName(c) == name) return true;
    return false;
}

UIScreenManager* ScreenManager() { return Engine::FindObjectOfType<UIScreenManager>(); }

// The first shown screen in the manager's tree (read every frame by the report: the walk stops there).
Engine::GameObject* ShownScreen(UIScreenManager* manager) {
    UIScreen* screen = manager->gameObject()->GetComponentInChildren<UIScreen>(false);
    return screen && screen->gameObject()->activeInHierarchy() ? screen->gameObject() : nullptr;
}

// Degrees from `from` to `to` on the horizontal turn and on the vertical one (up positive).
Vector2 TurnBetween(Vector3 from, Vector3 to) {
    auto yaw = [](Vector3 d) { return std::atan2(d.x, d.z) * Engine::Mathf::Rad2Deg; };
    auto pitch = [](Vector3 d) {
        return std::asin(Engine::Mathf::Clamp(d.normalized().y, -1.0f, 1.0f)) * Engine::Mathf::Rad2Deg;
    };
    float dyaw = yaw(to) - yaw(from);
    while (dyaw > 180.0f) dyaw -= 360.0f;
    while (dyaw < -180.0f) dyaw += 360.0f;
    return {dyaw, pitch(to) - pitch(from)};
}

Player::CharacterShooter* Shooter() {
    LevelController* level = LevelController::Instance();
    return level ? level->Player() : nullptr;
}

bool Sniping() {
    LevelController* level = LevelController::Instance();
    return level && level->State() == LevelController::LevelState::Sniping &&
           level->MissionResult() == LevelController::MissionResultState::None;
}

bool Alive(Engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* person = go->GetComponent<::Person::Person>();
    return !person || person->IsAlive();
}

// A point of the screen no widget covers, where a finger turns the view.
Vector2 FreeLookPoint() {
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    for (Vector2 p : {Vector2{0.5f, 0.55f}, Vector2{0.35f, 0.6f}, Vector2{0.65f, 0.4f}, Vector2{0.5f, 0.3f}}) {
        const Vector2 at{p.x * w, p.y * h};
        if (!Engine::UI::EventSystem::Raycast(at)) return at;
    }
    return {0.5f * w, 0.55f * h};
}

}  // namespace

AutoPlayer::AutoPlayer(Print print, float frame) : _print(std::move(print)), _frame(frame) {}

void AutoPlayer::Step() { Engine::Step(_frame); }

std::string AutoPlayer::CurrentScreen() {
    UIScreenManager* manager = ScreenManager();
    if (!manager) return Driver::Find("Menus") ? "Menus" : "";
    if (Engine::GameObject* popup = manager->ShowingPopup(); popup && popup->activeInHierarchy()) return ScreenName(popup);
    Engine::GameObject* shown = ShownScreen(manager);
    return shown ? ScreenName(shown) : "";
}

bool AutoPlayer::ScreenShown(const std::string& name) {
    UIScreenManager* manager = ScreenManager();
    if (!manager) return name == "Menus" && Driver::Find("Menus") != nullptr;
    if (Engine::GameObject* popup = manager->ShowingPopup(); popup && popup->activeInHierarchy() && NameMatches(popup, name))
        return true;
    Engine::GameObject* shown = ShownScreen(manager);
    return shown && NameMatches(shown, name);
}

bool AutoPlayer::WaitScreen(const std::string& name, float seconds, const std::string& other) {
    return Driver::WaitFor([&] { return ScreenShown(name) || (!other.empty() && ScreenShown(other)); }, seconds, _frame);
}

std::optional<std::string> AutoPlayer::PressFirst(std::initializer_list<const char*> paths) {
    for (const char* path : paths)
        if (Driver::WhyNotPressable(Driver::Find(path)).empty() && Driver::Click(path, _frame)) return std::string(path);
    return std::nullopt;
}

void AutoPlayer::CloseDialogs() {
    constexpr const char* kClose = "GameUICanvas/Popups/DialogPopup/Panel/Close";
    // One dialog may follow another (a power-up's introduction, one per power-up); a bounded few.
    for (int i = 0; i < kMostDialogs; ++i) {
        if (!Driver::WaitFor([] { return Driver::WhyNotPressable(Driver::Find(kClose)).empty(); }, i == 0 ? 0.0f : 1.0f, _frame))
            return;
        Driver::Click(kClose, _frame);
    }
}

bool AutoPlayer::Zoom(float value, std::string& error) {
    CloseDialogs();
    // The slider may come up a moment later (a tutorial shows it when it teaches the zoom).
    auto shownSlider = [] {
        LevelController* level = LevelController::Instance();
        Kestrova::UI::Game::GameScreen::UIHUD* hud = level ? level->HUD() : nullptr;
        Engine::UI::Slider* s = hud ? hud->Slider() : nullptr;
        return s && s->gameObject()->activeInHierarchy() ? s : nullptr;
    };
    Driver::WaitFor([&] { return shownSlider() != nullptr; }, kControlWaitSeconds, _frame);
    Engine::UI::Slider* slider = shownSlider();
    if (!slider) {
        error = "the zoom slider is not shown";
        return false;
    }
    // A finger on the handle where the slider now stands, slid to where the value lies.
    const float span = slider->maxValue - slider->minValue;
    auto at = [&](float v) { return span > 0 ? (v - slider->minValue) / span : 0.0f; };
    const float target = Engine::Mathf::Clamp01(value);
    const std::string path = "GameUICanvas/GameUI/HUD/Zoom/Slider";
    const Engine::UI::PressResult r = Driver::Drag(path, {at(slider->value()), 0.5f}, {target, 0.5f}, 8, _frame);
    if (!r) {
        error = "the zoom slider refused the drag: " + r.reason;
        return false;
    }
    return true;
}

Engine::GameObject* AutoPlayer::PickTarget(const std::string& name) const {
    LevelController* level = LevelController::Instance();
    if (!level) return nullptr;
    Engine::GameObject* best = nullptr;
    auto consider = [&](Engine::GameObject* go) {
        if (!Alive(go) || (!name.empty() && go->name().find(name) == std::string::npos)) return;
        if (!best) best = go;
    };
    for (const Engine::Ref<Engine::GameObject>& target : level->TargetList()) consider(target.get());
    // A named person that is no target (the guard of a scripted mission) is aimed at too.
    if (!best && !name.empty())
        for (const Engine::Ref<Mission::IPerson>& person : level->PersonList())
            if (auto* component = dynamic_cast<Engine::Component*>(person.get())) consider(component->gameObject());
    return best;
}

std::optional<Vector3> AutoPlayer::AimPoint(Engine::GameObject* person) {
    if (_collidersOf.get() != person) {
        _collidersOf = person;
        _colliders.clear();
        for (Engine::Collider* c : person->GetComponentsInChildren<Engine::Collider>(true)) _colliders.emplace_back(c);
    }
    Engine::Collider* body = nullptr;
    for (const Engine::Ref<Engine::Collider>& listed : _colliders) {
        Engine::Collider* c = listed.get();
        if (!c || !c->gameObject()->activeInHierarchy() || !c->enabled() || c->isTrigger()) continue;
        if (c->gameObject()->CompareTag("Head")) return c->bounds().center;
        if (!body) body = c;
    }
    if (!body) return std::nullopt;
    return body->bounds().center;
}

bool AutoPlayer::RayOn(Engine::GameObject* person) {
    Player::CharacterShooter* shooter = Shooter();
    if (!shooter || !person) return false;
    // What the ray meets first decides: a person behind a wall is not in the sights.
    const Engine::Ray ray = shooter->GetShootRay();
    const Engine::RaycastHit* first = nullptr;
    const std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(ray.origin, ray.direction, kShotReach);
    for (const Engine::RaycastHit& hit : hits)
        if (hit.collider && !hit.collider->isTrigger() && (!first || hit.distance < first->distance)) first = &hit;
    if (!first) return false;
    for (Engine::Transform* t = first->collider->transform(); t; t = t->parent())
        if (t->gameObject() == person) return true;
    return false;
}

void AutoPlayer::LiftLookFinger() {
    if (!_lookDown) return;
    Engine::Input::EndTouch(kLookFinger, _lookAt);
    _lookDown = false;
}

float AutoPlayer::LookToward(Vector3 point) {
    Player::CharacterShooter* shooter = Shooter();
    if (!shooter) return 0;
    const Engine::Ray ray = shooter->GetShootRay();
    const Vector2 turn = TurnBetween(ray.direction, point - ray.origin);
    const float left = turn.magnitude();
    const float w = static_cast<float>(Engine::Screen::width()), h = static_cast<float>(Engine::Screen::height());
    // A drag to the right turns the view right; a drag down looks up, as the screen's y grows upward and
    // the view's pitch grows downward (the other way with the inverted axis).
    // The turn left, plus what it has summed to: a walking or running target keeps drawing the view
    // after it, as a person's finger keeps sliding after a moving mark.
    // Summed only near the mark, so the long first turn leaves no overshoot behind.
    if (turn.magnitude() < kSummedWithinDegrees) _turnSum = _turnSum + turn;
    if (_turnSum.magnitude() > kMostTurnSum) _turnSum = _turnSum.normalized() * kMostTurnSum;
    const Vector2 drive = turn * kPixelsPerDegree + _turnSum * kPixelsPerSummedDegree;
    Vector2 move{drive.x, -drive.y};
    if (App::InvertYAxis()) move.y = -move.y;
    if (move.magnitude() > kMaxPixelsPerFrame) move = move.normalized() * kMaxPixelsPerFrame;
    const Vector2 next = _lookAt + move;
    if (!_lookDown || next.x < 0 || next.y < 0 || next.x > w || next.y > h) {
        // The finger is lifted and set down again away from the edges and the buttons.
        LiftLookFinger();
        _lookAt = FreeLookPoint();
        Engine::Input::BeginTouch(kLookFinger, _lookAt);
        _lookDown = true;
        return left;
    }
    _lookAt = next;
    Engine::Input::MoveTouch(kLookFinger, _lookAt);
    return left;
}

bool AutoPlayer::Aim(const std::string& target, std::string& error) {
    CloseDialogs();
    if (!Sniping()) {
        error = "the mission is not in play";
        return false;
    }
    Engine::GameObject* person = PickTarget(target);
    if (!person) {
        error = target.empty() ? "no live target" : "no live person named " + target;
        return false;
    }
    _aimed = person;
    _collidersOf = nullptr;  // listed afresh for each aim
    _turnSum = Vector2::zero();
    // A frozen game (a tutorial's message holding the time scale at 0) turns no view: only game time
    // counts toward the aim's bound, under a cap of real time.
    const float started = Engine::Time::realtimeSinceStartup(), gameStarted = Engine::Time::time();
    int settled = 0;
    while (Engine::Time::time() - gameStarted < kAimSeconds &&
           Engine::Time::realtimeSinceStartup() - started < kAimRealSeconds && Sniping() && Alive(person)) {
        const std::optional<Vector3> point = AimPoint(person);
        if (!point) break;
        const float left = LookToward(*point);
        settled = left < kSettledDegrees && RayOn(person) ? settled + 1 : 0;
        Step();
        if (settled >= kSettledFrames) {
            LiftLookFinger();
            Step();
            return true;
        }
    }
    LiftLookFinger();
    if (Alive(person) && Sniping()) error = "could not bring the aim onto " + person->name();
    else if (!Alive(person)) error = person->name() + " is no longer alive";
    else error = "the mission is not in play";
    return false;
}

bool AutoPlayer::ReloadIfEmpty() {
    Player::CharacterShooter* shooter = Shooter();
    if (!shooter || shooter->CurrentAmmo() > 0) return true;
    if (!shooter->IsReloading()) PressFirst({"GameUICanvas/GameUI/HUD/Right/Clip", "GameUICanvas/GameUI/HUD/Left/Clip"});
    return Driver::WaitFor([] {
        Player::CharacterShooter* s = Shooter();
        return !s || (s->CurrentAmmo() > 0 && !s->IsReloading()) || !Sniping();
    }, 10.0f, _frame);
}

bool AutoPlayer::Fire(std::string& error) {
    CloseDialogs();
    if (!Sniping()) {
        error = "the mission is not in play";
        return false;
    }
    if (!ReloadIfEmpty()) {
        error = "the clip did not fill again";
        return false;
    }
    // The button may come up a moment later (a tutorial shows it when it teaches the shot).
    auto shownButton = []() -> Engine::GameObject* {
        for (const char* path : kHudShoot)
            if (Engine::GameObject* candidate = Driver::Find(path); candidate && candidate->activeInHierarchy() && candidate->rectTransform())
                return candidate;
        return nullptr;
    };
    Driver::WaitFor([&] { return shownButton() != nullptr || !Sniping(); }, kControlWaitSeconds, _frame);
    Engine::GameObject* go = shownButton();
    if (!go) {
        error = "the shoot button is not shown";
        return false;
    }
    const Vector2 at = Engine::UI::GetScreenRect(go->rectTransform()).center();
    Engine::Input::BeginTouch(kFireFinger, at);
    Step();
    // Held while the sway carries the ray off the aimed person; released once it rests on them again.
    Engine::GameObject* person = _aimed.get();
    if (person && Alive(person)) {
        const float started = Engine::Time::realtimeSinceStartup();
        while (Engine::Time::realtimeSinceStartup() - started < kHoldSeconds && Sniping() && !RayOn(person)) {
            if (std::optional<Vector3> point = AimPoint(person)) LookToward(*point);
            Step();
        }
        LiftLookFinger();
    }
    Engine::Input::EndTouch(kFireFinger, at);
    Step();
    return true;
}

bool AutoPlayer::PressPointedPowerup() {
    for (const char* holder : {"GameUICanvas/GameUI/HUD/Right/Powerups", "GameUICanvas/GameUI/HUD/Left/Powerups"}) {
        Engine::GameObject* buttons = Driver::Find(holder);
        if (!buttons || !buttons->activeInHierarchy()) continue;
        for (int i = 0; i < buttons->transform()->childCount(); ++i) {
            Engine::Transform* button = buttons->transform()->GetChild(i);
            Engine::Transform* tip = button->Find("TutorialTip");
            Engine::Transform* running = button->Find("Activated");
            if (!tip || !tip->gameObject()->activeInHierarchy() || (running && running->gameObject()->activeInHierarchy())) continue;
            const std::string path = std::string(holder) + "/" + button->gameObject()->name();
            if (Driver::Click(path, _frame)) {
                Say("player: pressed the power-up " + button->gameObject()->name() + " its introduction points at");
                return true;
            }
        }
    }
    return false;
}

bool AutoPlayer::PlayMission(bool lose, float limitSeconds) {
    const float started = Engine::Time::realtimeSinceStartup();
    auto over = [&] { return Engine::Time::realtimeSinceStartup() - started >= limitSeconds; };
    // The mission on screen, once its scene has loaded; it has ended when it holds a result or is gone.
    Driver::WaitFor([] { return LevelController::Instance() != nullptr; }, limitSeconds, _frame);
    Engine::Ref<LevelController> mission = LevelController::Instance();
    // Ended once it holds a result, or once play gave way to the kill camera (the win pays before it).
    auto ended = [&mission] {
        LevelController* level = mission.get();
        return !level || level->MissionResult() != LevelController::MissionResultState::None ||
               level->State() == LevelController::LevelState::KillCam || level->State() == LevelController::LevelState::Ended;
    };
    float reported = started;
    while (!over() && !ended()) {
        // A long mission says how far it has gone, so a wait is never silent.
        if (const float now = Engine::Time::realtimeSinceStartup(); now - reported >= kProgressSeconds) {
            reported = now;
            Say(fmt::format("player: {:.0f} s into the mission, {}", now - started, lose ? "holding fire" : "aiming"));
        }
        // A power-up introduction stops the game and points at the one button to press.
        if (PressPointedPowerup()) continue;
        CloseDialogs();
        // The power-ups' shop offers packs to buy; the player buys nothing and goes back to play.
        if (Driver::Visible("GameUICanvas/Popups/BuyPowerup")) {
            Say("player: leaves the power-up shop with the back key");
            Driver::PressBack(_frame);
            continue;
        }
        if (!Sniping()) {
            // The briefing (or the pause screen) stands before play; anything else is waited out.
            if (!PressFirst({"GameUICanvas/GameUI/Briefing/Start", "GameUICanvas/GameUI/Paused/Resume"}))
                Step();
            continue;
        }
        if (lose) {
            Step();
            continue;
        }
        // A rifle fires only through the scope: the slider goes up first.
        std::string error;
        LevelController* level = LevelController::Instance();
        Kestrova::UI::Game::GameScreen::UIHUD* hud = level ? level->HUD() : nullptr;
        Engine::UI::Slider* slider = hud ? hud->Slider() : nullptr;
        if (slider && slider->gameObject()->activeInHierarchy() && hud->CurrentZoom() < kPlayZoom * 0.5f && !Zoom(kPlayZoom, error))
            Say("player: " + error);
        if (Aim("", error)) Fire(error);
        else Step();
    }
    LiftLookFinger();
    if (ended()) return true;
    Say(fmt::format("player: gave up the mission after {:.0f} s without an end", limitSeconds));
    return false;
}

bool AutoPlayer::PassEndScreens(bool retry, float limitSeconds) {
    const float started = Engine::Time::realtimeSinceStartup();
    // A mission's controller lives as long as its scene: a new one (the next mission or the retry) or
    // the menus end the passage.
    Engine::Ref<LevelController> ending = LevelController::Instance();
    while (Engine::Time::realtimeSinceStartup() - started < limitSeconds) {
        LevelController* level = LevelController::Instance();
        if (level && !ending) return true;
        if (!level && Driver::Find("Menus")) return true;
        const char* onward = retry ? "GameUICanvas/GameUI/LostMission/Retry" : "GameUICanvas/GameUI/WinMission/Buttons/Next";
        if (!PressFirst({"GameUICanvas/Popups/LevelUp/Collect", "GameUICanvas/Popups/RegionUnlock/Tap",
                         "GameUICanvas/Popups/GiftConfirmation/Ok", "GameUICanvas/Popups/DialogPopup/Panel/Close",
                         "GameUICanvas/Popups/RatingPopup/Panel/Close", onward, "GameUICanvas/GameUI/WinMission/Buttons/Next",
                         "GameUICanvas/GameUI/TournamentEndScreen/Root/Next"}))
            Step();
    }
    Say(fmt::format("player: no next mission nor menus within {:.0f} s of the end screen", limitSeconds));
    return false;
}

bool AutoPlayer::PickMissionOnMap(float limitSeconds) {
    const float started = Engine::Time::realtimeSinceStartup();
    constexpr const char* kStory = "Menus/Windows/MissionModesWindow/Story";
    constexpr const char* kStart = "Menus/Windows/MapWindow/Start";
    auto settle = [this](float seconds) { Driver::WaitFor([] { return false; }, seconds, _frame); };
    while (Engine::Time::realtimeSinceStartup() - started < limitSeconds) {
        if (LevelController::Instance()) return true;
        // The map's start may first suggest an upgrade: the player plays on. A required upgrade or too
        // little energy stops the player here, as it would stop a person.
        if (PressFirst({"Menus/Popups/WeaponRecommendedPopup/Panel/Start"})) continue;
        // A required weapon is bought in the arsenal the popup opens on it: its soft (else hard) price,
        // the confirmation, then the weapon's reveal; the back key then returns to the map.
        if (auto pressed = PressFirst({"Menus/Popups/WeaponRequiredPopup/Panel/Arsenal",
                                       "Menus/Windows/ArsenalWindow/BuyArea/BuyPanel/BuyConfirmation/Confirm",
                                       "Menus/Popups/BuyWeaponThanks/WeaponReveal/Box/Open",
                                       "Menus/Popups/BuyWeaponThanks/WeaponReveal/EndScreen/Equip",
                                       "Menus/Windows/ArsenalWindow/BuyArea/BuyPanel/BuyItNow/Soft",
                                       "Menus/Windows/ArsenalWindow/BuyArea/BuyPanel/BuyItNow/Hard"})) {
            const std::string& path = *pressed;
            if (path.ends_with("/Arsenal")) Say("player: the map's start asks for a weapon: to the arsenal");
            else if (path.ends_with("/Soft") || path.ends_with("/Hard"))
                Say(std::string("player: buys the weapon for ") + (path.ends_with("/Soft") ? "soft" : "hard") + " currency");
            settle(0.5f);
            continue;
        }
        if (Driver::Visible("Menus/Popups/WeaponRequiredPopup")) {
            Say("player: the map's start asks for a weapon the profile does not hold");
            return false;
        }
        if (Driver::Visible("Menus/Popups/NotEnoughEnergyPopup")) {
            Say("player: not enough energy for the map's next mission");
            return false;
        }
        if (Driver::WaitFor([&] { return Driver::Visible(kStart); }, 0.1f, _frame)) {
            // The map's start plays the pin it shows: the next mission not yet won.
            settle(0.5f);
            Driver::Click(kStart, _frame);
            Driver::WaitFor([] { return LevelController::Instance() != nullptr; }, 10.0f, _frame);
            continue;
        }
        if (Driver::WaitFor([&] { return Driver::Visible(kStory); }, 5.0f, _frame)) {
            // The window slides in before its pins take a press.
            settle(1.0f);
            Driver::Click(kStory, _frame);
            Driver::WaitFor([&] { return Driver::Visible(kStart); }, 5.0f, _frame);
            continue;
        }
        // Another window (the arsenal, a task) stands over the mission modes: its way back.
        if (Driver::Find("Menus")) Driver::PressBack(_frame);
    }
    Say(fmt::format("player: no mission picked on the map within {:.0f} s", limitSeconds));
    return false;
}

}  // namespace Runner
