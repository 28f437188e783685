#pragma once
// The provider types the configuration may name in "regProviders": a table from type name to a maker
// of a new provider. Provider code registers its type when its module registers its types; the ad
// manager looks the names up at Initialize. The table is code, like the engine's type registry, so it
// outlives engine resets.
#include <functional>
#include <memory>
#include <string>

#include "framework/services/ads/i_provider.hpp"

namespace HVFramework::Services::AdsModule {

using ProviderFactory = std::function<std::shared_ptr<IProvider>()>;

// Registering a name again replaces its maker.
void RegisterProviderType(const std::string& typeName, ProviderFactory factory);
void UnregisterProviderType(const std::string& typeName);
// A new provider of the named type; throws std::runtime_error naming the type when it is not registered
// or its maker fails or makes nothing.
std::shared_ptr<IProvider> CreateProvider(const std::string& typeName);

}  // namespace HVFramework::Services::AdsModule
