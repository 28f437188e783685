#pragma once
// One upload progress report: handed to the upload callback on the main thread after each block written.
#include <cstdint>

namespace HVFramework::Network::HttpClient {

class UploadStatusMessage {
public:
    UploadStatusMessage() = default;
    UploadStatusMessage(std::int64_t contentLength, std::int64_t totalContentUploaded, std::int64_t contentUploadedThisRound)
        : contentLength_(contentLength),
          totalContentUploaded_(totalContentUploaded),
          contentUploadedThisRound_(contentUploadedThisRound) {}

    // Bytes: the whole body, written so far, written in the step just reported.
    std::int64_t ContentLength() const { return contentLength_; }
    std::int64_t TotalContentUploaded() const { return totalContentUploaded_; }
    std::int64_t ContentUploadedThisRound() const { return contentUploadedThisRound_; }

    // TotalContentUploaded / ContentLength * 100, truncated; 100 for an empty body.
    int PercentageComplete() const {
        if (contentLength_ < 1) return 100;
        return static_cast<int>(static_cast<double>(totalContentUploaded_) / static_cast<double>(contentLength_) * 100.0);
    }

private:
    std::int64_t contentLength_ = 0;
    std::int64_t totalContentUploaded_ = 0;
    std::int64_t contentUploadedThisRound_ = 0;
};

}  // namespace HVFramework::Network::HttpClient
