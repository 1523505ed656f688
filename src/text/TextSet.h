#pragma once

#include "engine/scene/Asset.h"
#include "framework/futures/IFuture.h"
#include "text/TextIds.h"

namespace Multilingual {

/// The texts of one category in one language.
class TextSet final : public Asset {
public:
    /// Null when there is no such key.
    const std::string* Get(int key) const;
    void RefreshMap();
    /// Due once the fields have been read from a file.
    void OnAfterDeserialize() { RefreshMap(); }

private:
    VELK_REFLECT(TextSet);

    std::vector<int> m_Key;
    std::vector<std::string> m_Text;
    std::unordered_map<int, std::size_t> m_KeyToTextIndex;
};

using TextSetFuture = Ptr<IFuture<Ptr<TextSet>>>;

/// Where the text store gets its sets from.
class ITextSetLoader : public Object {
public:
    virtual TextSetFuture Load(Language language, Category category) = 0;
    virtual void Unload(Ptr<TextSet> textSet) = 0;
};

} // namespace Multilingual
