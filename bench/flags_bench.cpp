// Flag lookups beside a baseline measured in the same run: 10,000 lookups of mixed-case country codes
// through the flag manager (an upper-case fold, then one map find) / 10,000 finds of the same codes,
// already upper case, in a plain hash map of the same flags (goal: at most 2x).
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "liveops/tournament/identity/flag_manager.hpp"

namespace {

constexpr int kRepetitions = 7;
constexpr int kLookups = 10000;

void StartEngine() {
    Engine::Reset();
    Engine::Settings settings;
    settings.contentFolder = KESTROVA_CONTENT_DIR;
    Engine::Initialize(settings);
}

// The shipped table's codes, each in one of three cases ("fr", "FR", "Fr"), with one unknown code in ten,
// repeated to kLookups.
std::vector<std::string> MixedCaseCodes(const FlagManager::Table& table) {
    std::vector<std::string> known;
    for (const auto& [code, flag] : table) known.push_back(code);
    std::vector<std::string> codes;
    codes.reserve(kLookups);
    for (int i = 0; codes.size() < static_cast<size_t>(kLookups); ++i) {
        if (i % 10 == 9) {
            codes.push_back(i % 20 == 9 ? "zz" : "Qx");
            continue;
        }
        std::string code = known[static_cast<size_t>(i) % known.size()];
        for (size_t c = 0; c < code.size(); ++c) {
            const bool lower = (i % 3 == 0) || (i % 3 == 2 && c > 0);
            if (lower) code[c] = static_cast<char>(std::tolower(static_cast<unsigned char>(code[c])));
        }
        codes.push_back(std::move(code));
    }
    return codes;
}

std::string Upper(std::string code) {
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

FlagManager* MakeManager() {
    Engine::GameObject* hub = Engine::GameObject::Create("App");
    auto* manager = hub->AddComponent<FlagManager>();
    manager->_defaultFlag = FlagData("", "Unknown", "");
    return manager;
}

void HashMapFinds(benchmark::State& state) {
    StartEngine();
    const FlagManager::Table& flags = MakeManager()->Flags();
    const std::unordered_map<std::string, FlagData> table(flags.begin(), flags.end());
    std::vector<std::string> codes;
    for (std::string& code : MixedCaseCodes(flags)) codes.push_back(Upper(std::move(code)));
    const FlagData fallback;
    for (auto _ : state) {
        for (const std::string& code : codes) {
            auto it = table.find(code);
            const FlagData* flag = it != table.end() ? &it->second : &fallback;
            benchmark::DoNotOptimize(flag);
        }
    }
    Engine::Reset();
}
BENCHMARK(HashMapFinds)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

void FlagManagerLookups(benchmark::State& state) {
    StartEngine();
    FlagManager* manager = MakeManager();
    const std::vector<std::string> codes = MixedCaseCodes(manager->Flags());
    for (auto _ : state) {
        for (const std::string& code : codes) {
            const FlagData* flag = &manager->GetFlagByCountryCode(code);
            benchmark::DoNotOptimize(flag);
        }
    }
    Engine::Reset();
}
BENCHMARK(FlagManagerLookups)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    BenchSupport::MedianReporter reporter;
    BenchSupport::RunInterleaved(argc, argv, reporter);
    BenchSupport::PrintRatio(reporter, "median, 10,000 mixed-case flag lookups / 10,000 hash-map finds",
                             "FlagManagerLookups", "HashMapFinds", "at most 2x");
    benchmark::Shutdown();
    return 0;
}
