#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One match. Offsets are in bytes of the searched text.
struct RegexMatch {
    std::size_t start = 0;
    std::size_t end = 0;
    /// Group 0 is the whole match. A group that took no part is empty.
    std::vector<std::string> groups;

    const std::string& Text() const { return groups.at(0); }
};

/// A compiled regular expression over Unicode characters, in Perl's syntax; flags go inline, as in "(?i)".
/// Immutable, so threads may share one.
class Regex {
public:
    /// Throws FormatException for a bad pattern.
    explicit Regex(std::string_view pattern);

    /// A pattern that matches just this text.
    static std::string Escape(std::string_view text);

    /// Whether it matches anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    /// The index in RegexMatch::groups of the group written "(?<name>...)".
    std::size_t GroupIndex(std::string_view name) const;

    /// In the replacement "$0" to "$9" stand for groups and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    std::string Replace(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;
    /// The parts between the matches.
    std::vector<std::string> Split(std::string_view text) const;

private:
    struct Compiled;

    std::vector<RegexMatch> Search(std::string_view text, std::size_t limit) const;

    std::shared_ptr<const Compiled> m_Compiled;
};

} // namespace Engine
