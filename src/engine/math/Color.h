/*
 * Holds colours as floats for arithmetic, as hue, saturation and value, and as four bytes. Color
 * works on all four channels without clamping, so sums and products may leave [0, 1]. Limits apply
 * on the way into Color32, which clamps and rounds, while the way back is exact enough that a byte
 * survives the round trip.
 */
#pragma once

#include "engine/math/Vector4.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Hue, saturation and value, each in [0, 1].
struct Hsv {
    // A fraction of a turn, not degrees: 0 is red, 1/3 green and 2/3 blue.
    float h = 0;
    float s = 0;
    float v = 0;
};

/// A colour with straight (not premultiplied) alpha. Channels may leave [0, 1]. The default is clear black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Opaque unless told otherwise, so Color(0, 0, 0) differs from Color(), whose alpha is 0.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 rgba) : r(rgba.x), g(rgba.y), b(rgba.z), a(rgba.w) {}

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    static Color FromHsv(Hsv hsv, float alpha = 1);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr float& operator[](int channel) { return this->*Member(channel); }
    constexpr float operator[](int channel) const { return this->*Member(channel); }

    constexpr bool operator==(const Color&) const = default;
    // Alpha takes part as well: the sum of two opaque colours has an alpha of 2.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Scales alpha too, so half of white is also half transparent. Use WithAlpha to keep the
    // opacity.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator-=(Color other) { return *this = *this - other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    constexpr Color& operator/=(float divisor) { return *this = *this / divisor; }
    friend constexpr Color operator*(float factor, Color value) { return value * factor; }
    // Tints channel by channel, alpha included: two alphas of 0.5 give 0.25, and opaque white
    // changes nothing.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // The weights add up to 1, so white stays 1. Channels are weighted as they are stored, with no
    // conversion to linear light, and alpha is ignored.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Hsv ToHsv() const;
    /// From sRGB to linear light, and back.
    Color Linear() const;
    Color Gamma() const;
    /// "RRGGBB" and "RRGGBBAA", with no "#".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;

    // A t outside [0, 1] extrapolates. Channels blend independently of alpha, so halfway from
    // Clear to White is a half-transparent grey, not a half-transparent white.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
    static constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Math::Clamp01(t)); }

private:
    // Maps 0 to 3 to r, g, b and a for both index operators. Any other index, a negative one
    // included, makes at() throw std::out_of_range.
    static constexpr float Color::* Member(int channel) {
        return std::array{&Color::r, &Color::g, &Color::b, &Color::a}.at(static_cast<std::size_t>(channel));
    }
};

/// A colour in four bytes, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    // Explicit because it loses range and precision. The conversion back to Color loses neither
    // and is implicit.
    constexpr explicit Color32(Color color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr bool operator==(const Color32&) const = default;
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr operator Color() const { return ToColor(); }

private:
    static constexpr std::uint8_t Byte(float channel) {
        // Adding a half rounds to the nearest level: 0.5 becomes 128, and 1 becomes 255.5, which
        // truncates to 255. The comparison is false for NaN, which therefore gives 0 and never
        // reaches the cast.
        return channel > 0 ? static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f) : 0;
    }
};

} // namespace Engine
