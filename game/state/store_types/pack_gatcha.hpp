#pragma once
// What the buy flow and the thank-you step read of a pack that opens like a gacha box, without knowing
// the mods: a mod pack answers both faces (the mods it can give and gave, the weapon it may give).
#include <memory>
#include <vector>

namespace Player::Mod {
class ModData;
class ModItem;
}  // namespace Player::Mod
namespace WeaponDatas {
class WeaponData;
}

namespace Player::Mod::Interface {

class IModPackGatcha {
public:
    virtual ~IModPackGatcha() = default;
    // The copies the last mod opening gave, in draw order (empty before any).
    virtual const std::vector<std::shared_ptr<ModItem>>& AwardedMods() const = 0;
    // The definitions the pack draws from (borrowed assets).
    virtual std::vector<ModData*> ModGatchaList() const = 0;
    // One definition weighted by drop rate; none for an empty list.
    virtual ModData* PickRandomModData(const std::vector<ModData*>& modInfoList) = 0;
    // `amount` independent weighted draws, repeats possible.
    virtual std::vector<ModData*> PickMultipleRandomMods(const std::vector<ModData*>& modInfoList, int amount) = 0;
};

class IWeaponPackGatcha {
public:
    virtual ~IWeaponPackGatcha() = default;
    // The item of the first entry when it is a weapon; none otherwise.
    virtual WeaponDatas::WeaponData* GatchaWeapon() const = 0;
    // The weapon chance in percent as shown to the player.
    virtual float WeaponDropChance() const = 0;
    // The last opening gave the weapon.
    virtual bool GotWeapon() const = 0;
};

}  // namespace Player::Mod::Interface
