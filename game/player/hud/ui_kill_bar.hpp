#pragma once
// Kestrova::UI::Game::GameScreen::UIKillBar: the tournament's kill bar, a progress bar with a caption of
// the points and the target. Every reported score makes a skull coin that flips where coins start,
// flies into the bar, and then the bar advances; the bar never moves back, so a late coin of an older
// score cannot undo a newer one. A pause (or the loss of focus) jumps it to the reported total.
//
// Choice: when the mission is won every coin is cleared and the routines still waiting are stopped.
#include <cstdint>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/player/hud/tournament_faces.hpp"

namespace Kestrova::UI::Game::GameScreen {

class UIKillBar : public Engine::Behaviour, public ITournamentKillBar {
public:
    void Setup(int maxTargetShots) override;
    // Ignored with a target of 0, a hidden bar or a disabled component.
    void UpdateProgress(int points, int targetPoints, float delay) override;

    int32_t CoinCount() const { return _coinCount; }
    int32_t PlayScore() const { return _playScore; }
    int32_t MaxScore() const { return _maxScore; }
    const std::vector<Engine::Ref<Engine::GameObject>>& InstantiatedCoins() const { return _instantiatedCoins; }

    static void Reflect(auto& t) {
        t.Field("_labelCaption", &UIKillBar::_labelCaption)
            .Field("_progressBar", &UIKillBar::_progressBar)
            .Field("_coinOrigin", &UIKillBar::_coinOrigin)
            .Field("_coinTarget", &UIKillBar::_coinTarget)
            .Field("_coinPrefab", &UIKillBar::_coinPrefab)
            .Field("_flashOrigin", &UIKillBar::_flashOrigin)
            .Field("_flashTarget", &UIKillBar::_flashTarget)
            .Field("_coinsDelay", &UIKillBar::_coinsDelay);
    }

    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    Engine::IEnumerator ShowCoin(int currentShots, int maxShots, float delay);
    void ShowCaption(int points, int target);
    // The bar moves to points / target only forward.
    void JumpTo(int points, int target, bool evenIfEqual);
    void OnPaused();
    void OnWinMission();

    Engine::Ref<Engine::UI::Text> _labelCaption;
    Engine::Ref<Engine::UI::Slider> _progressBar;
    Engine::Ref<Engine::Transform> _coinOrigin, _coinTarget;
    Engine::Ref<Engine::GameObject> _coinPrefab;
    Engine::Ref<Engine::GameObject> _flashOrigin, _flashTarget;
    float _coinsDelay = 0.25f;
    std::vector<Engine::Ref<Engine::GameObject>> _instantiatedCoins;
    bool _canCreateCoin = true;
    int32_t _playScore = 0;
    int32_t _maxScore = 0;
    int32_t _coinCount = 0;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Kestrova::UI::Game::GameScreen
