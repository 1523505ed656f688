#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace Engine {

class Object;
class TypeInfo;

namespace Detail {

/// What weak references share: it outlives its object and says whether that is still there.
struct Lifeline {
    const Object* Target = nullptr;
    std::atomic<std::uint32_t> References = 1;

    void Retain() { References.fetch_add(1, std::memory_order_relaxed); }
    void Release();
};

class PtrBase;
class WeakBase;
class ObjectPin;

} // namespace Detail

/// The base of everything shared. Made by Make<T>() and held by Ptr, Weak or Handle, all of which can be made
/// from `this`, even in a constructor. Ptr copies are safe across threads; weak references belong to one thread.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The most derived class.
    const TypeInfo& GetTypeInfo() const;

    /// For logs; the class's full name unless overridden.
    virtual std::string ToString() const;

    /// Called after registered fields were written behind the setters' backs: by loading, cloning or animation.
    virtual void FieldsWritten() {}

    /// True for a destroyed scene object or component that a Ptr still keeps readable.
    bool IsDestroyed() const { return m_Expired; }

    /// How many Ptrs keep this object.
    std::uint32_t ReferenceCount() const { return m_References.load(std::memory_order_acquire); }

protected:
    /// Makes every weak reference test false from now on, although Ptrs may keep the memory.
    void Expire();

private:
    friend class Detail::PtrBase;
    friend class Detail::WeakBase;
    friend class Detail::ObjectPin;

    void Retain() const { m_References.fetch_add(1, std::memory_order_relaxed); }
    void Release() const {
        if (m_References.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const_cast<Object*>(this)->Free();
        }
    }
    void Free();
    Detail::Lifeline* GetLifeline() const;

    mutable Detail::Lifeline* m_Lifeline = nullptr;
    mutable std::atomic<std::uint32_t> m_References = 1; // Make adopts the first
    bool m_Expired = false;
};

/// Something that holds on to more than memory. Dispose is idempotent.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// How many Objects exist, for leak checks.
std::size_t LiveObjectCount();

} // namespace Engine
