/*
 * Carries one gift from offer to payout. Show copies it into _videoGift, and both button handlers
 * and the ad's answer read that copy instead of asking the offers again. Watching pays nothing by
 * itself: OnWatchVideo hands a callback to the ad facade, and OnVideoCompleted is where the item's
 * amount changes.
 */
#include "store/ui/ui_video_bonus_popup.hpp"

#include "engine/scene/transform.hpp"
#include "game/mission/end_flow_neighbours.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "services/ads/control.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "store/offers/offers.hpp"
#include "store/reward_popup.hpp"

namespace Kestrova::UI::Menus {

void UIVideoBonusPopup::Awake() {
    UIPopupWindow::Awake();
    if (_closeButton) _closeHook = _closeButton->onClick.Subscribe([this] { OnClose(); });
    if (_watchButton) _watchHook = _watchButton->onClick.Subscribe([this] { OnWatchVideo(); });
}

void UIVideoBonusPopup::OnDestroy() {
    // The click handlers capture a bare this, so their connections are let go here, before the
    // base class's teardown.
    _closeHook = {};
    _watchHook = {};
    UIPopupWindow::OnDestroy();
}

void UIVideoBonusPopup::Show(const Hub::IOffers::VideoGift& gift) {
    _videoGift = gift;
    ++_shows;
    for (const VideoBonusPopupItem& entry : popupItems) {
        if (!entry.icon) continue;
        // Items are matched by pointer, and entries that don't match are switched off, so an icon
        // left from an earlier gift disappears.
        const bool match = entry.itemData && entry.itemData.get() == gift.Item;
        entry.icon->SetActive(match);
        if (!match) continue;
        Engine::Transform* parent = entry.icon->transform()->parent();
        // An active icon under an inactive parent would still not be drawn.
        if (parent && !parent->gameObject()->activeSelf()) parent->gameObject()->SetActive(true);
        if (_countLabel) _countLabel->set_text(std::to_string(gift.Amount));
    }
    if (auto* holder = dynamic_cast<Offers*>(App::Offers())) holder->VedioBonus().ShowedGift();
    UIPopupWindow::Show();
    KestrovaAnalystics::VideoBonusShow(gift.Item, gift.Amount);
}

void UIVideoBonusPopup::OnClose() {
    if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayBackButtonClip();
    Dismiss();
    KestrovaAnalystics::VideoBonusDecline(_videoGift ? _videoGift->Item : nullptr, _videoGift ? _videoGift->Amount : 0);
}

void UIVideoBonusPopup::OnWatchVideo() {
    if (Hub::IAdsControl* ads = App::Ads()) {
        // The answer may arrive after the popup is gone, so the callback holds a Ref and tests it
        // before calling in.
        Engine::Ref<UIVideoBonusPopup> self(this);
        ads->ShowIncentivizedVideo(static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::VideoBonusPopup),
                                   [self](bool watched) {
                                       if (self) self->OnVideoCompleted(watched);
                                   });
    }
    // Records the press, not a finished video: it is logged even without an ad facade.
    KestrovaAnalystics::VideoBonusAccept(_videoGift ? _videoGift->Item : nullptr, _videoGift ? _videoGift->Amount : 0);
}

void UIVideoBonusPopup::OnVideoCompleted(bool watched) {
    if (!watched || !_videoGift || !_videoGift->Item) {
        Dismiss();
        return;
    }
    auto* item = dynamic_cast<ItemData*>(_videoGift->Item);
    const int32_t amount = _videoGift->Amount;
    // Adds to what is held: with 3 held and a gift of 5, the amount becomes 8. A failed cast
    // leaves item null and adds nothing.
    if (item) item->SetAmount(item->Amount() + amount);
    if (User::Profile* profile = App::User()) {
        if (item && item == profile->HardCurrencyData())
            KestrovaAnalystics::CurrencyVariation("Hard", "VideoBonusPopup", amount, profile->HardCurrency(), nullptr);
        else if (item && item == profile->SoftCurrencyData())
            KestrovaAnalystics::CurrencyVariation("Soft", "VideoBonusPopup", amount, profile->SoftCurrency(), nullptr);
    }
    // Comes after the amount changes, so the save includes the gift.
    if (App::IsVaild()) App::SaveGame();
    Dismiss();
    // The menus' gift popup lists item entries (the store's face); an in-level one lists video gifts.
    if (auto* gifts = dynamic_cast<Mission::IGiftConfirmationPopup*>(_giftconfirmation.get()))
        gifts->Show(std::vector<Mission::VideoGift>{{Engine::Ref<LongItemData>(item), amount}}, nullptr);
    else if (auto* rewards = dynamic_cast<Store::IRewardPopup*>(_giftconfirmation.get()); rewards && item)
        rewards->ShowItems({ItemDataPack(item, amount)}, nullptr);
    if (Hub::IAdsControl* ads = App::Ads()) ads->OnWatchedVideo();
}

}  // namespace Kestrova::UI::Menus
