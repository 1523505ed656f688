#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"

#include <coroutine>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

namespace Engine {

/// Something that a routine can wait for: `co_await future;`.
class IWaitable {
public:
    virtual ~IWaitable() = default;
    /// Asked at once, then every frame.
    virtual bool KeepWaiting() const = 0;
};

/// What a suspended routine waits for.
struct Wait {
    // As wide as the other fields, so that a wait has no padding and is copied in whole words.
    enum class Kind : std::uint64_t {
        Frame,
        Condition,
        EndOfFrame,
        FixedStep,
        ScaledTime,
        RealTime,
        /// Of a `Flag`, which resumes its waiters when it is set.
        Flag
    };

    Kind For = Kind::Frame;
    /// Which one holds follows from the kind.
    union {
        double Deadline = 0;
        void* Condition;
    };
    bool (*KeepWaiting)(void* condition) = nullptr;
};

inline Wait NextFrame() {
    return {};
}
/// After drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Of scaled time; at least until the next frame.
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);

/// Costs no frame if the predicate is false already. It lives in the routine, so it may capture by reference.
template <class F>
struct WaitWhile {
    explicit WaitWhile(F predicate) : Predicate(std::move(predicate)) {}
    F Predicate;
};

template <class F>
auto WaitUntil(F predicate) {
    return WaitWhile([predicate = std::move(predicate)]() mutable { return !predicate(); });
}

namespace Detail {
class Fiber;
class RoutinePromise;
} // namespace Detail

/// The one coroutine type: work spread over frames.
///
///     Routine Door::Open(float seconds) {
///         co_await WaitSeconds(seconds);
///         co_await Swing();                         // nested: costs no frame of its own
///         co_await WaitUntil([&] { return m_Clear; });
///     }
///     StartRoutine(Open(2));
///
/// Nothing runs until it is started, awaited or stepped. It keeps the Object whose method it is; parameters are
/// taken by value. Copies share one coroutine. An empty Routine has ended, so a plain function can `return {};`.
class [[nodiscard]] Routine {
public:
    Routine() = default;
    Routine(std::nullptr_t) {}
    Routine(const Routine& other);
    Routine(Routine&& other) noexcept : m_Promise(std::exchange(other.m_Promise, nullptr)) {}
    Routine& operator=(Routine other) noexcept;
    ~Routine();

    explicit operator bool() const { return m_Promise != nullptr; }
    bool operator==(const Routine&) const = default;
    bool IsDone() const;

    /// Runs to the next wait, whether or not the present one is over. False once the routine has ended. Its
    /// exceptions reach the caller.
    bool Step() const;
    /// Step, but only if the present wait is over, a wait for a point in the frame counting as over.
    bool StepIfReady() const;
    /// What it waits for now. A routine that steps another by hand can pass that on: `co_await inner.Current()`.
    Wait Current() const;

private:
    friend class Detail::Fiber;
    friend class Detail::RoutinePromise;

    Detail::RoutinePromise* m_Promise = nullptr;
};

/// A started routine. Dropping the handle leaves it running; awaiting it waits until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}

    bool IsRunning() const { return static_cast<bool>(m_Fiber); }
    /// From within, the routine goes on to its next wait and ends there. Harmless when it is not running.
    void Stop() const;

private:
    friend class RoutineHost;
    Weak<Detail::Fiber> m_Fiber;
};

/// Runs routines until they end, are stopped, or the host goes. Every component has one.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    /// Runs the first step inside the call. An exception ends that routine alone and is logged with `context`.
    RoutineHandle Start(Routine routine, const Object* context = nullptr);
    void Stop(const Routine& routine);
    void StopAll();

    /// Lives until the process is reset; for work that belongs to no scene object.
    static RoutineHost& Global();

private:
    friend class Detail::Fiber;
    Detail::Fiber* m_First = nullptr;
};

namespace Detail {

// For the frame loop. Each resumes the routines that were waiting for it, in a stable order.
void BeginRoutineFrame();
void ResumeFrameRoutines();
void ResumeFixedStepRoutines();
void ResumeEndOfFrameRoutines();

template <class T>
constexpr bool IsView = std::is_reference_v<T> || std::is_pointer_v<T>;
template <class C>
constexpr bool IsView<std::basic_string_view<C>> = true;
template <class T, std::size_t N>
constexpr bool IsView<std::span<T, N>> = true;
template <class T>
constexpr bool IsView<std::initializer_list<T>> = true;

/// Rejects a coroutine whose parameters could dangle while it is suspended, and finds the Object to keep. The first
/// parameter of a method is its object, and that of a lambda its closure.
template <class... Parameters>
struct CoroutineRules {
    static const Object* Owner(const auto&...) { return nullptr; }
};

template <class First, class... Rest>
struct CoroutineRules<First, Rest...> {
    static_assert((!IsView<Rest> && ...), "A coroutine takes its parameters by value: no reference, pointer or view");

    static const Object* Owner() { return Owner(nullptr); }

