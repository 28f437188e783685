/*
 * Shows the mission's texts and turns a button click or the back key into one StartMission notice.
 * Both inputs meet in OnStartMission, which locks the button before telling the listeners. The
 * button starts locked in Awake, so SetStartButtonEnabled has to be called after that to open it.
 */
#include "game/mission/ui/ui_briefing.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Game::GameScreen {

namespace {
// A label that isn't assigned is skipped, so a layout may leave out any of the three texts.
void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (Engine::UI::Text* l = label.get()) l->set_text(text);
}
}  // namespace

void UIBriefing::Awake() {
    if (Engine::UI::Button* button = _startButton.get()) {
        button->set_interactable(false);
        _startClick = button->onClick.Subscribe([this] { OnStartMission(); });
    }
}

void UIBriefing::OnEnable() {
    // The tutorial check is made on the first enabling only; the flag is set before the early
    // returns, so a later enabling does not try again.
    if (_activated) return;
    _activated = true;
    // The very first mission of a player who owns no weapon points at the start button.
    ::User::Profile* profile = App::User();
    if (!profile || profile->SelectedWeapon()) return;
    // Each step down to the top normal level of the first region may be missing, and then no hint
    // is shown. Only level number 0 counts as the very first mission.
    RegionData* first = profile->Regions().At(0);
    RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    LevelData* top = normal ? normal->Top() : nullptr;
    if (top && top->Number() == 0) ShowStartTutorial();
}

void UIBriefing::Update() {
    Engine::UI::Button* button = _startButton.get();
    // Uses the state in the hierarchy, so the back key is also ignored while a parent of the
    // button is hidden.
    if (!button || !button->gameObject()->activeInHierarchy()) return;
    if (Engine::Input::BackKeyReleased()) OnStartMission();
}

void UIBriefing::SetInfo(const std::string& title, const std::string& briefShort, const std::string& briefing) {
    SetText(_briefing, briefing);
    SetText(_title, title);
    SetText(_briefingShort, briefShort);
}

void UIBriefing::SetStartButtonEnabled(bool enabled) {
    if (Engine::UI::Button* button = _startButton.get()) button->set_interactable(enabled);
}

void UIBriefing::SetStartButtonVisiable(bool visiable) {
    if (Engine::UI::Button* button = _startButton.get()) button->gameObject()->SetActive(visiable);
}

void UIBriefing::OnStartMission() {
    // Without a listener the button is left as it is, so the player can still press it later.
    if (!StartMission.HasListeners()) return;
    // Locked before the call, so a listener that enables the button again has the last word.
    SetStartButtonEnabled(false);
    StartMission.Invoke();
}

void UIBriefing::ShowStartTutorial() {
    if (Engine::GameObject* tutorial = _startBtnTutorial.get()) tutorial->SetActive(true);
}

}  // namespace Kestrova::UI::Game::GameScreen
