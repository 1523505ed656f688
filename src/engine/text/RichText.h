#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextSettings.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A code point of the source text with the style that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    Color color;
    FontWeight weight = FontWeight::Regular;
    bool italic = false;
    /// Part of a tag: it takes no room and draws nothing.
    bool isMarkup = false;
};

/// Replaces `characters` with one entry per code point of `text`, tags included; invalid UTF-8 gives U+FFFD.
/// With `settings.richText` the tags are <b>, <i>, <size=20> and <color=#rrggbb[aa]> or <color=name>. One that is never
/// closed lasts to the end; an unknown or malformed tag, or a closing tag with nothing to close, is ordinary text.
void ParseRichText(std::string_view text, const TextSettings& settings, std::vector<StyledCharacter>& characters);

} // namespace Engine
