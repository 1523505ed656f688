#pragma once

#include "framework/visualscripting/Context.h"
#include "framework/visualscripting/ParameterBinding.h"

namespace Nivora::VisualScripting {

/// What every Overridable has. On its own it names a key, and converts to an Overridable of any type.
struct OverridableBase {
    static OverridableBase Const(std::string key) { return {true, std::move(key)}; }

    bool UseBlackboard = false;
    std::string Path;
};

/// A parameter's value that names a blackboard key or holds a constant. Register each instantiation that content
/// files fill in with VELK_FIELDS(InnerValue).
template <class T>
struct Overridable : OverridableBase {
    Overridable() = default;
    Overridable(T value) : InnerValue(std::move(value)) {}
    Overridable(OverridableBase key) : OverridableBase(std::move(key)) {}
    static Overridable ConstValue(T value) { return value; }

    // These apply no key prefix and no child blackboard; use BlackboardAccessor.
    T Get(const Context& ctx) const { return UseBlackboard ? ctx.Blackboard->Get<T>(Path) : InnerValue; }
    T GetValue() const { return UseBlackboard ? Get(*Context::Current()) : InnerValue; }
    T SafeValue() const { return UseBlackboard && !Context::Current() ? Blackboard::Zero<T>() : GetValue(); }

    Value ObjectValue() const { return InnerValue; }
    /// None resets the constant; a value of another type is ignored.
    void SetObjectValue(const Value& value) {
        if (value.IsNone() || TypeOf<T>().Accepts(value)) {
            InnerValue = value.IsNone() ? T() : value.As<T>();
        }
    }

    T InnerValue = T();
};

/// An element's handle on one key. Without a blackboard it reads the default and writes nothing.
template <class T>
class BlackboardAccessor {
public:
    BlackboardAccessor(std::string key = {}) : m_Key(std::move(key)) {}

    /// Cheap while the key stays the same.
    void Attach(const std::string& key) {
        if (key != m_Key) {
            *this = BlackboardAccessor(key);
        }
    }
    void Attach(const OverridableBase& overridable) { Attach(overridable.Path); }

    [[gnu::always_inline]] T Get(const ParameterUser& user) {
        if constexpr (Blackboard::IS_VALUE_READ_IN_PLACE<T>) {
            if (const Blackboard* blackboard = user.TickBlackboard()) {
                if (const T* value = blackboard->GetInPlace<T>(m_Slot)) {
                    return *value;
                }
            }
        }
        return GetFound(user);
    }

    /// The object under the key for the length of the caller's call, without taking a share of one that an entry
    /// holds; a provider's answer is held in `keep`. An entry's object stays while the call leaves the entry be, and
    /// one that the world owns outlives any call.
    [[gnu::always_inline]] auto* Peek(const ParameterUser& user, T& keep)
        requires(Engine::Detail::IsPtr<T> || Engine::Detail::IsWeak<T>)
    {
        if (const Blackboard* blackboard = user.TickBlackboard()) {
            if (auto* object = blackboard->PeekInPlace<T>(m_Slot)) {
                return object;
            }
        }
        return PeekFound(user, keep);
    }

    /// The same for an object that the world owns, which outlives the call whoever refers to it.
    [[gnu::always_inline]] auto* Peek(const ParameterUser& user)
        requires(Engine::Detail::IsWeak<T>)
    {
        T keep;
        return Peek(user, keep);
    }

    void Set(const ParameterUser& user, const T& value) {
        if (Blackboard* blackboard = user.TickBlackboard(); !blackboard || !blackboard->SetInPlace(value, m_Slot)) {
            SetFound(user, value);
        }
    }

    bool Contains(const ParameterUser& user) {
        const Ptr<Blackboard> blackboard = user.GetBlackboard();
        return blackboard && blackboard->Contains(DecorateKey(user));
    }

private:
    // The reads and writes in full, apart, so that the usual ones above cost their callers no call.

    [[gnu::noinline]] T GetFound(const ParameterUser& user) {
        Ptr<Blackboard> keep;
        const Blackboard* blackboard = user.PeekBlackboard(keep);
        return blackboard ? blackboard->Get<T>(DecorateKey(user), m_Slot) : Blackboard::Zero<T>();
    }

    [[gnu::noinline]] auto* PeekFound(const ParameterUser& user, T& keep) {
        Ptr<Blackboard> board;
        const Blackboard* blackboard = user.PeekBlackboard(board);
        return blackboard ? blackboard->Peek<T>(DecorateKey(user), m_Slot, keep)
                          : static_cast<typename T::Element*>(nullptr);
    }

    [[gnu::noinline]] void SetFound(const ParameterUser& user, const T& value) {
        Ptr<Blackboard> keep;
        if (Blackboard* blackboard = user.PeekBlackboard(keep)) {
            blackboard->Set(DecorateKey(user), value, m_Slot);
        }
    }

    const std::string& DecorateKey(const ParameterUser& user) {
        return m_DecoratedKey ? *m_DecoratedKey : DecorateFirst(user);
    }
    // Apart, so that the reads after the first cost their callers no call.
    [[gnu::noinline]] const std::string& DecorateFirst(const ParameterUser& user) {
        return m_DecoratedKey.emplace(user.Decorate(m_Key));
    }

    std::string m_Key;
    std::optional<std::string> m_DecoratedKey;
    BlackboardSlot m_Slot;
};

} // namespace Nivora::VisualScripting
