#pragma once

#include "engine/text/RichText.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextLine {
    /// The index of the line's first character, and the one after its last.
    int start = 0;
    int end = 0;
    float top = 0;
    float baseline = 0;
    float height = 0;
    /// Without the spaces at which the line wrapped.
    float width = 0;
};

struct TextCharacter {
    /// The character's left edge at the top of its line.
    Vector2 cursor;
    float width = 0;
    int line = 0;
};

/// Breaks a text into lines and places its characters. It needs no display and draws nothing.
/// Character indices count the code points of the source text, tags included.
class Typesetter {
public:
    /// Does nothing when the text and the settings are those of the last call.
    void Layout(std::string_view text, const TextSettings& settings);
    /// Makes room for one line of up to `characters` characters of one byte each (a number), so that laying such
    /// texts out allocates nothing.
    void Reserve(int characters);

    /// The width of the longest line when nothing wraps. Replaces the current layout.
    float PreferredWidth(std::string_view text, TextSettings settings);
    /// The height of all lines at the width of `settings.extents`. Replaces the current layout.
    float PreferredHeight(std::string_view text, TextSettings settings);

    /// At least one line, unless truncation cut even the first.
    const std::vector<TextLine>& Lines() const { return m_Lines; }
    /// The characters of those lines.
    const std::vector<TextCharacter>& Characters() const { return m_Characters; }
    /// Every character of the source, also the truncated ones.
    const std::vector<StyledCharacter>& Source() const { return m_Source; }
    /// The width of the longest line and the height of all of them.
    Vector2 Size() const { return m_Size; }

    /// The top of a caret that stands before character `index`, or after the last one.
    Vector2 CaretPosition(int index) const;
    /// The caret index nearest to a point.
    int CaretIndexAt(Vector2 point) const;

private:
    void MeasureCharacters();
    void BreakIntoLines();
    int FindLineEnd(int start, std::vector<bool>& mayStartLine) const;
    void AddLine(int start, int end);
    void StackLines();
    void PlaceCharacters();
    float LeftOf(const TextLine& line) const;

    std::string m_Text;
    TextSettings m_Settings;
    bool m_HasLayout = false;
    std::vector<StyledCharacter> m_Source;
    std::vector<TextCharacter> m_Characters;
    std::vector<TextLine> m_Lines;
    Vector2 m_Size;
};

/// How far the character moves the pen.
float AdvanceOf(const StyledCharacter& character);
/// Spaces, tabs and line ends: characters that have no glyph.
bool IsBlankCharacter(char32_t code);

} // namespace Engine
