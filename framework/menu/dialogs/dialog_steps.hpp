#pragma once
// The steps the dialogs share: their texts (one localized string that packs its pieces with '|'),
// their entrance tweens played at the end of the showing frame, their minimum view time in real time,
// and their closing sound played where the popup stands.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus::DialogSteps {

// The pieces of `text` cut at every '|' (one piece when there is none).
std::vector<std::string> Split(std::string_view text);
// The localized text of the key (a missing key warns and gives the key) with {0}, {1}... filled from
// `args` when there is at least one.
std::string Localized(std::string_view key, const std::vector<std::string>& args = {});
// Waits for the end of the frame, then, when `collect` is set and `tweens` is empty, fills it with every
// tween on `owner`'s object and below whose object is active; then rewinds each and plays it forwards.
Engine::IEnumerator Entrance(Engine::Behaviour& owner, std::vector<Engine::Ref<Engine::Tween>>& tweens, bool collect);
// CanDismiss is false for `seconds` of real time (unaffected by the time scale), then true.
Engine::IEnumerator ViewTimer(HVFramework::Menu::UIPopupWindow& popup, float seconds);
void Rewind(const std::vector<Engine::Ref<Engine::Tween>>& tweens);
// Plays the record's clip at the owner's position with the record's volume, when it has a clip.
void PlayAt(const Framework::AudioClipInfo& sound, const Engine::Behaviour& owner);

}  // namespace Kestrova::UI::Menus::DialogSteps
