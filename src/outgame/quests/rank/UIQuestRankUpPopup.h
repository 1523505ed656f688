#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class Text;
} // namespace Engine

namespace Velk {

class SimpleAnimationController;

/// The rank-up popup's layout: the new rank, its show and hide clips, and the tap prompt after the show.
class UIQuestRankUpPopup : public Component {
public:
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr const char* HIDE_ANIMATION = "hide";

    /// Shows the new rank; the popup stays transparent until shown. The old rank is not shown.
    void Setup(int32_t beforeRank, int32_t afterRank);
    void Show();
    void Hide(Action<> onComplete);
    /// The tap area's.
    void OnTap() { onTap.Invoke(); }

    Action<> onTap;

private:
    VELK_REFLECT(UIQuestRankUpPopup);

    Handle<Text> m_AfterRank;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<SimpleAnimationController> m_AnimationController;
    Handle<SceneObject> m_TapScreenAnimationControllerObject;
};

} // namespace Velk
