#pragma once
// The small item kinds that fix the maximum: currencies, generic items (authored maximum), the no-ads
// entitlement; the weapon and bullet-skin kinds come from game/state/weapons.
#include <cstdint>
#include <limits>

#include "game/state/items/long_item_data.hpp"

class CurrencyItemData : public ItemData {
public:
    static constexpr int64_t MaxAmount = 99'999'999;
    int64_t LongMaxQuantity() const override { return MaxAmount; }
    static void Reflect(auto& t) { ItemData::Reflect(t); }
};

class GenericItemData : public ItemData {
public:
    int64_t LongMaxQuantity() const override { return _maxQuantity; }
    static void Reflect(auto& t) {
        ItemData::Reflect(t);
        t.Field("_maxQuantity", &GenericItemData::_maxQuantity);
    }

protected:
    int32_t _maxQuantity = std::numeric_limits<int32_t>::max();
};

class NoAdsItemData : public GenericItemData {
public:
    static void Reflect(auto& t) { GenericItemData::Reflect(t); }
};

// The weapon and bullet-skin kinds (one each at most) are defined with the weapon economy.
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
