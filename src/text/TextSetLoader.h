#pragma once

#include "text/TextSet.h"

namespace Velk {

/// Loads text sets from the built-in resources.
class TextSetLoader final : public ITextSetLoader {
public:
    /// "textset/english/button".
    static std::string PathOf(Language language, Category category);

    TextSetFuture Load(Language language, Category category) override;
    void Unload(Ptr<TextSet> textSet) override;
};

} // namespace Velk
