/*
 * Runs a tabbed store screen in which the window's current category decides what is visible. A
 * toggle change, a move of the strip or an opening call ends up in that one value, and the refresh
 * then pushes it out to tabs, pages and side panels. The refresh calls the toggle handler again
 * for the current tab, so the two are mutually recursive and stop once tab and category agree. The
 * rewarded video also reads the category, to choose which currency to pay.
 */
#include "store/ui/packages/ui_packages.hpp"

#include <utility>

#include "engine/localization/localization.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "game/state/app/app.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "services/ads/control.hpp"
#include "store/reward_popup.hpp"
#include "store/ui/packages/packages_neighbours.hpp"
#include "store/ui/packages/ui_store_item_pack.hpp"

namespace Kestrova::UI::Menus {

namespace {

// Asked afresh at every use rather than cached, so callers see null whenever the app is not valid
// and must test for it.
Hub::IAdsControl* Ads() { return App::IsVaild() ? App::Ads() : nullptr; }
bool CanShowVideo() {
    const Hub::IAdsControl* ads = Ads();
    return ads && ads->CanShowIncentivizedVideo();
}
constexpr int32_t ShopPlacement = static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::Shop);

}  // namespace

// ---- page ----

void UIPackageItemsWindow::Show(bool visible) {
    gameObject()->SetActive(visible);
    // Only the horizontal position goes back to the start; the vertical one is read and written
    // back unchanged.
    if (_gamesItemList) _gamesItemList->set_normalizedPosition({0, _gamesItemList->normalizedPosition().y});
}

// The count restarts from 0 on each call and stays 0 without a grid or a centring scroller. With a
// shortage of 1000, cards granting 500, 900 and 2000 and three cards shown, the result is 2.
void UIPackageItemsWindow::SetPopularGoods(int64_t shortage) {
    _mostPopularCoin = 0;
    if (!_currencyGrid) return;
    const auto* center = dynamic_cast<const IPageCenterScroller*>(_scrollCenter.get());
    const int shown = center ? center->ShowNum() : 0;
    for (Engine::Transform* child : _currencyGrid->transform()->children()) {
        // The limit applies to the cards counted, not to those visited: with two shown, amounts
        // 2000, 500 and 900 still give 2 for a shortage of 1000.
        if (_mostPopularCoin >= shown) break;
        const auto* card = child->gameObject()->GetComponent<UIStoreItemPack>();
        const std::optional<int64_t> amount = card ? card->FirstCurrencyAmount() : std::nullopt;
        if (amount && *amount < shortage) ++_mostPopularCoin;
    }
}

void UIPackageItemsWindow::Update() {
    // With three cards or fewer the arrows are left in whatever state they have, not hidden.
    if (!_currencyGrid || _currencyGrid->transform()->childCount() <= 3 || !_leftArrow || !_rightArrow) return;
    const float value = _gamesItemList ? _gamesItemList->normalizedPosition().x : 0.0f;
    // The margins of 0.1 hide an arrow slightly before its end of the list, so the position need
    // not reach exactly 0 or 1. At 0.05 only the right arrow shows, at 0.5 both do.
    _leftArrow->SetActive(value > 0.1f);
    _rightArrow->SetActive(value < 0.9f);
}

// ---- tab ----

void UIPackagesCatagory::SetValue(bool on) {
    // Raising the change here would call the window's toggle handler in the middle of its own
    // refresh.
    if (_toggle) _toggle->SetIsOnWithoutNotify(on);
    if (_name) _name->set_color(on ? Engine::Color(1, 1, 1, 1) : _inActiveColor);
    if (_graphy) _graphy->SetActive(on);
}

void UIPackagesCatagory::Test() {
    if (auto* strip = dynamic_cast<IPackagesStripScroller*>(_middleScroll.get())) strip->Click(num);
}

// ---- window ----

void UIPackages::Awake() {
    UIWindow::Awake();
    // Each hook ignores the new value it is given, because the handler reads the toggle itself and
    // drops the tab that was switched off. The hooks capture the window directly, so OnDestroy has
    // to release them.
    for (const Engine::Ref<UIPackagesCatagory>& tab : catagoryList) {
        if (!tab || !tab->Toggle()) continue;
        Engine::Ref<UIPackagesCatagory> kept = tab;
        _toggleHooks.push_back(tab->Toggle()->onValueChanged.Subscribe([this, kept](bool) { OnToggleChanged(kept.get()); }));
    }
    if (_WatchVideoButton) _videoHook = _WatchVideoButton->onClick.Subscribe([this] { WatchVideo(); });
}

void UIPackages::OnDestroy() {
    _toggleHooks.clear();
    _videoHook = {};
}

void UIPackages::OnEnable() {
    auto* strip = dynamic_cast<IPackagesStripScroller*>(_scroller.get());
    if (strip)
        strip->SetPackagesChoiceMove([this](int index) {
            // The strip's index is a position in catagoryList counted from 0, unlike the tab's own
            // num. Switching the toggle on with notification sends a strip move down the same path
            // as a tap.
            if (index >= 0 && index < static_cast<int>(catagoryList.size()) && catagoryList[index] && catagoryList[index]->Toggle())
                catagoryList[index]->Toggle()->set_isOn(true);
        });
    // Cleared first so that enabling twice in a row cannot leave two connections per power-up.
    _amountHooks.clear();
    for (const auto* powerup : {&_powerUpDoubleHurt, &_powerUpAimAssit, &_powerUpSlowerTime})
        if (*powerup)
            _amountHooks.push_back((*powerup)->LongAmountChanged.Subscribe([this](int64_t before, int64_t after) {
                if (before != after) UpdateUI();
            }));
    UpdateUI();
    UpdateVideoBtn();
}

