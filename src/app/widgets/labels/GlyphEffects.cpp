/*
 * Moves, turns, scales, tints and hides single glyphs of a label. Two controllers apply a list of
 * parameter components by index. The first edits the mesh during a rebuild and asks for a rebuild
 * every frame; the second rewrites the quads of a world text every frame from a copy taken after
 * the text changed. The queue hides the glyphs past a count, by editing the built mesh in place
 * where it can and by an update of the text otherwise. Both of its ways must follow the same rule
 * for which glyphs are clear.
 */
#include "app/widgets/labels/GlyphEffects.h"

#include "app/widgets/labels/GlyphMesh.h"
#include "engine/text/RichText.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velk {

VELK_REGISTER(TextMeshControllParameter) {
    VELK_FIELDS(PositionOffset, ScaleOffset, EulerAngleOffset, MultiplyColor);
}
VELK_REGISTER(TextVertexController) {
    VELK_FIELDS(m_TextMeshParam);
    VELK_METHODS(StartAnimateVertex, StopAnimateVertex, ResetParameters);
}
VELK_REGISTER(MeshTextVertexController) {
    VELK_FIELDS(m_TextMeshParam, m_TextComponent);
    VELK_METHODS(ResetParameters);
}
VELK_REGISTER(TextQueue) {
    VELK_FIELDS(m_VisibleTextCount);
    VELK_METHODS(UpdateVisibleCount);
}

namespace {

using Parameters = std::vector<Handle<TextMeshControllParameter>>;

Handle<TextMeshControllParameter> ParameterAt(const Parameters& parameters, int index) {
    // The list may be shorter than the text: glyphs past its end get no parameter and stay as they
    // are.
    return index < std::ssize(parameters) ? parameters[index] : nullptr;
}

void ResetAll(const Parameters& parameters) {
    for (const auto& parameter : parameters) {
        if (parameter)
            parameter->Reset();
    }
}

Color32 TintTruncating(Color32 color, const Color& tint) {
    const auto scale = [](std::uint8_t channel, float factor) {
        // The clamp comes before the cast because a float outside the byte's range has no defined
        // conversion. The cast drops the fraction: 255 * 0.5 = 127.5 becomes 127.
        return static_cast<std::uint8_t>(std::clamp(channel * factor, 0.0f, 255.0f));
    };
    // Alpha comes from the tint alone, scaled from 255; the alpha the vertex had is not used.
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), scale(255, tint.a)};
}

} // namespace

void TextMeshControllParameter::Reset() {
    PositionOffset = EulerAngleOffset = Vector3::Zero();
    ScaleOffset = Vector3::One();
    MultiplyColor = Color::White();
}

Matrix4 TextMeshControllParameter::TransformAbout(Vector2 centre) const {
    // Works from right to left: the centre goes to the origin, the glyph is scaled and turned
    // there, then moved back with the offset added. About centre (10, 5) with scale 2 and no
    // offset or turn, a corner at (12, 5) becomes (2, 0), then (4, 0), and ends at (14, 5).
    return Matrix4::Compose(Vector3(centre) + PositionOffset, Quaternion::Euler(EulerAngleOffset), ScaleOffset) *
           Matrix4::Translate(-Vector3(centre));
}

void TextVertexController::WhenEnabled() {
    MeshEffect::WhenEnabled();
    StartAnimateVertex();
}

void TextVertexController::WhenDisabled() {
    MeshEffect::WhenDisabled();
    StopAnimateVertex();
}

void TextVertexController::StartAnimateVertex() {
    // Stops the earlier routine first, so that a repeated start does not leave two of them
    // running.
    StopAnimateVertex();
    m_Refresh = StartRoutine(Refresh());
}

Routine TextVertexController::Refresh() {
    while (true) {
        co_await NextFrame();
        // The parameters are read only in ModifyMesh, so a changed value shows only after a
        // rebuild.
        RebuildGraphic();
    }
}

void TextVertexController::ResetParameters() {
    ResetAll(m_TextMeshParam);
}

void TextVertexController::ModifyMesh(UIMesh& mesh) {
    for (int index = 0; index < Glyph::CountIn(mesh); ++index) {
        const auto parameter = ParameterAt(m_TextMeshParam, index);
        if (!parameter)
            continue;
        const Glyph glyph(mesh, index);
        // Opposite corners, so their midpoint is the glyph's centre.
        const Vector3 centre = (glyph.TopLeft() + glyph.BottomRight()) / 2;
        const Matrix4 transform = parameter->TransformAbout({centre.x, centre.y});
        for (UIVertex& corner : glyph.corners) {
            corner.position = transform.TransformPoint(corner.position);
            corner.color = TintTruncating(corner.color, parameter->MultiplyColor);
        }
    }
}

void MeshTextVertexController::WhenCreated() {
    // An assigned label wins; otherwise one must be on this object.
    if (!m_TextComponent)
        m_TextComponent = GetComponent<WorldText>();
    // Also while disabled: the label's own quads may still hold our last edits, so only a rebuild gives a new source.
    m_TextComponent->onMeshRebuilt.Add(this, &MeshTextVertexController::ON_TEXT_CHANGED);
}

