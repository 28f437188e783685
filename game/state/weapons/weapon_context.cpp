#include "game/state/weapons/weapon_context.hpp"

namespace WeaponDatas {

namespace {
std::shared_ptr<IWeaponContext>& Installed() {
    static std::shared_ptr<IWeaponContext> context;
    return context;
}
}  // namespace

IWeaponContext& WeaponContext() {
    auto& installed = Installed();
    if (!installed) installed = std::make_shared<StandInWeaponContext>();
    return *installed;
}

// Replacing the context may destroy the old one, so don't keep references from WeaponContext.
void SetWeaponContext(std::shared_ptr<IWeaponContext> context) { Installed() = std::move(context); }

}  // namespace WeaponDatas
