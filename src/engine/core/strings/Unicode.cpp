#include "engine/core/strings/Unicode.h"

#include "engine/core/Error.h"
#include "engine/core/strings/private/IcuText.h"

#include <unicode/coll.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Engine::Unicode {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;

/// Negative for a bad sequence.
UChar32 Decode(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT(text.data(), offset, text.size(), character);
    return character;
}

std::unique_ptr<icu::Collator> MakeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        throw InvalidOperationException(std::string("No collation rules: ") + u_errorName(status));
    return collator;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    if (offset >= text.size())
        throw OutOfRangeException("The offset lies outside the text");
    const UChar32 character = Decode(text, offset);
    return character < 0 ? REPLACEMENT : static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character) {
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character))
        character = REPLACEMENT;
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes, length);
}

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (Decode(text, offset) < 0)
            return false;
    }
    return true;
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    const icu::UnicodeString units = ToIcu(text);
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string ToUtf8(std::u32string_view text) {
    std::string utf8;
    for (const char32_t character : text)
        Append(utf8, character);
    return utf8;
}

std::string ToUtf8(std::u16string_view text) {
    return FromIcu({text.data(), static_cast<std::int32_t>(text.size())});
}

std::string ToUtf8(char32_t character) {
    return ToUtf8(std::u32string_view(&character, 1));
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(ToUtf32(text).size());
}

int Utf16Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += U16_LENGTH(Next(text, offset));
    return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
    if (start < 0 || length < 0)
        throw OutOfRangeException("A range of text cannot be negative");
    std::string part;
    int unit = 0;
    for (const char32_t character : ToUtf32(text)) {
        const int end = unit + U16_LENGTH(character);
        if (unit >= start && end - start <= length)
            Append(part, character);
        unit = end;
    }
    return part;
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character));
}
bool IsControl(char32_t character) {
    return u_charType(static_cast<UChar32>(character)) == U_CONTROL_CHAR;
}
bool IsLetter(char32_t character) {
    return u_isalpha(static_cast<UChar32>(character));
}
bool IsDigit(char32_t character) {
    return u_isdigit(static_cast<UChar32>(character));
}

int Collate(std::string_view a, std::string_view b) {
    static const std::unique_ptr<icu::Collator> collator = MakeCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status);
}

} // namespace Engine::Unicode
