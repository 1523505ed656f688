/*
 * Edits a string of code points through a caret and an anchor, with the selection lying between
 * them. New text enters through Insert, which offers it to Accepts one character at a time, so the
 * rules judge each character against the text that the earlier ones left. Edits finish in
 * MoveCaret, which clamps the caret and, unless it extends the selection, brings the anchor along.
 */
#include "engine/ui/widgets/TextEditor.h"

namespace Engine {
namespace {

constexpr std::u32string_view EMAIL_PUNCTUATION = U"!#$%&'*+-/=?^_`{|}~.";

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsLetterOrDigit(char32_t character) {
    return IsDigit(character) || (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

} // namespace

std::u32string TextEditor::Selection() const {
    return m_Characters.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void TextEditor::Replace(std::u32string_view text, const TextEditRules& rules) {
    // Inserting leaves the caret at the end, so the old place is restored afterwards. MoveCaret
    // clamps it: caret 5 becomes 3 in a text of 3.
    const int caret = m_Caret;
    SelectAll();
    EraseSelection();
    Insert(text, rules);
    MoveCaret(caret);
}

void TextEditor::Insert(std::u32string_view text, const TextEditRules& rules) {
    for (const char32_t character : text) {
        // A refused character must not cost the player the selection.
        TextEditor typed = *this;
        // The trial copy is judged without the selection: with a limit of 3 and all of "abc"
        // selected, a typed "d" meets length 0 and fits.
        typed.EraseSelection();
        if (typed.Accepts(character, rules)) {
            EraseSelection();
            m_Characters.insert(m_Characters.begin() + m_Caret, character);
            MoveCaret(m_Caret + 1);
        }
    }
}

void TextEditor::Erase(int direction) {
    if (!HasSelection()) {
        // Selects the one neighbouring character for EraseSelection. At either end of the text the
        // clamp leaves nothing selected, and nothing is erased.
        MoveCaret(m_Caret + direction, true);
    }
    EraseSelection();
}

void TextEditor::MoveCaret(int position, bool extendSelection) {
    m_Caret = std::clamp(position, 0, Length());
    if (!extendSelection) {
        m_Anchor = m_Caret;
    }
}

void TextEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = Length();
}

void TextEditor::EraseSelection() {
    m_Characters.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveCaret(SelectionStart());
}

bool TextEditor::Accepts(char32_t character, const TextEditRules& rules) const {
    if (rules.limit > 0 && Length() >= rules.limit) {
        return false;
    }
    if (character < U' ' || character == 0x7F) {
        return character == U'\n' && rules.multiline;
    }
    const auto isFirst = [&](char32_t sign) {
        return character == sign && m_Characters.find(sign) == m_Characters.npos;
    };
    // Nothing may go in front of a minus sign: in "-5" with the caret at 0, both "3" and "-" are
    // refused.
    const bool isBeforeSign = m_Caret == 0 && m_Characters.starts_with(U'-');
    const bool fitsInteger = !isBeforeSign && (IsDigit(character) || (m_Caret == 0 && character == U'-'));
    switch (rules.content) {
    case InputContent::IntegerNumber:
        return fitsInteger;
    case InputContent::DecimalNumber:
        return fitsInteger || (!isBeforeSign && isFirst(U'.'));
    case InputContent::Pin:
        return IsDigit(character);
    case InputContent::Alphanumeric:
        return IsLetterOrDigit(character);
    case InputContent::EmailAddress:
        return IsLetterOrDigit(character) || isFirst(U'@') ||
               EMAIL_PUNCTUATION.find(character) != EMAIL_PUNCTUATION.npos;
    default:
        return true;
    }
}

} // namespace Engine
