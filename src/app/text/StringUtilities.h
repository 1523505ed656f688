#pragma once

namespace Velk {

namespace InputTextUtility {

/// Stricter than the standard: no "+" in the name, and no hyphen in the host.
bool IsValidEmailAddress(std::string_view address);
bool IsValidDigit(std::string_view text);

} // namespace InputTextUtility

namespace StringExtension {

std::string RemoveClone(std::string_view text);
std::string OneLiner(std::string_view text);
/// Turns "<br>" and its like into line breaks.
std::string ReplaceHTML(std::string_view text);
/// Decodes once: "&amp;quot;" gives "&quot;".
std::string DecodeHtmlSpecialChars(std::string_view text);
std::string AddDoubleQuates(std::string_view text);

} // namespace StringExtension

namespace StringNotationExtensiton {

std::string ToUpperFirst(std::string_view text);
std::string ToLowerFirst(std::string_view text);
std::string ToPascalCase(std::string_view text, std::string_view delimiter);
std::string ToSnakeCase(std::string_view text);

} // namespace StringNotationExtensiton

/// Scratch space of the main thread: clear it, fill it and read it out without yielding in between.
struct SharedStringBuilder {
    static inline std::string builder;
};

} // namespace Velk
