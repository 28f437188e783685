#pragma once
// RewardsData::Info: a reward bundle (soft and hard currency, the alternative soft amount of a price
// test, energy, experience, tournament currency, item packs). Scaling and adding make new bundles
// and never change their operands; neither carries tournament currency, and a scaled bundle carries
// no packs. RewardsData is the authored asset holding one bundle.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/items/item_data_pack.hpp"

class RewardsData : public Engine::ScriptableObject {
public:
    class Info {
    public:
        Info() = default;
        Info(int64_t softCurrency, int32_t hardCurrency, int32_t energy, int32_t xp);
        Info(int64_t softCurrency, int64_t ABSoftCurrency, int32_t hardCurrency, int32_t energy, int32_t xp);

        int64_t SoftCurrency() const { return _softCurrency; }
        void SetSoftCurrency(int64_t value) { _softCurrency = value; }
        int64_t RawSoftCurrency() const { return _softCurrency; }
        int64_t RawABSoftCurrency() const { return _ABSoftCurrency; }
        int32_t HardCurrency() const { return _hardCurrency; }
        void SetHardCurrency(int32_t value) { _hardCurrency = value; }
        int32_t PVPCurrency() const { return _pvpCurrency; }
        void SetPVPCurrency(int32_t value) { _pvpCurrency = value; }
        int32_t Energy() const { return _energy; }
        void SetEnergy(int32_t value) { _energy = value; }
        int32_t XP() const { return _xp; }
        void SetXP(int32_t value) { _xp = value; }
        // Absent and empty differ: an empty bundle has no list, a constructed or summed one an empty list.
        const std::optional<std::vector<ItemDataPack>>& Items() const { return _items; }
        void SetItems(std::optional<std::vector<ItemDataPack>> items) { _items = std::move(items); }

        // Soft amounts to the six-digit grain (halves to even), hard currency to the nearest whole
        // unit (halves to even), energy and experience rounded down; results saturate at the
        // field's range rather than wrap.
        Info Multiply(double amount) const;
        // Sums saturate at the field's range; packs of the right operand merge into the first pack of
        // the same item id, the left operand's packs are copied as they are.
        Info Add(const Info& other) const;

        int64_t _softCurrency = 0;
        int32_t _hardCurrency = 0;
        int64_t _ABSoftCurrency = 0;
        int32_t _energy = 0;
        int32_t _xp = 0;
        int32_t _pvpCurrency = 0;
        std::optional<std::vector<ItemDataPack>> _items;
    };

    const Info& Reward() const { return _reward; }
    static void Reflect(auto& t) { t.Field("_reward", &RewardsData::_reward); }

    Info _reward;
};

inline RewardsData::Info operator*(const RewardsData::Info& info, double amount) { return info.Multiply(amount); }
inline RewardsData::Info operator*(const RewardsData::Info& info, float amount) {
    return info.Multiply(static_cast<double>(amount));
}
inline RewardsData::Info operator*(const RewardsData::Info& info, int64_t amount) {
    return info.Multiply(static_cast<double>(amount));
}
inline RewardsData::Info operator+(const RewardsData::Info& a, const RewardsData::Info& b) { return a.Add(b); }

void RegisterRewardTypes();

namespace Engine {
template <>
struct FieldIO<RewardsData::Info> {
    using T = RewardsData::Info;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        std::vector<ItemDataPack> items;
        bool hasItems = j.isObject() && j.member("_items").has_value();
        using AuthoredRecord::Member;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_softCurrency", read._softCurrency, ctx, error) ||
            !Member(j, "_hardCurrency", read._hardCurrency, ctx, error) ||
            !Member(j, "_ABSoftCurrency", read._ABSoftCurrency, ctx, error) ||
            !Member(j, "_energy", read._energy, ctx, error) || !Member(j, "_xp", read._xp, ctx, error) ||
            !Member(j, "_pvpCurrency", read._pvpCurrency, ctx, error) || !Member(j, "_items", items, ctx, error))
            return false;
        if (hasItems) read._items = std::move(items);
        out = std::move(read);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        std::optional<std::vector<ItemDataPack>> items;
        if (source._items) {
            items.emplace();
            FieldIO<std::vector<ItemDataPack>>::Copy(*items, *source._items, remap);
        }
        target = source;
        target._items = std::move(items);
    }
};
}  // namespace Engine
