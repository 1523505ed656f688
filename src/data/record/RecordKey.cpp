/*
 * Compares and hashes keys by the kind of value held and the value itself.
 */
#include "data/record/RecordKey.h"

namespace Velk {

bool RecordKey::operator==(const RecordKey& other) const = default;

std::size_t RecordKey::Hash() const {
    return std::hash<decltype(m_Value)>()(m_Value);
}

} // namespace Velk
