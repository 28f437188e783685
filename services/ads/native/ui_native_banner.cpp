/*
 * Shows the provider's banner in one zone and cycles through the zone's three texts. Provider
 * events lead to TryShowAd and OnDisposed, while Update times the changes and ChangeText runs each
 * as a fade out followed by a fade in. _isShowing gates both the showing and the rotation. _fade
 * and _fadeSerial must change together through StopFade, so that completions of an abandoned fade
 * are ignored.
 */
#include "services/ads/native/ui_native_banner.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"
#include "services/ads/native/native_banner_provider.hpp"

namespace HVFramework::Services::AdsModule {

namespace {

void SetAlpha(Engine::UI::Text* text, float alpha) {
    Engine::Color color = text->color();
    color.a = alpha;
    text->set_color(color);
}

}  // namespace

void UINativeBanner::OnEnable() {
    if (NativeBannerProvider* provider = NativeBannerProvider::OnHub()) {
        // These handlers hold a bare this, so OnDisable has to drop the connections.
        _hooks.push_back(provider->OnNativeBannerLoaded.Subscribe([this] { TryShowAd(); }));
        _hooks.push_back(provider->OnNativeBannerDisposed.Subscribe([this](INativeZone* zone) { OnDisposed(zone); }));
    }
    // A banner that was ready before the subscription may raise no new event, so it is looked for
    // here.
    TryShowAd();
}

void UINativeBanner::OnDisable() {
    // Dropped first, so a disposal raised by Hide below does not come back to this view.
    _hooks.clear();
    _isShowing = false;
    StopFade();
    if (NativeBannerProvider* provider = NativeBannerProvider::OnHub()) provider->Hide(_nativeZone.get());
    if (_nativeZone) _nativeZone->gameObject()->SetActive(false);
}

void UINativeBanner::TryShowAd() {
    NativeBannerProvider* provider = NativeBannerProvider::OnHub();
    if (provider && provider->IsReady() && !_isShowing) ShowAd();
}

void UINativeBanner::ShowAd() {
    NativeBannerProvider* provider = NativeBannerProvider::OnHub();
    if (!provider || !_nativeZone) return;
    _nativeZone->gameObject()->SetActive(true);
    provider->Show(_nativeZone.get());
    _currentIndex = 0;
    // A banner shown again starts from the advertiser name, whichever text the last one stopped at.
    StopFade();
    for (int i = 0; i < 3; ++i) {
        if (Engine::UI::Text* text = TextAt(i)) {
            text->gameObject()->SetActive(i == 0);
            SetAlpha(text, 1.0f);
        }
    }
    _lastChangeTime = Engine::Time::time();
    _isShowing = true;
}

void UINativeBanner::Update() {
    if (!_isShowing) return;
    const float now = Engine::Time::time();
    if (now <= _lastChangeTime + _duration) return;
    // Counts from now, not from the due time, so a long frame causes one change instead of a
    // burst: with 5 seconds and a last change at 10, a frame at 17 changes once and the next is
    // due after 22.
    _lastChangeTime = now;
    ChangeText();
}

Engine::UI::Text* UINativeBanner::TextAt(int index) const {
    if (!_nativeZone) return nullptr;
    // The index keeps growing and wraps here: 3 gives the advertiser name again, 4 the social
    // context.
    switch (index % 3) {
        case 0: return _nativeZone->AdvertiserName();
        case 1: return _nativeZone->SocialContext();
        default: return _nativeZone->Body();
    }
}

void UINativeBanner::ChangeText() {
    StopFade();
    const Engine::Ref<UINativeBanner> self(this);
    // Read after StopFade, so this change owns the newest serial; a later StopFade makes both
    // completions below stale.
    const int serial = _fadeSerial;
    const auto showNext = [self, serial] {
        UINativeBanner* banner = self.get();
        if (!banner || banner->_fadeSerial != serial) return;
        banner->_fade = nullptr;
        if (Engine::UI::Text* current = banner->TextAt(banner->_currentIndex)) current->gameObject()->SetActive(false);
        // Moves on even when the next text is missing, so the following change tries the one after
        // it.
        ++banner->_currentIndex;
        Engine::UI::Text* next = banner->TextAt(banner->_currentIndex);
        if (!next) return;
        next->gameObject()->SetActive(true);
        banner->_fade = Engine::Tween::To(next->gameObject(), Engine::TweenKind::Alpha, {0, 0, 0, 0}, {1, 0, 0, 0},
                                          kFadeSeconds, Engine::Ease::OutQuad);
        banner->_fade->OnComplete([self, serial] {
            if (UINativeBanner* owner = self.get(); owner && owner->_fadeSerial == serial) owner->_fade = nullptr;
        });
    };
    Engine::UI::Text* current = TextAt(_currentIndex);
    if (!current || !current->gameObject()->activeInHierarchy()) {
        showNext();
        return;
    }
    _fade = Engine::Tween::To(current->gameObject(), Engine::TweenKind::Alpha, {1, 0, 0, 0}, {0, 0, 0, 0}, kFadeSeconds,
                              Engine::Ease::OutQuad);
    _fade->OnComplete(showNext);
}

void UINativeBanner::StopFade() {
    // Raised before the tween is destroyed, so a completion that fires during the destruction is
    // already stale.
    ++_fadeSerial;
    if (Engine::Tween* fade = _fade.get()) Engine::Destroy(fade);
    _fade = nullptr;
}

void UINativeBanner::OnDisposed(INativeZone* zone) {
    if (!_nativeZone || zone != static_cast<INativeZone*>(_nativeZone.get())) return;
    StopFade();
    _nativeZone->gameObject()->SetActive(false);
    _isShowing = false;
    Engine::Debug::Log("Native Disposed");
}

}  // namespace HVFramework::Services::AdsModule
