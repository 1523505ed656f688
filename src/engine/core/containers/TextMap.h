#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

/// Hashes text in any of its forms alike, so that a map keyed by `std::string` is searched with a view, copying
/// nothing.
struct TextHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

/// A map by text that `find` searches with a `std::string_view` as well as a `std::string`.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

} // namespace Engine
