#include "engine/core/Object.h"

#include "engine/core/Recycled.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/private/ObjectCensusHooks.h"

namespace Engine {
namespace {

std::atomic<std::size_t> liveObjects = 0;

} // namespace

void Detail::Lifeline::Release() {
    if (References.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        this->~Lifeline();
        Recycled::operator delete(this, sizeof(Lifeline));
    }
}

Object::Object() {
    liveObjects.fetch_add(1, std::memory_order_relaxed);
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
    liveObjects.fetch_sub(1, std::memory_order_relaxed);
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

std::size_t LiveObjectCount() {
    return liveObjects.load(std::memory_order_relaxed);
}

} // namespace Engine
