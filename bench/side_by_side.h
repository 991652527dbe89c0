// Side-by-side measurement for the benchmark programs.
//
// A subject and its baselines run in turns on the same thread, batch after
// batch, the order rotating from one round to the next; each batch is timed
// with the thread's CPU clock. Both sides thus see the same machine at the
// same moment (other work on a shared machine slows both alike) and are
// measured the same way. Counters of such a benchmark:
//   ns             the subject, nanoseconds per call
//   ns_<base>      each baseline, nanoseconds per call
//   ratio_<base>   subject / baseline over the whole run
// Run with --benchmark_repetitions=N: the library adds the median (and mean,
// spread) of every counter. The programs' main (velkari_bench::main) sets
// repetitions to 5 and shows only the aggregates unless the command line
// says otherwise, and ends with a summary: each goal's ratio (the median of
// the repetitions) against its limit.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velkari_bench {

inline double threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// One contender: a name and a function that makes n calls of the work.
struct Contender {
    std::string name;
    std::function<void(int)> run;
};

// Times the subject against its baselines, batch calls at a time; sets the
// counters described above.
inline void sideBySide(benchmark::State& state, int batch, const Contender& subject,
                       const std::vector<Contender>& baselines)
{
    std::vector<const Contender*> all{&subject};
    for (const Contender& b : baselines)
        all.push_back(&b);
    std::vector<double> ns(all.size(), 0.0);
    // One untimed round first: caches and branch predictors warmed alike.
    for (const Contender* c : all)
        c->run(batch);
    size_t first = 0;
    for (auto _ : state) {
        for (size_t k = 0; k < all.size(); ++k) {
            const size_t i = (first + k) % all.size();
            const double start = threadCpuNs();
            all[i]->run(batch);
            ns[i] += threadCpuNs() - start;
        }
        first = (first + 1) % all.size();
    }
    const double calls = static_cast<double>(state.iterations()) * batch;
    state.counters["ns"] = ns[0] / calls;
    for (size_t i = 1; i < all.size(); ++i) {
        state.counters["ns_" + all[i]->name] = ns[i] / calls;
        state.counters["ratio_" + all[i]->name] = ns[i] > 0.0 ? ns[0] / ns[i] : 0.0;
    }
}

// A goal: the named benchmark's counter must stay at or below the limit.
struct Goal {
    std::string benchmark;  // function name and arguments, "BM_Foo/path:1"
    std::string counter;
    double limit;
    std::string what;
};

inline std::vector<Goal>& goals()
{
    static std::vector<Goal> g;
    return g;
}

struct GoalRegistration {
    GoalRegistration(const char* benchmark, const char* counter, double limit, const char* what)
    {
        goals().push_back(Goal{benchmark, counter, limit, what});
    }
};

// Shows the results as usual and keeps every counter of each benchmark's
// median (or of its only run) for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!median && !single)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            for (const auto& [counter, value] : run.counters)
                m_Values[name][counter] = value.value;
        }
    }

    void printSummary() const
    {
        if (goals().empty())
            return;
        std::printf("\nRatios (median of the repetitions) against their goals:\n");
        for (const Goal& g : goals()) {
            const auto bench = m_Values.find(g.benchmark);
            if (bench == m_Values.end() || !bench->second.count(g.counter)) {
                std::printf("  %-58s not measured (%s)\n", g.what.c_str(), g.benchmark.c_str());
                continue;
            }
            const double v = bench->second.at(g.counter);
            std::printf("  %-58s %6.3f  goal <= %.2f  %s\n", g.what.c_str(), v, g.limit,
                        v <= g.limit ? "met" : "NOT MET");
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> m_Values;
};

// The programs' main: five repetitions shown as aggregates unless the
// command line sets its own, then the summary of the goals.
inline int main(int argc, char** argv)
{
    std::vector<std::string> args(argv, argv + argc);
    auto given = [&](const char* flag) {
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& a) { return a.rfind(flag, 0) == 0; });
    };
    if (!given("--benchmark_repetitions"))
        args.push_back("--benchmark_repetitions=5");
    if (!given("--benchmark_report_aggregates_only") && !given("--benchmark_display_aggregates_only"))
        args.push_back("--benchmark_display_aggregates_only=true");
    std::vector<char*> argvNew;
    for (std::string& a : args)
        argvNew.push_back(a.data());
    int argcNew = static_cast<int>(argvNew.size());
    argvNew.push_back(nullptr);
    benchmark::Initialize(&argcNew, argvNew.data());
    if (benchmark::ReportUnrecognizedArguments(argcNew, argvNew.data()))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}

}  // namespace velkari_bench

#define VELKARI_BENCH_CONCAT2(a, b) a##b
#define VELKARI_BENCH_CONCAT(a, b) VELKARI_BENCH_CONCAT2(a, b)
// VELKARI_BENCH_GOAL("BM_Foo/path:1", "ratio_plain", 1.2, "what is compared")
#define VELKARI_BENCH_GOAL(benchmark, counter, limit, what)                                                     \
    static const velkari_bench::GoalRegistration VELKARI_BENCH_CONCAT(goal_, __LINE__)(benchmark, counter, limit, \
                                                                                        what)
#define VELKARI_BENCH_MAIN()                                                                                    \
    int main(int argc, char** argv)                                                                             \
    {                                                                                                           \
        return velkari_bench::main(argc, argv);                                                                 \
    }
