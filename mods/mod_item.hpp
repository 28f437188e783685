#pragma once
// Player::Mod::ModItem: one owned mod, a definition with the owner's level, experience, stack amount
// and, for a temporary mod, the time its equipped copy expires. It raises events when these change,
// runs and stops its definition's actions, re-checks its expiry at every menus or level load once an
// equip fixed its expiry time, and takes itself out of the owned list when its amount reaches 0.
//
// Copies live in shared pointers (the owned list holds them): the expiry task and the scene-load
// listeners hold the copy weakly, so a copy that leaves the list mid-wait ends them cleanly.
//
// Record (inside the mod manager's): "ModId", "CurrentLevel", "Amount", then "CurrentXp" for an
// upgradable copy or "ExpireTime" (seven numbers, UTC) for an equipped temporary one. An unequipped
// temporary copy stores no expiry, so it loads dirty and its next equip starts a full duration.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/tasks/task.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/system/date_time.hpp"
#include "framework/system/time_span.hpp"
#include "mods/mod_types.hpp"

namespace Engine {
class Behaviour;
}

namespace Player::Mod {

class ModData;

class ModItem : public HVFramework::Core::ISaveable, public std::enable_shared_from_this<ModItem> {
public:
    enum class SaveTag : int32_t { ModId = 0, CurrentLevel = 1, Amount = 2, CurrentXp = 3, ExpireTime = 4 };
    friend constexpr auto EnumNames(SaveTag) {
        return std::array{std::pair{SaveTag::ModId, std::string_view("ModId")},
                          std::pair{SaveTag::CurrentLevel, std::string_view("CurrentLevel")},
                          std::pair{SaveTag::Amount, std::string_view("Amount")},
                          std::pair{SaveTag::CurrentXp, std::string_view("CurrentXp")},
                          std::pair{SaveTag::ExpireTime, std::string_view("ExpireTime")}};
    }

    // startLevel is taken when above 0 (not clamped); startAmount when above 0 and the mod is
    // temporary.
    ModItem(ModData& modInfo, int32_t startLevel, int32_t startAmount);
    // Loads the record; Init runs only when its definition was found (else ModInfo() is none).
    ModItem(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document);
    ~ModItem() override;
    ModItem(const ModItem&) = delete;
    ModItem& operator=(const ModItem&) = delete;

    ModData* ModInfo() const { return _modInfo; }
    Mod::ModType ModType() const;
    std::string ModDescription();
    std::string ModMaxDescription();
    std::string ModMaxDescriptionDontUpdate() const;

    int32_t Amount() const { return _amount; }
    // Clamped to 0 .. MaxAmount after the equality test; at 0 the copy is cleaned away.
    void SetAmount(int32_t value);
    int32_t CurrentLevel() const { return _currentLevel; }
    // Clamped to 1 .. MaxLevel; refreshes the numbers; ModLevelChanged is raised even without a change.
    void SetCurrentLevel(int32_t value);
    int32_t CurrentXp() const { return _currentXp; }
    // Gains at most one level per set; always 0 (no event) at the top level and for temporary copies.
    void SetCurrentXp(int32_t value);

    const Engine::Coroutine& AppCoroutine() const { return _appCoroutine; }
    void SetAppCoroutine(Engine::Coroutine task) { _appCoroutine = std::move(task); }
    int32_t XpToNextLvl() const { return _xpToNextLvl; }
    void SetXpToNextLvl(int32_t v) { _xpToNextLvl = v; }
    int32_t AwardXp() const { return _awardXp; }
    void SetAwardXp(int32_t v) { _awardXp = v; }
    System::DateTime ExpireTime() const { return _expireTime; }
    void SetExpireTime(System::DateTime v) { _expireTime = v; }
    bool ExpireTimeDirty() const { return _expireTimeDirty; }
    void SetExpireTimeDirty(bool v) { _expireTimeDirty = v; }
    // The full duration at the copy's level; the largest span for an upgradable copy.
    System::TimeSpan TotalDuration() const;
    System::TimeSpan CustomDuration() const { return _customDuration; }
    // Fixes the expiry time at now plus the span.
    void SetCustomDuration(System::TimeSpan span);
    // Negative once expired.
    System::TimeSpan RemainingTime() const;

    void Init();
    void Stop();
    void Execute(Engine::Behaviour& host);
    void UpdateStat();
    void SetupEventListeners();
    void CleanEventListeners();
    void MustCheckExpiration();

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    Engine::Event<ModItem&> ModStartedExcution;
    Engine::Event<ModItem&> ModStopExcution;
    Engine::Event<ModItem&, int32_t, int32_t> ModLevelChanged;
    Engine::Event<ModItem&, int32_t, int32_t> ModAmountChanged;
    Engine::Event<ModItem&, int32_t, int32_t> ModCurrentXpChanged;
    Engine::Event<ModItem&> ModDestroyed;

private:
    bool IsEquipped() const;
    void Clean();

    ModData* _modInfo = nullptr;  // an asset of the run; outlives every copy
    int32_t _amount = 1;
    int32_t _currentLevel = 1;
    Engine::Coroutine _appCoroutine;
    int32_t _currentXp = 0;
    int32_t _xpToNextLvl = 0;
    int32_t _awardXp = 1;
    System::DateTime _expireTime;
    bool _expireTimeDirty = true;
    System::TimeSpan _totalDuration;
    System::TimeSpan _customDuration;
    bool _destroyed = false;  // ModDestroyed is raised once, though an unequip at 0 sets the amount again
    Engine::Connection _menusLoaded;
    Engine::Connection _levelLoaded;
};

}  // namespace Player::Mod
