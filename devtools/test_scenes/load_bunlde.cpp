/*
 * Opens a bundle, starts an additive scene load from Start and lets the bundle go on a
 * scene-loaded notice or on destruction.
 */
#include "devtools/test_scenes/load_bunlde.hpp"

#include "devtools/test_scenes/bundle_file.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"

void LoadBunlde::Start() {
    bundle_ = DevTools::LoadBundleFile(kFolder + bundleName, this);
    if (!bundle_) return;
    for (const std::string& path : bundle_->GetAllScenePaths()) Engine::Debug::Log(path, this);
    // Subscribed before the load is requested, so its notice cannot be missed. The isLoaded check
    // keeps later notices from unloading twice.
    sceneLoaded_ = Engine::SceneManager::sceneLoaded().Subscribe([this](Engine::Scene, Engine::LoadSceneMode) {
        if (bundle_ && bundle_->isLoaded()) bundle_->Unload(false);
    });
    Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
}

void LoadBunlde::OnDestroy() {
    if (bundle_ && bundle_->isLoaded()) bundle_->Unload(false);
}
