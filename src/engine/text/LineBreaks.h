#pragma once

#include "engine/text/RichText.h"

#include <span>
#include <vector>

namespace Engine {

/// For each character, whether a line may start with it. Follows the strict Japanese rules (no line starts with
/// closing punctuation, a small kana or a long-vowel mark) and breaks Latin text between words. Markup is looked
/// through.
std::vector<bool> FindLineBreaks(std::span<const StyledCharacter> characters);

} // namespace Engine
