/*
 * Lays a text out in a box and answers questions about carets and preferred sizes. `Layout` parses
 * the text, measures each character, breaks the lines, stacks them and places the characters; each
 * step reads what the one before it left in the members, so the order is fixed. Positions are
 * relative to the pivot with y up, and lines go downward. The preferred sizes run a full layout of
 * their own and replace the one held before.
 */
#include "engine/text/Typesetter.h"

#include "engine/text/LineBreaks.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr float SPACES_PER_TAB = 4;
/// A text always fits a box of its own preferred size, whatever rounding the layout pass adds.
constexpr float FIT_TOLERANCE = 0.01f;

/// Grows a list's room in powers of two, so that a label whose text changes often (a count, a damage number) stops
/// allocating after its first few lengths.
template <class T>
void KeepRoomFor(std::vector<T>& list, std::size_t count) {
    if (list.capacity() < count)
        list.reserve(std::bit_ceil(count));
}

} // namespace

float AdvanceOf(const StyledCharacter& character) {
    Font& font = Font::Packaged();
    // Tested first because a tab is also a control character and would otherwise take no room.
    if (character.code == U'\t') {
        return font.Advance(U' ', character.weight) * SPACES_PER_TAB * character.size;
    }
    const auto code = static_cast<UChar32>(character.code);
    const bool takesNoRoom = character.isMarkup || u_iscntrl(code);
    return takesNoRoom ? 0 : font.Advance(character.code, character.weight) * character.size;
}

bool IsBlankCharacter(char32_t code) {
    return u_isUWhiteSpace(static_cast<UChar32>(code)) || u_iscntrl(static_cast<UChar32>(code));
}

void Typesetter::Layout(std::string_view text, const TextSettings& settings) {
    // An unchanged text with unchanged settings keeps its layout, so asking again costs only the
    // comparison.
    if (m_HasLayout && text == m_Text && settings == m_Settings) {
        return;
    }
    m_Text = text;
    m_Settings = settings;
    // A character takes at least one byte of the text.
    KeepRoomFor(m_Source, text.size());
    ParseRichText(m_Text, m_Settings, m_Source);
    MeasureCharacters();
    BreakIntoLines();
    StackLines();
    PlaceCharacters();
    m_HasLayout = true;
}

void Typesetter::Reserve(int characters) {
    const auto count = static_cast<std::size_t>(characters);
    m_Text.reserve(count);
    KeepRoomFor(m_Source, count);
    KeepRoomFor(m_Characters, count);
    KeepRoomFor(m_Lines, 1);
}

float Typesetter::PreferredWidth(std::string_view text, TextSettings settings) {
    // Without wrapping, each line keeps its full length and the widest one is the answer.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    return PreferredHeight(text, settings) > 0 ? m_Size.x : 0;
}

float Typesetter::PreferredHeight(std::string_view text, TextSettings settings) {
    settings.verticalOverflow = VerticalOverflow::Overflow;
    Layout(text, settings);
    return m_Size.y;
}

void Typesetter::MeasureCharacters() {
    KeepRoomFor(m_Characters, m_Source.size());
    m_Characters.assign(m_Source.size(), {});
    for (std::size_t i = 0; i < m_Source.size(); ++i) {
        m_Characters[i].width = AdvanceOf(m_Source[i]);
    }
}

void Typesetter::BreakIntoLines() {
    m_Lines.clear();
    std::vector<bool> mayStartLine;
    const int count = static_cast<int>(m_Source.size());
    for (int start = 0; start < count; start = m_Lines.back().end) {
        AddLine(start, FindLineEnd(start, mayStartLine));
    }
    // An empty text still gets one line, and "a\n" gets a second, empty one, so that a caret has
    // somewhere to stand.
    if (count == 0 || m_Source.back().code == U'\n') {
        AddLine(count, count);
    }
}

/// `mayStartLine` is filled on the first overflow: most labels never need it.
int Typesetter::FindLineEnd(int start, std::vector<bool>& mayStartLine) const {
    const bool wraps = m_Settings.horizontalOverflow == HorizontalOverflow::Wrap;
    const int count = static_cast<int>(m_Source.size());
    int firstVisible = -1;
    float width = 0;
    for (int i = start; i < count; ++i) {
        if (m_Source[i].code == U'\n') {
            return i + 1;
        }
        width += m_Characters[i].width;
        // Blanks add to the width but never cause a break themselves, so spaces may hang over the
        // edge.
        if (m_Source[i].isMarkup || IsBlankCharacter(m_Source[i].code)) {
            continue;
        }
        // The first visible character is always accepted, however narrow the box. Every line
        // therefore moves forward and the loop in `BreakIntoLines` ends.
        if (firstVisible < 0) {
            firstVisible = i;
        } else if (wraps && width > m_Settings.extents.x + FIT_TOLERANCE) {
            if (mayStartLine.empty()) {
                mayStartLine = FindLineBreaks(m_Source);
            }
            int end = i;
            while (end > firstVisible && !mayStartLine[end]) {
                --end;
            }
            // A word too long for the box has no break to go back to and is cut before the
            // character that overflowed.
            return end > firstVisible ? end : i;
        }
    }
    return count;
}

