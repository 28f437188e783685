/*
 * Answers whether content bundles are loaded or cached, and turns requests for missing ones into
 * queued downloads or load coroutines. Initialize comes first: it settles the configuration and
 * cache root, builds the cache and starts ManifestTask; until a manifest is held, lookups by
 * bundle find nothing. Request and Cache both feed _downloadQueue, while _loadedList records use
 * order and decides which bundle is unloaded. The lists hold plain pointers to states owned by
 * _bundlesStates. Clean-up works on folder names, matching them against the codes computed from
 * each bundle's name and hash.
 */
#include "framework/bundles/bundles.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/application.hpp"
#include "engine/bundles/bundle_cache_loader.hpp"
#include "engine/core/log.hpp"
#include "framework/app/app_framework.hpp"
#include "framework/bundles/bundle_http_fetcher.hpp"
#include "framework/core/build_info.hpp"
#include "framework/util/utils_hash.hpp"

namespace HVFramework::Core::AssetBundles {

namespace fs = std::filesystem;

// The manifest is searched with the bare asset name; LoadAsset adds this prefix only for the
// lookup inside the loaded bundle.
std::string Bundles::AssetNamePrefix;

// The body runs before any member is destroyed, so the manager has already given up the flag while
// its maps and lists are torn down.
Bundles::~Bundles() { _alive.reset(); }

void Bundles::LogDownload(std::string_view message, std::string_view bundleName) {
    if (Framework::AppFramework::IsDemo()) Engine::Debug::Log(fmt::format("{}:{}", message, bundleName));
}

void Bundles::SetCachePath(std::string root) {
    if (_initialized) {
        Engine::Debug::LogWarning("Bundles: the cache root cannot change once the manager has started");
        return;
    }
    // An empty root means "not set": CachePath then answers with the default folder.
    _cachePath = std::move(root);
}

// A repeat call rebuilds nothing and only fires BundleLoadCompleted, so a late listener can still
// be told.
void Bundles::Initialize() {
    if (_initialized) {
        if (BundleLoadCompleted.HasListeners()) BundleLoadCompleted.Invoke();
        return;
    }
    _config.Reset(BundlesConfig::LoadAsset());
    if (!_config) {
        Engine::Debug::LogError("Dont found config ! (resource \"BundlesConfig\"; running on the built-in bundle settings)");
        // Keeps Config() non-null from here on; BundleLoaded and IncludedUrl use it without a
        // check.
        _builtInConfig = std::make_unique<BundlesConfig>();
    }
    Config()->Update();
    // Stores the resolved root, default included, so later calls to CachePath name the same folder
    // the cache was built on.
    _cachePath = CachePath();
    _cache = std::make_shared<Engine::ContentCache>(_cachePath);
    // Downloads then fail at once (the loading page offers its retry); the shipped bundles still load.
    if (!_cache->ready())
        Engine::Debug::LogError(fmt::format("Bundles: {}; nothing can be downloaded, only the bundles shipped with the app are used",
                                            _cache->problem()));
    InstallBundleHttpFetcher();
    // Set before the task starts, so a call that leads back here takes the early return instead of
    // building a second cache.
    _initialized = true;
    StartCoroutine(ManifestTask());
}

std::string Bundles::DefaultCachePath() {
    return (fs::path(Engine::Application::temporaryCachePath()) / "BundleCache").string();
}

std::string Bundles::CachePath() const { return _cachePath.empty() ? DefaultCachePath() : _cachePath; }

// The loaded asset wins over the built-in record. Before Initialize both are empty and the result
// is null.
BundlesConfig* Bundles::Config() const {
    if (BundlesConfig* c = _config.get()) return c;
    return _builtInConfig.get();
}

// Reads only the loaded asset, so the answer is false while the built-in settings are in use.
bool Bundles::ClearWeaponsCache() const {
    BundlesConfig* c = _config.get();
    return c && c->ClearCacheEnabled();
}

// States are keyed by the bundle's address, not its name: a copy of a manifest bundle is not found
// and throws.
BundlesState& Bundles::operator[](const Bundle* bundle) {
    auto it = _bundlesStates.find(bundle);
    if (it == _bundlesStates.end())
        throw std::out_of_range(fmt::format("Bundles: \"{}\" is not a bundle of the manifest", bundle ? bundle->Name : "(none)"));
    return *it->second;
}

std::string Bundles::PlatformUrl(std::string* error) const {
    BundlesConfig* c = Config();
    std::string server = c ? c->SeverUrl() : std::string();
    if (server.empty()) {
        // No server set: the bundles shipped in the streaming-assets folder serve, with no network.
        fs::path root = fs::absolute(Engine::Application::streamingAssetsPath()).lexically_normal();
        std::string text = root.string();
        while (!text.empty() && text.back() == '/') text.pop_back();
        return "file://" + text + "/" + BundlesConfig::kShippedServerFolder + "/";
    }
    // The server text is joined as it stands, so it must bring its own final slash. With version
    // "1.2", Android gets the server followed by "android/1.2/"; Windows has no version folder.
    std::string version = BuildInfo::AppVersion();
    switch (Engine::Application::platform()) {
        case Engine::RuntimePlatform::Android: return server + "android/" + version + "/";
        case Engine::RuntimePlatform::IPhonePlayer: return server + "ios/" + version + "/";
        case Engine::RuntimePlatform::WindowsPlayer: return server + "windows/";
        default:
            if (error) *error = "Unsupported bundle platform";
            return {};
    }
}

// The pointers returned belong to the manifest and last no longer than it does.
BundleList Bundles::StartupCacheBundles() const {
    BundleList out;
    if (!_manifest) return out;
    for (const auto& b : _manifest->Bundles)
        if (b->Cache || b->Preload) out.push_back(b.get());
    return out;
}

// A new hash under the same name gives another code, so a new version gets its own folder and the
// old one is no longer claimed.
std::string Bundles::BundleCode(const Bundle& bundle) { return Util::Utils::CalculateSha1Hash(bundle.Name + bundle.Hash); }

bool Bundles::IsBundleCode(std::string_view text) {
    if (text.size() != 40) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Once a manifest is held an empty list counts as ready, while one null or unlisted bundle makes
// the whole list not ready.
bool Bundles::IsReady(const BundleList& bundles) {
    if (!_manifest) return false;
    for (const Bundle* b : bundles)
        if (!IsReady(b)) return false;
    return true;
}

bool Bundles::IsReady(const Bundle* bundle) {
    // HasBundle is asked first because the index operator throws for a bundle it does not know.
    if (!_manifest || !HasBundle(bundle)) return false;
    return (*this)[bundle].IsReady();
}

bool Bundles::IsCached(const BundleList& bundles) {
    if (!_manifest) return false;
    for (const Bundle* b : bundles)
        if (!IsCached(b)) return false;
    return true;
}

bool Bundles::IsCached(const Bundle* bundle) {
    if (!_manifest || !HasBundle(bundle)) return false;
    return (*this)[bundle].IsCached();
}

BundlesDownloadState Bundles::GetDownloadState(const BundleList& bundles) {
    using Status = BundlesDownloadState::Status;
    // A total of 1 rather than 0 lets a caller divide available by total and get 0.
    if (!_manifest) return {Status::ErrorNoBundles, 0, 1};
    std::int64_t total = 0, available = 0;
    bool allCached = true, allNone = true, noInternet = false;
    for (const Bundle* b : bundles) {
        // Unlisted bundles add neither bytes nor errors, so a list of nothing else reports Cached
        // with 0 of 0.
        if (!HasBundle(b)) continue;
        BundlesState& s = (*this)[b];
        total += b->Size;
        available += s.AvailabeSize();
        if (!s.IsCached()) allCached = false;
        if (s.LastError() != BundlesState::Error::None) allNone = false;
        if (s.LastError() == BundlesState::Error::NoInternetConnection) noInternet = true;
    }
    // Cached means in the cache: bytes that have all arrived are not a bundle until they passed their
    // checks and were stored, and a refused file must never read as done.
    Status status;
    // One failed bundle turns the whole list into an error unless all are cached, and a missing
    // connection outranks other failures. Downloading only means that something is uncached and no
    // error is recorded; it does not prove that a transfer is running.
    if (allCached) status = Status::Cached;
    else if (allNone) status = Status::Downloading;
    else status = noInternet ? Status::ErrorNoInternetConnection : Status::ErrorDownloadFailed;
    return {status, available, total};
}

bool Bundles::Cache(const BundleList& bundles) {
    if (!_manifest) return false;
    bool all = true;
    // The call stands left of "&& all" so that it runs for every bundle. The other way round, the
    // first miss would keep the rest from being queued.
    for (const Bundle* b : bundles) all = Cache(b) && all;
    return all;
}

// True means already in the cache. A miss is queued and answers false, and asking again does not
// queue it twice.
bool Bundles::Cache(const Bundle* bundle) {
    if (!_manifest || !HasBundle(bundle)) return false;
    BundlesState& s = (*this)[bundle];
    if (s.IsCached()) return true;
    QueueDownload(&s);
    return false;
}

bool Bundles::Request(const BundleList& bundles) {
    if (!_manifest) return false;
    bool all = true;
    for (const Bundle* b : bundles) all = Request(b) && all;
    return all;
}

bool Bundles::Request(const Bundle* bundle) {
    if (!_manifest || !HasBundle(bundle)) return false;
    BundlesState& s = (*this)[bundle];
    // Repeat calls stop here and start nothing, so true can mean merely that the request was
    // recorded; IsReady tells whether the bundle is loaded.
    if (s.Requested) return true;
    s.Requested = true;
    if (s.IsReady()) {
        s.Touch();
        // Moves the bundle to the recently used end of _loadedList, away from eviction.
        BundleLoaded(s);
        return true;
    }
    // Already on disk but not in memory: only a load is needed, so nothing goes into the download
    // queue.
    if (s.IsCached()) {
        LogDownload("Bundle Cached,loading", bundle->Name);
        // A download that has just stored the version loads it itself.
        bool loading = s.www || s.engineWebRequest ||
                       std::find(_loadingList.begin(), _loadingList.end(), &s) != _loadingList.end();
        if (!loading) StartCoroutine(LoadTask(&s));
        return false;
    }
    LogDownload("Queueing Bundle", bundle->Name);
    QueueDownload(&s);
    return false;
}

const Bundle* Bundles::GetBundle(std::string_view name) const {
    if (!_manifest || !_manifest->BundleExists(name)) return nullptr;
    return _manifest->Get(name);
}

// Follows dependencies one level only and keeps each bundle at its first position: if A and B both
// depend on C, asking for A and B gives A, C, B. Unknown names are dropped.
BundleList Bundles::GetBundlesByName(const std::vector<std::string>& names, bool includeDependencies) const {
    BundleList out;
    if (!_manifest) return out;
    auto add = [&out](const Bundle* b) {
        if (b && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    };
    for (const std::string& name : names) {
        const Bundle* b = GetBundle(name);
        if (!b) continue;
        add(b);
        if (includeDependencies)
            for (const std::string& dep : b->Dependencies) add(GetBundle(dep));
    }
    return out;
}

// The given bundles appear in the result only if one of them is listed as a dependency.
BundleList Bundles::GetBundlesDependencies(const BundleList& bundles) const {
    std::vector<std::string> names;
    for (const Bundle* b : bundles) {
        if (!b) continue;
        for (const std::string& dep : b->Dependencies)
            if (std::find(names.begin(), names.end(), dep) == names.end()) names.push_back(dep);
    }
    return GetBundlesByName(names, false);
}

bool Bundles::CacheDirectoryExsits() const { return _cache && _cache->ready(); }

std::vector<std::string> Bundles::GetCacheDirectories() const {
    std::vector<std::string> out;
    if (!_cache) return out;
    for (const fs::path& p : _cache->Folders()) out.push_back(p.string());
    return out;
}

void Bundles::UncahceBundles(const BundleList& bundles) {
    if (!CacheDirectoryExsits() || !_manifest) return;
    std::vector<std::string> codes;
    for (const Bundle* b : bundles) {
        if (!HasBundle(b)) continue;
        codes.push_back(BundleCode(*b));
        BundlesState& s = (*this)[b];
        s.Unload();
        // Drops just the pointer; the state lives on in _bundlesStates. Left in the list, an
        // unloaded bundle would still count towards the limit.
        std::erase(_loadedList, &s);
    }
    DeleteBundlesByCode(codes);
}

void Bundles::DeleteBundlesByCode(const std::vector<std::string>& codes) {
    if (!CacheDirectoryExsits()) return;
    std::set<std::string, std::less<>> wanted(codes.begin(), codes.end());
    // Walks the folders that exist rather than the codes asked for, so a code without a folder is
    // simply ignored.
    for (const fs::path& folder : _cache->Folders()) {
        std::string name = folder.filename().string();
        if (!IsBundleCode(name) || !wanted.count(name)) continue;
        _cache->Remove(name);
    }
    // A clean-up is a reason to look at the folder again: what it holds now is what the states answer.
    _cache->Refresh();
}

// Only the version in the current manifest counts; a folder left by an older hash has another code
// and does not match.
bool Bundles::HasDownloadedBundle(std::string_view name) const {
    if (!_manifest) return false;
    const Bundle* b = _manifest->Get(name);
    if (!b || !CacheDirectoryExsits()) return false;
    std::string code = BundleCode(*b);
    for (const fs::path& folder : _cache->Folders())
        if (folder.filename() == code) return true;
    return false;
}

void Bundles::DeleteOldVersions(const Manifest& manifest) {
    // A manifest that lists nothing says nothing about what is old: the cache is left alone.
    if (manifest.Bundles.empty() || !CacheDirectoryExsits()) return;
    bool listed = false;
    std::vector<fs::path> folders = _cache->Folders(&listed);
    // Without confirmation that the folder was listed, nothing is deleted.
    if (!listed) return;
    std::set<std::string, std::less<>> claimed;
    for (const auto& b : manifest.Bundles) claimed.insert(BundleCode(*b));
    bool cleaned = false;
    for (const fs::path& folder : folders) {
        std::string name = folder.filename().string();
        if (!IsBundleCode(name) || claimed.count(name)) continue;
        std::string why;
        // Set before the removal is tried, so a failed one also leads to the refresh below.
        cleaned = true;
        // A folder that cannot be deleted is skipped; the others are still tried.
        if (!_cache->Remove(name, &why))
            Engine::Debug::LogWarning(fmt::format("Bundles: cannot delete the old version {}: {}", folder.string(), why));
    }
    if (cleaned) _cache->Refresh();
}

// A state already waiting keeps its place and the result is false.
bool Bundles::QueueDownload(BundlesState* state) {
    if (std::find(_downloadQueue.begin(), _downloadQueue.end(), state) != _downloadQueue.end()) return false;
    _downloadQueue.push_back(state);
    return true;
}

void Bundles::RemoveFromQueue(BundlesState* state) { std::erase(_downloadQueue, state); }

// _loadedList runs from least to most recently used. Bundles shipped with the app never enter it,
// so they are not evicted here.
void Bundles::BundleLoaded(BundlesState& state) {
    if (state.Bundle->Included) return;
    if (auto it = std::find(_loadedList.begin(), _loadedList.end(), &state); it != _loadedList.end()) {
        _loadedList.erase(it);
        _loadedList.push_back(&state);
        return;
    }
    _loadedList.push_back(&state);
    int limit = Config()->MaxLoadedBundles();
    // Each call adds at most one entry, so one eviction is enough: with a limit of 30, the 31st
    // bundle pushes out the front one. The limit must be at least 1, or the bundle just added may
    // itself be the front. The cast keeps the comparison signed.
    if (static_cast<int>(_loadedList.size()) > limit) {
        BundlesState* oldest = _loadedList.front();
        _loadedList.erase(_loadedList.begin());
        oldest->Unload();
    }
}

void Bundles::LogFailure(BundlesState& state, const std::string& reason) {
    // Only the latest reason is remembered: failures A, A, B, A give three warnings.
    if (state.lastLoggedFailure == reason) return;
    state.lastLoggedFailure = reason;
    Engine::Debug::LogWarning(fmt::format("Bundles: {}: {}", state.Bundle->Name, reason));
}

Engine::AssetBundle* Bundles::LoadedBundleForAsset(std::string_view assetName) {
    if (!_manifest) return nullptr;
    const Bundle* b = _manifest->FindBundleAsset(assetName);
    if (!b || !HasBundle(b)) return nullptr;
    BundlesState& s = (*this)[b];
    if (s.IsReady()) return s.AssetBundle.get();
    // Starts the load and answers null for now, so callers of LoadAsset have to ask again later.
    Request(b);
    return nullptr;
}

std::string Bundles::IncludedUrl(const Bundle& bundle) { return Config()->IncludeBundlesUrl() + bundle.Name; }

// A prefix test at position 0. Only the exact lower-case scheme counts as local; a plain path does
// not.
bool Bundles::NeedsNetwork(const std::string& url) const { return url.rfind("file://", 0) != 0; }

}  // namespace HVFramework::Core::AssetBundles
