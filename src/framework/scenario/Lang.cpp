/*
 * Fills a map of texts straight from the reader's cursor and answers lookups from it, with an
 * exception or with false where the key is missing.
 */
#include "framework/scenario/Lang.h"

#include "engine/core/Error.h"
#include "engine/core/TypeRegistry.h"

namespace Nivora::Scenario {

VELK_REGISTER(Lang) {}

void Lang::Unpack(Unpacker& /*unpacker*/, Reader& reader) {
    const std::int32_t count = reader.ReadCollectionSize();
    for (std::int32_t i = 0; i < count; ++i) {
        // Each pair has three tags: the array's, the key's and the text's. ReadString goes by the
        // tag read last, so each ReadType must stay in its place.
        reader.ReadType();
        reader.ReadShort(); // the pair's length, always 2
        reader.ReadType();
        std::string key = reader.ReadString();
        reader.ReadType();
        m_Dic[std::move(key)] = reader.ReadString();
    }
}

const std::string& Lang::Resolve(const std::string& key) const {
    const auto found = m_Dic.find(key);
    if (found == m_Dic.end())
        throw KeyNotFoundException("No text for the key " + key);
    return found->second;
}

bool Lang::TryResolve(const std::string& key, std::string& text) const {
    const auto found = m_Dic.find(key);
    if (found == m_Dic.end())
        return false;
    text = found->second;
    return true;
}

} // namespace Nivora::Scenario
