// The manager's resumable tasks (manifest, set-up, loads, downloads) and its per-frame pass.
#include <algorithm>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/bundles/bundle_cache_loader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/mathf.hpp"
#include "framework/bundles/bundles.hpp"
#include "framework/bundles/engine_web_request_disposer.hpp"
#include "framework/core/coroutine.hpp"

namespace HVFramework::Core::AssetBundles {
namespace {

// Strips white space from both ends, so a text of nothing else comes back empty, which
// ManifestTask reports apart from bad JSON. A byte-order mark, a space, {} and a line feed are 7
// bytes: b moves to 4, e to 6, and the two braces are returned.
std::string Trim(const std::string& text) {
    auto space = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    std::size_t b = 0, e = text.size();
    // A byte-order mark counts as white space at the start.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) b = 3;
    while (b < e && space(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && space(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

using BundleTask = HVFramework::Core::Coroutine<std::shared_ptr<Engine::AssetBundle>>;

}  // namespace

// Reads, trims and parses the shipped manifest, then hands it to SetupTask. A missing or empty
// file is a warning and a malformed one an error; in each of these cases _manifest stays unset by
// this task, and PerFramePass does nothing without it.
Engine::IEnumerator Bundles::ManifestTask() {
    BundlesConfig* config = Config();
    std::string path = config->IncludeBundlesUrl() + config->ManifestName();
    // The shipped file is read as the web loader would: it is there from the next frame.
    co_yield nullptr;
    std::string error;
    std::optional<std::string> text = Engine::ReadShippedFile(path, error);
    if (!text) {
        Engine::Debug::LogWarning(fmt::format("Bundles: no manifest ({}); running on the shipped content", error));
        co_return;
    }
    std::string trimmed = Trim(*text);
    if (trimmed.empty()) {
        Engine::Debug::LogWarning(fmt::format("Bundles: the manifest {} is empty; running on the shipped content", path));
        co_return;
    }
    std::optional<Manifest> manifest = Manifest::Parse(trimmed, path, error);
    if (!manifest) {
        Engine::Debug::LogError(fmt::format("Bundles: {}; no bundle is used", error));
        co_return;
    }
    // Parse does not fill the name index, so it is built here before anyone can look a bundle up
    // by name.
    manifest->Setup();
    // SetupTask may run over several frames after this task has ended, so it takes shared
    // ownership of the manifest rather than a reference to a local.
    auto shared = std::make_shared<Manifest>(std::move(*manifest));
    StartCoroutine(SetupTask(shared));
}

// Makes one state per record and loads the shipped bundles marked for preloading, one after
// another. The states are gathered in a local map and published together with the manifest at the
// end, so a set-up that is refused leaves the manager's own map untouched.
Engine::IEnumerator Bundles::SetupTask(std::shared_ptr<Manifest> manifest) {
    if (_manifest) {
        Engine::Debug::LogError("Changing manifest isn't supported");
        co_return;
    }
    DeleteOldVersions(*manifest);
    std::map<const Bundle*, std::shared_ptr<BundlesState>> states;
    for (const auto& record : manifest->Bundles) {
        auto state = std::make_shared<BundlesState>(record.get(), _cache, BundleCode(*record));
        if (record->Preload && record->Included) {
            BundleTask task(this, IncludedLoad(record.get()));
            // Waits only when the nested load did not finish at once. A failed load yields a null
            // bundle, so both HasValue and Value are tested; the state is then still recorded,
            // just not ready.
            if (!task.IsFinished()) co_yield static_cast<Engine::Coroutine>(task);
            if (task.HasValue() && task.Value()) {
                state->SetReady(task.Value());
                BundleReady.Invoke(record->Name);
            }
        }
        states[record.get()] = std::move(state);
    }
    // Asked again because the preloads above can yield, and another set-up may have published its
    // manifest in the meantime.
    if (_manifest) {
        Engine::Debug::LogError("Changing manifest isn't supported");
        co_return;
    }
    // The records are held by shared_ptr, so moving the manifest does not move them: the raw
    // Bundle pointers in the states, in the map's keys and in the name index stay good.
    _manifest = std::move(*manifest);
    _bundlesStates = std::move(states);
    // Gives the app five idle seconds before PerFramePass may begin background caching.
    _idleTime = 5.0f;
    BundleLoadCompleted.Invoke();
}

// Loads one shipped bundle, polling the loader once a frame, and yields the bundle as its last
// value. That value is null on failure, after the error is logged, so callers must test it. Both
// SetupTask and LoadTask wait on it through a BundleTask.
Engine::IEnumerator Bundles::IncludedLoad(const Bundle* bundle) {
    auto loader = Engine::BundleCacheLoader::LoadFromCacheOrDownload(_cache, IncludedUrl(*bundle), BundleCode(*bundle),
                                                                     bundle->Hash128(), bundle->CRC, _limits);
    while (!loader->isDone()) co_yield nullptr;
    std::shared_ptr<Engine::AssetBundle> result = loader->assetBundle();
    if (!result) Engine::Debug::LogError(fmt::format("Bundles: the shipped bundle {} cannot be loaded: {}", bundle->Name, loader->error()));
    co_yield result;
}

Engine::IEnumerator Bundles::LoadTask(BundlesState* state) {
    const Bundle* bundle = state->Bundle;
    if (bundle->Included) {
        BundleTask task(this, IncludedLoad(bundle));
        if (!task.IsFinished()) co_yield static_cast<Engine::Coroutine>(task);
        if (task.HasValue() && task.Value()) {
            _idleTime = Config()->IdleTime();
            // The state may have become ready while this task waited; the extra copy is then
            // unloaded and the one in use is kept.
            if (state->IsReady()) task.Value()->Unload(false);
            else state->SetReady(task.Value());
            BundleReady.Invoke(bundle->Name);
        } else {
            QueueDownload(state);
        }
        co_return;
    }
    // Whatever ends the task (also a stop), the state no longer refers to the loader.
    struct EndOfLoad {
        Bundles* self;
        BundlesState* state;
        // Expires with the manager. The destructor may run as late as that, when self and state
        // can no longer be touched, so it tests this first.
        std::weak_ptr<bool> alive;
        ~EndOfLoad() {
            if (alive.expired()) return;
            state->www.reset();
            std::erase(self->_loadingList, state);
        }
    } end{this, state, _alive};

    LogDownload("Load from cache", bundle->Name);
    // While this list holds anything, PerFramePass starts no download and keeps the idle time
    // full, so loads from the cache go first.
    _loadingList.push_back(state);
    std::string urlError;
    std::string base = PlatformUrl(&urlError);
    state->www = Engine::BundleCacheLoader::LoadFromCacheOrDownload(_cache, base + bundle->Name, BundleCode(*bundle),
                                                                    bundle->Hash128(), bundle->CRC, _limits);
    _idleTime = Config()->IdleTime();
    while (!state->www->isDone()) co_yield nullptr;
    // Taken off before the outcome is handled, so listeners called below do not find it still
    // listed as loading. The second erase in EndOfLoad then finds nothing, which is harmless.
    std::erase(_loadingList, state);
    // A second owner, so the loader outlives the reset of state->www further down.
    std::shared_ptr<Engine::BundleCacheLoader> www = state->www;
    // A load that failed or had to download is a reason to read the cache folder again; one that
    // loaded the cached copy changed nothing there.
    if (!www->fromCache() || !www->error().empty() || !www->assetBundle()) _cache->Refresh();
    if (www->error().empty() && www->assetBundle()) {
        _idleTime = Config()->IdleTime();
        LogDownload("Bundle Loaded", bundle->Name);
        if (state->IsReady()) www->assetBundle()->Unload(false);  // loaded meanwhile: one copy is enough
        else state->SetReady(www->assetBundle());
        // Forgetting the last text lets a later failure be logged again, even one with the same
        // reason.
        state->lastLoggedFailure.clear();
        BundleLoaded(*state);
        BundleReady.Invoke(bundle->Name);
    } else if (www->error().empty()) {
        state->www.reset();
        // This also stamps the try time, and PerFramePass passes over a queued state while Waiting
        // holds, so the download does not follow at once. The error branch below leaves the try
        // time as it was.
        state->SetLastError(BundlesState::Error::InvalidBundle);
        LogDownload("Load Bundle invaild", bundle->Name);
        QueueDownload(state);
    } else {
        LogDownload("Load error", bundle->Name);
        LogFailure(*state, "Load error: " + www->error());
        QueueDownload(state);
    }
}

// Downloads one queued bundle into the cache and makes it ready. The early exits record an error
// and return; a requested bundle then stays queued, and PerFramePass starts a new task for it once
// kRetryWait has passed. EndOfDownload does the clean-up on each way out, so a new exit needs none
// of its own.
Engine::IEnumerator Bundles::DownloadTask(BundlesState* state) {
    // Whatever ends the task (also a stop): the state no longer refers to the request, a bundle that
    // nobody asked for leaves the queue (a requested one stays, for its retry), and a download that
    // started is a reason to read the cache folder again.
    struct EndOfDownload {
        Bundles* self;
        BundlesState* state;
        std::weak_ptr<bool> alive;
        bool started = false;
        ~EndOfDownload() {
            if (alive.expired()) return;
            // A task stopped halfway leaves its transfer running unless it is aborted here; after
            // a normal end the pointer is already null.
            if (state->engineWebRequest && !state->engineWebRequest->isDone()) state->engineWebRequest->Abort();
            state->engineWebRequest.reset();
            if (!state->Requested) self->RemoveFromQueue(state);
            if (started) self->_cache->Refresh();
        }
    } end{this, state, _alive};

    const Bundle* bundle = state->Bundle;
    auto status = state->CurrentStatus();
    // The bundle may have been loaded or cached since it was queued; there is then nothing to
    // fetch and it leaves the queue even if requested.
    if (!IsAppValid() || status == BundlesState::Status::Ready || status == BundlesState::Status::Cached) {
        RemoveFromQueue(state);
        co_return;
    }
    BundlesConfig* config = Config();
    // The task keeps its own reference to the record, so the progress and error written below stay
    // valid even when the list has dropped it.
    auto record = std::make_shared<DebugWWW>();
    record->bundleName = bundle->Name;
    _debugWWWs.push_back(record);
    if (static_cast<int>(_debugWWWs.size()) > config->DebugWWWMaxCount()) _debugWWWs.pop_back();

    std::string urlError;
    std::string base = PlatformUrl(&urlError);
    if (base.empty()) {
        // Stamping the try time is what spaces the retries: without it the next pass could start
        // this bundle again straight away.
        state->SetLastError(BundlesState::Error::DownloadFailed);
        record->error = urlError;
        LogFailure(*state, urlError);
        co_return;
    }
    if (!_cache->ready()) {
        // Said once with its reason at Initialize; each bundle's failure is one warning.
        state->SetLastError(BundlesState::Error::DownloadFailed);
        record->error = fmt::format("the content cache folder {} cannot be used", _cache->root().string());
        LogFailure(*state, record->error);
        co_return;
    }
    std::string url = base + bundle->Name;
    // The shipped folder serves without a network.
    bool needsNetwork = NeedsNetwork(url);
    if (needsNetwork && Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        state->SetLastError(BundlesState::Error::NoInternetConnection);
        record->error = "NoInternet";
        LogDownload("NoInternet", bundle->Name);
        LogFailure(*state, "NoInternet");
        co_return;
    }

    auto request = Engine::BundleWebRequest::Get(_cache, url, BundleCode(*bundle), bundle->Hash128(), bundle->CRC, _limits);
    state->engineWebRequest = request;
    // Set only now, so the exits above do not cause the cache folder to be read again.
    end.started = true;
    // Clears the error of the previous try, so callers do not see an old failure while this
    // transfer runs.
    state->SetLastError(BundlesState::Error::None);
    float lastProgress = request->progress();
    // The timeout measures the time without progress, not the whole download. With a timeout of 10
    // s and progress stuck at 0.40 since 100 s, the pass at 110 s gives up; had it moved to 0.41
    // at 105 s, the clock would have restarted there.
    float stallStart = Engine::Time::realtimeSinceStartup();
    LogDownload("Start Download", bundle->Name);

    while (!request->isDone()) {
        float progress = request->progress();
        record->progress = progress;
        float now = Engine::Time::realtimeSinceStartup();
        if (progress < 1.0f && Engine::Mathf::Approximately(progress, lastProgress) &&
            now - stallStart >= config->DownloadTimeout()) {
            LogDownload("Download Timeout ", bundle->Name);
            record->error = "Timeout";
            state->SetLastError(BundlesState::Error::DownloadFailed);
            if (!request->isDone()) {
                // Given up: the transfer is aborted and its partial file deleted.
                request->Abort();
                LogDownload("Download break", bundle->Name);
                LogFailure(*state, fmt::format("Download Timeout: no progress for {} s", config->DownloadTimeout()));
                co_return;
            }
        }
        // At full progress the clock restarts on each pass, so the wait between the last byte and
        // isDone cannot time out.
        if (!Engine::Mathf::Approximately(progress, lastProgress) || progress >= 1.0f) stallStart = now;
        record->timeoutTime = now - stallStart;
        lastProgress = progress;
        LogDownload(fmt::format("Download progress:{:.2f},bytes:{}", progress, request->downloadedBytes()), bundle->Name);
        co_yield nullptr;
    }

    // Three ways to end: no error, with or without a usable bundle; a file that was refused; and a
    // transfer that failed. The last two differ in the error recorded, InvalidBundle against a
    // network or download failure.
    if (request->error().empty()) {
        BundleCached.Invoke(bundle->Name);
        std::shared_ptr<Engine::AssetBundle> loaded = request->assetBundle();
        if (loaded) {
            // The idle time decides how soon PerFramePass may cache more in the background, so a
            // bundle a caller asked for and one fetched in the background set different waits.
            if (state->Requested) {
                _idleTime = config->IdleTime();
                LogDownload("Bundle Requested Finished", bundle->Name);
            } else {
                LogDownload("Bundle Cache Finished", bundle->Name);
                _idleTime = config->CacheIdleTime();
            }
            if (state->IsReady()) loaded->Unload(false);  // loaded meanwhile: one copy is enough
            else state->SetReady(loaded);
            state->lastLoggedFailure.clear();
            // Has to be done here, since EndOfDownload leaves requested bundles in the queue.
            RemoveFromQueue(state);
            BundleLoaded(*state);
            BundleReady.Invoke(bundle->Name);
        } else {
            state->engineWebRequest.reset();
            _idleTime = config->ErrorIdleTime();
            state->SetLastError(BundlesState::Error::InvalidBundle);
            LogDownload("Bundle Invalid", bundle->Name);
            LogFailure(*state, "Bundle Invalid");
        }
    } else if (request->refused()) {
        // The server's file is not the bundle the manifest describes.
        _idleTime = config->ErrorIdleTime();
        state->SetLastError(BundlesState::Error::InvalidBundle);
        record->error = request->error();
        LogDownload("Bundle Invalid", bundle->Name);
        LogFailure(*state, request->error());
    } else {
        // Reachability is asked again because the network may have gone during the transfer. An
        // address that needs no network counts as reachable, so its failure is reported as
        // DownloadFailed.
        bool reachable = !needsNetwork ||
                         Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable;
        if (reachable) {
            state->SetLastError(BundlesState::Error::DownloadFailed);
            record->error = request->error();
            LogDownload("Download Failed", bundle->Name);
            LogFailure(*state, "Download Failed: " + request->error());
        } else {
            state->SetLastError(BundlesState::Error::NoInternetConnection);
            record->error = "NoInternet";
            LogDownload("NoInternet", bundle->Name);
            LogFailure(*state, "NoInternet");
        }
        _idleTime = config->ErrorIdleTime();
    }
    // Cleared before the handover: the disposer keeps a finished request for as long as the state
    // still refers to it.
    state->engineWebRequest.reset();
    EngineWebRequestDisposer::AddRequestToDisposer(request, state);
}

// Decides once a frame what runs next, in strict order: loads from the cache, then queued
// downloads, then background caching. Each stage returns before the next, so the idle time counts
// down only when both lists are empty.
void Bundles::PerFramePass() {
    // An unusable cache does not hold the queue up: its downloads fail at once, so callers see the failure.
    if (!IsAppValid() || !_cache || !_manifest || _manifest->Bundles.empty()) return;
    BundlesConfig* config = Config();
    if (!_loadingList.empty()) {
        _idleTime = config->IdleTime();
        return;
    }
    if (!_downloadQueue.empty()) {
        if (std::any_of(_downloadQueue.begin(), _downloadQueue.end(), [](BundlesState* s) { return s->Requested; }))
            _idleTime = config->IdleTime();
        // Gathered before anything is started, because DownloadTask can remove states from the
        // queue this loop walks over.
        std::vector<BundlesState*> candidates;
        int running = 0;
        for (BundlesState* s : _downloadQueue) {
            if (!s->engineWebRequest && !s->Waiting()) candidates.push_back(s);
            if (!s->IsCached() && s->engineWebRequest) ++running;
        }
        // With MaxConnection 4 and one download running, three candidates start, in queue order.
        // If the limit has dropped below the running count, free is negative and none start.
        int free = config->MaxConnection() - running;
        for (int i = 0; i < free && i < static_cast<int>(candidates.size()); ++i) StartCoroutine(DownloadTask(candidates[i]));
        return;
    }
    // Unscaled time keeps the countdown going when game time is paused. From 5.0 at 0.02 s a frame
    // it takes about 250 frames to run out. Once below zero it stays there, and DoCustomCache is
    // called on each pass until the idle time is refilled or a list fills.
    if (_idleTime >= 0) _idleTime -= Engine::Time::unscaledDeltaTime();
    if (_idleTime < 0 && config->AutoCacheEnabled()) DoCustomCache();
}

}  // namespace HVFramework::Core::AssetBundles
