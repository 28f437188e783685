/*
 * Binds an ad to the elements of a zone. RegisterAndFillZone gives the service the object names of
 * the owner, tap targets and camera, then writes the ad's texts into the zone. The ad pointer must
 * not be null, since it is dereferenced at once; both Show methods check that beforehand.
 */
#include "services/ads/native/native_zone.hpp"

#include <vector>

#include "engine/scene/game_object.hpp"

namespace HVFramework::Services::AdsModule {

Engine::Camera* UINativeZone::Camera() {
    // While no camera is found the search runs again on the next call, so a main camera that
    // appears later is still picked up.
    if (!_camera) {
        if (Engine::GameObject* main = Engine::GameObject::FindWithTag("MainCamera")) _camera = main->GetComponent<Engine::Camera>();
    }
    return _camera.get();
}

std::string ObjectName(const Engine::Component* component) {
    return component && component->gameObject() ? component->gameObject()->name() : std::string();
}

void RegisterAndFillZone(const std::shared_ptr<Platform::NativeAd>& shared, INativeZone& zone, Engine::Component* owner,
                         std::initializer_list<Engine::Component*> clickables) {
    Platform::NativeAd& ad = *shared;
    if (owner) ad.RegisterGameObject(ObjectName(owner));
    std::vector<std::string> names;
    // An absent element adds no name: a native ad in a zone without an icon registers two, media
    // and button.
    for (Engine::Component* element : clickables)
        if (element) names.push_back(ObjectName(element));
    ad.RegisterClickables(names, ObjectName(zone.Camera()));

    if (Platform::NativeAdChoices* mark = zone.AdChoices()) mark->SetNativeAd(shared);
    if (Engine::UI::Text* text = zone.AdvertiserName()) text->set_text(ad.AdvertiserName());
    if (Engine::UI::Text* text = zone.SocialContext()) text->set_text(ad.SocialContext());
    if (Engine::UI::Text* text = zone.Body()) text->set_text(ad.Body());
    if (Engine::UI::Text* text = zone.Sponsored()) text->set_text(ad.SponsoredTranslation());
    if (Engine::UI::Text* text = zone.CallToAction()) text->set_text(ad.CallToActionText());
}

}  // namespace HVFramework::Services::AdsModule
