#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/graphics/UIMesh.h"

namespace Engine {

/// A mesh modifier that has its graphic rebuilt whenever it is enabled, disabled or animated.
class MeshEffect : public UIComponent, public IMeshModifier {
public:
    Handle<Graphic> GetGraphic() const;
    void FieldsWritten() override;

protected:
    void RebuildGraphic();
    void WhenEnabled() override { RebuildGraphic(); }
    void WhenDisabled() override { RebuildGraphic(); }
};

/// Draws a displaced copy of the graphic behind it.
class Shadow : public MeshEffect {
public:
    const Color& EffectColor() const { return m_EffectColor; }
    void SetEffectColor(const Color& color);
    Vector2 EffectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(UIMesh& mesh) override;
    int ReserveFor(int quads) override;

protected:
    /// Where the copies go, each a multiple of the distance: one for each.
    virtual std::span<const Vector2> Directions() const;
    void AddCopiesBehind(UIMesh& mesh, std::span<const Vector2> directions);

private:
    VELK_REFLECT(Shadow);

    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    /// The copies fade with the graphic.
    bool m_UseGraphicAlpha = true;
};

/// Draws a copy behind the graphic in each of the four diagonal directions.
class Outline : public Shadow {
protected:
    std::span<const Vector2> Directions() const override;
};

} // namespace Engine
