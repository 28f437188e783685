/*
 * Binds five concrete item classes to the type names the engine registers them under; the two
 * weapon kinds use a dotted prefix.
 */
#include "engine/core/type_builder.hpp"
#include "game/state/items/item_kinds.hpp"

void RegisterItemTypes() {
    Engine::RegisterType<CurrencyItemData>("CurrencyItemData");
    Engine::RegisterType<GenericItemData>("GenericItemData");
    Engine::RegisterType<NoAdsItemData>("NoAdsItemData");
    Engine::RegisterType<WeaponDatas::WeaponData>("WeaponDatas.WeaponData");
    Engine::RegisterType<WeaponDatas::BulletSkinData>("WeaponDatas.BulletSkinData");
}
