// The gifts manager's refresh: a reply of 1,000 incoming asks and gifts (each from its own friend, as the
// query's limit allows) decoded and taken into the manager / the same reply decoded alone (goal: at most
// 2x; taking an item in is a few map look-ups, no second parse).
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/save/save_document.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_replies.hpp"

namespace {

using HVFramework::Services::SocialNetworking::Facebook::FacebookGiftsManager;
namespace Replies = HVFramework::Services::SocialNetworking::Facebook::Replies;

constexpr int kRepetitions = 5;
constexpr int kRequests = 1000;

// What the service answers to "me/apprequests?limit=1000": the kinds in turn, one sender per item.
std::string Reply() {
    static const char* kinds[] = {"AskForDiamonds", "AskForEnergy", "AskForCoins", "SentDiamonds", "SentEnergy", "SentCoins"};
    nlohmann::json data = nlohmann::json::array();
    for (int i = 0; i < kRequests; ++i) {
        const std::string sender = std::to_string(100000000 + i);
        data.push_back({{"id", std::to_string(5000 + i) + "_me"},
                        {"from", {{"id", sender}, {"name", "Friend " + sender}}},
                        {"to", {{"id", "me"}, {"name", "Me"}}},
                        {"message", "Here are 100 coins"},
                        {"data", std::string("\"") + kinds[i % 6] + "\""},
                        {"created_time", "2020-01-01T00:00:00+0000"}});
    }
    return nlohmann::json{{"data", data}}.dump();
}

void StartEngine() {
    Engine::Reset();
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    Engine::Initialize(settings);
}

void DecodeAlone(benchmark::State& state) {
    const std::string reply = Reply();
    for (auto _ : state) {
        auto data = Replies::DataList(reply);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(DecodeAlone)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void DecodeAndTakeIn(benchmark::State& state) {
    StartEngine();
    const std::string reply = Reply();
    auto* gifts = Engine::GameObject::Create("Gifts")->AddComponent<FacebookGiftsManager>();
    HVFramework::Core::SaveDocument document;
    for (auto _ : state) {
        gifts->Load(nullptr, document);  // each reply lands in an empty record, as at a first refresh
        if (auto data = Replies::DataList(reply)) gifts->TakeRequests(*data);
    }
    if (gifts->TotalRequestCount() != kRequests) state.SkipWithError("not every request was taken in");
    Engine::Reset();
}
BENCHMARK(DecodeAndTakeIn)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median, a 1,000-request refresh reply decoded and taken in / decoded alone",
                             "DecodeAndTakeIn", "DecodeAlone", "at most 2x");
    benchmark::Shutdown();
    return 0;
}
