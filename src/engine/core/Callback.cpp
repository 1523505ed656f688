/*
 * Ties a callback to the object it uses and compares callbacks by function, box, owner and stored
 * bytes, leaving out the token.
 */
#include "engine/core/Callback.h"

namespace Engine::Detail {

void Callback::SetOwner(CallbackOwner owner) {
    if (owner.Reference) {
        m_Owner = std::move(owner.Reference);
    } else {
        *this = Callback();
    }
}

bool Callback::operator==(const Callback& other) const {
    return m_Invoke == other.m_Invoke && m_Box == other.m_Box && m_Owner == other.m_Owner &&
           std::memcmp(m_Storage, other.m_Storage, sizeof m_Storage) == 0;
}

} // namespace Engine::Detail
