/*
 * Fills the pause screen's reward lines and turns its three buttons into events. Clicks bound in
 * Awake go through the same On methods that reflection exposes, and each ends in Press. The
 * rewards are read afresh from the profile's selected level whenever UpdateOptions runs, which
 * includes each time the screen is enabled.
 */
#include "game/mission/ui/ui_paused.hpp"

#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"
#include <functional>
#include "framework/format/utils_text_forms.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/region_list.hpp"

namespace Kestrova::UI::Game::GameScreen {

namespace {
// Without a listener nothing happens and the button stays usable. Otherwise it is switched off
// before the event goes out, so a handler that turns it on again has the last word.
void Press(const Engine::Ref<Engine::UI::Button>& button, Engine::Event<>& event) {
    if (!event.HasListeners()) return;
    if (Engine::UI::Button* b = button.get()) b->set_interactable(false);
    event.Invoke();
}
void Bind(const Engine::Ref<Engine::UI::Button>& button, Engine::Connection& connection, std::function<void()> action) {
    if (Engine::UI::Button* b = button.get()) connection = b->onClick.Subscribe(std::move(action));
}
}  // namespace

void UIPaused::Awake() {
    Bind(_resumeBtn, _resumeClick, [this] { OnResume(); });
    Bind(_retryBtn, _retryClick, [this] { OnRetry(); });
    Bind(_quitBtn, _quitClick, [this] { OnQuit(); });
}

void UIPaused::OnEnable() {
    UpdateOptions();
    if (Engine::UI::Button* resume = _resumeBtn.get()) resume->set_interactable(true);
}

void UIPaused::SetInfo(const std::string& briefShort, const std::string& briefing) {
    if (Engine::UI::Text* label = _briefShort.get()) label->set_text(briefShort);
    if (Engine::UI::Text* label = _briefing.get()) label->set_text(briefing);
}

void UIPaused::OnResume() { Press(_resumeBtn, Resume); }
void UIPaused::OnRetry() { Press(_retryBtn, Retry); }
void UIPaused::OnQuit() { Press(_quitBtn, Menu); }

void UIPaused::UpdateOptions() {
    ::User::Profile* profile = App::User();
    LevelData* level = profile ? profile->Regions().SelectedLevel() : nullptr;
    // With no profile or no selected level, the labels and containers keep what they last showed.
    if (!level) return;
    const RewardsData::Info reward = level->MissionReward();
    const int64_t soft = reward.SoftCurrency();
    const int64_t multiplier = App::SoftCurrencyRewardsMultipler;
    std::string softLine = HVFramework::Util::Utils::FormattedString(soft);
    // A base of 100 with a multiplier of 3 joins 100 and 200; a multiplier of 1 adds no second
    // part.
    if (multiplier != 1) softLine += " + " + HVFramework::Util::Utils::FormattedString(soft * (multiplier - 1));
    if (Engine::UI::Text* label = _softCurrencyRewardLabel.get()) label->set_text(softLine);
    if (Engine::GameObject* container = _softCurrencyRewardContainer.get()) container->SetActive(soft > 0);
    const int32_t xp = reward.XP();
    if (Engine::UI::Text* label = _xpRewardLabel.get())
        label->set_text(Engine::Localization::Format(_xpRewardText, {xp}));
    if (Engine::GameObject* container = _xpRewardContainer.get()) container->SetActive(xp > 0);
}

}  // namespace Kestrova::UI::Game::GameScreen
