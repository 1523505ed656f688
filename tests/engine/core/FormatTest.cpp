/*
 * Runs the formatter, the JSON type and the Uuid over tables of inputs, with weight on edges such
 * as the largest integers, rounding, embedded NUL bytes and values of the wrong kind.
 */
#include "engine/core/format/Format.h"

#include "engine/core/Enum.h"
#include "engine/core/format/Json.h"
#include "engine/core/format/Uuid.h"
#include "engine/core/time/DateTime.h"

namespace Engine {
namespace {

VELK_ENUM(Tide, Low = 1, High = 12);

TEST(Format, FillsPlaceholders) {
    // D counts digits without the sign, so -7 becomes "-007". INT64_MIN is there because its
    // positive counterpart doesn't fit the type. The double 2.675 lies just below that number and
    // must still round to 2.68, and -0.01 must not leave "-0.0". Fractions of a second are cut,
    // not rounded: 567 ms gives "56".
    const std::tuple<const char*, Value, const char*> cases[] = {
        {"{0:D3}", 7, "007"},
        {"{0:D3}", -7, "-007"},
        {"{0:D2}", 1234, "1234"},
        {"{0:D6}", 0, "000000"},
        {"{0:D}", 0, "0"},
        {"{0:d7}", 1234, "0001234"},
        {"{0:D3}", INT64_MIN, "-9223372036854775808"},
        {"{0:D21}", -42, "-000000000000000000042"},
        {"{0:D13}", UINT64_MAX, "18446744073709551615"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:x2}", std::uint8_t{10}, "0a"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 9.5f, "10"},
        {"{0:0.00}", 2.675, "2.68"},
        {"{0:0.00}", 99.999f, "100.00"},
        {"{0:0.0}", -0.01f, "0.0"},
        {"{0:#.##}", 1.5f, "1.5"},
        {"{0:#.##}", 0.25f, ".25"},
        {"{0:#.##}", 3, "3"},
        {"{0:#.##}", 0, ""},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:#,##0}", 999, "999"},
        {"{0:F3}", 0.1f, "0.100"},
        {"{0:F1}", NAN, "NaN"},
        {"{0:0.#%}", 0.1234f, "12.3%"},
        {"{0:+0;-0;'none'}", -3, "-3"},
        {"{0:+0;-0;'none'}", 0, "none"},
        {"[{0,4}|{0,-4}]", "剣", "[   剣|剣   ]"},
        {"{{{0}}}", Value(), "{}"},
        {"{0:D4}", "text", "text"},
        {"{0} {0:D3}", Tide::High, "High 012"},
        {"{0:yyyy/MM/dd HH:mm}", DateTime(2024, 2, 9, 17, 5), "2024/02/09 17:05"},
        {R"({0:hh\:mm\:ss\.ff})", TimeSpan(1, 2, 3, 4, 567), "02:03:04.56"},
    };
    for (const auto& [format, argument, expected] : cases)
        EXPECT_EQ(Format(format, argument), expected) << format;
    EXPECT_EQ(Format("{1}{0}", 1, "a"), "a1");
}

TEST(Format, RejectsBrokenPlaceholders) {
    // Each is wrong for a single float: "{1}" has no argument, and D takes no fractions.
    for (const char* format : {"{", "}", "{0", "{}", "{1}", "{-1}", "{a}", "{0,x}", "{0,99999999}", "{0:D2}", "{0:Q}"})
        EXPECT_THROW(Format(format, 1.5f), FormatException) << format;
}

TEST(Json, KeepsOrderAndExactNumbers) {
    // The big number exceeds what a double holds exactly, so it has to be kept as an integer.
    const std::string text = R"({"z":[true,null,"é\n"],"big":18446744073709551615,"a":-0.5})";
    const Json json = Json::Parse("// note\n" + text);
    EXPECT_EQ(json.ToString(), text);
    EXPECT_EQ(json.At("big").AsUInt64(), UINT64_MAX);
    EXPECT_EQ(Json(0.1f).ToString(), "0.1");
    // Of two equal keys, the last one wins.
    EXPECT_EQ(Json::Parse(R"({"a": 1, "a": 2})").At("a").AsInt(), 2);
}

TEST(Json, RejectsBadTextAndWrongKinds) {
    EXPECT_THAT([] { Json::Parse("{\n\"a\" 1}"); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("line 2")));
    // Lengths are given where a NUL is embedded, as the string would otherwise end there. The
    // 100,000 open brackets must be refused without using up the stack.
    for (const std::string& text :
         {std::string(), std::string("1 2"), std::string("1e999"), std::string(100'000, '['), std::string("123\0", 4),
          std::string("123\0garbage", 11), std::string("{\"a\": \"b\0\"}", 11), std::string("\0", 1)})
        EXPECT_FALSE(Json::TryParse(text)) << text;
    EXPECT_THAT([] { Json::Parse(std::string("[1,\n 2]\0", 9)); },
                testing::ThrowsMessage<FormatException>(testing::HasSubstr("line 2, column 4: a NUL byte")));
    // Conversions refuse rather than bend a value: 1.5 isn't whole, 2^40 exceeds an int, -1 has no
    // unsigned form, and text isn't read as a number.
    EXPECT_THROW(Json(1.5).AsInt(), FormatException);
    EXPECT_THROW(Json(1LL << 40).AsInt(), FormatException);
    EXPECT_THROW(Json(-1).AsUInt64(), FormatException);
    EXPECT_THROW(Json("1").AsDouble(), FormatException);
    EXPECT_THROW(Json(Json::Elements()).At(0), FormatException);
}

TEST(Uuid, IsRandomAndRoundTrips) {
    const Uuid id = Uuid::New();
    // The fixed 4 marks a random Uuid, and 8, 9, a or b carries the variant bits.
    EXPECT_THAT(id.ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(id, Uuid::New());
    EXPECT_EQ(Uuid::Parse(id.ToString()), id);
    // The length would do for a form without dashes, but g is no hex digit.
    EXPECT_FALSE(Uuid::Parse(std::string(32, 'g')));
}

} // namespace
} // namespace Engine