    static const Object* Owner([[maybe_unused]] const auto& first, const auto&...) {
        using Self = std::remove_cvref_t<First>;
        if constexpr (std::is_reference_v<First> && std::derived_from<Self, Object>) {
            return &first;
        } else {
            static_assert(!IsView<First> || (std::is_reference_v<First> && std::is_empty_v<Self>),
                          "A coroutine is a method of an Object, a function with parameters by value, or a lambda "
                          "that captures nothing");
            return nullptr;
        }
    }
};

/// A routine's frame takes the memory of one that has ended, so that starting routines allocates nothing once warm.
class RoutinePromise : public Recycled {
public:
    struct WaitAwaiter : std::suspend_always {};

    template <class F>
    struct ConditionAwaiter {
        RoutinePromise& Promise;
        F KeepWaiting;

        bool await_ready() { return !KeepWaiting(); }
        void await_suspend(std::coroutine_handle<>) {
            const auto ask = [](void* condition) -> bool { return !!(*static_cast<F*>(condition))(); };
            Promise.SetWait({.For = Wait::Kind::Condition, .Condition = &KeepWaiting, .KeepWaiting = ask});
        }
        void await_resume() {}
    };

    struct NestedAwaiter {
        RoutinePromise& Promise;

        bool await_ready() { return !Promise.AdvanceChild(); }
        void await_suspend(std::coroutine_handle<>) {}
        void await_resume() { Promise.FinishChild(); }
    };

    WaitAwaiter await_transform(const Wait& wait) {
        SetWait(wait);
        return {};
    }

    template <class F>
    ConditionAwaiter<F> await_transform(WaitWhile<F> wait) {
        return {*this, std::move(wait.Predicate)};
    }

    NestedAwaiter await_transform(Routine nested) {
        Nest(std::move(nested));
        return {*this};
    }

    struct StartedCondition {
        RoutineHandle Started;
        bool operator()() const { return Started.IsRunning(); }
    };
    ConditionAwaiter<StartedCondition> await_transform(RoutineHandle started) { return {*this, {std::move(started)}}; }

    /// An absent or destroyed object is not waited for.
    template <class P>
    struct ObjectCondition {
        P Waitable;
        bool operator()() const { return Waitable && Waitable->KeepWaiting(); }
    };
    template <class P>
        requires requires(P waitable) { waitable.Get()->KeepWaiting(); }
    ConditionAwaiter<ObjectCondition<P>> await_transform(P waitable) {
        return {*this, {std::move(waitable)}};
    }

    /// A frame begins a line of the processor's cache: a resume reads the frame's start, the promise and the first
    /// locals after it.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

protected:
    explicit RoutinePromise(const Object* owner);
    Routine Adopt(std::coroutine_handle<> coroutine);
    ~RoutinePromise();

private:
    friend class Engine::Routine;
    friend class Fiber;

    /// What few routines need: kept apart, so that a routine's frame and its locals share as few cache lines as
    /// possible.
    struct RareState;

    /// Found from the promise's own address, as every promise of a routine has this one's alignment.
    std::coroutine_handle<> Coroutine() const {
        return std::coroutine_handle<RoutinePromise>::from_promise(const_cast<RoutinePromise&>(*this));
    }
    RareState& Rare();
    void SetWait(const Wait& wait) {
        m_WaitFor = static_cast<std::uint8_t>(wait.For);
        std::memcpy(&m_Deadline, &wait.Deadline, sizeof m_Deadline); // whichever of the two holds
        m_KeepWaiting = wait.KeepWaiting;
    }
    Wait GetWait() const;
    Wait::Kind WaitsFor() const { return static_cast<Wait::Kind>(m_WaitFor); }
    void Nest(Routine nested);
    bool HasChild() const;
    bool IsRunning() const;

    /// Runs to the next wait, through any nested routines. False once ended, with its error kept if it threw.
    bool Advance();
    bool AdvanceChild();
    void FinishChild();
    /// Once ended: lets go of the owner, and throws what the routine threw.
    void Conclude();

    std::uint32_t m_References = 1;
    /// While it is stepped. The frame loop marks the routine that it resumes apart, as writing here costs it more.
    bool m_IsRunning = false;
    /// Whether it waits for a nested routine. Beside the running flag and the kind of wait, so that a resume reads
    /// one word to learn whether it can simply resume.
    bool m_HasChild = false;
    /// The present wait, taken apart so that its kind fills no word of its own.
    std::uint8_t m_WaitFor = 0; // a Wait::Kind
    union {
        double m_Deadline = 0;
        void* m_Condition;
    };
    bool (*m_KeepWaiting)(void* condition) = nullptr;
    std::unique_ptr<RareState> m_Rare; // made on the first nested routine or exception
    ObjectPin m_Owner;
};

template <class... Parameters>
struct CheckedRoutinePromise final : RoutinePromise {
    CheckedRoutinePromise(const auto&... arguments)
        : RoutinePromise(CoroutineRules<Parameters...>::Owner(arguments...)) {}
    Routine get_return_object() { return Adopt(std::coroutine_handle<CheckedRoutinePromise>::from_promise(*this)); }
};

} // namespace Detail
} // namespace Engine

template <class... Parameters>
struct std::coroutine_traits<Engine::Routine, Parameters...> {
    using promise_type = Engine::Detail::CheckedRoutinePromise<Parameters...>;
};
