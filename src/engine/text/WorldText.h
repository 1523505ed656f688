#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Renderer.h"
#include "engine/text/GlyphQuads.h"

namespace Engine {

/// A label in the world, with no canvas. It lies in its transform's xy plane, aligned around the origin, and is read
/// looking along +z.
class WorldText : public Renderer {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& text);
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    /// In local units.
    float FontSize() const { return m_FontSize; }
    void SetFontSize(float size) { m_FontSize = size; }
    void SetAlignment(TextAnchor alignment) { m_Alignment = alignment; }

    /// One for each visible glyph, up to date. Edits to them are drawn, and last until `onMeshRebuilt`.
    std::span<GlyphQuad> Quads();

    Bounds WorldBounds() const override;
    void Submit(const Camera& camera, DrawList& list) override;

    Action<> onMeshRebuilt;

protected:
    void WhenEnabled() override;
    void AfterFrameStep() override { Quads(); }

private:
    VELK_REFLECT(WorldText);

    TextSettings Settings() const;

    std::string m_Text;
    float m_FontSize = 0.5f;
    FontStyle m_Style = FontStyle::Normal;
    Color m_Color = Color::White();
    TextAnchor m_Alignment = TextAnchor::MiddleCenter;
    /// Lines wrap at this width; 0 for never.
    float m_Width = 0;

    /// What the quads were built from.
    std::tuple<std::string, TextSettings, int> m_Built;
    std::vector<GlyphQuad> m_Quads;
    std::vector<BatchVertex> m_Vertices;
};

} // namespace Engine
