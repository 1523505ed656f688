#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/FlagWait.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/ProcessReset.h"

#include <bit>
#include <cstddef>
#include <optional>

namespace Engine {
namespace {

/// A wait for a whole number of frames' worth of seconds must not lose a frame to rounding.
constexpr double DEADLINE_TOLERANCE = 1e-6;

/// The routine that the frame loop resumes at present, if any.
const Detail::RoutinePromise* resuming = nullptr;

bool IsOver(const Wait& wait) {
    switch (wait.For) {
    case Wait::Kind::Condition:
        return !wait.KeepWaiting(wait.Condition);
    case Wait::Kind::ScaledTime:
        return Clock::Time() >= wait.Deadline;
    case Wait::Kind::RealTime:
        return Clock::RealTime() >= wait.Deadline;
    case Wait::Kind::Flag:
        return static_cast<const Flag*>(wait.Condition)->IsSet();
    default:
        return true;
    }
}

[[noreturn, gnu::noinline]] void ThrowStepsItself() {
    throw InvalidOperationException("A routine cannot step itself");
}

double DeadlineAfter(double now, float seconds) {
    return std::isnan(seconds) ? now : now + seconds - DEADLINE_TOLERANCE;
}

} // namespace

namespace Detail {

/// Its memory is used again, as a routine that nests another often ends soon after.
struct RoutinePromise::RareState : Recycled {
    Routine Child;
    Engine::Error Error;
};

// A resume touches the start of the frame, the promise and the locals after it. At this size the frame's two resumption
// pointers, the promise and the first eight bytes of locals fill one 64-byte line.
static_assert(sizeof(RoutinePromise) <= 40);

namespace {
/// A small frame starts a line, which saves a resume a line of its few; a larger one, whose locals span many lines
/// anyway, starts where its block does and costs no line more.
constexpr std::size_t LARGEST_ALIGNED_FRAME = 4 * CACHE_LINE;

bool IsAligned(std::size_t frameSize) {
    return frameSize <= LARGEST_ALIGNED_FRAME;
}
} // namespace

void* RoutinePromise::operator new(std::size_t size) {
    return IsAligned(size) ? Recycled::operator new(size, std::align_val_t{CACHE_LINE}) : Recycled::operator new(size);
}

void RoutinePromise::operator delete(void* frame, std::size_t size) noexcept {
    if (IsAligned(size)) {
        Recycled::operator delete(frame, size, std::align_val_t{CACHE_LINE});
    } else {
        Recycled::operator delete(frame, size);
    }
}

RoutinePromise::RoutinePromise(const Object* owner) : m_Owner(owner) {}

RoutinePromise::~RoutinePromise() = default;

RoutinePromise::RareState& RoutinePromise::Rare() {
    if (!m_Rare) {
        m_Rare = std::make_unique<RareState>();
    }
    return *m_Rare;
}

void RoutinePromise::Nest(Routine nested) {
    m_HasChild = static_cast<bool>(nested);
    Rare().Child = std::move(nested);
}

void RoutinePromise::unhandled_exception() {
    Rare().Error = Error::Current();
}

bool RoutinePromise::HasChild() const {
    return m_HasChild;
}

bool RoutinePromise::IsRunning() const {
    return m_IsRunning || this == resuming;
}

Wait RoutinePromise::GetWait() const {
    Wait wait{.For = WaitsFor(), .KeepWaiting = m_KeepWaiting};
    std::memcpy(&wait.Deadline, &m_Deadline, sizeof wait.Deadline);
    return wait;
}

Routine RoutinePromise::Adopt(std::coroutine_handle<> coroutine) {
    if (coroutine.address() != Coroutine().address()) [[unlikely]] {
        throw InvalidOperationException("A routine's promise is not where its frame says");
    }
    Routine routine;
    routine.m_Promise = this;
    return routine;
}

[[gnu::always_inline]] inline bool RoutinePromise::Advance() {
    if (IsRunning()) [[unlikely]] {
        ThrowStepsItself();
    }
    const std::coroutine_handle<> coroutine = Coroutine();
    if (coroutine.done()) {
        return false;
    }
    m_IsRunning = true;
    if (!HasChild() || !AdvanceChild()) {
        coroutine.resume();
    }
    m_IsRunning = false;
    return !coroutine.done();
}

bool RoutinePromise::AdvanceChild() {
    RoutinePromise* child = m_Rare ? m_Rare->Child.m_Promise : nullptr;
    if (!child || child->IsRunning() || !child->Advance()) {
        return false;
    }
    SetWait(child->GetWait());
    return true;
}

void RoutinePromise::FinishChild() {
    const Routine child = m_Rare ? std::move(m_Rare->Child) : Routine();
    m_HasChild = false;
    if (!child.IsDone()) {
        throw InvalidOperationException("A routine cannot wait for one that is running it");
    }
    if (child) {
        child.m_Promise->Conclude();
    }
}

void RoutinePromise::Conclude() {
    if (Coroutine().done()) {
        m_Owner.Reset();
    }
    if (m_Rare && m_Rare->Error) {
        std::exchange(m_Rare->Error, {}).Rethrow();
    }
}

class Fiber;

namespace {
/// Tells the queue of routines that resume every frame, if it holds this fiber, that the fiber has stopped.
void MarkStopped(const Fiber& fiber, std::uint32_t slot);
/// Lets go of a fiber that waited for a flag and has stopped.
void Unpark(const Fiber& fiber);
} // namespace

/// A started routine. While it runs, exactly one of the scheduler's queues holds it, and its host lists it.
class Fiber final : public Object, public Recycled {
public:
    static constexpr std::uint32_t NO_SLOT = ~std::uint32_t();

