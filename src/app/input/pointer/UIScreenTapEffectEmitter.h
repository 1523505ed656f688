#pragma once

#include "engine/render/Camera.h"
#include "presentation/effects/EffectHandler.h"

namespace Velk {

/// Shows a small effect where the screen is tapped.
class UIScreenTapEffectEmitter : public Component {
public:
    /// Shows nothing while the last tap's effect still plays.
    void OnTapScreen(Vector2 screenPosition);
    void Enable() { m_IsEnable = true; }
    void Disable() { m_IsEnable = false; }
    /// Its own, or else the UI manager's.
    Handle<Camera> GetCamera() const;

private:
    VELK_REFLECT(UIScreenTapEffectEmitter);
    void UpdateStep() override;

    bool m_IsEnable = true;
    Handle<Camera> m_UICamera;
    EffectLease m_TapEffectHander;
};

} // namespace Velk
