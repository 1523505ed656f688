#pragma once

#include "framework/futures/Future.h"

/// With this header, a function that returns Ptr<IFuture<T>> or Ptr<Future<T>> can await futures:
///
///     Ptr<IFuture<int>> Room::CountGuests() {
///         const Ptr<Guests> guests = co_await FetchGuests();   // throws what the future failed with
///         co_return guests->Count();
///     }
///
/// It runs at once, and resumes inside the call that completes what it awaits. What escapes the body fails its
/// future. It is abandoned, and its locals destroyed, when its own future or the awaited one is disposed. Like a
/// Routine it keeps the Object whose method it is, and takes its parameters by value.

namespace Nivora::FutureEx {

/// The part of an asynchronous method's promise that does not depend on its value.
class AsyncMethodBase {
public:
    struct FinalAwaiter : std::suspend_always {
        bool await_ready() const noexcept { return endsAtOnce; }
        bool endsAtOnce;
    };

    virtual ~AsyncMethodBase() = default;

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept;
    void unhandled_exception() { m_Error = Error::Current(); }

    /// Hands the suspended method over to the observers of a pending future.
    void AwaitOnCompleted(IFuture<>& awaited, std::coroutine_handle<> coroutine);

protected:
    explicit AsyncMethodBase(Ptr<const Object> owner) : m_Owner(std::move(owner)) {}

    virtual bool IsCancelled() const = 0;
    /// Completes the method's future.
    virtual void Publish() = 0;

    Error m_Error;

private:
    class Suspension;

    Ptr<const Object> m_Owner;
    Weak<Suspension> m_Suspension;
};

/// Throws what a future failed with, if it did.
void ThrowIfFailed(const IFuture<>& future);

template <class T>
class FutureAwaiter {
public:
    FutureAwaiter(AsyncMethodBase& method, Ptr<IFuture<T>> future) : m_Method(method), m_Future(std::move(future)) {}

    bool await_ready() const { return m_Future->Completed(); }
    void await_suspend(std::coroutine_handle<> coroutine) { m_Method.AwaitOnCompleted(*m_Future, coroutine); }

    T await_resume() const {
        ThrowIfFailed(*m_Future);
        if constexpr (!std::is_void_v<T>)
            return m_Future->GetValue();
    }

private:
    AsyncMethodBase& m_Method;
    Ptr<IFuture<T>> m_Future;
};

template <class T>
class AsyncMethodResult {
public:
    void return_value(T value) { m_Value = std::move(value); }

protected:
    void SetResult(Future<T>& future) { future.Success(std::move(m_Value)); }

private:
    T m_Value{};
};

template <>
class AsyncMethodResult<void> {
public:
    void return_void() {}

protected:
    static void SetResult(Future<>& future) { future.Success(); }
};

/// The promise of an asynchronous method that returns a Ptr to Returned<T>.
template <template <class> class Returned, class T, class... Parameters>
class AsyncIFutureMethodBuilder final : public AsyncMethodBase, public AsyncMethodResult<T> {
public:
    AsyncIFutureMethodBuilder(const auto&... arguments)
        : AsyncMethodBase(Engine::Detail::CoroutineRules<Parameters...>::Owner(arguments...)) {}

    Ptr<Returned<T>> get_return_object() { return m_Future; }

    template <std::derived_from<IFuture<>> Awaited>
    auto await_transform(const Ptr<Awaited>& awaited) {
        if constexpr (requires { typename Awaited::ValueType; })
            return FutureAwaiter<typename Awaited::ValueType>(*this, awaited);
        else
            return FutureAwaiter<void>(*this, awaited);
    }

private:
    bool IsCancelled() const override { return m_Future->Disposed(); }
    void Publish() override { m_Error ? m_Future->Fail(m_Error) : this->SetResult(*m_Future); }

    Ptr<Future<T>> m_Future = Make<Future<T>>();
};

} // namespace Nivora::FutureEx

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Ptr<Nivora::IFuture<T>>, Parameters...> {
    using promise_type = Nivora::FutureEx::AsyncIFutureMethodBuilder<Nivora::IFuture, T, Parameters...>;
};

template <class T, class... Parameters>
struct std::coroutine_traits<Engine::Ptr<Nivora::Future<T>>, Parameters...> {
    using promise_type = Nivora::FutureEx::AsyncIFutureMethodBuilder<Nivora::Future, T, Parameters...>;
};
