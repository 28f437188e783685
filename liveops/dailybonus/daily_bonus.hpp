#pragma once
// DailyBonus: the daily login bonus on the hub's object. One prize per calendar day (days run from
// 00:00 UTC to 00:00 UTC) for a player who opens the menus on consecutive days: the days of a week pay
// the week's authored currency sequence, the week's last day a weapon of `_weaponSequence` the player
// does not own yet (`_lastBonus` once every listed weapon is owned). A whole day missed sends the
// player back to the week's first day; after the last authored week the last one repeats.
//
// The day boundary is tested at every `App::MenusLoaded` while a check is pending (pending from the
// component's start and after every return from a pause). The record is kept under "DailyBouns".
//
// Events (the face's): WillGivePrize when a prize becomes collectable; CollectedBonus after a prize
// was paid.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/weapons/weapon_data.hpp"

class DailyBonus final : public Engine::Behaviour, public Hub::IDailyBonus {
public:
    enum class PrizeType : int32_t { Soft = 0, Hard = 1, Weapon = 2 };
    friend constexpr auto EnumNames(PrizeType) {
        using T = PrizeType;
        return std::array{std::pair{T::Soft, std::string_view("Soft")}, std::pair{T::Hard, std::string_view("Hard")},
                          std::pair{T::Weapon, std::string_view("Weapon")}};
    }

    // One authored day of a week: {"_prizeType": "Soft" | "Hard" | "Weapon" or 0..2, "_value": amount}.
    // Members left out keep their defaults; an unknown type or an amount beyond 32 bits is refused.
    struct Bonus {
        DailyBonus::PrizeType _prizeType = DailyBonus::PrizeType::Soft;
        int32_t _value = 0;

        DailyBonus::PrizeType PrizeType() const { return _prizeType; }
        int32_t PrizeValue() const { return _value; }
    };
    friend void from_json(const nlohmann::json& j, Bonus& bonus);

    // A paid prize; a weapon prize names its weapon.
    class Prize : public Bonus {
    public:
        Prize(DailyBonus::PrizeType type, int32_t value) : Bonus{type, value} {}
        explicit Prize(WeaponDatas::WeaponData* weapon) : Bonus{DailyBonus::PrizeType::Weapon, 1}, WeaponPrize(weapon) {}
        WeaponDatas::WeaponData* WeaponPrize = nullptr;
    };

    // The currency days of one week, in order: {"_bonusSquence": [Bonus, ...]}.
    struct BounsSequence {
        std::vector<Bonus> _bonusSquence;
        const std::vector<Bonus>& Sequence() const { return _bonusSquence; }
    };
    friend void from_json(const nlohmann::json& j, BounsSequence& sequence);

    // The remote-configuration section "DailyBonus", read again on every use; a section that does not
    // read as this record leaves the built-in one in force.
    struct DailyBonusConfig {
        static constexpr const char* RemoteKey = "DailyBonus";
        bool Enabled = true;
        // The bonus starts once the top normal level of the first region has at least this number.
        int32_t LevelNumberToStart = 4;

        static const DailyBonusConfig& Default() {
            static const DailyBonusConfig value;
            return value;
        }
        static DailyBonusConfig Current();
        NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DailyBonusConfig, Enabled, LevelNumberToStart)
    };

    enum class SaveTag : int32_t { CurrentDay = 0, CurrentWeek = 1, NextPrizeDay = 2, CanGetPrize = 3 };
    friend constexpr auto EnumNames(SaveTag) {
        using T = SaveTag;
        return std::array{std::pair{T::CurrentDay, std::string_view("CurrentDay")},
                          std::pair{T::CurrentWeek, std::string_view("CurrentWeek")},
                          std::pair{T::NextPrizeDay, std::string_view("NextPrizeDay")},
                          std::pair{T::CanGetPrize, std::string_view("CanGetPrize")}};
    }

    // The hub's daily bonus when it is this kind, else none.
    static DailyBonus* Current();

    // The offered day's prize is collectable, never in the session that created the game.
    bool CanGetPrize() const override;
    // 0-based; the value equal to the week's sequence length is the week's weapon day.
    int32_t CurrentDay() const { return _currentDay; }
    int32_t CurrentWeek() const { return _currentWeek; }
    // Clamped to the authored weeks, so the last week repeats.
    void SetCurrentWeek(int32_t week);
    // The week's currency days (empty without authored weeks).
    const BounsSequence& CurrentBonusSequence() const;
    int32_t SequenceLength() const { return static_cast<int32_t>(CurrentBonusSequence().Sequence().size()); }
    // The first listed weapon not owned yet, or none.
    WeaponDatas::WeaponData* CurrentWeaponPrize() const;
    const Bonus& LastBonus() const { return _lastBonus; }
    System::DateTime NextPrizeDate() const { return _nextPrizeDate; }
    System::DateTime NextPrizeExpireDate() const { return _nextPrizeExpireDate; }
    // Today at 00:00 UTC by the application clock.
    static System::DateTime CurrentDateTimeDay();
    // A profile exists, the first region has a top normal level, the configuration is enabled and that
    // level's number reaches LevelNumberToStart.
    bool CanShow() const;
    bool CheckPending() const { return _checkPending; }

    // Pays the offered day's prize and schedules the next day; none when nothing was collectable.
    std::optional<Prize> CollectBonus();
    // The day-boundary check of a menus load (acts only while a check is pending).
    void CheckDailyEntrance();

    std::string NotificationMessage() const override;
    std::string NotificationAnalyticsId() const override;

    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    static void Reflect(auto& t) {
        t.Field("_bonuses", &DailyBonus::_bonuses)
            .Field("_weaponSequence", &DailyBonus::_weaponSequence)
            .Field("_lastBonus", &DailyBonus::_lastBonus);
    }

    std::vector<BounsSequence> _bonuses;
    std::vector<Engine::Ref<WeaponDatas::WeaponData>> _weaponSequence;
    Bonus _lastBonus;

private:
    // On the weapon day with a weapon still to win.
    WeaponDatas::WeaponData* NotificationWeapon() const;
    // Pays a currency prize: Soft to the soft currency, any other type to the hard currency.
    static Prize PayCurrency(const Bonus& bonus);
    void SetNextPrizeDate(System::DateTime date);

    int32_t _currentDay = 0;
    int32_t _currentWeek = 0;
    System::DateTime _nextPrizeDate{0, System::DateTimeKind::Utc};
    System::DateTime _nextPrizeExpireDate{0, System::DateTimeKind::Utc};
    bool _canGetPrize = true;
    bool _checkPending = false;
    Engine::Connection _menusLoaded;
};
