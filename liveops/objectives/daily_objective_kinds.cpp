// The listening bases, the mission filter, the app-wide kinds and the registration of every kind.
#include "liveops/objectives/daily_objective_kinds.hpp"

#include "game/mission/level_controller.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/bullet_skin_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/wheel/wheel_manager.hpp"

namespace DailyObjective {

template <class Pool>
void AppWideObjective<Pool>::StartAppAction() {
    if (this->_initialzed) return;
    // Has to come before Listen, because the overrides call App's accessors without testing the
    // hub themselves.
    if (NeedsApp() && !App::IsVaild()) return;
    // Held in a local until it proves connected, so a failed attempt leaves both _listening and
    // _initialzed untouched.
    Engine::Connection listening = Listen();
    if (!listening.connected()) return;
    _listening = std::move(listening);
    this->_initialzed = true;
}

template <class Pool>
void AppWideObjective<Pool>::FinalizeAppAction() {
    if (!this->_initialzed) return;
    // The connection lets go safely even when its source is already gone.
    _listening.Disconnect();
    // Without this reset, a later start of the same definition would return at its first test and
    // never listen again.
    this->_initialzed = false;
}

template <class Pool>
std::string AppWideObjective<Pool>::Description() const {
    return this->DescriptionWithRequiredAmount();
}

template <class Pool>
void InMissionObjective<Pool>::StartLevelAction() {
    if (this->_initialzed) return;
    LevelController* controller = LevelController::Instance();
    // A kind whose NeedsController() is false gets past this with a null controller, so its Listen
    // must not dereference the argument.
    if (NeedsController() && !controller) return;
    // Kept without a connected() test, unlike the app-wide start: from here on the kind counts as
    // registered until FinalizeLevelAction.
    _listening = Listen(controller);
    this->_isExcutingInLevelAction = true;
    this->_initialzed = true;
}

template <class Pool>
void InMissionObjective<Pool>::FinalizeLevelAction() {
    if (!this->_initialzed) return;
    _listening.Disconnect();
    this->_isExcutingInLevelAction = false;
    this->_initialzed = false;
}

template <class Pool>
std::string InMissionObjective<Pool>::Description() const {
    return this->DescriptionWithRequiredAmount();
}

// The member definitions live in this source file and the header declares these instantiations
// extern, so another pool type needs a line in both places or its users fail to link.
template class AppWideObjective<FixedDailyObjective>;
template class AppWideObjective<RandomDailyObjective>;
template class InMissionObjective<FixedDailyObjective>;
template class InMissionObjective<RandomDailyObjective>;

// Reads the selection at the moment of the call and stores nothing, so the answer follows
// whichever level is selected then.
bool SelectedMissionPasses(MissionFilter filter) {
    LevelData* level = App::SelectedLevel();
    if (!level) return false;
    const auto repetitionAt = [&](int index) {
        // The index alone is not enough: a Normal level selected in a region whose repetition
        // index is 1 must still fail Wanted.
        if (level->LevelType() != LevelData::Type::Repetition) return false;
        ::User::Profile* profile = App::User();
        RegionData* region = profile ? profile->Regions().Selected() : nullptr;
        return region && region->SelectedRepetitionIndex() == index;
    };
    switch (filter) {
        case MissionFilter::AnyLevel: return true;
        case MissionFilter::Normal: return level->LevelType() == LevelData::Type::Normal;
        case MissionFilter::Special: return level->LevelType() == LevelData::Type::Special;
        case MissionFilter::Wanted: return repetitionAt(1);
        case MissionFilter::MultiKill: return repetitionAt(0);
    }
    // A new enumerator without its own case ends here and rejects every mission.
    return false;
}

Engine::Connection DailyBonusObjective::Listen() {
    Hub::IDailyBonus* bonus = App::DailyBonus();
    // The empty connection is how a Listen tells StartAppAction that nothing was registered; the
    // other app-wide kinds use the same signal.
    if (!bonus) return {};
    return bonus->CollectedBonus.Subscribe([this] { NotifyCompleted(1); });
}

Engine::Connection VideoViewObjective::Listen() {
    Hub::IAdsControl* ads = App::Ads();
    if (!ads) return {};
    return ads->WatchedVideo.Subscribe([this] { NotifyCompleted(1); });
}

void FaceBookLoginObjective::StartAppAction() {
    // Already logged in: counted at once, and again at every later start, without registering.
    if (!_initialzed && App::IsVaild())
        if (Hub::IFacebookManager* facebook = App::Facebook(); facebook && facebook->IsLoggedIn()) {
            NotifyCompleted(1);
            // Skipping the base start leaves _initialzed false, so the next menus load comes
            // through this branch again.
            return;
        }
    // Once this has registered, _initialzed bypasses the login test above, and logins are counted
    // by the session event alone.
    AppWideObjective::StartAppAction();
}

Engine::Connection FaceBookLoginObjective::Listen() {
    Hub::IFacebookManager* facebook = App::Facebook();
    if (!facebook) return {};
    return facebook->SessionStateChanged.Subscribe([this] {
        // The event carries no state, so the login is read when it fires; a change that leaves the
        // player logged out reports nothing. Fetching the manager again avoids keeping a pointer
        // to it in the handler.
        Hub::IFacebookManager* session = App::IsVaild() ? App::Facebook() : nullptr;
        if (session && session->IsLoggedIn()) NotifyCompleted(1);
    });
}

Engine::Connection GoldUsedObjective::Listen() {
    ::User::Profile* profile = App::User();
    if (!profile) return {};
    return profile->HardCurrencyChanged.Subscribe([this](int32_t oldBalance, int32_t newBalance) {
        // A fall from 500 to 380 reports 120. Widening one operand makes the subtraction 64-bit,
        // so it cannot overflow before the cast.
        if (newBalance < oldBalance) NotifyCompleted(static_cast<int32_t>(int64_t{oldBalance} - newBalance));
    });
}

Engine::Connection BankNoteUsedObjective::Listen() {
    ::User::Profile* profile = App::User();
    if (!profile) return {};
    // Both balances arrive as 64-bit values, so only the difference is narrowed: 1500 to 1200
    // reports 300, and a rise or an equal balance reports nothing.
    return profile->SoftCurrencyChanged.Subscribe([this](int64_t oldBalance, int64_t newBalance) {
        // The soft-currency item's maximum keeps a fall well inside the int32 range.
        if (newBalance < oldBalance) NotifyCompleted(static_cast<int32_t>(oldBalance - newBalance));
    });
}

Engine::Connection IapPayObjective::Listen() {
    Hub::IStoreManager* store = App::Store();
    if (!store) return {};
    return store->ItemBought.Subscribe([this](Store::IBuyable*, int, Store::Currency currency) {
        // The currency alone decides; purchases in any other currency pass without a report.
        if (currency == Store::Currency::Iap) NotifyCompleted(1);
    });
}

Engine::Connection WeaponBoughtObjective::Listen() {
    ::User::Profile* profile = App::User();
    if (!profile) return {};
    return profile->Inventory().ItemAmountChanged.Subscribe([this](ItemData* item, int32_t, int32_t) {
        // The event covers items of every type, and the cast picks out the weapons, including
        // classes derived from WeaponData. A null item casts to null and is ignored.
        if (dynamic_cast<WeaponDatas::WeaponData*>(item)) NotifyCompleted(1);
    });
}

Engine::Connection WeaponSkinBoughtObjective::Listen() {
    ::User::Profile* profile = App::User();
    if (!profile) return {};
    return profile->Inventory().ItemAmountChanged.Subscribe([this](ItemData* item, int32_t, int32_t) {
        // Same inventory event as WeaponBoughtObjective; only the cast target separates the two
        // kinds.
        if (dynamic_cast<WeaponDatas::BulletSkinData*>(item)) NotifyCompleted(1);
    });
}

Engine::Connection WeaponUpdateObjective::Listen() {
    ::User::Profile* profile = App::User();
    if (!profile) return {};
    // None of the arguments is read, so each event reports 1 whatever numbers it carries.
    return profile->Inventory().ItemUpgradeChanged.Subscribe(
        [this](ItemData*, const std::string&, int32_t, int32_t) { NotifyCompleted(1); });
}

Engine::Connection SpinRotateObjective::Listen() {
    // The event is a static member of the wheel manager, so there is no source pointer to test and
    // the registration works before the hub is up. The count is passed on: a spin reporting 3 adds
    // 3, not 1.
    return HVFramework::Services::Wheel::WheelManager::ComputedSpinRewards.Subscribe(
        [this](int32_t count) { NotifyCompleted(count); });
}

Engine::Connection PiggyBrokenObjective::Listen() {
    Hub::IPiggyBankIndicator* piggyBank = App::PiggyBankIndicator();
    // With no indicator yet, the kind stays unregistered and looks for it again at the next menus
    // load.
    if (!piggyBank) return {};
    return piggyBank->BrokenPiggyBank.Subscribe([this] { NotifyCompleted(1); });
}

}  // namespace DailyObjective
