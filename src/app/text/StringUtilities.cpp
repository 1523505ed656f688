/*
 * Checks typed input, cleans up markup and converts between naming styles. The helpers return new
 * strings and keep no state but their regexes and the entity table, which are built on first use.
 */
#include "app/text/StringUtilities.h"

#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Unicode.h"

namespace Velk {

namespace {

std::string ConvertFirstCharacter(std::string_view text, std::string (*convert)(std::string_view)) {
    if (text.empty())
        return {};
    std::size_t rest = 0;
    // Moves rest past one whole character, not one byte: for "école" in UTF-8 it becomes 2, so the
    // accented letter is converted intact.
    Unicode::Next(text, rest);
    return convert(text.substr(0, rest)).append(text.substr(rest));
}

} // namespace

bool InputTextUtility::IsValidEmailAddress(std::string_view address) {
    // The last set contains the dot, so a host may have several parts, but at least one dot is
    // required. The "\z" refuses a trailing line break.
    static const Regex emailMatchPattern(R"(^[A-Za-z0-9._\-]+@[A-Za-z0-9]+\.[A-Za-z0-9.]+\z)");
    return emailMatchPattern.IsMatch(address);
}

bool InputTextUtility::IsValidDigit(std::string_view text) {
    static const Regex digitMatchPattern("^[0-9]+$");
    const std::optional<RegexMatch> match = digitMatchPattern.Match(text);
    // For "12\n" the match ends at 2 while the size is 3, so the text is refused. Empty text fails
    // too, as "+" needs a digit.
    return match && match->end == text.size(); // "$" also matches before a last line break
}

std::string StringExtension::RemoveClone(std::string_view text) {
    return Strings::Replace(text, "(Clone)", "");
}

std::string StringExtension::OneLiner(std::string_view text) {
    return Strings::Replace(text, "\n", "");
}

std::string StringExtension::ReplaceHTML(std::string_view text) {
    std::string result(text);
    // Tags are matched exactly, so a mixed-case "<Br>" stays in the text.
    for (const std::string_view tag : {"<br />", "<br/>", "<br>", "<BR />", "<BR/>", "<BR>"})
        result = Strings::Replace(result, tag, "\n");
    return result;
}

std::string StringExtension::DecodeHtmlSpecialChars(std::string_view text) {
    static const std::map<std::string, std::string> entities = {{"&lt;", "<"},    {"&gt;", ">"},   {"&amp;", "&"},
                                                                {"&quot;", "\""}, {"&apos;", "'"}, {"&#039;", "'"},
                                                                {"&nbsp;", " "}};
    static const Regex entity(R"(&#?\w+;)");
    // Replaced text is not scanned again, which keeps the decoding to one level. An entity that is
    // not in the table, such as "&copy;", is put back unchanged.
    return entity.Replace(text, [](const RegexMatch& match) {
        const auto known = entities.find(match.Text());
        return known == entities.end() ? match.Text() : known->second;
    });
}

std::string StringExtension::AddDoubleQuates(std::string_view text) {
    // Quotes inside the text are not escaped.
    return '"' + std::string(text) + '"';
}

std::string StringNotationExtensiton::ToUpperFirst(std::string_view text) {
    return ConvertFirstCharacter(text, &Strings::ToUpper);
}

std::string StringNotationExtensiton::ToLowerFirst(std::string_view text) {
    return ConvertFirstCharacter(text, &Strings::ToLower);
}

std::string StringNotationExtensiton::ToPascalCase(std::string_view text, std::string_view delimiter) {
    std::string result;
    // Lowercasing comes first, so "USER_name" split at "_" gives "UserName", while "userName"
    // loses its inner capital and gives "Username". Empty words between two delimiters add
    // nothing.
    for (const std::string& word : Strings::Split(Strings::ToLower(text), delimiter))
        result += ToUpperFirst(word);
    return result;
}

std::string StringNotationExtensiton::ToSnakeCase(std::string_view text) {
    // The lookbehind spares a capital at the very start: "UserName" becomes "User_Name", then
    // "user_name". Each later capital gets its own underscore, so "HTTPServer" gives
    // "h_t_t_p_server".
    static const Regex laterCapital(R"((?s)(?<=.)\p{Lu})");
    return Strings::ToLower(laterCapital.Replace(text, "_$0"));
}

} // namespace Velk
