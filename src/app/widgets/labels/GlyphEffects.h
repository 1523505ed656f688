#pragma once

#include "engine/text/WorldText.h"
#include "engine/ui/graphics/MeshEffects.h"

namespace Velk {

/// How one glyph is moved, turned, scaled and tinted. Animation clips write these fields.
class TextMeshControllParameter final : public Component {
public:
    void Reset();
    /// Applies the offsets about the glyph's centre.
    Matrix4 TransformAbout(Vector2 centre) const;
    /// Multiplies the colour channels; the alpha is the second colour's alone.
    static Color ColorMultiplyer(const Color& a, const Color& b) { return (a * b).WithAlpha(b.a); }

    Vector3 PositionOffset;
    Vector3 ScaleOffset = Vector3::One();
    Vector3 EulerAngleOffset;
    Color MultiplyColor = Color::White();
};

/// Applies one parameter to each glyph of the canvas label on its object, anew in every frame.
class TextVertexController final : public MeshEffect {
public:
    void StartAnimateVertex();
    void StopAnimateVertex() { m_Refresh.Stop(); }
    void ResetParameters();
    void ModifyMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(TextVertexController);
    void WhenEnabled() override;
    void WhenDisabled() override;
    Routine Refresh();

    std::vector<Handle<TextMeshControllParameter>> m_TextMeshParam;
    RoutineHandle m_Refresh;
};

/// The same for a label in the world. Here spaces take up a parameter too.
class MeshTextVertexController final : public Component {
public:
    void ResetParameters();

private:
    VELK_REFLECT(MeshTextVertexController);
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void ON_TEXT_CHANGED() { m_HasTextChanged = true; }
    Routine AnimateVertex();
    void TakeSource(std::span<const GlyphQuad> quads);
    void ApplyParameters();

    std::vector<Handle<TextMeshControllParameter>> m_TextMeshParam;
    Handle<WorldText> m_TextComponent;
    bool m_HasTextChanged = true;
    /// The glyphs as the label built them, each with the index of its parameter.
    std::vector<std::pair<GlyphQuad, int>> m_Source;
    RoutineHandle m_Animation;
};

/// Shows only the first glyphs of the label on its object, to reveal a message bit by bit.
class TextQueue final : public MeshEffect {
public:
    void UpdateVisibleCount(int count);
    /// How many characters show, from the first.
    int VisibleCount() const { return m_VisibleTextCount; }
    void TextUpdate() { RebuildGraphic(); }
    void ModifyMesh(UIMesh& mesh) override;

private:
    VELK_REFLECT(TextQueue);
    /// Changes only the glyphs between `before` and the visible count in the label's mesh, where the label allows.
    bool ShowInPlace(int before);

    int m_VisibleTextCount = 0;
};

} // namespace Velk
