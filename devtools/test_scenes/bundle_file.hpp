#pragma once
// Opens a bundle file of the developer scenes: `relativePath` ("Assets/Datas/<name>") inside the app's
// streaming-assets folder. A path that leaves that folder, or a missing or damaged file, is one error
// naming the path and the reason (with `context`), and answers nullptr.
#include <memory>
#include <string>

#include "engine/bundles/asset_bundle.hpp"
#include "engine/core/object.hpp"

namespace DevTools {

std::shared_ptr<Engine::AssetBundle> LoadBundleFile(const std::string& relativePath, const Engine::Object* context);

}  // namespace DevTools
