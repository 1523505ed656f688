#pragma once

#include "engine/core/Error.h"
#include "engine/core/Object.h"

#include <concepts>
#include <functional>
#include <utility>

namespace Engine {

template <class T>
class Ptr;
template <class T>
class Weak;

namespace Detail {

[[noreturn]] void ThrowAbsent();
[[noreturn]] void ThrowDestroyed();
[[noreturn]] void ThrowInvalidCast(const Object& object, const std::type_info& wanted);

/// The Object behind a pointer to a class or to an interface.
template <class T>
const Object* ObjectOf(const T* pointer) {
    if constexpr (std::derived_from<T, Object>) {
        return pointer;
    } else {
        const auto* object = dynamic_cast<const Object*>(pointer);
        if (pointer && !object) {
            throw InvalidCastException("Only an Object can be shared");
        }
        return object;
    }
}

template <class T>
void* Erase(T* pointer) {
    return const_cast<void*>(static_cast<const void*>(pointer));
}

class PtrBase {
public:
    PtrBase() = default;
    PtrBase(void* pointer, const Object* owner) : m_Pointer(pointer), m_Owner(pointer ? owner : nullptr) {
        if (m_Owner) {
            m_Owner->Retain();
        }
    }
    PtrBase(const PtrBase& other) : PtrBase(other.m_Pointer, other.m_Owner) {}
    PtrBase(PtrBase&& other) noexcept : m_Pointer(other.m_Pointer), m_Owner(other.m_Owner) {
        other.m_Pointer = nullptr;
        other.m_Owner = nullptr;
    }
    /// Points at `part` of the object that `owner` keeps, taking over its reference: no count changes hands. An
    /// absent part leaves the object to `owner`.
    PtrBase(PtrBase&& owner, void* part) noexcept {
        if (part) {
            m_Pointer = part;
            m_Owner = std::exchange(owner.m_Owner, nullptr);
            owner.m_Pointer = nullptr;
        }
    }
    PtrBase& operator=(PtrBase other) noexcept {
        std::swap(m_Pointer, other.m_Pointer);
        std::swap(m_Owner, other.m_Owner);
        return *this;
    }
    ~PtrBase() {
        if (m_Owner) {
            m_Owner->Release();
        }
    }

    explicit operator bool() const { return m_Pointer != nullptr; }
    bool operator==(std::nullptr_t) const { return m_Pointer == nullptr; }
    void Reset() { *this = PtrBase(); }

    /// The Object that this pointer keeps alive.
    Object* GetObject() const { return const_cast<Object*>(m_Owner); }

protected:
    /// Takes over `other`'s hold on its object, seen through `pointer`, without counting it up and down.
    PtrBase(void* pointer, PtrBase&& other) noexcept : m_Pointer(pointer), m_Owner(other.m_Owner) {
        other.m_Pointer = nullptr;
        other.m_Owner = nullptr;
    }

    void* m_Pointer = nullptr;
    const Object* m_Owner = nullptr;
};

/// Keeps one Object, as a Ptr does, in one word rather than two: for where the second word would cost a cache line.
class ObjectPin {
public:
    ObjectPin() = default;
    explicit ObjectPin(const Object* object) : m_Object(object) {
        if (m_Object) {
            m_Object->Retain();
        }
    }
    ObjectPin(ObjectPin&& other) noexcept : m_Object(std::exchange(other.m_Object, nullptr)) {}
    ObjectPin& operator=(ObjectPin other) noexcept {
        std::swap(m_Object, other.m_Object);
        return *this;
    }
    ~ObjectPin() {
        if (m_Object) {
            m_Object->Release();
        }
    }

    void Reset() { *this = ObjectPin(); }

private:
    const Object* m_Object = nullptr;
};

class WeakBase {
public:
    WeakBase() = default;
    WeakBase(void* pointer, const Object* owner) : WeakBase(pointer, pointer ? owner->GetLifeline() : nullptr) {}
    WeakBase(void* pointer, Lifeline* lifeline) : m_Pointer(pointer), m_Lifeline(lifeline) {
        if (m_Lifeline) {
            m_Lifeline->Retain();
        }
    }
    WeakBase(const WeakBase& other) : WeakBase(other.m_Pointer, other.m_Lifeline) {}
    WeakBase(WeakBase&& other) noexcept : m_Pointer(other.m_Pointer), m_Lifeline(other.m_Lifeline) {
        other.m_Pointer = nullptr;
        other.m_Lifeline = nullptr;
    }
    WeakBase& operator=(WeakBase other) noexcept {
        std::swap(m_Pointer, other.m_Pointer);
        std::swap(m_Lifeline, other.m_Lifeline);
        return *this;
    }
    ~WeakBase() {
        if (m_Lifeline) {
            m_Lifeline->Release();
        }
    }

    explicit operator bool() const { return m_Lifeline && m_Lifeline->Target; }
    bool operator==(std::nullptr_t) const { return !*this; }
    void Reset() { *this = WeakBase(); }

    /// True when it was given an object, and that object is gone.
    bool IsExpired() const { return m_Lifeline && !m_Lifeline->Target; }
    Object* GetObject() const { return m_Lifeline ? const_cast<Object*>(m_Lifeline->Target) : nullptr; }
    /// The same for all references to one object, even after it is gone.
    const void* Identity() const { return m_Lifeline; }
    /// Where the object was, gone or not, without reading its lifeline: only to prefetch, never to read.
    const void* Address() const { return m_Pointer; }

protected:
    void* Checked() const {
        if (!*this) {
            m_Lifeline ? ThrowDestroyed() : ThrowAbsent();
        }
        return m_Pointer;
    }

