#pragma once
// LevelData: one mission's definition (an authored data asset) together with the player's progress on
// it: counters, completion, events and its save record. The abstract base of every level kind; the
// level list that owns a level stamps its type and tells it its region, scenery and position.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/levels/powerups.hpp"
#include "game/state/levels/weapon_category.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "game/state/weapons/params.hpp"

class RegionData;
class SceneryData;

// Raised by operations a level kind does not support (every mission operation of a daily level).
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

class LevelData : public Engine::ScriptableObject, public HVFramework::Core::ISaveable {
public:
    using SaveValuePtr = HVFramework::Core::SaveValuePtr;
    using SaveDocument = HVFramework::Core::SaveDocument;

    enum class Type : int32_t { Normal = 0, Special = 1, Repetition = 2, Daily = 3, WorldTour = 4, TimeEvent = 5, Pvp = 6 };
    friend constexpr auto EnumNames(Type) {
        return std::array{std::pair{Type::Normal, std::string_view("Normal")},
                          std::pair{Type::Special, std::string_view("Special")},
                          std::pair{Type::Repetition, std::string_view("Repetition")},
                          std::pair{Type::Daily, std::string_view("Daily")},
                          std::pair{Type::WorldTour, std::string_view("WorldTour")},
                          std::pair{Type::TimeEvent, std::string_view("TimeEvent")},
                          std::pair{Type::Pvp, std::string_view("Pvp")}};
    }

