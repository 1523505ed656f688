#pragma once

#include "engine/ui/canvas/Canvas.h"

namespace Nivora::Photographer {

/// Shows one of the photo tool's framing guides at a time.
class PhotoGrapherFrameSwitcher : public Component {
public:
    struct ButtonComponent {
        Func<Handle<SceneObject>()> GetFrame;
        std::string EditorButtonText;
    };

    void Toggle(const ButtonComponent& button) const;
    void Show() const { m_Canvas->SetEnabled(true); }
    void Hide() const { m_Canvas->SetEnabled(false); }

    /// Filled by the tool.
    std::vector<ButtonComponent> m_Component;

private:
    VELK_REFLECT(PhotoGrapherFrameSwitcher);

    Handle<Canvas> m_Canvas;
    Handle<SceneObject> m_CharacterFrame;
    Handle<SceneObject> m_OpmonButton;
    Handle<RectTransform> m_OpmonIconRootRect;
    Handle<RectTransform> m_OpmonGuideRootRect;
};

} // namespace Nivora::Photographer
