/*
 * Lays out a sentence by rewriting the text mesh quad by quad, so that scale and colour can change
 * from one character to the next. SetTextInfo prepares the font size, the characters and the tag
 * events and marks the mesh dirty; ModifyMesh then does the work. It builds each line around its
 * own baseline, shifts the lines into the rectangle, and runs the repaint and ruby events over the
 * result. The passes share the triangle stream, one quad buffer and the layout record, and all
 * must step over line breaks alike, because a break has no quad.
 */
#include "episode/text/EpisodeText.h"

#include "engine/core/strings/Unicode.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "episode/text/EpisodeTextInfo.h"

namespace Velk {

VELK_REGISTER(EpisodeTextParameter) {
    VELK_FIELDS(CharacterSpacing, RubyFontSize, RubyHeightOffset);
}
VELK_REGISTER(EpisodeText) {
    VELK_FIELDS(m_DefaultAdditionalParameter);
}

namespace {

constexpr float INFINITE = std::numeric_limits<float>::infinity();

bool IsLineBreak(char32_t character) {
    return character == U'\n' || character == U'\r';
}

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t';
}

/// The running bounds of a line's quads.
struct LineBounds {
    // The bounds start inside out, so the first point sets all four. A minX still infinite means
    // that the line has received no glyph.
    float minX = INFINITE;
    float maxX = -INFINITE;
    float minY = INFINITE;
    float maxY = -INFINITE;

