/*
 * Turns an image's sprite, type and fill settings, or a raw image's texture and coordinates, into
 * a mesh. Image setters that can alter the preferred size mark the layout too, while the others
 * only ask for a new mesh. PopulateMesh collects the rectangle, colour, coordinates and border in
 * an ImageGeometry, which cuts all but the plain quad. Sprite pixels become canvas units through
 * PixelsPerUnit.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/canvas/Canvas.h"

namespace Engine {

VELK_REGISTER(Image) {
    VELK_FIELDS(m_Sprite, m_Type, m_PreserveAspect, m_FillCenter, m_FillMethod, m_FillOrigin, m_FillClockwise,
                m_FillAmount);
    VELK_METHODS(SetFillAmount, SetNativeSize);
}

VELK_REGISTER(RawImage) {
    VELK_FIELDS(m_Texture, m_UvRect);
}

namespace {

constexpr float DEFAULT_REFERENCE_PIXELS_PER_UNIT = 100;

void SetFixedSize(RectTransform& rect, Vector2 size) {
    // With the anchors joined, the size delta is the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

} // namespace

void Image::SetSprite(const Ptr<Sprite>& sprite) {
    if (Change(m_Sprite, sprite)) {
        SetAllDirty();
    }
}

void Image::SetType(ImageType type) {
    if (Change(m_Type, type)) {
        SetAllDirty();
    }
}

void Image::SetPreserveAspect(bool preserve) {
    if (Change(m_PreserveAspect, preserve)) {
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so 1.2 on a full image rebuilds nothing.
    if (Change(m_FillAmount, Math::Clamp01(amount))) {
        SetVerticesDirty();
    }
}

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
    m_FillMethod = method;
    m_FillOrigin = origin;
    m_FillClockwise = clockwise;
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    const Handle<Canvas> canvas = GetCanvas();
    const float reference = canvas ? canvas->ReferencePixelsPerUnit() : DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 of its
    // pixels take 32 units.
    return m_Sprite ? m_Sprite->pixelsPerUnit / reference : 1;
}

Vector2 Image::NativeSize() const {
    return m_Sprite ? m_Sprite->rect.Size() / PixelsPerUnit() : Vector2();
}

Vector4 Image::NativeBorder() const {
    return m_Sprite ? m_Sprite->border / PixelsPerUnit() : Vector4();
}

void Image::SetNativeSize() {
    if (m_Sprite) {
        SetFixedSize(*GetRectTransform(), NativeSize());
    }
}

Ptr<Texture> Image::MainTexture() const {
    return m_Sprite && m_Sprite->texture ? m_Sprite->texture : Graphic::MainTexture();
}

LayoutSizes Image::GetLayoutSizes(int axis) {
    const Vector4 border = NativeBorder();
    const bool stretches = IsSliced() || m_Type == ImageType::Tiled;
    // Left plus right for axis 0, bottom plus top for axis 1: borders of 10 and 12 prefer 22. A
    // Sliced image whose sprite has no border prefers the native size instead.
    return {.minimum = 0, .preferred = stretches ? border[axis] + border[axis + 2] : NativeSize()[axis]};
}

Rect Image::AspectFitted(const Rect& area) const {
    if (!m_PreserveAspect || !m_Sprite || m_Sprite->rect.IsEmpty()) {
        return area;
    }
    const Vector2 room = area.Size() / m_Sprite->rect.Size();
    // The tighter axis decides: a 100 by 50 sprite in a 200 by 200 area has room for 2 and 4, so
    // it is drawn 200 by 100, centred.
    const Vector2 size = m_Sprite->rect.Size() * std::min(room.x, room.y);
    return {area.Center() - size / 2, size};
}

void Image::PopulateMesh(UIMesh& mesh) {
    ImageGeometry geometry{
        .rect = GetRectTransform()->GetRect(), .color = Color32(GetColor()), .fillCenter = m_FillCenter};
    if (m_Sprite && m_Sprite->texture) {
        geometry.uv = m_Sprite->UvRect();
        geometry.innerUv = m_Sprite->InnerUvRect();
        geometry.border = NativeBorder();
    }

    if (IsSliced()) {
        geometry.AddSliced(mesh);
    } else if (m_Type == ImageType::Tiled) {
        const Vector4& border = geometry.border;
        // A tile is the sprite without its borders: 64 wide with 8 on each side repeats every 48.
        geometry.AddTiled(mesh, NativeSize() - Vector2(border.x + border.z, border.y + border.w));
    } else if (m_Type == ImageType::Filled) {
        // Fitted before it is cut, so the amount is a share of the drawn sprite and not of the
        // whole rectangle.
        geometry.rect = AspectFitted(geometry.rect);
        geometry.AddFilled(mesh, m_FillMethod, m_FillOrigin, m_FillAmount, m_FillClockwise);
    } else {
        // A Sliced image without a border also ends here and so keeps its aspect when asked to.
        mesh.AddQuad(AspectFitted(geometry.rect), geometry.color, geometry.uv);
    }
}

void RawImage::SetTexture(const Ptr<Texture>& texture) {
    if (Change(m_Texture, texture)) {
        SetVerticesDirty();
    }
}

void RawImage::SetUvRect(const Rect& uv) {
    if (Change(m_UvRect, uv)) {
        SetVerticesDirty();
    }
}

void RawImage::SetNativeSize() {
    if (m_Texture) {
        // Only the part shown counts: a 256 by 128 texture with a coordinate rectangle 0.5 wide
        // and 1 high becomes 128 by 128.
        SetFixedSize(*GetRectTransform(), Vector2(m_Texture->Width(), m_Texture->Height()) * m_UvRect.Size());
    }
}

void RawImage::PopulateMesh(UIMesh& mesh) {
    mesh.AddQuad(GetRectTransform()->GetRect(), Color32(GetColor()), m_UvRect);
}

} // namespace Engine
