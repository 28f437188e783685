/*
 * Holds the non-template half of the strip helpers: equipping with its sound, the click rule, the
 * discount badge and the sliding panels. The functions keep no state of their own; whatever must
 * be remembered, such as the first turn-on, lives in the calling page and is passed in.
 */
#include "ui/menus/arsenal/weapon_strip.hpp"

#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/app/app.hpp"
#include "game/state/timed/time_utils.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/framework/widgets/ui_carousel.hpp"

namespace Kestrova::UI::Menus::Arsenal::Strip {

bool Equip(WeaponDatas::WeaponData* weapon) {
    User::Profile* profile = App::Instance() ? App::User() : nullptr;
    // Checked before the sound, so a refused weapon is silent, and false tells the page that
    // nothing needs refreshing.
    if (!weapon || !profile || !profile->CanSelectWeapon(weapon)) return false;
    if (MenuMusic* music = MenuMusic::Current()) music->PlayEquipWeaponSound();
    profile->SetSelectedWeapon(weapon);
    return true;
}

bool TurnedOnClick(bool on, bool& firstDone) {
    // Going off leaves firstDone alone, so the cells a page switches off while closing do not use
    // up the silent turn-on.
    if (!on) return false;
    if (firstDone)
        if (MenuMusic* music = MenuMusic::Current()) music->PlayButtonClick();
    firstDone = true;
    return true;
}

void ShowDiscount(const DiscountBadge& badge, bool hide, float discount, float overrideShown, System::DateTime expiry) {
    if (!badge.badge || !badge.label) return;
    if (hide) {
        badge.badge->SetActive(false);
        return;
    }
    // The override changes only the number shown, not whether the badge shows: discount 0.2 with
    // override 0.5 displays 0.5, while discount 0 with override 0.5 stays hidden.
    const float shown = overrideShown > 0 ? overrideShown : discount;
    badge.label->set_text(Engine::Localization::Format(badge.text, {shown}));
    badge.badge->SetActive(discount > 0);
    if (!badge.time) return;
    const bool timed = expiry != System::DateTime::MinValue() && expiry != System::DateTime::MaxValue();
    if (Engine::Transform* parent = badge.time->transform()->parent()) {
        if (auto* carousel = parent->gameObject()->GetComponentInParent<UICarouselPicture>(true)) {
            carousel->set_enabled(timed);
            // With the carousel stopped, the label is shown explicitly, as the carousel may have
            // halted on the time.
            if (!timed) {
                badge.time->gameObject()->SetActive(false);
                badge.label->gameObject()->SetActive(true);
                return;
            }
        }
    }
    if (!timed) return;
    // The clock is converted to local time, so the expiry is taken as local too. The text is set
    // once per call and does not count down by itself.
    badge.time->set_text(TimeUtils::FormatTimeSpanShorter(expiry - HVFramework::Core::AppDateTime::UtcNow().ToLocalTime()));
}

namespace {
void SlideX(Engine::Transform* panel, float x) {
    if (!panel) return;
    // Starts from the current position, so a reversal in mid-slide continues from where the panel
    // is; y and z are kept.
    const Engine::Vector3 at = panel->localPosition();
    Engine::Tween::To(panel->gameObject(), Engine::TweenKind::Position, {at.x, at.y, at.z, 0}, {x, at.y, at.z, 0},
                      kPanelSlideSeconds);
}
}  // namespace

void ShowWeaponTipText(const SidePanels& panels, const WeaponDatas::WeaponData* weapon, bool show) {
    SlideX(panels.left, show ? 0.0f : kLeftPanelOut);
    SlideX(panels.right, show ? 0.0f : kRightPanelOut);
    SlideX(panels.alsoRight, show ? 0.0f : kRightPanelOut);
    if (panels.weaponName) {
        panels.weaponName->gameObject()->SetActive(!show);
        // Without a weapon the label keeps its last name.
        if (weapon) panels.weaponName->set_text(Engine::Localization::Get(weapon->Title()));
    }
    if (panels.backBar) panels.backBar->SetActive(show);
    if (panels.tip) panels.tip->set_text(Engine::Localization::Get(show ? "DoubleClickSeeThings" : "DoubleClickClose"));
}

}  // namespace Kestrova::UI::Menus::Arsenal::Strip
