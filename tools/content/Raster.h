#pragma once

#include "engine/crypto/Bytes.h"
#include "engine/math/Color.h"

namespace ContentBuilder {

using namespace Engine;

/// A picture with straight alpha, top row first.
class Raster {
public:
    Raster(int width, int height);
    /// Draws an SVG at a multiple of its own size. Throws if it is no SVG or has no size.
    static Raster FromSvg(ByteView svg, double scale);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Color32& At(int x, int y) { return m_Pixels.at(static_cast<std::size_t>(y) * m_Width + x); }
    /// Beyond an edge, the nearest pixel.
    Color32 Sample(int x, int y) const;

    /// Copies a picture with its top left at (left, top), repeating its edges for `margin` pixels all round.
    void Paste(const Raster& picture, int left, int top, int margin);
    Bytes ToPng() const;

private:
    void BleedIntoClearPixels();

    int m_Width;
    int m_Height;
    std::vector<Color32> m_Pixels;
};

} // namespace ContentBuilder
