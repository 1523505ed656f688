#pragma once

#include <string>
#include <string_view>

/// The characters of UTF-8 text. Bytes that are not valid UTF-8 read as U+FFFD.
/// The game's rules and the server measure text in UTF-16 units, where an emoji counts twice.
namespace Engine::Unicode {

/// The character at a byte offset, which must lie inside the text. Moves the offset past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);
bool IsValid(std::string_view text);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(char32_t character);

int CharacterCount(std::string_view text);
int Utf16Length(std::string_view text);
/// The characters that lie wholly within the range of UTF-16 units. The range may reach past the end.
std::string Utf16Substring(std::string_view text, int start, int length);

bool IsWhiteSpace(char32_t character);
/// A control character, as a tab or a line break; not the invisible marks that join or shape text.
bool IsControl(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);

/// Dictionary order, as a player expects a list of names: negative when a comes first, 0 when they rank alike.
int Collate(std::string_view a, std::string_view b);

} // namespace Engine::Unicode