    Fiber(RoutineHost& host, Routine routine, const Object* context)
        : m_Routine(std::move(routine)), m_Link(&host.m_First), m_Next(host.m_First), m_Context(context) {
        if (m_Next) {
            m_Next->m_Link = &m_Next;
        }
        host.m_First = this;
    }
    ~Fiber() override { Stop(); }

    RoutinePromise* Promise() const { return m_Routine.m_Promise; }

    /// None once it is stopped.
    std::optional<Wait> CurrentWait() const {
        return m_Link ? std::optional(m_Routine.m_Promise->GetWait()) : std::nullopt;
    }
    bool IsStopped() const { return !m_Link; }

    /// Runs to the next wait, unless the routine's condition still holds. Returns CurrentWait.
    std::optional<Wait> Resume() {
        if (!m_Link) {
            return std::nullopt;
        }
        RoutinePromise& promise = *m_Routine.m_Promise;
        bool waits = false;
        m_IsResuming = true;
        try {
            // A condition that stops its own routine keeps it from running on.
            waits = (promise.WaitsFor() == Wait::Kind::Condition &&
                     (promise.m_KeepWaiting(promise.m_Condition) || !m_Link)) ||
                    promise.Advance();
        } catch (...) {
            ReportException();
        }
        m_IsResuming = false;
        return Settle(waits);
    }

    /// Resume, for a fiber in the queue of routines that resume every frame, which reads that queue's entry rather than
    /// the fiber: the promise there is null once the fiber is stopped. It resumes a routine that waits for the next
    /// frame straight away. True if the routine still waits for a frame or a condition. The entry's fiber is read only
    /// on the ways that need it.
    [[gnu::always_inline]] static bool ResumeInPlace(const Ptr<Fiber>& runner, RoutinePromise* const& queued) {
        RoutinePromise* promise = queued;
        if (!promise) [[unlikely]] {
            return false;
        }
        const std::coroutine_handle<> coroutine = promise->Coroutine();
        // Most frames find the routine waiting for the next frame, neither stepped nor waiting for a nested routine:
        // its three flags are then all zero, and one read of them tells it.
        const std::uint32_t flags = FlagsOf(*promise);
        // A routine runs where its flag says so or where it is the one being resumed in place, as `IsRunning` tells:
        // both are asked below, the flag in the word and the other apart.
        if (flags & (RUNNING_BYTE | NESTED_BYTE | WAIT_BYTE)) [[unlikely]] {
            if ((flags & (RUNNING_BYTE | WAIT_BYTE)) == CONDITION_WAIT && promise != resuming) {
                return runner.Known().ResumeOnCondition(*promise);
            }
            const std::optional<Wait> wait = runner.Known().Resume();
            return wait && wait->For <= Wait::Kind::Condition;
        }
        if (promise == resuming || coroutine.done()) [[unlikely]] {
            const std::optional<Wait> wait = runner.Known().Resume();
            return wait && wait->For <= Wait::Kind::Condition;
        }
        resuming = promise;
        coroutine.resume();
        resuming = nullptr;
        // Stopping it during the step cleared its entry.
        if (!coroutine.done() && queued) [[likely]] {
            return promise->WaitsFor() <= Wait::Kind::Condition;
        }
        runner.Known().End();
        return false;
    }

