#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/ImageGeometry.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

/// Sliced keeps the sprite's border unstretched; for a sprite without one it is the same as Simple.
VELK_ENUM(ImageType, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3);

/// Draws a sprite or, without one, its colour. It prefers the sprite's size.
class Image : public Graphic, public ILayoutElement {
public:
    const Ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(const Ptr<Sprite>& sprite);
    ImageType Type() const { return m_Type; }
    void SetType(ImageType type);
    /// Centres the sprite in the rectangle in place of stretching it. Not for a border or tiles.
    bool PreservesAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool preserve);

    /// From 0 to 1; only the Filled type shows it.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    FillOrigin GetFillOrigin() const { return m_FillOrigin; }
    bool IsFillClockwise() const { return m_FillClockwise; }

    /// The sprite's pixels to one unit of the canvas.
    float PixelsPerUnit() const;
    /// The sprite's size and its border (left, bottom, right, top) in the canvas's units.
    Vector2 NativeSize() const;
    Vector4 NativeBorder() const;
    /// Joins the anchors and takes the native size. Nothing without a sprite.
    void SetNativeSize();

    Ptr<Texture> MainTexture() const override;
    LayoutSizes GetLayoutSizes(int axis) override;

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(Image);

    bool IsSliced() const { return m_Type == ImageType::Sliced && m_Sprite && m_Sprite->HasBorder(); }
    Rect AspectFitted(const Rect& area) const;

    Ptr<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Sliced;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    FillOrigin m_FillOrigin = FillOrigin::Left;
    bool m_FillClockwise = true;
    float m_FillAmount = 1;
};

/// Draws part of any texture, such as a render texture.
class RawImage : public Graphic {
public:
    const Ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(const Ptr<Texture>& texture);
    const Rect& UvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& uv);
    /// Joins the anchors and shows one pixel in one unit. Nothing without a texture.
    void SetNativeSize();

    Ptr<Texture> MainTexture() const override { return m_Texture ? m_Texture : Graphic::MainTexture(); }

protected:
    void PopulateMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(RawImage);

    Ptr<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

} // namespace Engine
