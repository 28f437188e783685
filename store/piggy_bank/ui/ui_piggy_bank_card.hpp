#pragma once
// Store::PiggyBank::UIPiggyBankCard: the piggy bank on a card of the store's package views, which the
// package goods window also uses: the stored amount, the deadline (white, with the clock while it runs),
// the full bank's looping tint, and the buy panel bound to the current stage's product. The card follows
// the bank while enabled and hides itself when the bank cannot be opened or is empty. It answers the goods
// window's piggy-bank card face (its title key).
//
// Authored: "_buyPanel" (optional), "_expireTimeLabel", "_expireTimeContainer" (the deadline is shown only
// when both are set), "_piggyIsFullAnimator" (an image), "_clock", "_fullColor", "_titleKey",
// "_piggyNum", "_piggyBankIndicator" (optional: the hub's indicator when unset).
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui/packages/packages_neighbours.hpp"

namespace Store::PiggyBank {

class UIPiggyBankCard : public Engine::Behaviour, public Kestrova::UI::Menus::IPiggyBankCardView {
public:
    static void Reflect(auto& t) {
        t.Field("_buyPanel", &UIPiggyBankCard::_buyPanel)
            .Field("_expireTimeLabel", &UIPiggyBankCard::_expireTimeLabel)
            .Field("_expireTimeContainer", &UIPiggyBankCard::_expireTimeContainer)
            .Field("_piggyIsFullAnimator", &UIPiggyBankCard::_piggyIsFullAnimator)
            .Field("_clock", &UIPiggyBankCard::_clock)
            .Field("_fullColor", &UIPiggyBankCard::_fullColor)
            .Field("_titleKey", &UIPiggyBankCard::_titleKey)
            .Field("_piggyNum", &UIPiggyBankCard::_piggyNum)
            .Field("_piggyBankIndicator", &UIPiggyBankCard::_piggyBankIndicator);
    }

    std::string TitleKey() const override { return _titleKey; }
    // The authored indicator, else the hub's (kept once found).
    PiggyBankIndicator* Indicator();
    // Hides the card for a bank that cannot be opened or is empty; else the amount, deadline and tint.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel> _buyPanel;
    Engine::Ref<Engine::UI::Text> _expireTimeLabel;
    Engine::Ref<Engine::GameObject> _expireTimeContainer;
    Engine::Ref<Engine::UI::Image> _piggyIsFullAnimator;
    Engine::Ref<Engine::GameObject> _clock;
    Engine::Color _fullColor = Engine::Color::white();
    std::string _titleKey;
    Engine::Ref<Engine::UI::Text> _piggyNum;
    Engine::Ref<PiggyBankIndicator> _piggyBankIndicator;

private:
    std::vector<Engine::Connection> _bankHooks;
    Engine::Ref<Engine::Tween> _fullTint;
};

}  // namespace Store::PiggyBank