    /// The running flag, the nested flag and the kind of wait, which lie side by side, read as one word, each in its
    /// byte. The byte after them is padding, which no mask below takes.
    static constexpr std::uint32_t RUNNING_BYTE = 0xFF;
    static constexpr std::uint32_t NESTED_BYTE = 0xFF00;
    static constexpr std::uint32_t WAIT_BYTE = 0xFF0000;
    static constexpr std::uint32_t CONDITION_WAIT = static_cast<std::uint32_t>(Wait::Kind::Condition) << 16;
    static std::uint32_t FlagsOf(const RoutinePromise& promise) {
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
        static_assert(offsetof(RoutinePromise, m_HasChild) == offsetof(RoutinePromise, m_IsRunning) + 1 &&
                      offsetof(RoutinePromise, m_WaitFor) == offsetof(RoutinePromise, m_IsRunning) + 2 &&
                      offsetof(RoutinePromise, m_Deadline) >= offsetof(RoutinePromise, m_IsRunning) + 4 &&
                      static_cast<std::uint8_t>(Wait::Kind::Frame) == 0 && std::endian::native == std::endian::little);
#pragma clang diagnostic pop
        std::uint32_t flags = 0;
        std::memcpy(&flags, &promise.m_IsRunning, sizeof flags);
        return flags;
    }

    /// Resume, for a listed routine that waits for a condition and is not running: most frames find the condition
    /// still holding, and the routine stays where it is without a step. True if it still waits for a frame or a
    /// condition.
    bool ResumeOnCondition(RoutinePromise& promise) {
        bool holds = false;
        m_IsResuming = true;
        try {
            holds = promise.m_KeepWaiting(promise.m_Condition);
        } catch (...) {
            m_IsResuming = false;
            ReportException();
            End();
            return false;
        }
        m_IsResuming = false;
        // A condition that stops its own routine keeps it from running on.
        if (!m_Link) {
            End();
            return false;
        }
        if (holds) {
            return true;
        }
        bool waits = false;
        m_IsResuming = true;
        try {
            waits = promise.Advance();
        } catch (...) {
            ReportException();
        }
        m_IsResuming = false;
        const std::optional<Wait> wait = Settle(waits);
        return wait && wait->For <= Wait::Kind::Condition;
    }

    void Unlink() {
        if (m_Link) {
            *m_Link = m_Next;
            if (m_Next) {
                m_Next->m_Link = m_Link;
            }
            m_Link = nullptr;
            MarkStopped(*this, m_Slot);
            if (m_Awaited) {
                StopAwaiting();
            }
            // Kept waiting, also where its flag went meanwhile.
            if (m_IsParked) {
                Unpark(*this);
            }
            Expire();
        }
    }

    /// Its place in the queue of routines that resume every frame, which keeps there whether it is stopped, so that
    /// resuming it reads only the queue and the routine's frame.
    void SetSlot(std::uint32_t slot) { m_Slot = slot; }

    /// Its turn among the routines that resume every frame, as of when it first joined them or would have: the
    /// routines there are resumed in this order, and one that waited for a flag takes its place again by it.
    std::uint64_t Order() const { return m_Order; }
    void SetOrder(std::uint64_t order) { m_Order = order; }

    /// Whether the frame loop resumes it now, or a condition of its is asked.
    bool IsInItsTurn() const { return m_IsResuming || (m_Routine && m_Routine.m_Promise->IsRunning()); }

