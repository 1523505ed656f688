#include "support/Figure.h"

#include "engine/core/ProcessReset.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

thread_local std::size_t allocationCount = 0;
bool anyOverLimit = false;

struct Benchmark {
    std::string_view Name;
    void (*Run)();
};

std::vector<Benchmark>& Benchmarks() {
    static std::vector<Benchmark> all;
    return all;
}

std::string Duration(double seconds) {
    const auto [scale, unit] = seconds >= 1e-3   ? std::pair(1e3, "ms")
                               : seconds >= 1e-6 ? std::pair(1e6, "us")
                                                 : std::pair(1e9, "ns");
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %s", seconds * scale, unit);
    return text;
}

const char* Judge(double measured, double limit) {
    const bool within = measured <= limit;
    anyOverLimit |= !within;
    return within ? "ok" : "OVER";
}

} // namespace

// The address sanitizer brings its own allocator; figures come from the release build.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace Bench {

double TimeOnce(const std::function<void()>& body) {
    const auto start = std::chrono::steady_clock::now();
    body();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

constexpr int BATCHES = 9;

/// Calls a body often enough that one batch lasts a measurable while.
class Batch {
public:
    explicit Batch(const std::function<void()>& body) : m_Body(body) {
        constexpr double shortest = 0.02;
        m_Body();
        while (Bench::TimeOnce([this] { Run(); }) < shortest) {
            m_Calls *= 2;
        }
    }

    /// Keeps the best time per call.
    void Time() {
        m_Best = std::min(m_Best, Bench::TimeOnce([this] { Run(); }) / static_cast<double>(m_Calls));
    }
    double Best() const { return m_Best; }

private:
    void Run() const {
        for (std::size_t call = 0; call < m_Calls; ++call) {
            m_Body();
        }
    }

    const std::function<void()>& m_Body;
    std::size_t m_Calls = 1;
    double m_Best = std::numeric_limits<double>::infinity();
};

} // namespace

double Time(const std::function<void()>& body) {
    Batch batch(body);
    for (int index = 0; index < BATCHES; ++index) {
        batch.Time();
    }
    return batch.Best();
}

std::pair<double, double> TimeAlternately(const std::function<void()>& first, const std::function<void()>& second) {
    Batch firstBatch(first);
    Batch secondBatch(second);
    for (int index = 0; index < BATCHES; ++index) {
        firstBatch.Time();
        secondBatch.Time();
    }
    return {firstBatch.Best(), secondBatch.Best()};
}

std::size_t CountAllocations(const std::function<void()>& body) {
    const std::size_t before = allocationCount;
    body();
    return allocationCount - before;
}

void ReportRatio(std::string_view figure, double measured, double baseline, double limit) {
    std::printf("%-64s %10s  baseline %10s  ratio %.3f  limit %g  %s\n", std::string(figure).c_str(),
                Duration(measured).c_str(), Duration(baseline).c_str(), measured / baseline, limit,
                Judge(measured / baseline, limit));
}

void Report(std::string_view figure, double measured, double limit, std::string_view unit) {
    std::printf("%-64s %10.4g %s  limit %g  %s\n", std::string(figure).c_str(), measured, std::string(unit).c_str(),
                limit, Judge(measured, limit));
}

void Note(std::string_view figure, double measured, std::string_view unit) {
    std::printf("%-64s %10.4g %s\n", std::string(figure).c_str(), measured, std::string(unit).c_str());
}

void ReportNoAllocation(std::string_view figure, const std::function<void()>& body) {
    constexpr int warmUpCalls = 8;
    for (int call = 0; call < warmUpCalls; ++call) {
        body();
    }
    Report(figure, static_cast<double>(CountAllocations(body)), 0, "allocations");
}

bool Register(const char* name, void (*run)()) {
    Benchmarks().push_back({name, run});
    return true;
}

} // namespace Bench

/// An optional argument runs only the benchmarks whose name contains it.
int main(int argc, char** argv) {
    for (const Benchmark& benchmark : Benchmarks()) {
        if (argc < 2 || benchmark.Name.find(argv[1]) != std::string_view::npos) {
            benchmark.Run();
            Engine::ResetProcess();
            std::fflush(stdout);
        }
    }
    return anyOverLimit ? EXIT_FAILURE : EXIT_SUCCESS;
}
