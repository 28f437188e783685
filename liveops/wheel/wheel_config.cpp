/*
 * Turns authored JSON into the wheel's items, categories and configuration, and answers lookups by
 * reward level. The library's get finds the from_json overloads by type, so reading a
 * configuration runs the category reader for its entries, which in turn runs the item reader. A
 * reader fills a local value and moves it out as its last step, so a throw leaves the target as it
 * was. The lookups share one search and turn its null result into null or 0.
 */
#include "liveops/wheel/wheel_config.hpp"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "framework/system/enum_names.hpp"

namespace HVFramework::Services::Wheel {

namespace {

// Texts go through EnumParse and numbers are matched against the members EnumNames lists: 2 and
// "Rich" both read as WheelLevel::Rich, while 7 or an unknown text falls through to the throw. E{}
// only selects the EnumNames overload.
template <class E>
E ReadEnum(const nlohmann::json& value, const char* name) {
    if (value.is_string()) {
        if (auto parsed = System::EnumParse<E>(value.get<std::string>())) return *parsed;
    } else if (value.is_number_integer()) {
        const auto raw = value.get<int64_t>();
        for (const auto& [member, text] : EnumNames(E{}))
            if (static_cast<int64_t>(member) == raw) return member;
    }
    throw std::invalid_argument(std::string(name) + ": " + value.dump() + " names no member");
}

int32_t ReadInt(const nlohmann::json& value, const char* name) {
    // The library reports unsigned values as integers too, so this branch comes first:
    // 18446744073709551615 read as int64_t would wrap to -1 and pass the range test.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        const auto raw = value.get<int64_t>();
        if (raw >= std::numeric_limits<int32_t>::min() && raw <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(raw);
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range test runs before the cast because converting a double that int64_t cannot hold
        // is undefined. 3.0 reads as 3, while 3.5 differs from its truncated 3.0 and throws.
        if (d >= std::numeric_limits<int32_t>::min() && d <= std::numeric_limits<int32_t>::max() && d == static_cast<double>(static_cast<int64_t>(d)))
            return static_cast<int32_t>(d);
    }
    throw std::invalid_argument(std::string(name) + ": " + value.dump() + " is not a whole number within 32 bits");
}

// Null means the member was left out. One written as JSON null is still found and goes through the
// reader's type checks. The pointer refers into j.
const nlohmann::json* Member(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

// find on a non-object just reports nothing, so without this test a list or a text would read as
// an all-default value.
void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object()) throw std::invalid_argument(std::string(what) + ": expected an object, got " + j.dump());
}

}  // namespace

void from_json(const nlohmann::json& j, WheelItem& item) {
    RequireObject(j, "WheelItem");
    WheelItem read;
    if (auto* v = Member(j, "_quantity")) read._quantity = ReadInt(*v, "_quantity");
    if (auto* v = Member(j, "_level")) read._level = ReadEnum<WheelLevel>(*v, "_level");
    if (auto* v = Member(j, "_itemType")) read._itemType = ReadEnum<WheelType>(*v, "_itemType");
    if (auto* v = Member(j, "_itemId")) {
        if (!v->is_string() && !v->is_null()) throw std::invalid_argument("_itemId: " + v->dump() + " is not a text");
        if (v->is_string()) read._itemId = v->get<std::string>();
    }
    item = std::move(read);
}

void from_json(const nlohmann::json& j, WheelCategory& category) {
    RequireObject(j, "WheelCategory");
    WheelCategory read;
    if (auto* v = Member(j, "_level")) read._level = ReadEnum<WheelLevel>(*v, "_level");
    if (auto* v = Member(j, "_percentage")) {
        if (!v->is_number()) throw std::invalid_argument("_percentage: " + v->dump() + " is not a number");
        const double d = v->get<double>();
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(d >= -std::numeric_limits<float>::max() && d <= std::numeric_limits<float>::max()))
            throw std::invalid_argument("_percentage: " + v->dump() + " is out of range");
        read._percentage = static_cast<float>(d);
    }
    if (auto* v = Member(j, "_quantity")) read._quantity = ReadInt(*v, "_quantity");
    if (auto* v = Member(j, "_items")) {
        if (!v->is_array()) throw std::invalid_argument("_items: expected a list");
        // Each entry gets a record of its own, so two entries with equal fields still count as
        // different rewards.
        for (const auto& entry : *v) read._items.push_back(std::make_shared<const WheelItem>(entry.get<WheelItem>()));
    }
    category = std::move(read);
}

void from_json(const nlohmann::json& j, WheelConfig& config) {
    RequireObject(j, "WheelConfig");
    WheelConfig read;
    if (auto* v = Member(j, "_categorys")) {
        if (!v->is_array()) throw std::invalid_argument("_categorys: expected a list");
        for (const auto& entry : *v) read._categorys.push_back(entry.get<WheelCategory>());
    }
    if (auto* v = Member(j, "_extraSpinQuantity")) read._extraSpinQuantity = ReadInt(*v, "_extraSpinQuantity");
    if (auto* v = Member(j, "_extraSpinCost")) read._extraSpinCost = ReadInt(*v, "_extraSpinCost");
    if (auto* v = Member(j, "_wheelItemCount")) read._wheelItemCount = ReadInt(*v, "_wheelItemCount");
    if (auto* v = Member(j, "_hoursForSpinBonus")) read._hoursForSpinBonus = ReadInt(*v, "_hoursForSpinBonus");
    config = std::move(read);
}

// With two categories of one level the first wins. The pointer refers into _categorys and lasts
// only until that list changes.
const WheelCategory* WheelConfig::Find(WheelLevel level) const {
    for (const WheelCategory& category : _categorys)
        if (category.Level() == level) return &category;
    Engine::Debug::LogError("Wheel没有配置WheelLevel为:" + System::EnumToString(level));
    return nullptr;
}

const std::vector<WheelItemPtr>* WheelConfig::GetWeelData(WheelLevel level) const {
    const WheelCategory* category = Find(level);
    return category ? &category->Items() : nullptr;
}

float WheelConfig::GetWheelPercentage(WheelLevel level) const {
    const WheelCategory* category = Find(level);
    return category ? category->Percentage() : 0.0f;
}

int32_t WheelConfig::GetWheelQuantities(WheelLevel level) const {
    const WheelCategory* category = Find(level);
    return category ? category->Quantity() : 0;
}

}  // namespace HVFramework::Services::Wheel
