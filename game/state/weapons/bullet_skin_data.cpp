/*
 * Works out discounted prices, loads templates by name and passes a skin's content requests to the
 * bundle catalogue. HardCurrencyCost feeds the stored price and the current discount through
 * DiscountedValue, while both prefab getters and the list getter go through LoadTemplate.
 */
#include "game/state/weapons/bullet_skin_data.hpp"

#include <cmath>

#include "engine/resources/resources.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/format/formatting_extensions.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/weapons/saturating_cast.hpp"

namespace WeaponDatas {

std::optional<int32_t> DiscountedValue(std::optional<int32_t> value, float discount) {
    if (!value) return std::nullopt;
    // A price of 99 at discount 0.25 gives 74.25 and so 75. Single precision holds whole numbers
    // exactly only up to 16,777,216; larger prices can shift before the discount applies.
    float discounted = static_cast<float>(*value) * (1.0f - discount);
    return SaturatingCast<int32_t>(std::ceil(discounted));
}

std::optional<int64_t> DiscountedCeilingToSixValue(std::optional<int64_t> value, float discount) {
    if (!value) return std::nullopt;
    float discounted = static_cast<float>(*value) * (1.0f - discount);
    return HVFramework::Util::BigNumerFormatting::LongFormattingExtension::CeilingToSix(static_cast<double>(discounted));
}

Engine::GameObject* LoadTemplate(const std::string& name) {
    if (name.empty() || !Engine::Resources::Exists(name)) return nullptr;
    return Engine::Resources::LoadTemplate(name);
}

std::vector<Engine::GameObject*> LoadTemplates(const std::vector<std::string>& names) {
    std::vector<Engine::GameObject*> out;
    // Empty names are dropped, but a name with no resource still adds a null entry, so the result
    // can be shorter than names and can hold nulls.
    for (const std::string& name : names)
        if (!name.empty()) out.push_back(LoadTemplate(name));
    return out;
}

Engine::GameObject* BulletSkinData::StorePrefab() const { return LoadTemplate(_storePrefab); }
Engine::GameObject* BulletSkinData::KillCamPrefab() const { return LoadTemplate(_killcamPrefab); }
std::vector<Engine::GameObject*> BulletSkinData::AdditionalPrefabStore() const {
    return LoadTemplates(_additionalPrefabStoreName);
}

bool BulletSkinData::Request() {
    // The view time is stamped first, whatever the catalogue then answers.
    _lastViewedTime = HVFramework::Core::AppDateTime::UtcNow();
    return Levels::BundleCatalogue().RequestBulletSkin(*this);
}
bool BulletSkinData::IsReady() const { return Levels::BundleCatalogue().IsBulletSkinReady(*this); }
bool BulletSkinData::IsCached() const { return Levels::BundleCatalogue().IsBulletSkinCached(*this); }

void BulletSkinData::WasSelected() { _lastTimeUsed = HVFramework::Core::AppDateTime::UtcNow(); }

std::optional<int32_t> BulletSkinData::HardCurrencyCost() const {
    return DiscountedValue(integralHardCurrencyCost(), _discount.discount);
}


}  // namespace WeaponDatas