void MeshTextVertexController::WhenEnabled() {
    m_Animation = StartRoutine(AnimateVertex());
}

void MeshTextVertexController::WhenDisabled() {
    m_Animation.Stop();
}

void MeshTextVertexController::ResetParameters() {
    ResetAll(m_TextMeshParam);
}

Routine MeshTextVertexController::AnimateVertex() {
    while (true) {
        // Applied before the first wait, unlike in Refresh, which waits first.
        ApplyParameters();
        co_await NextFrame();
    }
}

// Copies the quads while they are unedited and pairs each with its character's number without
// markup, the index into the parameter list.
void MeshTextVertexController::TakeSource(std::span<const GlyphQuad> quads) {
    std::vector<StyledCharacter> characters;
    ParseRichText(m_TextComponent->GetText(), {}, characters);
    m_Source.clear();
    for (const GlyphQuad& quad : quads) {
        // Source indexes count markup too. With three markup entries in front, the quad at source
        // index 3 gets number 0. Numbers come from the text and not from the order of quads, so a
        // character without a quad still takes one.
        const auto tagsBefore =
            std::ranges::count_if(std::span(characters).first(quad.sourceIndex), &StyledCharacter::isMarkup);
        m_Source.emplace_back(quad, quad.sourceIndex - static_cast<int>(tagsBefore));
    }
}

void MeshTextVertexController::ApplyParameters() {
    const std::span<GlyphQuad> quads = m_TextComponent->Quads();
    // Must come before the loop, which needs a source entry for each quad. The exchange clears the
    // flag, so one change of text is copied once.
    if (std::exchange(m_HasTextChanged, false))
        TakeSource(quads);
    for (std::size_t index = 0; index < quads.size(); ++index) {
        const auto& [source, character] = m_Source.at(index);
        const auto parameter = ParameterAt(m_TextMeshParam, character);
        if (!parameter)
            continue;
        const Matrix4 transform = parameter->TransformAbout((source.corners[0] + source.corners[2]) / 2);
        // Reads from the source and writes to the label, so that the offsets do not add up from
        // frame to frame.
        std::ranges::transform(source.corners, quads[index].corners.begin(), [&transform](Vector2 corner) {
            const Vector3 moved = transform.TransformPoint(Vector3(corner));
            return Vector2(moved.x, moved.y);
        });
        // Starts from the label's colour, because the quad's may already carry the tint of the
        // last frame.
        quads[index].color = Color32(
            TextMeshControllParameter::ColorMultiplyer(Color32(m_TextComponent->GetColor()), parameter->MultiplyColor));
    }
}

void TextQueue::UpdateVisibleCount(int count) {
    // The old count is kept for ShowInPlace, which reads the new one from the field.
    const int before = std::exchange(m_VisibleTextCount, count);
    if (!ShowInPlace(before)) {
        TextUpdate();
    }
}

bool TextQueue::ShowInPlace(int before) {
    const Handle<Graphic> graphic = GetGraphic();
    if (!graphic || !IsActiveAndEnabled()) {
        return false;
    }
    // Only the glyphs between the two counts change: they take their populated colour or become clear.
    const int glyphs = Glyph::CountIn(graphic->GetMesh());
    // Going from 3 to 5 or from 5 to 3 both cover glyphs 3 and 4. The clamp lets a count be
    // negative or beyond the text without leaving the mesh.
    const int from = std::clamp(std::min(before, m_VisibleTextCount), 0, glyphs);
    const int to = std::clamp(std::max(before, m_VisibleTextCount), 0, glyphs);
    const auto first = static_cast<std::size_t>(from * Glyph::CORNER_COUNT);
    const auto count = static_cast<std::size_t>((to - from) * Glyph::CORNER_COUNT);
    const int shown = m_VisibleTextCount;
    // The result goes back to UpdateVisibleCount, which updates the text if the edit was not made.
    return graphic->EditMesh(*this, first, count,
                             [from, shown](std::span<UIVertex> built, std::span<const UIVertex> populated) {
                                 for (std::size_t i = 0; i < built.size(); ++i) {
                                     // Restores the populated vertex first, since a glyph hidden
                                     // earlier has lost its alpha in the built mesh.
                                     built[i] = populated[i];
                                     const auto glyph = from + static_cast<int>(i) / Glyph::CORNER_COUNT;
                                     if (glyph >= shown)
                                         built[i].color.a = 0;
                                 }
                             });
}

void TextQueue::ModifyMesh(UIMesh& mesh) {
    // The same rule for a full rebuild: glyphs from the count onwards become clear, and a negative
    // count hides all of them. The vertices stay in the mesh, so glyph indexes remain valid for
    // ShowInPlace.
    for (int index = std::max(m_VisibleTextCount, 0); index < Glyph::CountIn(mesh); ++index) {
        for (UIVertex& corner : Glyph(mesh, index).corners)
            corner.color.a = 0;
    }
}

} // namespace Velk
