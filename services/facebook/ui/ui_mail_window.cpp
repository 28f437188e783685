/*
 * Lists the waiting gifts and asks as rows, opens the chosen one in the popup, and answers it by
 * sending a gift or by claiming one. UpdateUI rebuilds the whole list from the gifts manager and
 * drops the selection; it runs on RequestsUpdated and after answers. A tap goes through
 * OnCellClicked to the popup, whose button leads to OnMailButtonClicked and from there to Send or
 * CollectRequest. The two bulk buttons use the same Send and CollectRequest on the manager's full
 * lists, and save the game afterwards.
 */
#include "services/facebook/ui/ui_mail_window.hpp"

#include <algorithm>

#include "engine/localization/localization.hpp"
#include "engine/ui/selectable.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "services/facebook/ui/ui_mail_cell.hpp"
#include "services/facebook/ui/ui_mail_item_popup.hpp"

namespace Kestrova::UI::Menus {

namespace {

using HVFramework::Services::SocialNetworking::GiftType;
using HVFramework::Services::SocialNetworking::RequestType;

// The caller has to keep the returned connection; a missing holder or button gives an empty one.
Engine::Connection BindChildButton(const Engine::Ref<Engine::GameObject>& holder, std::function<void()> action) {
    if (!holder) return {};
    auto* button = holder->GetComponentInChildren<Engine::UI::Button>(true);
    return button ? button->onClick.Subscribe(std::move(action)) : Engine::Connection{};
}

void SaveGame() {
    if (App::IsVaild()) App::SaveGame();
}

}  // namespace

void UIMailWindow::Awake() {
    UIWindow::Awake();
    _sendAllClicked = BindChildButton(buttonSendAll, [this] { OnSendAll(); });
    _collectAllClicked = BindChildButton(buttonCollectAll, [this] { OnCollectAll(); });
}

void UIMailWindow::OnEnable() {
    if (auto* gifts = SocialScreens::Gifts()) _requestsUpdated = gifts->RequestsUpdated.Subscribe([this] { UpdateUI(); });
}

void UIMailWindow::OnDisable() {
    UIWindow::OnDisable();
    _requestsUpdated = {};
}

// Choosing the current type again does nothing, which spares the open popup and the selection a
// rebuild. UpdateUI passes the type to the rows and does not filter the entries by it.
void UIMailWindow::SetSelectedMailType(UIMailType type) {
    if (type == selectMailType) return;
    selectMailType = type;
    UpdateUI();
}

std::vector<UIMailCell*> UIMailWindow::Rows() const {
    std::vector<UIMailCell*> rows;
    for (const auto& row : _mailCellLsit)
        if (row) rows.push_back(row.get());
    return rows;
}

void UIMailWindow::UpdateUI() {
    Engine::SetActiveIfPresent(_noReadPanel, true);
    // The popup closes and the unread panel returns first, since the rows below may get other
    // entries and the old selection would no longer match.
    if (mailPopup) mailPopup->Dismiss(true);

    auto* gifts = SocialScreens::Gifts();
    std::vector<Request> entries;
    if (gifts) {
        entries = gifts->Gifts();
        const std::vector<Request> asks = gifts->Requests();
        // Asks follow gifts, so where kMaxRows cuts the list, asks drop out first: 3 gifts and 2
        // asks with room for 4 rows would leave out the last ask.
        entries.insert(entries.end(), asks.begin(), asks.end());
    }
    _mailCellLsit.clear();
    Engine::SetActiveIfPresent(mailInfoGroup, !entries.empty());
    Engine::SetActiveIfPresent(emptyInfoGroup, entries.empty());

    if (!entries.empty() && grid) {
        const int n = std::min(static_cast<int>(entries.size()), kMaxRows);
        while (grid->childCount() < n && mailCellPrefab) {
            Engine::GameObject* made = Engine::Instantiate(mailCellPrefab.get(), grid.get());
            if (!made) break;
            made->transform()->set_localPosition({0, 0, 0});
            made->transform()->set_localRotation(Engine::Quaternion::identity());
            made->transform()->set_localScale({1, 1, 1});
        }
        for (int i = n; i < grid->childCount(); ++i) grid->GetChild(i)->gameObject()->SetActive(false);
        for (int i = 0; i < n && i < grid->childCount(); ++i) {
            auto* row = grid->GetChild(i)->gameObject()->GetComponent<UIMailCell>();
            if (!row) continue;
            _mailCellLsit.emplace_back(row);
            // Reused rows get new data here, and the row keeps a copy because entries dies with
            // this call. The marker is cleared next, as a reused row may still show the old
            // selection.
            row->Setup(entries[static_cast<size_t>(i)], selectMailType,
                       [this](const Request& request, Engine::GameObject* marker) { OnCellClicked(request, marker); });
            row->ShowClickOn(false);
        }
        SocialScreens::ResetListCentre(rectCenter.get());
    }

    // Both buttons go by the manager's counts and not by the rows, so they also cover entries
    // beyond kMaxRows.
    Engine::SetActiveIfPresent(buttonCollectAll, gifts && gifts->GiftCount() > 0);
    Engine::SetActiveIfPresent(buttonSendAll, gifts && gifts->RequestCount() > 0);
}

void UIMailWindow::OnCellClicked(const Request& request, Engine::GameObject* cell) {
    if (!mailPopup || !_noReadPanel) return;
    const char* key = request.IsAskfor() ? "MailItemPopupSendButton" : "MailItemPopupCollectButton";
    mailPopup->Show(&request, Engine::Localization::Get(key), [this](const Request* entry) { OnMailButtonClicked(entry); });
    _noReadPanel->SetActive(false);
    // The markers go off before the tapped one goes on; the reverse order would switch it off
    // again.
    for (const auto& row : _mailCellLsit)
        if (row) row->ShowClickOn(false);
    if (cell) cell->SetActive(true);
}

void UIMailWindow::OnMailButtonClicked(const Request* obj) {
    if (!obj) return;
    if (obj->IsAskfor()) {
        Send(*obj);
        UpdateUI();
        SaveGame();
    } else {
        // CollectRequest refreshes and saves itself, unlike Send, which leaves both to its callers
        // so that OnSendAll does them once for the whole batch.
        CollectRequest({*obj});
    }
}

void UIMailWindow::Send(const Request& rq) {
    auto* gifts = SocialScreens::Gifts();
    if (!gifts || !rq.IsAskfor()) return;
    if (!gifts->IsAvailableGift(rq.fromId)) {
        SocialScreens::ShowMessageByKey("FriendMenuGiftsOut");
        return;
    }
    auto succeeded = [] { SocialScreens::ShowMessage(SocialScreens::SentMessage(true)); };
    switch (rq.requesType) {
        case RequestType::AskForDiamonds: gifts->SendDiamonds(rq.fromId, succeeded); break;
        case RequestType::AskForEnergy: gifts->SendEnergy(rq.fromId, succeeded); break;
        case RequestType::AskForCoins: gifts->SendCoins(rq.fromId, succeeded); break;
        default: break;
    }
}

void UIMailWindow::CollectRequest(const std::vector<Request>& requests) {
    auto* gifts = SocialScreens::Gifts();
    if (!gifts) return;
    RewardsData::Info reward(0, 0, 0, 0);
    auto succeeded = [] { SocialScreens::ShowMessage(SocialScreens::SentMessage(true)); };
    for (const Request& entry : requests) {
        // Claims by sender, not by entry; an empty result skips the entry, with nothing added and
        // nothing sent back.
        const auto gift = gifts->ClaimGift(entry.fromId);
        if (!gift) continue;
        switch (gift->GiftType) {
            case GiftType::HardCurrency: reward.SetHardCurrency(reward.HardCurrency() + gift->Count); break;
            case GiftType::SoftCurrency: reward.SetSoftCurrency(reward.SoftCurrency() + gift->Count); break;
            case GiftType::Energy: reward.SetEnergy(reward.Energy() + gift->Count); break;
            case GiftType::None: break;
        }
        // The claimed gift is already counted in the reward, so an unavailable friend stops just
        // the gift in return.
        if (!gifts->IsAvailableGift(entry.fromId)) {
            SocialScreens::ShowMessageByKey("FriendMenuGiftsOut");
            continue;
        }
        switch (gift->GiftType) {
            case GiftType::HardCurrency: gifts->SendDiamonds(entry.fromId, succeeded); break;
            case GiftType::SoftCurrency: gifts->SendCoins(entry.fromId, succeeded); break;
            case GiftType::Energy: gifts->SendEnergy(entry.fromId, succeeded); break;
            case GiftType::None: break;
        }
    }
    UpdateUI();
    // The reward is applied before SaveGame, so that the save comes after the profile has changed.
    if (User::Profile* profile = App::IsVaild() ? App::User() : nullptr) profile->ApplyReward(reward, true);
    SocialScreens::ShowReward(feedBackPopup.get(), reward);
    SaveGame();
}

void UIMailWindow::OnSendAll() {
    auto* gifts = SocialScreens::Gifts();
    if (!gifts) return;
    for (const Request& ask : gifts->Requests()) Send(ask);
    UpdateUI();
    SaveGame();
}

void UIMailWindow::OnCollectAll() {
    if (auto* gifts = SocialScreens::Gifts()) CollectRequest(gifts->Gifts());
}

}  // namespace Kestrova::UI::Menus