    /// Joins the flag's waiters.
    void Await(Flag& flag) {
        m_Awaited = &flag;
        m_NextWaiter = flag.m_FirstWaiter;
        flag.m_FirstWaiter = this;
    }
    /// Leaves the waiters of the flag it waits for.
    void StopAwaiting() {
        Fiber** link = &m_Awaited->m_FirstWaiter;
        while (*link != this) {
            link = &(*link)->m_NextWaiter;
        }
        *link = m_NextWaiter;
        ForgetFlag();
    }
    /// Once the flag has let go of it.
    void ForgetFlag() {
        m_Awaited = nullptr;
        m_NextWaiter = nullptr;
    }
    Fiber* NextWaiter() const { return m_NextWaiter; }
    /// Whether the scheduler keeps it among the waiters for flags.
    void SetParked(bool isParked) { m_IsParked = isParked; }
    /// Its flag is set: the routine goes on at its next turn.
    void EndFlagWait() { m_Routine.m_Promise->SetWait(NextFrame()); }

    /// A routine that is running is freed when it reaches its next wait.
    void Stop() {
        Unlink();
        if (!m_IsResuming && !(m_Routine && m_Routine.m_Promise->IsRunning())) {
            m_Routine = {};
        }
    }

    Fiber* Find(const Routine& routine) {
        Fiber* fiber = this;
        while (fiber && fiber->m_Routine != routine) {
            fiber = fiber->m_Next;
        }
        return fiber;
    }

private:
    /// After a step: CurrentWait if the routine still waits and is not stopped; otherwise it ends here.
    [[gnu::always_inline]] std::optional<Wait> Settle(bool waits) {
        if (waits && m_Link) [[likely]] {
            return m_Routine.m_Promise->GetWait();
        }
        End();
        return std::nullopt;
    }

    [[gnu::noinline]] void End() {
        m_IsResuming = true;
        try {
            m_Routine.m_Promise->Conclude();
        } catch (...) {
            ReportException();
        }
        m_IsResuming = false;
        Stop();
    }

    [[gnu::noinline]] void ReportException() const { EngineLog::Exception(Error::Current(), m_Context.Get()); }

    bool m_IsResuming = false;
    std::uint32_t m_Slot = NO_SLOT;
    std::uint64_t m_Order = 0;
    Flag* m_Awaited = nullptr;
    bool m_IsParked = false;
    Fiber* m_NextWaiter = nullptr; // among the waiters of m_Awaited
    Routine m_Routine;
    Fiber** m_Link; // what points at this fiber in the host's list
    Fiber* m_Next;
    Weak<const Object> m_Context;
};

namespace {

/// A fiber in a queue, with its promise beside it, so that both are read at once rather than one through the other. In
/// the queue of routines that resume every frame, the promise is null once the fiber is stopped.
struct Queued {
    Queued() = default;
    explicit Queued(Ptr<Fiber> fiber) : Runner(std::move(fiber)), Promise(Runner ? Runner->Promise() : nullptr) {}

    Ptr<Fiber> Runner;
    RoutinePromise* Promise = nullptr;
};

using Queue = std::vector<Queued>;

/// Fibers that wait for a time, which cost nothing until it comes.
class Sleepers {
public:
    void Add(Ptr<Fiber> fiber, double deadline) {
        if (m_Heap.size() == m_Heap.capacity()) {
            std::erase_if(m_Heap, [](const Entry& entry) { return entry.Sleeper->IsStopped(); });
            std::ranges::make_heap(m_Heap, IsLater);
        }
        m_Heap.push_back({deadline, m_Added++, std::move(fiber)});
        std::ranges::push_heap(m_Heap, IsLater);
    }

    void TakeDue(double now, Queue& due) {
        while (!m_Heap.empty() && m_Heap.front().Deadline <= now) {
            std::ranges::pop_heap(m_Heap, IsLater);
            due.emplace_back(std::move(m_Heap.back().Sleeper));
            m_Heap.pop_back();
        }
    }

private:
    struct Entry {
        double Deadline;
        std::uint64_t Sequence;
        Ptr<Fiber> Sleeper;
    };

    static bool IsLater(const Entry& a, const Entry& b) {
        return std::tie(a.Deadline, a.Sequence) > std::tie(b.Deadline, b.Sequence);
    }

    std::vector<Entry> m_Heap;
    std::uint64_t m_Added = 0;
};

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(Scheduler&&) = default;
    Scheduler& operator=(Scheduler&&) = default;
    /// The fibers that it frees find it empty when they stop.
    ~Scheduler() {
        const Queue everyFrame = std::move(m_EveryFrame);
        const std::vector<Ptr<Fiber>> parked = std::move(m_Parked);
    }

