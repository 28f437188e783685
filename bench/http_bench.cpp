// 1,000 small GET requests to a loopback server that keeps connections alive: through the HTTP client
// and its dispatcher (drained on this thread as the main loop would), one at a time and all started at
// once, against the same 1,000 on one plain libcurl easy handle reused for all of them (one connection).
// Prints the medians, their ratios and the connections each benchmark's requests used. The machines are
// shared: run with --benchmark_enable_random_interleaving=true so all three meet the same load.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/loopback_bench_server.hpp"
#include "bench/median_reporter.hpp"
#include "framework/network/http_client.hpp"

namespace {

namespace Http = HVFramework::Network::HttpClient;
constexpr int kRequests = 1000;

BenchSupport::LoopbackBenchServer& LoopbackServer() {
    static BenchSupport::LoopbackBenchServer server(
        "/small", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    return server;
}

size_t Discard(char*, size_t size, size_t count, void* received) {
    *static_cast<size_t*>(received) += size * count;
    return size * count;
}

// The connections that carried each benchmark's requests, per repetition: the fewest and the most. A
// client keeps connections between repetitions and between benchmarks, so the connections accepted
// during a run depend on the order the runs came in; the connections used do not.
struct UseRange {
    std::size_t fewest = SIZE_MAX, most = 0;
};
std::map<std::string, UseRange>& ConnectionsUsed() {
    static std::map<std::string, UseRange> used;
    return used;
}

// Counts over the whole repetition (its one iteration of 1,000 requests).
struct ConnectionCount {
    ConnectionCount(benchmark::State& state, std::string name) : state(state), name(std::move(name)) {
        LoopbackServer().StartUseCount();
    }
    ~ConnectionCount() {
        std::size_t used = LoopbackServer().UsedConnections();
        UseRange& range = ConnectionsUsed()[name];
        range.fewest = std::min(range.fewest, used);
        range.most = std::max(range.most, used);
        state.counters["connections"] = static_cast<double>(used);
        state.counters["requests"] = kRequests;
    }
    benchmark::State& state;
    std::string name;
};

void PlainCurlReusedHandle(benchmark::State& state) {
    std::string url = LoopbackServer().Url();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    ConnectionCount count(state, "PlainCurlReusedHandle");
    for (auto _ : state) {
        size_t received = 0;
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        for (int i = 0; i < kRequests; ++i)
            if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("plain request failed");
        curl_easy_cleanup(easy);
        benchmark::DoNotOptimize(received);
    }
}

// One request at a time, each awaited on the draining thread: the same shape as the plain loop.
void ClientSequential(benchmark::State& state) {
    std::string url = LoopbackServer().Url();
    Http::HttpClient client;
    ConnectionCount count(state, "ClientSequential");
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
}

// Starts every request at once, then drains until all reported.
void ClientAllAtOnce(benchmark::State& state) {
    std::string url = LoopbackServer().Url();
    Http::HttpClient client;
    ConnectionCount count(state, "ClientAllAtOnce");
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
}

BENCHMARK(PlainCurlReusedHandle)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->UseRealTime();
BENCHMARK(ClientSequential)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->UseRealTime();
BENCHMARK(ClientAllAtOnce)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each benchmark runs one 1,000-request pass per repetition: its median is keyed by that name.
    auto key = [](const char* name) { return std::string(name) + "/iterations:1"; };
    for (const char* name : {"PlainCurlReusedHandle", "ClientSequential", "ClientAllAtOnce"})
        if (reporter.medians.count(key(name)))
            std::printf("\n1,000 GETs, %-22s median %.1f ms, connections used per repetition: %zu to %zu", name,
                        reporter.medians[key(name)], ConnectionsUsed()[name].fewest, ConnectionsUsed()[name].most);
    std::printf("\nClientSequential / PlainCurlReusedHandle: %.2f\n",
                reporter.Ratio(key("ClientSequential"), key("PlainCurlReusedHandle")));
    std::printf("ClientAllAtOnce / ClientSequential:       %.2f\n",
                reporter.Ratio(key("ClientAllAtOnce"), key("ClientSequential")));
    benchmark::Shutdown();
    return 0;
}
