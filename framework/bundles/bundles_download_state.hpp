#pragma once
// The aggregate download status of a group of bundles, as screens show it.
#include <cmath>
#include <cstdint>

namespace HVFramework::Core::AssetBundles {

struct BundlesDownloadState {
    enum class Status {
        Cached = 0,
        Downloading = 1,
        ErrorNoInternetConnection = -1,
        ErrorDownloadFailed = -2,
        ErrorNoBundles = -3,
    };

    Status CurrentStatus = Status::Cached;
    std::int64_t AvailabSize = 0;  // bytes cached or downloaded
    std::int64_t TotalSize = 0;

    BundlesDownloadState() = default;
    BundlesDownloadState(Status status, std::int64_t ready, std::int64_t total)
        : CurrentStatus(status), AvailabSize(ready), TotalSize(total) {}

    // NaN for an empty group (0 of 0), as the division gives.
    float Progress() const { return static_cast<float>(AvailabSize) / static_cast<float>(TotalSize); }
    // The progress as a bar's fill: within 0..1, and 0 for an empty group (never NaN).
    float Fill() const {
        const float progress = Progress();
        if (!std::isfinite(progress) || progress < 0.0f) return 0.0f;
        return progress > 1.0f ? 1.0f : progress;
    }
};

}  // namespace HVFramework::Core::AssetBundles
