#pragma once
// How bundle files are fetched: an address's body handed over in pieces on the main thread.
//  - "http://" and "https://": through the HTTP fetcher that the layer owning an HTTP client installs
//    (the framework installs one on its HTTP client; the engine has no network code of its own);
//  - "file://<absolute path>": a local file (the shipped folder as a bundle server), read in pieces of
//    kFilePieceBytes, one piece per frame (frame hook AfterUpdate "Bundles.FileFetch").
// Any other address is refused. After Abort no callback runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct FetchCallbacks {
    // A piece of the body, with the response's status and Content-Length (-1 when it had none).
    std::function<void(int status, std::int64_t contentLength, std::string_view bytes)> onData;
    // The end: an empty error means the whole body arrived (status is the response's, 0 for none).
    std::function<void(int status, std::string error)> onEnd;
};

class Fetch {
public:
    virtual ~Fetch() = default;
    virtual void Abort() = 0;
};

using HttpFetcher = std::function<std::unique_ptr<Fetch>(const std::string& url, FetchCallbacks callbacks)>;

namespace BundleTransport {

inline constexpr std::size_t kFilePieceBytes = 8u << 20;

// Configuration, kept across resets.
void SetHttpFetcher(HttpFetcher fetcher);
bool HasHttpFetcher();
// The fetch, or nullptr with `error` (unsupported address, no HTTP fetcher, unreadable file).
std::unique_ptr<Fetch> Start(const std::string& url, FetchCallbacks callbacks, std::string& error);
// The local path of a "file://" address; empty for any other address.
std::string FilePathOf(std::string_view url);

}  // namespace BundleTransport
}  // namespace Engine