    void Include(Vector3 point) {
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
};

void Close(UILineInfo& line, int32_t endIndex, const LineBounds& bounds, float offsetY, float maxFontSize) {
    line.EndCharacterIndex = endIndex;
    line.MinX = bounds.minX;
    line.MaxX = bounds.maxX;
    line.MinY = bounds.minY;
    line.MaxY = bounds.maxY;
    line.OffsetY = offsetY;
    line.MaxFontSizeInLine = maxFontSize;
}

bool IsLeft(TextAnchor alignment) {
    return alignment == TextAnchor::UpperLeft || alignment == TextAnchor::MiddleLeft ||
           alignment == TextAnchor::LowerLeft;
}

bool IsRight(TextAnchor alignment) {
    return alignment == TextAnchor::UpperRight || alignment == TextAnchor::MiddleRight ||
           alignment == TextAnchor::LowerRight;
}

bool IsUpper(TextAnchor alignment) {
    return alignment == TextAnchor::UpperLeft || alignment == TextAnchor::UpperCenter ||
           alignment == TextAnchor::UpperRight;
}

bool IsLower(TextAnchor alignment) {
    return alignment == TextAnchor::LowerLeft || alignment == TextAnchor::LowerCenter ||
           alignment == TextAnchor::LowerRight;
}

} // namespace

// The first call configures the component and stores its inspected look as the defaults. That has
// to happen before SetTextInfo enlarges the font, or the enlarged size would become the default.
Handle<Engine::Text> EpisodeText::Text() {
    if (!m_Text) {
        m_Text = GetComponent<Engine::Text>();
        m_Text->SetHorizontalOverflow(HorizontalOverflow::Overflow);
        m_Text->SetVerticalOverflow(VerticalOverflow::Overflow);
        // Layout counts one quad for every character that is not a line break. Markup parsing or
        // dropped spaces would shift the quads against the characters.
        m_Text->SetSupportsRichText(false);
        m_Text->SetQuadsForSpaces(true);
        m_DefaultParameter = {.FontSize = m_Text->FontSize(),
                              .FontScale = 0,
                              .FontColor = m_Text->GetColor(),
                              .Alignment = m_Text->Alignment()};
    }
    return m_Text;
}

void EpisodeText::WhenStarted() {
    if (!m_IsInitialize)
        Initialize();
}

void EpisodeText::Initialize() {
    // Also reached from SetTextInfo when text arrives before the start; the flag then keeps
    // WhenStarted from resetting the parameters.
    m_IsInitialize = true;
    Text();
    m_LayoutElement = GetSceneObject()->GetOrAddComponent<LayoutElement>();
    m_CurrentParameter = m_DefaultParameter;
    SetVerticesAndLayoutDirty();
}

void EpisodeText::SetTextInfo(const Ptr<EpisodeTextInfo>& info) {
    if (!m_IsInitialize)
        Initialize();
    // The previous info lets go of its tag events first, so that its tags don't act on the new
    // sentence.
    if (m_CurrentInfo)
        m_CurrentInfo->UnregisterTagEvent();
    m_CurrentInfo = info;
    info->RegisterTagEvent(*this);
    // Room for the sentence in full-width characters: 20 of them at size 30 ask for 600.
    m_LayoutElement->SetPreferredWidth(static_cast<float>(info->SentenceLength()) *
                                       static_cast<float>(m_DefaultParameter.FontSize));
    // Glyphs are rendered at the largest size the sentence needs and scaled down from there, so
    // enlarged ones stay sharp. With MaxScale 1.5 and size 30 the font is set to 45, and a scale
    // of 2/3 brings normal text back to 30. MaxScale must not be zero.
    m_DefaultParameter.FontScale = 1 / info->MaxScale;
    m_CurrentParameter.FontScale = m_DefaultParameter.FontScale;
    const auto fontSize =
        static_cast<int32_t>(std::floor(info->MaxScale * static_cast<float>(m_DefaultParameter.FontSize)));
    m_Text->SetFontSize(fontSize);
    m_CurrentParameter.FontSize = fontSize;
    m_Characters = Unicode::ToUtf32(info->Sentence());
    // The ruby follows the sentence in the same text, so its quads come after the sentence's.
    // m_Characters holds the sentence alone.
    m_Text->SetText(info->Sentence() + info->Ruby());
    SetVerticesAndLayoutDirty();
}

void EpisodeText::ResetText() {
    Text()->SetText({});
    SetVerticesAndLayoutDirty();
}

void EpisodeText::ResetTextParameter() {
    m_CurrentParameter = m_DefaultParameter;
    SetVerticesAndLayoutDirty();
}

void EpisodeText::SetVerticesAndLayoutDirty() {
    // Without a scene object there is nothing to mark, and Text() would have no component to look
    // up.
    if (const Handle<Engine::Text> text = GetSceneObject() ? Text() : nullptr) {
        text->SetVerticesDirty();
        text->SetLayoutDirty();
    }
}

void EpisodeText::SetColor(const Velk::Color& color) {
    m_CurrentParameter.FontColor = color;
    SetVerticesAndLayoutDirty();
}

int32_t EpisodeText::SentenceLength() const {
    return m_CurrentInfo ? m_CurrentInfo->SentenceLength() : 0;
}

GlyphMetrics EpisodeText::GetCharacterInfo(char32_t character) {
    return m_Text->MetricsOf(character);
}

Handle<EpisodeText> EpisodeText::GetText() {
    return Handle<EpisodeText>(this);
}

int EpisodeText::ReserveFor(int quads) {
    // The result is the stream's vertex count in units of four, rounded up: 3 quads make 18
    // vertices and give 5.
    m_WorkerVerts.reserve(static_cast<std::size_t>(quads) * VERTEX_PAR_CHARACTER);
    // A quad of four vertices becomes six in the triangle stream.
    return (quads * VERTEX_PAR_CHARACTER + 3) / 4;
}

void EpisodeText::ModifyMesh(UIMesh& mesh) {
    // Leaves the mesh as the text component built it when there is nothing to lay out.
    if (!IsActiveAndEnabled() || mesh.VertexCount() == 0 || !m_CurrentInfo || m_Characters.empty())
        return;
    mesh.GetTriangleStream(m_WorkerVerts);
    // Layout comes first, because both events are handed the finished positions. Ruby runs last,
    // on quads the repaint event may already have changed.
    ModifyLayout();
    ExecuteSimpleRepaint(OnRepaintEvent);
    ExecuteSimpleRepaint(RenderRubyCommand);
    mesh.Clear();
    mesh.AddTriangleStream(m_WorkerVerts);
}

void EpisodeText::ReadQuad(int vertex) {
    const auto first = static_cast<std::size_t>(vertex);
    if (first + VERTEX_PAR_CHARACTER > m_WorkerVerts.size())
        return;
    // The six vertices are the triangles 0-1-2 and 2-3-0, so the fourth corner sits at offset 4,
    // while offsets 3 and 5 repeat corners. Beyond the stream's end the buffer keeps its former
    // content.
    m_Quad = {m_WorkerVerts[first], m_WorkerVerts[first + 1], m_WorkerVerts[first + 2], m_WorkerVerts[first + 4]};
}

void EpisodeText::WriteQuad(int vertex) {
    const auto first = static_cast<std::size_t>(vertex);
    if (first + VERTEX_PAR_CHARACTER > m_WorkerVerts.size())
        return;
    constexpr std::array<std::size_t, VERTEX_PAR_CHARACTER> ORDER{0, 1, 2, 2, 3, 0};
    for (std::size_t i = 0; i < ORDER.size(); ++i) {
        m_WorkerVerts[first + i] = m_Quad[ORDER[i]];
    }
}

void EpisodeText::ModifyLayout() {
    LayoutUtilityParameter& layout = *m_LayoutUtilityParam;
    const auto length = static_cast<int32_t>(m_Characters.size());
    layout.CharacterUnderLeftPositions.assign(m_Characters.size(), Vector3());
    layout.CharacterUppderRightPositions.assign(m_Characters.size(), Vector3());
    layout.CharacterAdvance.assign(m_Characters.size(), 0);
    // Line breaks keep the -1, as they have no quad.
    layout.CharacterVertexIndices.assign(m_Characters.size(), -1);
    layout.LineInfos.clear();
    layout.LineInfos.emplace_back();
    // Every walk starts from the default scale, whatever a size tag at the sentence's end left in force.
    m_CurrentParameter.FontScale = 1 / m_CurrentInfo->MaxScale;

    const float elementFontSize = static_cast<float>(m_Text->FontSize());
    // The distance between baselines as a multiple of the font size.
    const float lineStep = m_Text->LineSpacing() + 1;
    float penX = 0;
    int vertex = 0;
    // Carried across line breaks without a reset, so a line's value is the largest size met up to
    // its end.
    float maxFontSize = static_cast<float>(m_CurrentParameter.FontSize);
    LineBounds bounds;
    // Reads maxFontSize at the time of the call. With size 40 and a line step of 1.5, the third
    // line, index 2, lies at -120.
    const auto offsetOf = [&](std::size_t line) { return -(maxFontSize * lineStep * static_cast<float>(line)); };
    // A line without glyphs would keep infinite bounds and spoil the anchor arithmetic, so it
    // borrows the metrics of its line break.
    const auto emptyLineBounds = [&](char32_t lineBreak) {
        const GlyphMetrics g = GetCharacterInfo(lineBreak);
        const float s = m_CurrentParameter.FontScale;
        LineBounds empty;
        empty.Include({penX + s * g.minX, s * g.minY, 0});
        empty.Include({penX + s * g.maxX, s * g.maxY, 0});
        return empty;
    };
    int32_t index = 0;
    while (index < length) {
        m_CharacterCount = index;
        // Raised before scale, colour and metrics are read, so a tag at this index already affects
        // this character.
        OnBeforeLayout(this);
        const char32_t character = m_Characters[index];
        if (IsLineBreak(character)) {
            // A carriage return with a line feed counts as one break. ApplyTextAnchor has to skip
            // the pair in the same way, or its line counter would run past the list.
            if (character == U'\r' && index + 1 < length && m_Characters[index + 1] == U'\n')
                ++index;
            const std::size_t line = layout.LineInfos.size() - 1;
            const LineBounds closed = bounds.minX == INFINITE ? emptyLineBounds(m_Characters[index]) : bounds;
            Close(layout.LineInfos[line], index, closed, offsetOf(line), maxFontSize);
            // The break's index ends one line and starts the next. In "AB\nC" the first line ends
            // at 2, and the second runs from 2 to 3.
            layout.LineInfos.emplace_back().StartCharacterIndex = index;
            penX = 0;
            ++index;
            bounds = {};
            continue;
        }
        ReadQuad(vertex);
        const float s = m_CurrentParameter.FontScale;
        const GlyphMetrics g = GetCharacterInfo(character);
        const Color32 color(m_CurrentParameter.FontColor);
        // Corners are measured from the baseline of the character's own line; the line's offset is
        // added later with the anchor.
        const Vector3 upperLeft(penX + s * g.minX, s * g.maxY, 0);
        const Vector3 upperRight(penX + s * g.maxX, s * g.maxY, 0);
        const Vector3 lowerRight(penX + s * g.maxX, s * g.minY, 0);
        const Vector3 lowerLeft(penX + s * g.minX, s * g.minY, 0);
        const std::array corners{upperLeft, upperRight, lowerRight, lowerLeft};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            m_Quad[i].position = corners[i];
            m_Quad[i].color = color;
            // A blank keeps its quad so that the numbering holds, but all its corners share one
            // texture coordinate.
            if (IsBlank(character)) {
                m_Quad[i].uv0 = {};
                m_Quad[i].uv1 = {};
            }
        }
        WriteQuad(vertex);
        // The spacing is not scaled: a glyph advance of 40 at scale 0.5 with a spacing of 2 moves
        // the pen by 22.
        const float advance = s * g.advance + m_DefaultAdditionalParameter.CharacterSpacing;
        layout.CharacterUnderLeftPositions[index] = lowerLeft;
        layout.CharacterUppderRightPositions[index] = upperRight;
        layout.CharacterAdvance[index] = advance;
        layout.CharacterVertexIndices[index] = vertex;
        penX += advance;
        ++index;
        vertex += VERTEX_PAR_CHARACTER;
        maxFontSize = std::max(maxFontSize, s * elementFontSize);
        for (const Vector3& corner : corners) {
            bounds.Include(corner);
        }
    }
    const std::size_t last = layout.LineInfos.size() - 1;
    const char32_t final = m_Characters.back();
    // A sentence that ends in a break leaves an empty last line, which needs the substitute bounds
    // as well.
    Close(layout.LineInfos[last], length - 1, IsLineBreak(final) ? emptyLineBounds(final) : bounds, offsetOf(last),
          maxFontSize);
    layout.StringLengthRemoveRuby = length;
    // Quads of the sentence without breaks, 3 for "AB\nC"; ruby quads start at this number.
    layout.SentenceQuadCount = vertex / VERTEX_PAR_CHARACTER;
    ApplyTextAnchor();
}

