#pragma once
// The automatic player: plays missions headless as a person holding the phone would. It touches only
// what a player can (a finger dragging the look area, the zoom slider, the shoot, reload and start
// buttons, the end screens' and popups' buttons, the campaign map's pins) and reads only what a player
// sees: which in-level screen is up, the HUD's readouts, the view through the scope and the reticle's
// offset, and the mission's live targets. It never moves the camera or hurts anyone through game code.
//
// Every action steps frames itself (as the UI driver does); each ends within a bounded time and says so.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"

namespace Runner {

class AutoPlayer {
public:
    using Print = std::function<void(const std::string&)>;

    // `frame` is the real-time step of every frame, seconds.
    AutoPlayer(Print print, float frame);

    // The name of the in-level screen shown ("UIBriefing", "UIHUD", "UIWinChooser", "UILostMission",
    // "UIPaused"), the popup over it when one is up ("UILevelUp"), or "Menus" / "" outside a mission.
    static std::string CurrentScreen();
    // Whether `name` is the shown screen or popup: any component type of its object, or its object name.
    static bool ScreenShown(const std::string& name);

    // Steps frames until the screen `name` (or `other`, when given) is shown, at most `seconds` of real time.
    bool WaitScreen(const std::string& name, float seconds, const std::string& other = {});
    // Drags the zoom slider to `value` (0 no zoom .. 1 the strongest), waiting a bounded while for it to
    // come up; false with `error` when it does not.
    bool Zoom(float value, std::string& error);
    // Turns the view until the shot ray (screen centre plus the reticle's offset) rests on the head or
    // the body of the live mission person whose object name contains `target` (any target when empty).
    bool Aim(const std::string& target, std::string& error);
    // Presses the shoot button and releases it once the ray rests on the aimed person again (at once when
    // nothing is aimed, and after a bounded hold in any case); waits for the clip to fill when it is empty.
    bool Fire(std::string& error);

    // Plays the mission on screen from its briefing to its end (its result, or the kill camera of its
    // win): aims at each target in turn and fires, or, with `lose`, holds fire for the timer or an
    // attacker. Gives up after `limitSeconds` of real time and says so; false when the mission did not end.
    bool PlayMission(bool lose, float limitSeconds);
    // Presses through what follows a mission's end (win, lost or tournament end screen and popups): next
    // or retry, until the next mission's briefing or the menus show. False when neither came within the limit.
    bool PassEndScreens(bool retry, float limitSeconds);
    // In the menus: presses the story mode and the campaign map's start for the next mission. False when
    // no mission scene loaded within the limit.
    bool PickMissionOnMap(float limitSeconds);

private:
    void Step();
    void Say(const std::string& line) const { if (_print) _print(line); }
    // Presses the first pressable of `paths`; the path pressed, or nothing.
    std::optional<std::string> PressFirst(std::initializer_list<const char*> paths);
    // One frame of look drag toward `point`; the angle left, degrees.
    float LookToward(Engine::Vector3 point);
    void LiftLookFinger();
    Engine::GameObject* PickTarget(const std::string& name) const;
    // Where to aim on the person: its head collider's centre, else its body's. The person's colliders
    // are listed once per aim (the aim reads them every frame).
    std::optional<Engine::Vector3> AimPoint(Engine::GameObject* person);
    // Whether what the shot ray now meets first is a collider of `person`.
    static bool RayOn(Engine::GameObject* person);
    bool ReloadIfEmpty();
    // Closes the dialogs that stand over play (a tutorial's, a power-up's introduction), each in turn.
    void CloseDialogs();
    // Presses the power-up button an introduction points at; false when none is pointed at.
    bool PressPointedPowerup();

    Print _print;
    float _frame;
    Engine::Ref<Engine::GameObject> _aimed;
    Engine::Ref<Engine::GameObject> _collidersOf;  // whose colliders _colliders lists, in tree order
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    bool _lookDown = false;
    Engine::Vector2 _lookAt;
    Engine::Vector2 _turnSum;  // degrees, summed over the aim's frames
};

}  // namespace Runner