    enum class SaveTag : int32_t {
        UniqueId = 0,
        Completed = 1,
        NumberOfWins = 2,
        NumberOfFails = 3,
        NumberOfStarts = 4,
        NumberOfAttempts = 5
    };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::UniqueId, std::string_view("UniqueId")},
                          std::pair{SaveTag::Completed, std::string_view("Completed")},
                          std::pair{SaveTag::NumberOfWins, std::string_view("NumberOfWins")},
                          std::pair{SaveTag::NumberOfFails, std::string_view("NumberOfFails")},
                          std::pair{SaveTag::NumberOfStarts, std::string_view("NumberOfStarts")},
                          std::pair{SaveTag::NumberOfAttempts, std::string_view("NumberOfAttempts")}};
    }

    // The authored record of one mission (game/state/levels/mission_info.hpp).
    class MissionInfo;

    // Raised by Win (WillWin, Completed, Won, in that order) and Fail.
    Engine::Event<> Completed;
    Engine::Event<> WillWin;
    Engine::Event<> Won;
    Engine::Event<> Failed;

    // Set by the owner of the level (a region's level list, or the tournament manager); the level owns
    // none of what they answer, which is valid for the current call only.
    std::function<RegionData*(const LevelData&)> RegionProvider;
    std::function<SceneryData*(const LevelData&)> SceneryProvider;
    std::function<int32_t(const LevelData&)> NumberProvider;

    // Identity and placement.
    const std::string& UniqueId() const { return _uniqueId; }
    Type LevelType() const { return _levelType; }
    void SetLevelType(Type type) { _levelType = type; }
    RegionData* Region() const;
    SceneryData* Scenery() const;
    // The scenery's scene name, or "" without a scenery.
    std::string ScenerySceneName() const;
    // The 0-based position in the owning list, or -1 while no owner placed the level.
    int32_t Number() const;

    // Type tests.
    bool IsRepetition() const { return _levelType == Type::Repetition; }
    bool IsDaily() const { return _levelType == Type::Daily; }
    bool IsTournament() const { return _levelType == Type::WorldTour; }
    bool IsTimeEvent() const { return _levelType == Type::TimeEvent; }
    bool IsPvp() const { return _levelType == Type::Pvp; }
    bool IsProgressLevel() const { return static_cast<int32_t>(_levelType) < 2; }
    bool BelongsToRegion() const { return static_cast<int32_t>(_levelType) < 4; }
    bool IsCampaignLevel() const { return BelongsToRegion() || _levelType == Type::TimeEvent; }

    // Mission data, per kind.
    virtual bool HasLevel() const { return true; }
    // The map title's text, or absent.
    virtual std::optional<std::string> MapTitle() const = 0;
    virtual bool IsSkipable() const { return false; }
    // The localized texts of MissionCode + "Title" and MissionCode + "BriefFull".
    virtual std::string Title() const;
    virtual std::string BriefMenus() const;
    // Absent for a repetition level without variants.
    virtual const MissionInfo* CurrentMissionInfo() const = 0;
    virtual std::string SceneName() const = 0;
    virtual bool SceneryDetached() const = 0;
    virtual std::string MissionCode() const = 0;
    virtual RewardsData::Info MissionReward() const = 0;
    virtual RewardsData::Info BaseMissionReward() const = 0;
    virtual const WeaponDatas::IParams& WeaponRequirements() const = 0;
    virtual std::vector<WeaponDatas::Category> AllowedWeaponCategories() const = 0;
    virtual bool RequirementsBlockProgress() const = 0;
    virtual int32_t EnergyCost() const = 0;
    virtual Player::Powerup::Powerups RecommendedPowerup() const = 0;
    virtual std::vector<const MissionInfo*> GetMissionInfos() const = 0;

    // Weapon checks.
    bool IsWeaponEnough(const WeaponDatas::IParams& weaponParams) const;
    bool HasRecommendedWeaponParams(const WeaponDatas::IParams& weaponParams) const;
    bool HasRecommendedWeaponCategory(WeaponDatas::Category category) const;
    bool HasWeaponOverride() const;

    // Progress.
    virtual void Start();
    virtual void Win();
    virtual void Fail();
    void ResetRecentFails() { _numberOfRecentFails = 0; }
    bool IsCurrent() const { return _isCurrent; }
    // Leaving the current level also clears the recent losses.
    void SetIsCurrent(bool value);

    bool IsCompleted() const { return _isCompleted; }
    void SetIsCompleted(bool value) { _isCompleted = value; }
    int32_t NumberOfStarts() const { return _numberOfStarts; }
    void SetNumberOfStarts(int32_t value) { _numberOfStarts = value; }
    int32_t NumberOfWins() const { return _numberOfWins; }
    void SetNumberOfWins(int32_t value) { _numberOfWins = value; }
    int32_t NumberOfFails() const { return _numberOfFails; }
    void SetNumberOfFails(int32_t value) { _numberOfFails = value; }
    int32_t NumberOfAttempts() const { return _numberOfAttempts; }
    void SetNumberOfAttempts(int32_t value) { _numberOfAttempts = value; }
    int32_t NumberOfRecentFails() const { return _numberOfRecentFails; }
    void SetNumberOfRecentFails(int32_t value) { _numberOfRecentFails = value; }
    int32_t RecentHeadshots() const { return _recentHeadshots; }
    void SetRecentHeadshots(int32_t value) { _recentHeadshots = value; }

    // Content bundles (through the bundle catalogue, game/state/levels/bundle_catalogue.hpp).
    bool IsSecondary() const;
    std::vector<std::string> GetBundles() const;
    bool IncludeInSharedBundles() const { return SceneryDetached(); }
    bool IsReady() const { return false; }
    bool IsCached() const;

    // Persistence: the record with the six save tags; Load matches nothing by id (the list matches
    // records to levels by position).
    SaveValuePtr Save(SaveDocument& document) override;
    void Load(const SaveValuePtr& saveValue, SaveDocument& document) override;

    // The unload hook: progress returns to its start and the event listeners are dropped.
    void OnDisable() override;

    static void Reflect(auto& t) { t.Field("_uniqueId", &LevelData::_uniqueId); }

protected:
    // Whether a win completes a level of this type (every type but Repetition, Daily, WorldTour and
    // TimeEvent).
    bool CompletesOnWin() const;

    std::string _uniqueId;
    bool _isCurrent = false;
    bool _isCompleted = false;
    int32_t _numberOfStarts = 0;
    int32_t _numberOfWins = 0;
    int32_t _numberOfFails = 0;
    int32_t _numberOfAttempts = 0;
    int32_t _numberOfRecentFails = 0;
    int32_t _recentHeadshots = 0;
    Type _levelType = Type::Normal;
};
