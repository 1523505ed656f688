#include "engine/core/strings/Regex.h"

#include "engine/core/Error.h"
#include "engine/core/strings/private/IcuText.h"

#include <unicode/regex.h>

namespace Engine {
namespace {

void Check(UErrorCode status, std::string_view subject) {
    if (U_FAILURE(status))
        throw FormatException(std::string("Regular expression: ") + u_errorName(status) + " in " +
                              std::string(subject));
}

RegexMatch CurrentMatch(const icu::RegexMatcher& matcher, std::string_view text, UErrorCode& status) {
    RegexMatch match{static_cast<std::size_t>(matcher.start(status)), static_cast<std::size_t>(matcher.end(status))};
    for (int group = 0; group <= matcher.groupCount(); ++group) {
        const int start = matcher.start(group, status);
        match.groups.emplace_back(start < 0 ? "" : text.substr(start, matcher.end(group, status) - start));
    }
    return match;
}

std::string Expand(std::string_view replacement, const RegexMatch& match) {
    std::string text;
    for (std::size_t index = 0; index < replacement.size(); ++index) {
        const char named = replacement[index] == '$' && index + 1 < replacement.size() ? replacement[index + 1] : '\0';
        const auto group = static_cast<std::size_t>(named - '0');
        const bool isGroup = group <= 9 && group < match.groups.size();
        text += isGroup ? match.groups[group] : replacement.substr(index, 1);
        if (isGroup || named == '$')
            ++index;
    }
    return text;
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    m_Compiled = std::make_shared<Compiled>(
        std::unique_ptr<icu::RegexPattern>(icu::RegexPattern::compile(ToIcu(pattern), UREGEX_UNIX_LINES, status)));
    Check(status, pattern);
}

std::string Regex::Escape(std::string_view text) {
    constexpr std::string_view special = "\\^$.|?*+()[]{}-#&: ";
    std::string pattern;
    for (const char byte : text) {
        if (special.find(byte) != special.npos)
            pattern += '\\';
        pattern += byte;
    }
    return pattern;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    std::vector<RegexMatch> matches = Search(text, 1);
    return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    return Search(text, SIZE_MAX);
}

std::size_t Regex::GroupIndex(std::string_view name) const {
    UErrorCode status = U_ZERO_ERROR;
    const int index = m_Compiled->pattern->groupNumberFromName(ToIcu(name), status);
    Check(status, name);
    return static_cast<std::size_t>(index);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    return Replace(text, [replacement](const RegexMatch& match) { return Expand(replacement, match); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string result;
    std::size_t copied = 0;
    for (const RegexMatch& match : Matches(text)) {
        result.append(text.substr(copied, match.start - copied)).append(replace(match));
        copied = match.end;
    }
    return result.append(text.substr(copied));
}

std::vector<std::string> Regex::Split(std::string_view text) const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (const RegexMatch& match : Matches(text)) {
        parts.emplace_back(text.substr(start, match.start - start));
        start = match.end;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::vector<RegexMatch> Regex::Search(std::string_view text, std::size_t limit) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer input(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    const std::unique_ptr<icu::RegexMatcher> matcher(m_Compiled->pattern->matcher(status));
    Check(status, "starting a search");
    matcher->reset(input.getAlias());

    std::vector<RegexMatch> matches;
    while (matches.size() < limit && matcher->find(status))
        matches.push_back(CurrentMatch(*matcher, text, status));
    Check(status, "a search");
    return matches;
}

} // namespace Engine
