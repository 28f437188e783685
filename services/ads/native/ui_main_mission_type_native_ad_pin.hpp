#pragma once
// UIMainMissionTypeNativeAdPin: a stand-alone native ad on the campaign map. Enabled, it asks the
// native-ads service for a new ad of its placement (the previous one goes); once loaded the ad fills
// the pin (advertiser name, call-to-action text, the ad-choices mark) and takes taps on the media view
// and the call-to-action button. Disabled, its ad goes. Answers that arrive after the pin is gone, or for
// an ad it has replaced, change nothing.
//
// Authored: "_verndorName", "_mediaView", "_callToActionButton", "_callToActionText", "_adChoices",
// "_nativePlacementId".
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "platform/native_ads.hpp"

namespace HVFramework::Services::AdsModule {

class UIMainMissionTypeNativeAdPin : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_verndorName", &UIMainMissionTypeNativeAdPin::_verndorName)
            .Field("_mediaView", &UIMainMissionTypeNativeAdPin::_mediaView)
            .Field("_callToActionButton", &UIMainMissionTypeNativeAdPin::_callToActionButton)
            .Field("_callToActionText", &UIMainMissionTypeNativeAdPin::_callToActionText)
            .Field("_adChoices", &UIMainMissionTypeNativeAdPin::_adChoices)
            .Field("_nativePlacementId", &UIMainMissionTypeNativeAdPin::_nativePlacementId);
    }

    const std::shared_ptr<Platform::NativeAd>& NativeAd() const { return _nativeAd; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Loaded();

    Engine::Ref<Engine::UI::Text> _verndorName;
    Engine::Ref<Engine::GameObject> _mediaView;
    Engine::Ref<Engine::UI::Button> _callToActionButton;
    Engine::Ref<Engine::UI::Text> _callToActionText;
    Engine::Ref<Platform::NativeAdChoices> _adChoices;
    std::string _nativePlacementId;
    std::shared_ptr<Platform::NativeAd> _nativeAd;
};

}  // namespace HVFramework::Services::AdsModule
