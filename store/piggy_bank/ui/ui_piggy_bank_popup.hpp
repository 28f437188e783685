#pragma once
// Store::PiggyBank::UIPiggyBankPopup: sells the breaking of the piggy bank: the stored amount, a made-up
// "open" percentage, the deadline (refreshed every second while open), the title and the full bank's
// tint, with the real-money buy button of its own object bound to the current stage's product. A
// purchase closes it; a failed one leaves it open. It closes itself for a bank that cannot be broken
// or is empty.
//
// The percentage is drawn once per popup (a whole number from 0 to 100) and stays for every showing:
// kept as the product's owners want it.
//
// Authored: "_amountLabel", "_expireTimeContainer", "_expireTimeLabel", "_animatedFlashMask" (not read),
// "_expireTimeLabelColor", "_piggyTitleLabel", "_piggyIsFullAnimator", "_fullColor", "_openPiggyPercent"
// (key of a format with one number), "_openPercentText", "_closeButton" (optional, wired to
// OnPressedClose), and the fields of UIPopupWindow. A Store::BuyItemIap on the same object.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "store/buy_item_iap.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"

namespace Store::PiggyBank {

class UIPiggyBankPopup : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_amountLabel", &UIPiggyBankPopup::_amountLabel)
            .Field("_expireTimeContainer", &UIPiggyBankPopup::_expireTimeContainer)
            .Field("_expireTimeLabel", &UIPiggyBankPopup::_expireTimeLabel)
            .Field("_animatedFlashMask", &UIPiggyBankPopup::_animatedFlashMask)
            .Field("_expireTimeLabelColor", &UIPiggyBankPopup::_expireTimeLabelColor)
            .Field("_piggyTitleLabel", &UIPiggyBankPopup::_piggyTitleLabel)
            .Field("_piggyIsFullAnimator", &UIPiggyBankPopup::_piggyIsFullAnimator)
            .Field("_fullColor", &UIPiggyBankPopup::_fullColor)
            .Field("_openPiggyPercent", &UIPiggyBankPopup::_openPiggyPercent)
            .Field("_openPercentText", &UIPiggyBankPopup::_openPercentText)
            .Field("_closeButton", &UIPiggyBankPopup::_closeButton);
        t.Method("OnPressedClose", &UIPiggyBankPopup::OnPressedClose);
    }

    void OnPressedClose();
    double OpenPercentNum() const { return _openPercentNum; }
    BuyItemIap* BuyPanel() const { return _buyPanel.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Text> _amountLabel;
    Engine::Ref<Engine::GameObject> _expireTimeContainer;
    Engine::Ref<Engine::UI::Text> _expireTimeLabel;
    Engine::Ref<Engine::GameObject> _animatedFlashMask;
    Engine::Color _expireTimeLabelColor = Engine::Color::white();
    Engine::Ref<Engine::UI::Text> _piggyTitleLabel;
    Engine::Ref<Engine::UI::Image> _piggyIsFullAnimator;
    Engine::Color _fullColor = Engine::Color::white();
    std::string _openPiggyPercent;
    Engine::Ref<Engine::UI::Text> _openPercentText;
    Engine::Ref<Engine::UI::Button> _closeButton;

protected:
    // Show reopens the window after its activation: a bank that cannot be shown closes it again.
    void OnLateEnable() override;

private:
    bool Breakable() const;
    void Refresh();
    void RefreshDeadline();
    void RefreshTitle();
    void OnBought(bool bought);

    Engine::Ref<BuyItemIap> _buyPanel;
    Engine::Ref<PiggyBankIndicator> _piggyBankIndicator;
    double _openPercentNum = 0;
    std::vector<Engine::Connection> _bankHooks;
    Engine::Connection _closeHook;
    Engine::Ref<Engine::Tween> _fullTint, _titleGrow;
};

}  // namespace Store::PiggyBank
