#pragma once
// TestBundles: when it starts, loads the scene kScene additively through the application base. Button
// action `LoadTexture` shows the texture kTexture from the hub's content bundles in the authored raw
// image; when the texture's bundle is not loaded yet (the bundle manager is asked for it then), it waits
// for the next bundle-ready notice and tries again, at every notice until the texture is there. It
// listens before it asks, so a bundle loaded within the request itself is not missed. One wait at a
// time, however often the action is pressed; the wait ends with the component.
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/image.hpp"

class TestBundles final : public Engine::Behaviour {
public:
    static constexpr const char* kScene = "sheji";
    static constexpr const char* kTexture = "assets/ui/backdrop-1.png";

    Engine::Ref<Engine::UI::RawImage> rawImage;

    void Start() override;
    void OnDestroy() override;
    void LoadTexture();

    // Waiting for a bundle-ready notice.
    bool waiting() const { return waiting_; }

    static void Reflect(auto& t) { t.Field("rawImage", &TestBundles::rawImage).Method("LoadTexture", &TestBundles::LoadTexture); }

private:
    // A bundle-ready notice while waiting: the texture's bundle may be the one that became ready.
    void Retry();
    void Show();

    Engine::Connection bundleReady_;
    bool waiting_ = false;
};
