/*
 * Derives a bundle's status and byte count from what the state currently holds: a loaded bundle, a
 * cache loader or a web request. No status is stored, so when the manager's tasks set or clear
 * those pointers the answers change with them. SetLastError and SetReady also stamp the try time,
 * which Waiting reads.
 */
#include "framework/bundles/bundles_state.hpp"

#include <algorithm>

#include "engine/core/time.hpp"

namespace HVFramework::Core::AssetBundles {

BundlesState::BundlesState(const BundleRecord* bundle, std::shared_ptr<Engine::ContentCache> cache, std::string code)
    : Bundle(bundle), _cache(std::move(cache)), _code(std::move(code)) {}

bool BundlesState::IsCached() const {
    if (IsReady() || Bundle->Included) return true;
    return _cache && _cache->ready() && _cache->HasVersion(_code);
}

// A try stamped at 10.0 s holds this true until 12.0 s; the initial time of -1000 lets a new state
// be tried at once.
bool BundlesState::Waiting() const { return Engine::Time::realtimeSinceStartup() < _lastTryTime + kRetryWait; }

// The order of the tests is a priority: a cached bundle whose request is still set reports Cached,
// not Downloading.
BundlesState::Status BundlesState::CurrentStatus() const {
    if (IsReady()) return Status::Ready;
    if (IsLoading()) return Status::Loading;
    if (IsCached()) return Status::Cached;
    if (engineWebRequest) return Status::Downloading;
    return Status::Unknown;
}

std::int64_t BundlesState::AvailabeSize() const {
    if (IsCached()) return Bundle->Size;
    // Bytes count while they arrive. A download or load that ended without a bundle (refused, broken
    // off, given up) counts nothing, however much of it had arrived: nothing of it was kept.
    if (engineWebRequest) {
        if (engineWebRequest->isDone() && !engineWebRequest->assetBundle()) return 0;
        return std::min(engineWebRequest->downloadedBytes(), Bundle->Size);
    }
    if (www) {
        if (www->isDone() && !www->assetBundle()) return 0;
        return static_cast<std::int64_t>(www->progress() * static_cast<float>(Bundle->Size));
    }
    return 0;
}

void BundlesState::SetLastError(Error error) {
    _lastError = error;
    _lastTryTime = Engine::Time::realtimeSinceStartup();
}

void BundlesState::Touch() { LastUseTime = Engine::Time::realtimeSinceStartup(); }

void BundlesState::SetReady(std::shared_ptr<Engine::AssetBundle> bundle) {
    AssetBundle = std::move(bundle);
    SetLastError(Error::None);
    Touch();
}

void BundlesState::Unload() {
    if (!AssetBundle) return;
    AssetBundle->Unload(false);
    AssetBundle.reset();
    Requested = false;
}

}  // namespace HVFramework::Core::AssetBundles
