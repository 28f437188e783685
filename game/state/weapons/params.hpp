/*
 * Declares weapon statistics as plain fields behind a virtual interface, plus the readers that
 * fill them from authored records. Comparisons accept any IParams and use its getters, while
 * DifferenceTo, XOR and Clone return concrete Params that the caller owns. Setters store what they
 * are given without a range check, and Validate looks only at the part list. Parts hold names;
 * their templates are looked up when asked for.
 */
#pragma once
// WeaponDatas::Params: one set of weapon statistics (authored base statistics, derived upgraded sets,
// a level's weapon requirements), seen through WeaponDatas::IParams; the formulas read off it
// (effective damage, damage of a hit, zoom magnification), comparison and difference.
//
// Damage ratings are exponential: effective damage = 100 x 2^(rating / 200 - 1), so every +200
// doubles it; target health uses the same scale.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "game/state/authored_record.hpp"

namespace WeaponDatas {

// The numbers are written out, so reordering the entries does not change them. A new entry also
// needs a case in Params::GetParamValue, which otherwise answers with no value.
enum class Param : int32_t {
    Level = 0,
    Range = 1,
    FireRate = 2,
    Silenced = 3,
    Damage = 4,
    HeadshotDamageBonus = 5,
    Stability = 6,
    NormalizedStability = 7,
    ClipSize = 8,
    ReloadTime = 9,
    MaxZoom = 10,
    ZoomLevels = 11,
    PartPrefabs = 12,
    ShotCount = 13,
    Spread = 14,
};

// Thrown by Params::Validate; a handler for std::runtime_error or std::exception catches it too.
class WeaponDataException : public std::runtime_error {
public:
    explicit WeaponDataException(const std::string& message) : std::runtime_error(message) {}
};

// Read-only view of one part, as handed out by IParams::PartPrefabs.
class IPartPrefab {
public:
    virtual ~IPartPrefab() = default;
    virtual const std::string& Name() const = 0;
    // The object template showing the part, or absent.
    virtual Engine::GameObject* Prefab() const = 0;
    virtual const std::string& PrefabName() const = 0;
};

// A plain pair of strings that can be copied freely. No template is stored, so Prefab looks it up
// on each call and a changed name takes effect at once.
class PartPrefab : public IPartPrefab {
public:
    PartPrefab() = default;
    PartPrefab(std::string name, std::string prefabName) : _name(std::move(name)), _prefabName(std::move(prefabName)) {}
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& PrefabName() const override { return _prefabName; }
    void SetPrefabName(std::string name) { _prefabName = std::move(name); }
    // The template of that name from the resources (content bundles are consulted through the engine's
    // content sources), or absent.
    Engine::GameObject* Prefab() const override;
    PartPrefab Clone() const { return *this; }

