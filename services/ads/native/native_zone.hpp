#pragma once
// INativeZone: the menu elements that show one native ad. The ad-choices mark and the text elements may
// be absent; the rectangles an ad registers for taps and the camera should be present (an absent one is
// left out of the registration). UINativeZone is the authored menu component.
//
// Authored: "_camera", "_mediaView", "_ctaButton", "_iconView" (rectangles), "_adchoices" (the service's
// mark), "_advertiserName", "_body", "_callTOAction", "_sponsored", "_socialContext" (texts).
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/text.hpp"
#include "platform/native_ads.hpp"

namespace HVFramework::Services::AdsModule {

class INativeZone {
public:
    virtual ~INativeZone() = default;
    // The camera that draws the view, for the service's hit tests.
    virtual Engine::Camera* Camera() = 0;
    virtual Engine::RectTransform* MediaView() const = 0;
    virtual Engine::RectTransform* CTARectTransform() const = 0;
    virtual Engine::RectTransform* IconView() const = 0;
    virtual Platform::NativeAdChoices* AdChoices() const = 0;
    virtual Engine::UI::Text* AdvertiserName() const = 0;
    virtual Engine::UI::Text* SocialContext() const = 0;
    virtual Engine::UI::Text* Body() const = 0;
    virtual Engine::UI::Text* Sponsored() const = 0;
    virtual Engine::UI::Text* CallToAction() const = 0;
};

class UINativeZone : public Engine::Behaviour, public INativeZone {
public:
    static void Reflect(auto& t) {
        t.Field("_camera", &UINativeZone::_camera)
            .Field("_mediaView", &UINativeZone::_mediaView)
            .Field("_ctaButton", &UINativeZone::_ctaButton)
            .Field("_iconView", &UINativeZone::_iconView)
            .Field("_adchoices", &UINativeZone::_adchoices)
            .Field("_advertiserName", &UINativeZone::_advertiserName)
            .Field("_body", &UINativeZone::_body)
            .Field("_callTOAction", &UINativeZone::_callTOAction)
            .Field("_sponsored", &UINativeZone::_sponsored)
            .Field("_socialContext", &UINativeZone::_socialContext);
    }

    // Unset: the camera of the object tagged "MainCamera", kept once found.
    Engine::Camera* Camera() override;
    Engine::RectTransform* MediaView() const override { return _mediaView.get(); }
    Engine::RectTransform* CTARectTransform() const override { return _ctaButton.get(); }
    Engine::RectTransform* IconView() const override { return _iconView.get(); }
    Platform::NativeAdChoices* AdChoices() const override { return _adchoices.get(); }
    Engine::UI::Text* AdvertiserName() const override { return _advertiserName.get(); }
    Engine::UI::Text* SocialContext() const override { return _socialContext.get(); }
    Engine::UI::Text* Body() const override { return _body.get(); }
    Engine::UI::Text* Sponsored() const override { return _sponsored.get(); }
    Engine::UI::Text* CallToAction() const override { return _callTOAction.get(); }

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::RectTransform> _mediaView;
    Engine::Ref<Engine::RectTransform> _ctaButton;
    Engine::Ref<Engine::RectTransform> _iconView;
    Engine::Ref<Platform::NativeAdChoices> _adchoices;
    Engine::Ref<Engine::UI::Text> _advertiserName;
    Engine::Ref<Engine::UI::Text> _body;
    Engine::Ref<Engine::UI::Text> _callTOAction;
    Engine::Ref<Engine::UI::Text> _sponsored;
    Engine::Ref<Engine::UI::Text> _socialContext;
};

// What both kinds of instance do once an ad is bound to a zone: the owner and the tap targets go to
// the service (`owner` the object's name, `clickables` the elements; absent ones are left out, with the
// zone's camera), then the mark gets the ad and each present text element its text.
void RegisterAndFillZone(const std::shared_ptr<Platform::NativeAd>& ad, INativeZone& zone, Engine::Component* owner,
                         std::initializer_list<Engine::Component*> clickables);

// The object's name, empty for none.
std::string ObjectName(const Engine::Component* component);

}  // namespace HVFramework::Services::AdsModule
