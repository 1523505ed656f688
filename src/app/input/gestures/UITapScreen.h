#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

/// The prompt to tap the screen.
class UITapScreen : public Component {
private:
    VELK_REFLECT(UITapScreen);
    void WhenCreated() override;

    Handle<Animator> m_Animator;
    Handle<Text> m_Text;
    Handle<SceneObject> m_GamePadButtonGuide;
};

} // namespace Velk