void EpisodeText::ApplyTextAnchor() {
    LayoutUtilityParameter& layout = *m_LayoutUtilityParam;
    const Rect rect = GetRectTransform()->GetRect();
    const TextAnchor alignment = m_CurrentParameter.Alignment;
    const UILineInfo& first = layout.LineInfos.front();
    const UILineInfo& last = layout.LineInfos.back();
    // Take a rectangle from -50 to 50 and two lines with offsets 0 and -30 at size 30. Upper gives
    // 20, which puts the first line's top at 50; lower gives -20, which puts the last baseline at
    // -50; middle gives 0.
    float vertical = 0;
    if (IsUpper(alignment))
        vertical = rect.YMax() - (first.OffsetY + first.MaxFontSizeInLine);
    else if (IsLower(alignment))
        vertical = rect.YMin() - last.OffsetY;
    else
        vertical = (rect.YMax() + rect.YMin()) / 2 - (last.OffsetY + first.OffsetY + first.MaxFontSizeInLine) / 2;
    // Each line is aligned by its own glyph bounds, so lines of different width are centred or set
    // flush one by one, while the vertical shift is common to all.
    const auto anchorOf = [&](const UILineInfo& line) {
        float horizontal = 0;
        if (IsLeft(alignment))
            horizontal = rect.XMin() - line.MinX;
        else if (IsRight(alignment))
            horizontal = rect.XMax() - line.MaxX;
        else
            horizontal = (rect.XMin() + rect.XMax()) / 2 - (line.MinX + line.MaxX) / 2;
        return Vector3(horizontal, vertical + line.OffsetY, 0);
    };

    const auto length = static_cast<int32_t>(m_Characters.size());
    std::size_t line = 0;
    Vector3 anchor = anchorOf(layout.LineInfos[line]);
    for (int32_t index = 0; index < length; ++index) {
        const char32_t character = m_Characters[index];
        if (IsLineBreak(character)) {
            if (character == U'\r' && index + 1 < length && m_Characters[index + 1] == U'\n')
                ++index;
            anchor = anchorOf(layout.LineInfos[++line]);
            continue;
        }
        // Breaks have been skipped above, so the index is never -1 here.
        const auto vertex = static_cast<std::size_t>(layout.CharacterVertexIndices[index]);
        // Capped at the stream's size, as the mesh may hold fewer quads than the sentence has
        // characters.
        for (std::size_t i = vertex; i < std::min(vertex + VERTEX_PAR_CHARACTER, m_WorkerVerts.size()); ++i) {
            m_WorkerVerts[i].position += anchor;
        }
        layout.CharacterUnderLeftPositions[index] += anchor;
        layout.CharacterUppderRightPositions[index] += anchor;
    }
    // Runs after the characters are moved, because anchorOf works from the unshifted bounds. For
    // the same reason the shift is computed before the bounds change.
    for (UILineInfo& info : layout.LineInfos) {
        const Vector3 moved = anchorOf(info);
        info.MinX += moved.x;
        info.MaxX += moved.x;
        info.MinY += moved.y;
        info.MaxY += moved.y;
    }
}

void EpisodeText::ExecuteSimpleRepaint(const Action<IEpisodeTextHelper*, Ptr<const LayoutUtilityParameter>>& event) {
    if (!event)
        return;
    const Ptr<const LayoutUtilityParameter> layout = m_LayoutUtilityParam;
    int vertex = 0;
    for (int32_t index = 0; index < static_cast<int32_t>(m_Characters.size()); ++index) {
        m_CharacterCount = index;
        ReadQuad(vertex);
        // The handler finds the character's quad in m_Quad, and what it leaves there is written
        // back. At a break the buffer holds the quad of the next glyph, so nothing is stored and
        // the position in the stream stays.
        event(this, layout);
        if (!IsLineBreak(m_Characters[index])) {
            WriteQuad(vertex);
            vertex += VERTEX_PAR_CHARACTER;
        }
    }
}

} // namespace Velk
