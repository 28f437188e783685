/*
 * Checks, charges and hands over purchases, and keeps the registry, the pending orders and the
 * granted transaction ids that these steps share. Buy asks CanBuy first, then takes the currency
 * and either applies the item or queues an order; real money leaves through IAP::Buy and is
 * finished in its callback. Queued orders are ticked by CheckPendingOrders and leave through
 * DeliverOrder, called directly or after BuyInstantDelivery has taken its price. Items must be
 * registered before they can be bought or matched to a saved id.
 */
#include "store/store.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "store/iap/iap.hpp"

namespace Store {

namespace {

// An item whose id cannot be formed (a part authored without its suffix) is known by no id.
std::optional<std::string> IdOf(const IBuyable* item) {
    if (!item) return std::nullopt;
    try {
        return item->UniqueId();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// CanBuy refuses soft and hard currency for such a weapon before it looks at the costs; real-money
// and free purchases do not ask.
bool WeaponWithoutCurrency(const IBuyable* item) {
    const auto* weapon = dynamic_cast<const WeaponDatas::WeaponData*>(item);
    return weapon && weapon->CurrencyType() == WeaponDatas::WeaponData::WeaponCurrencyType::None;
}

// Null while the app is not valid. The checks then count the balance as 0, so a positive price is
// refused.
User::Profile* Profile() { return App::IsVaild() ? App::User() : nullptr; }

}  // namespace

void Store::Register(IBuyable& buyable) {
    _items.push_back(&buyable);
    try {
        // With a duplicate id the first item keeps the entry, though the later one still stands in
        // _items. An item whose UniqueId throws is likewise listed but not indexed, and CanBuy
        // throws for it as long as its id cannot be formed.
        _itemsById.try_emplace(buyable.UniqueId(), &buyable);
    } catch (const std::exception& error) {
        Engine::Debug::LogError("Store: " + std::string(error.what()) + "; it cannot be bought");
    }
}

IBuyable* Store::FindRegistered(const std::string& uniqueId) const {
    auto it = _itemsById.find(uniqueId);
    if (it != _itemsById.end()) return it->second;
    // An id that changed since the registration (an item bound to its owner later): the slow path of a
    // lookup that is about to fail anyway.
    for (IBuyable* item : _items)
        if (item && IdOf(item) == uniqueId) return item;
    return nullptr;
}

std::shared_ptr<Order> Store::GetPendingOrderForItem(const IBuyable* item) const {
    std::optional<std::string> id = IdOf(item);
    if (!id) return nullptr;
    auto it = _ordersById.find(*id);
    // AppendOrder adds at the back, so the front is the item's oldest order.
    return it == _ordersById.end() || it->second.empty() ? nullptr : it->second.front();
}

// A balance of 100 covers 3 at 30 (90) but not 4 (120). Without the overflow test a huge product
// could wrap to a small or negative number that the balance would seem to cover.
bool Store::Affordable(int64_t balance, int64_t unitPrice, int32_t quantity) {
    int64_t total = 0;
    if (__builtin_mul_overflow(unitPrice, static_cast<int64_t>(quantity), &total)) return false;
    return balance >= total;
}

BuyResult Store::CanBuy(IBuyable* item, Currency currency, int32_t quantity) {
    if (!item) return BuyResult::FailedCantBuyApply;
    std::optional<std::string> id = IdOf(item);
    if (!id || !FindRegistered(*id))
        throw std::invalid_argument("Item not registered :" + item->Name() + " " + id.value_or(std::string()));
    if (quantity < 1) return BuyResult::FailedCantBuyApply;
    if (!item->CanBuyApply(quantity)) return BuyResult::FailedCantBuyApply;
    // An item has to be delivered before it can be bought again, in whatever currency, free
    // included.
    if (GetPendingOrderForItem(item)) return BuyResult::FailedWaitingDelivery;
    User::Profile* profile = Profile();
    switch (currency) {
        case Currency::Soft: {
            if (WeaponWithoutCurrency(item)) return BuyResult::FailedCurrencyNotAvailable;
            std::optional<int64_t> cost = item->SoftCurrencyCost();
            if (!cost) return BuyResult::FailedCurrencyNotAvailable;
            if (!Affordable(profile ? profile->SoftCurrency() : 0, *cost, quantity)) return BuyResult::FailedNotEnoughCurrency;
            // Buy acts on this distinction: the pending answer makes it queue an order, plain
            // success makes it apply the item at once.
            return item->DeliveryTime().count() != 0 ? BuyResult::SucceededDeliveryPending : BuyResult::Succeeded;
        }
        case Currency::Hard: {
            if (WeaponWithoutCurrency(item)) return BuyResult::FailedCurrencyNotAvailable;
            std::optional<int32_t> cost = item->HardCurrencyCost();
            if (!cost) return BuyResult::FailedCurrencyNotAvailable;
            if (!Affordable(profile ? profile->HardCurrency() : 0, *cost, quantity)) return BuyResult::FailedNotEnoughCurrency;
            return BuyResult::Succeeded;
        }
        // No balance is tested here, and a missing product shows up only in BuyWithRealMoney, so
        // success does not yet mean that the sale can start.
        case Currency::Iap:
        case Currency::Free: return BuyResult::Succeeded;
    }
    return BuyResult::FailedCurrencyNotAvailable;
}

void Store::Buy(IBuyable* item, ResultCallback result, Currency currency, int32_t quantity) {
    const BuyResult check = CanBuy(item, currency, quantity);
    if (!IsSuccess(check)) {
        if (result) result(check);
        return;
    }
    User::Profile* profile = Profile();
    switch (currency) {
        case Currency::Soft:
            // CanBuy proved the product fits the balance.
            if (profile) profile->SetSoftCurrency(profile->SoftCurrency() - *item->SoftCurrencyCost() * quantity);
            break;
        case Currency::Hard:
            // The product is formed in 64 bits before the result is narrowed. CanBuy found that
            // the balance covers it: with 50 held, 2 at 20 leave 10.
            if (profile)
                profile->SetHardCurrency(static_cast<int32_t>(profile->HardCurrency() -
                                                              static_cast<int64_t>(*item->HardCurrencyCost()) * quantity));
            break;
        // Returns before the shared steps below; the payment's callback applies the item, tells
        // the listeners and asks for the save itself.
        case Currency::Iap: BuyWithRealMoney(item, std::move(result), quantity); return;
        case Currency::Free: break;
    }
    KestrovaAnalystics::LogItemPurchased(*item, currency);
    if (check == BuyResult::SucceededDeliveryPending) {
        AppendOrder(std::make_shared<Order>(item, HVFramework::Core::AppDateTime::UtcNow(), quantity));
    } else {
        item->BuyApply(quantity);
    }
    // Listeners and the caller's callback run before the save, so what they change on the spot is
    // already in place when it is requested.
    ItemBought.Invoke(item, quantity, currency);
    if (result) result(check);
    SaveGame();
}

void Store::BuyWithRealMoney(IBuyable* item, ResultCallback result, int32_t quantity) {
    std::optional<ProductCatalogItem> product = item->IapId();
    if (!product) {
        if (result) result(BuyResult::FailedIAPNotAvailable);
        return;
    }
    // Lets the callback test whether the store is still there before it touches any of its
    // members.
    Engine::Ref<Store> self(this);
    // The answer comes frames later: the item is found again by its id rather than kept.
    IAP::Buy(
        product->id,
        [self, id = IdOf(item).value_or(std::string()), result = std::move(result), quantity](IAP::BuyResult code) {
            Engine::Debug::Log("IAP buy result: " + System::EnumToString(code));
            Store* store = self.get();
            if (!store) return;
            IBuyable* item = store->FindRegistered(id);
            if (static_cast<int32_t>(code) > 0 && !item) {
                // Not granted, so not confirmed: the payment service offers it again at the next start.
                Engine::Debug::LogWarning("Store: the item " + id + " bought for real money is no longer registered");
                code = IAP::BuyResult::Error;
            }
            const bool bought = static_cast<int32_t>(code) > 0;
            if (bought) {
                // Recording the id ahead of the save lets GrantUnclaimed recognise the same
                // transaction later and not grant it twice. An empty id is left out, since
                // IsGranted would then answer true for any other purchase without one.
                if (IAP* iap = HVFramework::Core::Singleton<IAP>::Instance())
                    if (!iap->CompletingTransactionId().empty())
                        store->_grantedTransactions.insert(iap->CompletingTransactionId());
                item->BuyApply(quantity);
            }
            if (result) result(bought ? BuyResult::Succeeded : BuyResult::FailedIap);
            if (bought) store->ItemBought.Invoke(item, quantity, Currency::Iap);
            store->SaveGame();
        },
        quantity);
}

// A recorded id answers true without granting again. For a new one the item is applied and the
// answer is that of the save; a product no item sells answers false and changes nothing.
bool Store::GrantUnclaimed(const std::string& productId, const std::string& transactionId, int quantity) {
    if (IsGranted(transactionId)) return true;
    // Matches by product id, not unique id; if several items share a product, the first registered
    // one is granted.
    auto it = std::find_if(_items.begin(), _items.end(), [&productId](const IBuyable* item) {
        if (!item) return false;
        std::optional<ProductCatalogItem> product = item->IapId();
        return product && product->id == productId;
    });
    if (it == _items.end()) {
        Engine::Debug::LogWarning("Store: no item sells the product " + productId + "; its purchase " + transactionId +
                                  " waits for a build that sells it");
        return false;
    }
    IBuyable* item = *it;
    _grantedTransactions.insert(transactionId);
    item->BuyApply(quantity);
    if (Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr) ads->SetPayingUser(true);
    ItemBought.Invoke(item, quantity, Currency::Iap);
    return SaveGame();
}

// The request is counted even if it fails, and the outcome replaces the previous one behind
// LastGrantSaved(), for plain purchases too.
bool Store::SaveGame() {
    ++_savesRequested;
    _lastGrantSaved = App::IsVaild() && App::SaveGame();
    return _lastGrantSaved;
}

// The cost depends on the moment passed in, so BuyInstantDelivery computes it again and repeats
// the balance test instead of relying on an earlier answer.
BuyResult Store::CanBuyInstantDelivery(const IBuyable* item, System::DateTime utcNow) {
    std::shared_ptr<Order> order = GetPendingOrderForItem(item);
    if (!order) return BuyResult::FailedCantBuyApply;
    std::optional<int32_t> cost = order->GetInstantDeliveryCost(utcNow);
    if (!cost) return BuyResult::FailedCurrencyNotAvailable;
    User::Profile* profile = Profile();
    if ((profile ? profile->HardCurrency() : 0) < *cost) return BuyResult::FailedNotEnoughCurrency;
    return BuyResult::Succeeded;
}

BuyResult Store::BuyInstantDelivery(const std::shared_ptr<Order>& order, System::DateTime now) {
    // An order that has left the pending list is refused before any charge, so a handle kept after
    // delivery cannot be paid for again.
    if (!order || std::find(_pendingOrders.begin(), _pendingOrders.end(), order) == _pendingOrders.end())
        return BuyResult::FailedCantBuyApply;
    std::optional<int32_t> cost = order->GetInstantDeliveryCost(now);
    if (!cost) return BuyResult::FailedCurrencyNotAvailable;
    User::Profile* profile = Profile();
    const int32_t balance = profile ? profile->HardCurrency() : 0;
    if (balance < *cost) return BuyResult::FailedNotEnoughCurrency;
    if (profile) profile->SetHardCurrency(balance - *cost);
    if (order->Item()) KestrovaAnalystics::LogInstantDeliveryPurchased(*order->Item(), *cost);
    DeliverOrder(order->Item());
    return BuyResult::Succeeded;
}

// The order is removed before the item is applied, so code that calls back in from BuyApply or
// OrderUpdated cannot collect it a second time. Whether the delivery time has passed is not tested
// here; that is left to the caller.
bool Store::DeliverOrder(const IBuyable* item) {
    std::shared_ptr<Order> order = GetPendingOrderForItem(item);
    if (!order || !RemoveOrder(order)) return false;
    order->Item()->BuyApply(order->Quantity());
    OrderUpdated.Invoke(order, true);
    return true;
}

void Store::AppendOrder(std::shared_ptr<Order> order) {
    // The index takes its copy first because the next statement moves `order` away.
    if (std::optional<std::string> id = IdOf(order->Item())) _ordersById[*id].push_back(order);
    _pendingOrders.push_back(std::move(order));
}

// Pass a shared_ptr of your own, as DeliverOrder does: a reference to an element of _pendingOrders
// would no longer name this order after the erase.
bool Store::RemoveOrder(const std::shared_ptr<Order>& order) {
    auto it = std::find(_pendingOrders.begin(), _pendingOrders.end(), order);
    if (it == _pendingOrders.end()) return false;
    _pendingOrders.erase(it);
    auto drop = [&order](std::vector<std::shared_ptr<Order>>& orders) {
        auto found = std::find(orders.begin(), orders.end(), order);
        if (found == orders.end()) return false;
        orders.erase(found);
        return true;
    };
    if (std::optional<std::string> id = IdOf(order->Item())) {
        auto entry = _ordersById.find(*id);
        if (entry != _ordersById.end() && drop(entry->second)) {
            if (entry->second.empty()) _ordersById.erase(entry);
            return true;
        }
    }
    // Reached when the item's id has changed since AppendOrder or cannot be formed. The order is
    // then looked for under every id, so that no removed order stays behind in the index.
    for (auto entry = _ordersById.begin(); entry != _ordersById.end(); ++entry) {
        if (!drop(entry->second)) continue;
        if (entry->second.empty()) _ordersById.erase(entry);
        break;
    }
    return true;
}

void Store::CheckPendingOrders() {
    if (_pendingOrders.empty()) return;
    if (!(_clockValid ? _clockValid() : HVFramework::Core::AppDateTime::IsVaild())) return;
    const System::DateTime now = HVFramework::Core::AppDateTime::UtcNow();
    // A listener may collect an order while it is told: walk a copy.
    std::vector<std::shared_ptr<Order>> orders = _pendingOrders;
    // The copy also keeps an order alive if a listener collects it midway through the walk.
    for (auto it = orders.rbegin(); it != orders.rend(); ++it)
        if ((*it)->Update(now)) OrderUpdated.Invoke(*it, false);
}

}  // namespace Store