    std::string _name;
    std::string _prefabName;
};

// Declared ahead because IParams returns owning pointers to Params before the class is defined.
class Params;
using ParamValue = std::variant<int32_t, bool, float, const std::vector<PartPrefab>*>;

// What other code sees of a statistics set. The virtual destructor lets an owner delete a set
// through this type.
class IParams {
public:
    virtual ~IParams() = default;
    virtual int32_t Level() const = 0;
    virtual void SetLevel(int32_t v) = 0;
    virtual float Range() const = 0;
    virtual void SetRange(float v) = 0;
    virtual float FireRate() const = 0;
    virtual void SetFireRate(float v) = 0;
    virtual int32_t ShotCount() const = 0;
    virtual void SetShotCount(int32_t v) = 0;
    virtual float Spread() const = 0;
    virtual void SetSpread(float v) = 0;
    virtual bool Silenced() const = 0;
    virtual void SetSilenced(bool v) = 0;
    virtual float Damage() const = 0;
    virtual void SetDamage(float v) = 0;
    // The effective damage of a hit that is not a headshot, equal to DamageOutput(false, ...).
    virtual double ExpDamage() const = 0;
    virtual float HeadshotDamageBonus() const = 0;
    virtual void SetHeadshotDamageBonus(float v) = 0;
    virtual float Stability() const = 0;
    virtual void SetStability(float v) = 0;
    virtual float NormalizedStability() const = 0;
    virtual int32_t ClipSize() const = 0;
    virtual void SetClipSize(int32_t v) = 0;
    // A stored 0 means "not set" and reads as the largest finite float.
    virtual float ReloadTime() const = 0;
    virtual void SetReloadTime(float v) = 0;
    virtual float MaxZoom() const = 0;
    virtual void SetMaxZoom(float v) = 0;
    virtual int32_t ZoomLevels() const = 0;
    virtual void SetZoomLevels(int32_t v) = 0;
    // Empty both when the list is absent and when it has no entries; GetParamValue tells the two
    // apart.
    virtual std::vector<const IPartPrefab*> PartPrefabs() const = 0;
    // isZevadEre only chooses the headshot multiplier, so it has no effect when isHeadshot is
    // false.
    virtual double DamageOutput(bool isHeadshot, bool isZevadEre) const = 0;
    // Levels count from 1; anything lower means no zoom and gives 1. There is no cap at
    // ZoomLevels.
    virtual float GetZoom(int level) const = 0;
    virtual Engine::GameObject* GetPrefabForPart(std::string_view partName) const = 0;
    // The type held follows the parameter: int32_t for Level, ClipSize, ZoomLevels and ShotCount,
    // bool for Silenced, a list pointer for PartPrefabs and float for the rest.
    virtual std::optional<ParamValue> GetParamValue(Param p) const = 0;
    // Signed as p minus this set, so positive numbers mean p is higher.
    virtual std::unique_ptr<Params> DifferenceTo(const IParams& p) const = 0;
    // Fills gaps rather than combining bits: this set's positive values stay and p supplies the
    // others. Silenced comes from this set alone.
    virtual std::unique_ptr<Params> XOR(const IParams& p) const = 0;
    virtual std::vector<Param> DifferenceParam() const = 0;
    virtual bool IsBetterThan(const IParams& p) const = 0;
    // Copies the part list as well, so later changes to either set do not reach the other.
    virtual std::unique_ptr<Params> Clone() const = 0;
};

// The one implementation here, a value type whose default copy duplicates everything, including
// the parts.
class Params : public IParams {
public:
    int32_t Level() const override { return _level; }
    void SetLevel(int32_t v) override { _level = v; }
    float Range() const override { return _range; }
    void SetRange(float v) override { _range = v; }
    float FireRate() const override { return _fireRate; }
    void SetFireRate(float v) override { _fireRate = v; }
    int32_t ShotCount() const override { return _shotCount; }
    void SetShotCount(int32_t v) override { _shotCount = v; }
    float Spread() const override { return _spread; }
    void SetSpread(float v) override { _spread = v; }
    bool Silenced() const override { return _slienced; }
    void SetSilenced(bool v) override { _slienced = v; }
    float Damage() const override { return _damage; }
    void SetDamage(float v) override { _damage = v; }
    // A rating of 300 has exponent 0.5 and gives about 141.4.
    double ExpDamage() const override { return ExtractExp(_damage); }
    float HeadshotDamageBonus() const override { return _headshotDamageBonus; }
    void SetHeadshotDamageBonus(float v) override { _headshotDamageBonus = v; }
    float Stability() const override { return _stability; }
    void SetStability(float v) override { _stability = v; }
    // Stability 7.5 reads as 0.75. The result is not clamped, so 12 reads as 1.2.
    float NormalizedStability() const override { return _stability / 10.0f; }
    int32_t ClipSize() const override { return _clipSize; }
    void SetClipSize(int32_t v) override { _clipSize = v; }
    float ReloadTime() const override;
    // Storing 0 returns the set to "not set", and ReloadTime then answers with the largest float.
    void SetReloadTime(float v) override { _reloadTime = v; }
    float MaxZoom() const override { return _maxZoom; }
    void SetMaxZoom(float v) override { _maxZoom = v; }
    int32_t ZoomLevels() const override { return _zoomLevels; }
    void SetZoomLevels(int32_t v) override { _zoomLevels = v; }
    std::vector<const IPartPrefab*> PartPrefabs() const override;
    // Gives access to the list itself. Adding, removing or replacing parts can invalidate pointers
    // obtained earlier from PartPrefabs or GetParamValue.
    std::optional<std::vector<PartPrefab>>& PartPrefabList() { return _partPrefabs; }

    // 100 x 2^(damage / 200 - 1): the exponent in single precision, the power in double.
    static double ExtractExp(float damage);
    double DamageOutput(bool isHeadshot, bool isZevadEre) const override;
    float GetZoom(int level) const override;
    Engine::GameObject* GetPrefabForPart(std::string_view partName) const override;
    std::optional<ParamValue> GetParamValue(Param p) const override;
    std::unique_ptr<Params> DifferenceTo(const IParams& p) const override;
    std::unique_ptr<Params> XOR(const IParams& p) const override;
    std::vector<Param> DifferenceParam() const override;
    bool IsBetterThan(const IParams& p) const override;
    std::unique_ptr<Params> Clone() const override { return std::make_unique<Params>(*this); }
    // Throws WeaponDataException "part prefab is empty " when the part list is absent or empty.
    void Validate() const;

    int32_t _level = 0;
    float _range = 0;
    float _fireRate = 0;
    int32_t _shotCount = 0;
    float _spread = 0;
    // The record key that Read looks up is spelled the same way, so authored data must use this
    // spelling.
    bool _slienced = false;
    float _damage = 0;
    // Both multipliers start at 1, which leaves a headshot rating unscaled. DifferenceTo and XOR
    // do not carry them over, so their results hold 1.
    float _damageMultiplier = 1;
    float _ZevadEreDamageMultiplier = 1;
    float _headshotDamageBonus = 0;
    float _stability = 0;
    int32_t _clipSize = 0;
    // The raw value, where 0 stands for "not set"; comparisons go through ReloadTime() instead.
    float _reloadTime = 0;
    float _maxZoom = 0;
    int32_t _zoomLevels = 0;
    // Absent and empty differ: GetParamValue gives a null pointer for the first and a pointer to
    // an empty list for the second. Validate rejects both.
    std::optional<std::vector<PartPrefab>> _partPrefabs;
};

}  // namespace WeaponDatas

namespace Engine {
template <>
struct FieldIO<WeaponDatas::PartPrefab> {
    using T = WeaponDatas::PartPrefab;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        // Read into a local first, so a bad member leaves out as it was.
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "_name", read._name, ctx, error) ||
            !AuthoredRecord::Member(j, "_prefabName", read._prefabName, ctx, error))
            return false;
        out = std::move(read);
        return true;
    }
    // The remap function is not needed, since a part refers to its template by name and holds no
    // object reference.
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
template <>
struct FieldIO<WeaponDatas::Params> {
    using T = WeaponDatas::Params;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error);
    // Plain assignment is enough here too: the fields are numbers, flags and parts made of names.
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
