/*
 * Cycles through pictures by index. Start and Update both step through SetCurrent, which hides the
 * old picture, lets ChangeToNext show and enter the new one, and then runs Follow if there was an
 * old one.
 */
#include "ui/framework/widgets/ui_carousel.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus {

void UICarouselBase::SetPictures(std::vector<Engine::Tween*> pictures, float interval) {
    _pictures.assign(pictures.begin(), pictures.end());
    _intervals = interval;
}

Engine::Tween* UICarouselBase::Current() const {
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_pictures.size())) return nullptr;
    return _pictures[static_cast<size_t>(_currentIndex)].get();
}

void UICarouselBase::Start() {
    SetCurrent(_currentIndex + 1);
    // SetCurrent has just set the full interval; clearing it afterwards makes the first counted
    // Update step at once.
    _leftTimeCount = 0.0f;
    _startFrame = Engine::Time::frameCount();
}

void UICarouselBase::Update() {
    if (Locked() || Engine::Time::frameCount() == _startFrame) return;
    if (_leftTimeCount > 0.0f)
        _leftTimeCount -= Engine::Time::deltaTime();
    else
        SetCurrent(_currentIndex + 1);
}

void UICarouselBase::SetCurrent(int index) {
    _leftTimeCount = _intervals;
    // Taken before the index moves. At the initial index -1 it is null, so the first picture gets
    // Enter without Follow.
    Engine::Tween* before = Current();
    if (before) before->gameObject()->SetActive(false);
    ChangeToNext(index);
    if (before)
        if (Engine::Tween* now = Current()) Follow(now);
}

// An index past the end wraps: with three pictures, 3 becomes 0. The empty list must return first,
// since subtracting a count of 0 would never end.
void UICarouselBase::ChangeToNext(int next) {
    const int count = static_cast<int>(_pictures.size());
    if (count == 0) return;
    while (next >= count) next -= count;
    _currentIndex = next;
    Engine::Tween* tween = Current();
    if (!tween) return;
    tween->gameObject()->SetActive(true);
    Enter(tween);
}

}  // namespace Kestrova::UI::Menus