    /// `inPlace` for one that leaves the queue of routines that resume every frame: its turn there stays its own.
    void Enqueue(Queued&& queued, bool inPlace = false) {
        const std::optional<Wait> wait = queued.Runner->CurrentWait();
        if (!wait) {
            return;
        }
        switch (wait->For) {
        case Wait::Kind::Frame:
        case Wait::Kind::Condition:
            queued.Runner->SetOrder(m_NextOrder++);
            return m_Arrivals.push_back(std::move(queued));
        case Wait::Kind::EndOfFrame:
            return m_EndOfFrame.push_back(std::move(queued));
        case Wait::Kind::FixedStep:
            return m_FixedStep.push_back(std::move(queued));
        case Wait::Kind::ScaledTime:
            return m_ScaledSleepers.Add(std::move(queued.Runner), wait->Deadline);
        case Wait::Kind::RealTime:
            return m_RealSleepers.Add(std::move(queued.Runner), wait->Deadline);
        case Wait::Kind::Flag:
            return Park(std::move(queued.Runner), *static_cast<Flag*>(wait->Condition), inPlace);
        }
    }

    /// Fixes who resumes in this frame: those that begin to wait during it are for the next.
    void BeginFrame() {
        m_ScaledSleepers.TakeDue(Clock::Time(), m_Woken);
        m_RealSleepers.TakeDue(Clock::RealTime(), m_Woken);
        for (Queued& arrival : m_Arrivals) {
            Fiber& fiber = *arrival.Runner.Get();
            fiber.SetSlot(static_cast<std::uint32_t>(m_EveryFrame.size()));
            if (fiber.IsStopped()) {
                arrival.Promise = nullptr;
            }
            m_EveryFrame.push_back(std::move(arrival));
        }
        m_Arrivals.clear();
        m_FirstTurnOfNextFrame = m_NextOrder;
    }

    void ResumeFrame() {
        // Sleepers first, so that a routine that waits for one of them sees it end in the same frame.
        ResumeAndRequeue(m_Woken);
        m_Walking = true;
        m_StopAt = m_EveryFrame.data() + m_EveryFrame.size();
        for (std::size_t from = 0; (from = Walk(from)) != WALKED;) {
            TakeBackAt(from);
        }
        m_Walking = false;
        // Those whose flags were set after their turns take their places for the next frame.
        for (Ptr<Fiber>& later : std::exchange(m_Later, {})) {
            Return(std::move(later));
        }
    }

    /// Called as a fiber stops: it will not be resumed, and leaves when its turn comes.
    void MarkStopped(const Fiber& fiber, std::uint32_t slot) {
        if (slot < m_EveryFrame.size() && m_EveryFrame[slot].Runner.Get() == &fiber) {
            m_EveryFrame[slot].Promise = nullptr;
        }
    }

    /// A flag that the fiber waited for is set: the fiber takes its turn again, in this frame if its turn is still
    /// to come, else in the next.
    void Rejoin(const Fiber& fiber) {
        Ptr<Fiber> waiter = Unpark(fiber);
        if (!waiter) {
            return;
        }
        waiter->EndFlagWait();
        if (!m_Walking) {
            return Return(std::move(waiter));
        }
        Queued* const end = m_EveryFrame.data() + m_EveryFrame.size();
        Queued* const turn = std::ranges::find_if(m_EveryFrame.data(), end, [](const Queued& queued) {
            return queued.Runner && queued.Runner->IsInItsTurn();
        });
        if (turn == end || waiter->Order() < turn->Runner->Order() || waiter->Order() >= m_FirstTurnOfNextFrame) {
            return m_Later.push_back(std::move(waiter));
        }
        m_StopAt = std::min(m_StopAt, PlaceOf(*waiter, turn + 1, end));
        const auto after = std::ranges::upper_bound(m_Returning, waiter->Order(), {}, OrderOf);
        m_Returning.insert(after, std::move(waiter));
    }

    /// Lets go of a fiber that waited for a flag; null if it holds none such.
    Ptr<Fiber> Unpark(const Fiber& fiber) {
        const auto found = std::ranges::find(m_Parked, &fiber, [](const Ptr<Fiber>& each) { return each.Get(); });
        if (found == m_Parked.end()) {
            return nullptr;
        }
        Ptr<Fiber> parked = std::move(*found);
        *found = std::move(m_Parked.back());
        m_Parked.pop_back();
        parked->SetParked(false);
        return parked;
    }

