/*
 * Copies one day's data into whichever widgets are wired. The values are stored first, so the
 * getters report the last call even on a card with no widgets.
 */
#include "liveops/dailybonus/ui_daily_bonus_card.hpp"

#include "engine/localization/localization.hpp"

namespace Kestrova::UI::Menus {

namespace {
// Ignores an unset object and skips SetActive when the flag already matches, so repeating a
// refresh does not switch objects again.
void Activate(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}
}  // namespace

void UIDailyBonusCard::SetInfo(int32_t day, DailyBonus::PrizeType prizeType, int32_t prizeAmount, CardState state,
                               WeaponDatas::WeaponData* weapon, bool islastBonus) {
    _day = day;
    _state = state;
    _prizeType = prizeType;
    _prizeAmount = prizeAmount;
    _weapon = weapon;

    if (_dayLabel) _dayLabel->set_text(Engine::Localization::Format(_dayFormatText, {static_cast<int64_t>(day)}));
    Activate(_softPrize, prizeType == DailyBonus::PrizeType::Soft);
    Activate(_hardPrize, prizeType == DailyBonus::PrizeType::Hard);
    // A Weapon prize on a card that is not the last shows none of the three prize objects.
    Activate(_weaponPrize, islastBonus && prizeType == DailyBonus::PrizeType::Weapon);
    // Without a weapon the earlier icon and title stay in place.
    if (weapon) {
        if (_weaponImage) _weaponImage->set_sprite(weapon->Icon());
        if (_weaponName) _weaponName->set_text(Engine::Localization::Get(weapon->Title()));
    }
    const std::string amount = std::to_string(prizeAmount);
    if (_softAmount) _softAmount->set_text(amount);
    if (_hardAmount) _hardAmount->set_text(amount);
    Activate(_collect, state == CardState::Collect);
    Activate(_collected, state == CardState::Collected);
    Activate(_next, state == CardState::Next);
    Activate(_later, state == CardState::Later);
}

}  // namespace Kestrova::UI::Menus
