/*
 * Looks up a text by its key through an index built from two parallel lists.
 */
#include "text/TextSet.h"

namespace Multilingual {

VELK_REGISTER(TextSet) {
    VELK_FIELDS(m_Key, m_Text);
}

const std::string* TextSet::Get(int key) const {
    const auto found = m_KeyToTextIndex.find(key);
    return found == m_KeyToTextIndex.end() ? nullptr : &m_Text.at(found->second);
}

void TextSet::RefreshMap() {
    // Cleared first, as emplace keeps an existing entry; of duplicate keys the first wins.
    m_KeyToTextIndex.clear();
    for (std::size_t index = 0; index < m_Key.size(); ++index)
        m_KeyToTextIndex.emplace(m_Key[index], index);
}

} // namespace Multilingual
