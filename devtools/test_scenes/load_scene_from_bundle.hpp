#pragma once
// LoadSceneFromBundle: when it starts, opens the bundle file kBundlePath (bundle_file.hpp) and loads its
// scene kScene additively. The bundle stays loaded until the component is destroyed.
#include <memory>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/scene/behaviour.hpp"

class LoadSceneFromBundle final : public Engine::Behaviour {
public:
    static constexpr const char* kBundlePath = "Assets/Bundles/StandaloneWindows/region1";
    static constexpr const char* kScene = "Scene1";

    void Start() override;
    void OnDestroy() override;

    const std::shared_ptr<Engine::AssetBundle>& bundle() const { return bundle_; }

private:
    std::shared_ptr<Engine::AssetBundle> bundle_;
};
