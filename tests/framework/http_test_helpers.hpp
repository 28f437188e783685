#pragma once
// Shared pieces of the HTTP client tests: a recorder of reports that callbacks hold by shared pointer
// (so a report that arrives after its test cannot touch a dead local), and the main-thread pump.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/network/http_client.hpp"

namespace HttpTest {

namespace Http = HVFramework::Network::HttpClient;

struct Recorder {
    std::vector<Http::HttpResponseMessage<std::string>> texts;
    std::vector<Http::HttpResponseMessage<Http::ByteArray>> blocks;
    std::vector<Http::UploadStatusMessage> uploads;
    std::vector<std::string> events;  // "text", "bytes" or "upload", in callback order
    std::vector<std::thread::id> threads;

    std::size_t responses() const { return texts.size() + blocks.size(); }
};

inline Http::HttpClient::StringCallback OnText(std::shared_ptr<Recorder> r, std::string tag = "text") {
    return [r, tag](const Http::HttpResponseMessage<std::string>& m) {
        r->texts.push_back(m);
        r->events.push_back(tag);
        r->threads.push_back(std::this_thread::get_id());
    };
}

inline Http::HttpClient::ByteArrayCallback OnBytes(std::shared_ptr<Recorder> r) {
    return [r](const Http::HttpResponseMessage<Http::ByteArray>& m) {
        r->blocks.push_back(m);
        r->events.push_back("bytes");
        r->threads.push_back(std::this_thread::get_id());
    };
}

inline Http::HttpClient::UploadCallback OnUpload(std::shared_ptr<Recorder> r) {
    return [r](const Http::UploadStatusMessage& m) {
        r->uploads.push_back(m);
        r->events.push_back("upload");
        r->threads.push_back(std::this_thread::get_id());
    };
}

// Plays the main thread: drains the process dispatcher until `done` holds or the time runs out.
inline bool DrainUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        Http::HttpClient::Dispatcher().Drain();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Waits, without draining, until the dispatcher holds `count` reports.
inline bool WaitQueued(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Http::HttpClient::Dispatcher().Count() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline std::string Text(const Http::ByteArray& bytes) { return std::string(bytes.begin(), bytes.end()); }
inline Http::ByteArray Bytes(std::string_view text) { return Http::ByteArray(text.begin(), text.end()); }

}  // namespace HttpTest
