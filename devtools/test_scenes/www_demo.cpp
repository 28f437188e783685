/*
 * Downloads one bundle through the engine's cache in a coroutine and logs how it ended. Start
 * installs the HTTP fetcher before the coroutine begins, and Download keeps the loader in www_,
 * where other code can read it.
 */
#include "devtools/test_scenes/www_demo.hpp"

#include <filesystem>

#include "engine/app/application.hpp"
#include "engine/bundles/content_cache.hpp"
#include "engine/bundles/hash128.hpp"
#include "engine/core/log.hpp"
#include "framework/bundles/bundle_http_fetcher.hpp"

void WWWDemo::Start() {
    // Also where no bundle manager has started (a developer scene of its own): installing twice is harmless.
    HVFramework::Core::AssetBundles::InstallBundleHttpFetcher();
    StartCoroutine(Download());
}

Engine::IEnumerator WWWDemo::Download() {
    auto cache = std::make_shared<Engine::ContentCache>(std::filesystem::path(Engine::Application::temporaryCachePath()) /
                                                        kCacheFolder);
    www_ = Engine::BundleCacheLoader::LoadFromCacheOrDownload(cache, url, kVersion, Engine::Hash128{}, crc);
    while (!www_->isDone()) co_await Engine::NextFrame{};
    // Done means finished, not successful: it is set before the error is looked at, so a failed
    // download counts as done too. A loader with neither an error nor a bundle logs nothing.
    done_ = true;
    if (!www_->error().empty()) {
        Engine::Debug::LogError("WWWDemo: " + url + ": " + www_->error(), this);
    } else if (www_->assetBundle()) {
        Engine::Debug::Log("WWWDemo: " + url + " gave the bundle " + www_->assetBundle()->name(), this);
    }
}
