#pragma once
// Player::Mod::ModData: a mod definition, the authored asset every owned copy of the mod shares: text
// keys, id, level and stack limits, drop weight, pictures, the maths from a level to the mod's numbers
// and the hooks through which it acts (an in-app action, an in-level action, a change of the weapon's
// parameters).
//
// Level-dependent numbers live on the definition, not on a copy: UpdateAllModStats(item) writes the
// numbers of that copy's level into the definition, and every reader (descriptions, durations, weapon
// changes, in-level actions) calls it for the copy concerned first. No two equipped copies share a
// definition, so during a level the numbers are those of the equipped copy.
//
// The bases: UpgradableModData (levels from duplicates' experience), TemporaryModData (a stack that
// expires a fixed time after being equipped) and their stat variants UpgradableStatModData and
// TempStatModData, which change the weapon's parameters through Interface::IStatModData.
//
// Authored fields (data asset): "_titleKey", "_descriptionKey", "_analysticsKey", "_uniqueId",
// "_maxModLevel", "_maxModAmount", "_dropRate", "_icon", "_texture"; temporary kinds also
// "_durationHours", "_durationMinutes", "_durationSeconds".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/resources/resources.hpp"
#include "engine/tasks/task.hpp"
#include "framework/util/range.hpp"
#include "mods/mod_types.hpp"

namespace Engine {
class Behaviour;
}
namespace WeaponDatas {
class IParams;
}

namespace Player::Mod {

class ModItem;

class ModData : public Engine::ScriptableObject {
public:
    ModData();

    static void Reflect(auto& t) {
        t.Field("_titleKey", &ModData::_titleKey)
            .Field("_descriptionKey", &ModData::_descriptionKey)
            .Field("_analysticsKey", &ModData::_analysticsKey)
            .Field("_uniqueId", &ModData::_uniqueId)
            .Field("_maxModLevel", &ModData::_maxModLevel)
            .Field("_maxModAmount", &ModData::_maxModAmount)
            .Field("_dropRate", &ModData::_dropRate)
            .Field("_icon", &ModData::_icon)
            .Field("_texture", &ModData::_texture);
    }

    // The localized title, in upper case.
    std::string Title() const;
    std::string Description() const;
    const std::string& AnalyticsKey() const { return _analysticsKey; }
    const std::string& UniqueId() const { return _uniqueId; }
    int32_t MaxLevel() const { return _maxModLevel; }
    int32_t MaxAmount() const { return _maxModAmount; }
    int32_t DropRate() const { return _dropRate; }
    // Asset names of the small picture and of the card picture.
    const std::string& Icon() const { return _icon; }
    const std::string& Texture() const { return _texture; }
    bool IsExcutingInLevel() const { return _isExcutingInLevel; }
    bool IsExcutingInApp() const { return _isExcutingInApp; }
    // Empty for every definition: no icon asset is looked up by it.
    std::string IconName() const { return {}; }

    virtual Mod::ModType ModType() const = 0;
    virtual std::string ModTypeString() const = 0;
    virtual bool UseInAppAction() const = 0;
    // Whether the mod acts during a level; starting the in-level action does not consult it.
    virtual bool UseInLevelAction() const = 0;
    virtual Engine::IEnumerator ModInAppAction() = 0;
    virtual void FinalizeInAppAction() = 0;
    virtual Engine::IEnumerator ModInLevelAction() = 0;
    virtual void FinalizeInLevelAction() = 0;
    // Computes the kind's numbers for a level into the definition's own fields.
    virtual void CalcSpecificModStat(int32_t modLevel) = 0;
    // Loads the numbers of the item's level into the definition (and, for upgradable kinds, the
    // item's experience thresholds).
    virtual void UpdateAllModStats(ModItem& modItem) = 0;
    virtual std::string GetModDescription() = 0;
    virtual std::string GetModMaxDescription() = 0;

    // The curve's value at x in single precision; a curve outside the four throws
    // std::invalid_argument("CalclateModStat:ProgressType not found").
    virtual float CalcStat(float baseStat, ModStatCurve progressType);
    // Base: nothing. Temporary kinds fix the expiry time and start the expiry task on the host.
    virtual void InitExpireTimer(ModItem& modItem, Engine::Behaviour& host);
    // Base: nothing. Temporary kinds unequip an expired copy.
    virtual void CheckExpired(ModItem& modItem);
    // The float curve value (through the virtual call) rounded half to even: TriangleBase1 at 4 is 2.
    int32_t CalcStat(int32_t baseStat, ModStatCurve progressType);
    // The polynomial sum of coefficients[i] * x^i in index order; 0 for no coefficients.
    static float CalcStat(float baseStat, const std::vector<float>& coefficients);

