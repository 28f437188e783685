/*
 * Follows one mission at a time and turns its events into printed lines and running totals. Poll,
 * called at the end of every frame, notices a new level and hands it to Attach, which resets the
 * per-mission counters and subscribes to the level, its shooter and the profile. The win and fail
 * handlers both end in Close, which counts the mission once and keeps the energy for the next
 * mission's opening line. Summary reads the profile as it stands when called, adding the totals
 * kept here.
 */
#include "app/mission_report.hpp"

#include <iterator>

#include <fmt/format.h>

#include "app/auto_player.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/ui_driver.hpp"
#include "framework/app/file_system_finder.hpp"
#include "game/mission/event_manager.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/body/person.hpp"
#include "game/player/character_shooter.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"

namespace Runner {

namespace {
// The farthest a shot tests for what it meets, metres.
constexpr float kShotReach = 600.0f;

// The names are indexed by the enum's numeric value, so their order must match
// EventManager::EventType; a value past the table gives "?" instead of reading outside it.
const char* EventTypeName(EventManager::EventType type) {
    static constexpr const char* kNames[] = {"None", "MissionStart", "Fired", "ShotNoise", "IsShot", "Killed", "WinMission",
                                             "FailMission", "Custom", "KillCamEnded", "HighlightKiller", "KillCamStart", "PlayerHited"};
    const auto i = static_cast<size_t>(type);
    return i < std::size(kNames) ? kNames[i] : "?";
}
// Null until the App singleton exists, so each caller tests the result before using it.
User::Profile* Profile() { return HVFramework::Core::Singleton<App>::Instance() ? App::User() : nullptr; }
}  // namespace

// This subscription sits in _connections, apart from _levelConnections, so attaching to a new
// level does not drop it.
MissionReport::MissionReport(Print print, bool verbose) : _print(std::move(print)), _verbose(verbose) {
    _connections.push_back(App::MenusLoaded().Subscribe([this] {
        if (User::Profile* profile = Profile()) _energyBefore = profile->Energy();
    }));
}

void MissionReport::Attach(LevelController* level) {
    _level = level;
    // Drops the previous level's handlers before new ones are added; otherwise the profile's
    // level-up handler, whose source outlives a level, would run twice.
    _levelConnections.clear();
    _closed = false;
    _shots = _kills = _headshots = 0;
    _screen.clear();
    LevelData* data = LevelController::Data();
    _levelName = data ? data->UniqueId() : "(no level)";
    User::Profile* profile = Profile();
    // The balance at the start, from which the win handler works out what was paid.
    _softBefore = profile ? profile->SoftCurrency() : 0;
    // Taken before the win: a won level pays its replays less.
    _missionReward = data ? data->MissionReward().SoftCurrency() : 0;
    _levelUpReward = 0;
    if (profile)
        _levelConnections.push_back(profile->XPLevelChanged.Subscribe([this](int32_t from, int32_t to, const RewardsData::Info& reward) {
            // Summed, since one mission can raise the experience level more than once.
            _levelUpReward += reward.SoftCurrency();
            Line(fmt::format("level up: {} -> {}, reward {} soft", from, to, reward.SoftCurrency()));
        }));
    WeaponDatas::WeaponData* weapon = level->PlayerWeapon();
    // The energy the player had before starting it: what the menus or the last end showed, else now.
    const int32_t energy = _energyBefore >= 0 ? _energyBefore : profile ? profile->Energy() : 0;
    // Minus one marks the energy as unknown, so a figure is used for one mission only and the next
    // needs a fresh one from the menus or from Close.
    _energyBefore = -1;
    Line(fmt::format("mission {}: level {}, weapon {}, energy before {}", Ended() + 1, _levelName,
                     weapon ? weapon->UniqueId() : std::string("none"), energy));

    _levelConnections.push_back(level->TargetEliminated.Subscribe([this](Engine::GameObject* target, int left) {
        ++_kills;
        Line(fmt::format("kill: {} ({} targets left)", target ? target->name() : std::string("?"), left));
    }));
    _levelConnections.push_back(level->HeadshotScored.Subscribe([this] {
        ++_headshots;
        Line("headshot");
    }));
    _levelConnections.push_back(level->StateChanged.Subscribe([this](LevelController::LevelState state) {
        if (state == LevelController::LevelState::KillCam) Line("kill camera: started");
    }));
    // The total is the change in balance since Attach, not the sum of the parts printed beside it.
    // Going from 1000 to 1350 prints 350, next to, say, mission 200, headshots 50 and level-up
    // 100. A level-up reward appears among the parts only if its event came before this one.
    _levelConnections.push_back(level->OnWin.Subscribe([this] {
        LevelController* l = _level.get();
        User::Profile* p = Profile();
        const int64_t headshots = l ? l->HeadshotsReward() : 0;
        const int64_t after = p ? p->SoftCurrency() : 0;
        Line(fmt::format("reward paid: {} soft (mission {}, headshots {}, level-up {}), soft currency {} -> {}, xp level {}",
                         after - _softBefore, _missionReward, headshots, _levelUpReward, _softBefore, after,
                         p ? p->XPLevel() : 0));
        // Close tells a win by this prefix, so the wording matters.
        Close("won");
    }));
    _levelConnections.push_back(level->OnFail.Subscribe([this](const std::optional<std::string>& key) {
        // A fail without a key is put down to the timer.
        _failKey = key ? *key : std::string("(the timer)");
        Close("lost, key " + _failKey);
    }));
    if (Player::CharacterShooter* shooter = level->Player()) {
        // Looks the shooter up again at each call instead of keeping the pointer, and gives 0 when
        // the level or its player is gone.
        auto distance = [](Engine::Vector3 point) {
            LevelController* l = LevelController::Instance();
            Player::CharacterShooter* s = l ? l->Player() : nullptr;
            // From the player's place: the camera may be following the bullet by the time a hit is told.
            return s ? (point - s->transform()->position()).magnitude() : 0.0f;
        };
        _levelConnections.push_back(shooter->ShotHit.Subscribe([this, distance](const std::vector<Player::CharacterShooter::HitInfo>& hits) {
            ++_shots;
            // One shot may carry several hits; only the first is described, and the shot counts
            // once. The list must hold at least one entry.
            const auto& hit = hits.front();
            const bool head = hit.Collider && hit.Collider->gameObject()->CompareTag("Head");
            // A person takes precedence over a hitable object, and a hit with neither reads
            // "nothing".
            std::string what = hit.Person ? hit.Person->gameObject()->name() : hit.Hitable ? "an object" : "nothing";
            Line(fmt::format("shot {}: hit {}{} at {:.1f} m", _shots, what, head ? " (head)" : "", distance(hit.Point)));
        }));
        _levelConnections.push_back(shooter->ShotMiss.Subscribe([this, distance](Engine::Vector3 point) {
            ++_shots;
            // A shot that meets nothing is given a far point on its ray, beyond any shot's reach.
            const float far = distance(point);
            // A distance of 750 prints "nothing within 600 m", while 42.31 prints "miss at 42.3
            // m".
            Line(far > kShotReach ? fmt::format("shot {}: miss, nothing within {:.0f} m", _shots, kShotReach)
                                  : fmt::format("shot {}: miss at {:.1f} m", _shots, far));
        }));
    }
}

void MissionReport::Close(const std::string& outcome) {
    // The first outcome stands: a later win or fail event for the same level changes neither the
    // totals nor the stored energy.
    if (_closed) return;
    _closed = true;
    // Stored here because the next mission can start straight from the end screens, without the
    // menus loading in between.
    if (User::Profile* profile = Profile()) _energyBefore = profile->Energy();
    // Anything that does not begin with "won" counts as a loss.
    outcome.rfind("won", 0) == 0 ? ++_won : ++_lost;
    Line(fmt::format("outcome: {} ({} shots, {} kills, {} headshots)", outcome, _shots, _kills, _headshots));
}

void MissionReport::Poll() {
    LevelController* level = LevelController::Instance();
    // Comparing with the held level makes Attach run once per level, although Poll runs every
    // frame. It comes before the screen check, so a new level's first screen is judged with
    // _closed already reset.
    if (level && level != _level.get()) Attach(level);
    if (!level && _level.get() == nullptr && !_levelConnections.empty()) _levelConnections.clear();

    // Only a verbose run listens to the bus. A different bus instance replaces the held
    // connection, so events are not printed twice.
    if (EventManager* bus = EventManager::Instance(); _verbose && bus && bus != _bus.get()) {
        _bus = bus;
        _busConnection = bus->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            std::string params;
            for (const std::string& p : ev.parameters) params += " " + p;
            Line(fmt::format("bus: {}{}{}", EventTypeName(ev.eventType),
                             ev.sender ? " from " + ev.sender->name() : std::string(), params));
        });
    }

    const std::string screen = AutoPlayer::CurrentScreen();
    if (screen != _screen) {
        // Remembered even when the name is empty or no level runs, so a screen that goes away and
        // returns is reported again.
        _screen = screen;
        if (!screen.empty() && level) {
            if (_verbose) Line("screen: " + screen);
            // Past the mission's end every screen it shows is one the player passes.
            if (_closed && screen != "UIHUD") Line("passed screen: " + screen);
            // Independent of the tests above: in a verbose run, a lost screen shown after the
            // close prints three lines.
            if (screen == "UILostMission")
                Line("lost screen: \"" + Engine::UI::Driver::Text("GameUICanvas/GameUI/LostMission/Message").value_or("") + "\"");
        }
    }
}

std::string MissionReport::Summary() const {
    User::Profile* p = Profile();
    if (!p) return "summary: no profile";
    std::string fails;
    const User::RegionList& regions = p->Regions();
    for (int r = 0; r < regions.Count(); ++r) {
        RegionData* region = regions.At(r);
        RegionData::LevelList* levels = region ? region->NormalLevels() : nullptr;
        // A missing region leaves the list null, which ends this loop before its first pass.
        for (int i = 0; levels && i < levels->Count(); ++i)
            if (LevelData* level = levels->At(i); level && level->NumberOfFails() > 0)
                fails += fmt::format(" {} {}", level->UniqueId(), level->NumberOfFails());
    }
    // Each fails entry brings its own leading space, as in " A 2 B 1", which is why the format has
    // none after "level:" and " none" starts with one.
    return fmt::format("summary: soft currency {}, hard currency {}, experience level {}, energy {}/{}, missions won {}, lost {}, fails per level:{}, save {}.bin",
                       p->SoftCurrency(), p->HardCurrency(), p->XPLevel(), p->Energy(), p->MaxEnergy(), _won, _lost,
                       fails.empty() ? " none" : fails, HVFramework::Util::FileSystemFinder::SaveFilePath());
}

}  // namespace Runner
