#pragma once
// Picture carousels: one authored picture after another, each shown for `_intervals` seconds (scaled
// frame time) and brought in by its own tween. The first frame shows picture 0, the next moves to
// picture 1 (the frame of Start takes no step of its own), and from then on every picture stays the interval. A carousel cycles while its component
// is on; UICarouselPicture also stands still while `Lock` is set.
//
// The two differ in how a picture's tween runs: UICarouselPicture plays it backward when the picture
// comes up and then rewinds and plays it forward; UICarouselTween plays it in reverse, then plays it
// forward again from its start (its kind of tween keeps playing when reset).
//
// Authored fields: "_pictures" (the pictures' tweens, on the picture objects), "_intervals" (seconds).
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"

namespace Kestrova::UI::Menus {

class UICarouselBase : public Engine::Behaviour {
public:
    int CurrentIndex() const { return _currentIndex; }
    float LeftTimeCount() const { return _leftTimeCount; }
    void SetPictures(std::vector<Engine::Tween*> pictures, float interval);

    void Start() override;
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_pictures", &UICarouselBase::_pictures).Field("_intervals", &UICarouselBase::_intervals);
    }

protected:
    virtual bool Locked() const { return false; }
    // The tween of a picture that has just come up.
    virtual void Enter(Engine::Tween* tween) = 0;
    // The tween of a picture that follows another.
    virtual void Follow(Engine::Tween* tween) = 0;

private:
    void SetCurrent(int index);
    void ChangeToNext(int next);
    Engine::Tween* Current() const;

    std::vector<Engine::Ref<Engine::Tween>> _pictures;
    float _intervals = 0.0f;
    int _currentIndex = -1;
    float _leftTimeCount = 0.0f;
    // The frame Start ran in: its own step waits for the next frame, so picture 0 shows for a frame.
    int _startFrame = -1;
};

class UICarouselPicture : public UICarouselBase {
public:
    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }

protected:
    bool Locked() const override { return _lock; }
    void Enter(Engine::Tween* tween) override { tween->PlayBackwards(); }
    void Follow(Engine::Tween* tween) override {
        tween->Rewind();
        tween->PlayForward();
    }

private:
    bool _lock = false;
};

class UICarouselTween : public UICarouselBase {
protected:
    // Its tweens reset to the start of the way they run and go on playing; a reverse pass from the
    // start has nowhere to go, so a picture that comes up first stands as it is.
    void Enter(Engine::Tween* tween) override { tween->PlayBackwards(); }
    void Follow(Engine::Tween* tween) override { tween->Restart(); }
};

}  // namespace Kestrova::UI::Menus
