/*
 * Turns the events of the power-up data into the button's looks, and presses into a start or an
 * offer to buy. Start makes the subscriptions; from then on the data's events drive the redraws
 * through Refresh, OnActivated and OnDeactivated. OnPressed changes no look itself: it only hands
 * the data to the display or the popup.
 */
#include "game/player/powerups/ui_powerup_button.hpp"

#include <string>

#include "engine/ui/selectable.hpp"
#include "game/state/authored_record.hpp"

namespace Player::Powerup {

namespace {
void SetActiveWhenDifferent(Engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}
}  // namespace

void UIPowerupFeedback::ShowFeedback(PowerupData* powerup) {
    // Null matches null here, so a null powerup turns on the groups that have no PowerupData.
    for (const FeedbackGroup& group : _feedbacks)
        if (group.Feedback) group.Feedback->SetActive(group.PowerupData.get() == powerup);
}

void UIPowerupButton::Start() {
    // The press comes from the button beside this component, when the object has one.
    if (auto* button = GetComponent<Engine::UI::Button>())
        _connections.push_back(button->onClick.Subscribe([this] { OnPressed(); }));
    PowerupData* data = _powerupData.get();
    // Without data the press handler stays subscribed, but OnPressed returns early.
    if (!data) return;
    _connections.push_back(data->AmountChanged.Subscribe([this](int32_t, int32_t) { Refresh(); }));
    _connections.push_back(data->Activated.Subscribe([this] { OnActivated(); }));
    _connections.push_back(data->Deactivated.Subscribe([this] { OnDeactivated(); }));
    _connections.push_back(data->UpdateTimer.Subscribe([this](float percent) {
        if (_timeSliderSprite) _timeSliderSprite->set_fillAmount(percent);
    }));
    // The events report only later changes, so the first count is drawn here.
    Refresh();
}

// The handlers capture this, so their connections must not outlive the component.
void UIPowerupButton::OnDestroy() { _connections.clear(); }

void UIPowerupButton::Refresh() {
    // Amount includes the extra uses: 2 owned and 1 extra show "3" and hide the plus icon.
    const int count = Amount();
    if (_powerupCount) {
        _powerupCount->set_text(std::to_string(count));
        _powerupCount->gameObject()->SetActive(count > 0);
    }
    if (_plusIcon) _plusIcon->SetActive(count == 0);
}

void UIPowerupButton::OnActivated() {
    SetActiveWhenDifferent(_idleSprite.get(), false);
    if (_activatedSprite) _activatedSprite->SetActive(true);
    if (_feedback) _feedback->ShowFeedback(_powerupData.get());
}

// The feedback look is not touched here; it stays until the next ShowFeedback call.
void UIPowerupButton::OnDeactivated() {
    if (_idleSprite) _idleSprite->SetActive(true);
    if (_activatedSprite) _activatedSprite->SetActive(false);
}

void UIPowerupButton::OnPressed() {
    if (_disable || !_powerupData) return;
    if (Amount() != 0) {
        if (_hud) _hud->OnActivatePowerup(_powerupData.get());
        return;
    }
    if (_buyPopup) _buyPopup->Show(_powerupData.get(), {});
}

}  // namespace Player::Powerup

namespace Engine {

bool FieldIO<Player::Powerup::UIPowerupFeedback::FeedbackGroup>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    T read;
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "Feedback", read.Feedback, ctx, error) ||
        !Member(j, "PowerupData", read.PowerupData, ctx, error))
        return false;
    // Assigned only after both members were read, so a failed read leaves out unchanged.
    out = std::move(read);
    return true;
}

}  // namespace Engine
