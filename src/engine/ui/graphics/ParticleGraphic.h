#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Has the canvas draw the particle renderer beside it: in sibling order, and under groups and masks. While it is
/// enabled the renderer itself is off, and lends only its quads and its material's texture.
class ParticleGraphic : public Graphic {
public:
    ParticleGraphic() { m_RaycastTarget = false; }

    Ptr<Texture> MainTexture() const override;

protected:
    void PopulateMesh(UIMesh& mesh) override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void AfterFrameStep() override;
    void SetRendererEnabled(bool enabled) const;
};

} // namespace Engine