    void ResumeFixedStep() { ResumeAndRequeue(m_FixedStep); }
    void ResumeEndOfFrame() { ResumeAndRequeue(m_EndOfFrame); }

private:
    /// How far ahead of the routine that resumes the loop asks for a frame, so that the misses of several overlap.
    static constexpr std::ptrdiff_t FRAMES_AHEAD = 8;
    /// What `Walk` returns once it has resumed the whole queue.
    static constexpr std::size_t WALKED = ~std::size_t();

    [[gnu::always_inline]] static void PrefetchAhead(const Queued* queued, const Queued* end) {
        if (end - queued > FRAMES_AHEAD) {
            PrefetchLine(queued[FRAMES_AHEAD].Promise);
        }
    }

    static std::uint64_t OrderOf(const Ptr<Fiber>& fiber) { return fiber->Order(); }

    /// Where in [from, end) a fiber's turn puts it: before the first that comes after it.
    static Queued* PlaceOf(const Fiber& fiber, Queued* from, Queued* end) {
        return std::ranges::upper_bound(from, end, fiber.Order(), {},
                                        [](const Queued& queued) { return queued.Runner->Order(); });
    }

    /// Resumes the routines of the queue from `from` on, up to where one whose flag was set meanwhile takes its turn
    /// again: returns that place, or WALKED at the end.
    [[gnu::always_inline]] std::size_t Walk(std::size_t from) {
        Queued* const begin = m_EveryFrame.data();
        Queued* const end = begin + m_EveryFrame.size();
        // Those that wait for frames or conditions stay in place, and most frames none leaves.
        Queued* queued = begin + from;
        for (; queued != m_StopAt; ++queued) {
            PrefetchAhead(queued, end);
            if (!Fiber::ResumeInPlace(queued->Runner, queued->Promise)) [[unlikely]] {
                break;
            }
        }
        if (queued == m_StopAt) [[likely]] {
            return queued == end && m_Returning.empty() ? WALKED : static_cast<std::size_t>(queued - begin);
        }
        // Once one has left, each that stays moves up into the gap behind it, so that no frame walks the place of one
        // that left in an earlier one. Each fiber learns its new place before another routine can stop it there.
        Leave(*queued);
        Queued* kept = queued;
        while (++queued != m_StopAt) {
            PrefetchAhead(queued, end);
            if (!Fiber::ResumeInPlace(queued->Runner, queued->Promise)) [[unlikely]] {
                Leave(*queued);
                continue;
            }
            queued->Runner->SetSlot(static_cast<std::uint32_t>(kept - begin));
            *kept++ = std::move(*queued);
        }
        const std::size_t left = static_cast<std::size_t>(kept - begin);
        if (queued == end) {
            m_EveryFrame.resize(left);
            return m_Returning.empty() ? WALKED : left;
        }
        m_EveryFrame.erase(m_EveryFrame.begin() + static_cast<std::ptrdiff_t>(left),
                           m_EveryFrame.begin() + (queued - begin));
        NumberFrom(left);
        return left;
    }

    /// Where the walk has come to the place of routines whose flags were set during it, they take their turns there.
    [[gnu::noinline]] void TakeBackAt(std::size_t at) {
        const std::uint64_t next = at < m_EveryFrame.size() ? m_EveryFrame[at].Runner->Order() : ~std::uint64_t();
        const auto here = std::ranges::lower_bound(m_Returning, next, {}, OrderOf);
        std::size_t place = at;
        for (auto each = m_Returning.begin(); each != here; ++each) {
            if (!(*each)->IsStopped()) {
                m_EveryFrame.insert(m_EveryFrame.begin() + static_cast<std::ptrdiff_t>(place++),
                                    Queued(std::move(*each)));
            }
        }
        m_Returning.erase(m_Returning.begin(), here);
        NumberFrom(at);
        Queued* const begin = m_EveryFrame.data();
        Queued* const end = begin + m_EveryFrame.size();
        m_StopAt = m_Returning.empty() ? end : PlaceOf(*m_Returning.front(), begin + place, end);
    }

