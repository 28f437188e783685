// Content bundles, each pair measured in the same run so only their ratio matters on a shared machine:
//  - a 50 MB bundle from a loopback HTTP server: through the engine's bundle download (the framework's
//    HTTP client, blocks handed over on the frame loop, CRC-32 while writing, archive check, store in
//    the cache, load) against the fastest fair plain download: one libcurl easy handle, made and
//    connected before timing and reused, writing into memory reserved before timing (no disk, so no
//    flush of an earlier repetition is paid for). The server sends one shared copy of the file
//    without copying it per request, for both;
//  - one asset read from a loaded, cached bundle of 1,000 entries against the same file read from a
//    shipped folder.
// Prints the medians and the ratios (goals: download at least 0.8x the plain throughput, i.e. a time
// ratio of at most 1.25; the asset read at most 2x). Run with --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "bench/loopback_bench_server.hpp"
#include "bench/median_reporter.hpp"
#include "engine/bundles/asset_bundle.hpp"
#include "engine/bundles/bundle_web_request.hpp"
#include "engine/bundles/content_cache.hpp"
#include "engine/content/content_source.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/bundles/bundle_http_fetcher.hpp"
#include "tests/support/httplib_setup.hpp"

namespace {

namespace fs = std::filesystem;
constexpr std::size_t kBigBytes = 50u << 20;
constexpr int kEntries = 1000;
const std::string kCode = "bench0000000000000000000000000000000000b";

fs::path Root() {
    static fs::path root = [] {
        fs::path p = fs::temp_directory_path() / fmt::format("kestrova_bundles_bench_{}", ::getpid());
        fs::remove_all(p);
        fs::create_directories(p);
        return p;
    }();
    return root;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries, bool store) {
    int code = 0;
    zip_t* za = zip_open(path.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za) throw std::runtime_error("cannot create " + path.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
        zip_int64_t i = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (store) zip_set_file_compression(za, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    if (zip_close(za) != 0) throw std::runtime_error("cannot write " + path.string());
}

struct Files {
    fs::path big = Root() / "server" / "Big";
    std::string bigBytes;
    std::uint32_t bigCrc = 0;
    fs::path many = Root() / "Many";
    fs::path shipped = Root() / "shipped";
    std::string entry = "resources/Asset0500.json";

    Files() {
        fs::create_directories(big.parent_path());
        std::string payload(kBigBytes, '\0');
        std::mt19937_64 gen(11);
        for (std::size_t i = 0; i + 8 <= payload.size(); i += 8) {
            std::uint64_t v = gen();
            std::memcpy(payload.data() + i, &v, 8);
        }
        WriteZip(big, {{"bundle.json", R"({"name": "Big", "assets": ["Payload"]})"}, {"resources/Payload.bytes", payload}}, true);
        bigBytes = ReadAll(big);
        bigCrc = static_cast<std::uint32_t>(
            crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bigBytes.data()), static_cast<uInt>(bigBytes.size())));

        std::vector<std::pair<std::string, std::string>> entries{{"bundle.json", R"({"name": "Many"})"}};
        for (int i = 0; i < kEntries; ++i) {
            std::string name = fmt::format("resources/Asset{:04}.json", i);
            std::string body = fmt::format(R"({{"object": {{"name": "Asset{:04}", "children": [{{"name": "Part"}}]}}}})", i);
            entries.emplace_back(name, body);
            fs::create_directories((shipped / name).parent_path());
            std::ofstream(shipped / name, std::ios::binary) << body;
        }
        WriteZip(many, entries, false);
    }
};

Files& TheFiles() {
    static Files files;
    return files;
}

// Serves the file straight from the one copy in memory, a block at a time.
BenchSupport::LoopbackBenchServer& TheServer() {
    static BenchSupport::LoopbackBenchServer server("/Big", [](const httplib::Request&, httplib::Response& res) {
        const std::string& bytes = TheFiles().bigBytes;
        res.set_content_provider(bytes.size(), "application/octet-stream",
                                 [&bytes](size_t offset, size_t length, httplib::DataSink& sink) {
                                     constexpr size_t kBlock = 1u << 20;
                                     return sink.write(bytes.data() + offset, std::min(length, kBlock));
                                 });
    });
    return server;
}

void EnsureEngine() {
    static bool once = [] {
        Engine::Settings s;
        s.contentFolder = TheFiles().shipped.string();
        s.persistentFolder = (Root() / "persistent").string();
        Engine::Initialize(s);
        HVFramework::Core::AssetBundles::InstallBundleHttpFetcher();
        return true;
    }();
    (void)once;
}

// Appends into memory reserved before timing: a copy per block and nothing else.
size_t WriteToMemory(char* data, size_t size, size_t count, void* sink) {
    static_cast<std::string*>(sink)->append(data, size * count);
    return size * count;
}

void PlainCurlDownload(benchmark::State& state) {
    std::string url = TheServer().Url();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::size_t expected = TheFiles().bigBytes.size();
    std::string received;
    received.reserve(expected);
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteToMemory);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
    // One untimed download opens the connection and touches every page of the reserved memory.
    if (curl_easy_perform(easy) != CURLE_OK || received.size() != expected) state.SkipWithError("plain download failed");
    for (auto _ : state) {
        received.clear();  // keeps the capacity
        if (curl_easy_perform(easy) != CURLE_OK || received.size() != expected) state.SkipWithError("plain download failed");
    }
    curl_easy_cleanup(easy);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expected));
}

void BundleDownload(benchmark::State& state) {
    EnsureEngine();
    std::string url = TheServer().Url();
    auto cache = std::make_shared<Engine::ContentCache>(Root() / "cache");
    for (auto _ : state) {
        cache->Remove(kCode);
        auto request = Engine::BundleWebRequest::Get(cache, url, kCode, Engine::Hash128{}, TheFiles().bigCrc);
        while (!request->isDone()) {
            Engine::Step(1.0f / 60.0f);
            std::this_thread::yield();
        }
        if (!request->error().empty() || !request->assetBundle()) state.SkipWithError(request->error().c_str());
        request->assetBundle()->Unload(false);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TheFiles().bigBytes.size()));
}

void AssetFromCachedBundle(benchmark::State& state) {
    EnsureEngine();
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(TheFiles().many.string(), std::nullopt, {}, error);
    if (!bundle) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(bundle->Read(TheFiles().entry));
    bundle->Unload(false);
}

void AssetFromShippedFolder(benchmark::State& state) {
    Engine::FolderSource folder(TheFiles().shipped.string());
    for (auto _ : state) benchmark::DoNotOptimize(folder.Read(TheFiles().entry));
}

BENCHMARK(PlainCurlDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();
BENCHMARK(BundleDownload)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(9)->UseRealTime();
BENCHMARK(AssetFromCachedBundle)->Unit(benchmark::kMicrosecond)->Repetitions(9);
BENCHMARK(AssetFromShippedFolder)->Unit(benchmark::kMicrosecond)->Repetitions(9);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto once = [](const char* name) { return std::string(name) + "/iterations:1"; };
    std::printf("\nBundleDownload / PlainCurlDownload (time; goal at most 1.25): %.2f\n",
                reporter.Ratio(once("BundleDownload"), once("PlainCurlDownload")));
    std::printf("AssetFromCachedBundle / AssetFromShippedFolder (goal at most 2): %.2f\n",
                reporter.Ratio("AssetFromCachedBundle", "AssetFromShippedFolder"));
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Root(), ec);
    return 0;
}
