#include "framework/futures/AsyncMethod.h"

#include "engine/core/ProcessReset.h"

namespace Nivora::FutureEx {

/// Owns a method from its first suspension on, and is itself owned by the observer that will resume it. So a future
/// that drops its observers frees the methods that await it.
class AsyncMethodBase::Suspension final : public Object {
public:
    Suspension(AsyncMethodBase& method, std::coroutine_handle<> coroutine) : m_Method(method), m_Coroutine(coroutine) {
        s_All.insert(this);
    }

    ~Suspension() override { Abandon(); }

    void Resume() {
        if (!m_Coroutine || m_Method.IsCancelled())
            return;
        m_Coroutine.resume();
        if (m_Coroutine.done())
            m_Method.Publish();
    }

private:
    void Abandon() {
        s_All.erase(this);
        if (m_Coroutine)
            std::exchange(m_Coroutine, nullptr).destroy();
    }

    /// A method and the future that it awaits keep each other for as long as that stays pending.
    static void AbandonAll() {
        while (!s_All.empty())
            Ptr<Suspension>(*s_All.begin())->Abandon();
    }

    static inline std::unordered_set<Suspension*> s_All;
    static inline const ProcessReset reset{&AbandonAll};

    AsyncMethodBase& m_Method;
    std::coroutine_handle<> m_Coroutine;
};

AsyncMethodBase::FinalAwaiter AsyncMethodBase::final_suspend() noexcept {
    // Nothing may throw from here. Before the first suspension the future has no observers that could.
    const bool neverSuspended = !m_Suspension;
    if (neverSuspended)
        Publish();
    return {{}, neverSuspended};
}

void AsyncMethodBase::AwaitOnCompleted(IFuture<>& awaited, std::coroutine_handle<> coroutine) {
    const Ptr<Suspension> suspension = m_Suspension ? m_Suspension.Pin() : Make<Suspension>(*this, coroutine);
    m_Suspension = suspension;
    if (!IsCancelled())
        awaited.ObserveComplete([suspension] { suspension->Resume(); });
}

void ThrowIfFailed(const IFuture<>& future) {
    if (!future.Failed())
        return;
    if (future.GetError())
        future.GetError().Rethrow();
    throw InvalidOperationException("The awaited future was disposed, or failed without an error.");
}

} // namespace Nivora::FutureEx
