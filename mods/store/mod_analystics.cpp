/*
 * Gathers the values of each mod event into a parameter set and passes it to the analytics
 * manager. Pack events share PackParameters and are dropped at once when the pack does not log;
 * Send drops an event when there is no manager. LogOpenGatchaBox reads the result kept in the
 * pack, so it must run after the opening has stored it.
 */
#include "mods/store/mod_analystics.hpp"

#include <string>

#include "framework/analytics/analystic_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_item.hpp"
#include "mods/store/store_mod_pack_data.hpp"

namespace Player::Mod {

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::AnalysticParameters;
using HVFramework::Utilities::JsonValue;

// EnumNames is a friend defined inside the class, found only through its argument's type; the
// value passed merely selects the table. A value missing from the table gives an empty name.
std::string NameOf(ModAnalystics::EventType type) {
    for (const auto& [value, name] : EnumNames(type))
        if (value == type) return std::string(name);
    return {};
}

void Send(ModAnalystics::EventType type, const AnalysticParameters& parameters) {
    if (AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent(NameOf(type), parameters, false);
}

// The tournament manager is asked for only while the app is valid; 0 is sent when there is none.
int32_t TournamentId() {
    Hub::ITournamentManager* tournament = App::IsVaild() ? App::TournamentManager() : nullptr;
    return tournament ? tournament->TournamentId() : 0;
}

// "ItemId" and "Price" of a pack.
AnalysticParameters PackParameters(const Store::StoreModPackData& pack) {
    AnalysticParameters parameters;
    parameters["ItemId"] = pack.Name();
    const auto price = pack.HardCurrencyCost();
    // A pack without a hard price sends a JSON null, which keeps it distinct from a price of 0,
    // and the key is present either way.
    parameters["Price"] = price ? JsonValue(*price) : JsonValue(nullptr);
    return parameters;
}

void LogClick(ModAnalystics::EventType type, const Store::StoreModPackData& pack) {
    if (!pack.LogAnalystics()) return;
    AnalysticParameters parameters = PackParameters(pack);
    parameters["TournamentId"] = TournamentId();
    Send(type, parameters);
}

}  // namespace

void ModAnalystics::LogDestroyMod(const ModItem& mod) {
    AnalysticParameters parameters;
    // The definition is used without a test, so the copy must have one.
    parameters["ItemId"] = mod.ModInfo()->AnalyticsKey();
    parameters["Level"] = mod.CurrentLevel();
    parameters["TournamentId"] = TournamentId();
    Send(EventType::DestroyTournamentMod, parameters);
}

void ModAnalystics::LogEnterModStoreOneTime() {
    // Send makes the same test; leaving here spares the tournament lookup.
    if (!HVFramework::Core::Singleton<AnalysticManager>::Instance()) return;
    AnalysticParameters parameters;
    parameters["TournamentId"] = TournamentId();
    Send(EventType::TournamentEnterModStore, parameters);
}

void ModAnalystics::LogClickModStoreGatchaBox(const Store::StoreModPackData& pack) { LogClick(EventType::ClickModStoreBuyGatcha, pack); }

void ModAnalystics::LogClickPackStoreGatchaBox(const Store::StoreModPackData& pack) { LogClick(EventType::ClickPackStoreBuyGatcha, pack); }

void ModAnalystics::LogOpenGatchaBox(const Store::StoreModPackData& pack) {
    if (!pack.LogAnalystics()) return;
    AnalysticParameters parameters = PackParameters(pack);
    if (pack.GotWeapon()) {
        WeaponDatas::WeaponData* weapon = pack.WeaponData();
        parameters["GatchaWeapon"] = weapon ? weapon->name() : std::string();
    } else {
        parameters["GatchaMods"] = GatchaModsText(pack.AwardedMods());
    }
    Send(EventType::TournamentOpenGatchaBox, parameters);
}

std::string ModAnalystics::GatchaModsText(const std::vector<std::shared_ptr<ModItem>>& mods) {
    std::string text;
    for (const auto& copy : mods) {
        if (!copy || !copy->ModInfo()) continue;
        // The separator goes before each part except the first one written, so skipped copies
        // leave no stray underscore: keys a and b at levels 3 and 5 give a_3_b_5.
        if (!text.empty()) text += "_";
        text += copy->ModInfo()->AnalyticsKey() + "_" + std::to_string(copy->CurrentLevel());
    }
    return text;
}

}  // namespace Player::Mod
