/*
 * Keeps an item's count in range, announces its changes and stores it. AddLongAmount goes through
 * SetLongAmount, which clamps, stores and then calls the virtual OnLongAmountChanged; ItemData's
 * override raises the 64-bit event first and the 32-bit one after it. Load writes the count
 * directly, so no event follows.
 */
#include "game/state/items/long_item_data.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/log.hpp"
#include "framework/save/save_document.hpp"

using HVFramework::Core::SaveValue;

void LongItemData::SetLongAmount(int64_t value) {
    // The inner max keeps the upper bound at 0 or above, because std::clamp is undefined for
    // reversed bounds.
    int64_t clamped = std::clamp<int64_t>(value, 0, std::max<int64_t>(LongMaxQuantity(), 0));
    if (clamped == _longAmount) return;
    int64_t old = _longAmount;
    // Stored before the call below, so a listener that reads the count sees the new one.
    _longAmount = clamped;
    OnLongAmountChanged(old, clamped);
}

void LongItemData::AddLongAmount(int64_t amount) {
    int64_t max = LongMaxQuantity();
    // Compares with the room left instead of forming the sum: at maximum 100 and count 95, adding
    // 10 finds 10 > 5 and stores 100.
    if (amount > 0 && amount > max - _longAmount) {
        SetLongAmount(max);
    } else if (amount < 0 && amount < -_longAmount) {
        SetLongAmount(0);
    } else {
        SetLongAmount(_longAmount + amount);
    }
}

bool LongItemData::CanAdd(int64_t amount, int64_t& exceeded) const {
    int64_t room = LongMaxQuantity() - _longAmount;  // count and max are both in [0, int64 max]
    exceeded = amount > room ? amount - room : 0;
    return exceeded == 0;
}

void LongItemData::OnDisable() {
    _longAmount = 0;
    LongAmountChanged.Clear();
}

void LongItemData::OnLongAmountChanged(int64_t origin, int64_t newValue) {
    if (LongAmountChanged.HasListeners()) LongAmountChanged(origin, newValue);
}

LongItemData::SaveValuePtr LongItemData::Save(SaveDocument& documet) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::LongAmount, std::to_string(_longAmount));
    // Only the low 32 bits go here, so a count of 4294967301 is written as 5; LongAmount holds the
    // full value as text.
    record->Set(SaveTag::Amount, static_cast<double>(ItemData::LowBits(_longAmount)));
    SaveTo(*record, documet);
    return record;
}

void LongItemData::Load(const SaveValuePtr& saveValue, SaveDocument& document) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    int64_t count = 0;
    if (record->Has(SaveTag::LongAmount)) {
        std::string text = SaveValue::AsString(record->Get(SaveTag::LongAmount));
        if (!text.empty()) {
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
            // from_chars stops at the first non-digit, so the end check is what rejects text such
            // as "12x".
            if (ec != std::errc() || end != text.data() + text.size()) {
                // A damaged count keeps nothing of itself; the 32-bit copy beside it is the best left.
                Engine::Debug::LogError("item " + name() + ": saved LongAmount is not a decimal count (value \"" +
                                            text + "\"), using Amount",
                                        this);
                count = SaveValue::AsInt(record->Get(SaveTag::Amount));
            }
        }
    } else {
        count = SaveValue::AsInt(record->Get(SaveTag::Amount));
    }
    // Clamps again, since the saved count may exceed the present maximum; LoadFrom then runs with
    // the count already set.
    _longAmount = std::clamp<int64_t>(count, 0, std::max<int64_t>(LongMaxQuantity(), 0));
    LoadFrom(*record, document);
}

void ItemData::OnLongAmountChanged(int64_t origin, int64_t newValue) {
    LongItemData::OnLongAmountChanged(origin, newValue);
    OnAmountChanged(LowBits(origin), LowBits(newValue));
}

void ItemData::OnAmountChanged(int32_t oldAmount, int32_t newAmount) {
    if (AmountChanged.HasListeners()) AmountChanged(oldAmount, newAmount);
}
