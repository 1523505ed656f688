/*
 * Draws SVGs into pixel arrays, pastes such pictures into one another and encodes them as PNG.
 * Drawing goes through librsvg onto a Cairo surface that lies over a plain array of words, which
 * is then converted to straight alpha. Last, clear pixels beside a shape take on its colour.
 */
#include "content/Raster.h"

#include "engine/core/Error.h"
#include "engine/math/Vector2Int.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

namespace ContentBuilder {
namespace {

constexpr int LARGEST_SIDE = 8192;

// The deleter is the type of a lambda without captures, so it needs no stored function pointer. It
// is not called for a null pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Takes over the error, which must not be null, and frees it as the exception leaves.
[[noreturn]] void Throw(GError* raw) {
    const Owned<GError, g_error_free> error(raw);
    throw FormatException(error->message);
}

/// Cairo's pixels are premultiplied ARGB words.
Color32 Straighten(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value. With alpha 128 and a stored red of 64
        // this is (64 * 255 + 64) / 128 = 128.
        return static_cast<std::uint8_t>(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    // The channels are worked out only if alpha is not 0, which would otherwise be a division by
    // zero.
    return alpha == 0 ? Color32() : Color32(channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha));
}

Vector2Int PixelSize(RsvgHandle* drawing, double scale) {
    RsvgRectangle size{};
    // Fails when width and height cannot be turned into pixels, such as percentages; the viewBox
    // then gives the size. With neither, the size stays 0 and the Raster constructor throws.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(drawing, &size.width, &size.height))
        rsvg_handle_get_intrinsic_dimensions(drawing, nullptr, nullptr, nullptr, nullptr, nullptr, &size);
    return {Math::RoundToInt(size.width * scale), Math::RoundToInt(size.height * scale)};
}

} // namespace

Raster::Raster(int width, int height) : m_Width(width), m_Height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > LARGEST_SIDE)
        throw FormatException("a picture cannot be " + std::to_string(width) + " by " + std::to_string(height) +
                              " pixels");
    m_Pixels.resize(static_cast<std::size_t>(width) * height);
}

Raster Raster::FromSvg(ByteView svg, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> drawing(rsvg_handle_new_from_data(svg.data(), svg.size(), &error));
    if (!drawing)
        Throw(error);
    const auto [width, height] = PixelSize(drawing.get(), scale);
    Raster raster(width, height);

    // Declared before the surface that draws into it, and so destroyed after it.
    std::vector<std::uint32_t> words(raster.m_Pixels.size());
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), scale, scale);
    // The viewport is measured before scaling, so the pixel size is divided by the scale: 200
    // pixels at scale 2 are 100 units.
    const RsvgRectangle viewport{0, 0, width / scale, height / scale};
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error))
        Throw(error);
    // Cairo may hold back drawing, so it has to be flushed before the words are read directly.
    cairo_surface_flush(surface.get());

    std::ranges::transform(words, raster.m_Pixels.begin(), Straighten);
    raster.BleedIntoClearPixels();
    return raster;
}

Color32 Raster::Sample(int x, int y) const {
    return m_Pixels[static_cast<std::size_t>(Math::Clamp(y, 0, m_Height - 1)) * m_Width +
                    Math::Clamp(x, 0, m_Width - 1)];
}

void Raster::Paste(const Raster& picture, int left, int top, int margin) {
    // A picture 10 pixels wide with a margin of 2 covers x from -2 to 11, which is 14 columns. The
    // caller must leave that room on every side, since At checks the index against the whole array
    // and not x against the width.
    for (int y = -margin; y < picture.m_Height + margin; ++y) {
        for (int x = -margin; x < picture.m_Width + margin; ++x)
            At(left + x, top + y) = picture.Sample(x, y);
    }
}

Bytes Raster::ToPng() const {
    const auto append = [](void* target, void* data, int size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        static_cast<Bytes*>(target)->insert(static_cast<Bytes*>(target)->end(), bytes, bytes + size);
    };
    Bytes png;
    // The size of Color32 serves as the number of channels, so it must stay four bytes in the
    // order r, g, b, a. A stride of 0 means rows without padding.
    if (!stbi_write_png_to_func(append, &png, m_Width, m_Height, sizeof(Color32), m_Pixels.data(), 0))
        throw IoException("a picture could not be encoded");
    return png;
}

/// Filtering mixes in the colour of clear pixels, which would otherwise put a dark fringe round every shape.
void Raster::BleedIntoClearPixels() {
    constexpr Vector2Int neighbours[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (Sample(x, y).a == 0)
                continue;
            for (const Vector2Int step : neighbours) {
                Color32& neighbour =
                    At(Math::Clamp(x + step.x, 0, m_Width - 1), Math::Clamp(y + step.y, 0, m_Height - 1));
                // Alpha stays 0, so a filled pixel is not a source itself and the colour spreads
                // by one pixel only. At an edge, clamping can lead back to the pixel itself, which
                // is not clear and so is left alone.
                if (const Color32 color = Sample(x, y); neighbour.a == 0)
                    neighbour = {color.r, color.g, color.b, 0};
            }
        }
    }
}

} // namespace ContentBuilder
