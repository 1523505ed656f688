#pragma once

#include "assets/EventCollection.h"
#include "engine/core/PendingCallbacks.h"
#include "framework/futures/Future.h"

namespace Nivora {

/// All of a loading that does not depend on the type of its value. A reset with the loading pending drops its
/// observers, which often keep what keeps the loading (see PendingCallbacks).
class LoadingState final : private PendingCallbacks {
public:
    LoadingState() = default;
    ~LoadingState() { ReleaseCallbacks(); }

    bool IsCanceled() const { return m_Canceled; }
    bool IsCompleted() const { return m_IsCompleted; }
    bool IsSucceeded() const { return m_IsSucceeded; }
    const Error& GetError() const { return m_Error; }

    // `loading` is the one whose state this is.
    void Succeed(IFuture<>& loading);
    void Fail(IFuture<>& loading, const Error& error);
    void Observe(IFuture<>& loading, const FutureObserver& observer, const EventKey& key);
    void Remove(const EventKey& key) { m_Observers.Remove(key); }
    void Cancel();

private:
    void Complete(IFuture<>& loading);
    void DropCallbacks() override;

    EventCollection<Ptr<IFuture<>>> m_Observers;
    bool m_Canceled = false;
    bool m_IsCompleted = false;
    bool m_IsSucceeded = false;
    Error m_Error;
};

/// The result of a load or a download: a future that can be silenced. Cancelling lets waiting routines go on and calls
/// no observer, but the work goes on and may still complete it. Completing again stores the new outcome.
template <class T>
class Loading : public IFuture<T> {
public:
    Loading() = default;
    explicit Loading(T value) { Success(std::move(value)); }
    explicit Loading(const Error& error) { Fail(error); }

    bool IsCanceled() const { return m_State.IsCanceled(); }
    bool IsCompleted() const { return m_State.IsCompleted(); }
    bool IsSucceeded() const { return m_State.IsSucceeded(); }
    /// True while pending, too.
    bool IsFailed() const { return !IsSucceeded(); }

    bool Completed() const final { return IsCompleted(); }
    bool Succeeded() const final { return IsSucceeded(); }
    bool Failed() const final { return IsFailed(); }
    bool KeepWaiting() const final { return !IsCompleted() && !IsCanceled(); }
    const T& GetValue() const final { return m_Value; }
    const Error& GetError() const final { return m_State.GetError(); }

    void Success(T value) final {
        m_Value = std::move(value);
        m_State.Succeed(*this);
    }
    void Fail(const Error& error) final { m_State.Fail(*this, error); }
    virtual void Cancel() { m_State.Cancel(); }

    void AddObserver(const FutureObserver& observer) final { m_State.Observe(*this, observer, {}); }

    // Handlers are observers that can be removed again, and that a cancelled loading does not take.

    void AddCompleted(const Action<T, Error>& handler) {
        AddHandler(handler,
                   [](const Action<T, Error>& call, IFuture<>& done) { call(ValueOf(done), done.GetError()); });
    }
    void AddSucceeded(const Action<T>& handler) {
        AddHandler(handler, [](const Action<T>& call, IFuture<>& done) {
            if (done.Succeeded())
                call(ValueOf(done));
        });
    }
    void AddFailed(const Action<Error>& handler) {
        AddHandler(handler, [](const Action<Error>& call, IFuture<>& done) {
            if (done.Failed())
                call(done.GetError());
        });
    }
    /// Removes the handler's first registration.
    void RemoveHandler(const ActionBase& handler) { m_State.Remove(handler); }

private:
    static const T& ValueOf(IFuture<>& loading) { return static_cast<Loading&>(loading).m_Value; }

    void AddHandler(const auto& handler, auto deliver) {
        if (!IsCanceled())
            m_State.Observe(*this, {handler, deliver}, handler);
    }

    LoadingState m_State;
    T m_Value{};
};

} // namespace Nivora
