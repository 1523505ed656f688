/*
 * Checks the text helpers by small examples whose expected results fix their edge cases.
 * Splitting, trimming and parsing work on whole strings, the Unicode helpers convert between
 * encodings and count in UTF-16 units or characters, and the regular expressions take a multi-byte
 * character as one. The tests share no state, so each can run alone.
 */
#include "engine/core/strings/Strings.h"

#include "engine/core/Error.h"
#include "engine/core/strings/Regex.h"
#include "engine/core/strings/Unicode.h"

namespace Engine {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Strings::Split("::a::", "::", Strings::EmptyParts::Drop), ElementsAre("a"));
    EXPECT_THAT(Strings::SplitLines("a\r\nb\rc\n"), ElementsAre("a", "b", "c", ""));
    EXPECT_EQ(Strings::Trim("　 あ い\n　"), "あ い");
    // Inserted text is not searched again: the first two letters become aab, the left-over a
    // follows, and the result is aaba.
    EXPECT_EQ(Strings::Replace("aaa", "aa", "aab"), "aaba");
    EXPECT_EQ(Strings::Replace("a", "", "b"), "a");
}

TEST(Strings, ParsesOnlyWholeValuesThatFit) {
    EXPECT_EQ(Strings::ParseInt(" +12 "), 12);
    EXPECT_EQ(Strings::ParseFloat("-1.5e2"), -150);
    EXPECT_EQ(Strings::ParseBool("True"), true);
    for (const char* bad : {"", "+", "+-1", "1x", "1.0", "2147483648"})
        EXPECT_FALSE(Strings::ParseInt(bad)) << bad;
    EXPECT_FALSE(Strings::ParseUInt64("-1"));
}

TEST(Strings, StableHashNeverChanges) {
    EXPECT_EQ(static_cast<std::uint32_t>(Strings::StableHash("foobar")), 0xbf9cf968);
}

TEST(Unicode, CountsUtf16UnitsAndSurvivesBadBytes) {
    // The emoji needs a surrogate pair in UTF-16, so the length is 1 + 1 + 2.
    EXPECT_EQ(Unicode::Utf16Length("aあ😀"), 4);
    EXPECT_EQ(Unicode::CharacterCount("aあ😀"), 3);
    EXPECT_EQ(Unicode::Utf16Substring("aあ😀", 1, 2), "あ");
    EXPECT_EQ(Unicode::ToUtf8(Unicode::ToUtf16("aあ😀")), "aあ😀");
    EXPECT_EQ(Unicode::ToUtf32("a\xe3\x81"), U"a\ufffd");
    EXPECT_FALSE(Unicode::IsValid("\xff"));
    EXPECT_LT(Unicode::Collate("apple", "Banana"), 0);
    // By code point い (U+3044) would come before ア (U+30A2), so a plain comparison of bytes fails
    // here.
    EXPECT_LT(Unicode::Collate("アリ", "いぬ"), 0);
}

TEST(Regex, MatchesAndReplacesByCharacter) {
    const Regex ruby("<(?<base>.)=([^>]+)?>");
    const std::vector<RegexMatch> matches = ruby.Matches("あ<剣=けん><盾=>");
    ASSERT_EQ(matches.size(), 2);
    // The start is an offset in UTF-8 bytes, of which あ takes three.
    EXPECT_EQ(matches[0].start, 3);
    EXPECT_EQ(matches[0].groups[ruby.GroupIndex("base")], "剣");
    EXPECT_EQ(matches[1].groups[2], "");
    EXPECT_EQ(ruby.Replace("あ<剣=けん>!", "$2($1)$$"), "あけん(剣)$!");
    EXPECT_THAT(Regex(Regex::Escape("[.]")).Split("a[.]b.c"), ElementsAre("a", "b.c"));
    EXPECT_THROW(Regex("("), FormatException);
}

} // namespace
} // namespace Engine
