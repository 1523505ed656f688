/*
 * Keeps a texture's pixels in memory as rows of bytes and marks the GPU copy stale when they or
 * the sampling settings change, so that the upload waits until the copy is next asked for.
 * Single-pixel writes go through EditBytes, which sets the mark, and OffsetOf, which turns
 * coordinates into a byte index and refuses render targets. Three shared textures are made on
 * first use and dropped by the process reset.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/render/Bitmap.h"

namespace Engine {
namespace {

Ptr<Texture> white;
Ptr<Texture> black;
Ptr<Texture> softDisc;
const ProcessReset reset([] { white = black = softDisc = nullptr; });
constexpr int SOFT_DISC_SIZE = 32;

// Takes the cache by reference, so the texture made here stays in the variable above. The result
// refers to that same variable and turns null with it at a reset.
const Ptr<Texture>& Plain(Ptr<Texture>& cached, Color color) {
    if (!cached)
        cached = Make<Texture>(Bitmap::Filled(1, 1, Color32(color)));
    return cached;
}

} // namespace

// Sizes below 1 become 1, which keeps the clamping range in GetPixel valid. The byte vector stays
// empty here.
Texture::Texture(int width, int height, TextureFormat format, WithoutPixels)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Format(format) {}

Texture::Texture(int width, int height, TextureFormat format) : Texture(width, height, format, WithoutPixels{}) {
    m_Bytes.resize(static_cast<std::size_t>(m_Width) * m_Height * BytesPerPixel());
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data());
    // Copies the smaller of the two sizes: missing pixels stay zero and surplus ones are ignored.
    std::copy_n(bytes, std::min(m_Bytes.size(), std::span(bitmap.pixels).size_bytes()), m_Bytes.begin());
}

const Ptr<Texture>& Texture::White() {
    return Plain(white, Color::White());
}

const Ptr<Texture>& Texture::Black() {
    return Plain(black, Color::Black());
}

const Ptr<Texture>& Texture::SoftDisc() {
    if (softDisc)
        return softDisc;
    softDisc = Make<Texture>(SOFT_DISC_SIZE, SOFT_DISC_SIZE);
    for (int y = 0; y < SOFT_DISC_SIZE; ++y) {
        for (int x = 0; x < SOFT_DISC_SIZE; ++x) {
            // The same falloff as the shader's, over the pixel centres.
            const float u = (static_cast<float>(x) + 0.5f) / SOFT_DISC_SIZE * 2 - 1;
            const float v = (static_cast<float>(y) + 0.5f) / SOFT_DISC_SIZE * 2 - 1;
            const float closeness = std::max(1 - std::sqrt(u * u + v * v), 0.0f);
            // A smoothstep: closeness 0.5 gives 0.25 * 2 = 0.5. Corners lie beyond the rim, where
            // closeness is held at 0.
            softDisc->SetPixel(x, y, Color(1, 1, 1, closeness * closeness * (3 - 2 * closeness)));
        }
    }
    softDisc->SetFilter(TextureFilter::Bilinear);
    softDisc->SetWrap(TextureWrap::Clamp);
    return softDisc;
}

void Texture::ReleaseGpuCopy() const {
    if (!IsRenderTarget())
        m_Gpu = {};
}

void Texture::SetFilter(TextureFilter filter) {
    // The old mark is kept by the or, and setting the same filter again causes no upload.
    m_Gpu.stale |= std::exchange(m_Filter, filter) != filter;
}

void Texture::SetWrap(TextureWrap u, TextureWrap v) {
    m_Gpu.stale |= std::exchange(m_WrapU, u) != u;
    m_Gpu.stale |= std::exchange(m_WrapV, v) != v;
}

std::size_t Texture::OffsetOf(int x, int y) const {
    if (IsRenderTarget())
        throw InvalidOperationException("The pixels of a render texture are on the GPU");
    // In an Rgba8 texture 4 pixels wide, (1, 2) is at (2 * 4 + 1) * 4 = 36. Bounds are left to the
    // callers.
    return (static_cast<std::size_t>(y) * m_Width + x) * BytesPerPixel();
}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &m_Bytes[OffsetOf(std::clamp(x, 0, m_Width - 1), std::clamp(y, 0, m_Height - 1))];
    if (m_Format == TextureFormat::Rgba8)
        return Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
    return m_Format == TextureFormat::Alpha8 ? Color32(255, 255, 255, *pixel) : Color32(*pixel, 0, 0);
}

void Texture::SetPixel(int x, int y, const Color& color) {
    // Tested before EditBytes, so a write outside leaves the GPU copy unmarked.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    const Color32 bytes(color);
    std::uint8_t* pixel = &EditBytes()[OffsetOf(x, y)];
    if (m_Format == TextureFormat::Rgba8)
        std::memcpy(pixel, &bytes, sizeof bytes);
    else
        *pixel = m_Format == TextureFormat::Alpha8 ? bytes.a : bytes.r;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color> colors) {
    // Checked before the first write, so a short span changes nothing. A block that overhangs the
    // texture is clipped, not shifted, because the colour index still counts the skipped pixels.
    if (std::ssize(colors) < static_cast<std::ptrdiff_t>(width) * height)
        throw ArgumentException("Too few colours for the block");
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            SetPixel(x + column, y + row, colors[static_cast<std::size_t>(row) * width + column]);
    }
}

void Texture::Fill(const Color& color) {
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x)
            SetPixel(x, y, color);
    }
}

std::span<std::uint8_t> Texture::EditBytes() {
    m_Gpu.stale = true;
    return m_Bytes;
}

void Texture::Resize(int width, int height) {
    m_Width = std::max(width, 1);
    m_Height = std::max(height, 1);
    // Emptied, not just marked stale: GlTexture::Upload gives a render target storage only while
    // it has no framebuffer, so a mark alone would keep the old size.
    m_Gpu = {};
    if (!IsRenderTarget())
        m_Bytes.assign(static_cast<std::size_t>(m_Width) * m_Height * BytesPerPixel(), 0);
}

} // namespace Engine
