#pragma once

#include "app/sceneui/UIInstance.h"

namespace Engine {
class Raycaster;
}

namespace Velk {

class GamePadControlUI;
class GamePadControllInfo;
class SceneUIGroup;
class UIVirtualHierarchyNode;
class UIVirtualHierarchyRoot;
enum class GamePadIconType : std::int32_t;

/// The layouts of one screen. The screen loads them; the transition controller opens, hides, shows and closes them
/// together. What takes frames is started on the host, and the caller may await the handle or drop it.
class SceneUI final : public Object, public IDisposable, public UIInstanceContainer {
public:
    explicit SceneUI(Handle<Component> host) : m_Manager(std::move(host)) {}

    /// The transition that every loaded layout starts with.
    static Ptr<UITransitionBase> DefaultTransition();

    void SetRoot(Handle<RectTransform> root, const Ptr<UIVirtualHierarchyRoot>& virtualRoot);
    const Handle<RectTransform>& RootTransform() const { return m_UIRoot; }
    const Ptr<UIVirtualHierarchyNode>& VirtualNode() const { return m_VirtualHierarchyNode; }

    bool IsVisible() const { return m_IsVisible; }
    bool IsInteractable() const { return m_IsInteractable; }
    bool OpenCompleted() const { return m_OpenCompleted; }
    bool CloseCompleted() const { return m_CloseCompleted; }
    /// From SkipOpen until the next Hide or ShowImmediately.
    bool OpenSkipped() const { return m_OpenSkipped; }
    bool ReadyToOpen() const;
    bool IsShowFinishUI() const;

    /// Gives the instance while it is still loading. Greater priorities draw on top.
    Ptr<UIInstance> Load(const std::string& name, bool isABLoad, int priority);
    /// From the built-in resources.
    Ptr<UIInstance> Load(const std::string& name, int priority) { return Load(name, false, priority); }
    /// For a screen that is already open.
    Ptr<UIInstance> LoadAndOpen(const std::string& name, int priority);

    RoutineHandle Open();
    RoutineHandle Show(bool autoSetInteractable);
    RoutineHandle Hide();
    RoutineHandle Close();
    /// The layouts count as open, but stay invisible until they are shown.
    void SkipOpen();
    void ShowImmediately(bool setInteractable);
    void SetVisibility(bool visible);
    void SetInteractable(bool interactable, bool disableButtons = false);
    /// Closes all, unless a window refuses.
    void Escape();
    void Dispose() override { Close(); }

    RoutineHandle Show(Ptr<UIInstance> instance, bool activateSceneObject);
    RoutineHandle Hide(Ptr<UIInstance> instance, bool deactivateSceneObject);
    RoutineHandle Close(Ptr<UIInstance> instance);

    /// These move loaded instances between containers.
    void Add(const Ptr<UIInstance>& instance);
    void Remove(const Ptr<UIInstance>& instance, bool removeVirtualHierarchy);
    void MoveTo(const Ptr<SceneUI>& to);

    Ptr<SceneUIGroup> CreateGroup();

    template <class T>
    std::vector<Handle<T>> FindComponentsChildren(Inactive inactive) const {
        std::vector<Handle<T>> found;
        for (const Ptr<UIInstance>& instance : m_UIInstances) {
            if (instance->HasInstance())
                std::ranges::copy(instance->Instance()->GetComponentsInChildren<T>(inactive), back_inserter(found));
        }
        return found;
    }
    template <class T>
    Ptr<T> FindViewModel() const {
        for (const Ptr<UIInstance>& instance : m_UIInstances) {
            if (const Ptr<T> viewModel = instance->GetViewModel().template As<T>())
                return viewModel;
        }
        return nullptr;
    }

    /// The switches of the last layout that has a GamePadControlUI, and the button guides of all.
    Ptr<GamePadControllInfo> GetGamePadControllInfo() const;
    /// Whether a layout took the button.
    bool DispatchGamePadEvent(GamePadIconType button);
    void RemoveGamePadControlUI(const Ptr<UIInstance>& instance);

private:
    using Instances = std::vector<Ptr<UIInstance>>;

    RoutineHandle Start(Routine routine);
    void StartForEach(Routine (UIInstance::*step)());
    Routine WaitWhileAny(bool (UIInstance::*isPlaying)() const);
    void SortLayouts();
    void Register(const Ptr<UIInstance>& instance);
    void AddGamePadControlUI(const Ptr<UIInstance>& instance);

    Routine OpenWhenLoaded(Ptr<UIInstance> instance);
    Routine OpenAll();
    Routine ShowAll(bool autoSetInteractable);
    Routine HideAll();
    Routine CloseAll();
    Routine HideOne(Ptr<UIInstance> instance, bool deactivateSceneObject);
    Routine CloseOne(Ptr<UIInstance> instance);

    Handle<Component> m_Manager;
    Handle<RectTransform> m_UIRoot;
    Ptr<UIVirtualHierarchyNode> m_VirtualHierarchyNode;
    // These cover only the loaded instances.
    std::vector<Handle<CanvasGroup>> m_CanvasGroupList;
    std::vector<Handle<Raycaster>> m_ChildRaycasters;
    std::vector<Handle<GamePadControlUI>> m_GamePadUIList;
    std::vector<Ptr<SceneUIGroup>> m_Groups;
    bool m_IsVisible = false;
    bool m_IsInteractable = false;
    bool m_OpenCompleted = false;
    bool m_CloseCompleted = false;
    bool m_OpenSkipped = false;
};

/// Some of a container's instances, which show and hide together. Nothing here waits.
class SceneUIGroup final : public Object, public IDisposable {
public:
    explicit SceneUIGroup(Weak<SceneUI> sceneUI) : m_SceneUI(std::move(sceneUI)) {}

    void Add(Ptr<UIInstance> instance) { m_UIs.push_back(std::move(instance)); }
    void SetVisibility(bool visible);
    void Show();
    void Hide();
    /// Goes by the first member.
    bool IsShow() const;
    void Dispose() override { m_UIs.clear(); }

private:
    std::vector<Ptr<UIInstance>> LastToFirst() const { return {m_UIs.rbegin(), m_UIs.rend()}; }

    std::vector<Ptr<UIInstance>> m_UIs;
    Weak<SceneUI> m_SceneUI;
};

namespace UIInstanceExtensions {

inline Ptr<UIInstance> SetGroup(Ptr<UIInstance> instance, const Ptr<SceneUIGroup>& group) {
    group->Add(instance);
    return instance;
}

} // namespace UIInstanceExtensions

} // namespace Velk
