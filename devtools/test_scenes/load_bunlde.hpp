#pragma once
// LoadBunlde: when it starts, opens the bundle file "Assets/Datas/" + `bundleName` (bundle_file.hpp),
// logs the scene paths the bundle holds and loads `sceneName` additively (so this component stays to
// hear what follows). Every scene-loaded notice after that unloads the bundle; the objects and assets
// already loaded from it stay. Destroying the component unloads it too.
#include <memory>
#include <string>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/behaviour.hpp"

class LoadBunlde final : public Engine::Behaviour {
public:
    static constexpr const char* kFolder = "Assets/Datas/";

    std::string bundleName;
    std::string sceneName;

    void Start() override;
    void OnDestroy() override;

    const std::shared_ptr<Engine::AssetBundle>& bundle() const { return bundle_; }

    static void Reflect(auto& t) { t.Field("bundleName", &LoadBunlde::bundleName).Field("sceneName", &LoadBunlde::sceneName); }

private:
    std::shared_ptr<Engine::AssetBundle> bundle_;
    Engine::Connection sceneLoaded_;
};
