/*
 * Draws one mail row from its own copy of a request, looking the sender up in the session at every
 * refresh. Setup stores the data and draws; user changes arriving while the row is enabled draw it
 * again, and a tap passes the stored request on. ResourceOf, which the mail popup also uses, picks
 * the icon.
 */
#include "services/facebook/ui/ui_mail_cell.hpp"

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"

namespace Kestrova::UI::Menus {

namespace {

}  // namespace

MailResource ResourceOf(HVFramework::Services::SocialNetworking::RequestType type) {
    using HVFramework::Services::SocialNetworking::RequestType;
    switch (type) {
        case RequestType::AskForDiamonds:
        case RequestType::SentDiamonds: return MailResource::Diamonds;
        case RequestType::AskForEnergy:
        case RequestType::SentEnergy: return MailResource::Energy;
        // Everything else counts as coins, so a new request type shows the coin icon until it gets
        // its own case.
        default: return MailResource::Coins;
    }
}

void UIMailCell::Setup(const Request& entry, UIMailType type, ClickHandler clickEvent) {
    request = entry;
    mailType = type;
    OnClick = std::move(clickEvent);
    UpdateUI();
}

void UIMailCell::OnEnable() {
    if (auto* session = SocialScreens::Session())
        _userChanged = session->UserChanged.Subscribe([this](const Hub::SocialUser&) { UpdateUI(); });
}

void UIMailCell::OnDisable() { _userChanged = {}; }

void UIMailCell::UpdateUI() {
    auto* session = SocialScreens::Session();
    const auto* sender = request && session ? session->GetFriend(request->fromId) : nullptr;
    // No stored request, no session and an unknown sender all end here; past this point request,
    // session and sender are known to be set.
    if (!sender) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const bool hasPicture = !sender->Picture().empty() && sender->Picture() != session->EmptyProfilePicture();
    if (picture) {
        if (hasPicture) picture->set_texture(sender->Picture());
        picture->gameObject()->SetActive(hasPicture);
    }
    Engine::SetActiveIfPresent(_mailObject, !hasPicture);
    if (userNameLabel) userNameLabel->set_text(sender->Name());
    if (messageLabel) messageLabel->set_text(request->message);
    const MailResource resource = ResourceOf(request->requesType);
    Engine::SetActiveIfPresent(iconCoin, resource == MailResource::Coins);
    Engine::SetActiveIfPresent(iconDiamonds, resource == MailResource::Diamonds);
    Engine::SetActiveIfPresent(iconEnergy, resource == MailResource::Energy);

    // A time without zone reads as local time.
    const System::TimeSpan age = HVFramework::Core::AppDateTime::UtcNow() - request->createdTime().ToUniversalTime();
    // An age of 36 hours gives 1.5 days and the dated format; 12 hours give 0.5 and the today
    // text, as does a negative age from a clock that runs behind.
    if (timeLabel)
        timeLabel->set_text(age.TotalDays() < 1.0 ? Engine::Localization::Get("MailCellToday")
                                                  : Engine::Localization::Format("MailCellTimeFormat", {age.TotalDays()}));
}

void UIMailCell::ShowClickOn(bool s) { Engine::SetActiveIfPresent(_clickOn, s); }

void UIMailCell::OnPointerClick(Engine::UI::PointerEventData&) {
    if (OnClick && request) OnClick(*request, _clickOn.get());
}

}  // namespace Kestrova::UI::Menus
