#pragma once
// Kestrova::UI::Menus::UIMailCell: one row of the mail screen, an ask or a gift a friend sent. A row
// whose sender is not among the stored friends stays hidden. It shows the friend's picture (the mail icon
// without one), name, the request's message, the icon of the kind and the age: "MailCellToday" under a
// day, else "MailCellTimeFormat" with the age in days. A tap raises the click handler with the request
// and the row's selection marker. While active the row refreshes at every user-record change.
//
// Authored: "picture", "_mailObject", "userNameLabel", "messageLabel", "timeLabel", "iconEnergy",
// "iconCoin", "iconDiamonds", "_clickOn" (the selection marker).
#include <functional>
#include <optional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/text.hpp"
#include "services/facebook/request.hpp"
#include "services/facebook/ui/ui_mail_types.hpp"

namespace Kestrova::UI::Menus {

class UIMailCell : public Engine::Behaviour, public Engine::UI::IPointerClickHandler {
public:
    using Request = HVFramework::Services::SocialNetworking::Request;
    using ClickHandler = std::function<void(const Request&, Engine::GameObject* marker)>;

    static void Reflect(auto& t) {
        t.Field("picture", &UIMailCell::picture)
            .Field("_mailObject", &UIMailCell::_mailObject)
            .Field("userNameLabel", &UIMailCell::userNameLabel)
            .Field("messageLabel", &UIMailCell::messageLabel)
            .Field("timeLabel", &UIMailCell::timeLabel)
            .Field("iconEnergy", &UIMailCell::iconEnergy)
            .Field("iconCoin", &UIMailCell::iconCoin)
            .Field("iconDiamonds", &UIMailCell::iconDiamonds)
            .Field("_clickOn", &UIMailCell::_clickOn);
    }

    void Setup(const Request& request, UIMailType mailType, ClickHandler clickEvent);
    void UpdateUI();
    void ShowClickOn(bool s);
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    const std::optional<Request>& GetRequest() const { return request; }
    UIMailType MailType() const { return mailType; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::RawImage> picture;
    Engine::Ref<Engine::GameObject> _mailObject;
    Engine::Ref<Engine::UI::Text> userNameLabel;
    Engine::Ref<Engine::UI::Text> messageLabel;
    Engine::Ref<Engine::UI::Text> timeLabel;
    Engine::Ref<Engine::GameObject> iconEnergy;
    Engine::Ref<Engine::GameObject> iconCoin;
    Engine::Ref<Engine::GameObject> iconDiamonds;
    Engine::Ref<Engine::GameObject> _clickOn;

    std::optional<Request> request;
    UIMailType mailType = UIMailType::None;
    ClickHandler OnClick;
    Engine::Connection _userChanged;
};

// Which of the three kinds (coins, diamonds, energy) a request is about, asked or given.
enum class MailResource { Coins, Diamonds, Energy };
MailResource ResourceOf(HVFramework::Services::SocialNetworking::RequestType type);

}  // namespace Kestrova::UI::Menus
