#include "services/analytics/kestrova_analystics.hpp"

#include <fmt/format.h>

#include "framework/analytics/analystic_manager.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/region_data.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::AnalysticParameters;

void Log(const std::string& name, const AnalysticParameters& parameters) {
    if (AnalysticManager* analytics = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        analytics->LogEvent(name, parameters, false);
}

char TypeLetter(LevelData::Type type) {
    switch (type) {
        case LevelData::Type::Normal: return 'N';
        case LevelData::Type::Special: return 'S';
        case LevelData::Type::Repetition: return 'R';
        case LevelData::Type::Daily: return 'D';
        case LevelData::Type::WorldTour: return 'W';
        case LevelData::Type::TimeEvent: return 'T';
        case LevelData::Type::Pvp: return 'P';
    }
    return '?';
}

}  // namespace

std::string KestrovaAnalystics::GetRepetitionPrefix(int number) {
    if (number < 0) return "Neg";
    if (number == 0) return "R";
    if (number == 1) return "M";
    return std::to_string(number);
}

std::string KestrovaAnalystics::GetRegionAndType(const LevelData& level) {
    const RegionData* region = level.Region();
    if (!region) return "Unlinked";
    if (level.IsRepetition()) return fmt::format("{}_{}", region->Number(), GetRepetitionPrefix(level.Number()));
    return fmt::format("{}_{}", region->Number(), TypeLetter(level.LevelType()));
}

std::string KestrovaAnalystics::GetLevelNumber(const LevelData& level) {
    using Type = LevelData::Type;
    const Type type = level.LevelType();
    const bool byWins = type == Type::Repetition || type == Type::TimeEvent || type == Type::WorldTour || type == Type::Daily;
    return fmt::format("{:03}", byWins ? level.NumberOfWins() : level.Number());
}

void KestrovaAnalystics::StartLevel(LevelData& level) {
    if (!level.BelongsToRegion()) return;
    Log("StartLevel_" + GetRegionAndType(level), {{"LevelDesc", GetLevelNumber(level)}});
}

void KestrovaAnalystics::WinLevel(LevelData& level) {
    Log("WonLevel_" + GetRegionAndType(level), {{"LevelDesc", GetLevelNumber(level)}});
}

void KestrovaAnalystics::LoseLevel(LevelData& level, const std::string& failMessage) {
    if (!level.BelongsToRegion()) return;
    Log("LoseLevel_" + GetRegionAndType(level),
        {{"LevelDesc", GetLevelNumber(level)}, {"FailMessage", failMessage.empty() ? "None" : failMessage}});
}

void KestrovaAnalystics::LogOfferPrint(WeaponDatas::WeaponData&, WeaponOfferSource) {}

void KestrovaAnalystics::Install() {
    static KestrovaAnalystics instance;
    Mission::InstallLevelAnalytics(&instance);
}
