/*
 * Shows one mail entry, or a free text with an optional picture, and reports the button press to a
 * callback. Both Show forms here store the callback, fill the widgets and end in the inherited
 * Show; they share the widgets, so each sets the icon group and the attachment again.
 * OnButtonClick hands over the stored entry and then dismisses.
 */
#include "services/facebook/ui/ui_mail_item_popup.hpp"

#include "framework/menu/button_binding.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/ui/ui_mail_cell.hpp"

namespace Kestrova::UI::Menus {

namespace {

}  // namespace

void UIMailItemPopup::Awake() {
    UIPopupWindow::Awake();
    _clicked = HVFramework::Menu::BindButton(_button, [this] { OnButtonClick(); });
}

void UIMailItemPopup::SetTexts(const std::string& title, const std::string& message, const std::string& buttonLabel) {
    if (titleText) titleText->set_text(title);
    if (contentText) contentText->set_text(message);
    if (buttonText) buttonText->set_text(buttonLabel);
}

void UIMailItemPopup::Show(const Request* entry, const std::string& buttonLabel, ButtonCallback buttonClick) {
    buttonCallback = std::move(buttonClick);
    if (buttonText) buttonText->set_text(buttonLabel);
    if (!entry) return;
    // Copied because the caller's entry may be gone before the button is pressed; OnButtonClick
    // works from this copy.
    request = *entry;
    const std::string title = entry->IsAskfor() ? entry->fromName + " need your help" : "A gift from " + entry->fromName;
    SetTexts(title, entry->message, buttonLabel);
    Engine::SetActiveIfPresent(iconGroup, true);
    const MailResource resource = ResourceOf(entry->requesType);
    Engine::SetActiveIfPresent(iconCoin, resource == MailResource::Coins);
    Engine::SetActiveIfPresent(iconDiamonds, resource == MailResource::Diamonds);
    Engine::SetActiveIfPresent(iconEnergy, resource == MailResource::Energy);
    using HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager;
    if (attachmentCount) attachmentCount->set_text(std::to_string(FacebookGiftsManager::GetCountOfType(entry->requesType)));
    Engine::SetActiveIfPresent(attachmentObject, true);
    Show();
}

void UIMailItemPopup::Show(const std::string& title, const std::string& message, const std::string& buttonLabel,
                           ButtonCallback buttonClick, const std::string& image, int count) {
    // Forgets the entry of an earlier showing, so the callback gets null after this form.
    request.reset();
    buttonCallback = std::move(buttonClick);
    SetTexts(title, message, buttonLabel);
    Engine::SetActiveIfPresent(iconGroup, false);
    const bool attached = !image.empty();
    if (attached) {
        // The picture shows at its own size: the layout leaves the image unstretched.
        if (attachmentImage) attachmentImage->set_texture(image);
        if (attachmentCount) attachmentCount->set_text(std::to_string(count));
    }
    Engine::SetActiveIfPresent(attachmentObject, attached);
    Show();
}

void UIMailItemPopup::OnButtonClick() {
    // The callback may rebuild the screen that owns this popup: it gets its own copy of the entry.
    const std::optional<Request> entry = request;
    // The local copy of the callback keeps it alive while it runs, even if it calls Show and
    // replaces buttonCallback. With no callback set, the press just dismisses.
    if (ButtonCallback callback = buttonCallback) callback(entry ? &*entry : nullptr);
    Dismiss();
}

}  // namespace Kestrova::UI::Menus
