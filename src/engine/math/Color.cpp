/*
 * Converts colours between float channels, hue-saturation-value, sRGB or linear light, and text.
 * Parse sends both "#" text and the digits of a matching name through ParseHex, and the hex
 * writers go through Color32, so that they clamp and round as stored bytes do.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <charconv>
#include <fmt/format.h>

namespace Engine {
namespace {

// Names must be in lower case, because Parse lowers only the text that it compares with them.
constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"aqua", "0ff"},      {"black", "000"},        {"blue", "00f"},      {"brown", "a52a2a"},  {"clear", "0000"},
    {"cyan", "0ff"},      {"darkblue", "00008b"},  {"fuchsia", "f0f"},   {"gray", "808080"},   {"green", "008000"},
    {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "0f0"},      {"magenta", "f0f"},   {"maroon", "800000"},
    {"navy", "000080"},   {"olive", "808000"},     {"orange", "ffa500"}, {"purple", "800080"}, {"red", "f00"},
    {"silver", "c0c0c0"}, {"teal", "008080"},      {"white", "fff"},     {"yellow", "ff0"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Lengths 3, 4, 6 and 8 pass. Five digits get width 2 and fail, as 5 is neither 6 nor 8.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return std::nullopt;

    Color color = Color::White();
    for (int channel = 0; !digits.empty(); ++channel, digits.remove_prefix(width)) {
        std::uint8_t level = 0;
        const char* end = digits.data() + width;
        // from_chars stops at the first character that is not a hex digit, so "1g" ends one short
        // and is refused.
        if (std::from_chars(digits.data(), end, level, 16).ptr != end)
            return std::nullopt;
        // Dividing by 15 equals doubling the digit: "8" gives 8 / 15, the same as "88" with 136 /
        // 255.
        color[channel] = level / (width == 1 ? 15.0f : 255.0f);
    }
    return color;
}

} // namespace

Color Color::FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float sectorOffset) {
        // For hue 0 the sectors are 5, 3 and 1. Red's clamps to 0 and keeps the full value, while
        // green's and blue's clamp to 1 and lose the saturated share.
        const float sector = Math::Repeat(sectorOffset + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Math::Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    for (const auto& [name, digits] : NAMED_COLORS) {
        if (std::ranges::equal(text, name, {}, [](unsigned char letter) { return std::tolower(letter); }))
            return ParseHex(digits);
    }
    return std::nullopt;
}

Hsv Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and a value of 0 would be a divisor below, even when negative channels
    // make the chroma positive.
    if (chroma == 0 || value == 0)
        return {0, 0, value};

    float sector = 4 + (r - g) / chroma;
    if (value == r)
        sector = (g - b) / chroma;
    else if (value == g)
        sector = 2 + (b - r) / chroma;
    // Magenta has sector -1, which wraps to a hue of 5/6.
    return {Math::Repeat(sector / 6, 1), chroma / value, value};
}

Color Color::Linear() const {
    return {Math::GammaToLinear(r), Math::GammaToLinear(g), Math::GammaToLinear(b), a};
}

Color Color::Gamma() const {
    return {Math::LinearToGamma(r), Math::LinearToGamma(g), Math::LinearToGamma(b), a};
}

std::string Color::ToHexRgb() const {
    return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
    const Color32 bytes(*this);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace Engine
