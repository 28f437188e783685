#pragma once
// Keeps the median of each repeated benchmark (by its name without the "/repeats:N" suffix) so a
// program can print ratios measured in the same run: the machines are shared, only ratios mean much.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace BenchSupport {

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

}  // namespace BenchSupport
