/*
 * Places the spots through the base manager, then marks what can be seen from the chosen one;
 * innocents are added by a separate call. The other methods read the list of chosen spots, so they
 * find nothing until placing has filled it.
 */
#include "game/mission/random/player_spot_manager.hpp"

#include "engine/math/mathf.hpp"
#include "engine/math/quaternion.hpp"
#include "game/mission/random/spot.hpp"
#include "game/player/character_shooter.hpp"

namespace RandomMission {

PlayerSpot* PlayerSpotManager::ChosenSpot() const {
    for (const auto& entry : _choosenSpots)
        if (auto* spot = dynamic_cast<PlayerSpot*>(entry.get())) return spot;
    return nullptr;
}

// Empty references are passed on as null, so a caller must check the entries.
std::vector<VIP*> PlayerSpotManager::PossibleVIPs() const {
    std::vector<VIP*> vips;
    if (const PlayerSpot* spot = ChosenSpot())
        for (const auto& vip : spot->PossibleVIP()) vips.push_back(vip.get());
    return vips;
}

void PlayerSpotManager::PlaceSpots() {
    // The base call comes first because ChosenSpot has nothing to answer before the spots are
    // placed.
    SpotManager::PlaceSpots();
    const PlayerSpot* spot = ChosenSpot();
    if (!spot) return;
    for (const auto& person : spot->VisiablePersons())
        if (PersonSpot* visible = person.get()) visible->SetInPlayerSight(true);
    for (const auto& waypoint : spot->VisiableWaypoints())
        if (LinkedWaypoint* visible = waypoint.get()) visible->IsVisible = true;
}

void PlayerSpotManager::PlaceInnocent(const HVFramework::Util::Utils::RangeInt& quantity, Engine::GameObject* prefab) {
    if (!prefab) return;
    for (const auto& entry : _choosenSpots) {
        const auto* spot = dynamic_cast<const PlayerSpot*>(entry.get());
        if (!spot) continue;
        // Each player spot draws its own count; a rounded value of 0 or less adds nobody.
        const int n = Engine::Mathf::RoundToInt(quantity.RandomValue());
        for (int i = 0; i < n; ++i) {
            // The y of the player's rotation quaternion (a number in [-1, 1]) added to 180 degrees, so
            // innocents face within a degree of world yaw 180 whatever the player's heading.
            auto* shooter = Engine::FindObjectOfType<Player::CharacterShooter>();
            const float y = shooter ? shooter->transform()->rotation().y : 0.0f;
            Engine::Instantiate(prefab, spot->InnocentSpawnPosition(), Engine::Quaternion::Euler(0.0f, 180.0f + y, 0.0f));
        }
    }
}

}  // namespace RandomMission
