/*
 * Decides which hosted banners are active for a requested kind, then opens or dismisses the popup
 * according to the outcome.
 */
#include "store/banners/ui/ui_startup_banner_popup.hpp"

#include "engine/scene/game_object.hpp"
#include "store/banners/ui/ui_startup_banner.hpp"

namespace Store::Offer::StartupBanner::UI {

void UIStartupBannerPopup::DeactivateBanners() {
    for (const Engine::Ref<UIStartupBanner>& banner : _banners)
        if (UIStartupBanner* b = banner.get()) b->gameObject()->SetActive(false);
}

void UIStartupBannerPopup::Show(StartupBannerType bannerType) {
    _type = bannerType;
    DeactivateBanners();
    for (const Engine::Ref<UIStartupBanner>& banner : _banners) {
        UIStartupBanner* b = banner.get();
        if (b && b->Type() == bannerType && b->CanShow()) b->Show();
    }
    // Passing CanShow() is not enough: a banner's Show() may return without activating, as the
    // weapon banner does without a discounted weapon. The flags are therefore read back, with
    // activeSelf because the popup around them may still be inactive.
    bool anyShown = false;
    for (const Engine::Ref<UIStartupBanner>& banner : _banners)
        if (UIStartupBanner* b = banner.get(); b && b->gameObject()->activeSelf()) anyShown = true;
    if (anyShown)
        Show();
    else
        Dismiss();
}

void UIStartupBannerPopup::OnDisable() {
    DeactivateBanners();
    UIPopupWindow::OnDisable();
}

}  // namespace Store::Offer::StartupBanner::UI
