// A console reporter that, after the run, prints each benchmark's time as a ratio of a reference
// benchmark of the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vek::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Prints "<name> / <label>: <ratio>" for each name against the reference's time.
    RatioReporter(std::string reference, std::string label, std::vector<std::string> names)
        : reference(std::move(reference)), label(std::move(label)), names(std::move(names)) {}

    // With repetitions the median of each benchmark is taken, which a busy machine disturbs least.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && !medians.count(name))
                times[name] = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times[name] = run.GetAdjustedRealTime();
                medians.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void summarise() const {
        auto base = times.find(reference);
        if (base == times.end() || base->second <= 0) return;
        for (const std::string& name : names) {
            auto it = times.find(name);
            if (it != times.end())
                std::printf("%s / %s: %.4f\n", name.c_str(), label.c_str(), it->second / base->second);
        }
    }

private:
    std::string reference, label;
    std::vector<std::string> names;
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

// The whole main of a benchmark program that reports ratios against one reference.
inline int runWithRatios(int argc, char** argv, RatioReporter reporter) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.summarise();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vek::bench
