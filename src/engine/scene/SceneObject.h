#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/ComponentSearch.h"

namespace Engine {

class Scene;
class Transform;

/// Which pose an object keeps when it gets another parent.
enum class KeepPose : bool {
    Local,
    World
};

/// A named node of the scene graph with a transform and other components. Its parent owns it, and a scene owns the
/// roots. A tree that is in no scene is a template: it is never active, and whoever holds its root's Ptr owns it.
class SceneObject final : public Asset, public ComponentSearch {
public:
    static constexpr int LAYER_COUNT = 32;

    /// A new active object under `parent`, or a root of the active scene.
    static Handle<SceneObject> Create(std::string name = {}, const Handle<Transform>& parent = nullptr);
    /// A root that is in no scene. Build on it, then instantiate it, give it a parent or move it into a scene.
    static Ptr<SceneObject> CreateTemplate(std::string name = {});
    ~SceneObject() override;

    /// "Root/Child/Name".
    std::string Path() const;
    std::string ToString() const override { return Path(); }

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Components are created, enabled and disabled inside the call.
    void SetActive(bool active);
    /// Whether components attached to it are created now: it is active, or in a scene under a tree that is set up
    /// inactive.
    bool CreatesComponents() const;

    /// Adding a kind of Transform replaces the present one, and keeps its pose.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        const Ptr<T> component = Make<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    Handle<Component> AddComponent(const TypeInfo& type);
    Handle<Component> AddComponent(std::string_view registeredName);
    /// Adds a component that was made and set up beforehand.
    void Attach(const Ptr<Component>& component);

    const Handle<Transform>& GetTransform() const { return m_Transform; }
    /// The transform first. Valid until the next change; do not call out to other code while walking it.
    std::span<const Ptr<Component>> Components() const { return m_Components; }

    Handle<SceneObject> Parent() const { return m_Parent; }
    /// In sibling order. Valid until the next change; Transform::Children gives a copy.
    std::span<const Ptr<SceneObject>> Children() const { return m_Children; }
    /// Becomes the last child. None makes it a root of the scene that it is in.
    void SetParent(const Handle<SceneObject>& parent, KeepPose keep = KeepPose::World);
    /// True for the object itself, too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings.
    void SetSiblingIndex(int index);
    /// A child by name or a descendant by "a/b", active or not.
    Handle<SceneObject> Find(std::string_view path) const;

    /// None for a template.
    Handle<Scene> GetScene() const;
    /// Makes it a root of that scene.
    void MoveToScene(const Handle<Scene>& scene);
    /// Lets the tree that holds this object survive scene loads.
    void KeepAcrossScenes();

private:
    friend class ComponentSearch;
    friend class Scene;
    friend class Transform;
    friend class World;
    friend Handle<SceneObject> InstantiateInactive(const Handle<SceneObject>& original, const Handle<Transform>& parent,
                                                   KeepPose keep);
    template <class T, class... Args>
    friend Ptr<T> Make(Args&&... args);

    explicit SceneObject(std::string name);
    const SceneObject& SearchOrigin() const override { return *this; }

    std::vector<Ptr<SceneObject>>* Siblings() const;
    void Relink(SceneObject* parent, const Handle<Scene>& scene, KeepPose keep);
    void Unlink();
    /// Sets m_Parent, and the transform's link to the parent's.
    void LinkParent(SceneObject* parent);
    void RefreshActivity();
    /// Creates the components of its tree that wait for it, when the tree is set up inactive.
    void CreateWhileInactive();
    void CollectUncreated(std::vector<Ptr<Component>>& uncreated);
    void CollectActivityChanges(std::vector<Ptr<Component>>& changed);
    static void RefreshAll(std::vector<Ptr<Component>>& components);
    void ReplaceTransform(const Ptr<Transform>& transform);
    void CollectTree(std::vector<Ptr<SceneObject>>& objects);
    /// To the transform, and to the other components once they are created.
    void Notify(void (Component::*notice)());
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void DestroyNow();
    void DestroyNow(Component& component);
    static void Retire(std::span<const Ptr<Component>> components);

    SceneObject* m_Parent = nullptr; // cleared when the parent lets go
    std::vector<Ptr<SceneObject>> m_Children;
    /// The transform in m_Transform, which m_Components keeps: the hierarchy's walks reach it without checking the
    /// handle, beside the children. Null once the object is destroyed.
    Transform* m_OwnTransform = nullptr;
    Handle<Scene> m_Scene; // of a root
    std::vector<Ptr<Component>> m_Components;
    Handle<Transform> m_Transform;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDestroying = false;
    /// Its tree's components are created as they join a scene, though none is enabled until it is activated.
    bool m_IsSetUpInactive = false;
};

/// Destroys a scene object with its descendants, or one component, at the end of the frame; until then it can be
/// found and used. None is ignored.
void Destroy(const Handle<Object>& target);
/// After so many seconds of scaled time.
void Destroy(const Handle<Object>& target, float delay);
void DestroyImmediately(const Handle<Object>& target);

} // namespace Engine
