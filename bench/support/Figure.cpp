/*
 * Runs the registered benchmarks and provides their measuring tools: best-of-batches timing,
 * allocation counting, limit checks and profiler control. Replaced global allocation operators
 * feed a per-thread counter and, while a recorder is set, store call stacks. Figures with a limit
 * pass through Judge, which remembers a breach until main turns it into the exit code.
 * Registration has to happen before main walks the list.
 */
#include "support/Figure.h"

#include "engine/core/HeapPages.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/storage/Directories.h"
#include "engine/physics/Physics.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <valgrind/callgrind.h>

namespace {

// Counts allocations of the current thread only, so work that a body hands to other threads does
// not show up in its figure.
thread_local std::size_t allocationCount = 0;
bool anyOverLimit = false;

/// The call stacks of the allocations made while recording, kept in place so that recording allocates nothing.
struct AllocationSites {
    static constexpr int MOST_SITES = 256;
    static constexpr int MOST_FRAMES = 24;
    struct Site {
        std::size_t size = 0;
        int frameCount = 0;
        // Left uninitialised; only the first frameCount entries are valid.
        void* frames[MOST_FRAMES];
    };
    Site sites[MOST_SITES];
    int count = 0;
    int missed = 0;
};
// Null means that stacks are not recorded. The pointer is per thread, like the counter.
thread_local AllocationSites* recording = nullptr;

[[maybe_unused]] void Record(std::size_t size) {
    // Recording is switched off while the stack is taken, because backtrace may itself allocate,
    // and that would come back through operator new into this function. The caller must have
    // checked that recording is set.
    AllocationSites* sites = std::exchange(recording, nullptr);
    if (sites->count < AllocationSites::MOST_SITES) {
        AllocationSites::Site& site = sites->sites[sites->count++];
        site.size = size;
        site.frameCount = backtrace(site.frames, AllocationSites::MOST_FRAMES);
    } else {
        // Past the table's end only the number is kept: 300 allocations give 256 stacks and 44
        // missed.
        ++sites->missed;
    }
    recording = sites;
}

/// "library(symbol+offset) [address]" with the symbol demangled.
std::string Readable(const char* symbol) {
    const std::string text = symbol;
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open);
    // A frame without a symbol name, such as "lib(+0x1c) [0x7f]", is returned unchanged. With a
    // name, "lib(_Z3runv+0x1c) [0x7f]" becomes "run()+0x1c".
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    const std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler returns malloc memory, which the caller must free; freeing null after a
    // failure is harmless.
    std::free(demangled);
    return name + text.substr(plus, text.find(')', plus) - plus);
}

void PrintSites(const AllocationSites& sites) {
    // The allocator and this file's own frames come first.
    constexpr int SKIPPED_FRAMES = 2;
    for (int index = 0; index < sites.count; ++index) {
        const AllocationSites::Site& site = sites.sites[index];
        std::printf("  allocation %d, %zu bytes:\n", index + 1, site.size);
        char** symbols = backtrace_symbols(site.frames, site.frameCount);
        for (int frame = SKIPPED_FRAMES; symbols && frame < site.frameCount; ++frame)
            std::printf("    %s\n", Readable(symbols[frame]).c_str());
        // The strings live in the same block as the array, so one free releases them all. On
        // failure the array is null and the loop above prints nothing.
        std::free(symbols);
    }
    if (sites.missed > 0)
        std::printf("  and %d more\n", sites.missed);
}

struct Benchmark {
    std::string_view Name;
    void (*Run)();
};

std::vector<Benchmark>& Benchmarks() {
    // A local static is built on first use, so other files can register during their static
    // initialisation, whatever order the files are initialised in.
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
    // A value equal to the limit passes. NaN compares false and so counts as over, for example a
    // ratio of 0 to 0.
    const bool within = measured <= limit;
    anyOverLimit |= !within;
    return within ? "ok" : "OVER";
}

} // namespace

// The address sanitizer brings its own allocator; figures come from the release build. An object aligned past the
// ordinary 16 bytes, or a container of such, comes by the aligned `new`, which counts the same.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    ++allocationCount;
    if (recording)
        Record(size);
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    ++allocationCount;
    if (recording)
        Record(size);
    // aligned_alloc takes a size that is a multiple of the alignment.
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment: 40 bytes at alignment 32 become (40 + 31)
    // / 32 * 32 = 64.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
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

