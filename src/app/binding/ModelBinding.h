#pragma once

namespace Velk {

/// A view model's hold on something of the game's. Disposing it runs its release step, once.
class IModelBinding : public Object, public IDisposable {};

/// Runs `onBind` as it is made and `onUnbind` when it is disposed. Either may be empty.
template <class T>
class ModelBinding final : public IModelBinding {
public:
    ModelBinding(T target, const Action<T>& onBind, Action<T> onUnbind)
        : m_Target(std::move(target)), m_OnUnbind(std::move(onUnbind)) {
        onBind(m_Target);
    }

    void Dispose() override { std::exchange(m_OnUnbind, nullptr)(m_Target); }

private:
    T m_Target;
    Action<T> m_OnUnbind;
};

/// A ModelBinding whose two steps are also given the handler that they attach and detach.
template <class T, class A>
class ModelEventBinding final : public IModelBinding {
public:
    using Step = Action<T, Action<A>>;

    ModelEventBinding(T target, Action<A> action, const Step& onBind, Step onUnbind)
        : m_Target(std::move(target)), m_Action(std::move(action)), m_OnUnbind(std::move(onUnbind)) {
        onBind(m_Target, m_Action);
    }

    void Dispose() override { std::exchange(m_OnUnbind, nullptr)(m_Target, m_Action); }

private:
    T m_Target;
    Action<A> m_Action;
    Step m_OnUnbind;
};

} // namespace Velk
