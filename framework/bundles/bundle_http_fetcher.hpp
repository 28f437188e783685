#pragma once
// Bundle downloads over the framework's HTTP client: installs the engine's HTTP fetcher
// (Engine::BundleTransport), which streams each response through the shared transport (kept-alive
// connections) and hands every read, as it arrives (at most kBundleBlockBytes each), to the engine's
// request on the main thread, from the HTTP dispatcher. Installed by the bundle manager at start;
// installing again changes nothing.
#include <cstddef>

namespace HVFramework::Core::AssetBundles {

inline constexpr int kBundleBlockBytes = 64 * 1024;

void InstallBundleHttpFetcher();

}  // namespace HVFramework::Core::AssetBundles
