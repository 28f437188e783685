#pragma once
// The piggy bank on the hub's object ("Store.PiggyBank.PiggyBankIndicator", App::PiggyBankIndicator,
// record "PiggyBankIndicator"): every won normal or special mission deposits a fixed amount up to the
// current stage's maximum; buying the stage's product breaks the bank, pays its content into the hard
// currency and moves to the next stage. A deadline runs on the stored amount while it fills.
//
// A break pays the stored coins once: the paid amount is kept for the thank-you popups
// (LastBreakPaidAmount), and the bank is emptied, so the next break cannot pay the same coins again.
//
// Events: StoredAmountChanged(old, new), BrokenPiggyBank (the face's), AmountExpirationChanged(new deadline).
// Answers: App::MenusLoaded (timeout check), App::LevelLoaded (popup counter, timeout check), the hooked
// level's LevelEnded and OnWin.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/services/remote_config/i_remote_setting_object.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/hub_managers.hpp"
#include "store/piggy_bank/piggy_bank.hpp"
#include "store/piggy_bank/piggy_bank_config.hpp"
#include "store/piggy_bank/piggy_bank_store_item_data.hpp"

namespace Store::PiggyBank {

class PiggyBankIndicator final : public Engine::Behaviour,
                                 public Hub::IPiggyBankIndicator,
                                 public HVFramework::Services::IRemoteSettingObject {
public:
    enum class SaveTag : int32_t { TimesBroken = 0, LevelsPlayedCount = 1, PiggyBank = 2, AmountExpireDate = 3 };

    static PiggyBankConfig GetConfig();

    int CurrentAmount() const { return _piggyBank ? _piggyBank->CurrentAmount() : 0; }
    // The current stage's maximum (100 when the list is empty).
    int MaxAmount() const;
    // CurrentAmount - IncreaseAmount, clamped to 0 .. MaxAmount.
    int OldAmount() const;
    bool IsFull() const { return CurrentAmount() >= MaxAmount(); }
    float FillRatio() const;
    int TimesBroken() const { return _timesBroken; }
    int IncreaseAmount() const;
    bool IsEnabled() const { return GetConfig().IsPiggyBankEnabled; }
    bool UseTimeout() const { return GetConfig().UseTimeout; }
    bool IsTimeoutReal() const { return GetConfig().IsTimeoutReal; }
    bool UseEndLevelPopup() const { return GetConfig().UseEndLevelPopup; }
    int TimeoutDuration() const { return GetConfig().TimeoutDurationDays; }
    bool CanBreakPiggy() const { return _timesBroken < GetConfig().TotalTimesCanBeBroken; }
    // Enabled, past the first missions and still breakable.
    bool IsPiggyBankCanOpen() const;
    // A normal or special mission is hooked and alive.
    bool ShoundShowOnLevel() const;
    bool MustShowPiggyPopup() const { return UseEndLevelPopup() && _popupDelayCounter == 0; }
    int PopupDelayCounter() const { return _popupDelayCounter; }
    // The smallest date when none.
    System::DateTime AmountExpireDate() const { return _amountExpireDate; }
    void SetAmountExpireDate(System::DateTime date);
    // What the latest break paid (0 before any).
    int32_t LastBreakPaidAmount() const override { return _lastPaidAmount; }

    // Hooks a normal or special mission's end and win; other kinds leave the hook as it was.
    void SubscribeLevelStateChanged(Mission::ILevelController& levelController) override;
    void CheckAmountExpired();
    void BreakPiggyBank();
    // The product of the current stage, else of the highest listed stage; none without products.
    PiggyBankStoreItemData* GetCurrentTier() const;
    const std::vector<Engine::Ref<PiggyBankStoreItemData>>& TierList() const { return _piggyTierList; }

    std::string RemoteSettingKey() const override { return PiggyBankConfig::RemoteSettingKey; }
    std::string RemoteSettingContent() const override;

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Event<int, int> StoredAmountChanged;
    Engine::Event<System::DateTime> AmountExpirationChanged;

    static void Reflect(auto& t) { t.Field("_piggyTierList", &PiggyBankIndicator::_piggyTierList); }

private:
    void NewBank();
    void Deposit();
    void OnAmountChanged(int oldAmount, int newAmount);
    void OnLevelLoaded();
    void OnLevelEnded();
    void OnWin();

    std::vector<Engine::Ref<PiggyBankStoreItemData>> _piggyTierList;
    std::optional<int> _increaseAmount;
    std::unique_ptr<PiggyBank> _piggyBank;
    int _timesBroken = 0;
    bool _wasLoaded = false;
    System::DateTime _amountExpireDate = System::DateTime::MinValue();
    int _popupDelayCounter = 0;
    int32_t _lastPaidAmount = 0;
    Engine::Ref<Engine::Component> _lvlController;
    Engine::Connection _bankChanged, _levelEnded, _levelWon, _menusLoaded, _levelLoaded;
};

constexpr auto EnumNames(PiggyBankIndicator::SaveTag) {
    using enum PiggyBankIndicator::SaveTag;
    using P = std::pair<PiggyBankIndicator::SaveTag, std::string_view>;
    return std::array{P{TimesBroken, "TimesBroken"}, P{LevelsPlayedCount, "LevelsPlayedCount"}, P{PiggyBank, "PiggyBank"},
                      P{AmountExpireDate, "AmountExpireDate"}};
}

// The hub's indicator, or none.
PiggyBankIndicator* HubPiggyBank();

}  // namespace Store::PiggyBank
