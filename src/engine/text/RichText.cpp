/*
 * Decodes UTF-8 into one styled entry per code point and reads the tags in a single pass.
 * `ParseRichText` tries a tag at each "<" outside markup; `ApplyTagAt` collects its text and
 * `OpenTags` changes its state if the tag is valid. Each character then takes its style from that
 * state, so the order of the pass matters.
 */
#include "engine/text/RichText.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Counts both brackets: a ">" further away than the 32nd character closes nothing.
constexpr std::size_t LONGEST_TAG = 32;
constexpr float LARGEST_TAG_SIZE = 500;

// The whole value must be a number: "20px" and "-5" give nothing, and "900" is cut to 500.
std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    const bool isNumber = error == std::errc{} && end == value.data() + value.size();
    return isNumber && size >= 0 ? std::optional(std::min(size, LARGEST_TAG_SIZE)) : std::nullopt;
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextSettings& settings) : m_Settings(settings) {}

    /// Takes the lower-case text between the angle brackets; false when it is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) {
            return Close(tag.substr(1));
        }
        if (tag == "b" || tag == "i") {
            // Bold and italic are counted, so "<b><b>" needs two closing tags.
            ++(tag == "b" ? m_Bold : m_Italic);
            return true;
        }
        // Without a "=", `find` gives npos and adding 1 wraps to 0. The value is then the whole
        // tag, which neither prefix below accepts.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        return (tag.starts_with("size=") && Push(m_Sizes, ParseSize(value))) ||
               (tag.starts_with("color=") && Push(m_Colors, Color::Parse(value)));
    }

    void Style(StyledCharacter& character) const {
        const FontStyle style = m_Settings.style;
        const bool bold = m_Bold > 0 || style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
        character.weight = bold ? FontWeight::Bold : FontWeight::Regular;
        character.italic = m_Italic > 0 || style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
        character.size = m_Sizes.empty() ? m_Settings.fontSize : m_Sizes.back();
        character.color = m_Settings.color;
        if (!m_Colors.empty()) {
            character.color = m_Colors.back();
            // The text's own alpha still applies, so fading the text fades its coloured parts too:
            // 0.5 in the tag and 0.5 in the settings give 0.25.
            character.color.a *= m_Settings.color.a;
        }
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // Each kind of tag closes on its own, so "<b><i></b></i>" is valid although the tags cross.
    bool Close(std::string_view name) {
        if (name == "b" && m_Bold > 0) {
            --m_Bold;
        } else if (name == "i" && m_Italic > 0) {
            --m_Italic;
        } else if (name == "size" && !m_Sizes.empty()) {
            m_Sizes.pop_back();
        } else if (name == "color" && !m_Colors.empty()) {
            m_Colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    // Held by reference: the settings must outlive this object.
    const TextSettings& m_Settings;
    int m_Bold = 0;
    int m_Italic = 0;
    std::vector<float> m_Sizes;
    std::vector<Color> m_Colors;
};

void Decode(std::string_view text, std::vector<StyledCharacter>& characters) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 code = 0;
        U8_NEXT_OR_FFFD(bytes, offset, length, code);
        characters.emplace_back().code = static_cast<char32_t>(code);
    }
}

/// Applies the tag that opens at `start` and returns its length with the brackets, or 0 when there is none.
std::size_t ApplyTagAt(const std::vector<StyledCharacter>& characters, std::size_t start, OpenTags& tags) {
    std::string tag;
    for (std::size_t i = start + 1; i < characters.size() && i < start + LONGEST_TAG; ++i) {
        const char32_t code = characters[i].code;
        if (code == U'>') {
            return tags.Apply(tag) ? i - start + 1 : 0;
        }
        if (code > 0x7F) {
            break;
        }
        // Quotes are dropped, so <color="red"> reads as <color=red>.
        if (code != U'"') {
            tag += static_cast<char>(std::tolower(static_cast<int>(code)));
        }
    }
    return 0;
}

} // namespace

void ParseRichText(std::string_view text, const TextSettings& settings, std::vector<StyledCharacter>& characters) {
    characters.clear();
    Decode(text, characters);

    OpenTags tags(settings);
    std::size_t markupEnd = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (settings.richText && i >= markupEnd && characters[i].code == U'<') {
            // A refused tag has length 0, which leaves `markupEnd` at `i` and the "<" as ordinary
            // text. For "<b>x" it becomes 3: indices 0 to 2 are markup and the "x" is bold.
            markupEnd = i + ApplyTagAt(characters, i, tags);
        }
        characters[i].isMarkup = i < markupEnd;
        tags.Style(characters[i]);
    }
}

} // namespace Engine