// User plus system time of the whole process, all threads together, unlike the wall-clock time
// that TimeOnce takes.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

namespace {

constexpr int BATCHES = 9;

/// Calls a body often enough that one batch lasts a measurable while; a preparation, when given, runs before each
/// batch outside its time, and again after each run of the most calls that may follow it.
class Batch {
public:
    explicit Batch(const std::function<void()>& body, std::function<void()> prepare = {},
                   std::size_t mostCalls = std::numeric_limits<std::size_t>::max())
        : m_Body(body), m_Prepare(std::move(prepare)), m_MostCalls(std::max<std::size_t>(mostCalls, 1)) {
        constexpr double shortest = 0.02;
        Prepare();
        m_Body();
        // An untimed call has warmed the body up; now the call count doubles until a batch lasts
        // 20 ms. A body of 3 ms takes 3, 6, 12 and then 24 ms, so it settles at 8 calls.
        while (TimeBatch() < shortest) {
            m_Calls *= 2;
        }
    }

    /// Keeps the best time per call.
    void Time() { m_Best = std::min(m_Best, TimeBatch() / static_cast<double>(m_Calls)); }
    double Best() const { return m_Best; }

private:
    void Prepare() const {
        if (m_Prepare)
            m_Prepare();
    }
    double TimeBatch() const {
        double seconds = 0;
        for (std::size_t done = 0; done < m_Calls;) {
            // Splits the batch where the preparation has to be repeated: 8 calls with at most 3
            // per preparation run as 3, 3 and 2. Only the calls are inside the timer.
            const std::size_t calls = std::min(m_Calls - done, m_MostCalls);
            Prepare();
            seconds += Bench::TimeOnce([&] {
                for (std::size_t call = 0; call < calls; ++call) {
                    m_Body();
                }
            });
            done += calls;
        }
        return seconds;
    }

