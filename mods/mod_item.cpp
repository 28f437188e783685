/*
 * Keeps the state of one owned copy of a mod: level, amount, experience and expiry time. The
 * numbers derived from the level live in the shared definition, so methods that depend on them
 * call UpdateStat first. The setters limit their values and raise events; an amount that falls to
 * zero leads to Clean, which takes the copy out of the owner's lists. Save and Load carry the
 * state between sessions.
 */
#include "mods/mod_item.hpp"

#include <algorithm>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/util/logger_util.hpp"
#include "game/state/app/app.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_owner.hpp"

namespace Player::Mod {

using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveUtils;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;

// Start values of zero or less leave the field defaults, and a start amount counts only for
// temporary mods, since Init sets upgradable ones to 1.
ModItem::ModItem(ModData& modInfo, int32_t startLevel, int32_t startAmount) : _modInfo(&modInfo) {
    if (startLevel > 0) _currentLevel = startLevel;
    if (startAmount > 0 && modInfo.ModType() == Mod::ModType::Temporary) _amount = startAmount;
    Init();
}

ModItem::ModItem(const SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    Load(saveValue, document);
    // Load leaves the definition null when the owner does not know the saved id, and Init would
    // dereference it.
    if (_modInfo) Init();
}

ModItem::~ModItem() = default;

Mod::ModType ModItem::ModType() const { return _modInfo->ModType(); }

std::string ModItem::ModDescription() {
    // Another copy of the same definition may have loaded its own level since, so the numbers are
    // refreshed before the text is built.
    UpdateStat();
    return _modInfo->GetModDescription();
}

std::string ModItem::ModMaxDescription() {
    UpdateStat();
    return _modInfo->GetModMaxDescription();
}

std::string ModItem::ModMaxDescriptionDontUpdate() const { return _modInfo->GetModMaxDescription(); }

void ModItem::SetAmount(int32_t value) {
    if (value == _amount) return;
    const int32_t old = _amount;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined.
    _amount = std::clamp(value, 0, std::max(0, _modInfo->MaxAmount()));
    ModAmountChanged.Invoke(*this, old, _amount);
    // Kept last: Clean may drop the last reference to this copy, so no member may be touched
    // afterwards.
    if (_amount <= 0) Clean();
}

void ModItem::SetCurrentLevel(int32_t value) {
    const int32_t old = _currentLevel;
    _currentLevel = std::clamp(value, 1, std::max(1, _modInfo->MaxLevel()));
    // Runs after the level is stored and before the event, so listeners read the new level's
    // numbers and experience threshold.
    _modInfo->UpdateAllModStats(*this);
    if (_currentLevel == _modInfo->MaxLevel()) _currentXp = 0;
    ModLevelChanged.Invoke(*this, old, _currentLevel);
}

void ModItem::SetCurrentXp(int32_t value) {
    if (_currentLevel == _modInfo->MaxLevel() || ModType() == Mod::ModType::Temporary) {
        _currentXp = 0;
        return;
    }
    const int32_t old = _currentXp;
    const int32_t threshold = _xpToNextLvl;
    _currentXp = value;
    if (value >= threshold) {
        // The remainder is stored before the level rises because SetCurrentLevel zeroes it at the
        // maximum level. At level 3 the threshold is 4, so a value of 6 leaves 2 and moves to
        // level 4.
        _currentXp = value - threshold;
        SetCurrentLevel(_currentLevel + 1);
    }
    ModCurrentXpChanged.Invoke(*this, old, _currentXp);
}

System::TimeSpan ModItem::TotalDuration() const {
    // Upgradable mods do not expire, so they report the longest possible span.
    return ModType() == Mod::ModType::Temporary ? _totalDuration : System::TimeSpan::MaxValue();
}

void ModItem::SetCustomDuration(System::TimeSpan span) {
    _customDuration = span;
    _expireTime = HVFramework::Core::AppDateTime::UtcNow() + span;
}

// Negative once the expiry time has passed.
System::TimeSpan ModItem::RemainingTime() const { return _expireTime - HVFramework::Core::AppDateTime::UtcNow(); }

void ModItem::Init() {
    // Running state belongs to the definition, so this ends its actions whichever copy started
    // them.
    Stop();
    if (IsEquipped()) UpdateStat();
    if (ModType() == Mod::ModType::Upgradable) {
        _amount = 1;
    } else {
        UpdateStat();
        // The cast relies on ModType: a definition that reports Temporary must derive from
        // TemporaryModData.
        auto& temporary = static_cast<TemporaryModData&>(*_modInfo);
        _totalDuration = System::TimeSpan::FromHours(temporary.DurationHours()) +
                         System::TimeSpan::FromMinutes(temporary.DurationMinutes()) +
                         System::TimeSpan::FromSeconds(temporary.DurationSeconds());
    }
}

void ModItem::Stop() {
    if (!_modInfo->IsExcutingInLevel() && !_modInfo->IsExcutingInApp()) return;
    if (_modInfo->IsExcutingInLevel()) _modInfo->StopInLevel();
    if (_modInfo->IsExcutingInApp()) _modInfo->StopInAppAction(*this, ModOwner().Host());
    // Raised once, even when both the in-level and the in-app action were stopped.
    ModStopExcution.Invoke(*this);
}

void ModItem::Execute(Engine::Behaviour& host) {
    if (_modInfo->IsExcutingInLevel()) return;
    // The in-level action reads its chances and times from the definition, so they must be this
    // copy's before it starts.
    UpdateStat();
    HVFramework::Util::LoggerUtil::Log(_modInfo->Title() + " started executing in level!");
    _modInfo->ExcuteInLevel(host);
    ModStartedExcution.Invoke(*this);
}

void ModItem::UpdateStat() { _modInfo->UpdateAllModStats(*this); }

// Needs a copy already owned by a shared pointer; during construction weak_from_this is empty and
// the listeners would do nothing.
void ModItem::SetupEventListeners() {
    // Weak: a listener outliving the copy (it left the list mid-dispatch) does nothing.
    std::weak_ptr<ModItem> weak = weak_from_this();
    _menusLoaded = App::MenusLoaded().Subscribe([weak] {
        if (auto self = weak.lock()) self->MustCheckExpiration();
    });
    _levelLoaded = App::LevelLoaded().Subscribe([weak](const std::string&, int32_t) {
        if (auto self = weak.lock()) self->MustCheckExpiration();
    });
}

void ModItem::CleanEventListeners() {
    _menusLoaded.Disconnect();
    _levelLoaded.Disconnect();
}

void ModItem::MustCheckExpiration() {
    if (IsEquipped() && ModType() == Mod::ModType::Temporary) _modInfo->CheckExpired(*this);
}

SaveValuePtr ModItem::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::ModId, _modInfo->UniqueId());
    record->Set(SaveTag::CurrentLevel, _currentLevel);
    record->Set(SaveTag::Amount, _amount);
    if (ModType() == Mod::ModType::Upgradable) {
        record->Set(SaveTag::CurrentXp, _currentXp);
    } else if (IsEquipped()) {
        // Only an equipped temporary copy has a running expiry worth keeping.
        record->Set(SaveTag::ExpireTime, SaveValuePtr(SaveUtils::SaveDateTime(_expireTime)));
    }
    return record;
}

