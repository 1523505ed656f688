#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuResource.h"
#include "engine/scene/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct Bitmap;

enum class TextureFormat {
    Rgba8 = 0,
    /// One byte a pixel, sampled as white with that alpha. For glyphs.
    Alpha8 = 1,
    /// One byte a pixel, sampled as red.
    Red8 = 2,
};
VELK_ENUM(TextureFilter, Point = 0, Bilinear = 1, Trilinear = 2);
VELK_ENUM(TextureWrap, Repeat = 0, Clamp = 1, Mirror = 2);

/// A picture that shaders sample. Pixel (0, 0) and uv (0, 0) are the bottom left. The pixels live in memory, and
/// changes reach the GPU when the texture is next drawn.
class Texture : public Asset {
public:
    /// All bytes start at zero.
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    explicit Texture(const Bitmap& bitmap);

    static const Ptr<Texture>& White();
    static const Ptr<Texture>& Black();
    /// White, its alpha falling smoothly from 1 at the centre to 0 at the rim: what the particle shader's soft disc
    /// draws, for drawers without that shader.
    static const Ptr<Texture>& SoftDisc();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Rect PixelRect() const { return {0, 0, static_cast<float>(m_Width), static_cast<float>(m_Height)}; }
    TextureFormat Format() const { return m_Format; }
    int BytesPerPixel() const { return m_Format == TextureFormat::Rgba8 ? 4 : 1; }

    /// Trilinear filtering makes mipmaps.
    TextureFilter Filter() const { return m_Filter; }
    void SetFilter(TextureFilter filter);
    TextureWrap WrapU() const { return m_WrapU; }
    TextureWrap WrapV() const { return m_WrapV; }
    void SetWrap(TextureWrap wrap) { SetWrap(wrap, wrap); }
    void SetWrap(TextureWrap u, TextureWrap v);

    /// Reading clamps to the edge; writing outside does nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    /// Writes a block from `colors`, bottom row first.
    void SetPixels(int x, int y, int width, int height, std::span<const Color> colors);
    void Fill(const Color& color);

    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }
    /// The bytes, to be changed before the next draw.
    std::span<std::uint8_t> EditBytes();
    /// Changes the size and zeroes the pixels.
    void Resize(int width, int height);

    std::size_t HeldBytes() const override { return m_Bytes.size(); }
    /// A render target's pixels are only on the device, so it keeps them.
    void ReleaseGpuCopy() const override;
    virtual bool IsRenderTarget() const { return false; }
    GpuSlot& Gpu() const { return m_Gpu; }

protected:
    struct WithoutPixels {};
    Texture(int width, int height, TextureFormat format, WithoutPixels);

private:
    std::size_t OffsetOf(int x, int y) const;

    int m_Width;
    int m_Height;
    TextureFormat m_Format;
    TextureFilter m_Filter = TextureFilter::Bilinear;
    TextureWrap m_WrapU = TextureWrap::Clamp;
    TextureWrap m_WrapV = TextureWrap::Clamp;
    std::vector<std::uint8_t> m_Bytes;
    mutable GpuSlot m_Gpu;
};

} // namespace Engine
