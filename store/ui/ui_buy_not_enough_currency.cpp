/*
 * Runs the popup shown when a purchase costs more than the player holds, and resumes that purchase
 * once the balance suffices. Show stores the currency, the full price and a callback, and Refresh
 * then fits the title, card list and video button to the shortage. While the popup is enabled it
 * listens to both profile balances, and OnBalance runs the callback when the wanted one reaches
 * the price. The other ways out lead to the package shop, to a friend request or simply to
 * closing.
 */
#include "store/ui/ui_buy_not_enough_currency.hpp"

#include <utility>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/app/app.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "services/ads/control.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "store/ui/packages/ui_store_item_pack.hpp"

namespace Kestrova::UI::Menus {

namespace {

constexpr int32_t NotEnoughCurrencyPlacement =
    static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::NotEnoughCurrency);

}  // namespace

void UIBuyNotEnoughCurrency::Awake() {
    UIPopupWindow::Awake();
    auto wire = [this](Engine::UI::Button* button, void (UIBuyNotEnoughCurrency::*action)()) {
        // A missing button is skipped, so each one is optional. The callbacks hold this object's
        // raw pointer, which is why OnDestroy clears the connections.
        if (button) _buttonHooks.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
    };
    wire(_closeButton.get(), &UIBuyNotEnoughCurrency::OnCancel);
    wire(_packageButton.get(), &UIBuyNotEnoughCurrency::OnPackage);
    wire(_askFriendsButton.get(), &UIBuyNotEnoughCurrency::AskForEnergy);
    // Both video buttons share one handler, which takes the currency from the current request
    // rather than from the button pressed.
    for (Engine::GameObject* video : {_watchSoftVideo.get(), _watchHardVideo.get()})
        wire(video ? video->GetComponent<Engine::UI::Button>() : nullptr, &UIBuyNotEnoughCurrency::OnVideoReward);
}

void UIBuyNotEnoughCurrency::OnDestroy() {
    _buttonHooks.clear();
    UIPopupWindow::OnDestroy();
}

// The amount is the full price, not the shortage. The request is stored before the popup opens,
// since Refresh and OnBalance both read it. A new call replaces the callback of an earlier one.
void UIBuyNotEnoughCurrency::Show(Store::Currency currency, int64_t amountNeeded, std::function<void()> result) {
    _currency = currency;
    _amountNeeded = amountNeeded;
    _goCurrency = std::move(result);
    UIPopupWindow::Show();
    Refresh();
}

// The shortage is worked out from the live balance at each call: a price of 500 with 320 held
// gives 180. The result is zero or negative once the balance covers the price, and zero without a
// profile or for a currency other than soft and hard.
int64_t UIBuyNotEnoughCurrency::NeedMores() const {
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    if (!profile) return 0;
    if (_currency == Store::Currency::Soft) return _amountNeeded - profile->SoftCurrency();
    if (_currency == Store::Currency::Hard) return _amountNeeded - profile->HardCurrency();
    return 0;
}

void UIBuyNotEnoughCurrency::Refresh() {
    const bool soft = _currency == Store::Currency::Soft;
    if (_title) _title->set_text(Engine::Localization::Get(soft ? _softCurrencyTitleText : _hardCurrencyTitleText));
    if (_softCurrencyIcon) _softCurrencyIcon->SetActive(soft);
    if (_hardCurrencyIcon) _hardCurrencyIcon->SetActive(_currency == Store::Currency::Hard);
    if (_needAmountLabel) _needAmountLabel->set_text(HVFramework::Util::Utils::FormattedString(NeedMores()));
    if (_coinListWindow) _coinListWindow->SetActive(soft);
    if (_diamondListWindow) _diamondListWindow->SetActive(_currency == Store::Currency::Hard);
    FilterCards(soft ? _coinListWindow.get() : _diamondListWindow.get(), NeedMores());
    RefreshVideoButtons();
}

// With a shortage of 180 and cards of 100, 200 and 500 in that order, 100 hides, 200 shows and 500
// hides. The choice goes by child order, not by the smallest amount, so the cards need to be in
// ascending order for the closest fit. If no card covers the shortage, they all hide.
void UIBuyNotEnoughCurrency::FilterCards(Engine::GameObject* list, int64_t shortage) {
    if (!list) return;
    // The list's first two children stay as authored; from the third on, the first card covering the
    // shortage shows and everything after it hides.
    const std::vector<Engine::Transform*>& children = list->transform()->children();
    bool offered = false;
    for (size_t i = 2; i < children.size(); ++i) {
        Engine::GameObject* child = children[i]->gameObject();
        if (offered) {
            child->SetActive(false);
            continue;
        }
        const auto* card = child->GetComponent<UIStoreItemPack>();
        // A child without a pack card keeps its state while the search goes on, but is hidden if
        // it comes after the chosen card.
        if (!card) continue;
        const std::optional<int64_t> amount = card->FirstCurrencyAmount();
        // A card with no currency amount counts as not covering the shortage, even when the
        // shortage is zero.
        offered = amount && *amount >= shortage;
        child->SetActive(offered);
    }
}

