#pragma once

#include "engine/core/Action.h"
#include "engine/core/Routine.h"

namespace Nivora {

template <class T = void>
class IFuture;

/// A callback of any shape, together with the way in which it hears of a future's outcome.
class FutureObserver {
public:
    FutureObserver() = default;

    /// `deliver` is a lambda that captures nothing and takes the callback and the completed future.
    template <class Callback, class Deliver>
    FutureObserver(const Callback& callback, Deliver /*deliver*/)
        : m_Callback(callback), m_Deliver([](const ActionBase& erased, IFuture<>& future) {
              Callback typed;
              static_cast<ActionBase&>(typed) = erased;
              Deliver{}(typed, future);
          }) {}

    explicit operator bool() const { return m_Deliver != nullptr; }
    void Notify(IFuture<>& completed) const { m_Deliver(m_Callback, completed); }

private:
    ActionBase m_Callback;
    void (*m_Deliver)(const ActionBase&, IFuture<>&) = nullptr;
};

/// The outcome of work that ends later, whatever its value. Main thread only.
///
/// A routine waits with `co_await future`. Observers are given as an Action, or as its owner and function:
///
///     Load()->ObserveSuccess(this, &Menu::Show)->ObserveFail(this, [this](const Error& error) { ... });
///
/// They run in the order given, inside the call that completes the future, or at once if it is complete.
template <>
class IFuture<void> : public Object, public IWaitable, public IDisposable {
public:
    virtual bool Succeeded() const = 0;
    /// After success, failure or disposal.
    virtual bool Completed() const = 0;
    virtual bool Failed() const = 0;
    /// Empty unless it failed with one.
    virtual const Error& GetError() const = 0;
    virtual void Fail(const Error& error) = 0;
    /// What all the Observe functions come down to.
    virtual void AddObserver(const FutureObserver& observer) = 0;

    bool KeepWaiting() const override { return !Completed(); }
    /// Cancels, for the kinds of future that can be.
    void Dispose() override {}

    void Observe(const Action<Error>& callback);
    /// These two go by the error alone: a failure with an empty error counts as a success.
    Ptr<IFuture> ObserveSuccess(const Action<>& callback);
    Ptr<IFuture> ObserveFail(const Action<Error>& callback);
    Ptr<IFuture> ObserveComplete(const Action<>& callback);

    void Observe(const auto& owner, auto function) { Observe({owner, std::move(function)}); }
    Ptr<IFuture> ObserveSuccess(const auto& owner, auto function) {
        return ObserveSuccess({owner, std::move(function)});
    }
    Ptr<IFuture> ObserveFail(const auto& owner, auto function) { return ObserveFail({owner, std::move(function)}); }
    Ptr<IFuture> ObserveComplete(const auto& owner, auto function) {
        return ObserveComplete({owner, std::move(function)});
    }

    /// The future itself, or DontWait::Instance() once it is complete.
    Ptr<IWaitable> WaitForCompletion();
    /// Waits, then calls back. Unlike an observer, it does so for a disposed future too.
    Routine ObserveAndWait(Action<Error> callback);
    /// Fails with FutureManager::GetError() unless it completes within so many seconds of game time.
    Ptr<IFuture> Timeout(float seconds);
    /// A future that follows this one, and whose holders can neither complete nor cancel this one.
    Ptr<IFuture> Protected();
};

/// The outcome of work that yields a T.
template <class T>
class IFuture : public IFuture<> {
    using Untyped = IFuture<void>;

public:
    using ValueType = T;

    /// T's default until it has succeeded.
    virtual const T& GetValue() const = 0;
    virtual void Success(T value) = 0;

    using Untyped::ObserveAndWait;

    void Observe(const Action<Error>& callback) { Untyped::Observe(callback); }
    void Observe(const Action<T, Error>& callback) {
        AddObserver({callback,
                     [](const Action<T, Error>& call, Untyped& future) { call(ValueOf(future), future.GetError()); }});
    }
    Ptr<IFuture> ObserveSuccess(const Action<T>& callback) {
        AddObserver({callback, [](const Action<T>& call, Untyped& future) {
                         if (!future.GetError())
                             call(ValueOf(future));
                     }});
        return this;
    }
    Ptr<IFuture> ObserveSuccess(const Action<>& callback) { return Typed(Untyped::ObserveSuccess(callback)); }
    Ptr<IFuture> ObserveFail(const Action<Error>& callback) { return Typed(Untyped::ObserveFail(callback)); }
    Ptr<IFuture> ObserveComplete(const Action<>& callback) { return Typed(Untyped::ObserveComplete(callback)); }

    void Observe(const auto& owner, auto function) { Observe({owner, std::move(function)}); }
    Ptr<IFuture> ObserveSuccess(const auto& owner, auto function) {
        return ObserveSuccess({owner, std::move(function)});
    }
    Ptr<IFuture> ObserveFail(const auto& owner, auto function) { return ObserveFail({owner, std::move(function)}); }
    Ptr<IFuture> ObserveComplete(const auto& owner, auto function) {
        return ObserveComplete({owner, std::move(function)});
    }

    Routine ObserveAndWait(Action<T, Error> callback) {
        co_await WaitForCompletion();
        callback(GetValue(), GetError());
    }
    Ptr<IFuture> Timeout(float seconds) { return Typed(Untyped::Timeout(seconds)); }

    // Future.h defines the rest.

    Ptr<IFuture> Protected();

    /// A future of `convert(value)`. If that throws, onPartialFail gets the value and the result fails with what was
    /// thrown. Disposing the result disposes this future. `convert` holds what it uses by Ptr or Handle.
    template <class Convert>
    Ptr<IFuture<std::invoke_result_t<Convert&, const T&>>> Concat(Convert convert, Action<T> onPartialFail = {});

    /// Of a future of a future: the outcome of the inner one. Disposing the result disposes only the outer one.
    template <class Inner = T>
    Ptr<IFuture<typename Inner::Element::ValueType>> Expand();

private:
    static const T& ValueOf(Untyped& future) { return static_cast<IFuture&>(future).GetValue(); }
    static Ptr<IFuture> Typed(const Ptr<Untyped>& future) { return static_cast<IFuture*>(future.Get()); }
};

namespace FutureEx {

/// The wait that holds nobody up.
class DontWait final : public Object, public IWaitable {
public:
    static const Ptr<IWaitable>& Instance();
    bool KeepWaiting() const override { return false; }
};

} // namespace FutureEx

} // namespace Nivora
