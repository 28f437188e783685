#pragma once
// Keeps the median of each repeated benchmark (by its name without the "/repeats:N" suffix) so a
// program can print ratios measured in the same run: the machines are shared, only ratios mean much.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"

namespace BenchSupport {

// Steps the engine `frames` times by `dt` and answers the median wall time of one step, in seconds: a
// frame's cost without the odd slow frame of a shared machine.
inline double MedianStepSeconds(int frames, float dt) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Step(dt);
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + frames / 2, times.end());
    return times[static_cast<size_t>(frames / 2)];
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (auto& r : runs) {
            if (r.aggregate_name != "median") continue;
            std::string name = r.run_name.str();
            medians[name.substr(0, name.find("/repeats:"))] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // a / b, or -1 when either median is missing.
    double Ratio(const std::string& a, const std::string& b) const {
        auto x = medians.find(a), y = medians.find(b);
        return x != medians.end() && y != medians.end() && y->second > 0 ? x->second / y->second : -1;
    }
    std::map<std::string, double> medians;
};

// Runs the registered benchmarks once into `reporter`, with the engine's log kept off the console so
// the figures stand alone.
inline void RunQuietly(int* argc, char** argv, MedianReporter& reporter) {
    Engine::Debug::AddSink([](const Engine::LogEntry&) {});
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

// RunQuietly with the repetitions of every benchmark interleaved, so a shared machine's drift falls on
// all of them alike.
inline void RunInterleaved(int argc, char** argv, MedianReporter& reporter) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    RunQuietly(&count, args.data(), reporter);
}

// Prints "<what>: <median a / median b>x", with the goal when one is given; nothing when either is missing.
inline void PrintRatio(const MedianReporter& reporter, const char* what, const std::string& a, const std::string& b,
                       const char* goal = nullptr) {
    const double ratio = reporter.Ratio(a, b);
    if (ratio < 0) return;
    if (goal) std::printf("%s: %.2fx (goal: %s)\n", what, ratio, goal);
    else std::printf("%s: %.2fx\n", what, ratio);
}

}  // namespace BenchSupport
