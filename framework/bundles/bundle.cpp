#include "framework/bundles/bundle.hpp"

namespace HVFramework::Core::AssetBundles {

Engine::Hash128 Bundle::Hash128() const { return Engine::Hash128::Parse(Hash).value_or(Engine::Hash128{}); }

}  // namespace HVFramework::Core::AssetBundles