    void* m_Pointer = nullptr;
    Lifeline* m_Lifeline = nullptr;
};

} // namespace Detail

/// Shares the ownership of an Object, seen as a class or an interface. Tests false when absent, and then `->`
/// throws. T may be only forward-declared where a Ptr is stored, copied or destroyed.
template <class T>
class Ptr : public Detail::PtrBase {
public:
    using Element = T;

    Ptr() = default;
    Ptr(std::nullptr_t) {}

    template <std::convertible_to<T*> P>
        requires std::is_pointer_v<P>
    Ptr(P pointer) : PtrBase(Detail::Erase<T>(pointer), Detail::ObjectOf(pointer)) {}

    /// Points at a part of `owner` and keeps the whole alive.
    Ptr(const Object* owner, T* part) : PtrBase(Detail::Erase(part), owner) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ptr(const Ptr<U>& other) : Ptr(other.GetObject(), other.Get()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ptr(Ptr<U>&& other) noexcept : PtrBase(Detail::Erase<T>(other.Get()), std::move(other)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ptr& operator=(Ptr<U>&& other) noexcept {
        PtrBase::operator=(Ptr(std::move(other)));
        return *this;
    }

    T* Get() const { return static_cast<T*>(m_Pointer); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Pointer) {
            Detail::ThrowAbsent();
        }
        return Get();
    }
    /// The object, for a caller that knows it is there, such as a member set once at construction and kept for
    /// life: read without the test of `->`. A debug build tests all the same, and throws as `->` does.
    T& Known() const {
#ifdef NDEBUG
        return *Get();
#else
        return *operator->();
#endif
    }

    /// The same object as a U, or none if it is not one.
    template <class U>
    Ptr<U> As() const {
        return Ptr<U>(m_Owner, dynamic_cast<U*>(Get()));
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    /// As, but throws InvalidCastException when the object is there and is not a U.
    template <class U>
    Ptr<U> Cast() const {
        Ptr<U> result = As<U>();
        if (m_Pointer && !result) {
            Detail::ThrowInvalidCast(*m_Owner, typeid(U));
        }
        return result;
    }

    using PtrBase::operator==;

    template <class U>
    bool operator==(const Ptr<U>& other) const {
        if constexpr (std::same_as<U, T>) {
            return Get() == other.Get();
        } else {
            return m_Owner == other.GetObject();
        }
    }

    template <class U>
    bool operator==(const U* other) const {
        return m_Owner == Detail::ObjectOf(other);
    }

private:
    template <class U, class... Args>
    friend Ptr<U> Make(Args&&... args);
};

template <class T, class... Args>
Ptr<T> Make(Args&&... args) {
    static_assert(std::derived_from<T, Object>, "Shared things derive from Object");
    T* object = new T(std::forward<Args>(args)...);
    Ptr<T> result;
    result.m_Pointer = Detail::Erase(object);
    result.m_Owner = object;
    return result;
}

/// Refers to an Object without keeping it. Tests false once the object is gone, and then `->` throws.
template <class T>
class Weak : public Detail::WeakBase {
public:
    using Element = T;

    Weak() = default;
    Weak(std::nullptr_t) {}

    template <std::convertible_to<T*> P>
        requires std::is_pointer_v<P>
    Weak(P pointer) : WeakBase(Detail::Erase<T>(pointer), Detail::ObjectOf(pointer)) {}

    template <class U>
        requires(std::same_as<U, T> || std::convertible_to<U*, T*>)
    Weak(const Ptr<U>& other) : WeakBase(Detail::Erase<T>(other.Get()), other.GetObject()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Weak(const Weak<U>& other) : WeakBase(Detail::Erase<T>(other.Get()), other.m_Lifeline) {}

    /// Null when absent or gone.
    T* Get() const { return *this ? static_cast<T*>(m_Pointer) : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return static_cast<T*>(Checked()); }
    /// The object, for a caller that knows it is there and alive, such as a list that the object leaves before it
    /// goes: read without the tests of `->`. A debug build tests all the same, and throws as `->` does.
    T& Known() const {
#ifdef NDEBUG
        return *static_cast<T*>(m_Pointer);
#else
        return *operator->();
#endif
    }

    /// Keeps the object readable for as long as the result is held, even past its destruction. None if it is gone.
    Ptr<T> Pin() const { return Ptr<T>(GetObject(), Get()); }

    template <class U>
    Weak<U> As() const {
        return Pin().template As<U>();
    }

    template <class U>
    bool Is() const {
        return dynamic_cast<const U*>(Get()) != nullptr;
    }

    template <class U>
    Weak<U> Cast() const {
        return Pin().template Cast<U>();
    }

    using WeakBase::operator==;

    template <class U>
    bool operator==(const Weak<U>& other) const {
        return Identity() == other.Identity();
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const {
        return GetObject() == other.GetObject();
    }

    template <class U>
    bool operator==(const U* other) const {
        return GetObject() == Detail::ObjectOf(other);
    }

private:
    template <class>
    friend class Weak;
};

/// A Weak to something that the world owns: a scene object or a component. It tests false from the moment the
/// destruction takes effect; the memory is freed after the frame, never under a running call.
template <class T>
using Handle = Weak<T>;

} // namespace Engine

template <class T>
struct std::hash<Engine::Ptr<T>> {
    std::size_t operator()(const Engine::Ptr<T>& ptr) const { return std::hash<const void*>()(ptr.Get()); }
};

template <class T>
struct std::hash<Engine::Weak<T>> {
    std::size_t operator()(const Engine::Weak<T>& weak) const { return std::hash<const void*>()(weak.Identity()); }
};
