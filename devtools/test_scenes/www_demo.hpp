#pragma once
// WWWDemo: when it starts, begins a cached download of the authored address as version 0 (cache folder
// "0" of its own cache root, kCacheFolder in the temporary-cache folder) and waits frame by frame until
// it is done; then it logs the bundle it got or the download's error. The engine checks every download
// whole before it is cached or used, so the address comes with the CRC-32 of the file it serves.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/bundle_cache_loader.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tasks/task.hpp"

class WWWDemo final : public Engine::Behaviour {
public:
    static constexpr const char* kCacheFolder = "WWWDemo";
    static constexpr const char* kVersion = "0";

    std::string url;
    std::uint32_t crc = 0;

    void Start() override;

    const std::shared_ptr<Engine::BundleCacheLoader>& www() const { return www_; }
    bool done() const { return done_; }

    static void Reflect(auto& t) { t.Field("url", &WWWDemo::url).Field("crc", &WWWDemo::crc); }

private:
    Engine::IEnumerator Download();

    std::shared_ptr<Engine::BundleCacheLoader> www_;
    bool done_ = false;
};