// Needs both video objects to be set, even though only the one for the current currency is
// changed. Without an available video that button stays visible but is dimmed and cannot be
// pressed.
void UIBuyNotEnoughCurrency::RefreshVideoButtons() {
    if (!_watchSoftVideo || !_watchHardVideo) return;
    Engine::GameObject* video = _currency == Store::Currency::Soft   ? _watchSoftVideo.get()
                                : _currency == Store::Currency::Hard ? _watchHardVideo.get()
                                                                     : nullptr;
    if (!video) return;
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    const bool canShow = ads && ads->CanShowIncentivizedVideo();
    if (auto* button = video->GetComponent<Engine::UI::Button>()) button->set_interactable(canShow);
    if (auto* group = video->GetComponent<Engine::UI::CanvasGroup>()) group->alpha = canShow ? 1.0f : 0.3f;
}

void UIBuyNotEnoughCurrency::OnVideoReward() {
    if (!_watchSoftVideo && !_watchHardVideo) return;
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    if (!ads) return;
    // The callback may run after the window is gone, so it goes through this reference. The reward
    // itself needs only the profile and is paid either way; just the gift popup and the refresh
    // depend on the window.
    Engine::Ref<UIBuyNotEnoughCurrency> self(this);
    // Copied now because another Show could change the field while the video plays, and the reward
    // must match the currency it was started for.
    const Store::Currency currency = _currency;
    ads->ShowIncentivizedVideo(NotEnoughCurrencyPlacement, [self, currency](bool watched) {
        User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
        if (watched && profile && (currency == Store::Currency::Soft || currency == Store::Currency::Hard)) {
            const bool soft = currency == Store::Currency::Soft;
            if (soft) {
                // If setting the balance raises its change event, OnBalance can run inside this
                // call and resume the purchase before the gift popup is shown.
                profile->SetSoftCurrency(profile->SoftCurrency() + VideoSoftCurrency);
            } else {
                profile->SetHardCurrency(profile->HardCurrency() + VideoHardCurrency);
            }
            if (self)
                if (auto* gift = dynamic_cast<Store::IRewardPopup*>(self->_giftPopup.get()))
                    gift->ShowReward(RewardsData::Info(soft ? VideoSoftCurrency : 0, soft ? 0 : VideoHardCurrency, 0, 0));
            if (auto* control = dynamic_cast<HVFramework::Services::AdsModule::Control*>(App::Ads())) control->OnWatchedVideo();
        }
        // Also runs after an unwatched video, so the shortage and the button's availability are
        // read again.
        if (self) self->Refresh();
    });
}

void UIBuyNotEnoughCurrency::OnPackage() {
    const int64_t shortage = NeedMores();
    UIPackageItemsWindow* page = nullptr;
    if (_packs) {
        if (_currency == Store::Currency::Hard) {
            _packs->OpenGoldPackage();
            page = _goldShop.get();
        } else {
            _packs->OpenRmbPackage();
            page = _rmbShop.get();
        }
    }
    // The page gets the shortage only after its shop has been opened above. Without a package menu
    // no page is chosen and the popup just closes.
    if (page) page->SetPopularGoods(shortage);
    Dismiss();
}

void UIBuyNotEnoughCurrency::AskForEnergy() {
    // The request type is set before the friends screen is shown below.
    if (auto* friends = dynamic_cast<IFriendsMenu*>(_uiFriendMenu.get()))
        friends->SetRequest(UIFriendRequestType::AskFor, _currency == Store::Currency::Soft ? UIFreiendRequestObjectType::SoftCurrency
                                                                                           : UIFreiendRequestObjectType::HardCurrency);
    Dismiss();
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_control.get()))
        navigator->ShowScreenComponent(_friendMenuScreen.get());
}

void UIBuyNotEnoughCurrency::OnCancel() {
    if (App::IsVaild())
        if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayBackButtonClip();
    Dismiss();
}

void UIBuyNotEnoughCurrency::OnEnable() {
    UIPopupWindow::OnEnable();
    // Dropping old connections first keeps a repeated enable from subscribing twice, which would
    // call OnBalance twice per change.
    _balanceWatch.clear();
    User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    if (!profile) return;
    // The second event argument is the new balance, the value OnBalance compares with the price.
    // The hard balance arrives as 32 bits and widens without loss.
    _balanceWatch.push_back(profile->SoftCurrencyChanged.Subscribe(
        [this](int64_t, int64_t balance) { OnBalance(Store::Currency::Soft, balance); }));
    _balanceWatch.push_back(profile->HardCurrencyChanged.Subscribe(
        [this](int32_t, int32_t balance) { OnBalance(Store::Currency::Hard, balance); }));
}

void UIBuyNotEnoughCurrency::OnDisable() {
    _balanceWatch.clear();
    UIPopupWindow::OnDisable();
}

void UIBuyNotEnoughCurrency::OnBalance(Store::Currency currency, int64_t balance) {
    // For a price of 500, a balance of 499 is ignored and 500 is enough. Changes in the other
    // currency never resume the purchase.
    if (!gameObject()->activeInHierarchy() || currency != _currency || balance < _amountNeeded) return;
    // The field is emptied before the callback runs, so a further balance change, such as the
    // purchase's own spending, cannot run it a second time.
    std::function<void()> go = std::exchange(_goCurrency, nullptr);
    if (currency == Store::Currency::Soft) {
        // Soft: the purchase goes on first, then the popup closes; hard closes first.
        if (go) go();
        Dismiss();
    } else {
        Dismiss();
        if (go) go();
    }
}

}  // namespace Kestrova::UI::Menus
