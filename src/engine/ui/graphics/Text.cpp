/*
 * A label's text and style are turned into settings, laid out by a typesetter and written to the
 * mesh as glyph quads. Measuring uses a separate typesetter and keeps its results until a field
 * changes, or for the height, until the rectangle's width does. Every setter that changes
 * something ends in ForgetMeasurements, which also marks the graphic for a full rebuild. The
 * shared measurer and quad buffer hold nothing that a label may count on between calls.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {

VELK_REGISTER(Text) {
    VELK_FIELDS(m_Text, m_FontSize, m_Style, m_Alignment, m_LineSpacing, m_RichText, m_HorizontalOverflow,
                m_VerticalOverflow, m_QuadsForSpaces);
    VELK_METHODS(SetText, SetFontSize);
}

namespace {

/// Apart from the label's own, so that measuring leaves its current layout alone.
Typesetter& Measurer() {
    // One for the whole process rather than for each thread, so labels must not be measured on two
    // threads at once.
    static Typesetter measurer;
    return measurer;
}

/// Shared by every label's rebuild; it keeps the room of the longest.
std::vector<GlyphQuad>& QuadBuffer() {
    static std::vector<GlyphQuad> quads;
    return quads;
}

} // namespace

Text::Text() {
    m_RaycastTarget = false;
    m_SnapsToPixels = true;
}

float Text::PreferredWidth() {
    if (!m_PreferredWidth) {
        m_PreferredWidth = Measurer().PreferredWidth(m_Text, Settings({}));
    }
    return *m_PreferredWidth;
}

float Text::PreferredHeight() {
    const float width = GetRectTransform()->Size().x;
    // Wrapping depends on the width alone. A height measured at 200 wide is used again when only
    // the rectangle's height changes, and is measured anew at 180. Any difference in width counts,
    // however small.
    if (!m_WrappedSize || m_WrappedSize->x != width) {
        m_WrappedSize = Vector2(width, Measurer().PreferredHeight(m_Text, Settings({width, 0})));
    }
    return m_WrappedSize->y;
}

// Three places need the room: the layout, the shared quad buffer and the mesh, with one quad to a
// character.
void Text::ReserveCharacters(int count) {
    m_Layout.Reserve(count);
    std::vector<GlyphQuad>& quads = QuadBuffer();
    quads.reserve(std::max(quads.capacity(), static_cast<std::size_t>(count)));
    ReserveMesh(count);
}

const Typesetter& Text::CurrentLayout() {
    // Laid out afresh at each call, so the rectangle's present size counts. The reference is to
    // the label's own layout, which the next call or rebuild overwrites.
    m_Layout.Layout(m_Text, Settings(GetRectTransform()->Size()));
    return m_Layout;
}

TextSettings Text::Settings(Vector2 extents) const {
    return {.fontSize = static_cast<float>(m_FontSize),
            .style = m_Style,
            .color = GetColor(),
            .lineSpacing = m_LineSpacing,
            .richText = m_RichText,
            .alignment = m_Alignment,
            .horizontalOverflow = m_HorizontalOverflow,
            .verticalOverflow = m_VerticalOverflow,
            .extents = extents,
            .pivot = GetRectTransform()->Pivot()};
}

float Text::PixelsPerUnit() const {
    // A label under no canvas is rasterised at one pixel to the unit.
    const Handle<Canvas> canvas = GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

GlyphMetrics Text::MetricsOf(char32_t character) const {
    // Glyph weight has only the bold part of the style in it; plain italic is measured as regular.
    const bool isBold = m_Style == FontStyle::Bold || m_Style == FontStyle::BoldAndItalic;
    const StyledCharacter styled{.code = character,
                                 .size = static_cast<float>(m_FontSize),
                                 .weight = isBold ? FontWeight::Bold : FontWeight::Regular};
    return MeasureGlyph(styled, PixelsPerUnit());
}

Ptr<Texture> Text::MainTexture() const {
    return GlyphAtlas::I().GetTexture();
}

LayoutSizes Text::GetLayoutSizes(int axis) {
    // The minimum of zero lets a group squeeze the label below its preferred size. The preferred
    // height reads the rectangle's current width, so the horizontal axis has to be laid out before
    // the vertical one.
    return {.minimum = 0, .preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

void Text::FieldsWritten() {
    // Written fields have gone past the setters, so nothing tells which one changed and both
    // measurements go.
    ForgetMeasurements();
    Graphic::FieldsWritten();
}

void Text::ForgetMeasurements() {
    m_PreferredWidth.reset();
    m_WrappedSize.reset();
    SetAllDirty();
}

void Text::PopulateMesh(UIMesh& mesh) {
    std::vector<GlyphQuad>& quads = QuadBuffer();
    // The buffer is filled and used up within this call, which is why all labels can share it.
    // Colours come from the quads and not from the label, since rich text may give each glyph its
    // own.
    BuildGlyphQuads(CurrentLayout(), {.pixelsPerUnit = PixelsPerUnit(), .includeSpaces = m_QuadsForSpaces}, quads);
    for (const GlyphQuad& quad : quads) {
        const auto corner = [&](std::size_t index) {
            return UIVertex{.position = Vector3(quad.corners[index]),
                            .color = quad.color,
                            .uv0 = quad.uvs[index],
                            .sourceIndex = quad.sourceIndex};
        };
        mesh.AddQuad({corner(0), corner(1), corner(2), corner(3)});
    }
}

} // namespace Engine
