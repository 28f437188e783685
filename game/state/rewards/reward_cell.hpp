#pragma once
// A reward list's cell as screens of every layer see it: the kind of reward it shows and the two ways
// of filling it. The menus' reward cell implements it; screens above the menus (the in-level tournament
// end screen) fill cells through it.
#include <cstdint>

#include "engine/ui/graphic.hpp"
#include "game/state/items/item_data_pack.hpp"

enum class RewardClass { SoftCurrency = 0, HardCurrency = 1, Energy = 2, Xp = 3, PvpCurrency = 4, Other = 5 };

class IRewardCell {
public:
    virtual ~IRewardCell() = default;
    virtual RewardClass RewardType() const = 0;
    // Shows the pack's amount when it holds this cell's item; answers whether it did.
    virtual bool UpdateUI(const ItemDataPack& itemDataPack) = 0;
    // Shows a positive amount of this cell's kind; answers whether it did.
    virtual bool UpdateUI(RewardClass type, int64_t amount) = 0;
};

namespace Engine {
template <>
struct FieldIO<RewardClass> : detail::RangedEnumIO<RewardClass, 5> {};
}  // namespace Engine
