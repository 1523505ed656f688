#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Velk {

/// The canvas groups of the 2D episode screen, faded together by type.
class CanvasGroupController : public Component {
public:
    VELK_MEMBER_ENUM(CanvasType, Message = 0, MessageBaseNormal = 1, MenuButtonGroup = 2);

    /// Each group of those types (those without one are left out) from its present alpha to the end alpha; a
    /// duration of 0 sets them and completes within the call's first step.
    Routine FadeCanvas(float duration, float endAlpha, Action<> onComplete, std::vector<CanvasType> types);
    Handle<CanvasGroup> Group(CanvasType type) const;

private:
    VELK_REFLECT(CanvasGroupController);

    Handle<CanvasGroup> m_MessageGroup;
    Handle<CanvasGroup> m_MessageBaseNormal;
    Handle<CanvasGroup> m_MenuButtonGroup;
};

} // namespace Velk