    const std::function<void()>& m_Body;
    std::function<void()> m_Prepare;
    std::size_t m_MostCalls;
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

double Time(const Timed& timed) {
    Batch batch(timed.body, timed.prepare, timed.mostCalls);
    for (int index = 0; index < BATCHES; ++index) {
        batch.Time();
    }
    return batch.Best();
}

std::pair<double, double> TimeAlternately(const std::function<void()>& first, const std::function<void()>& second) {
    Batch firstBatch(first);
    Batch secondBatch(second);
    for (int index = 0; index < BATCHES; ++index) {
        // Taking turns spreads slow changes of the machine, such as its clock speed, over both
        // bodies, so their ratio suffers less than if one ran after the other.
        firstBatch.Time();
        secondBatch.Time();
    }
    return {firstBatch.Best(), secondBatch.Best()};
}

std::vector<double> TimeAlternately(const std::vector<Timed>& bodies) {
    std::vector<Batch> batches;
    batches.reserve(bodies.size());
    for (const Timed& timed : bodies)
        batches.emplace_back(timed.body, timed.prepare, timed.mostCalls);
    for (int index = 0; index < BATCHES; ++index)
        for (Batch& batch : batches)
            batch.Time();
    std::vector<double> best;
    for (const Batch& batch : batches)
        best.push_back(batch.Best());
    return best;
}

std::vector<double> TimeAlternately(const std::vector<std::function<void()>>& bodies) {
    std::vector<Timed> timed;
    timed.reserve(bodies.size());
    for (const std::function<void()>& body : bodies)
        timed.push_back({{}, body});
    return TimeAlternately(timed);
}

namespace {

/// The collision library allocates through a heap of its own, which `operator new` does not see.
std::uint64_t LibraryBlocksTaken() {
    return Engine::Physics::LibraryMemoryUse().blocksTaken;
}

} // namespace

// Adds this thread's operator new calls to the blocks the collision library took. Deleting does
// not lower allocationCount, so memory freed again within the body still counts.
std::size_t CountAllocations(const std::function<void()>& body) {
    const std::size_t before = allocationCount;
    const std::uint64_t libraryBefore = LibraryBlocksTaken();
    body();
    return allocationCount - before + static_cast<std::size_t>(LibraryBlocksTaken() - libraryBefore);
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

void Skip(std::string_view figure, std::string_view reason) {
    std::printf("%-64s skipped: %s\n", std::string(figure).c_str(), std::string(reason).c_str());
}

void ReportNoAllocation(std::string_view figure, const std::function<void()>& body) {
    // Unmeasured calls first let pools and growing buffers reach their steady size, so that only
    // allocations that recur are reported.
    constexpr int warmUpCalls = 8;
    for (int call = 0; call < warmUpCalls; ++call) {
        body();
    }
    // The counted call says where its allocations come from: one that comes only now and then would not come again
    // in a second call.
    const auto sites = std::make_unique<AllocationSites>();
    const std::uint64_t libraryBefore = LibraryBlocksTaken();
    recording = sites.get();
    const std::size_t count = CountAllocations(body);
    // Must end before the report, whose strings allocate and would otherwise be added to the
    // stacks about to be printed.
    recording = nullptr;
    Report(figure, static_cast<double>(count), 0, "allocations");
    if (count == 0)
        return;
    PrintSites(*sites);
    if (const std::uint64_t library = LibraryBlocksTaken() - libraryBefore; library > 0)
        std::printf("  and %llu blocks that the collision library took\n", static_cast<unsigned long long>(library));
}

namespace {

/// Tells perf to start or stop, and waits until it has.
void CommandProfiler(std::string_view command) {
    const char* control = std::getenv("VELK_PERF_CONTROL");
    const char* ack = std::getenv("VELK_PERF_ACK");
    // Without both variables there is no profiler to talk to, and the call does nothing.
    if (!control || !ack)
        return;
    if (std::FILE* out = std::fopen(control, "w")) {
        std::fprintf(out, "%.*s\n", static_cast<int>(command.size()), command.data());
        // Closing flushes the command, which has to be out before the answer is awaited below.
        std::fclose(out);
    }
    if (std::FILE* in = std::fopen(ack, "r")) {
        char answer[8];
        std::fgets(answer, sizeof answer, in);
        std::fclose(in);
    }
}

} // namespace

void Profiled(std::string_view part, const std::function<void()>& body) {
    const char* only = std::getenv("VELK_PERF_ONLY");
    // With the variable unset every part is profiled; otherwise only those whose name contains it.
    // The body runs in either case.
    const bool isProfiled = !only || part.find(only) != std::string_view::npos;
    if (isProfiled) {
        CommandProfiler("enable");
        // Clears the counters so the dump after the body holds this part alone. Outside valgrind
        // these requests have no effect.
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
    }
    body();
    if (isProfiled) {
        CALLGRIND_STOP_INSTRUMENTATION;
        const std::string name(part);
        CALLGRIND_DUMP_STATS_AT(name.c_str());
        CommandProfiler("disable");
    }
}

bool IsProfiling() {
    return RUNNING_ON_VALGRIND || std::getenv("VELK_PERF_CONTROL");
}

bool Register(const char* name, void (*run)()) {
    // Only a view of the name is stored, so the characters must live as long as the program; a
    // string literal does.
    Benchmarks().push_back({name, run});
    return true;
}

} // namespace Bench

/// An optional argument runs only the benchmarks whose name contains it. The heap is laid out as the game's is, and
/// what a benchmark stores goes to folders of the run's own, never the user's.
int main(int argc, char** argv) {
    Engine::ReserveHeapOnHugePages();
    Engine::Directories::UseScratchRoots();
    for (const Benchmark& benchmark : Benchmarks()) {
        if (argc < 2 || benchmark.Name.find(argv[1]) != std::string_view::npos) {
            benchmark.Run();
            // Clears what the benchmark left in the process before the next one runs. Flushing
            // afterwards keeps its figures from being lost if a later benchmark crashes.
            Engine::ResetProcess();
            std::fflush(stdout);
        }
    }
    // One figure over its limit in any benchmark fails the whole run, though the remaining
    // benchmarks still run.
    return anyOverLimit ? EXIT_FAILURE : EXIT_SUCCESS;
}
