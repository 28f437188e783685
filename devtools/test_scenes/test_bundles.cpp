#include "devtools/test_scenes/test_bundles.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

// The load runs on the hub; nothing here waits for it.
void TestBundles::Start() { (void)App::LoadSceneAdditiveAsync(kScene); }

void TestBundles::OnDestroy() {
    bundleReady_ = {};
    waiting_ = false;
}

void TestBundles::LoadTexture() {
    ::Bundles* bundles = App::Bundles();
    if (!bundles) {
        Engine::Debug::LogError("TestBundles: no content bundles on the hub", this);
        return;
    }
    if (bundles->LoadAsset<Engine::TextAsset>(kTexture)) {
        bundleReady_ = {};
        waiting_ = false;
        if (rawImage) rawImage->set_texture(kTexture);
        return;
    }
    if (waiting_) return;
    waiting_ = true;
    bundleReady_ = bundles->BundleReady.Subscribe([this](const std::string&) {
        waiting_ = false;
        bundleReady_ = {};
        LoadTexture();
    });
}
