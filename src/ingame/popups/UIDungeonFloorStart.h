#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Velk {

class SimpleAnimationController;

/// The banner that names a dungeon or floor as it is entered.
class UIDungeonFloorStart : public Component {
public:
    static constexpr const char* ANIMATION_NAME_SHOW = "Show";
    static constexpr const char* ANIMATION_NAME_HIDE = "Hide";

    bool IsShow() const;
    /// Hidden until shown.
    void Setup();
    void Show(const std::string& message, Action<> onComplete);
    void Hide(Action<> onComplete);
    void ImmediateHide();
    void PlayAnimation(const std::string& name, Action<> onComplete);

private:
    VELK_REFLECT(UIDungeonFloorStart);

    Handle<SimpleAnimationController> m_AnimationPlayer;
    Handle<Text> m_InfoMsgText;
};

} // namespace Velk