    /// Outside the walk: a fiber whose flag was set takes its turn, among those that wait for frames or among those
    /// that join them at the next frame.
    void Return(Ptr<Fiber> fiber) {
        if (fiber->IsStopped()) {
            return;
        }
        // One that began to wait after this frame's turns were fixed has none in it, as a condition would have none.
        if (fiber->Order() >= m_FirstTurnOfNextFrame) {
            Queued* const begin = m_Arrivals.data();
            const Queued* const place = PlaceOf(*fiber, begin, begin + m_Arrivals.size());
            m_Arrivals.insert(m_Arrivals.begin() + (place - begin), Queued(std::move(fiber)));
            return;
        }
        Queued* const begin = m_EveryFrame.data();
        const std::size_t place = static_cast<std::size_t>(PlaceOf(*fiber, begin, begin + m_EveryFrame.size()) - begin);
        m_EveryFrame.insert(m_EveryFrame.begin() + static_cast<std::ptrdiff_t>(place), Queued(std::move(fiber)));
        NumberFrom(place);
    }

    /// Tells the fibers from `from` on their places.
    void NumberFrom(std::size_t from) {
        for (std::size_t index = from; index < m_EveryFrame.size(); ++index) {
            m_EveryFrame[index].Runner->SetSlot(static_cast<std::uint32_t>(index));
        }
    }

    /// Keeps a fiber that waits for a flag until the flag is set. One that left the routines that resume every frame
    /// keeps its turn there; any other takes its turn as one that joins them.
    void Park(Ptr<Fiber> fiber, Flag& flag, bool inPlace) {
        if (!inPlace) {
            fiber->SetOrder(m_NextOrder++);
        }
        if (flag.IsSet()) {
            fiber->EndFlagWait();
            if (inPlace) {
                return m_Later.push_back(std::move(fiber));
            }
            m_Arrivals.emplace_back(std::move(fiber));
            return;
        }
        fiber->Await(flag);
        fiber->SetParked(true);
        m_Parked.push_back(std::move(fiber));
    }

    /// Moves a routine on to the queue for what it waits for now, or lets it go, emptying its entry. The entry of one
    /// stopped in an earlier frame, whose promise was cleared, is still held: the fiber leaves here too.
    [[gnu::noinline]] void Leave(Queued& queued) {
        queued.Runner->SetSlot(Fiber::NO_SLOT);
        Enqueue(std::exchange(queued, {}), true);
    }

    void ResumeAndRequeue(Queue& queue) {
        const std::size_t count = queue.size();
        for (std::size_t index = 0; index < count; ++index) {
            Queued queued = std::move(queue[index]);
            queued.Runner->Resume();
            Enqueue(std::move(queued));
        }
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    }

    Queue m_EveryFrame;
    Queue m_Arrivals;
    Queue m_Woken;
    Queue m_FixedStep;
    Queue m_EndOfFrame;
    Sleepers m_ScaledSleepers;
    Sleepers m_RealSleepers;
    /// The turn that the next to join the routines that resume every frame takes, and the first that joined them after
    /// this frame's were fixed: from it on, a turn comes in the next frame.
    std::uint64_t m_NextOrder = 0;
    std::uint64_t m_FirstTurnOfNextFrame = 0;
    /// Those that wait for flags not yet set.
    std::vector<Ptr<Fiber>> m_Parked;
    /// While the routines that resume every frame are resumed: where the walk stops for those whose flags were set
    /// during it and whose turns are still to come, those in the order of their turns, and those whose turns are past.
    bool m_Walking = false;
    Queued* m_StopAt = nullptr;
    std::vector<Ptr<Fiber>> m_Returning;
    std::vector<Ptr<Fiber>> m_Later;
};

Scheduler scheduler;

void MarkStopped(const Fiber& fiber, std::uint32_t slot) {
    scheduler.MarkStopped(fiber, slot);
}

void Unpark(const Fiber& fiber) {
    scheduler.Unpark(fiber);
}

const ProcessReset reset([] { const Scheduler old = std::exchange(scheduler, {}); });

} // namespace

void BeginRoutineFrame() {
    scheduler.BeginFrame();
}

void ResumeFrameRoutines() {
    scheduler.ResumeFrame();
}

void ResumeFixedStepRoutines() {
    scheduler.ResumeFixedStep();
}

void ResumeEndOfFrameRoutines() {
    scheduler.ResumeEndOfFrame();
}

} // namespace Detail

