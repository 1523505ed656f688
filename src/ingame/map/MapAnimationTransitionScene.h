#pragma once

#include "app/scenes/AppGameScene.h"
#include "app/sceneui/UIWindowBase.h"

namespace Velk {

class MapAnimationTransitionInfo;
class SimpleAnimationController;
class UIInstance;
class UIMapAnimationTransition;

/// What the transition screen is pushed with.
class MapAnimationTransitionSceneParameter final : public Object {
public:
    Ptr<MapAnimationTransitionInfo> info;
};

/// The screen that plays an animated picture over a map change, and tells its info when the map may change and when
/// the picture has shown long enough. It stays up while play is paused.
class MapAnimationTransitionScene : public AppGameSceneOf<MapAnimationTransitionSceneParameter> {
public:
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIBuddyIntrusion";

    using Parameter = MapAnimationTransitionSceneParameter;
    VELK_MEMBER_ENUM(Event, Close = 0);

    bool HideUIOnPause() const override { return false; }

private:
    VELK_REFLECT(MapAnimationTransitionScene);
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnDestroyScene() override;
    bool Close(const Value& param);
    void SetupUI(const Handle<UIMapAnimationTransition>& ui);
    void OnExceedChangeMapTime();
    void OnExceedMinimumShowingTime();

    Handle<UIMapAnimationTransition> m_UI;
};

/// The transition's layout: its "loop" clip calls the two points of its timeline.
class UIMapAnimationTransition : public UIWindowBase {
public:
    static constexpr const char* LOOP_ANIM_NAME = "loop";

    void StartLoopAnimation();
    void OnExceedChangeMapTime();
    void OnExceedMinimumShowingTime();
    /// 0 or less: none.
    float FadeOutOverrideTime() const { return m_FadeOutOverrideTime; }

    Action<> onExceedChangeMapTime;
    Action<> onExceedMinimumShowingTime;

private:
    VELK_REFLECT(UIMapAnimationTransition);

    float m_FadeOutOverrideTime = -1;
    Handle<SimpleAnimationController> m_AnimationController;
};

} // namespace Velk
