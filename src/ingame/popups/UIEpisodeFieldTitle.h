#pragma once

#include "app/sceneui/UIWindowBase.h"

namespace Engine {
class Text;
}

namespace Velk {

class SimpleAnimationController;

/// The two-line title that announces a field or a place, on the episode screens and over play.
class UIEpisodeFieldTitle : public UIWindowBase {
public:
    static constexpr const char* ANIMATION_NAME_SHOW = "showTitle";
    static constexpr const char* ANIMATION_NAME_HIDE = "hideTitle";

    bool IsShow() const;
    /// Hidden until shown.
    void Setup();
    void Show(const std::string& title, const std::string& velkTitle, Action<> onComplete = {});
    void Hide(Action<> onComplete = {});
    /// Hides after `delay` seconds.
    void Hide(float delay, Action<> onComplete);
    void ImmediateHide();

private:
    VELK_REFLECT(UIEpisodeFieldTitle);
    void PlayAnimation(const std::string& name, Action<> onComplete);
    Routine DelayedHide(float delay, Action<> onComplete);

    Handle<SimpleAnimationController> m_AnimationPlayer;
    Handle<Text> m_FieldTitle;
    Handle<Text> m_VelkFieldTitle;
    RoutineHandle m_Coroutine;
};

} // namespace Velk
