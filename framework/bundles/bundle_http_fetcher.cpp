#include "framework/bundles/bundle_http_fetcher.hpp"

#include <memory>

#include "engine/bundles/bundle_transport.hpp"
#include "framework/network/http_client.hpp"

namespace HVFramework::Core::AssetBundles {
namespace {

namespace Http = HVFramework::Network::HttpClient;

class HttpBundleFetch : public Engine::Fetch {
public:
    struct Shared {
        Engine::FetchCallbacks callbacks;
        bool ended = false;
    };

    HttpBundleFetch(std::shared_ptr<Shared> shared, std::unique_ptr<Http::HttpClient> client)
        : shared_(std::move(shared)), client_(std::move(client)) {}
    ~HttpBundleFetch() override { Abort(); }
    void Abort() override {
        if (shared_->ended) return;
        shared_->ended = true;
        client_->Abort();
    }

private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<Http::HttpClient> client_;
};

std::unique_ptr<Engine::Fetch> Start(const std::string& url, Engine::FetchCallbacks callbacks) {
    auto shared = std::make_shared<HttpBundleFetch::Shared>();
    shared->callbacks = std::move(callbacks);
    auto client = std::make_unique<Http::HttpClient>();
    client->SetDownloadBlockSize(kBundleBlockBytes);
    // The download's bytes and progress follow every read, so a slow transfer is seen moving (group
    // sizes, the manager's stall check) rather than only once per block.
    client->SetReportEachRead(true);
    // The manager gives up on a stalled download itself (DownloadTimeout, on the engine's clock).
    client->SetReadWriteTimeout(-1);
    std::weak_ptr<HttpBundleFetch::Shared> weak = shared;
    client->GetByteArray(url, Http::HttpCompletionOption::StreamResponseContent,
                         [weak](const Http::HttpResponseMessage<Http::ByteArray>& m) {
                             std::shared_ptr<HttpBundleFetch::Shared> s = weak.lock();
                             if (!s || s->ended) return;
                             if (m.Exception()) {
                                 s->ended = true;
                                 std::string what = m.Exception()->what();
                                 if (s->callbacks.onEnd) s->callbacks.onEnd(m.StatusCode(), what.empty() ? "transfer failed" : what);
                                 return;
                             }
                             const auto& data = m.Data();
                             std::size_t n = data ? data->size() : 0;
                             if (n > 0 && s->callbacks.onData) {
                                 s->callbacks.onData(m.StatusCode(), m.ContentLength(),
                                                     std::string_view(reinterpret_cast<const char*>(data->data()), n));
                                 if (s->ended) return;
                             }
                             // Every read comes as it arrives and is never empty: the empty report is the body's end.
                             if (n == 0) {
                                 s->ended = true;
                                 if (s->callbacks.onEnd) s->callbacks.onEnd(m.StatusCode(), {});
                             }
                         });
    return std::make_unique<HttpBundleFetch>(shared, std::move(client));
}

}  // namespace

void InstallBundleHttpFetcher() {
    if (!Engine::BundleTransport::HasHttpFetcher()) Engine::BundleTransport::SetHttpFetcher(&Start);
}

}  // namespace HVFramework::Core::AssetBundles