void Typesetter::AddLine(int start, int end) {
    // The first test also guards the second: for the empty line of an empty text, `end - 1` would
    // be -1.
    const bool wrapped = end < static_cast<int>(m_Source.size()) && m_Source[end - 1].code != U'\n';
    TextLine line{.start = start, .end = end};
    float pen = 0;
    float largestSize = 0;
    for (int i = start; i < end; ++i) {
        if (m_Source[i].isMarkup) {
            continue;
        }
        pen += m_Characters[i].width;
        largestSize = std::max(largestSize, m_Source[i].size);
        // Blanks at the end of a wrapped line are left out of its width, or centred and
        // right-aligned lines would shift. Other lines count them.
        if (!wrapped || !IsBlankCharacter(m_Source[i].code)) {
            line.width = pen;
        }
    }
    // The largest character sets the height, 24 giving 30; a line with none falls back to the font
    // size of the settings.
    line.height = (largestSize > 0 ? largestSize : m_Settings.fontSize) * Font::LINE_HEIGHT;
    m_Lines.push_back(line);
}

/// Stacks the lines downward from 0, drops those that truncation cuts, and aligns the rest in the box.
void Typesetter::StackLines() {
    const bool truncates = m_Settings.verticalOverflow == VerticalOverflow::Truncate;
    m_Size = {0, 0};
    float depth = 0;
    std::size_t kept = 0;
    for (TextLine& line : m_Lines) {
        if (truncates && depth + line.height > m_Settings.extents.y + FIT_TOLERANCE) {
            break;
        }
        line.top = -depth;
        // Spacing counts only between lines: two lines of 30 with a spacing of 1.5 are 45 + 30 =
        // 75 high.
        m_Size = {std::max(m_Size.x, line.width), depth + line.height};
        depth += line.height * m_Settings.lineSpacing;
        ++kept;
    }
    m_Lines.resize(kept);

    const float boxTop = m_Settings.extents.y * (1 - m_Settings.pivot.y);
    // The alignment shares out the free height. When the text is taller than the box this is
    // negative, and a middle-aligned text sticks out equally above and below.
    const float firstTop = boxTop - (m_Settings.extents.y - m_Size.y) * AnchorFractions(m_Settings.alignment).y;
    for (TextLine& line : m_Lines) {
        line.top += firstTop;
        line.baseline = line.top - line.height * (Font::ASCENT / Font::LINE_HEIGHT);
    }
}

float Typesetter::LeftOf(const TextLine& line) const {
    const float boxLeft = -m_Settings.extents.x * m_Settings.pivot.x;
    // In a box 200 wide with its pivot at 0.5, a centred line of 80 starts at -100 + 60 = -40.
    return boxLeft + (m_Settings.extents.x - line.width) * AnchorFractions(m_Settings.alignment).x;
}

void Typesetter::PlaceCharacters() {
    // Characters of truncated lines are removed, so this list can be shorter than `m_Source`.
    m_Characters.resize(m_Lines.empty() ? 0 : m_Lines.back().end);
    for (int index = 0; index < static_cast<int>(m_Lines.size()); ++index) {
        const TextLine& line = m_Lines[index];
        float pen = LeftOf(line);
        for (int i = line.start; i < line.end; ++i) {
            m_Characters[i].cursor = {pen, line.top};
            m_Characters[i].line = index;
            pen += m_Characters[i].width;
        }
    }
}

Vector2 Typesetter::CaretPosition(int index) const {
    if (index >= 0 && index < static_cast<int>(m_Characters.size())) {
        return m_Characters[index].cursor;
    }
    // Any index outside the placed characters, even a negative one, gives the end of the last
    // line.
    return m_Lines.empty() ? Vector2{0, 0} : Vector2{LeftOf(m_Lines.back()) + m_Lines.back().width, m_Lines.back().top};
}

int Typesetter::CaretIndexAt(Vector2 point) const {
    for (const TextLine& line : m_Lines) {
        const bool isLast = &line == &m_Lines.back();
        // Only a point below the line moves on, so one above the text falls to the first line and
        // one below it to the last.
        if (!isLast && point.y < line.top - line.height) {
            continue;
        }
        for (int i = line.start; i < line.end; ++i) {
            // The middle of a character decides: at x 10 and 8 wide, a point at 13 gives its index
            // and one at 15 goes on to the next.
            if (point.x < m_Characters[i].cursor.x + m_Characters[i].width / 2) {
                return i;
            }
        }
        // The end of a line is already the start of the next one, so a point past the right edge
        // stays on its line by taking the last character.
        return isLast ? line.end : line.end - 1;
    }
    return 0;
}

} // namespace Engine
