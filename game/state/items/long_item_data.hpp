#pragma once
// LongItemData and ItemData: the base of every countable thing the player owns. The item is an
// authored data asset that also carries the player's run-time count, kept inside [0, LongMaxQuantity]
// by every write and every load, with change events and its own save record.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_value.hpp"

namespace HVFramework::Core {
class SaveDocument;
}

class LongItemData : public Engine::ScriptableObject {
public:
    using SaveValuePtr = HVFramework::Core::SaveValuePtr;
    using SaveObject = HVFramework::Core::SaveObject;
    using SaveDocument = HVFramework::Core::SaveDocument;

    enum class SaveTag : int32_t { Amount = 0, LongAmount = 1 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::Amount, std::string_view("Amount")},
                          std::pair{SaveTag::LongAmount, std::string_view("LongAmount")}};
    }

    // Kinds whose parts can be upgraded; the weapon's part-level table implements IUpgrades.
    class IUpgrades {
    public:
        virtual ~IUpgrades() = default;
        Engine::Event<const std::string&, int, int> Changed;  // part name, old level, new level
        virtual int Get(std::string_view name) const = 0;
        virtual void Set(std::string_view name, int level) = 0;
        virtual bool IsAllMaxedOut() const = 0;
        virtual int Total() const = 0;
        virtual int GetMaxLevel(std::string_view name) const = 0;
        virtual bool IsMaxedOut(std::string_view name) const = 0;
        virtual bool CanUpgradeTo(std::string_view name, int level) const = 0;
        virtual bool CanUpgrade(std::string_view name, int amount) const = 0;
        virtual bool CanUpgrade(std::string_view name, int amount, int& exceeded) const = 0;
        virtual std::unique_ptr<IUpgrades> Clone() const = 0;
    };
    class IUpgradable {
    public:
        virtual ~IUpgradable() = default;
        virtual IUpgrades& Upgrades() = 0;
    };

    // (old count, new count), raised after every change through LongAmount; never by a load.
    Engine::Event<int64_t, int64_t> LongAmountChanged;

    const std::string& Name() const { return name(); }
    const std::string& Icon() const { return _icon; }
    const std::string& RawTitle() const { return _title; }
    // Localization keys: the lookup of their texts belongs to the localization service.
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _descriptionKey; }
    const std::string& UniqueId() const { return _uniqueId; }
    // Ids the item was saved under before its present one: a save or record written then still finds it.
    const std::vector<std::string>& FormerUniqueIds() const { return _formerUniqueIds; }

    virtual int64_t LongMaxQuantity() const { return std::numeric_limits<int64_t>::max(); }

    int64_t LongAmount() const { return _longAmount; }
    // Clamped into [0, LongMaxQuantity]; an unchanged count raises nothing.
    void SetLongAmount(int64_t value);
    // Adds with the sum checked against the maximum first, so no addition can overflow.
    void AddLongAmount(int64_t amount);

    bool Owend() const { return _longAmount > 0; }
    bool isMaxedOut() const { return _longAmount >= LongMaxQuantity(); }
    bool CanAdd(int64_t amount) const {
        int64_t exceeded = 0;
        return CanAdd(amount, exceeded);
    }
    // The excess max(amount + count - max, 0), computed without overflowing.
    bool CanAdd(int64_t amount, int64_t& exceeded) const;

    // The unload hook: the count returns to 0 silently and LongAmountChanged loses its subscribers, so
    // nothing from one run reaches the next through the shared asset.
    void OnDisable() override;

    virtual SaveValuePtr Save(SaveDocument& documet);
    virtual void Load(const SaveValuePtr& saveValue, SaveDocument& document);

    static void Reflect(auto& t) {
        t.Field("_title", &LongItemData::_title)
            .Field("_descriptionKey", &LongItemData::_descriptionKey)
            .Field("_uniqueId", &LongItemData::_uniqueId)
            .Field("_formerUniqueIds", &LongItemData::_formerUniqueIds)
            .Field("_icon", &LongItemData::_icon);
    }

protected:
    virtual void OnLongAmountChanged(int64_t origin, int64_t newValue);
    virtual void SaveTo(SaveObject& /*saveObject*/, SaveDocument& /*documet*/) {}
    virtual void LoadFrom(const SaveObject& /*saveObject*/, SaveDocument& /*document*/) {}

    std::string _title;
    std::string _descriptionKey;
    std::string _uniqueId;
    std::vector<std::string> _formerUniqueIds;
    int64_t _longAmount = 0;
    std::string _icon;  // picture name
};

class ItemData : public LongItemData {
public:
    // (old, new) as the low 32 bits of the counts.
    Engine::Event<int32_t, int32_t> AmountChanged;

    // The low 32 bits of the count taken as a signed value.
    virtual int32_t Amount() const { return LowBits(_longAmount); }
    // Widened with its sign, so a negative request stores 0.
    virtual void SetAmount(int32_t value) { SetLongAmount(value); }
    int32_t MaxQuantity() const { return LowBits(LongMaxQuantity()); }

    static int32_t LowBits(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value))); }

    static void Reflect(auto& t) { LongItemData::Reflect(t); }

protected:
    void OnLongAmountChanged(int64_t origin, int64_t newValue) override;
    virtual void OnAmountChanged(int32_t oldAmount, int32_t newAmount);
};

// Registers every item kind of the game state with the engine's type registry.
void RegisterItemTypes();
