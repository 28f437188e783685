#pragma once
// Kestrova::UI::Menus::UIDailyBonusCard: one day of the daily-bonus popup. SetInfo fills the day label
// (the localized format `_dayFormatText` with the day number), shows the soft-prize object for a Soft
// prize, the hard-prize object for a Hard one and the weapon-prize object only for a last-day card of
// type Weapon (with the weapon's icon and title), both amount labels with the amount, and exactly one
// of the state objects.
//
// Authored: "_dayFormatText" (a localization key), "_dayLabel", "_softPrize", "_hardPrize",
// "_weaponPrize", "_weaponImage", "_weaponName", "_softAmount", "_hardAmount", "_collect",
// "_collected", "_next", "_later"; each optional.
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/dailybonus/daily_bonus.hpp"

namespace Kestrova::UI::Menus {

class UIDailyBonusCard : public Engine::Behaviour {
public:
    enum class CardState : int32_t { Collected = 0, Collect = 1, Next = 2, Later = 3 };

    static void Reflect(auto& t) {
        t.Field("_dayFormatText", &UIDailyBonusCard::_dayFormatText)
            .Field("_dayLabel", &UIDailyBonusCard::_dayLabel)
            .Field("_softPrize", &UIDailyBonusCard::_softPrize)
            .Field("_hardPrize", &UIDailyBonusCard::_hardPrize)
            .Field("_weaponPrize", &UIDailyBonusCard::_weaponPrize)
            .Field("_weaponImage", &UIDailyBonusCard::_weaponImage)
            .Field("_weaponName", &UIDailyBonusCard::_weaponName)
            .Field("_softAmount", &UIDailyBonusCard::_softAmount)
            .Field("_hardAmount", &UIDailyBonusCard::_hardAmount)
            .Field("_collect", &UIDailyBonusCard::_collect)
            .Field("_collected", &UIDailyBonusCard::_collected)
            .Field("_next", &UIDailyBonusCard::_next)
            .Field("_later", &UIDailyBonusCard::_later);
    }

    void SetInfo(int32_t day, DailyBonus::PrizeType prizeType, int32_t prizeAmount, CardState state,
                 WeaponDatas::WeaponData* weapon, bool islastBonus);

    // What the last SetInfo showed.
    int32_t Day() const { return _day; }
    CardState State() const { return _state; }
    DailyBonus::PrizeType PrizeType() const { return _prizeType; }
    int32_t PrizeAmount() const { return _prizeAmount; }
    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }

    std::string _dayFormatText = "DailyBonusDay";
    Engine::Ref<Engine::UI::Text> _dayLabel;
    Engine::Ref<Engine::GameObject> _softPrize, _hardPrize, _weaponPrize;
    Engine::Ref<Engine::UI::Image> _weaponImage;
    Engine::Ref<Engine::UI::Text> _weaponName, _softAmount, _hardAmount;
    Engine::Ref<Engine::GameObject> _collect, _collected, _next, _later;

private:
    int32_t _day = 0;
    CardState _state = CardState::Later;
    DailyBonus::PrizeType _prizeType = DailyBonus::PrizeType::Soft;
    int32_t _prizeAmount = 0;
    Engine::Ref<WeaponDatas::WeaponData> _weapon;
};

}  // namespace Kestrova::UI::Menus
