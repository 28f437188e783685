/*
 * Shows one friend with either gift or ask buttons, or a countdown while the friend can't be sent
 * to again. Setup stores the friend's id and the mode, UpdateUI fetches the record, and Lay picks
 * the group to show from the gifts manager's next available time. Update runs the countdown and
 * returns to UpdateUI when it ends. Clicks go through Gift or Ask, whose success callbacks redraw
 * the cell.
 */
#include "services/facebook/ui/ui_friend_cell.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_manager.hpp"
#include "services/facebook/ui/social_screens.hpp"

namespace Kestrova::UI::Menus {

namespace {

using HVFramework::Core::AppDateTime;

// The button of a group that a single-resource mode keeps: soft 0, hard 1, energy 2; -1 for none.
int KeptChild(UIFreiendRequestObjectType objectType) {
    // These are child positions within a group, so they must agree with the order in which
    // BindGroup numbers the buttons.
    switch (objectType) {
        case UIFreiendRequestObjectType::SoftCurrency: return 0;
        case UIFreiendRequestObjectType::HardCurrency: return 1;
        case UIFreiendRequestObjectType::Energy: return 2;
        default: return -1;
    }
}

}  // namespace

void UIFriendCell::Awake() {
    BindGroup(sentGiftGroup, true);
    BindGroup(requestGiftGroup, false);
}

// The child index is cast straight to Resource, so the authored order of the buttons decides what
// each one sends. Children past the third are ignored, and one without a Button is skipped without
// shifting the numbers of the rest.
void UIFriendCell::BindGroup(const Engine::Ref<Engine::GameObject>& group, bool gifts) {
    if (!group) return;
    Engine::Transform* buttons = group->transform();
    for (int i = 0; i < buttons->childCount() && i < 3; ++i) {
        auto* button = buttons->GetChild(i)->gameObject()->GetComponent<Engine::UI::Button>();
        if (!button) continue;
        const auto resource = static_cast<Resource>(i);
        // The connections are kept in _buttons and made once in Awake, so disabling the cell or
        // setting it up for another friend adds no second handler; the handler reads _userId at
        // click time.
        _buttons.push_back(button->onClick.Subscribe([this, gifts, resource] { gifts ? Gift(resource) : Ask(resource); }));
    }
}

void UIFriendCell::OnEnable() {
    if (auto* session = SocialScreens::Session())
        _userChanged = session->UserChanged.Subscribe([this](const Hub::SocialUser& changed) {
            if (!_userId.empty() && changed.id == _userId) UpdateUI();
        });
}

void UIFriendCell::OnDisable() { _userChanged = {}; }

void UIFriendCell::Setup(const HVFramework::Services::SocialNetworking::IUser* user, UIFriendRequestType type,
                         UIFreiendRequestObjectType objectType) {
    // The id is stored, not the pointer, and the mode is set before UpdateUI because Lay reads it.
    _userId = user ? user->Id() : std::string();
    requestType = type;
    requestObjectType = objectType;
    UpdateUI();
}

void UIFriendCell::UpdateUI() {
    auto* session = SocialScreens::Session();
    const auto* user = session && !_userId.empty() ? session->GetFriend(_userId) : nullptr;
    // Nothing is redrawn for an unknown friend, so the cell keeps its former look.
    if (!user) return;
    try {
        if (labelName) labelName->set_text(user->Name());
        if (picture) picture->set_texture(user->Picture());
        Lay();
    } catch (const std::exception& error) {
        // A standard exception raised while drawing ends here as a log entry and doesn't reach
        // Setup's caller or the session's event.
        Engine::Debug::LogError(std::string("UIFriendCell: ") + error.what(), this);
    }
}

void UIFriendCell::Lay() {
    auto* gifts = SocialScreens::Gifts();
    if (!gifts) return;
    // Asks and gifts have separate waiting times; every mode other than AskFor reads the gift one.
    nextAvailableTime = requestType == UIFriendRequestType::AskFor ? gifts->NextAvailableRequest(_userId)
                                                                   : gifts->NextAvailableGift(_userId);
    const System::DateTime now = AppDateTime::UtcNow();
    // MinValue means there is no wait. For a time of 12:00:00, the countdown shows at 11:58:30
    // with 90 seconds left, and at 12:00:00 exactly the buttons show.
    if (nextAvailableTime != System::DateTime::MinValue() && nextAvailableTime > now) {
        Engine::SetActiveIfPresent(sentGiftGroup, false);
        Engine::SetActiveIfPresent(requestGiftGroup, false);
        Engine::SetActiveIfPresent(timeLeftGroup, true);
        if (labelTimeLeft) labelTimeLeft->set_text(HVFramework::Util::Utils::FormatTimeSpan(nextAvailableTime - now));
        return;
    }
    Engine::SetActiveIfPresent(timeLeftGroup, false);
    Engine::SetActiveIfPresent(sentGiftGroup, requestType == UIFriendRequestType::Sent);
    Engine::SetActiveIfPresent(requestGiftGroup, requestType == UIFriendRequestType::AskFor);
    // Mode None has had both groups hidden just above, and All leaves the buttons' own active
    // states untouched.
    if (requestType == UIFriendRequestType::None || requestObjectType == UIFreiendRequestObjectType::All) return;
    const Engine::Ref<Engine::GameObject>& group = requestType == UIFriendRequestType::Sent ? sentGiftGroup : requestGiftGroup;
    if (!group) return;
    const int kept = KeptChild(requestObjectType);
    Engine::Transform* buttons = group->transform();
    // In HardCurrency mode kept is 1, so child 1 is shown and children 0 and 2 are hidden. A kept
    // of -1 matches no child and hides all three.
    for (int i = 0; i < buttons->childCount() && i < 3; ++i) buttons->GetChild(i)->gameObject()->SetActive(i == kept);
}

void UIFriendCell::Update() {
    // The countdown runs only while its group is visible, so this leaves early in the frames when
    // the buttons are shown.
    if (!timeLeftGroup || !timeLeftGroup->activeInHierarchy() || nextAvailableTime == System::DateTime::MinValue()) return;
    const System::TimeSpan left = nextAvailableTime - AppDateTime::UtcNow();
    if (left > System::TimeSpan::Zero()) {
        if (labelTimeLeft) labelTimeLeft->set_text(HVFramework::Util::Utils::FormatTimeSpan(left));
        return;
    }
    // Expired entries are cleared before the redraw, so that Lay asks for the next time after the
    // clean-up. Once Lay hides the countdown group, this branch stops running.
    if (auto* gifts = SocialScreens::Gifts()) gifts->ClearPastRequests();
    UpdateUI();
}

void UIFriendCell::Gift(Resource resource) {
    auto* gifts = SocialScreens::Gifts();
    // The missing user is tested before the manager, so its message appears even when there is no
    // gifts manager.
    if (_userId.empty()) {
        SocialScreens::ShowMessageByKey("FriendMenuRequestUserNull");
        return;
    }
    if (!gifts) return;
    // Availability is asked again at the click, since the quota may have changed since the cell
    // was last laid out.
    if (!gifts->IsAvailableGift(_userId)) {
        SocialScreens::ShowMessageByKey("FriendMenuGiftsOut");
        return;
    }
    // The answer can outlive the cell: the toast is shown regardless, but the redraw needs the
    // cell to exist still. The redraw lets Lay switch to the countdown if the manager now reports
    // a wait.
    Engine::Ref<UIFriendCell> self(this);
    auto succeeded = [self] {
        SocialScreens::ShowMessage(SocialScreens::SentMessage(true));
        if (self) self->UpdateUI();
    };
    switch (resource) {
        case Resource::Soft: gifts->SendCoins(_userId, succeeded); break;
        case Resource::Hard: gifts->SendDiamonds(_userId, succeeded); break;
        case Resource::Energy: gifts->SendEnergy(_userId, succeeded); break;
    }
}

// Follows the same steps as Gift but against the ask quota, with its own refusal message and the
// ask form of SentMessage.
void UIFriendCell::Ask(Resource resource) {
    auto* gifts = SocialScreens::Gifts();
    if (_userId.empty()) {
        SocialScreens::ShowMessageByKey("FriendMenuRequestUserNull");
        return;
    }
    if (!gifts) return;
    if (!gifts->IsAvailableRequest(_userId)) {
        SocialScreens::ShowMessageByKey("FriendMunuRequestOut");
        return;
    }
    Engine::Ref<UIFriendCell> self(this);
    auto succeeded = [self] {
        SocialScreens::ShowMessage(SocialScreens::SentMessage(false));
        if (self) self->UpdateUI();
    };
    switch (resource) {
        case Resource::Soft: gifts->RequestCoins(_userId, succeeded); break;
        case Resource::Hard: gifts->RequestDiamonds(_userId, succeeded); break;
        case Resource::Energy: gifts->RequestEnergy(_userId, succeeded); break;
    }
}

// Entry points without arguments for the fixed resources; they pass the same checks as the buttons
// bound in Awake.
void UIFriendCell::OnSendEnergy() { Gift(Resource::Energy); }
void UIFriendCell::OnSendHardcurrency() { Gift(Resource::Hard); }
void UIFriendCell::OnSendSoftcurrency() { Gift(Resource::Soft); }
void UIFriendCell::OnRequestEnergy() { Ask(Resource::Energy); }
void UIFriendCell::OnRequestHardCurrency() { Ask(Resource::Hard); }
void UIFriendCell::OnRequestSoftCurrency() { Ask(Resource::Soft); }

}  // namespace Kestrova::UI::Menus
