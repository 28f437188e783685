#pragma once
// The lucky wheel's authored configuration: the rewards a slice may pay (WheelItem), grouped by reward
// level into categories (WheelCategory) that give each level its band of the draw and its number of
// slices, and the spin prices and free-spin period (WheelConfig).
//
// Items are held by shared pointer: a slice and a level's list hold the very record of the pool, and two
// slices are the same reward only when they hold the same record. Copies of a configuration share them.
//
// Authored JSON:
//   {"_categorys": [{"_level": "Cheap", "_percentage": 50, "_quantity": 3,
//                    "_items": [{"_itemType": "SoftCurrency", "_level": "Cheap", "_quantity": 500}, ...]}, ...],
//    "_extraSpinQuantity": 3, "_extraSpinCost": 3, "_wheelItemCount": 8, "_hoursForSpinBonus": 24}
// Enumerations read by name or by number; members left out keep their initial values. A value of the
// wrong shape throws std::invalid_argument naming it (the component's field then keeps its value).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace HVFramework::Services::Wheel {

enum class WheelLevel : int32_t { Cheap = 0, Medium = 1, Rich = 2, FristPrize = 3 };
constexpr auto EnumNames(WheelLevel) {
    using enum WheelLevel;
    using P = std::pair<WheelLevel, std::string_view>;
    return std::array{P{Cheap, "Cheap"}, P{Medium, "Medium"}, P{Rich, "Rich"}, P{FristPrize, "FristPrize"}};
}

enum class WheelType : int32_t { SoftCurrency = 0, HardCurrency = 1, Energy = 2, ExtraSpin = 3, Weapon = 4, Other = 5, None = 6 };
constexpr auto EnumNames(WheelType) {
    using enum WheelType;
    using P = std::pair<WheelType, std::string_view>;
    return std::array{P{SoftCurrency, "SoftCurrency"}, P{HardCurrency, "HardCurrency"}, P{Energy, "Energy"},
                      P{ExtraSpin, "ExtraSpin"},       P{Weapon, "Weapon"},             P{Other, "Other"},
                      P{None, "None"}};
}

// One candidate slice reward.
class WheelItem {
public:
    WheelItem() = default;
    WheelItem(WheelType itemType, WheelLevel level, int32_t quantity) : _quantity(quantity), _level(level), _itemType(itemType) {}
    WheelItem(WheelLevel level, int32_t quantity, std::string itemId, WheelType itemType)
        : _quantity(quantity), _level(level), _itemType(itemType), _itemId(std::move(itemId)) {}

    int32_t Quantity() const { return _quantity; }
    WheelLevel Level() const { return _level; }
    WheelType Type() const { return _itemType; }
    // The inventory item's unique id; needed by Weapon and Other and by every first prize.
    const std::string& ItemId() const { return _itemId; }

    int32_t _quantity = 0;
    WheelLevel _level = WheelLevel::Cheap;
    WheelType _itemType = WheelType::SoftCurrency;
    std::string _itemId;
};
using WheelItemPtr = std::shared_ptr<const WheelItem>;

// One reward level: its band of the draw (percent), how many slices of it a layout gets, and its pool.
class WheelCategory {
public:
    WheelLevel Level() const { return _level; }
    float Percentage() const { return _percentage; }
    int32_t Quantity() const { return _quantity; }
    const std::vector<WheelItemPtr>& Items() const { return _items; }

    WheelLevel _level = WheelLevel::Cheap;
    float _percentage = 0.0f;
    int32_t _quantity = 0;
    std::vector<WheelItemPtr> _items;
};

class WheelConfig {
public:
    const std::vector<WheelCategory>& Categorys() const { return _categorys; }
    int32_t ExtraSpinQuantity() const { return _extraSpinQuantity; }
    int32_t ExtraSpinCost() const { return _extraSpinCost; }
    int32_t WheelItemCount() const { return _wheelItemCount; }
    int32_t HoursForSpinBonus() const { return _hoursForSpinBonus; }

    // The first category of the level: its pool (none without a category), band and slice count (0
    // without one). A missing level is logged each time it is asked for.
    const std::vector<WheelItemPtr>* GetWeelData(WheelLevel level) const;
    float GetWheelPercentage(WheelLevel level) const;
    int32_t GetWheelQuantities(WheelLevel level) const;

    std::vector<WheelCategory> _categorys;
    int32_t _extraSpinQuantity = 3;
    int32_t _extraSpinCost = 3;
    int32_t _wheelItemCount = 8;
    int32_t _hoursForSpinBonus = 24;

private:
    const WheelCategory* Find(WheelLevel level) const;
};

void from_json(const nlohmann::json& j, WheelItem& item);
void from_json(const nlohmann::json& j, WheelCategory& category);
void from_json(const nlohmann::json& j, WheelConfig& config);

}  // namespace HVFramework::Services::Wheel
