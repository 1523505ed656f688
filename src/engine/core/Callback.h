#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/Recycled.h"

#include <cstddef>
#include <cstring>
#include <new>

namespace Engine::Detail {

/// Names the Object that a callback uses: `this`, or any Ptr, Weak or Handle.
struct CallbackOwner {
    template <class T>
    CallbackOwner(const T* owner) : Reference(ObjectOf(owner)) {}
    CallbackOwner(const PtrBase& owner) : Reference(owner.GetObject()) {}
    CallbackOwner(const WeakBase& owner) : Reference(owner.GetObject()) {}

    Weak<const Object> Reference;
};

template <class C, class F>
struct BoundMethod {
    C* Target;
    F C::* Method;

    template <class... Args>
    decltype(auto) operator()(Args&&... args) const {
        return (Target->*Method)(std::forward<Args>(args)...);
    }
};

template <class T>
T* RawPointer(T* pointer) {
    return pointer;
}

template <class P>
typename P::Element* RawPointer(const P& pointer) {
    return pointer.Get();
}

/// One type-erased function with an optional owner: the element of Action and Func. Methods and small plain
/// lambdas are stored in place; copying never allocates, and the box of a larger lambda takes the memory of one gone.
class Callback {
public:
    template <class R, class... Args, class F>
    void Store(F function) {
        if constexpr (sizeof(F) <= sizeof(m_Storage) && alignof(F) <= alignof(void*) &&
                      std::is_trivially_copyable_v<F> && std::is_invocable_v<const F&, Args...>) {
            new (m_Storage) F(function);
            m_Invoke = reinterpret_cast<void (*)()>(&InvokeInPlace<F, R, Args...>);
        } else {
            m_Box = Make<Box<F>>(std::move(function));
            m_Invoke = reinterpret_cast<void (*)()>(&InvokeBoxed<F, R, Args...>);
        }
    }

    template <class R, class... Args, class T, class C, class F>
    void StoreMethod(const T& target, F C::* method) {
        if (auto* object = RawPointer(target)) {
            Store<R, Args...>(BoundMethod<C, F>{const_cast<C*>(static_cast<const C*>(object)), method});
            SetOwner(target);
        }
    }

    /// An absent owner empties the callback.
    void SetOwner(CallbackOwner owner);
    void SetToken(const Object& token) { m_Token = &token; }

    /// False when empty, or when the owner is gone or the token disposed.
    bool IsLive() const { return m_Invoke && !m_Owner.IsExpired() && !m_Token.IsExpired(); }
    bool IsEmpty() const { return !m_Invoke; }
    const Object* Owner() const { return m_Owner.Get(); }
    bool operator==(const Callback& other) const;

    /// The signature must be the stored one. The owner and the function are kept for the length of the call, so
    /// that the call may assign over or destroy this callback and whatever holds it. Inline in the Action's or the
    /// Func's own call, which is the one call before the function's.
    template <class R, class... Args>
    [[gnu::always_inline]] R Invoke(Args... args) const {
        const ObjectPin owner(m_Owner.GetObject());
        const auto invoke = reinterpret_cast<R (*)(const void*, Args...)>(m_Invoke);
        if (m_Box) {
            const ObjectPin box(m_Box.GetObject());
            return invoke(m_Box.Get(), static_cast<Args>(args)...);
        }
        alignas(void*) std::byte function[sizeof m_Storage];
        std::memcpy(function, m_Storage, sizeof function);
        return invoke(function, static_cast<Args>(args)...);
    }

private:
    template <class F>
    struct Box final : Object, Recycled {
        explicit Box(F&& function) : Function(std::move(function)) {}
        F Function;
    };

    // `function` is a copy of the storage, or the box.
    template <class F, class R, class... Args>
    static R InvokeInPlace(const void* function, Args... args) {
        return static_cast<R>((*static_cast<const F*>(function))(static_cast<Args>(args)...));
    }

    template <class F, class R, class... Args>
    static R InvokeBoxed(const void* box, Args... args) {
        auto* const boxed = static_cast<Box<F>*>(static_cast<Object*>(const_cast<void*>(box)));
        return static_cast<R>(boxed->Function(static_cast<Args>(args)...));
    }

    void (*m_Invoke)() = nullptr;
    alignas(void*) std::byte m_Storage[3 * sizeof(void*)] = {};
    Ptr<Object> m_Box;
    Weak<const Object> m_Owner;
    Weak<const Object> m_Token;
};

} // namespace Engine::Detail
