#pragma once
// Kestrova::UI::Menus::UISaleWeaponAnimation: the timer that pages the shop's sale carousel. Each page
// shows for `_intervals` seconds of frame time; a step asks the scroller to centre the next page, raises
// OnWeaponPageChanged (the window then takes the scroller's centred page as the timer's current one) and
// wraps past the last page: the request for page `_mount` moves nothing and leaves -1, so the next step
// asks for page 0. With three pages the carousel shows 0, 1, 2, stays on 2 one more interval, then 0.
// It starts at -1 with nothing to wait, so its first step asks for page 0 at once.
//
// Authored: "_scrollCenter" (an IPageCenterScroller), "_intervals" (seconds).
#include <cstdint>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"

namespace Kestrova::UI::Menus {

class UISaleWeaponAnimation : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_scrollCenter", &UISaleWeaponAnimation::_scrollCenter).Field("_intervals", &UISaleWeaponAnimation::_intervals);
    }

    // Raised on every paging step, after the scroller was asked for the page.
    Engine::Event<> OnWeaponPageChanged;

    int32_t Mount() const { return _mount; }
    void SetMount(int32_t value) {
        if (value != _mount) _mount = value;
    }
    int32_t CurrentIndex() const { return _currentIndex; }
    // A different page is kept and its countdown starts again at `_intervals`.
    void SetCurrentIndex(int32_t value);
    float LeftTime() const { return _leftTimeCount; }
    // Only the wrap: a request at or past `_mount` (two pages or more) leaves the current page one
    // before the request brought back below `_mount`.
    void ChangeToNext(int32_t next);

    void Update() override;

    Engine::Ref<Engine::Component> _scrollCenter;
    float _intervals = 0;

private:
    void SetCurrent(int32_t next);

    int32_t _currentIndex = -1;
    float _leftTimeCount = 0;
    int32_t _mount = 3;
};

}  // namespace Kestrova::UI::Menus
