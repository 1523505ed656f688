#pragma once

#include "engine/scene/Component.h"

namespace Velk {

class SceneUI;
class UICanvasGroupFade;
class UIVirtualHierarchyObject;

/// Moves and fades the patterned panel that lies under popups.
class UIBackgroundController : public Component {
public:
    void SetPattern(const Ptr<SceneUI>& targetSceneUI);
    void RemovePattern();

private:
    VELK_REFLECT(UIBackgroundController);

    void WhenStarted() override;

    Handle<UICanvasGroupFade> m_TilingPanel;
    Ptr<UIVirtualHierarchyObject> m_TilingPanelVirtualObject;
};

} // namespace Velk
