/*
 * Computes what is read off a statistics set: damage on the exponential scale, zoom, part
 * templates and comparisons with another set. DifferenceTo and XOR build fresh sets that carry no
 * part list. DifferenceParam looks for positive fields, so on a result of DifferenceTo it names
 * the statistics in which the other set is higher. The reader at the end fills a local set and
 * hands it over only when every member has been read.
 */
#include "game/state/weapons/params.hpp"

#include <cmath>
#include <limits>

#include "engine/resources/resources.hpp"

namespace WeaponDatas {

Engine::GameObject* PartPrefab::Prefab() const {
    if (_prefabName.empty() || !Engine::Resources::Exists(_prefabName)) return nullptr;
    return Engine::Resources::LoadTemplate(_prefabName);
}

// The test is for exactly 0; any other stored time, however small, is returned unchanged.
float Params::ReloadTime() const { return _reloadTime == 0 ? std::numeric_limits<float>::max() : _reloadTime; }

std::vector<const IPartPrefab*> Params::PartPrefabs() const {
    std::vector<const IPartPrefab*> out;
    // The pointers lead into this set's own list, so they are valid only while the set lives and
    // the list is not changed.
    if (_partPrefabs)
        for (const PartPrefab& p : *_partPrefabs) out.push_back(&p);
    return out;
}

double Params::ExtractExp(float damage) {
    // A rating of 200 gives exponent 0 and so 100; 400 gives 200. A rating of 0 still gives 50,
    // not 0.
    float exponent = damage / 200.0f - 1.0f;
    return 100.0 * std::exp2(static_cast<double>(exponent));
}

double Params::DamageOutput(bool isHeadshot, bool isZevadEre) const {
    float d = _damage;
    // Bonus and multiplier act on the rating, before the exponential step, so their effect is far
    // from linear. With damage 200, bonus 100 and multiplier 2 the rating becomes 600 and the hit
    // 400, against 100 without a headshot.
    if (isHeadshot) d = (d + _headshotDamageBonus) * (isZevadEre ? _ZevadEreDamageMultiplier : _damageMultiplier);
    return ExtractExp(d);
}

float Params::GetZoom(int level) const {
    if (level < 1) return 1.0f;
    // The ratio between neighbouring levels grows with the maximum: 2 at _maxZoom 5, 3 at 20. With
    // _maxZoom 5 and three levels, levels 3, 2 and 1 give 5, 2.5 and 1.25. The top level has
    // exponent 0 and so gives exactly _maxZoom.
    float r = (_maxZoom - 5.0f) / 15.0f + 2.0f;
    return _maxZoom * std::pow(r, static_cast<float>(level - _zoomLevels));
}

Engine::GameObject* Params::GetPrefabForPart(std::string_view partName) const {
    if (!_partPrefabs) return nullptr;
    // The second pass serves silenced weapons only: "Muzzle" must be found first, then the search
    // repeats for "Silencer". If either is missing the answer is null, with no fall back to the
    // plain muzzle.
    for (int pass = 0; pass < 2; ++pass) {
        const PartPrefab* found = nullptr;
        for (const PartPrefab& p : *_partPrefabs) {
            if (p.Name() == partName) {
                found = &p;
                break;
            }
        }
        if (!found) return nullptr;
        if (_slienced && partName == "Muzzle") {
            partName = "Silencer";
            continue;
        }
        return found->Prefab();
    }
    return nullptr;
}

std::optional<ParamValue> Params::GetParamValue(Param p) const {
    switch (p) {
        case Param::Level: return ParamValue(_level);
        case Param::Range: return ParamValue(_range);
        case Param::FireRate: return ParamValue(_fireRate);
        case Param::Silenced: return ParamValue(_slienced);
        case Param::Damage: return ParamValue(_damage);
        case Param::HeadshotDamageBonus: return ParamValue(_headshotDamageBonus);
        case Param::Stability: return ParamValue(_stability);
        case Param::NormalizedStability: return ParamValue(NormalizedStability());
        case Param::ClipSize: return ParamValue(_clipSize);
        case Param::ReloadTime: return ParamValue(ReloadTime());
        case Param::MaxZoom: return ParamValue(_maxZoom);
        case Param::ZoomLevels: return ParamValue(_zoomLevels);
        // Points at the list inside this set, or is null when there is none; the caller must not
        // keep it beyond the set.
        case Param::PartPrefabs: return ParamValue(_partPrefabs ? &*_partPrefabs : nullptr);
        case Param::ShotCount: return ParamValue(_shotCount);
        case Param::Spread: return ParamValue(_spread);
    }
    return std::nullopt;
}

std::unique_ptr<Params> Params::DifferenceTo(const IParams& p) const {
    auto r = std::make_unique<Params>();
    // Each number is the other set's value minus this one's: damage 100 here and 130 there gives
    // 30. Silenced has no difference, so it is true when either set is silenced.
    r->_level = p.Level() - _level;
    r->_range = p.Range() - _range;
    r->_fireRate = p.FireRate() - _fireRate;
    r->_shotCount = p.ShotCount() - _shotCount;
    r->_spread = p.Spread() - _spread;
    r->_damage = p.Damage() - _damage;
    r->_headshotDamageBonus = p.HeadshotDamageBonus() - _headshotDamageBonus;
    r->_stability = p.Stability() - _stability;
    r->_clipSize = p.ClipSize() - _clipSize;
    r->_reloadTime = p.ReloadTime() - ReloadTime();
    r->_maxZoom = p.MaxZoom() - _maxZoom;
    r->_zoomLevels = p.ZoomLevels() - _zoomLevels;
    r->_slienced = _slienced || p.Silenced();
    return r;
}

std::unique_ptr<Params> Params::XOR(const IParams& p) const {
    // Takes this set's value when it is above zero and the other's otherwise, so 0 and negative
    // numbers count as missing. Damage 0 here and 120 there gives 120.
    auto pick = [](auto mine, auto theirs) { return mine > 0 ? mine : theirs; };
    auto r = std::make_unique<Params>();
    r->_level = pick(_level, p.Level());
    r->_range = pick(_range, p.Range());
    r->_fireRate = pick(_fireRate, p.FireRate());
    r->_shotCount = pick(_shotCount, p.ShotCount());
    r->_spread = pick(_spread, p.Spread());
    r->_damage = pick(_damage, p.Damage());
    r->_headshotDamageBonus = pick(_headshotDamageBonus, p.HeadshotDamageBonus());
    r->_stability = pick(_stability, p.Stability());
    r->_clipSize = pick(_clipSize, p.ClipSize());
    r->_reloadTime = pick(ReloadTime(), p.ReloadTime());
    r->_maxZoom = pick(_maxZoom, p.MaxZoom());
    r->_zoomLevels = pick(_zoomLevels, p.ZoomLevels());
    r->_slienced = _slienced;
    return r;
}

std::vector<Param> Params::DifferenceParam() const {
    std::vector<Param> out;
    // Just these five statistics are reported, in this fixed order; other positive fields are
    // passed over.
    if (_range > 0) out.push_back(Param::Range);
    if (_damage > 0) out.push_back(Param::Damage);
    if (_stability > 0) out.push_back(Param::Stability);
    if (_clipSize > 0) out.push_back(Param::ClipSize);
    if (_maxZoom > 0) out.push_back(Param::MaxZoom);
    return out;
}

bool Params::IsBetterThan(const IParams& p) const {
    // The negated tests make a NaN on either side fail. Equality passes throughout, so two equal
    // sets are each "better" than the other.
    if (!(_damage >= p.Damage())) return false;
    if (!(_range >= p.Range())) return false;
    // Stability may fall short by up to 0.001, so 5.0 still passes against 5.0005.
    if (!(_stability >= p.Stability() || std::fabs(_stability - p.Stability()) <= 0.001f)) return false;
    if (!(_clipSize >= p.ClipSize())) return false;
    return _maxZoom >= p.MaxZoom();
}

void Params::Validate() const {
    if (!_partPrefabs || _partPrefabs->empty()) throw WeaponDataException("part prefab is empty ");
}

}  // namespace WeaponDatas

