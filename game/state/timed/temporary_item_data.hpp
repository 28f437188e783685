#pragma once
// TemporaryItemData: an owned item valid until an expiry time, the subscription item. Beside the count
// it keeps a renewal watch (the subscription has just ended and a renewal is awaited) and the
// subscription's product id, which lives in the engine's preference store under "SubscriptionIapIdKey".
//
// States: valid (expiry in the future, application clock trusted), expired, renewal watch. A
// CheckSubscriptionEnded that finds the item expired after it was last seen valid enters the watch,
// during which IsSubsciber stays true and IapId still answers; a new expiry not earlier than the
// current one leaves it. Unloading the asset returns it to expired with no watch.
//
// None of the expiry, the watch or WasValid is saved: the item writes the common item record only, and
// the store sets the expiry again from the purchase receipts.
#include <optional>
#include <string>

#include "framework/system/date_time.hpp"
#include "game/state/items/long_item_data.hpp"

class TemporaryItemData : public ItemData {
public:
    static constexpr const char* subscriptionIdKey = "SubscriptionIapIdKey";

    // True while the application clock is not trusted; otherwise true when the expiry is earlier than now.
    bool IsExpired() const;
    bool IsValid() const { return !IsExpired(); }
    bool IsSubsciber() const { return _checkingRenewal || !IsExpired(); }
    bool CheckingRenewal() const { return _checkingRenewal; }

    System::DateTime ExpiresAt() const { return _expiresAt; }
    // A value earlier than the current expiry is ignored; any other (an equal one too) is stored and
    // ends the renewal watch.
    void SetExpiresAt(System::DateTime value);

    bool WasValid() const { return _wasValid; }
    void SetWasValid(bool value) { _wasValid = value; }

    // The stored product id (empty when none was stored) while a subscriber; nothing otherwise.
    std::optional<std::string> IapId() const;
    // Stores `id` as the product id when `expiresAt` is not earlier than the current expiry, and writes
    // the preference file at once; otherwise nothing. The expiry itself stays as it is.
    void SetIapId(System::DateTime expiresAt, const std::string& id);

    // Enters the renewal watch when the item was valid at the previous check and is expired now; then
    // remembers whether it is valid now.
    void CheckSubscriptionEnded();

    // Back to expired with no watch, then the common item unload.
    void OnDisable() override;

    static void Reflect(auto& t) { ItemData::Reflect(t); }

private:
    System::DateTime _expiresAt;  // the zero date (year 1) until set
    bool _checkingRenewal = false;
    bool _wasValid = false;
};
