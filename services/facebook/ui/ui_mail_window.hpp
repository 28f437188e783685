#pragma once
// Kestrova::UI::Menus::UIMailWindow: the mail screen, the asks and gifts friends sent the player. The
// list holds the pending gifts, then the pending asks, at most `kMaxRows` rows (rows are made as the list
// grows, never destroyed; surplus ones are hidden); the send-all and collect-all buttons follow the
// gifts manager's counts, not the rows shown. A tap on a row opens its detail popup, whose button answers
// an ask with the asked gift or collects a gift.
//
// Collecting claims each gift, pays the sum into the profile (energy included) with the reward popup,
// and sends the same kind back to each sender the player may gift now, else shows "FriendMenuGiftsOut"
// for that entry. Answering an ask needs the sender to be giftable now, else "FriendMenuGiftsOut" and the
// ask stays. Both save the game.
//
// Listens to `RequestsUpdated` while enabled and builds the list once its show has run.
//
// Authored: "mailInfoGroup", "emptyInfoGroup", "grid", "buttonSendAll", "buttonCollectAll" (objects
// holding the buttons), "mailCellPrefab", "mailPopup", "feedBackPopup" (the reward confirmation),
// "rectCenter" (the list-centring component), "_noReadPanel", "selectMailType", and the fields of UIWindow.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "framework/menu/ui_window.hpp"
#include "services/facebook/request.hpp"
#include "services/facebook/ui/ui_mail_types.hpp"

namespace Kestrova::UI::Menus {

class UIMailCell;
class UIMailItemPopup;

class UIMailWindow : public HVFramework::Menu::UIWindow {
public:
    using Request = HVFramework::Services::SocialNetworking::Request;
    static constexpr int kMaxRows = 20;

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("mailInfoGroup", &UIMailWindow::mailInfoGroup)
            .Field("emptyInfoGroup", &UIMailWindow::emptyInfoGroup)
            .Field("grid", &UIMailWindow::grid)
            .Field("buttonSendAll", &UIMailWindow::buttonSendAll)
            .Field("buttonCollectAll", &UIMailWindow::buttonCollectAll)
            .Field("mailCellPrefab", &UIMailWindow::mailCellPrefab)
            .Field("mailPopup", &UIMailWindow::mailPopup)
            .Field("feedBackPopup", &UIMailWindow::feedBackPopup)
            .Field("rectCenter", &UIMailWindow::rectCenter)
            .Field("_noReadPanel", &UIMailWindow::_noReadPanel)
            .Field("selectMailType", &UIMailWindow::selectMailType);
        t.Method("UpdateUI", &UIMailWindow::UpdateUI)
            .Method("OnSendAll", &UIMailWindow::OnSendAll)
            .Method("OnCollectAll", &UIMailWindow::OnCollectAll);
    }

    void UpdateUI();
    void OnCellClicked(const Request& request, Engine::GameObject* cell);
    void OnMailButtonClicked(const Request* obj);
    void Send(const Request& rq);
    void CollectRequest(const std::vector<Request>& requests);
    void OnSendAll();
    void OnCollectAll();

    UIMailType SelectedMailType() const { return selectMailType; }
    void SetSelectedMailType(UIMailType type);
    // The rows in use, in display order.
    std::vector<UIMailCell*> Rows() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnLateEnable() override { UpdateUI(); }

private:
    Engine::Ref<Engine::GameObject> mailInfoGroup;
    Engine::Ref<Engine::GameObject> emptyInfoGroup;
    Engine::Ref<Engine::Transform> grid;
    Engine::Ref<Engine::GameObject> buttonSendAll;
    Engine::Ref<Engine::GameObject> buttonCollectAll;
    Engine::Ref<Engine::GameObject> mailCellPrefab;
    Engine::Ref<UIMailItemPopup> mailPopup;
    Engine::Ref<Engine::Component> feedBackPopup;
    Engine::Ref<Engine::Component> rectCenter;
    Engine::Ref<Engine::GameObject> _noReadPanel;
    UIMailType selectMailType = UIMailType::None;

    std::vector<Engine::Ref<UIMailCell>> _mailCellLsit;
    Engine::Connection _requestsUpdated;
    Engine::Connection _sendAllClicked;
    Engine::Connection _collectAllClicked;
};

}  // namespace Kestrova::UI::Menus
