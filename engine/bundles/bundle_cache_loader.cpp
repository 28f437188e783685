/*
 * Settles where a bundle comes from and reads single shipped files. An address without a scheme or
 * a cached version is opened during the call, so the returned loader is already finished;
 * otherwise it holds a web request that its accessors forward to. ReadShippedFile works apart from
 * the loader and returns a file's bytes only once its resolved path proves to lie under the
 * streaming assets folder.
 */
#include "engine/bundles/bundle_cache_loader.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/app/application.hpp"

namespace Engine {

namespace fs = std::filesystem;

std::shared_ptr<BundleCacheLoader> BundleCacheLoader::LoadFromCacheOrDownload(std::shared_ptr<ContentCache> cache,
                                                                              std::string url, std::string code,
                                                                              Hash128 hash, std::uint32_t crc,
                                                                              BundleLimits limits) {
    auto loader = std::make_shared<BundleCacheLoader>();
    if (url.find("://") == std::string::npos) {
        std::string error;
        loader->bundle_ = AssetBundle::LoadFromFile(url, crc, limits, error);
        if (!loader->bundle_) loader->error_ = fmt::format("{}: {}", url, error);
        return loader;
    }
    if (cache && cache->HasVersion(code)) {
        std::string error;
        loader->bundle_ = AssetBundle::LoadFromFile(cache->BundlePath(code).string(), crc, limits, error);
        if (!loader->bundle_) {
            // This call still ends with an error and does not turn to a download itself.
            cache->Remove(code);
            loader->error_ = fmt::format("the cached copy was refused and deleted: {}", error);
        }
        return loader;
    }
    loader->request_ = BundleWebRequest::Get(std::move(cache), std::move(url), std::move(code), hash, crc, limits);
    return loader;
}

void BundleCacheLoader::Dispose() {
    // Only a pending download is aborted; a bundle that is already loaded stays mounted.
    if (request_ && !request_->isDone()) request_->Abort();
}

std::optional<std::string> ReadShippedFile(const std::string& pathOrUrl, std::string& error) {
    std::string path = pathOrUrl;
    if (pathOrUrl.find("://") != std::string::npos) {
        path = BundleTransport::FilePathOf(pathOrUrl);
        if (path.empty()) {
            error = fmt::format("{} is not a shipped file", pathOrUrl);
            return std::nullopt;
        }
    }
    fs::path p(path);
    // Compares whole path parts, so "a..b" is accepted while "a/../b" is refused even though it
    // would stay inside.
    for (const auto& part : p)
        if (part == "..") {
            error = fmt::format("{} leaves the shipped folder", pathOrUrl);
            return std::nullopt;
        }
    std::error_code ec;
    // Both paths are made absolute with symbolic links resolved, so a link inside the folder that
    // points elsewhere fails the comparison below.
    fs::path root = fs::weakly_canonical(fs::absolute(Application::streamingAssetsPath(), ec), ec);
    fs::path full = fs::weakly_canonical(fs::absolute(p, ec), ec);
    // The file lies inside when all parts of root are matched. Comparing parts, not text, tells
    // "/app/data2/x" from root "/app/data".
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end()) {
        error = fmt::format("{} is outside the shipped folder {}", pathOrUrl, root.string());
        return std::nullopt;
    }
    std::ifstream in(full, std::ios::binary);
    // A directory can open as a stream on some platforms, hence the regular file test.
    if (!in || !fs::is_regular_file(full, ec)) {
        error = fmt::format("404 Not Found: {}", full.string());
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace Engine
