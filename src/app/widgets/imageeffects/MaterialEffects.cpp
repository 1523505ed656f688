/*
 * Effects that give a graphic its own material and write their values into its shader properties.
 * Initialize makes the material from FindShader, hands it to the graphic and calls SetUpMaterial,
 * which each effect fills in; Dispose takes the material away again. The alpha mask also writes
 * when its rectangle is resized and stores each vertex's place in the mesh. The additive effect
 * writes again after every frame step, the chroma effect when its value is set. The raw image mask
 * stands apart and hands over an assigned material once, at creation.
 */
#include "app/widgets/imageeffects/MaterialEffects.h"

#include "engine/render/Texture.h"

namespace Velk {

VELK_REGISTER(AlphaMaskBase) {
    VELK_FIELDS(m_IsUseUV, m_IsUnPreMultiplyAlpha, m_MaskOuterType, m_MaskRectTransform, m_UIAlphaMaskShader);
}
VELK_REGISTER(UIAlphaMask) {
    VELK_FIELDS(m_Mask);
}
VELK_REGISTER(UISpriteAlphaMask) {
    VELK_FIELDS(m_Mask);
}
VELK_REGISTER(UIImageChromaController) {
    VELK_FIELDS(m_UIChromaShader, m_ChromaValue);
    VELK_METHODS(SetChromaValue, SetGrayScale, Reset);
}
VELK_REGISTER(UITextureAdditive) {
    VELK_FIELDS(m_ColorTexture, m_Offset, m_Tiling, m_Color);
}
VELK_REGISTER(RawImageMask) {
    VELK_FIELDS(m_Texture, m_Mask, m_Material);
}

namespace {

constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

// Keeps infinities and NaN out of the shader when a rectangle or a scale has collapsed to zero.
float DivideOrZero(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

Rect WorldRect(const RectTransform& rect) {
    // Holds for an unrotated rectangle: the width is read along the top edge and the height along
    // the left edge.
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.WorldCorners();
    return {topLeft.x, bottomLeft.y, topRight.x - topLeft.x, topLeft.y - bottomLeft.y};
}

/// The top left and the bottom right corner in the world, without the rectangle's scale.
Vector4 UnscaledCorners(const RectTransform& rect) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.WorldCorners();
    const Vector3 scale = rect.LossyScale();
    return {DivideOrZero(topLeft.x, scale.x), DivideOrZero(topLeft.y, scale.y), DivideOrZero(bottomRight.x, scale.x),
            DivideOrZero(bottomRight.y, scale.y)};
}

/// The offset and the scale that lead from a place in the graphic to the same place in the mask.
Vector4 GraphicToMask(const Rect& graphic, const Rect& mask) {
    // Both parts work from the centres. A graphic 100 wide centred at 50, in a mask 200 wide
    // centred at 100, gives offset -0.5 and scale 0.5: its centre lies -0.25 mask widths from the
    // mask's centre.
    const Vector2 offset = graphic.Center() - mask.Center();
    return {DivideOrZero(offset.x, graphic.width), DivideOrZero(offset.y, graphic.height),
            DivideOrZero(graphic.width, mask.width), DivideOrZero(graphic.height, mask.height)};
}

/// Where the stretched middle starts and ends, as fractions of the length. Borders that do not fit meet.
std::pair<float, float> MiddleOf(float length, float firstBorder, float lastBorder) {
    // Borders of 20 and 30 in a length of 100 give 0.2 and 0.7.
    if (firstBorder + lastBorder < length)
        return {firstBorder / length, 1 - lastBorder / length};
    // Borders too long for the length share it in proportion: 60 and 40 in a length of 50 meet at
    // 0.6, leaving no middle.
    const float meeting = DivideOrZero(firstBorder, firstBorder + lastBorder);
    return {meeting, meeting};
}

} // namespace

void MaterialEffect::Initialize() {
    m_TargetGraphic = GetComponent<Graphic>();
    if (!m_TargetGraphic)
        return;
    // A repeated Initialize keeps the material it has; after Dispose a new one is made.
    if (!m_CurrentMaterial)
        m_CurrentMaterial = Make<Material>(FindShader());
    m_TargetGraphic->SetMaterial(m_CurrentMaterial);
    SetUpMaterial();
}

void MaterialEffect::Dispose() {
    if (m_TargetGraphic)
        m_TargetGraphic->SetMaterial(nullptr);
    m_CurrentMaterial = nullptr;
}

Ptr<Shader> AlphaMaskBase::FindShader() {
    // An assigned shader wins over the lookup by name.
    return m_UIAlphaMaskShader ? m_UIAlphaMaskShader : Shader::Find(UI_ALPHA_MASK_SHADER);
}

void AlphaMaskBase::SetUpMaterial() {
    SetRect();
    SetTexture();
}

void AlphaMaskBase::SetTexture() {
    if (!m_CurrentMaterial)
        return;
    // White has full alpha, so without a mask texture the graphic keeps its own alpha inside the
    // rectangle.
    m_CurrentMaterial->SetTexture("_MaskTexture", MaskTexture() ? MaskTexture() : Texture::White());
    m_CurrentMaterial->SetKeyword("UNPREMULTIPLY_ALPHA", m_IsUnPreMultiplyAlpha);
}

void AlphaMaskBase::SetRect() {
    if (!m_CurrentMaterial)
        return;
    Material& material = *m_CurrentMaterial;
    const RectTransform& graphic = *GetRectTransform();
    const RectTransform& mask = m_MaskRectTransform ? *m_MaskRectTransform : graphic;

    const Ptr<Sprite> sprite = MaskSprite();
    // Written in both cases, so that the keyword goes off again once the sprite is gone.
    material.SetKeyword("MASK_SPRITE", sprite != nullptr);
    if (sprite)
        SetBorder(*sprite, mask.Size());

    // One and Zero both turn the keyword on, and the outer alpha tells them apart.
    material.SetKeyword("MASK_OUTER", m_MaskOuterType != MaskOuterType::Wrap);
    material.SetFloat("_MaskOuterAlpha", m_MaskOuterType == MaskOuterType::One ? 1 : 0);

    material.SetKeyword("_USE_TYPE_UV", m_IsUseUV);
    material.SetKeyword("_USE_TYPE_WORLD", !m_IsUseUV);
    // The vector's meaning depends on the keywords above: an offset and a scale for UV, two
    // unscaled corners for world. They must change together.
    material.SetVector("_MaskRect",
                       m_IsUseUV ? GraphicToMask(WorldRect(graphic), WorldRect(mask)) : UnscaledCorners(mask));
}

void AlphaMaskBase::SetBorder(const Sprite& sprite, Vector2 maskSize) {
    // Brings the border to the rectangle's units: 20 pixels at 200 pixels per unit count as 10.
    const Vector4 border = sprite.border * (REFERENCE_PIXELS_PER_UNIT / sprite.pixelsPerUnit);
    const auto [x0, x1] = MiddleOf(maskSize.x, border.x, border.z);
    const auto [y0, y1] = MiddleOf(maskSize.y, border.y, border.w);
    const auto inverse = [](float value) { return DivideOrZero(1, value); };
    const auto corners = [](const Rect& uv) { return Vector4(uv.x, uv.y, uv.x + uv.width, uv.y + uv.height); };

    Material& material = *m_CurrentMaterial;
    material.SetVector("_MaskBorderRUV", {x0, y0, x1, y1});
    material.SetVector("_MaskBorderTUV", corners(sprite.InnerUvRect()));
    material.SetVector("_MaskSpriteUV", corners(sprite.UvRect()));
    // Reciprocal widths of the first and middle bands, then below of the last. With x0 = 0.2 and
    // x1 = 0.7 the x parts are 5, 2 and about 3.33; an empty band gives 0.
    material.SetVector("_MaskBorderRangeRcp0", {inverse(x0), inverse(y0), inverse(x1 - x0), inverse(y1 - y0)});
    material.SetVector("_MaskBorderRangeRcp1", {inverse(1 - x1), inverse(1 - y1), 0, 0});
}

// Stores the place as a fraction of the rectangle in uv1 and leaves uv0 alone. With a left edge at
// -50 and a width of 100, a vertex at 0 gets 0.5.
void AlphaMaskBase::ModifyMesh(UIMesh& mesh) {
    const Rect rect = GetRectTransform()->GetRect();
    for (UIVertex& vertex : mesh.Vertices())
        vertex.uv1 = {DivideOrZero(vertex.position.x - rect.x, rect.width),
                      DivideOrZero(vertex.position.y - rect.y, rect.height)};
}

Ptr<Shader> UIImageChromaController::FindShader() {
    return m_UIChromaShader ? m_UIChromaShader : Shader::Find(UI_CHROMA_SHADER);
}

void UIImageChromaController::SetChromaValue(float value) {
    m_ChromaValue = value;
    SetUpMaterial();
}

void UIImageChromaController::SetUpMaterial() {
    // Without a material the value is only kept in the field, and Initialize writes it later.
    if (m_CurrentMaterial)
        m_CurrentMaterial->SetFloat("_Chroma", m_ChromaValue);
}

void UITextureAdditive::SetUpMaterial() {
    if (!m_CurrentMaterial)
        return;
    // Static, so that the names are turned into ids once and not at every frame step.
    static const PropertyId colorTexture("_ColorTexture");
    static const PropertyId ambientColor("_AmbientColor");
    static const PropertyId colorRect("_ColorRect");
    m_CurrentMaterial->SetTexture(colorTexture, m_ColorTexture ? m_ColorTexture : Texture::White());
    m_CurrentMaterial->SetTextureOffset(colorTexture, m_Offset);
    m_CurrentMaterial->SetTextureScale(colorTexture, m_Tiling);
    m_CurrentMaterial->SetColor(ambientColor, m_Color);
    // Read anew on each call, so the texture follows the graphic as it moves or changes size.
    const Rect world = WorldRect(*GetRectTransform());
    m_CurrentMaterial->SetVector(colorRect,
                                 {world.x, world.y, DivideOrZero(1, world.width), DivideOrZero(1, world.height)});
}

void RawImageMask::WhenCreated() {
    const Handle<RawImage> image = GetComponent<RawImage>();
    image->SetTexture(m_Texture);
    image->SetMaterial(m_Material);
    // Writes into the assigned material itself, not into a copy made here, so other users of that
    // material get the mask too.
    if (m_Material)
        m_Material->SetTexture("_MaskTex", m_Mask);
}

} // namespace Velk
