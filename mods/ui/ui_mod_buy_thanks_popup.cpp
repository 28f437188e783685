/*
 * Turns the handed-over copies into reveal cards, then waits for the reveal's completion event,
 * hooked in Awake, to refresh the store and close.
 */
#include "mods/ui/ui_mod_buy_thanks_popup.hpp"

namespace Player::Mod::UI {

void UIModBuyThanksPopup::Awake() {
    UIBuyThanks::Awake();
    if (_gatch3DView) _completeHook = _gatch3DView->OnGatchViewComplete.Subscribe([this](Gatch::GatchCardList&) { OnRevealComplete(); });
}

void UIModBuyThanksPopup::OnDestroy() {
    _completeHook = {};
    UIBuyThanks::OnDestroy();
}

void UIModBuyThanksPopup::Show() {
    HVFramework::Menu::UIWindow::Show();
    // An empty award list still starts the reveal, just with no cards.
    Gatch::GatchCardList cards;
    for (const auto& mod : _awardItems) cards.push_back(std::make_shared<Gatch::GatchModCardItem>(mod));
    if (_gatch3DView) _gatch3DView->Show(cards);
}

void UIModBuyThanksPopup::OnRevealComplete() {
    if (_modStore && _modStore->isActiveAndEnabled()) _modStore->UpdateModGrid();
    Dismiss();
}

}  // namespace Player::Mod::UI
