#pragma once

namespace Engine {

/// A string literal as a template argument.
template <std::size_t Size>
struct TextLiteral {
    constexpr TextLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    constexpr std::string_view View() const { return {text, Size - 1}; }

    char text[Size];
};

} // namespace Engine
