#pragma once
// The small item kinds that fix the maximum: currencies, generic items (authored maximum), the no-ads
// entitlement, and the skeletons of weapons and bullet skins (one each at most).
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

namespace WeaponDatas {

// Ownership of a weapon is a count of 0 or 1; the weapon's definition grows on this item.
class WeaponData : public ItemData {
public:
    int64_t LongMaxQuantity() const override { return 1; }
    static void Reflect(auto& t) { ItemData::Reflect(t); }
};

class BulletSkinData : public ItemData {
public:
    int64_t LongMaxQuantity() const override { return 1; }
    static void Reflect(auto& t) { ItemData::Reflect(t); }
};

}  // namespace WeaponDatas
