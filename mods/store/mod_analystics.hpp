#pragma once
// Player::Mod::ModAnalystics: the mods' analytics events, sent under their member names through the
// analytics manager (none without one). Stateless.
//   DestroyTournamentMod:    "ItemId" (analytics key), "Level", "TournamentId".
//   TournamentEnterModStore: "TournamentId".
//   ClickModStoreBuyGatcha, ClickPackStoreBuyGatcha: "ItemId" (pack name), "Price" (hard price or null),
//     "TournamentId"; only for packs that log.
//   TournamentOpenGatchaBox: "ItemId", "Price", then "GatchaWeapon" (the weapon's asset name) or
//     "GatchaMods" ("<key>_<level>" of each copy, joined by "_"); only for packs that log.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Player::Mod {

class ModItem;
namespace Store {
class StoreModPackData;
}

class ModAnalystics {
public:
    enum class EventType : int32_t {
        DestroyTournamentMod = 0,
        TournamentEnterModStore = 1,
        ClickModStoreBuyGatcha = 2,
        ClickPackStoreBuyGatcha = 3,
        TournamentOpenGatchaBox = 4,
    };
    friend constexpr auto EnumNames(EventType) {
        using enum EventType;
        using P = std::pair<EventType, std::string_view>;
        return std::array{P{DestroyTournamentMod, "DestroyTournamentMod"}, P{TournamentEnterModStore, "TournamentEnterModStore"},
                          P{ClickModStoreBuyGatcha, "ClickModStoreBuyGatcha"}, P{ClickPackStoreBuyGatcha, "ClickPackStoreBuyGatcha"},
                          P{TournamentOpenGatchaBox, "TournamentOpenGatchaBox"}};
    }

    static void LogDestroyMod(const ModItem& mod);
    static void LogEnterModStoreOneTime();
    static void LogClickModStoreGatchaBox(const Store::StoreModPackData& pack);
    static void LogClickPackStoreGatchaBox(const Store::StoreModPackData& pack);
    static void LogOpenGatchaBox(const Store::StoreModPackData& pack);
    // The "GatchaMods" text of the copies: "<key>_<level>" each, in order, joined by "_".
    static std::string GatchaModsText(const std::vector<std::shared_ptr<ModItem>>& mods);
};

}  // namespace Player::Mod
