#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Velk {

/// Scrolls a texture of the renderer beside it.
class UVScroll : public Component {
public:
    void SetUV(float u, float v);
    /// Back to the offset that the material had at first.
    virtual void Reset();

protected:
    void WhenCreated() override;
    void WhenEnabled() override { Reset(); }
    void UpdateStep() override;
    void WhenDestroyed() override { m_target = nullptr; }

private:
    VELK_REFLECT(UVScroll);

    int m_index = 0;
    bool m_isShared = false;
    /// Textures a second.
    Vector2 m_scrollVector;
    std::string m_propertyName = "_MainTex";
    Ptr<Material> m_target;
    Vector2 m_initUV;
    Vector2 m_offset;
};

} // namespace Velk
