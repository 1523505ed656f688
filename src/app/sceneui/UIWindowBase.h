#pragma once

#include "app/sceneui/UIEffectSet.h"
#include "engine/scene/Component.h"

namespace Velk {

class UIResourceContainer;
class UITransitionAnimationController;

/// The base of the component on a layout's root. Its UI instance runs LoadEffect, binds the view model, runs Init,
/// later Show and Hide after their transitions (but no Show on opening), and at last Deinit.
class UIWindowBase : public Component {
public:
    UIWindowBase();

    virtual Routine LoadEffect();
    virtual Routine Init() { return {}; }
    virtual Routine Show();
    virtual Routine Hide();
    virtual void ShowImmediately() { m_Effects->Resume(); }
    virtual Routine Deinit();
    /// Whether Escape may close the window.
    virtual bool TryEscape() { return true; }

    /// Asks the screen to complete, by "UI_WINDOW_CLOSE".
    void Close();

protected:
    Routine LoadEffect(std::vector<Handle<SceneObject>> roots);
    /// Instantiates a part whose effects pause, resume and go with the window's.
    Handle<SceneObject> CreateInstance(const Handle<SceneObject>& original, const Handle<Transform>& parent);
    /// A scene event; nothing without a scene manager.
    static void Dispatch(const Value& eventValue, const Value& param = {});
    Handle<UITransitionAnimationController> WindowAnimation();

    Ptr<UIEffectSet> m_Effects = Make<UIEffectSet>();
    /// What the window loads for itself; released by Deinit.
    Ptr<UIResourceContainer> m_Resource;

private:
    Handle<UITransitionAnimationController> m_WindowAnimation;
};

} // namespace Velk
