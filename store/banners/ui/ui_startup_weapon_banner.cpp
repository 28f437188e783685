/*
 * Presents the best discounted weapon and leads the player to the arsenal. Show() picks the
 * weapon, and the rest of the banner works from that stored choice. OnEnable fills the texts and
 * starts the presentation, then Update finishes a model whose content was not ready, switches the
 * camera and refreshes the countdown. OnDisable gives the arsenal's view back.
 */
#include "store/banners/ui/ui_startup_weapon_banner.hpp"

#include "engine/localization/localization.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/menu/i_menu_navigator.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/profile/profile_campaign.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/timed/time_utils.hpp"
#include "store/banners/ui/banner_arsenal.hpp"
#include "store/offers/ui/offer_weapon_views.hpp"

namespace Store::Offer::StartupBanner::UI {

UIStartupBanner::AnalyticsParameters UIStartupWeaponBanner::Parameters() const {
    const WeaponDatas::WeaponData* weapon = _weapon.get();
    return {{"Weapon", weapon ? weapon->Name() : std::string()}, {"Discount", weapon ? weapon->Discount() : 0.0f}};
}

void UIStartupWeaponBanner::Show() {
    Hub::IOffers* offers = App::Offers();
    WeaponDatas::WeaponData* weapon = offers ? offers->BestDiscountWeapon() : nullptr;
    // Stored even when null, so a weapon from an earlier show does not linger. It must be set
    // before the base Show(), which activates the banner and reports Parameters().
    _weapon = weapon;
    if (!weapon) return;
    UIStartupBanner::Show();
}

void UIStartupWeaponBanner::OnEnable() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    // Show() does not activate the banner without a weapon, so this catches activation by other
    // means.
    if (!weapon) {
        gameObject()->SetActive(false);
        return;
    }
    // The title is a localization key.
    SetText(_weaponTitle, Engine::Localization::Get(weapon->Title()) + " " + weapon->WeaponCategoryText());
    SetText(_discountLabel, Engine::Localization::Format("DiscountPercentFormat", {weapon->Discount()}));
    FillExtraInfo();
    if (Engine::Component* rifleView = _rifleView.get()) rifleView->gameObject()->SetActive(false);
    PresentWeapon();
}

void UIStartupWeaponBanner::OnDisable() {
    if (Engine::Component* rifleView = _rifleView.get()) rifleView->gameObject()->SetActive(true);
    DismissParent();
}

// Relies on OnEnable having checked the weapon, which is used here without a null test.
void UIStartupWeaponBanner::FillExtraInfo() {
    Engine::UI::Text* extra = _extraInfo.get();
    if (!extra) return;
    extra->gameObject()->SetActive(true);
    WeaponDatas::WeaponData* weapon = _weapon.get();
    const User::Profile* profile = App::User();
    const LevelData* last = weapon->LastUsableSpecOps();
    const RegionData* lastRegion = last ? last->Region() : nullptr;
    const int32_t lastRegionNumber = lastRegion ? lastRegion->Number() : 0;
    // Without a profile the top region is -1, below even region 0.
    const int topRegion = profile ? User::Campaign::TopRegionNumber(profile->Regions()) : -1;
    const int progressTier = profile ? profile->CurrentProgressTier() : 1;
    // The note is for rifles whose last usable mission lies beyond the player's top region: with
    // that mission in region 2, top region 1 shows it and top region 2 blanks it.
    const bool usability = weapon->WeaponCatagory() == WeaponDatas::Category::KestrovaRifle && topRegion < lastRegionNumber;
    if (!usability) {
        extra->set_text("");
        return;
    }
    // Numbers are raised by one for display: region 2, mission 4 reads as 3 and 5.
    std::string text = Engine::Localization::Format("OneTimeOfferWeaponUsability", {lastRegionNumber + 1, (last ? last->Number() : 0) + 1}) + "\n";
    if (weapon->MaxTier() >= progressTier) text += Engine::Localization::Format("OneTimeOfferCurrentCity", {progressTier});
    extra->set_text(text);
}

// The tween replays only when the helper reports success.
void UIStartupWeaponBanner::MakeWeaponModel() {
    if (!MakeOfferWeaponModel(_weapon.get(), _weaponSlot.get(), _weaponStoreInstance)) return;
    if (Engine::Tween* tween = _tween.get()) {
        tween->Rewind();
        tween->PlayForward();
    }
}

// _pendingWeapon is handed over here and polled by Update(), which makes the model later if the
// content has to be fetched.
void UIStartupWeaponBanner::PresentWeapon() {
    PresentOfferWeapon(_weapon.get(), _pendingWeapon, _weaponDownloadStatus.get(), [this] { MakeWeaponModel(); });
}

void UIStartupWeaponBanner::Update() {
    if (WeaponDatas::WeaponData* pending = _pendingWeapon.get()) {
        if (pending->IsReady()) {
            // Cleared before the model is made, so the next frame takes the camera branch instead
            // of making it again.
            _pendingWeapon.Reset();
            MakeWeaponModel();
        } else {
            pending->Request();
        }
    } else if (Engine::GameObject* camera = _weaponCamera.get()) {
        HVFramework::Menu::UIWindowManager* manager = _popupsManager.get();
        // The banner's own popup counts as one, so the camera stays on at one and goes off at two.
        // Without a manager it stays on.
        camera->SetActive(!manager || manager->ActivePopupCount() < 2);
    }
    UpdateCountdown();
}

void UIStartupWeaponBanner::UpdateCountdown() {
    Engine::GameObject* timeObject = _timeObject.get();
    if (!timeObject) return;
    const WeaponDatas::WeaponData* weapon = _weapon.get();
    const System::DateTime end = weapon ? weapon->DiscountExpireDate() : System::DateTime::MinValue();
    const System::DateTime now = HVFramework::Core::AppDateTime::LocalNow();
    // MinValue, MaxValue and zero ticks all count as no end date. MaxValue needs its own test, as
    // it would pass `now < end`. At the exact end the timer is already hidden.
    const bool shown = weapon && end != System::DateTime::MinValue() && end != System::DateTime::MaxValue() && end.Ticks() != 0 &&
                       now < end;
    timeObject->SetActive(shown);
    if (shown) SetText(_timeText, TimeUtils::FormatTimeSpanShorter(end - now));
}

void UIStartupWeaponBanner::OnAccept() {
    UIStartupBanner::OnAccept();
    // The weapon is selected before the screen is shown, so the arsenal already has it when it
    // opens.
    if (auto* arsenal = dynamic_cast<IBannerArsenal*>(_arsenal.get())) arsenal->SetSelectWeapon(_weapon.get());
    if (auto* navigator = dynamic_cast<HVFramework::Menu::IMenuNavigator*>(_control.get()))
        navigator->ShowScreenComponent(_arsenalScreen.get());
    DismissParent();
}

}  // namespace Store::Offer::StartupBanner::UI
