#pragma once
// The cards of a gacha reveal, plain objects: a card type, a count and, for a mod card, the granted copy
// (held by a shared handle: the copies belong to the mod manager's list, which may drop them).
#include <cstdint>
#include <memory>
#include <vector>

#include "mods/mod_item.hpp"

namespace Gatch {

enum class GatchCardType : int32_t { None = 0, Mod = 1 };

class GatchCardItem {
public:
    virtual ~GatchCardItem() = default;
    GatchCardType CardType() const { return _cardType; }
    int32_t Count() const { return _count; }

protected:
    explicit GatchCardItem(GatchCardType type) : _cardType(type) {}
    GatchCardType _cardType = GatchCardType::None;
    int32_t _count = 1;
};

class GatchModCardItem : public GatchCardItem {
public:
    explicit GatchModCardItem(std::shared_ptr<::Player::Mod::ModItem> item)
        : GatchCardItem(GatchCardType::Mod), _item(std::move(item)) {}
    const std::shared_ptr<::Player::Mod::ModItem>& ModItem() const { return _item; }

private:
    std::shared_ptr<::Player::Mod::ModItem> _item;
};

using GatchCardList = std::vector<std::shared_ptr<GatchCardItem>>;

// The mod copy of a mod card; none for another card or none.
inline ::Player::Mod::ModItem* ModOf(const GatchCardItem* card) {
    const auto* mod = dynamic_cast<const GatchModCardItem*>(card);
    return mod ? mod->ModItem().get() : nullptr;
}

}  // namespace Gatch
