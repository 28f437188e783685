/*
 * Implements what all mod definitions share: the stat curves, the start and stop of the in-app and
 * in-level actions, and the expiry of temporary mods. The two running flags sit on the definition,
 * so every copy that shares it sees the same state. For a temporary mod, InitExpireTimer fixes the
 * end time and starts a task that polls it each frame, and CheckExpired then unequips the copy.
 * Upgradable mods derive their experience numbers from the level instead.
 */
#include "mods/mod_data.hpp"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/localization/localization.hpp"
#include "engine/math/mathf.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/system/time_span.hpp"
#include "framework/util/logger_util.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"

namespace Player::Mod {

namespace {

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char can hold for
    // non-ASCII bytes; hence the cast through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Engine::IEnumerator OneFrame() { co_yield Engine::NextFrame{}; }

ModData::ModData() = default;

std::string ModData::Title() const { return Upper(Engine::Localization::Get(_titleKey)); }

std::string ModData::Description() const { return Engine::Localization::Get(_descriptionKey); }

// For a base of 4 the curves give, in order, 5, 2.5, 8 and 150.
float ModData::CalcStat(float baseStat, ModStatCurve progressType) {
    switch (progressType) {
        case ModStatCurve::XPlusOne: return baseStat + 1.0f;
        case ModStatCurve::TriangleBase1: return (baseStat - 1.0f) * 0.5f + 1.0f;
        case ModStatCurve::PowerOf2: return std::pow(2.0f, baseStat - 1.0f);
        case ModStatCurve::DefaultDurationCurve: return 30.0f * baseStat + 30.0f;
    }
    throw std::invalid_argument("CalclateModStat:ProgressType not found");
}

int32_t ModData::CalcStat(int32_t baseStat, ModStatCurve progressType) {
    return Engine::Mathf::RoundToInt(CalcStat(static_cast<float>(baseStat), progressType));
}

// Coefficients {1, 2, 3} at 2 give 1 + 4 + 12 = 17.
float ModData::CalcStat(float baseStat, const std::vector<float>& coefficients) {
    float sum = 0.0f;
    for (size_t i = 0; i < coefficients.size(); ++i)
        sum += coefficients[i] * std::pow(baseStat, static_cast<float>(i));
    return sum;
}

void ModData::InitExpireTimer(ModItem&, Engine::Behaviour&) {}

void ModData::CheckExpired(ModItem&) {}

void ModData::ExcuteInAppAction(ModItem& modItem, Engine::Behaviour* host) {
    if (!UseInAppAction() && !_isExcutingInApp) return;
    _isExcutingInApp = true;
    // Without a host no task starts, but the flag is already set, so a later stop still runs the
    // finalizer.
    if (host) modItem.SetAppCoroutine(host->StartCoroutine(ModInAppAction()));
}

void ModData::StopInAppAction(ModItem& modItem, Engine::Behaviour* host) {
    // A kind that uses an in-app action passes this check even when nothing was started, so its
    // FinalizeInAppAction must tolerate that.
    if (!UseInAppAction() && !_isExcutingInApp) return;
    _isExcutingInApp = false;
    FinalizeInAppAction();
    if (host && modItem.AppCoroutine()) host->StopCoroutine(modItem.AppCoroutine());
}

void ModData::ExcuteInLevel(Engine::Behaviour& host) {
    if (_isExcutingInLevel) return;
    // Set before the action is created, because in-level actions test this flag to decide whether
    // to subscribe or keep looping.
    _isExcutingInLevel = true;
    host.StartCoroutine(ModInLevelAction());
}

void ModData::StopInLevel() {
    if (!_isExcutingInLevel) return;
    HVFramework::Util::LoggerUtil::Log(Title() + "has stopped in level");
    // Cleared before the finalizer, so the finalizer and anything it triggers already see the
    // action as stopped.
    _isExcutingInLevel = false;
    FinalizeInLevelAction();
}

void ModData::ShowGameUIFeedback(bool flashMod) {
    if (ShowModUIFeedback.HasListeners()) ShowModUIFeedback.Invoke(*this, flashMod);
}

void ModData::DismissGameUIFeedback(bool flashMod) {
    if (DismissModUIFeedback.HasListeners()) DismissModUIFeedback.Invoke(*this, flashMod);
}

void ModData::OnEnable() {
    _isExcutingInLevel = false;
    _isExcutingInApp = false;
}

void ModData::OnDisable() {
    _isExcutingInLevel = false;
    _isExcutingInApp = false;
}

std::string TemporaryModData::DurationString() const {
    // For 1 h 59 min 75 s, carried is 60, which gives 2 hours, 0 minutes and 15 seconds.
    const int32_t carried = _durationMinutes + _durationSeconds / 60;
    return Upper(Engine::Localization::Format(
        "ModDuration", {_durationHours + carried / 60, carried % 60, _durationSeconds % 60}));
}

std::string TemporaryModData::ModTypeString() const { return Engine::Localization::Get("TemporaryModType"); }

void TemporaryModData::UpdateAllModStats(ModItem& modItem) { CalcSpecificModStat(modItem.CurrentLevel()); }

void TemporaryModData::InitExpireTimer(ModItem& modItem, Engine::Behaviour& host) {
    if (modItem.ExpireTimeDirty()) {
        // The duration fields belong to the shared definition, so this copy's level is loaded
        // before they are read.
        UpdateAllModStats(modItem);
        auto expiry = HVFramework::Core::AppDateTime::UtcNow()
                          .AddHours(DurationHours())
                          .AddMinutes(DurationMinutes())
                          .AddSeconds(DurationSeconds());
        modItem.SetExpireTime(expiry);
        modItem.SetExpireTimeDirty(false);
        modItem.SetupEventListeners();
    }
    host.StartCoroutine(StartExpirationTimer(modItem));
}

Engine::IEnumerator TemporaryModData::StartExpirationTimer(ModItem& modItem) {
    // The copy may leave the owned list while the task waits; it lives in a shared pointer.
    std::weak_ptr<ModItem> weak = modItem.weak_from_this();
    while (true) {
        auto item = weak.lock();
        if (!item) co_return;
        if (item->RemainingTime() <= System::TimeSpan::Zero()) {
            // The locked pointer keeps the copy alive while it is unequipped. If an in-level
            // action is running, CheckExpired does nothing and this task still ends; the copy's
            // scene-load listeners ask again later.
            CheckExpired(*item);
            co_return;
        }
        // Released before waiting; a strong reference held across the yield would keep a removed
        // copy alive until its time ran out.
        item.reset();
        co_yield Engine::NextFrame{};
    }
}

void TemporaryModData::CheckExpired(ModItem& modItem) {
    // A remaining time of exactly zero counts as expired.
    if (modItem.RemainingTime() > System::TimeSpan::Zero() || IsExcutingInLevel()) return;
    modItem.CleanEventListeners();
    ModOwner().UnequipMod(modItem);
}

std::string UpgradableModData::ModTypeString() const { return Engine::Localization::Get("UpgradableModType"); }

void UpgradableModData::UpdateAllModStats(ModItem& modItem) {
    // Level 1 gives 1, level 5 gives 16 and level 20 gives 524288. The result fits int32_t up to
    // level 31.
    const int32_t xp = CalcStat(modItem.CurrentLevel(), ModStatCurve::PowerOf2);
    modItem.SetXpToNextLvl(xp);
    modItem.SetAwardXp(xp);
    CalcSpecificModStat(modItem.CurrentLevel());
}


}  // namespace Player::Mod
