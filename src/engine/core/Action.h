#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Recycled.h"

#include <span>
#include <vector>

namespace Engine {

/// Keeps a callback subscribed until it is disposed, assigned over or destroyed. It may outlive the Action.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Dispose() { m_Token.Reset(); }
    explicit operator bool() const { return static_cast<bool>(m_Token); }

private:
    friend class ActionBase;
    Ptr<Object> m_Token;
};

class ActionBase {
public:
    ActionBase() = default;
    ActionBase(const ActionBase&) = default;
    /// Leaves `other` empty.
    ActionBase(ActionBase&& other) noexcept
        : m_Single(std::exchange(other.m_Single, {})), m_List(std::move(other.m_List)) {}
    ActionBase& operator=(ActionBase other) noexcept {
        std::swap(m_Single, other.m_Single);
        std::swap(m_List, other.m_List);
        return *this;
    }

    /// Whether invoking would call anything.
    explicit operator bool() const { return Count() != 0; }
    /// Whether it holds no callback at all, live or gone, so that invoking it surely calls nothing: without the count,
    /// for what asks on every frame whether an event may have a listener.
    bool IsEmpty() const { return IsSingle() && m_Single.IsEmpty(); }
    std::size_t Count() const;
    void Clear();

    /// Removes every callback that names this owner.
    void RemoveAll(Detail::CallbackOwner owner);

protected:
    std::span<const Detail::Callback> Callbacks() const;
    void Append(const ActionBase& other);
    void Erase(const ActionBase& other);
    Subscription AppendScoped(const ActionBase& other);
    bool Equals(const ActionBase& other) const;
    bool ContainsAll(const ActionBase& other) const;
    /// Whether there is at most one callback, m_Single.
    bool IsSingle() const { return !m_List; }

    Detail::Callback m_Single; // used while there is no list

private:
    using CallbackList = std::vector<Detail::Callback, RecycledAllocator<Detail::Callback>>;
    /// Made and dropped with the objects whose events they are: both its blocks are used again.
    struct List final : Object, Recycled {
        CallbackList Callbacks;
    };

    void Push(Detail::Callback callback);
    CallbackList& Edit();

    Ptr<List> m_List; // shared between copies, and copied before a change
};

/// The one multicast callback, for events and for callback parameters alike.
///
///     onClosed.Add(this, &Menu::Refresh);                      // and Remove(this, &Menu::Refresh)
///     onClosed.Add(this, [this] { Refresh(); });
///     m_Subscription = onClosed.Subscribe(this, &Menu::Refresh);
///     Load(path, {this, [this](int size) { ... }});            // as an argument
///
/// A callback that uses an object names it as its owner and is skipped once that owner is gone. Callbacks run in
/// the order added, over a snapshot: adding and removing take effect from the next invocation, and the Action
/// may be destroyed by its own callback. Invoking an empty Action does nothing, and invoking allocates nothing.
template <class... Args>
class Action : public ActionBase {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    /// For a function that uses no object which might go first.
    template <class F>
        requires(!std::derived_from<F, ActionBase> && std::invocable<F&, const Args&...>)
    Action(F function) {
        m_Single.Store<void, const Args&...>(std::move(function));
    }

    template <class F>
        requires(!std::is_member_pointer_v<F> && std::invocable<F&, const Args&...>)
    Action(Detail::CallbackOwner owner, F function) {
        m_Single.Store<void, const Args&...>(std::move(function));
        m_Single.SetOwner(std::move(owner));
    }

    template <class T, class C, class F>
        requires std::invocable<F C::*, C*, const Args&...>
    Action(const T& target, F C::* method) {
        m_Single.StoreMethod<void, const Args&...>(target, method);
    }

    void Add(const Action& callbacks) { Append(callbacks); }
    template <class T, class F>
    void Add(const T& owner, F function) {
        Append(Action(owner, std::move(function)));
    }

    /// Removes the latest occurrence. A lambda is recognised only through a copy of the Action that was added.
    void Remove(const Action& callbacks) { Erase(callbacks); }
    template <class T, class C, class F>
    void Remove(const T& target, F C::* method) {
        Erase(Action(target, method));
    }

    Subscription Subscribe(const Action& callbacks) { return AppendScoped(callbacks); }
    template <class T, class F>
    Subscription Subscribe(const T& owner, F function) {
        return AppendScoped(Action(owner, std::move(function)));
    }

    bool Contains(const Action& callbacks) const { return ContainsAll(callbacks); }
    bool operator==(const Action& other) const { return Equals(other); }

    /// Small while there is at most one callback, as most have, so that invoking one with nothing to call, or with
    /// one, costs no more than the call: many are invoked for every character on every frame.
    void Invoke(const Args&... args) const {
        if (!IsSingle()) [[unlikely]] {
            return InvokeEach(args...);
        }
        // The callback keeps what it needs for its own call: it may change or destroy this Action.
        if (m_Single.IsLive()) {
            m_Single.Invoke<void, const Args&...>(args...);
        }
    }
    void operator()(const Args&... args) const { Invoke(args...); }

private:
    [[gnu::noinline]] void InvokeEach(const Args&... args) const {
        const Action snapshot = *this;
        for (const Detail::Callback& callback : snapshot.Callbacks()) {
            if (callback.IsLive()) {
                callback.Invoke<void, const Args&...>(args...);
            }
        }
    }
};

template <class Signature>
class Func;

/// A single stored function with a result, made like an Action. Calling an empty one throws; one whose owner is
/// gone tests false and answers R{}.
template <class R, class... Args>
class Func<R(Args...)> {
public:
    Func() = default;
    Func(std::nullptr_t) {}
    Func(const Func&) = default;
    Func(Func&& other) noexcept : m_Callback(std::exchange(other.m_Callback, {})) {}
    Func& operator=(Func other) noexcept {
        std::swap(m_Callback, other.m_Callback);
        return *this;
    }

    template <class F>
        requires(!std::same_as<F, Func> && std::is_invocable_r_v<R, F&, const Args&...>)
    Func(F function) {
        m_Callback.Store<R, const Args&...>(std::move(function));
    }

    template <class F>
        requires(!std::is_member_pointer_v<F> && std::is_invocable_r_v<R, F&, const Args&...>)
    Func(Detail::CallbackOwner owner, F function) {
        m_Callback.Store<R, const Args&...>(std::move(function));
        m_Callback.SetOwner(std::move(owner));
    }

    template <class T, class C, class F>
        requires std::is_invocable_r_v<R, F C::*, C*, const Args&...>
    Func(const T& target, F C::* method) {
        m_Callback.StoreMethod<R, const Args&...>(target, method);
    }

    explicit operator bool() const { return m_Callback.IsLive(); }
    bool operator==(const Func& other) const { return m_Callback == other.m_Callback; }

    R operator()(const Args&... args) const {
        if (m_Callback.IsLive()) {
            return m_Callback.Invoke<R, const Args&...>(args...);
        }
        if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
            if (!m_Callback.IsEmpty()) {
                return R();
            }
        }
        Detail::ThrowAbsent();
    }

private:
    Detail::Callback m_Callback;
};

} // namespace Engine
