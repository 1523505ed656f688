#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// RGBA pixels in memory, bottom row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    static Bitmap Filled(int width, int height, Color32 color);
    /// Reads PNG or JPEG. Throws an error that names `fileName` when the bytes are damaged.
    static Bitmap Decode(std::span<const std::uint8_t> bytes, std::string_view fileName);

    Color32 At(int x, int y) const;
    void FlipVertically();
    std::vector<std::uint8_t> EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;
};

} // namespace Engine
