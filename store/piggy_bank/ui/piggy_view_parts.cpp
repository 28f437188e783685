/*
 * Gives the piggy bank views one reading of the deadline and one way to build replayable tweens.
 * DeadlinePassed decides, DeadlineText turns the answer into words and ShowDeadline adds
 * visibility and colour. LoopTint builds on KeptTween and leaves the tween in the caller's
 * reference, so no state lives here.
 */
#include "store/piggy_bank/ui/piggy_view_parts.hpp"

#include <algorithm>
#include <cctype>

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/timed/time_utils.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"

namespace Store::PiggyBank {

bool DeadlinePassed(const PiggyBankIndicator& indicator) {
    // The comparison is strict, so a deadline equal to now still counts as running; the unset
    // smallest date always reads as passed.
    return indicator.AmountExpireDate() < HVFramework::Core::AppDateTime::UtcNow();
}

std::string DeadlineText(const PiggyBankIndicator& indicator) {
    if (!DeadlinePassed(indicator))
        return TimeUtils::FormatTimeSpanShorter(indicator.AmountExpireDate() - HVFramework::Core::AppDateTime::UtcNow());
    std::string text = Engine::Localization::Get("PiggyBankLastChance");
    // The cast to unsigned char is needed because std::toupper is undefined for negative char
    // values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void ShowDeadline(const PiggyBankIndicator& indicator, Engine::GameObject* container, Engine::UI::Text* label,
                  Engine::Color runningColor) {
    if (container) container->SetActive(indicator.UseTimeout());
    if (!label) return;
    label->set_text(DeadlineText(indicator));
    label->set_color(DeadlinePassed(indicator) ? Engine::Color::red() : runningColor);
}

Engine::Tween* KeptTween(Engine::GameObject* target, Engine::TweenKind kind, Engine::Vector4 from, Engine::Vector4 to,
                         float duration, Engine::LoopType loops) {
    Engine::Tween* tween = Engine::Tween::To(target, kind, from, to, duration);
    if (!tween) return nullptr;
    tween->set_autoKill(false);
    tween->set_loops(loops);
    tween->set_ignoreTimeScale(true);
    return tween;
}

void LoopTint(Engine::UI::Graphic* graphic, Engine::Color color, bool on, Engine::Ref<Engine::Tween>& tint) {
    if (!graphic) return;
    if (!on) {
        // The reference in `tint` is kept, so a later call with `on` can restart the same tween.
        for (Engine::Tween* tween : graphic->gameObject()->GetComponents<Engine::Tween>()) tween->Rewind();
        return;
    }
    if (tint && tint->isPlaying()) return;
    if (tint) {
        tint->Restart();
        return;
    }
    // The starting colour is read only when the tween is first made; reading it at each restart
    // could take a half-tinted colour as the base.
    const Engine::Color from = graphic->color();
    tint = KeptTween(graphic->gameObject(), Engine::TweenKind::Color, {from.r, from.g, from.b, from.a},
                     {color.r, color.g, color.b, color.a}, 0.5f, Engine::LoopType::PingPong);
}

}  // namespace Store::PiggyBank
