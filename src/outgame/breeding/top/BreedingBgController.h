#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/Renderer.h"

namespace Velk {

/// The breeding stage's background quad, whose opacity the direction's timeline animates.
class BreedingBgController : public Component {
public:
    static constexpr const char* COLOR_PROPERTY = "_MainColor";

    float BgAlpha() const { return m_BgAlpha; }
    const Handle<Renderer>& BgRenderer() const { return m_BgRenderer; }
    void SetBgRenderer(Handle<Renderer> renderer) { m_BgRenderer = std::move(renderer); }

protected:
    /// The quad's colour takes the animated opacity.
    void WhenAnimated() override;

private:
    VELK_REFLECT(BreedingBgController);

    Handle<Renderer> m_BgRenderer;
    float m_BgAlpha = 1;
    Color m_DefaultColor = Color::White();
    /// Made at the first animation; the quad keeps it.
    std::optional<PropertyBlock> m_PropertyBlock;
};

} // namespace Velk
