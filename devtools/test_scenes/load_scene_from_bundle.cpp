/*
 * Start opens the bundle and requests the scene only if that succeeded; OnDestroy unloads whatever
 * bundle is still loaded.
 */
#include "devtools/test_scenes/load_scene_from_bundle.hpp"

#include "devtools/test_scenes/bundle_file.hpp"
#include "engine/scene/scene_manager.hpp"

void LoadSceneFromBundle::Start() {
    bundle_ = DevTools::LoadBundleFile(kBundlePath, this);
    if (bundle_) Engine::SceneManager::LoadSceneAsync(kScene, Engine::LoadSceneMode::Additive);
}

void LoadSceneFromBundle::OnDestroy() {
    if (bundle_ && bundle_->isLoaded()) bundle_->Unload(false);
}
