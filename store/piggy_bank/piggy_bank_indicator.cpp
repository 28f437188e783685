/*
 * Runs the piggy bank around missions: a won normal or special mission deposits hard currency, and
 * a break pays it out and moves the bank to its next stage. The number of breaks selects both the
 * maximum and the store product. Every amount change raised by the bank passes through
 * OnAmountChanged, which starts or clears the deadline that menu and level loads check. Load has
 * to run before Start, which otherwise begins with a fresh bank.
 */
#include "store/piggy_bank/piggy_bank_indicator.hpp"

#include <algorithm>

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "store/piggy_bank/piggy_bank_analystic.hpp"

namespace Store::PiggyBank {

namespace {
using HVFramework::Core::AppDateTime;

bool IsNormalOrSpecial(const LevelData* level) {
    return level && (level->LevelType() == LevelData::Type::Normal || level->LevelType() == LevelData::Type::Special);
}
}  // namespace

PiggyBankIndicator* HubPiggyBank() { return dynamic_cast<PiggyBankIndicator*>(App::PiggyBankIndicator()); }

PiggyBankConfig PiggyBankIndicator::GetConfig() {
    return HVFramework::Services::RemoteConfig::Get(PiggyBankConfig::RemoteSettingKey, PiggyBankConfig::Default());
}

std::string PiggyBankIndicator::RemoteSettingContent() const { return nlohmann::json(PiggyBankConfig::Default()).dump(); }

int PiggyBankIndicator::MaxAmount() const {
    const std::vector<int> list = GetConfig().MaxAmountPerBreakList;
    if (list.empty()) return 100;
    // Breaks beyond the list stay on its last stage: with three entries, _timesBroken 3 still
    // reads index 2.
    return list[static_cast<size_t>(std::clamp(_timesBroken, 0, static_cast<int>(list.size()) - 1))];
}

// An amount set on the indicator takes precedence over the remote reward.
int PiggyBankIndicator::IncreaseAmount() const { return _increaseAmount.value_or(GetConfig().RewardPerLevelAmount); }

// Worked out backwards from the present amount, not stored: 50 with an increase of 25 gives 25,
// and 10 gives 0.
int PiggyBankIndicator::OldAmount() const { return std::clamp(CurrentAmount() - IncreaseAmount(), 0, std::max(0, MaxAmount())); }

float PiggyBankIndicator::FillRatio() const {
    const int max = MaxAmount();
    // Avoids dividing by zero; a stage without room counts as full.
    if (max <= 0) return 1.0f;
    return std::clamp(static_cast<float>(CurrentAmount()) / static_cast<float>(max), 0.0f, 1.0f);
}

bool PiggyBankIndicator::IsPiggyBankCanOpen() const {
    if (!IsEnabled() || !CanBreakPiggy()) return false;
    const User::Profile* profile = App::User();
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    if (!first) return false;
    RegionData::LevelList* normal = first->NormalLevels();
    LevelData* top = normal ? normal->Top() : nullptr;
    // A top normal level numbered 14 or higher in the first region is enough; otherwise that
    // region's first special level must be completed.
    if (top && top->Number() > 13) return true;
    RegionData::LevelList* special = first->SpecialLevels();
    LevelData* firstSpecial = special ? special->At(0) : nullptr;
    return firstSpecial && firstSpecial->IsCompleted();
}

bool PiggyBankIndicator::ShoundShowOnLevel() const {
    auto* controller = dynamic_cast<Mission::ILevelController*>(_lvlController.get());
    return controller && IsNormalOrSpecial(controller->GetLevelData());
}

void PiggyBankIndicator::SetAmountExpireDate(System::DateTime date) {
    // Setting the same date again raises no event.
    if (date == _amountExpireDate) return;
    _amountExpireDate = date;
    AmountExpirationChanged.Invoke(date);
}

// ---- missions ----

void PiggyBankIndicator::SubscribeLevelStateChanged(Mission::ILevelController& levelController) {
    if (!IsNormalOrSpecial(levelController.GetLevelData())) return;
    _lvlController.Reset(dynamic_cast<Engine::Component*>(&levelController));
    _levelEnded = levelController.LevelEndedEvent().Subscribe([this] { OnLevelEnded(); });
    _levelWon = levelController.OnWinEvent().Subscribe([this] { OnWin(); });
}

void PiggyBankIndicator::OnWin() {
    Deposit();
    // Dropping the subscription after the first win limits a mission to one deposit.
    _levelWon.Disconnect();
}

void PiggyBankIndicator::OnLevelEnded() {
    _levelEnded.Disconnect();
    auto* controller = dynamic_cast<LevelController*>(_lvlController.get());
    // After a win the win subscription is kept, so a win event raised after the end event still
    // deposits. Any other result drops it.
    if (!controller || controller->MissionResult() != LevelController::MissionResultState::Win) _levelWon.Disconnect();
}

void PiggyBankIndicator::Deposit() {
    // A full bank stops here, so it raises no change and logs no deposit. A partly full one may
    // overshoot: 290 + 25 is stored as 300 when the maximum is 300.
    if (!_piggyBank || CurrentAmount() >= MaxAmount() || !IsPiggyBankCanOpen()) return;
    _piggyBank->SetCurrentAmount(CurrentAmount() + IncreaseAmount());
    PiggyBankAnalystic::LogPiggyBankDeposit();
}

void PiggyBankIndicator::OnAmountChanged(int oldAmount, int newAmount) {
    // The deadline starts only when an empty bank receives something; later deposits do not extend
    // it. MinValue stands for no deadline.
    if (oldAmount < 1 && newAmount > 0) SetAmountExpireDate(AppDateTime::UtcNow().AddDays(TimeoutDuration()));
    if (newAmount < 1) SetAmountExpireDate(System::DateTime::MinValue());
    StoredAmountChanged.Invoke(oldAmount, newAmount);
}

void PiggyBankIndicator::CheckAmountExpired() {
    if (!UseTimeout()) return;
    const System::DateTime now = AppDateTime::UtcNow();
    if (now < _amountExpireDate) return;
    if (IsTimeoutReal()) {
        // Emptying a filled bank also clears the deadline, through OnAmountChanged.
        if (_piggyBank) _piggyBank->SetCurrentAmount(0);
    } else {
        // Counted from now and not from the old deadline, so a player returning after a long
        // absence still gets a whole day.
        SetAmountExpireDate(now.AddDays(1));
    }
}

void PiggyBankIndicator::OnLevelLoaded() {
    // With a delay of 5 the counter runs 0 to 5 and wraps on the sixth load. A negative delay is
    // treated as 0, which keeps the divisor at least 1.
    _popupDelayCounter = (_popupDelayCounter + 1) % (std::max(0, GetConfig().LevelDelayBetweenPopup) + 1);
    CheckAmountExpired();
}

// ---- breaking ----

void PiggyBankIndicator::BreakPiggyBank() {
    if (!CanBreakPiggy()) return;
    // Amount and maximum are read before the break count rises and the bank is emptied; afterwards
    // the first stage's 300 would already read as 3000 with the default list.
    const int awarded = CurrentAmount();
    const int max = MaxAmount();
    if (User::Profile* profile = App::User()) profile->SetHardCurrency(profile->HardCurrency() + awarded);
    ++_timesBroken;
    _lastPaidAmount = awarded;
    if (_piggyBank) _piggyBank->SetCurrentAmount(0);
    BrokenPiggyBank.Invoke();
    PiggyBankAnalystic::LogPiggyBankBroke(awarded, max);
}

PiggyBankStoreItemData* PiggyBankIndicator::GetCurrentTier() const {
    PiggyBankStoreItemData* highest = nullptr;
    for (const auto& tier : _piggyTierList) {
        PiggyBankStoreItemData* product = tier.get();
        if (!product) continue;
        // An exact tier match wins. Otherwise the highest tier serves: with tiers 0 to 2 and three
        // breaks, tier 2 is returned. The result is null when the list holds no product.
        if (product->PiggyBankBreakTier() == _timesBroken) return product;
        if (!highest || product->PiggyBankBreakTier() > highest->PiggyBankBreakTier()) highest = product;
    }
    return highest;
}

// ---- lifetime ----

void PiggyBankIndicator::NewBank() {
    // The bank asks for the maximum on each use, so it follows the stage without being told. A new
    // bank has its own event, hence the new subscription.
    _piggyBank = std::make_unique<PiggyBank>([this] { return MaxAmount(); });
    _bankChanged = _piggyBank->CurrentAmountChanged.Subscribe([this](int o, int n) { OnAmountChanged(o, n); });
}

void PiggyBankIndicator::Awake() {
    NewBank();
    // The store sits on the same object, before this component.
    if (auto* store = gameObject()->GetComponent<Hub::IStoreManager>()) {
        for (const auto& tier : _piggyTierList)
            if (PiggyBankStoreItemData* product = tier.get()) store->Register(*product);
    }
}

void PiggyBankIndicator::Start() {
    _menusLoaded = App::MenusLoaded().Subscribe([this] { CheckAmountExpired(); });
    _levelLoaded = App::LevelLoaded().Subscribe([this](const std::string&, int32_t) { OnLevelLoaded(); });
    // Without a loaded record the break count returns to 0 and the bank made in Awake is replaced
    // by an empty one.
    if (!_wasLoaded) {
        _timesBroken = 0;
        NewBank();
    }
}

void PiggyBankIndicator::OnDestroy() {
    // Disconnecting keeps these events from calling into a destroyed component.
    _bankChanged.Disconnect();
    _levelEnded.Disconnect();
    _levelWon.Disconnect();
    _menusLoaded.Disconnect();
    _levelLoaded.Disconnect();
}

HVFramework::Core::SaveValuePtr PiggyBankIndicator::Save(HVFramework::Core::SaveDocument& document) {
    using namespace HVFramework::Core;
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::TimesBroken, _timesBroken);
    record->Set(SaveTag::LevelsPlayedCount, _popupDelayCounter);
    if (_piggyBank) record->Set(SaveTag::PiggyBank, _piggyBank->Save(document));
    // Without a deadline the key is left out of the record.
    if (_amountExpireDate != System::DateTime::MinValue() && _amountExpireDate.Ticks() != 0)
        record->Set(SaveTag::AmountExpireDate, SaveUtils::SaveDateTime(_amountExpireDate));
    return record;
}

void PiggyBankIndicator::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) {
    using namespace HVFramework::Core;
    // Stays false when the record cannot be read, so that Start sets up a fresh bank.
    _wasLoaded = false;
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    // Restored before the bank because its load clamps to the current stage: with the default
    // list, 2500 saved after one break fits under 3000 but would be cut to 300 at count 0.
    if (auto times = record->Get(SaveTag::TimesBroken)) _timesBroken = SaveValue::AsInt(times);
    if (auto count = record->Get(SaveTag::LevelsPlayedCount)) _popupDelayCounter = SaveValue::AsInt(count);
    NewBank();
    if (auto bank = record->Get(SaveTag::PiggyBank)) _piggyBank->Load(bank, document);
    // Loading the bank raises no change, so the deadline has to come from its own key.
    if (auto date = record->Get(SaveTag::AmountExpireDate))
        _amountExpireDate = SaveUtils::LoadDateTime(date, System::DateTime::MinValue());
    _wasLoaded = true;
}

}  // namespace Store::PiggyBank