namespace Engine {

bool FieldIO<WeaponDatas::Params>::Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
    using AuthoredRecord::Member;
    T r;
    std::vector<WeaponDatas::PartPrefab> parts;
    // Remembers whether the member was there at all, because an absent list and an empty one stay
    // distinct in _partPrefabs. The object test comes first since ExpectObject has not run yet.
    bool hasParts = j.isObject() && j.member("_partPrefabs").has_value();
    if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_level", r._level, ctx, error) ||
        !Member(j, "_range", r._range, ctx, error) || !Member(j, "_fireRate", r._fireRate, ctx, error) ||
        !Member(j, "_shotCount", r._shotCount, ctx, error) || !Member(j, "_spread", r._spread, ctx, error) ||
        !Member(j, "_slienced", r._slienced, ctx, error) || !Member(j, "_damage", r._damage, ctx, error) ||
        !Member(j, "_damageMultiplier", r._damageMultiplier, ctx, error) ||
        !Member(j, "_ZevadEreDamageMultiplier", r._ZevadEreDamageMultiplier, ctx, error) ||
        !Member(j, "_headshotDamageBonus", r._headshotDamageBonus, ctx, error) ||
        !Member(j, "_stability", r._stability, ctx, error) || !Member(j, "_clipSize", r._clipSize, ctx, error) ||
        !Member(j, "_reloadTime", r._reloadTime, ctx, error) || !Member(j, "_maxZoom", r._maxZoom, ctx, error) ||
        !Member(j, "_zoomLevels", r._zoomLevels, ctx, error) || !Member(j, "_partPrefabs", parts, ctx, error))
        return false;
    if (hasParts) r._partPrefabs = std::move(parts);
    // Reached only after every member has been read, so a failed read leaves out untouched.
    out = std::move(r);
    return true;
}

}  // namespace Engine
