/*
 * Paints the day cards from the current DailyBonus and pays the day's prize as the window closes.
 * The button hook lasts from Awake to OnDestroy, while the dismissal hook is made on each showing
 * and dropped on disable. Both routes end in Collect, which then opens the popup that fits the
 * prize.
 */
#include "liveops/dailybonus/ui_daily_bonus_popup.hpp"

#include "engine/scene/game_object.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "liveops/dailybonus/daily_bonus.hpp"

namespace Kestrova::UI::Menus {

void UIDailyBonusPopup::Awake() {
    UIPopupWindow::Awake();
    if (_collectButton) _collectHook = _collectButton->onClick.Subscribe([this] { OnCollect(); });
}

void UIDailyBonusPopup::OnDestroy() {
    _collectHook.Disconnect();
    _dismissHook.Disconnect();
}

void UIDailyBonusPopup::OnLateEnable() {
    // Hooking the dismissal itself means that closing without the button still collects.
    _dismissHook = WillDismiss.Subscribe([this](UIWindow*) { Collect(); });
    RefreshCards();
}

void UIDailyBonusPopup::OnDisable() {
    _dismissHook.Disconnect();
    UIPopupWindow::OnDisable();
}

bool UIDailyBonusPopup::Dismissed() const {
    const bool windowOpen = gameObject() && gameObject()->activeInHierarchy();
    // IRewardPopup is reached as an interface, so a cast to Component is needed to get at its game
    // object; an unset or non-component popup counts as closed. The weapon thank-you popup is not
    // considered here.
    const auto* gift = dynamic_cast<const Engine::Component*>(_giftConfigPopup.get());
    const bool giftOpen = gift && gift->gameObject() && gift->gameObject()->activeInHierarchy();
    return !windowOpen && !giftOpen;
}

void UIDailyBonusPopup::RefreshCards() {
    DailyBonus* bonus = DailyBonus::Current();
    if (!bonus) return;
    const std::vector<DailyBonus::Bonus>& sequence = bonus->CurrentBonusSequence().Sequence();
    const int32_t length = static_cast<int32_t>(sequence.size());
    const int32_t today = bonus->CurrentDay();
    for (size_t index = 0; index < _dailyBonusCards.size(); ++index) {
        UIDailyBonusCard* card = _dailyBonusCards[index].get();
        if (!card) continue;
        const int32_t i = static_cast<int32_t>(index);
        using State = UIDailyBonusCard::CardState;
        // With today = 2, cards 0 and 1 are Collected, card 2 is Collect, card 3 is Next if
        // CanGetPrize holds and Later otherwise, and the rest stay Later.
        State state = State::Later;
        if (i < today) state = State::Collected;
        else if (i == today) state = State::Collect;
        else if (i == today + 1) state = bonus->CanGetPrize() ? State::Next : State::Later;
        // Cards past the sequence show the closing prize: with 6 entries, index 6 becomes day 7
        // and shows the weapon with amount 1, or LastBonus when there is no weapon.
        if (i < length) {
            const DailyBonus::Bonus& entry = sequence[index];
            card->SetInfo(i + 1, entry.PrizeType(), entry.PrizeValue(), state, nullptr, false);
        } else if (WeaponDatas::WeaponData* weapon = bonus->CurrentWeaponPrize()) {
            card->SetInfo(i + 1, DailyBonus::PrizeType::Weapon, 1, state, weapon, true);
        } else {
            const DailyBonus::Bonus& last = bonus->LastBonus();
            card->SetInfo(i + 1, last.PrizeType(), last.PrizeValue(), state, nullptr, true);
        }
    }
}

void UIDailyBonusPopup::Collect() {
    DailyBonus* bonus = DailyBonus::Current();
    if (!bonus) return;
    std::optional<DailyBonus::Prize> prize = bonus->CollectBonus();
    if (!prize) return;
    // The prize is already taken by CollectBonus, so an unset popup only loses the display.
    if (prize->PrizeType() == DailyBonus::PrizeType::Weapon) {
        if (UIBuyWeaponThanks* thanks = _buyWeaponThanks.get()) thanks->Show(prize->WeaponPrize, "", "", true, nullptr);
        return;
    }
    if (Store::IRewardPopup* gift = _giftConfigPopup.get()) {
        RewardsData::Info info;
        if (prize->PrizeType() == DailyBonus::PrizeType::Soft) info.SetSoftCurrency(prize->PrizeValue());
        else info.SetHardCurrency(prize->PrizeValue());
        gift->ShowReward(info);
    }
}

void UIDailyBonusPopup::OnCollect() {
    // Collecting comes first; if the dismissal hook then calls Collect again, an empty prize ends
    // that second call.
    Collect();
    Dismiss();
}

}  // namespace Kestrova::UI::Menus