Wait WaitSeconds(float seconds) {
    return {.For = Wait::Kind::ScaledTime, .Deadline = DeadlineAfter(Clock::Time(), seconds)};
}

Wait WaitRealSeconds(float seconds) {
    return {.For = Wait::Kind::RealTime, .Deadline = DeadlineAfter(Clock::RealTime(), seconds)};
}

Flag::~Flag() {
    while (Detail::Fiber* waiter = m_FirstWaiter) {
        m_FirstWaiter = waiter->NextWaiter();
        waiter->ForgetFlag();
    }
}

void Flag::Set() {
    if (std::exchange(m_Set, true)) {
        return;
    }
    while (Detail::Fiber* waiter = m_FirstWaiter) {
        m_FirstWaiter = waiter->NextWaiter();
        waiter->ForgetFlag();
        Detail::scheduler.Rejoin(*waiter);
    }
}

Wait WaitUntilSet(Flag& flag) {
    return {.For = Wait::Kind::Flag, .Condition = &flag};
}

Routine::Routine(const Routine& other) : m_Promise(other.m_Promise) {
    if (m_Promise) {
        ++m_Promise->m_References;
    }
}

Routine& Routine::operator=(Routine other) noexcept {
    std::swap(m_Promise, other.m_Promise);
    return *this;
}

Routine::~Routine() {
    if (m_Promise && --m_Promise->m_References == 0) {
        // The locals go before the object that they may use.
        const Detail::ObjectPin owner = std::move(m_Promise->m_Owner);
        if (m_Promise->m_Rare) {
            m_Promise->m_Rare->Child = {};
        }
        m_Promise->Coroutine().destroy();
    }
}

bool Routine::IsDone() const {
    return !m_Promise || (!m_Promise->IsRunning() && m_Promise->Coroutine().done());
}

bool Routine::Step() const {
    if (!m_Promise) {
        return false;
    }
    const Routine self = *this; // the step may drop the caller's copy
    if (self.m_Promise->Advance()) {
        return true;
    }
    self.m_Promise->Conclude();
    return false;
}

bool Routine::StepIfReady() const {
    return !IsOver(Current()) || Step();
}

Wait Routine::Current() const {
    return IsDone() ? NextFrame() : m_Promise->GetWait();
}

void RoutineHandle::Stop() const {
    if (const Ptr<Detail::Fiber> fiber = m_Fiber.Pin()) {
        fiber->Stop();
    }
}

RoutineHandle RoutineHost::Start(Routine routine, const Object* context) {
    RoutineHandle handle;
    if (!routine.IsDone()) {
        Ptr<Detail::Fiber> fiber = Make<Detail::Fiber>(*this, std::move(routine), context);
        handle.m_Fiber = fiber;
        fiber->Resume();
        Detail::scheduler.Enqueue(Detail::Queued(std::move(fiber)));
    }
    return handle;
}

void RoutineHost::Stop(const Routine& routine) {
    if (const Ptr<Detail::Fiber> fiber = m_First ? m_First->Find(routine) : nullptr) {
        fiber->Stop();
    }
}

void RoutineHost::StopAll() {
    // Most hosts run nothing when their object is switched off or goes.
    if (!m_First) {
        return;
    }
    // All leave the list before any is freed, since a routine may be the last to keep this host. The few that an
    // object usually runs are kept in place, so that switching an object off in play allocates nothing.
    constexpr std::size_t KEPT_IN_PLACE = 8;
    std::array<Ptr<Detail::Fiber>, KEPT_IN_PLACE> few;
    std::vector<Ptr<Detail::Fiber>> more;
    std::size_t count = 0;
    for (; m_First; ++count) {
        (count < KEPT_IN_PLACE ? few[count] : more.emplace_back()) = m_First;
        m_First->Unlink();
    }
    for (std::size_t index = 0; index < std::min(count, KEPT_IN_PLACE); ++index) {
        few[index]->Stop();
    }
    for (const Ptr<Detail::Fiber>& fiber : more) {
        fiber->Stop();
    }
}

RoutineHost& RoutineHost::Global() {
    static RoutineHost host;
    return host;
}

} // namespace Engine
