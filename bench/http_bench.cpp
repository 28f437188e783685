// 1,000 small GET requests to a loopback server: through the HTTP client and its dispatcher (drained on
// this thread as the main loop would), against the same 1,000 with plain libcurl easy handles in one
// loop. Prints both and their ratio.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "framework/network/http_client.hpp"
#include "tests/support/httplib_setup.hpp"

namespace {

namespace Http = HVFramework::Network::HttpClient;
constexpr int kRequests = 1000;

struct Server {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    Server() {
        server.Get("/small", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("no loopback port");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        server.stop();
        thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/small"; }
};

Server& LoopbackServer() {
    static Server server;
    return server;
}

size_t Discard(char*, size_t size, size_t count, void* received) {
    *static_cast<size_t*>(received) += size * count;
    return size * count;
}

void PlainCurlLoop(benchmark::State& state) {
    std::string url = LoopbackServer().Url();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : state) {
        size_t received = 0;
        for (int i = 0; i < kRequests; ++i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
            if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("plain request failed");
            curl_easy_cleanup(easy);
        }
        benchmark::DoNotOptimize(received);
    }
    state.counters["requests"] = kRequests;
}

// Starts every request at once (the pool runs them several at a time), then drains until all reported.
void ClientAllInFlight(benchmark::State& state) {
    std::string url = LoopbackServer().Url();
    Http::HttpClient client;
    for (auto _ : state) {
        auto done = std::make_shared<int>(0);
        auto failed = std::make_shared<int>(0);
        for (int i = 0; i < kRequests; ++i)
            client.GetString(url, [done, failed](const Http::HttpResponseMessage<std::string>& m) {
                ++*done;
                if (m.Exception() || m.StatusCode() != 200) ++*failed;
            });
        while (*done < kRequests) {
            Http::HttpClient::Dispatcher().Drain();
            std::this_thread::yield();
        }
        if (*failed) state.SkipWithError("a client request failed");
    }
    state.counters["requests"] = kRequests;
}

// One request at a time, each awaited on the draining thread: the same shape as the plain loop.
void ClientOneAtATime(benchmark::State& state) {
    std::string url = LoopbackServer().Url();
    Http::HttpClient client;
    for (auto _ : state) {
        int failed = 0;
        for (int i = 0; i < kRequests; ++i) {
            bool done = false;
            client.GetString(url, [&](const Http::HttpResponseMessage<std::string>& m) {
                done = true;
                if (m.Exception() || m.StatusCode() != 200) ++failed;
            });
            while (!done) {
                Http::HttpClient::Dispatcher().Drain();
                std::this_thread::yield();
            }
        }
        if (failed) state.SkipWithError("a client request failed");
    }
    state.counters["requests"] = kRequests;
}

BENCHMARK(PlainCurlLoop)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(ClientOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(ClientAllInFlight)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Keeps each benchmark's real time per iteration (1,000 requests) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                millis[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> millis;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto& m = reporter.millis;
    if (m.count("PlainCurlLoop") && m["PlainCurlLoop"] > 0) {
        double plain = m["PlainCurlLoop"];
        std::printf("\n1,000 GETs: plain libcurl loop %.1f ms\n", plain);
        for (const char* name : {"ClientOneAtATime", "ClientAllInFlight"})
            if (m.count(name))
                std::printf("1,000 GETs: %-17s %.1f ms, ratio to the plain loop %.2f\n", name, m[name], m[name] / plain);
    }
    benchmark::Shutdown();
    return 0;
}