void ModItem::Load(const SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (record->Has(SaveTag::ModId)) {
        _modInfo = ModOwner().GetModFromId(SaveValue::AsString(record->Get(SaveTag::ModId)));
        if (!_modInfo) return;
    }
    if (record->Has(SaveTag::CurrentLevel)) _currentLevel = SaveValue::AsInt(record->Get(SaveTag::CurrentLevel));
    if (record->Has(SaveTag::Amount)) _amount = SaveValue::AsInt(record->Get(SaveTag::Amount));
    if (record->Has(SaveTag::CurrentXp)) _currentXp = SaveValue::AsInt(record->Get(SaveTag::CurrentXp));
    if (record->Has(SaveTag::ExpireTime)) {
        _expireTime = SaveUtils::LoadDateTime(record->Get(SaveTag::ExpireTime));
        // Marks the saved time as fixed, so InitExpireTimer keeps it instead of granting a full
        // new duration.
        _expireTimeDirty = false;
    }
}

bool ModItem::IsEquipped() const { return ModOwner().IsEquipped(*this); }

void ModItem::Clean() {
    // Unequipping a temporary copy uses up one unit, which sets the amount again at 0 and comes back
    // here; the copy is destroyed once.
    if (_destroyed) return;
    _destroyed = true;
    // The owned list may hold the last reference: keep the copy alive until its events are raised.
    auto keep = weak_from_this().lock();
    // Unequipping comes first, while the copy is still in the owned list.
    if (IsEquipped()) ModOwner().UnequipMod(*this);
    ModOwner().RemoveOwned(*this);
    if (ModType() == Mod::ModType::Temporary) CleanEventListeners();
    // Raised last, when the copy is already out of the owner's lists; the reference held above
    // keeps the argument valid for the listeners.
    ModDestroyed.Invoke(*this);
}

}  // namespace Player::Mod
