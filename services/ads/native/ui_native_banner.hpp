#pragma once
// UINativeBanner: a menu view that shows the hub's native banner in its zone while one is ready, and
// rotates the zone's texts every `_duration` seconds of game time: advertiser name, social context,
// body, then the name again, each change a 0.1 s fade out and in. A tapped banner is replaced by the
// provider: the view hides its zone on the disposal and shows the new banner when it loads. Disabled,
// it hands its zone back (only its own zone).
//
// Authored: "_nativeZone" (its UINativeZone), "_duration" (seconds, 5 by default).
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "services/ads/native/native_zone.hpp"

namespace HVFramework::Services::AdsModule {

class UINativeBanner : public Engine::Behaviour {
public:
    static constexpr float kFadeSeconds = 0.1f;

    static void Reflect(auto& t) {
        t.Field("_nativeZone", &UINativeBanner::_nativeZone).Field("_duration", &UINativeBanner::_duration);
    }

    bool IsShowing() const { return _isShowing; }
    int CurrentIndex() const { return _currentIndex; }

    void TryShowAd();
    void ShowAd();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The text shown at index i: advertiser name, social context, body, in turn.
    Engine::UI::Text* TextAt(int index) const;
    void ChangeText();
    void StopFade();
    void OnDisposed(INativeZone* zone);

    Engine::Ref<UINativeZone> _nativeZone;
    float _duration = 5.0f;
    int _currentIndex = 0;
    bool _isShowing = false;
    float _lastChangeTime = 0.0f;
    Engine::Ref<Engine::Tween> _fade;
    // Counts the text changes, so the end of a fade that was stopped changes nothing.
    int _fadeSerial = 0;
    std::vector<Engine::Connection> _hooks;
};

}  // namespace HVFramework::Services::AdsModule
