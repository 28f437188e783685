/*
 * Shared steps for dialogs: splitting and localizing texts, playing entrance animations, holding a
 * popup open for a time and playing a sound. The animation and timer steps are coroutines that
 * pause and then continue on the objects passed by reference, so those objects must outlive the
 * run.
 */
#include "framework/menu/dialogs/dialog_steps.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/text_format.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Kestrova::UI::Menus::DialogSteps {

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result has at least one entry.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        parts.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::string Localized(std::string_view key, const std::vector<std::string>& args) {
    std::string text = Engine::Localization::Get(key);
    // Without arguments the text skips the formatter, so braces in it are returned as they stand.
    if (args.empty()) return text;
    std::vector<Engine::FormatArg> formatArgs;
    formatArgs.reserve(args.size());
    for (const std::string& arg : args) formatArgs.emplace_back(arg);
    return Engine::FormatText(text, std::span<const Engine::FormatArg>(formatArgs.data(), formatArgs.size()));
}

Engine::IEnumerator Entrance(Engine::Behaviour& owner, std::vector<Engine::Ref<Engine::Tween>>& tweens, bool collect) {
    co_await Engine::WaitForEndOfFrame{};
    // Collects only into an empty list, so tweens already listed are kept and a second run with
    // the same list adds no duplicates.
    if (collect && tweens.empty()) {
        for (Engine::Tween* tween : owner.GetComponentsInChildren<Engine::Tween>(false)) tweens.emplace_back(tween);
    }
    for (const auto& tween : tweens) {
        if (!tween) continue;
        // Rewinding first makes a tween that has already played start over from its beginning.
        tween->Rewind();
        tween->PlayForward();
    }
}

Engine::IEnumerator ViewTimer(HVFramework::Menu::UIPopupWindow& popup, float seconds) {
    popup.SetCanDismiss(false);
    co_await Engine::WaitForSecondsRealtime{seconds};
    // Reached only if the coroutine runs to its end; until then dismissing stays switched off.
    popup.SetCanDismiss(true);
}

void Rewind(const std::vector<Engine::Ref<Engine::Tween>>& tweens) {
    for (const auto& tween : tweens)
        if (tween) tween->Rewind();
}

void PlayAt(const Framework::AudioClipInfo& sound, const Engine::Behaviour& owner) {
    // A sound without a clip plays nothing. The position is read once, at the moment of the call.
    if (Engine::AudioClip* clip = sound.Clip())
        Engine::AudioSource::PlayClipAtPoint(clip, owner.transform()->position(), sound.Volume());
}

}  // namespace Kestrova::UI::Menus::DialogSteps
