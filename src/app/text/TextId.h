#pragma once

#include "text/TextIds.h"

namespace Engine {
class Text;
}

namespace Multilingual {

/// The enumeration that names the keys of a category.
const TypeInfo& TextIdsOf(Category category);

/// Names a text of the store. Content writes it "Button.OK", so that a misspelt name fails the build.
struct TextId {
    /// Throws FormatException unless the name is "Category.Id".
    static TextId Parse(std::string_view name);

    const std::string& Get() const;
    void SetText(Text& label) const;

    Category m_Category = Category::Common;
    int m_Key = 0;
};

} // namespace Multilingual
