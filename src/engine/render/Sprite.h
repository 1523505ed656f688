#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A rectangle of a texture, with the border that nine-slicing keeps unstretched.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole texture.
    explicit Sprite(Ptr<Texture> texture);
    Sprite(Ptr<Texture> texture, const Rect& rect, Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});

    /// `rect` in texture coordinates.
    Rect UvRect() const;
    /// `UvRect` without the border.
    Rect InnerUvRect() const;
    bool HasBorder() const { return border != Vector4{}; }

    Ptr<Texture> texture;
    /// Pixels from the texture's bottom left.
    Rect rect;
    /// As a fraction of `rect`.
    Vector2 pivot{0.5f, 0.5f};
    /// Left, bottom, right and top, in pixels.
    Vector4 border;
    float pixelsPerUnit = 100;
};

/// Sprites that share a texture, found by name.
class SpriteAtlas : public Asset {
public:
    Ptr<Sprite> GetSprite(std::string_view name) const;

    std::vector<Ptr<Sprite>> sprites;
};

} // namespace Engine
