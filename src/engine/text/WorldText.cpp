/*
 * Turns a string into glyph quads in the transform's plane and submits them as one batch of
 * triangles. Reading and drawing both go through Quads(), which compares the text, the settings
 * and the atlas generation with those of the last build and lays out again only when one differs.
 * The setters therefore just store values. WorldBounds() cannot rebuild, so it measures the quads
 * as they were last built.
 */
#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/text/GlyphAtlas.h"

namespace Engine {

VELK_REGISTER(WorldText) {
    VELK_FIELDS(m_Text, m_FontSize, m_Style, m_Color, m_Alignment, m_Width);
    VELK_METHODS(SetText);
}

namespace {

/// How near the camera will come is unknown, so glyphs have one resolution at every size.
constexpr float GLYPH_PIXELS = 48;

} // namespace

void WorldText::SetText(const std::string& text) {
    m_Text = text;
}

TextSettings WorldText::Settings() const {
    const Vector2 anchor = AnchorFractions(m_Alignment);
    return {.fontSize = m_FontSize,
            .style = m_Style,
            .color = m_Color,
            .alignment = m_Alignment,
            .horizontalOverflow = m_Width > 0 ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow,
            .extents = {m_Width, 0},
            .pivot = {anchor.x, 1 - anchor.y}};
}

std::span<GlyphQuad> WorldText::Quads() {
    const TextSettings settings = Settings();
    const int generation = GlyphAtlas::I().Generation();
    if (m_Built != std::tie(m_Text, settings, generation)) {
        Typesetter layout;
        // Without a positive font size an empty text is laid out. At a size of 0.5 the next line
        // asks for 48 / 0.5 = 96 pixels per unit.
        layout.Layout(m_FontSize > 0 ? m_Text : std::string(), settings);
        BuildGlyphQuads(layout, {.pixelsPerUnit = GLYPH_PIXELS / m_FontSize}, m_Quads);
        // The generation is read again: should the build itself move it on, the earlier value
        // would force another rebuild at the next call. Storing all this before the event lets a
        // handler call Quads() without building again.
        m_Built = {m_Text, settings, GlyphAtlas::I().Generation()};
        onMeshRebuilt();
    }
    return m_Quads;
}

void WorldText::WhenEnabled() {
    Renderer::WhenEnabled();
    Quads();
}

Bounds WorldText::WorldBounds() const {
    Bounds bounds(GetTransform()->Position(), Vector3::Zero());
    for (const GlyphQuad& quad : m_Quads) {
        for (const Vector2 corner : quad.corners) {
            bounds.Encapsulate(GetTransform()->TransformPoint(Vector3(corner)));
        }
    }
    return bounds;
}

void WorldText::Submit(const Camera&, DrawList& list) {
    m_Vertices.clear();
    for (const GlyphQuad& quad : Quads()) {
        // Two triangles that share the diagonal from 0 to 2. The corners stay in local space,
        // since the batch carries the matrix.
        for (const std::size_t corner : {0, 1, 2, 2, 3, 0}) {
            m_Vertices.push_back(
                {.position = Vector3(quad.corners[corner]), .color = quad.color, .uv = quad.uvs[corner]});
        }
    }
    list.Add(Batch{.vertices = m_Vertices,
                   .transform = GetTransform()->LocalToWorld(),
                   .material = SharedMaterial().Get(),
                   .texture = GlyphAtlas::I().GetTexture().Get()},
             OrderAt(GetTransform()->Position()));
}

} // namespace Engine
