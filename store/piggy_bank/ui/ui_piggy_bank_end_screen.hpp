#pragma once
// Store::PiggyBank::UIPiggyBankEndScreen: the piggy bank after a won normal or special mission, shown
// by the mission once the win screen has counted up its rewards. It counts the bank up from before this
// mission's deposit (the pig eats after 0.4 s), or, for a full bank, shows the amount at once with the
// full animations; with the end-level popup due it brings the piggy popup over itself instead. It closes
// on a break, and on any refresh that finds the bank closed or empty (so a break from the automatic
// popup closes it too, through the emptied bank).
//
// An error raised while refreshing is caught and reported as "PiggyBank_Non_Fatal" ("StackTrace",
// "Message", "Source"); the screen stays as it was.
//
// Authored: "_amountLabel", "_piggyBankPopup", "_pigImage" (its image is tinted), "_animationColor",
// "_pigDialog" (a canvas group), "_expireTimeLabel", "_expireTimeContainer", "_expireTimeLabelColor",
// "_pigEatGoldAnimation" (an animator with the trigger "Start"), "_offset" (default 0.6 s), "_DoAimAuto"
// (not read), "_piggyButton" (optional, wired to ShowPiggyPopup), and the fields of UIWindow.
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/mission/ui/ui_animated_numerical_text.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/piggy_bank/ui/ui_piggy_bank_popup.hpp"

namespace Store::PiggyBank {

class UIPiggyBankEndScreen : public HVFramework::Menu::UIWindow, public Mission::IPiggyBankEndScreen {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_amountLabel", &UIPiggyBankEndScreen::_amountLabel)
            .Field("_piggyBankPopup", &UIPiggyBankEndScreen::_piggyBankPopup)
            .Field("_pigImage", &UIPiggyBankEndScreen::_pigImage)
            .Field("_animationColor", &UIPiggyBankEndScreen::_animationColor)
            .Field("_pigDialog", &UIPiggyBankEndScreen::_pigDialog)
            .Field("_expireTimeLabel", &UIPiggyBankEndScreen::_expireTimeLabel)
            .Field("_expireTimeContainer", &UIPiggyBankEndScreen::_expireTimeContainer)
            .Field("_expireTimeLabelColor", &UIPiggyBankEndScreen::_expireTimeLabelColor)
            .Field("_pigEatGoldAnimation", &UIPiggyBankEndScreen::_pigEatGoldAnimation)
            .Field("_offset", &UIPiggyBankEndScreen::_offset)
            .Field("_DoAimAuto", &UIPiggyBankEndScreen::_DoAimAuto)
            .Field("_piggyButton", &UIPiggyBankEndScreen::_piggyButton);
        t.Method("ShowPiggyPopup", &UIPiggyBankEndScreen::ShowPiggyPopup);
    }

    using UIWindow::Show;
    // Follows the hub's bank until destroyed and shows itself for a bank that can be opened after a
    // won normal or special mission.
    void CheckAndShow() override;
    void ShowPiggyPopup();
    // Nothing without the bank or while inactive; see the class comment.
    void Refresh(int newAmount, int oldAmount);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Kestrova::UI::Game::GameScreen::UIAnimatedNumericalText> _amountLabel;
    Engine::Ref<UIPiggyBankPopup> _piggyBankPopup;
    Engine::Ref<Engine::Transform> _pigImage;
    Engine::Color _animationColor = Engine::Color::white();
    Engine::Ref<Engine::UI::CanvasGroup> _pigDialog;
    Engine::Ref<Engine::UI::Text> _expireTimeLabel;
    Engine::Ref<Engine::GameObject> _expireTimeContainer;
    Engine::Color _expireTimeLabelColor = Engine::Color::white();
    Engine::Ref<Engine::Animator> _pigEatGoldAnimation;
    float _offset = 0.6f;
    bool _DoAimAuto = true;
    Engine::Ref<Engine::UI::Button> _piggyButton;

protected:
    // The end of every Show: the automatic popup, else the count and the break watch.
    void OnLateEnable() override;

private:
    void RefreshContent(int newAmount, int oldAmount);
    void FullAnimations();
    void OnBroken();

    Engine::Ref<PiggyBankIndicator> _piggyBankIndicator;
    Engine::Connection _amountWatch, _breakWatch, _buttonHook;
};

}  // namespace Store::PiggyBank
