#pragma once

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/SharedUIType.h"

namespace Velk {

/// One shared layout. It is lent to one container at a time; between two it is parked in the virtual hierarchy, next
/// to the one it left.
class SharedUIEntry final : public Object {
public:
    struct User {
        Ptr<SceneUI> sceneUI;
        int priority = 0;
    };

    SharedUIEntry(SharedUIType type, Ptr<UIInstance> instance) : Type(type), Instance(std::move(instance)) {}

    /// `noAdd` is for a container that has the instance in its list already.
    void AssignTo(const Ptr<SceneUI>& sceneUI, int priority, bool noAdd);
    /// Parks it, if that container holds it.
    void Unassign(Ptr<SceneUI> sceneUI, bool keepVirtual);
    /// Gives it to its newest user.
    void AssignToLastScene();
    void RemoveFromTemp();
    void AddUseScene(Ptr<SceneUI> sceneUI, int priority) { UsingScenes.push_back({std::move(sceneUI), priority}); }
    void RemoveUseScene(const Ptr<SceneUI>& sceneUI);
    bool IsReferencedByAnyScene() const { return !UsingScenes.empty(); }

    const SharedUIType Type;
    const Ptr<UIInstance> Instance;
    /// None while it is parked.
    Ptr<SceneUI> CurrentAssignedScene;
    /// Oldest first.
    std::vector<User> UsingScenes;

private:
    std::vector<User>::iterator FindUser(const Ptr<SceneUI>& sceneUI);

    Weak<UIVirtualHierarchyRoot> m_TmpRoot;
    int m_Priority = 0;
};

/// The layouts that pass from screen to screen without closing. Operations on a type without one do nothing.
class SharedSceneUI final : public Object {
public:
    /// Loads the layout if there is none yet.
    Ptr<UIInstance> Assign(SharedUIType type, int priority, const Ptr<SceneUI>& sceneUI);

    std::vector<SharedUIType> GetInstancedTypes() const;
    Ptr<SharedUIEntry> FindEntry(SharedUIType type) const;
    Ptr<UIInstance> Find(SharedUIType type) const;
    bool IsUnused(SharedUIType type) const;

    void AddUsing(SharedUIType type, const Ptr<SceneUI>& sceneUI);
    void RemoveUsing(SharedUIType type, const Ptr<SceneUI>& sceneUI);
    void Unassign(SharedUIType type, bool keepVirtual, const Ptr<SceneUI>& sceneUI);
    void AssignToLastScene(SharedUIType type);
    /// Closes, on the host, the layouts that no screen uses any more.
    void DestroyUnusedUI(const Handle<Component>& host);

private:
    Ptr<SharedUIEntry> CreateEntry(SharedUIType type, int priority, const Ptr<SceneUI>& sceneUI);

    std::vector<Ptr<SharedUIEntry>> m_Entries;
};

} // namespace Velk
