#pragma once
// Kestrova::UI::Menus::UIMailItemPopup: the detail popup of one mail entry. The entry form titles an ask
// "<sender> need your help" and a gift "A gift from <sender>", shows the message, the kind's icon and
// its display amount (2, 1 or 100), and runs the callback with the entry when its button is pressed,
// then closes. Given no entry it keeps the callback and the button text but does not show.
//
// Authored: "titleText", "contentText", "buttonText", "attachmentCount", "attachmentObject",
// "attachmentImage", "iconGroup", "iconCoin", "iconDiamonds", "iconEnergy", "_button" (the popup's
// button), and the fields of UIPopupWindow.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "services/facebook/request.hpp"

namespace Kestrova::UI::Menus {

class UIMailItemPopup : public HVFramework::Menu::UIPopupWindow {
public:
    using Request = HVFramework::Services::SocialNetworking::Request;
    // Receives the entry the popup was shown for; none after the general form.
    using ButtonCallback = std::function<void(const Request*)>;

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("titleText", &UIMailItemPopup::titleText)
            .Field("contentText", &UIMailItemPopup::contentText)
            .Field("buttonText", &UIMailItemPopup::buttonText)
            .Field("attachmentCount", &UIMailItemPopup::attachmentCount)
            .Field("attachmentObject", &UIMailItemPopup::attachmentObject)
            .Field("attachmentImage", &UIMailItemPopup::attachmentImage)
            .Field("iconGroup", &UIMailItemPopup::iconGroup)
            .Field("iconCoin", &UIMailItemPopup::iconCoin)
            .Field("iconDiamonds", &UIMailItemPopup::iconDiamonds)
            .Field("iconEnergy", &UIMailItemPopup::iconEnergy)
            .Field("_button", &UIMailItemPopup::_button);
        t.Method("OnButtonClick", &UIMailItemPopup::OnButtonClick);
    }

    using UIPopupWindow::Show;
    void Show(const Request* request, const std::string& buttonLabel, ButtonCallback buttonClick);
    // The general form: no entry; with an image the attachment shows it and the count.
    void Show(const std::string& title, const std::string& message, const std::string& buttonLabel, ButtonCallback buttonClick,
              const std::string& image, int count);
    void OnButtonClick();

    const std::optional<Request>& GetRequest() const { return request; }
    std::string Title() const { return titleText ? titleText->text() : std::string(); }

    void Awake() override;

private:
    void SetTexts(const std::string& title, const std::string& message, const std::string& buttonLabel);

    Engine::Ref<Engine::UI::Text> titleText;
    Engine::Ref<Engine::UI::Text> contentText;
    Engine::Ref<Engine::UI::Text> buttonText;
    Engine::Ref<Engine::UI::Text> attachmentCount;
    Engine::Ref<Engine::GameObject> attachmentObject;
    Engine::Ref<Engine::UI::RawImage> attachmentImage;
    Engine::Ref<Engine::GameObject> iconGroup;
    Engine::Ref<Engine::GameObject> iconCoin;
    Engine::Ref<Engine::GameObject> iconDiamonds;
    Engine::Ref<Engine::GameObject> iconEnergy;
    Engine::Ref<Engine::UI::Button> _button;

    std::optional<Request> request;
    ButtonCallback buttonCallback;
    Engine::Connection _clicked;
};

}  // namespace Kestrova::UI::Menus