void UIPackages::OnDisable() {
    // The callback captures this window, so the strip must not keep it once the window is
    // disabled.
    if (auto* strip = dynamic_cast<IPackagesStripScroller*>(_scroller.get())) strip->SetPackagesChoiceMove(nullptr);
    _amountHooks.clear();
    // Makes the first tab selection of the next opening silent again.
    _isfirstSound = false;
    UIWindow::OnDisable();
}

void UIPackages::UpdateUI() {
    const Engine::Ref<Engine::UI::Text>* labels[] = {&_packageNum1, &_packageNum2, &_packageNum3};
    const Engine::Ref<Player::Powerup::PowerupData>* powerups[] = {&_powerUpDoubleHurt, &_powerUpAimAssit, &_powerUpSlowerTime};
    // Labels and power-ups are paired by position, so both arrays must keep the same order.
    for (int i = 0; i < 3; ++i)
        if (*labels[i] && *powerups[i]) (*labels[i])->set_text(std::to_string((*powerups[i])->LongAmount()));
    if (_powerUpPanel) _powerUpPanel->SetActive(_currentType == Catagory::Prop);
    if (_adWallPanel) _adWallPanel->SetActive(_currentType != Catagory::Prop);
    // A copy: a tab's change refreshes the window again from inside this walk.
    const Catagory current = _currentType;
    for (const Engine::Ref<UIPackagesCatagory>& tab : catagoryList) {
        // If a nested refresh has moved to another category, it has already set every tab, and the
        // rest of this outdated walk is skipped.
        if (!tab || _currentType != current) continue;
        const bool isCurrent = tab->GetCatagory() == current;
        tab->SetValue(isCurrent);
        // The toggle was switched on silently just above, so the handler is called by hand to
        // centre the strip. The categories already match, so this call does not itself start
        // another refresh.
        if (isCurrent) OnToggleChanged(tab.get());
        if (UIPackageItemsWindow* page = tab->PackageItemWindow()) page->Show(isCurrent);
    }
}

void UIPackages::OnToggleChanged(UIPackagesCatagory* tab) {
    if (!tab || !tab->Value()) return;
    // The first selection after opening is silent and only arms the flag; later ones click.
    if (_isfirstSound) {
        if (Hub::IMenuMusic* music = App::IsVaild() ? App::MenuMusic() : nullptr) music->PlayButtonClick();
    } else {
        _isfirstSound = true;
    }
    tab->Test();
    if (tab->GetCatagory() != _currentType) {
        // A tap from HardCurrency to Prop clicks once above, then disarms the flag, so the
        // repeated call from UpdateUI arms it again without a second click. The category must be
        // stored before UpdateUI, which would otherwise select the old tab again.
        _isfirstSound = false;
        _currentType = tab->GetCatagory();
        UpdateUI();
    }
}

void UIPackages::ShowPackageScreen(Catagory type) {
    // Stored before the screen is shown, because enabling the window reads it.
    _currentType = type;
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_menus.get()))
        navigator->ShowScreenComponent(_packageScreen.get());
}

// The method names do not match the categories: this one opens the soft-currency tab,
// OpenGoldPackage the hard-currency one.
void UIPackages::OpenRmbPackage() { ShowPackageScreen(Catagory::SoftCurrency); }
void UIPackages::OpenGoldPackage() { ShowPackageScreen(Catagory::HardCurrency); }

void UIPackages::SetVideoLine(bool canShow) {
    if (_buttonLine) _buttonLine->set_material(canShow ? std::string() : _grayMaterial);
}

void UIPackages::UpdateVideoBtn() {
    // A reading taken at this moment; nothing here follows a later change in availability.
    const bool canShow = CanShowVideo();
    SetVideoLine(canShow);
    if (_WatchVideoButton) _WatchVideoButton->set_interactable(canShow);
    if (_videoText) _videoText->set_text(Engine::Localization::Get(_videoKey));
    if (_freeText) _freeText->set_text(Engine::Localization::Get(_freeKey));
}

void UIPackages::WatchVideo() {
    Hub::IAdsControl* ads = Ads();
    if (!ads) return;
    // The callback may run long after the press, so it holds a reference it can test instead of
    // the bare pointer.
    Engine::Ref<UIPackages> self(this);
    ads->ShowIncentivizedVideo(ShopPlacement, [self](bool watched) {
        if (!watched || !self || !App::IsVaild()) return;
        UIPackages& window = *self;
        // Read before the reward is given and used again below to restore the button, which stays
        // disabled while the balance and the popup are handled.
        const bool canShow = CanShowVideo();
        window.SetVideoLine(canShow);
        if (window._WatchVideoButton) window._WatchVideoButton->set_interactable(false);
        User::Profile* profile = App::User();
        RewardsData::Info reward;
        // The category is the one current when the video ends, not when the button was pressed.
        // Every category other than SoftCurrency pays hard currency. With the default of 500, a
        // soft balance of 1200 becomes 1700.
        if (window._currentType == Catagory::SoftCurrency) {
            if (profile) profile->SetSoftCurrency(profile->SoftCurrency() + window._freeCoinNum);
            reward = RewardsData::Info(window._freeCoinNum, 0, 0, 0);
        } else {
            if (profile) profile->SetHardCurrency(profile->HardCurrency() + window._freeDiamondNum);
            reward = RewardsData::Info(0, window._freeDiamondNum, 0, 0);
        }
        if (auto* gift = dynamic_cast<Store::IRewardPopup*>(window._giftPopup.get())) gift->ShowReward(reward);
        if (window._WatchVideoButton) window._WatchVideoButton->set_interactable(canShow);
        if (auto* control = dynamic_cast<HVFramework::Services::AdsModule::Control*>(App::Ads())) control->OnWatchedVideo();
    });
}

}  // namespace Kestrova::UI::Menus
