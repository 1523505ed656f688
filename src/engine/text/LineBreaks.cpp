/*
 * Finds the places where a line may start by running ICU's line breaker over the text without its
 * markup, then mapping each break back to an index in the source.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

std::unique_ptr<icu::BreakIterator> CreateLineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("The line-breaking rules could not be loaded");
    }
    return breaker;
}

} // namespace

std::vector<bool> FindLineBreaks(std::span<const StyledCharacter> characters) {
    icu::UnicodeString plain;
    std::vector<std::size_t> sourceOfUnit;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].isMarkup) {
            plain.append(static_cast<UChar32>(characters[i].code));
            // ICU counts UTF-16 units, and a code point above U+FFFF takes two. Growing the list
            // to the new length gives both units the same source index.
            sourceOfUnit.resize(static_cast<std::size_t>(plain.length()), i);
        }
    }

    static const std::unique_ptr<icu::BreakIterator> breaker = CreateLineBreaker();
    breaker->setText(plain);
    std::vector<bool> mayStartLine(characters.size());
    // Neither position 0 nor the end of the text is marked.
    for (int unit = breaker->next(); unit != icu::BreakIterator::DONE && unit < plain.length();
         unit = breaker->next()) {
        mayStartLine[sourceOfUnit[static_cast<std::size_t>(unit)]] = true;
    }
    return mayStartLine;
}

} // namespace Engine
