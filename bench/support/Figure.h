#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <limits>

/// A benchmark measures figures and reports each against its limit:
///
///     VELK_BENCHMARK(RoutineResume) {
///         Bench::ReportRatio("resume 10,000 routines", Bench::Time(ours), Bench::Time(bare), 3);
///     }
///
/// Each starts from a reset process. The program fails if a figure is over its limit.
#define VELK_BENCHMARK(name)                                                                                           \
    static void name##Benchmark();                                                                                     \
    static const bool name##Registered = ::Bench::Register(#name, &name##Benchmark);                                   \
    static void name##Benchmark()

namespace Bench {

using benchmark::DoNotOptimize;

/// Seconds that one call takes once warm: the best of several timed batches.
double Time(const std::function<void()>& body);

/// Seconds that one call of each takes once warm, timed in alternating batches so that a change in the machine's
/// speed meets both alike: for two figures that should be about equal.
std::pair<double, double> TimeAlternately(const std::function<void()>& first, const std::function<void()>& second);
/// The same for any number of bodies, in their order.
std::vector<double> TimeAlternately(const std::vector<std::function<void()>>& bodies);

/// A body to time and what must run, untimed, before each of its batches (e.g. switching into the state it times),
/// with the most calls that may follow one preparation: for a state that lasts only so many calls, a longer batch
/// prepares again, untimed, after each such run.
struct Timed {
    std::function<void()> prepare;
    std::function<void()> body;
    std::size_t mostCalls = std::numeric_limits<std::size_t>::max();
};

/// The same, each body's preparation run before each of its batches and left out of its time.
std::vector<double> TimeAlternately(const std::vector<Timed>& bodies);

/// Seconds that one call of `timed.body` takes once warm, its preparations left out of its time.
double Time(const Timed& timed);

/// Seconds that a single call takes, for work that is too long or cannot be repeated.
double TimeOnce(const std::function<void()>& body);

/// Seconds of processor time, user and system, that this process has taken so far: for work whose wall time waits on
/// other threads or the network.
double ProcessorSeconds();

/// How many times this thread allocates during one call, with the blocks that the collision library takes from the
/// system meanwhile.
std::size_t CountAllocations(const std::function<void()>& body);

/// Two times in seconds, whose ratio may be at most `limit`.
void ReportRatio(std::string_view figure, double measured, double baseline, double limit);

/// A quantity that may be at most `limit`.
void Report(std::string_view figure, double measured, double limit, std::string_view unit);

/// A quantity that has no limit.
void Note(std::string_view figure, double measured, std::string_view unit);

/// A figure that could not be measured here, and why: printed as skipped, never as within its limit.
void Skip(std::string_view figure, std::string_view reason);

/// Warms `body` up, then reports its allocations against a limit of none; when there are any, it calls `body` once
/// more and prints the call stack of each allocation.
void ReportNoAllocation(std::string_view figure, const std::function<void()>& body);

/// Runs `body`. Under `perf record --control=fifo:CTL,ACK -D -1` with `VELK_PERF_CONTROL=CTL VELK_PERF_ACK=ACK` in the
/// environment, the profile covers only the parts so named, or only `VELK_PERF_ONLY` among them when that is set.
/// Under `valgrind --tool=callgrind --instr-atstart=no`, each such part is counted alone and dumped under its name,
/// for instruction counts where timings are too noisy to judge.
void Profiled(std::string_view part, const std::function<void()>& body);

/// Under either profiler above: work run only to be counted can be left out of plain runs.
bool IsProfiling();

bool Register(const char* name, void (*run)());

} // namespace Bench
