#pragma once
// TimeRechargeableItemData: an owned item that regains one unit per period until it is full; the
// tournament energy. Its record is the common item record plus the time of the next unit
// ("NextRecharge", the shared UTC date form), written only once a next unit was ever planned.
//
// The owner drives the recharge by calling CheckRecharge every frame; time spent away is caught up in
// one call, the next unit keeping its place in the running rhythm (whole periods from its old time).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "framework/util/time_span_wrapper.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/timed/temporary_item_data.hpp"

class TimeRechargeableItemData : public GenericItemData {
public:
    enum class SaveTag : int32_t { NextRecharge = 0 };
    friend constexpr auto EnumNames(SaveTag) { return std::array{std::pair{SaveTag::NextRecharge, std::string_view("NextRecharge")}}; }

    // The time left to the next unit; raised by CheckRecharge at most once a second.
    Engine::Event<System::TimeSpan> OnRechargeTimeChanged;

    // The authored maximum, raised by `_subscirptionBoost` of itself (truncated) while the boosting
    // subscription is valid or awaiting renewal: 10 becomes 12 with the default 0.2.
    int64_t LongMaxQuantity() const override;
    int64_t RawLongMaxQuantity() const { return _maxQuantity; }

    // The planned next unit; the application clock's UTC now while the item is full.
    virtual System::DateTime NextRechargeDate() const;
    virtual void SetNextRechargeDate(System::DateTime value) { _nextRechargeDate = value; }
    // When the item will be full: one period after the next unit for each further missing unit.
    virtual System::DateTime FullRechargeDate() const;
    // Adds every unit whose time has come (see the source for the order of the notices).
    virtual void CheckRecharge();

    void Refill() { SetLongAmount(LongMaxQuantity()); }
    System::TimeSpan TimePerItem() const { return _timePerItem.ToTimeSpan(); }

    static void Reflect(auto& t) {
        GenericItemData::Reflect(t);
        t.Field("_timePerItem", &TimeRechargeableItemData::_timePerItem)
            .Field("_subscriptionToBoost", &TimeRechargeableItemData::_subscriptionToBoost)
            .Field("_subscirptionBoost", &TimeRechargeableItemData::_subscirptionBoost);
    }

    HVFramework::Util::Utils::TimeSpanWrapper _timePerItem;
    Engine::Ref<TemporaryItemData> _subscriptionToBoost;
    float _subscirptionBoost = 0.2f;

protected:
    // A spend from full starts the timer one period from now; then AmountChanged is raised.
    void OnAmountChanged(int32_t oldAmount, int32_t newAmount) override;
    void SaveTo(SaveObject& saveObject, SaveDocument& document) override;
    void LoadFrom(const SaveObject& saveObject, SaveDocument& document) override;

private:
    System::DateTime _lastNotificationDate;
    System::DateTime _nextRechargeDate;
};
