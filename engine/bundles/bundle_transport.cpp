/*
 * Start picks a transport by the address's scheme: web addresses go to the installed HttpFetcher,
 * and local ones become a FileFetch that the frame hook feeds. The FileFetch handed to the caller
 * and the static Live list share one State, but the list holds it weakly, so dropping the handle
 * ends the read. StepAll then walks the list each time the hook runs, hands over one piece per
 * fetch through onData, and closes with a single onEnd. The ended flag is what stops a fetch,
 * whoever sets it.
 */
#include "engine/bundles/bundle_transport.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "engine/core/reset_hooks.hpp"
#include "engine/runtime/frame.hpp"

namespace Engine {
namespace {

HttpFetcher& Fetcher() {
    static HttpFetcher fetcher;
    return fetcher;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// A local file read one piece per frame, so a large bundle does not stall one frame.
class FileFetch : public Fetch {
public:
    struct State {
        std::ifstream in;
        std::int64_t size = 0;
        FetchCallbacks callbacks;
        bool ended = false;
    };

    explicit FileFetch(std::shared_ptr<State> state) : state_(std::move(state)) {}
    ~FileFetch() override { Abort(); }
    void Abort() override { state_->ended = true; }

    static std::vector<std::weak_ptr<State>>& Live() {
        static std::vector<std::weak_ptr<State>> live;
        return live;
    }

    static void Install() {
        // The static's initializer runs once per process, so however many fetches start, StepAll
        // is registered once and no file is stepped twice in a frame.
        static const bool once = [] {
            RegisterResetHook("Bundles.FileFetch", [] {
                for (auto& w : Live())
                    if (auto s = w.lock()) s->ended = true;
                Live().clear();
            });
            Frame::Register(Frame::Hook::AfterUpdate, "Bundles.FileFetch", [] { StepAll(); }, 0);
            return true;
        }();
        (void)once;
    }

    static void StepAll() {
        // Callbacks may start or abort fetches: step a copy.
        std::vector<std::weak_ptr<State>> copy = Live();
        for (auto& w : copy) {
            // The lock keeps the State alive through the callbacks, even when one of them destroys
            // the FileFetch that owned it.
            std::shared_ptr<State> s = w.lock();
            if (!s || s->ended) continue;
            // At least one byte is asked for, so an empty file still meets its end. A 20 MiB file
            // comes as 8, 8 and 4 MiB, and the short third read sets eof, so onEnd follows in the
            // same step. A 3-byte file fills its 3-byte buffer exactly, without eof, and ends on
            // the next step with n == 0.
            std::vector<char> buffer(static_cast<std::size_t>(
                std::min<std::int64_t>(static_cast<std::int64_t>(BundleTransport::kFilePieceBytes), std::max<std::int64_t>(s->size, 1))));
            s->in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            std::streamsize n = s->in.gcount();
            if (n > 0 && s->callbacks.onData) s->callbacks.onData(200, s->size, std::string_view(buffer.data(), static_cast<std::size_t>(n)));
            // onData may have aborted this fetch, and then onEnd must not run.
            if (s->ended) continue;
            if (s->in.bad()) {
                s->ended = true;
                if (s->callbacks.onEnd) s->callbacks.onEnd(0, "the file could not be read");
            } else if (s->in.eof() || n == 0) {
                s->ended = true;
                if (s->callbacks.onEnd) s->callbacks.onEnd(200, {});
            }
        }
        // Taken afresh from Live, not from the copy, so that fetches started by a callback stay
        // listed for the next step.
        auto& live = Live();
        std::erase_if(live, [](const std::weak_ptr<State>& w) {
            auto s = w.lock();
            return !s || s->ended;
        });
    }

private:
    std::shared_ptr<State> state_;
};

}  // namespace

namespace BundleTransport {

void SetHttpFetcher(HttpFetcher fetcher) { Fetcher() = std::move(fetcher); }
bool HasHttpFetcher() { return static_cast<bool>(Fetcher()); }

std::string FilePathOf(std::string_view url) {
    if (!StartsWithNoCase(url, "file://")) return {};
    std::string_view rest = url.substr(7);
    // "file:///path" (empty host) or "file://localhost/path"; no other host is local.
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return {};
    return std::string(rest);
}

std::unique_ptr<Fetch> Start(const std::string& url, FetchCallbacks callbacks, std::string& error) {
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) {
        if (!Fetcher()) {
            error = "no HTTP transport is installed";
            return nullptr;
        }
        std::unique_ptr<Fetch> fetch = Fetcher()(url, std::move(callbacks));
        if (!fetch) error = fmt::format("the address {} could not be fetched", url);
        return fetch;
    }
    if (StartsWithNoCase(url, "file://")) {
        std::string path = FilePathOf(url);
        if (path.empty()) {
            error = fmt::format("{} is not a local file address", url);
            return nullptr;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            error = fmt::format("404 Not Found: {}", path);
            return nullptr;
        }
        auto state = std::make_shared<FileFetch::State>();
        // Opening at the end makes tellg give the size, which onData later reports as the content
        // length; seekg then goes back for the first piece.
        state->in.open(path, std::ios::binary | std::ios::ate);
        if (!state->in) {
            error = fmt::format("404 Not Found: {}", path);
            return nullptr;
        }
        state->size = static_cast<std::int64_t>(state->in.tellg());
        state->in.seekg(0);
        state->callbacks = std::move(callbacks);
        FileFetch::Install();
        // Nothing is read here. The first callback comes from a later StepAll, after the caller
        // has received the handle it needs for aborting.
        FileFetch::Live().push_back(state);
        return std::make_unique<FileFetch>(state);
    }
    error = fmt::format("unsupported address {}", url);
    return nullptr;
}

}  // namespace BundleTransport
}  // namespace Engine
