/*
 * Fills and opens the popup, and holds the caller's callback until the popup is disabled instead
 * of running it when dismissal is requested. Dismiss hands over to the base window; it is
 * OnDisable that reaches OnHidden, which takes the stored callback and runs it.
 */
#include "store/ui/ui_buy_thanks.hpp"

#include <utility>

#include "framework/menu/menu_hub.hpp"
#include "game/state/app/app.hpp"

namespace Kestrova::UI::Menus {

namespace {

Hub::IMenuMusic* Music() { return App::IsVaild() ? App::MenuMusic() : nullptr; }

}  // namespace

void UIBuyThanks::Awake() {
    UIPopupWindow::Awake();
    if (_closeButton) _closeHook = _closeButton->onClick.Subscribe([this] { Dismiss(); });
}

void UIBuyThanks::OnDestroy() {
    _closeHook = {};
    UIPopupWindow::OnDestroy();
}

void UIBuyThanks::Show(const std::string& title, const std::string& note, std::function<void()> dissmissed) {
    UIPopupWindow::Show();
    KeepDismissed(std::move(dissmissed));
    if (_itemTitleLabel) _itemTitleLabel->set_text(title);
    if (_itemNoteLabel) {
        _itemNoteLabel->set_text(note);
        _itemNoteLabel->gameObject()->SetActive(!note.empty());
    }
    if (_titleAim) {
        _titleAim->Rewind();
        _titleAim->PlayForward();
    }
    if (Hub::IMenuMusic* music = Music()) music->PlayGetRewardSound();
}

void UIBuyThanks::Dismiss(bool instant) {
    if (!CanDismiss()) return;
    if (Hub::IMenuMusic* music = Music()) music->PlayBackButtonClip();
    if (_titleBg) _titleBg->SetActive(false);
    if (_titleEffect) _titleEffect->SetActive(false);
    UIPopupWindow::Dismiss(instant);
}

void UIBuyThanks::OnDisable() {
    UIPopupWindow::OnDisable();
    // A disable caused by the application quitting is not a close by the player, so the callback
    // is left unrun.
    if (!HVFramework::Menu::MenuHub::Quitting()) OnHidden();
}

void UIBuyThanks::OnHidden() {
    // The member is emptied before the call, so a callback that shows this popup again can store a
    // new one without it being wiped.
    std::function<void()> run = std::exchange(_dismissed, nullptr);
    if (run) run();
}

}  // namespace Kestrova::UI::Menus
