/*
 * Converts between encoded images, whose rows run from the top, and pixels in memory, whose rows
 * run from the bottom. `Decode` and `EncodePng` therefore each flip once, and `SavePng` writes
 * what `EncodePng` returns.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Error.h"
#include "engine/core/storage/Files.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {
namespace {

constexpr int CHANNELS = 4;
constexpr int LARGEST_SIDE = 16384;

} // namespace

Bitmap Bitmap::Filled(int width, int height, Color32 color) {
    // Widened before multiplying, so that the product is not computed in `int`.
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color)};
}

Bitmap Bitmap::Decode(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    const auto damaged = [&] { return FormatException(std::string(fileName) + ": not a readable image"); };
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // Reads the header alone first, so an image with a side over the limit is refused before its
    // pixels are decoded.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr) ||
        std::max(width, height) > LARGEST_SIDE)
        throw damaged();
    // Asks for four channels whatever the file has, so that the result can be copied straight into
    // `Color32` pixels. The pointer frees the buffer even if making the bitmap throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, CHANNELS), stbi_image_free);
    if (!decoded)
        throw damaged();

    Bitmap bitmap = Filled(width, height, {});
    std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * CHANNELS);
    bitmap.FlipVertically();
    return bitmap;
}

Color32 Bitmap::At(int x, int y) const {
    return pixels.at(static_cast<std::size_t>(y) * width + x);
}

void Bitmap::FlipVertically() {
    const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    // The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    Bitmap topFirst = *this;
    topFirst.FlipVertically();
    std::vector<std::uint8_t> bytes;
    // The encoder may hand over its output in several parts, so each is appended.
    const auto append = [](void* context, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size,
                    std::back_inserter(*static_cast<std::vector<std::uint8_t>*>(context)));
    };
    if (!stbi_write_png_to_func(append, &bytes, width, height, CHANNELS, topFirst.pixels.data(), width * CHANNELS))
        throw IoException("Could not encode a PNG");
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    Files::WriteAtomically(path, EncodePng());
}

} // namespace Engine
