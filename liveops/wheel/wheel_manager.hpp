#pragma once
// WheelManager: the lucky wheel's state and rules on the hub's object ("WheelManager" in the save tree).
// It lays out the wheel's slices by reward level, draws the slices a spin wins by the levels' bands, pays
// a won slice into the profile, keeps the spins the player owns and the free spin that comes due
// `HoursForSpinBonus` hours after the last one was used, and sells extra spins for hard currency. It
// draws nothing: the wheel window shows the layout, plays the spin and calls it at fixed points
// (StartSpin, then ComputeRewards, then GetYourReward for each won position, in one frame).
//
// Events (class-wide): SpinChanged(old, new) from the Spin setter, BonusSpinChanged from the BonusSpin
// setter, ComputedSpinRewards(count) after each draw. Nothing else grants the free spin than
// CheckDailyBonus, which the window and the free-video popup poll.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "framework/core/singleton.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/store_types/buy_result.hpp"
#include "liveops/wheel/wheel_config.hpp"

namespace HVFramework::Services::Wheel {

class WheelManager final : public HVFramework::Core::Manager<WheelManager>, public Hub::IWheelManager {
public:
    enum class SaveTag : int32_t { Spin = 0, BonusSpin = 1, LastBonusDate = 2 };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::Spin, std::string_view("Spin")}, std::pair{T::BonusSpin, std::string_view("BonusSpin")},
                          std::pair{T::LastBonusDate, std::string_view("LastBonusDate")}};
    }

    // The hub's wheel manager when it is this kind, else none.
    static WheelManager* Current();

    // The hub face's SpinChanged(new) is raised beside this one; BonusSpinChanged is the face's.
    static inline Engine::Event<int32_t, int32_t> SpinChanged;
    static inline Engine::Event<int32_t> ComputedSpinRewards;

    const WheelConfig& Config() const { return _config; }
    // A new configuration drops the layout (it held the old pools' records).
    void SetConfig(WheelConfig config);

    int32_t Spin() const { return _spin; }
    int32_t Spins() const override { return _spin; }
    // An unchanged value raises nothing.
    void SetSpin(int32_t value);
    int32_t BonusSpin() const { return _bonusSpin; }
    // Values above 1 and unchanged values are ignored; negative ones are taken.
    void SetBonusSpin(int32_t value);
    bool BonusSpinAvailable() const override { return _bonusSpin > 0; }
    int32_t ExtraSpinQuantity() const override { return _config.ExtraSpinQuantity(); }
    int32_t ExtraSpinCost() const override { return _config.ExtraSpinCost(); }
    // Now while no use of the free spin was ever recorded, the largest date while one waits, else the
    // last use plus the period.
    System::DateTime NextSpinBonusDate() const override;
    System::DateTime LastSpinBonusTime() const { return _lastSpinBonusTime; }

    // The current layout (position i is slice i), built anew when it was spun or is short.
    const std::vector<WheelItemPtr>& GetWheelData();
    // The layout as the window reads it.
    std::vector<Slice> WheelSlices() override;
    // The layout's items of one level, as the draw picks from them.
    const std::vector<WheelItemPtr>& LevelList(WheelLevel level) const;
    // The distinct positions won by a spin of `count` slices, in the order drawn. Stops with an error
    // line, answering what it drew, when the layout cannot give that many.
    std::vector<int32_t> ComputeRewards(int32_t count) override;
    // Pays one won slice into the profile and saves.
    void GetYourReward(const WheelItem& wheelItem);
    // Pays the slice at a position of the layout just drawn; a position outside it pays nothing.
    void GetYourReward(int32_t position) override;
    // A single-slice spin: the free spin (its period starts again) or one owned spin.
    void StartSpin(bool free) override;
    // A paid spin of `count` slices takes `count` owned spins.
    void StartSpin(int32_t count) override;
    // ExtraSpinQuantity spins for ExtraSpinCost hard currency.
    Store::BuyResult BuySpin() override;
    // Adds spins bought through the store (the wheel's spin packs); saves.
    void AddPurchasedSpins(int32_t count);
    bool CheckDailyBonus() override;

    // The draws' source: an int in [min, max). The engine's generator unless one is set (tests script it);
    // setting none goes back to the engine's.
    void SetRandom(std::function<int32_t(int32_t, int32_t)> range) { _random = std::move(range); }

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    static void Reflect(auto& t) { t.Field("_config", &WheelManager::_config); }

    WheelConfig _config;

private:
    int32_t Range(int32_t min, int32_t max) const;
    std::vector<WheelItemPtr>& ListOf(WheelLevel level);
    // The first prizes the draw may give: those whose inventory item is still below its maximum.
    std::vector<WheelItemPtr> DrawableFirstPrizes() const;
    // The pool a band value falls in.
    const std::vector<WheelItemPtr>& PoolFor(float band, const std::vector<WheelItemPtr>& firstPrizes) const;
    void FillFirstPrizes(std::vector<WheelItemPtr>& working, int32_t wanted);
    static void SaveGame();

    std::vector<WheelItemPtr> _wheelItems;
    std::vector<WheelItemPtr> _wheelCheapPrices;
    std::vector<WheelItemPtr> _wheelMediumPrices;
    std::vector<WheelItemPtr> _wheelRichPrices;
    std::vector<WheelItemPtr> _wheelFirstPrizePrices;
    bool _stillVaild = false;
    // MinValue: never recorded; MaxValue: a free spin was granted and waits.
    System::DateTime _lastSpinBonusTime = System::DateTime::MinValue();
    int32_t _bonusSpin = 0;
    int32_t _spin = 0;
    std::function<int32_t(int32_t, int32_t)> _random;
};

}  // namespace HVFramework::Services::Wheel
