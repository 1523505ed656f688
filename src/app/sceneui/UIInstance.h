#pragma once

#include "app/sceneui/UIEffectSet.h"
#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Nivora::DataBinding {
class ContextBinder;
class ViewModel;
} // namespace Nivora::DataBinding

namespace Velk {

class UITransitionBase;
class UIVirtualHierarchyObject;
class UIWindowBase;

VELK_ENUM(UIState, None = 0, StartOpen = 1, FinishOpen = 2, StartShow = 3, FinishShow = 4, StartHide = 5,
          FinishHide = 6, StartClose = 7, FinishClose = 8);

namespace UIStateExtensions {

inline bool IsFinishOpenOrShow(UIState state) {
    return state == UIState::FinishOpen || state == UIState::FinishShow;
}

} // namespace UIStateExtensions

/// One layout, from the moment it is asked for until it is destroyed. It lies in a holder object, which carries its
/// visibility and its place in the drawing order. The container that loaded it runs its routines.
///
/// A layout that cannot be loaded raises an alert. Its instance then counts as loaded and goes through the states
/// like any other, so that nobody waits for ever; but it has no Instance, and its set-up callbacks never run.
class UIInstance : public Object, public IDisposable {
public:
    bool IsLoaded() const { return m_Loaded; }
    bool IsPlayingShowAnimation() const { return m_IsPlayingShowAnimation; }
    bool IsPlayingHideAnimation() const { return m_IsPlayingHideAnimation; }
    UIState State() const { return m_State; }

    bool HasInstance() const { return static_cast<bool>(m_Instance); }
    /// The layout's root.
    const Handle<SceneObject>& Instance() const { return m_Instance; }
    /// On the layout's root; none while there is no layout.
    template <class T>
    Handle<T> GetComponent() const {
        return m_Instance ? m_Instance->GetComponent<T>() : nullptr;
    }
    const Ptr<UIVirtualHierarchyObject>& VirtualNode() const { return m_VirtualNode; }
    /// The holder's.
    const Handle<CanvasGroup>& GetCanvasGroup() const { return m_CanvasGroup; }
    /// The layout's own canvas, or else the holder's.
    const Handle<Canvas>& ControlCanvas() const { return m_ControlCanvas; }

    int Priority() const { return m_Priority; }
    /// Takes effect when the container next sorts.
    void SetPriority(int priority);
    const Ptr<DataBinding::ViewModel>& GetViewModel() const { return m_ViewModel; }
    /// The layout binds to it as soon as it is there, and closing disposes it.
    void SetViewModel(Ptr<DataBinding::ViewModel> viewModel);
    /// None for no animation.
    void AttachTransition(Ptr<UITransitionBase> transition) { m_Transition = std::move(transition); }
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    /// Of the layout's root, if there is one.
    void SetActive(bool active);

    /// Calls back with the component on the layout's root: at once if it is loaded, else when it is.
    template <class T>
    Ptr<UIInstance> Setup(Action<Handle<T>> setup) {
        WhenLayoutIsThere({this, [this, setup] { Refresh<T>(setup); }});
        return this;
    }
    template <class T>
    void Refresh(const Action<Handle<T>>& refresh) const {
        refresh(GetComponent<T>());
    }

    Routine Load(Handle<Transform> parent);
    /// Until it is loaded, or closes unloaded.
    Routine WaitForLoad();
    Routine LoadEffect();
    Routine WaitLoadingSound();

    Routine Open();
    /// Until its open has ended, whatever the state is by then, or until it closes unopened.
    Routine WaitForEndOfOpen();
    Routine Show();
    /// Show, optionally after activating the layout's root; it also waits for an open in progress.
    Routine ActivateAndShow(bool activateSceneObject);
    Routine Hide();
    /// Destroys the layout and disposes the view model. A second close ends at once.
    Routine Close();

    void SkipOpen();
    void ShowImmediately();
    void HideImmediately();
    /// Whether its window lets Escape close it.
    bool TryEscape() const;
    /// Closes it through the UI manager, unless a close has started.
    void Dispose() override;

    /// IsLoaded is still false in it.
    Action<> onLoaded;
    /// An open starts.
    Action<> onOpen;
    Action<> onDispose;
    /// The close has finished.
    Action<> onClose;
    /// Whether closing releases the effects of a layout that has no window.
    bool StopEffectOnClose = false;

protected:
    /// Sets m_Instance, or has the failure reported.
    virtual Routine LoadImpl(Handle<Transform> parent) = 0;
    virtual Routine DestroyImpl() = 0;

    /// For LoadImpl. Alerts when there is no layout, and does nothing once the instance is closing.
    void InstantiateLayout(const Ptr<SceneObject>& layout, const Handle<Transform>& parent, const std::string& name);

    Handle<SceneObject> m_Instance;

private:
    using TransitionStep = Routine (UITransitionBase::*)(Handle<SceneObject>);

    void CreateHolder(const Handle<Transform>& parent);
    void SetUpCanvas();
    Routine PrepareLayout();
    void WhenLayoutIsThere(const Action<>& callback);
    void BindViewModel();
    void ReleaseViewModel();
    void SetState(UIState state);
    Routine PlayTransition(TransitionStep step);
    void JumpToEndOf(TransitionStep step);

    bool m_Loaded = false;
    bool m_Opened = false;
    bool m_Closed = false;
    bool m_IsPlayingShowAnimation = false;
    bool m_IsPlayingHideAnimation = false;
    UIState m_State = UIState::None;
    int m_Priority = 0;

    Handle<RectTransform> m_Holder;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Canvas> m_ControlCanvas;
    Ptr<UIVirtualHierarchyObject> m_VirtualNode;
    Handle<UIWindowBase> m_WindowBase;
    Handle<DataBinding::ContextBinder> m_ContextBinder;
    Ptr<DataBinding::ViewModel> m_ViewModel;
    Ptr<UITransitionBase> m_Transition;
    Ptr<UIEffectSet> m_Effects = Make<UIEffectSet>();
    Action<> m_OnLoad;
};

/// The layouts that a layer holds, and the finding of one by what is on its root.
class UIInstanceContainer {
public:
    /// The first instance with a T on its layout's root, or none.
    template <class T>
    Ptr<UIInstance> FindUIInstance() const {
        for (const Ptr<UIInstance>& instance : m_UIInstances) {
            if (instance->GetComponent<T>())
                return instance;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> Find() const {
        const Ptr<UIInstance> instance = FindUIInstance<T>();
        return instance ? instance->GetComponent<T>() : nullptr;
    }

protected:
    /// In the order in which they came, loading or not.
    std::vector<Ptr<UIInstance>> m_UIInstances;
};

} // namespace Velk
