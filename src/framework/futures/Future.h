#pragma once

#include "framework/core/Tuples.h"
#include "framework/futures/FutureState.h"

namespace Nivora {

/// What Future<T> and Future<> have in common. The first completion wins, and later ones are ignored.
template <class T>
class FutureBase : public IFuture<T> {
public:
    bool Succeeded() const final { return m_State.Succeeded(); }
    bool Completed() const final { return m_State.Completed(); }
    /// Also true for a future that was disposed while pending.
    bool Failed() const final { return Completed() && !Succeeded(); }
    bool Disposed() const { return m_State.Disposed(); }
    const Error& GetError() const final { return m_State.GetError(); }

    void Fail(const Error& error) final { m_State.Fail(*this, error); }
    void AddObserver(const FutureObserver& observer) final { m_State.AddObserver(*this, observer); }
    /// Cancels: observers are dropped uncalled, waiting routines go on, and the sources are disposed in turn.
    void Dispose() override { m_State.Dispose(*this); }

    /// Adds a source for Dispose to dispose.
    void Cascade(Weak<IDisposable> source) { m_State.Cascade(std::move(source)); }

protected:
    FutureState m_State;
};

/// The one asynchronous result type: `auto future = Make<Future<int>>();`, later `future->Success(3);`.
template <class T = void>
class Future : public FutureBase<T> {
public:
    static Ptr<Future> FromValue(T value) {
        auto future = Make<Future>();
        future->Success(std::move(value));
        return future;
    }

    static Ptr<Future> FromError(const Error& error) {
        auto future = Make<Future>();
        future->Fail(error);
        return future;
    }

    const T& GetValue() const final { return m_Value; }

    void Success(T value) final {
        if (this->Completed())
            return;
        m_Value = std::move(value);
        this->m_State.Succeed(*this);
    }

private:
    T m_Value{};
};

/// The type of value that a pointer to a future yields.
template <class FuturePtr>
using FutureValue = typename FuturePtr::Element::ValueType;

/// A future without a value, and the home of the operations on several futures.
template <>
class Future<void> : public FutureBase<void> {
public:
    static Ptr<Future> FromSuccess();
    static Ptr<Future> FromError(const Error& error);

    void Success() { m_State.Succeed(*this); }

    /// Starts `makeRoutine(future)` on a component, and returns the future for that routine to complete.
    template <class T>
    static Ptr<IFuture<T>> StartCoroutine(const auto& component, auto makeRoutine) {
        const auto future = Make<Future<T>>();
        component->StartRoutine(makeRoutine(future));
        return future;
    }

    /// Succeeds with all values in input order, or fails with the first error to arrive. Disposing the result
    /// disposes the inputs; disposing an input leaves the result pending.
    template <class FuturePtr, class T = FutureValue<FuturePtr>>
    static Ptr<Future<std::vector<T>>> Combine(const std::vector<FuturePtr>& inputs);
    template <class... Futures>
        requires(sizeof...(Futures) > 1)
    static Ptr<Future<CTuple<typename Futures::ValueType...>>> Combine(const Ptr<Futures>&... inputs);

    using IFuture<>::WaitForCompletion;
    /// A wait until all are complete.
    static auto WaitForCompletion(auto first, auto... rest) {
        return WaitWhile([first, rest...] { return !(first->Completed() && ... && rest->Completed()); });
    }

private:
    /// Collects the values of a Combine.
    template <class Values>
    struct Gathering final : Object {
        template <class T>
        void Follow(IFuture<T>& input, auto store) {
            result->Cascade(&input);
            input.Observe([self = Ptr<Gathering>(this), store](const T& value, const Error& error) {
                if (error)
                    return self->result->Fail(error);
                store(self->values, value);
                self->CountDown();
            });
        }

        void CountDown() {
            if (--outstanding == 0)
                result->Success(std::move(values));
        }

        Ptr<Future<Values>> result = Make<Future<Values>>();
        Values values;
        std::size_t outstanding = 0;
    };
};

template <class FuturePtr, class T>
Ptr<Future<std::vector<T>>> Future<>::Combine(const std::vector<FuturePtr>& inputs) {
    if (inputs.empty())
        return Future<std::vector<T>>::FromValue({});
    const auto gathering = Make<Gathering<std::vector<T>>>();
    gathering->values.resize(inputs.size());
    gathering->outstanding = inputs.size();
    for (std::size_t index = 0; index < inputs.size(); ++index)
        gathering->Follow(*inputs[index], [index](std::vector<T>& values, const T& value) { values[index] = value; });
    return gathering->result;
}

template <class... Futures>
    requires(sizeof...(Futures) > 1)
Ptr<Future<CTuple<typename Futures::ValueType...>>> Future<>::Combine(const Ptr<Futures>&... inputs) {
    const auto gathering = Make<Gathering<CTuple<typename Futures::ValueType...>>>();
    gathering->outstanding = sizeof...(Futures);
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (gathering->Follow(*inputs, [](auto& values, const auto& value) { std::get<Index>(values) = value; }), ...);
    }(std::index_sequence_for<Futures...>());
    return gathering->result;
}

template <class T>
Ptr<IFuture<T>> IFuture<T>::Protected() {
    const auto copy = Make<Future<T>>();
    Observe(this, [this, copy](const T& value, const Error& error) {
        Succeeded() ? copy->Success(value) : copy->Fail(error);
    });
    return copy;
}

template <class T>
template <class Convert>
Ptr<IFuture<std::invoke_result_t<Convert&, const T&>>> IFuture<T>::Concat(Convert convert, Action<T> onPartialFail) {
    using Converted = std::invoke_result_t<Convert&, const T&>;
    const auto result = Make<Future<Converted>>();
    result->Cascade(this);
    Observe(this,
            [this, result, convert = std::move(convert), onPartialFail](const T& value, const Error& error) mutable {
                if (result->Disposed())
                    return;
                if (Failed())
                    return result->Fail(error);
                Converted converted{};
                try {
                    converted = convert(value);
                } catch (...) {
                    const Error thrown = Error::Current();
                    onPartialFail(value);
                    return result->Fail(thrown);
                }
                result->Success(std::move(converted));
            });
    return result;
}

template <class T>
template <class Inner>
Ptr<IFuture<typename Inner::Element::ValueType>> IFuture<T>::Expand() {
    using InnerValue = FutureValue<Inner>;
    const auto result = Make<Future<InnerValue>>();
    result->Cascade(this);
    Observe(this, [this, result](const T& inner, const Error& outerError) {
        if (Failed())
            return result->Fail(outerError);
        if (!inner)
            return result->Fail(NullReferenceException("There is no inner future to expand."));
        inner->Observe(inner, [source = inner.Get(), result](const InnerValue& value, const Error& error) {
            source->Failed() ? result->Fail(error) : result->Success(value);
        });
    });
    return result;
}

} // namespace Nivora
