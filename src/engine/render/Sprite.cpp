/*
 * Describes sprites as pixel rectangles of a texture, converts those to texture coordinates, and
 * looks sprites up by name in an atlas.
 */
#include "engine/render/Sprite.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

Rect ToUv(const Rect& pixels, const Ptr<Texture>& texture) {
    if (!texture)
        return {0, 0, 1, 1};
    const Vector2 size = texture->PixelRect().Size();
    // A 64 by 32 rectangle at (64, 32) in a 256 by 128 texture gives 0.25 for all four values.
    return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

} // namespace

VELK_REGISTER(Sprite) {
    VELK_FIELDS(texture, rect, pivot, border, pixelsPerUnit);
}

VELK_REGISTER(SpriteAtlas) {
    VELK_FIELDS(sprites);
}

// The pointer is copied, not moved, because the same argument list also reads through it, in no
// fixed order. It must not be null.
Sprite::Sprite(Ptr<Texture> texture) : Sprite(texture, texture->PixelRect()) {}

Sprite::Sprite(Ptr<Texture> texture, const Rect& rect, Vector2 pivot, Vector4 border)
    : texture(std::move(texture)), rect(rect), pivot(pivot), border(border) {}

Rect Sprite::UvRect() const {
    return ToUv(rect, texture);
}

Rect Sprite::InnerUvRect() const {
    // The border's x and y move the minimum corner inward, z and w the maximum.
    return ToUv(Rect::FromMinMax(rect.Min() + border.XY(), rect.Max() - Vector2(border.z, border.w)), texture);
}

Ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // A linear search; the first of several equal names wins.
    const auto found = std::ranges::find_if(sprites, [&](const Ptr<Sprite>& sprite) { return sprite->Name() == name; });
    return found != sprites.end() ? *found : nullptr;
}

} // namespace Engine
