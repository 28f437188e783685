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
    // Listening before asking: a bundle the request loads at once announces itself within the call.
    if (!waiting_) bundleReady_ = bundles->BundleReady.Subscribe([this](const std::string&) { Retry(); });
    waiting_ = true;
    if (bundles->LoadAsset<Engine::TextAsset>(kTexture)) Show();
}

void TestBundles::Retry() {
    if (!waiting_) return;
    ::Bundles* bundles = App::Bundles();
    if (bundles && bundles->LoadAsset<Engine::TextAsset>(kTexture)) Show();
}

void TestBundles::Show() {
    waiting_ = false;
    bundleReady_ = {};
    if (rawImage) rawImage->set_texture(kTexture);
}