    // Starts the in-app action on the host when the kind has one (or it already runs) and keeps the
    // task on the item.
    void ExcuteInAppAction(ModItem& modItem, Engine::Behaviour* host);
    // Stops it: clears the flag, calls the finalizer and stops the item's task on the host.
    void StopInAppAction(ModItem& modItem, Engine::Behaviour* host);
    // Starts the in-level action on the host once; a second call while it runs does nothing.
    void ExcuteInLevel(Engine::Behaviour& host);
    // Clears the in-level flag and calls the finalizer; nothing when the action does not run. The
    // action's task ends by itself once it sees the flag cleared.
    void StopInLevel();

    void ShowGameUIFeedback(bool flashMod);
    void DismissGameUIFeedback(bool flashMod);
    void CalcSpecificModStatForMax() { CalcSpecificModStat(MaxLevel()); }

    // Both run-time flags are cleared when the asset is loaded or unloaded.
    void OnEnable() override;
    void OnDisable() override;

    Engine::Event<ModData&, bool> ShowModUIFeedback;
    Engine::Event<ModData&, bool> DismissModUIFeedback;

    // Authored values; public so content and tests can author definitions in code.
    std::string _titleKey;
    std::string _descriptionKey;
    std::string _analysticsKey;
    std::string _uniqueId;
    int32_t _maxModLevel = 20;
    int32_t _maxModAmount = 9999;
    int32_t _dropRate = 0;
    std::string _icon;
    std::string _texture;

private:
    bool _isExcutingInLevel = false;
    bool _isExcutingInApp = false;
};

class TemporaryModData : public ModData {
public:
    static void Reflect(auto& t) {
        ModData::Reflect(t);
        t.Field("_durationHours", &TemporaryModData::_durationHours)
            .Field("_durationMinutes", &TemporaryModData::_durationMinutes)
            .Field("_durationSeconds", &TemporaryModData::_durationSeconds);
    }

    int32_t DurationHours() const { return _durationHours; }
    void SetDurationHours(int32_t v) { _durationHours = v; }
    int32_t DurationMinutes() const { return _durationMinutes; }
    void SetDurationMinutes(int32_t v) { _durationMinutes = v; }
    int32_t DurationSeconds() const { return _durationSeconds; }
    void SetDurationSeconds(int32_t v) { _durationSeconds = v; }
    // "ModDuration" in upper case with hours, minutes and seconds, seconds and minutes carried over.
    std::string DurationString() const;

    Mod::ModType ModType() const override { return Mod::ModType::Temporary; }
    std::string ModTypeString() const override;
    void UpdateAllModStats(ModItem& modItem) override;
    // When the copy has no expiry time yet: now plus the duration of its level, and the copy starts
    // watching scene loads. In every case the expiry task starts on the host; a fixed time is kept.
    void InitExpireTimer(ModItem& modItem, Engine::Behaviour& host) override;
    // An expired copy is unequipped (one unit used) unless the in-level action runs.
    void CheckExpired(ModItem& modItem) override;

    int32_t _durationHours = 0;
    int32_t _durationMinutes = 0;
    int32_t _durationSeconds = 0;

private:
    Engine::IEnumerator StartExpirationTimer(ModItem& modItem);
};

class UpgradableModData : public ModData {
public:
    Mod::ModType ModType() const override { return Mod::ModType::Upgradable; }
    std::string ModTypeString() const override;
    // Experience to the next level and experience awarded as a duplicate: both 2^(level - 1).
    void UpdateAllModStats(ModItem& modItem) override;
};

namespace Interface {
// Mods that change the weapon's parameters: the set is the caller's, changed in place and returned.
class IStatModData {
public:
    virtual ~IStatModData() = default;
    virtual WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& param) = 0;
};
// The split shot as the weapon's spread hits ask it: whether it can split now, and the target range
// it gives the weapon then.
class ISplitShotModData {
public:
    virtual ~ISplitShotModData() = default;
    virtual bool CanApplySplit() const = 0;
    virtual HVFramework::Util::Utils::Range SpreadMaxHits() const = 0;
};
}  // namespace Interface

// A task that waits one frame and ends: the action of a mod with nothing to do.
Engine::IEnumerator OneFrame();

// Stat mods act only through ApplyMod: no in-app or in-level action (their tasks wait a frame and end).
template <class Base>
class StatModData : public Base, public Interface::IStatModData {
public:
    bool UseInAppAction() const override { return false; }
    bool UseInLevelAction() const override { return false; }
    Engine::IEnumerator ModInAppAction() override { return OneFrame(); }
    void FinalizeInAppAction() override {}
    Engine::IEnumerator ModInLevelAction() override { return OneFrame(); }
    void FinalizeInLevelAction() override {}
};

class TempStatModData : public StatModData<TemporaryModData> {};
class UpgradableStatModData : public StatModData<UpgradableModData> {};

}  // namespace Player::Mod
