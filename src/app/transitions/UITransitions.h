#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
}

namespace Velk {

class SimpleAnimationController;
class UITransitionAnimationController;

/// How a UI instance appears and disappears. Each routine starts its motion in its first step, so to get there at once
/// deactivate the root and run that step alone.
class UITransitionBase : public Object {
public:
    /// The first appearance.
    virtual Routine Open(Handle<SceneObject> root) = 0;
    virtual Routine Show(Handle<SceneObject> root) = 0;
    virtual Routine Hide(Handle<SceneObject> root) = 0;
    /// The last disappearance.
    virtual Routine Close(Handle<SceneObject> root) = 0;
};

/// The default: the show and hide of the root's UITransitionAnimationController, or one frame if it has none.
class TransitionAnimationUITransition : public UITransitionBase {
public:
    static Handle<UITransitionAnimationController> FindController(const Handle<SceneObject>& root);
    static Routine PlayShow(const Handle<SceneObject>& root);
    static Routine PlayHide(const Handle<SceneObject>& root);

    Routine Open(Handle<SceneObject> root) override { return Show(root); }
    Routine Show(Handle<SceneObject> root) override;
    Routine Hide(Handle<SceneObject> root) override;
    Routine Close(Handle<SceneObject> root) override { return Hide(root); }
};

/// An entry of the root's SimpleAnimationController for each step, or one frame if there is none.
class AnimationUITransition : public UITransitionBase {
public:
    static Handle<SimpleAnimationController> FindController(const Handle<SceneObject>& root);
    static RoutineHandle Play(const Handle<SceneObject>& root, const std::string& clipName);

    Routine Open(Handle<SceneObject> root) override { return Run(root, "open"); }
    Routine Show(Handle<SceneObject> root) override { return Run(root, "show"); }
    Routine Hide(Handle<SceneObject> root) override { return Run(root, "hide"); }
    Routine Close(Handle<SceneObject> root) override { return Run(root, "close"); }

private:
    static Routine Run(Handle<SceneObject> root, std::string clipName);
};

/// Sets a trigger of the root's animator and waits until the state that it was in is over. Serves one UI only.
class AnimatorUITransition : public UITransitionBase {
public:
    /// Whether the animator is settled in that state; true for none.
    static bool IsValid(const Handle<Animator>& animator, std::string_view stateName);

    /// Notes the state that the animator is in.
    void Setup(const Handle<SceneObject>& root);
    /// Whether the noted state is still in its first pass.
    bool IsPlay() const;

    Routine Open(Handle<SceneObject> root) override { return Show(root); }
    Routine Show(Handle<SceneObject> root) override { return Run(root, "Open"); }
    Routine Hide(Handle<SceneObject> root) override { return Run(root, "Close"); }
    Routine Close(Handle<SceneObject> root) override { return Hide(root); }

private:
    Routine Run(Handle<SceneObject> root, std::string trigger);

    Handle<Animator> m_Animator;
    int m_lastStateHash = 0;
};

/// Takes no time at all.
class EmptyUITransition : public UITransitionBase {
public:
    Routine Open(Handle<SceneObject>) override { return {}; }
    Routine Show(Handle<SceneObject>) override { return {}; }
    Routine Hide(Handle<SceneObject>) override { return {}; }
    Routine Close(Handle<SceneObject>) override { return {}; }
};

} // namespace Velk
