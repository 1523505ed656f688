#pragma once

#include "engine/core/Enum.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Engine {

/// Which characters an input field accepts, and whether it hides them (Password and Pin).
VELK_ENUM(InputContent, Standard = 0, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4, EmailAddress = 6,
          Password = 7, Pin = 8);

struct TextEditRules {
    InputContent content = InputContent::Standard;
    /// In characters; 0 for none.
    int limit = 0;
    bool multiline = false;
};

/// A text being edited, with its caret and selection. Positions count code points.
class TextEditor {
public:
    const std::u32string& Characters() const { return m_Characters; }
    int Length() const { return static_cast<int>(m_Characters.size()); }
    int Caret() const { return m_Caret; }
    int SelectionStart() const { return std::min(m_Caret, m_Anchor); }
    int SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    bool HasSelection() const { return m_Caret != m_Anchor; }
    std::u32string Selection() const;

    /// The rules apply as if the text were typed; the caret stays where it was, if it can.
    void Replace(std::u32string_view text, const TextEditRules& rules);
    /// Types over the selection, leaving out what the rules refuse.
    void Insert(std::u32string_view text, const TextEditRules& rules);
    /// Erases the selection or, without one, the character before (-1) or after (1) the caret.
    void Erase(int direction);
    void MoveCaret(int position, bool extendSelection = false);
    void SelectAll();

private:
    void EraseSelection();
    bool Accepts(char32_t character, const TextEditRules& rules) const;

    std::u32string m_Characters;
    int m_Caret = 0;
    int m_Anchor = 0;
};

} // namespace Engine
