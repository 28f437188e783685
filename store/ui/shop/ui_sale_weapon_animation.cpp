/*
 * Counts frame time down and requests the next carousel page, relying on a listener to report the
 * centred page back, since a plain step does not advance the index itself.
 */
#include "store/ui/shop/ui_sale_weapon_animation.hpp"

#include "engine/core/time.hpp"
#include "store/ui/packages/packages_neighbours.hpp"

namespace Kestrova::UI::Menus {

void UISaleWeaponAnimation::SetCurrentIndex(int32_t value) {
    if (value == _currentIndex) return;
    _currentIndex = value;
    _leftTimeCount = _intervals;
}

void UISaleWeaponAnimation::ChangeToNext(int32_t next) {
    if (_mount < 2 || next < _mount) return;
    int32_t r = next;
    do {
        r -= _mount;
    } while (r >= _mount);
    _currentIndex = r - 1;
}

void UISaleWeaponAnimation::Update() {
    if (_leftTimeCount > 0) {
        _leftTimeCount -= Engine::Time::deltaTime();
        return;
    }
    SetCurrent(_currentIndex + 1);
}

void UISaleWeaponAnimation::SetCurrent(int32_t next) {
    _leftTimeCount = _intervals;
    auto* scroller = dynamic_cast<IPageCenterScroller*>(_scrollCenter.get());
    if (!scroller) return;
    scroller->SetTargetIndex(next);
    OnWeaponPageChanged();
    // Must come after the event, whose listener may overwrite the index. With three pages, request
    // 3 leaves -1 and request 4 leaves 0.
    ChangeToNext(next);
}

}  // namespace Kestrova::UI::Menus
