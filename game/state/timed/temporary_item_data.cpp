/*
 * Judges the item by comparing its stored expiry with the application clock; both setters ignore a
 * call that carries an earlier expiry.
 */
#include "game/state/timed/temporary_item_data.hpp"

#include "engine/app/player_prefs.hpp"
#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"

using HVFramework::Core::AppDateTime;

bool TemporaryItemData::IsExpired() const {
    if (!AppDateTime::Validated()) return true;
    return _expiresAt < AppDateTime::UtcNow();
}

void TemporaryItemData::SetExpiresAt(System::DateTime value) {
    if (value < _expiresAt) return;
    _checkingRenewal = false;
    _expiresAt = value;
}

std::optional<std::string> TemporaryItemData::IapId() const {
    if (!IsSubsciber()) return std::nullopt;
    return Engine::PlayerPrefs::GetString(subscriptionIdKey);
}

void TemporaryItemData::SetIapId(System::DateTime expiresAt, const std::string& id) {
    if (expiresAt < _expiresAt) return;
    Engine::PlayerPrefs::SetString(subscriptionIdKey, id);
    Engine::Debug::Log("New IapId:-->" + id, this);
    Engine::PlayerPrefs::Save();
}

void TemporaryItemData::CheckSubscriptionEnded() {
    // The watch starts once per lapse: _wasValid turns false below, so later calls skip this until
    // the item has been valid again.
    if (_wasValid && IsExpired()) _checkingRenewal = true;
    _wasValid = !IsExpired();
}

void TemporaryItemData::OnDisable() {
    _checkingRenewal = false;
    // Assigned directly because SetExpiresAt would refuse the zero date as earlier than the
    // current expiry.
    _expiresAt = System::DateTime();
    _wasValid = false;
    ItemData::OnDisable();
}
