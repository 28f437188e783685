/*
 * Builds the display texts of five mission kinds by fetching localized texts under keys that
 * mostly start with the mission code and filling in values. Two classes keep a drawn choice in a
 * string field where empty means not chosen yet, so later texts repeat the same word; the wanted
 * kind stores a new type with each short brief instead. Counts and times are read from scene
 * objects when a text is made, with zero standing in for a missing object. The win and lost texts
 * that name a choice read the field without drawing, so the briefs must come first.
 */
#include "game/mission/random/random_briefings.hpp"

#include <cstddef>
#include <span>
#include <vector>

#include "engine/localization/localization.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/util/utils_collections.hpp"
#include "framework/util/utils_random.hpp"
#include "game/mission/level_controller.hpp"
#include "game/mission/linked_waypoint.hpp"

namespace RandomMission {

namespace {

using Engine::FormatText;
using Engine::Localization;

std::string Upper(std::string text) { return LevelController::UpperText(std::move(text)); }

// The entries of a list key's text.
std::vector<std::string> List(const std::string& key) {
    return HVFramework::Util::Utils::Split(Localization::Get(key), "|");
}

// The mission generator while a random mission runs, else the engine's random.
Framework::IRandom& MissionDraws() { return LinkedWaypoint::Random(); }

// Sampling without a generator argument leaves the mission generator untouched, so these picks do
// not shift the layout a seed gives.
std::string GlobalPick(const std::string& key) { return HVFramework::Util::Utils::Sample(List(key)); }

// The tip of the first two fails, then the harder one.
std::string LostTipKey(const std::string& code, int index) { return code + (index < 2 ? "LostTip" : "LostTip2"); }

}  // namespace

// ---- barrel shoot ----

const std::string& BarrelShootBriefing::SelectedTargetType() {
    // A non-empty field, authored or drawn earlier, is kept; this is what makes the short and the
    // full brief name the same type.
    if (_selectedTargetType.empty()) _selectedTargetType = GlobalPick(MissionCode() + "TargetTypes");
    return _selectedTargetType;
}

const std::string& BarrelShootBriefing::SelectedProp() {
    // This draw advances the mission generator, so the moment of the first call affects every
    // later mission draw. Later calls return the kept prop and draw nothing.
    if (_selectedProp.empty()) _selectedProp = HVFramework::Util::Utils::Sample(List(MissionCode() + "Props"), MissionDraws());
    return _selectedProp;
}

int BarrelShootBriefing::TimerSeconds() const {
    const TimedEventThrower* timer = _timer.get();
    // The cast cuts the fraction: 12.9 seconds is shown as 12.
    return timer ? static_cast<int>(timer->GetTime(0)) : 0;
}

std::string BarrelShootBriefing::CreateBriefShort() {
    // Upper-casing runs after formatting, so the inserted target type is capitalised too.
    return Upper(FormatText(Localization::Get(MissionCode() + "Brief"), {SelectedTargetType(), TimerSeconds()}));
}

std::string BarrelShootBriefing::CreateBriefFull() {
    return FormatText(Localization::Get(MissionCode() + "BriefFull"), {SelectedTargetType(), SelectedProp(), TimerSeconds()});
}

std::string BarrelShootBriefing::GetWinMessage() { return Upper(Localization::Get(MissionCode() + "Win")); }
std::string BarrelShootBriefing::GetLostMessage() { return Localization::Get(MissionCode() + "Lost"); }
std::string BarrelShootBriefing::GetLostTipMessage(int index) { return Localization::Get(LostTipKey(MissionCode(), index)); }

// ---- multi kill ----

const std::string& MultiKillBriefing::SelectedLocation() {
    // The key has no mission code in front, unlike the target types below.
    if (_selectedLocation.empty()) _selectedLocation = GlobalPick("LocationTypes");
    return _selectedLocation;
}

const std::string& MultiKillBriefing::SelectedTargetType() {
    if (_selectedTargetType.empty()) _selectedTargetType = GlobalPick(MissionCode() + "TargetTypes");
    return _selectedTargetType;
}

int MultiKillBriefing::TargetTotal() const {
    const TimedSpawner* spawner = _timedSpawner.get();
    return spawner ? spawner->TotalCount() : 0;
}

std::string MultiKillBriefing::CreateBriefShort() {
    const int n = TargetTotal();
    // The singular text takes the type as its first value, while the plural one takes the count
    // first and the type second. One target reads "Brief" with {type}; three read "Briefs" with
    // {3, type}; zero also takes the plural form.
    if (n == 1) return Upper(FormatText(Localization::Get(MissionCode() + "Brief"), {SelectedTargetType()}));
    return Upper(FormatText(Localization::Get(MissionCode() + "Briefs"), {n, SelectedTargetType()}));
}

std::string MultiKillBriefing::CreateBriefFull() {
    // The full brief has one key for every count. The braced values are evaluated left to right,
    // so a type still missing is drawn before the location.
    return FormatText(Localization::Get(MissionCode() + "BriefsFull"), {TargetTotal(), SelectedTargetType(), SelectedLocation()});
}

// These two read the kept choices as they stand: the briefs made them before any end of play.
std::string MultiKillBriefing::GetWinMessage() {
    // The location is drawn while the full brief is made, not the short one; with neither an
    // authored place nor a full brief the text would get an empty value.
    return Upper(FormatText(Localization::Get(MissionCode() + "Win"), {_selectedLocation}));
}
std::string MultiKillBriefing::GetLostTipMessage(int index) {
    // The harder tip names the target type, so it needs the formatter; the first one is shown as
    // it stands.
    if (index < 2) return Localization::Get(MissionCode() + "LostTip");
    return FormatText(Localization::Get(MissionCode() + "LostTip2"), {_selectedTargetType});
}
std::string MultiKillBriefing::GetLostMessage() { return Localization::Get(MissionCode() + "Lost"); }

// ---- wanted ----

std::string WantedBriefing::CreateBriefShort() {
    const LevelController* controller = LevelController::Instance();
    const int n = controller ? controller->TargetCount() : 0;
    // Drawn again on each call, replacing whatever the field held, and taken from the mission
    // generator. The full brief does not use this type, but the lost message does.
    _selectedTargetType = HVFramework::Util::Utils::Sample(List("IdentifyTargetTypes"), MissionDraws());
    if (n == 1) return Upper(FormatText(Localization::Get(MissionCode() + "Brief"), {_selectedTargetType}));
    return Upper(FormatText(Localization::Get(MissionCode() + "Briefs"), {n, _selectedTargetType}));
}

std::string WantedBriefing::CreateBriefFull() {
    using HVFramework::Util::Utils::Sample;
    Framework::IRandom& global = Framework::RandomGenerator::Engine();
    const int age = _ageRange.RandomInt();
    const int crimes = _crimesCommited.RandomInt();
    const std::vector<std::string> names = List("RandomNames");
    const std::vector<std::string> lastNames = List("RandomLastNames");
    // Not const like the other lists, because each crime used is erased from it.
    std::vector<std::string> crimeList = List("RandomCrimes");
    const std::vector<std::string> streets = List("RandomStreet");

    std::string poster = FormatText(Localization::Get("NameFormat"), {Sample(names), Sample(lastNames)}) + "\n";
    const int day = global.Range(1, 30);
    const int month = global.Range(1, 12);
    poster += FormatText(Localization::Get("AgeFormat"), {day, month, age}) + "\n";
    poster += Localization::Get("CrimesHeadline");
    // Each crime at most once: a list shorter than the count lists what it has.
    for (int i = 0; i < crimes && !crimeList.empty(); ++i) {
        // The integer range leaves out its upper end: a list of 4 gives an index from 0 to 3. The
        // loop condition has already ruled out an empty list.
        const auto k = static_cast<std::size_t>(global.Range(0, static_cast<int>(crimeList.size())));
        if (i > 0) poster += ", ";
        poster += crimeList[k];
        // Erasing shrinks the list, so the next draw must take its bound from the new size, as the
        // line above does on each pass.
        crimeList.erase(crimeList.begin() + static_cast<std::ptrdiff_t>(k));
    }
    poster += "\n";
    poster += FormatText(Localization::Get("LastSeenFormat"), {Sample(streets)});
    return poster;
}

std::string WantedBriefing::GetWinMessage() { return Upper(Localization::Get(MissionCode() + "Win")); }
std::string WantedBriefing::GetLostMessage() {
    // Reads the type stored by the latest short brief without drawing a new one.
    return FormatText(Localization::Get(MissionCode() + "Lost"), {_selectedTargetType});
}
std::string WantedBriefing::GetLostTipMessage(int index) { return Localization::Get(LostTipKey(MissionCode(), index)); }

// ---- shooting range ----

namespace {
int CounterTargets(const TargetCounter* counter) { return counter ? counter->TotalTargets() : 0; }
float CounterTime(const TargetCounter* counter) { return counter ? counter->TotalTime() : 0.0f; }
}  // namespace

std::string ShootingRangeBriefing::CreateBriefShort() {
    const TargetCounter* counter = _targetCounter.get();
    // The time goes to the formatter as a float, not cut to whole seconds as in the barrel
    // briefing, so the text's own format decides how it looks.
    return Upper(FormatText(Localization::Get(MissionCode() + "Brief"), {CounterTargets(counter), CounterTime(counter)}));
}

std::string ShootingRangeBriefing::CreateBriefFull() {
    const TargetCounter* counter = _targetCounter.get();
    return FormatText(Localization::Get(MissionCode() + "BriefFull"), {CounterTargets(counter), CounterTime(counter)});
}

std::string ShootingRangeBriefing::GetWinMessage() { return Upper(Localization::Get(MissionCode() + "Win")); }
std::string ShootingRangeBriefing::GetLostMessage() { return Localization::Get(MissionCode() + "Lost"); }
std::string ShootingRangeBriefing::GetLostTipMessage(int index) {
    // Indexes 0 and 1 read "LostTip"; 2 and above read "LostTip2".
    return Localization::Get(LostTipKey(MissionCode(), index));
}

// ---- tournament ----

namespace {
std::string Plain(const std::string& key) { return FormatText(Localization::Get(key), std::span<const Engine::FormatArg>{}); }
}  // namespace

// The key is the plural "Briefs" with no count to choose by, and the text keeps its own case.
std::string TournamentBriefing::CreateBriefShort() { return Plain(MissionCode() + "Briefs"); }
std::string TournamentBriefing::CreateBriefFull() { return Upper(Plain(MissionCode() + "BriefsFull")); }
std::string TournamentBriefing::GetWinMessage() { return Upper(Plain(MissionCode() + "Win")); }
std::string TournamentBriefing::GetLostMessage() { return Plain(MissionCode() + "Lost"); }
std::string TournamentBriefing::GetLostTipMessage(int index) { return Plain(LostTipKey(MissionCode(), index)); }

}  // namespace RandomMission
