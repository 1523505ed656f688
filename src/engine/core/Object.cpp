#include "engine/core/Object.h"

#include "engine/core/Recycled.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/private/ObjectCensusHooks.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {

/// Objects made less objects gone on one thread. Only its thread writes it, with a plain store: making an object
/// then costs no locked instruction, which would wait for every store before it, such as the new object's own.
struct ThreadCount {
    std::atomic<std::ptrdiff_t> Count{0};
    /// Set once the thread's count is in the list.
    bool Listed = false;
    /// Set once the thread has ended and its count went to the ended threads' one: from then on, that one counts.
    bool Closed = false;
};

// Plain data, reached without a call into the loader, and readable while the thread ends.
[[gnu::tls_model("initial-exec")]] thread_local ThreadCount threadCount;

/// Every running thread's count, and what the ended ones left.
struct Counts {
    std::mutex Lock;
    std::vector<ThreadCount*> Running;
    std::atomic<std::ptrdiff_t> Ended{0};
};

Counts& AllCounts() {
    // Never destroyed: objects go on being dropped while the process ends.
    static Counts* const counts = new Counts;
    return *counts;
}

/// Takes the thread's count out of the list when the thread ends.
struct CountCloser {
    CountCloser() = default;
    CountCloser(const CountCloser&) = delete;
    CountCloser& operator=(const CountCloser&) = delete;
    ~CountCloser() {
        Counts& counts = AllCounts();
        const std::scoped_lock lock(counts.Lock);
        std::erase(counts.Running, &threadCount);
        counts.Ended.fetch_add(threadCount.Count.load(std::memory_order_relaxed), std::memory_order_relaxed);
        threadCount.Closed = true;
    }
};

[[gnu::noinline, gnu::cold]] void ListThreadCount() {
    [[gnu::tls_model("initial-exec")]] thread_local CountCloser closer;
    Counts& counts = AllCounts();
    const std::scoped_lock lock(counts.Lock);
    counts.Running.push_back(&threadCount);
    threadCount.Listed = true;
}

void CountObjects(std::ptrdiff_t change) {
    if (!threadCount.Listed) [[unlikely]]
        ListThreadCount();
    if (threadCount.Closed) [[unlikely]] {
        AllCounts().Ended.fetch_add(change, std::memory_order_relaxed);
        return;
    }
    threadCount.Count.store(threadCount.Count.load(std::memory_order_relaxed) + change, std::memory_order_relaxed);
}

} // namespace

void Detail::Lifeline::Release() {
    if (References.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~Lifeline();
        Recycled::operator delete(this, sizeof(Lifeline));
    }
}

Object::Object() {
    CountObjects(1);
    if (Detail::censusStarted.load(std::memory_order_relaxed)) {
        Detail::CensusAdd(this);
    }
}

Object::~Object() {
    if (Detail::censusStarted.load(std::memory_order_relaxed)) {
        Detail::CensusRemove(this);
    }
    Expire();
    if (m_Lifeline) {
        m_Lifeline->Release();
    }
    CountObjects(-1);
}

const TypeInfo& Object::GetTypeInfo() const {
    return TypeRegistry::Of(typeid(*this));
}

std::string Object::ToString() const {
    return GetTypeInfo().FullName();
}

void Object::Expire() {
    m_Expired = true;
    if (m_Lifeline) {
        m_Lifeline->Target = nullptr;
    }
}

void Object::Free() {
    // A destructor may make and drop Ptrs to its own object; that must not free it again.
    m_References.store(1, std::memory_order_relaxed);
    Expire();
    delete this;
}

Detail::Lifeline* Object::GetLifeline() const {
    if (!m_Lifeline) {
        // In used memory: an object's first weak reference comes with every routine started, every effect played.
        m_Lifeline =
            new (Recycled::operator new(sizeof(Detail::Lifeline))) Detail::Lifeline{m_Expired ? nullptr : this};
    }
    return m_Lifeline;
}

// The threads' counts are read one after another, without stopping them: the sum is exact only while no other thread
// makes or drops objects.
std::size_t LiveObjectCount() {
    Counts& counts = AllCounts();
    const std::scoped_lock lock(counts.Lock);
    std::ptrdiff_t live = counts.Ended.load(std::memory_order_relaxed);
    for (const ThreadCount* count : counts.Running)
        live += count->Count.load(std::memory_order_relaxed);
    return static_cast<std::size_t>(live);
}

} // namespace Engine
