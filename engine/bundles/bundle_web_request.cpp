/*
 * Get opens the partial file and starts the transfer, OnData appends and checksums each piece, and
 * OnEnd verifies the result, stores it in the cache and loads it. Every way of failing goes
 * through Fail, which cleans up and, like success, ends in Finish. Once done_ is set, late
 * callbacks and further failures are ignored, so the first outcome stands.
 */
#include "engine/bundles/bundle_web_request.hpp"

#include <fmt/format.h>
#include <zlib.h>

namespace Engine {

namespace fs = std::filesystem;

// Never returns null: a request that fails during setup comes back already done, so callers look
// at isDone and error instead of the pointer.
std::shared_ptr<BundleWebRequest> BundleWebRequest::Get(std::shared_ptr<ContentCache> cache, std::string url,
                                                        std::string code, Hash128 hash, std::uint32_t crc,
                                                        BundleLimits limits) {
    std::shared_ptr<BundleWebRequest> r(new BundleWebRequest());
    r->cache_ = std::move(cache);
    r->url_ = std::move(url);
    r->code_ = std::move(code);
    r->hash_ = hash;
    r->crc_ = crc;
    r->limits_ = limits;
    r->runningCrc_ = crc32(0L, Z_NULL, 0);
    if (!r->cache_ || !r->cache_->ready()) {
        r->Fail("the content cache is not ready");
        return r;
    }
    r->partial_ = r->cache_->PartialPath(r->code_);
    if (r->partial_.empty()) {
        r->Fail(fmt::format("\"{}\" is not a cache version code", r->code_));
        return r;
    }
    // Truncation drops what an earlier download of the same code may have left, which would
    // otherwise be mixed into this body.
    r->out_.open(r->partial_, std::ios::binary | std::ios::trunc);
    if (!r->out_) {
        r->Fail(fmt::format("cannot write {}", r->partial_.string()));
        return r;
    }
    // The callbacks hold a weak token and a plain pointer. A shared pointer to the request could
    // form a cycle, since the request owns the fetch and the fetch may own the callbacks.
    std::weak_ptr<bool> alive = r->alive_;
    BundleWebRequest* self = r.get();
    FetchCallbacks callbacks;
    callbacks.onData = [alive, self](int status, std::int64_t length, std::string_view bytes) {
        if (alive.lock()) self->OnData(status, length, bytes);
    };
    callbacks.onEnd = [alive, self](int status, std::string error) {
        if (alive.lock()) self->OnEnd(status, error);
    };
    std::string error;
    r->fetch_ = BundleTransport::Start(r->url_, std::move(callbacks), error);
    if (!r->fetch_) r->Fail(error);
    return r;
}

BundleWebRequest::~BundleWebRequest() {
    // The token goes first, so a callback fired while Abort runs cannot reach an object under
    // destruction.
    alive_.reset();
    if (!done_) Abort();
}

float BundleWebRequest::progress() const {
    if (done_) return 1.0f;
    if (contentLength_ <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(received_) / static_cast<double>(contentLength_)));
}

void BundleWebRequest::OnData(int status, std::int64_t contentLength, std::string_view bytes) {
    if (done_) return;
    status_ = status;
    contentLength_ = contentLength;
    if (status < 200 || status >= 300) {
        Fail(fmt::format("HTTP {}", status));
        return;
    }
    // A server that sends more than a bundle may expand to is refused before the disk fills.
    if (static_cast<std::uint64_t>(received_) + bytes.size() > limits_.maxExpandedBytes + (64u << 20)) {
        refused_ = true;
        Fail("the download is larger than a bundle may be");
        return;
    }
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out_) {
        Fail(fmt::format("cannot write {}", partial_.string()));
        return;
    }
    // Updated only after a good write, so the checksum and received_ cover the same bytes.
    runningCrc_ = crc32(runningCrc_, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    received_ += static_cast<std::int64_t>(bytes.size());
}

void BundleWebRequest::OnEnd(int status, const std::string& error) {
    if (done_) return;
    // The transfer is over; releasing it here means a later Fail has nothing to abort.
    fetch_.reset();
    // A status of 0 means there was no response, so the one seen by OnData is kept. For an empty
    // body this is the only place the status arrives.
    if (status != 0) status_ = status;
    if (!error.empty()) {
        Fail(error);
        return;
    }
    if (status_ < 200 || status_ >= 300) {
        Fail(fmt::format("HTTP {}", status_));
        return;
    }
    if (contentLength_ >= 0 && received_ != contentLength_) {
        Fail(fmt::format("the body ended after {} of {} bytes", received_, contentLength_));
        return;
    }
    // Closing flushes the last buffered bytes, so a full disk may show only here, before the
    // archive is opened by path.
    out_.close();
    if (!out_) {
        Fail(fmt::format("cannot write {}", partial_.string()));
        return;
    }
    if (static_cast<std::uint32_t>(runningCrc_) != crc_) {
        refused_ = true;
        Fail(fmt::format("Bundle CRC-32 mismatch: the download has {:08x}, expected {:08x}",
                         static_cast<std::uint32_t>(runningCrc_), crc_));
        return;
    }
    std::string why;
    {
        // Checked in place before it may enter the cache.
        std::unique_ptr<BundleArchive> check = BundleArchive::Open(partial_.string(), std::nullopt, limits_, why);
        if (!check) {
            refused_ = true;
            Fail("Bundle refused: " + why);
            return;
        }
    }
    // A failure here is local, so refused_ stays false: the server did send the right bundle.
    if (!cache_->Store(partial_, code_, why)) {
        Fail(why);
        return;
    }
    bundle_ = AssetBundle::LoadFromFile(cache_->BundlePath(code_).string(), std::nullopt, limits_, why);
    if (!bundle_) {
        cache_->Remove(code_);
        refused_ = true;
        Fail("Bundle refused: " + why);
        return;
    }
    Finish();
}

void BundleWebRequest::Fail(std::string error) {
    // Keeps the first result: Abort on a finished request changes neither its error nor its
    // bundle.
    if (done_) return;
    error_ = std::move(error);
    if (fetch_) {
        fetch_->Abort();
        fetch_.reset();
    }
    if (out_.is_open()) out_.close();
    if (!partial_.empty()) {
        std::error_code ec;
        fs::remove(partial_, ec);
    }
    Finish();
}

void BundleWebRequest::Finish() { done_ = true; }

void BundleWebRequest::Abort() { Fail("aborted"); }

}  // namespace Engine
