#include "engine/scene/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/containers/LentVector.h"
#include "engine/scene/ComponentChanges.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/private/Graveyard.h"
#include "engine/scene/private/LayerChange.h"
#include "engine/scene/private/SetUpInactive.h"

namespace Engine {
namespace {

/// The children that an object keeps room for once it has one, so that a hit volume or an effect put under a bone for
/// a moment allocates nothing.
constexpr std::size_t KEPT_CHILDREN = 4;

LayerChangeHook layerChangeHook = nullptr;
const ProcessReset reset([] {
    Detail::componentChanges = 0;
    Detail::hierarchyChanges = 0;
});

/// A stable insertion sort of the components by their orders, which stand beside them: std::stable_sort takes a
/// buffer, and showing and hiding must allocate nothing.
void SortByOrder(std::vector<Ptr<Component>>& components, std::vector<int>& orders) {
    for (std::size_t next = 1; next < orders.size(); ++next) {
        if (orders[next - 1] <= orders[next]) {
            continue;
        }
        const auto end = orders.begin() + static_cast<std::ptrdiff_t>(next);
        const auto place = std::upper_bound(orders.begin(), end, *end);
        const std::ptrdiff_t at = place - orders.begin();
        std::rotate(place, end, end + 1);
        std::rotate(components.begin() + at, components.begin() + static_cast<std::ptrdiff_t>(next),
                    components.begin() + static_cast<std::ptrdiff_t>(next) + 1);
    }
}

} // namespace

namespace Detail {
std::uint64_t componentChanges = 0;
std::uint64_t transformsRetired = 0;
std::uint64_t hierarchyChanges = 0;
std::size_t setUpInactiveObjects = 0;
} // namespace Detail

void SetLayerChangeHook(LayerChangeHook hook) {
    layerChangeHook = hook;
}

VELK_REGISTER(SceneObject) {
    VELK_METHODS(SetActive);
}

SceneObject::SceneObject(std::string name) {
    SetName(std::move(name));
    AddComponent<Transform>();
}

SceneObject::~SceneObject() {
    if (m_IsSetUpInactive) {
        --Detail::setUpInactiveObjects;
    }
    if (m_OwnTransform) {
        m_OwnTransform->m_Holder = nullptr;
    }
    for (const Ptr<SceneObject>& child : m_Children) {
        child->LinkParent(nullptr);
    }
}

Handle<SceneObject> SceneObject::Create(std::string name, const Handle<Transform>& parent) {
    const Ptr<SceneObject> object = CreateTemplate(std::move(name));
    object->Relink(parent ? parent->GetSceneObject().Get() : nullptr, Scene::Active(), KeepPose::Local);
    return object;
}

Ptr<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return Make<SceneObject>(std::move(name));
}

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + Name() : Name();
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        throw OutOfRangeException("There is no layer " + std::to_string(layer));
    }
    if (std::exchange(m_Layer, layer) != layer && layerChangeHook) {
        layerChangeHook(*this);
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_IsActiveSelf, active) != active) {
        RefreshActivity();
        if (active) {
            CreateWhileInactive();
        }
    }
}

bool SceneObject::CreatesComponents() const {
    if (m_IsActiveInHierarchy || Detail::setUpInactiveObjects == 0) {
        return m_IsActiveInHierarchy;
    }
    // As if the tree set up inactive were active: an object inactive of its own below it waits to be activated.
    for (const SceneObject* each = this; each; each = each->m_Parent) {
        if (each->m_IsSetUpInactive) {
            return static_cast<bool>(each->GetScene());
        }
        if (!each->m_IsActiveSelf) {
            return false;
        }
    }
    return false;
}

void SceneObject::CreateWhileInactive() {
    if (m_IsActiveInHierarchy || m_IsDestroying || !CreatesComponents()) {
        return;
    }
    // Lent, as in each pass over a tree's components, so that showing, hiding and moving objects allocate nothing.
    LentVector<Ptr<Component>> uncreated;
    CollectUncreated(*uncreated);
    RefreshAll(*uncreated);
}

void SceneObject::CollectUncreated(std::vector<Ptr<Component>>& uncreated) {
    for (const Ptr<Component>& component : m_Components) {
        if (!component->m_IsCreated) {
            uncreated.push_back(component);
        }
    }
    for (const Ptr<SceneObject>& child : m_Children) {
        if (child->m_IsActiveSelf) {
            child->CollectUncreated(uncreated);
        }
    }
}

Handle<Component> SceneObject::AddComponent(const TypeInfo& type) {
    const Ptr<Component> component = type.Create().Cast<Component>();
    Attach(component);
    return component;
}

Handle<Component> SceneObject::AddComponent(std::string_view registeredName) {
    return AddComponent(TypeRegistry::Get(registeredName));
}

void SceneObject::Attach(const Ptr<Component>& component) {
    if (m_IsDestroying) {
        throw InvalidOperationException("Cannot add a component to " + Path() + ", which is destroyed");
    }
    if (component->m_SceneObject || component->IsDestroyed()) {
        throw InvalidOperationException(component->ToString() + " is attached already");
    }
    component->m_SceneObject = this;
    ++Detail::componentChanges;
    // By its registered class: the runtime's cast would walk a component's whole hierarchy of bases.
    if (component->GetTypeInfo().IsA(TypeOf<Transform>())) {
        ReplaceTransform(Ptr<Transform>(component.GetObject(), static_cast<Transform*>(component.Get())));
    } else {
        m_Components.push_back(component);
    }
    component->Refresh();
}

void SceneObject::ReplaceTransform(const Ptr<Transform>& transform) {
    const Ptr<Transform> old = std::exchange(m_Transform, transform).Pin();
    m_Components.insert(m_Components.begin(), transform);
    m_OwnTransform = transform.Get();
    transform->m_Holder = this;
    Transform* parent = m_Parent ? m_Parent->m_OwnTransform : nullptr;
    if (old && parent && old->m_ParentTransform == parent) {
        // In the old one's place among its siblings.
        parent->LinkHolderChildren();
    } else {
        if (old) {
            old->UnlinkFromParent();
        }
        transform->LinkParent(parent);
    }
    if (old) {
        transform->m_LocalPosition = old->m_LocalPosition;
        transform->m_LocalRotation = old->m_LocalRotation;
        transform->m_LocalScale = old->m_LocalScale;
        transform->m_IsUnscaled = old->m_IsUnscaled;
        transform->ForgetPlain();
        // The children, still the old one's for this, are invalidated with it.
        old->Invalidate();
        old->m_FirstChild = nullptr;
        old->m_LastChild = nullptr;
        old->m_ParentTransform = nullptr;
        old->m_PreviousSibling = nullptr;
        old->m_NextSibling = nullptr;
    }
    transform->LinkHolderChildren();
    if (old) {
        DestroyNow(*old);
        old->m_Holder = nullptr;
        ++Detail::transformsRetired;
    }
}

void SceneObject::SetParent(const Handle<SceneObject>& parent, KeepPose keep) {
    if (parent.Get() != m_Parent) {
        Relink(parent.Get(), GetScene(), keep);
    }
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

int SceneObject::SiblingIndex() const {
    const std::vector<Ptr<SceneObject>>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this, &Ptr<SceneObject>::Get) - siblings->begin())
                    : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<Ptr<SceneObject>>* siblings = Siblings();
    if (!siblings) {
        return;
    }
    const auto from = siblings->begin() + SiblingIndex();
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) {
        return;
    }
    const auto moveWithin = [](auto begin, auto from, auto to) {
        from < to ? std::rotate(begin + from, begin + from + 1, begin + to + 1)
                  : std::rotate(begin + to, begin + from, begin + from + 1);
    };
    moveWithin(siblings->begin(), from - siblings->begin(), to - siblings->begin());
    ++Detail::hierarchyChanges;
    if (m_Parent && m_Parent->m_OwnTransform) {
        // The parent's list of child transforms keeps the order of its children.
        m_Parent->m_OwnTransform->LinkHolderChildren();
    }
    if (m_Parent) {
        m_Parent->NotifyChildrenChanged();
    }
}

Handle<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.empty()) {
        return const_cast<SceneObject*>(this);
    }
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const Ptr<SceneObject>& child : m_Children) {
        if (const Handle<SceneObject> found = child->Name() == name ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Handle<Scene> SceneObject::GetScene() const {
    return m_Parent ? m_Parent->GetScene() : m_Scene;
}

void SceneObject::MoveToScene(const Handle<Scene>& scene) {
    if (m_Parent || m_Scene != &*scene) {
        Relink(nullptr, scene, KeepPose::World);
    }
}

void SceneObject::KeepAcrossScenes() {
    m_Parent ? m_Parent->KeepAcrossScenes() : MoveToScene(Scene::Persistent());
}

std::vector<Ptr<SceneObject>>* SceneObject::Siblings() const {
    return m_Parent ? &m_Parent->m_Children : m_Scene ? &m_Scene->m_Roots : nullptr;
}

void SceneObject::Relink(SceneObject* parent, const Handle<Scene>& scene, KeepPose keep) {
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentException(Path() + " cannot become a child of itself");
    }
    if (parent && parent->m_IsDestroying) {
        throw InvalidOperationException("Cannot add a child to " + parent->Path() + ", which is destroyed");
    }
    if (m_IsDestroying) {
        return;
    }
    ++Detail::hierarchyChanges;
    const Ptr<SceneObject> self = this;
    const Ptr<SceneObject> oldParent = m_Parent;
    const Ptr<SceneObject> newParent = parent;
    if (keep == KeepPose::World && oldParent != newParent) {
        m_Transform->ExpressUnder(parent ? parent->m_Transform.Get() : nullptr);
    }
    const Handle<Scene> newScene = parent ? nullptr : scene;
    Unlink();
    LinkParent(parent);
    m_Scene = newScene;
    if (std::vector<Ptr<SceneObject>>* siblings = Siblings()) {
        if (siblings->capacity() < KEPT_CHILDREN)
            siblings->reserve(KEPT_CHILDREN);
        siblings->push_back(self);
    } else {
        World::FreeAfterFrame(self);
    }
    m_Transform->Invalidate();
    if (keep == KeepPose::World) {
        // A kind of transform that derives its position from its parent learns it again under the new one.
        m_Transform->SetLocalPosition(Vector3(m_Transform->LocalPosition()));
    }

    // Activity comes first, so that the notices find the tree as it now is.
    {
        LentVector<Ptr<Component>> changed;
        CollectActivityChanges(*changed);
        if (oldParent != newParent) {
            NotifyParentChanged();
        }
        RefreshAll(*changed);
    }
    if (!m_IsActiveInHierarchy) {
        // In a tree that is set up inactive, components are created as they would be in an active one.
        CreateWhileInactive();
    }
    for (const Ptr<SceneObject>& each : {oldParent, newParent}) {
        if (each) {
            each->NotifyChildrenChanged();
        }
    }
}

void SceneObject::Unlink() {
    if (std::vector<Ptr<SceneObject>>* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    LinkParent(nullptr);
    m_Scene = nullptr;
}

void SceneObject::LinkParent(SceneObject* parent) {
    m_Parent = parent;
    if (m_OwnTransform) {
        m_OwnTransform->LinkParent(parent ? parent->m_OwnTransform : nullptr);
    }
}

void SceneObject::RefreshActivity() {
    LentVector<Ptr<Component>> changed;
    CollectActivityChanges(*changed);
    RefreshAll(*changed);
}

void SceneObject::CollectActivityChanges(std::vector<Ptr<Component>>& changed) {
    const bool isActive = m_IsActiveSelf && (m_Parent ? m_Parent->m_IsActiveInHierarchy : static_cast<bool>(m_Scene));
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive) {
        return;
    }
    if (m_IsSetUpInactive && isActive) {
        // Once shown, it creates components only while it is active, as any other tree.
        m_IsSetUpInactive = false;
        --Detail::setUpInactiveObjects;
    }
    changed.insert(changed.end(), m_Components.begin(), m_Components.end());
    for (const Ptr<SceneObject>& child : m_Children) {
        child->CollectActivityChanges(changed);
    }
}

void SceneObject::RefreshAll(std::vector<Ptr<Component>>& components) {
    for (const Ptr<Component>& component : components) {
        if (!component->m_SceneObject || !component->m_SceneObject->m_IsActiveInHierarchy) {
            component->StopAllRoutines();
        }
    }
    // The components come in hierarchy order, mostly of one step order: each one's order is asked once, and a list
    // already in order is left as it is.
    static std::vector<int> orders;
    orders.clear();
    bool isSorted = true;
    for (const Ptr<Component>& component : components) {
        const int order = component->StepOrder();
        isSorted = isSorted && (orders.empty() || orders.back() <= order);
        orders.push_back(order);
    }
    if (!isSorted) {
        SortByOrder(components, orders);
    }
    for (const Ptr<Component>& component : components) {
        component->Refresh();
    }
}

void SceneObject::CollectTree(std::vector<Ptr<SceneObject>>& objects) {
    objects.push_back(this);
    for (const Ptr<SceneObject>& child : m_Children) {
        child->CollectTree(objects);
    }
}

// Notices walk by index, since a component may add or remove others.

void SceneObject::Notify(void (Component::*notice)()) {
    for (std::size_t index = 0; index < m_Components.size(); ++index) {
        if (Component* component = m_Components[index].Get(); component->m_IsCreated || index == 0) {
            RunLogged(component, [=] { (component->*notice)(); });
        }
    }
}

void SceneObject::NotifyParentChanged() {
    Notify(&Component::WhenParentChanged);
    for (std::size_t index = 0; index < m_Children.size(); ++index) {
        m_Children[index]->NotifyParentChanged();
    }
}

void SceneObject::NotifyChildrenChanged() {
    if (!m_IsDestroying) {
        Notify(&Component::WhenChildrenChanged);
    }
}

void SceneObject::DestroyNow() {
    if (m_IsDestroying) {
        return;
    }
    const Detail::DestructionScope running;
    LentVector<Ptr<SceneObject>> lent;
    std::vector<Ptr<SceneObject>>& objects = *lent;
    CollectTree(objects);
    for (const Ptr<SceneObject>& object : objects) {
        object->m_IsDestroying = true;
    }
    // From here on no component joins or leaves the tree, so each step walks the objects' own lists, reaching every
    // component before the next step begins. By index, reading each list again: a notice that destroys an ancestor
    // makes that destruction take the rest of the tree over, and it empties the lists.
    const auto eachComponent = [&objects](auto&& step) {
        for (const Ptr<SceneObject>& object : objects) {
            for (std::size_t index = 0; index < object->m_Components.size(); ++index) {
                step(*object->m_Components[index]);
            }
        }
    };
    eachComponent([](Component& component) {
        component.m_IsDestroying = true;
        component.StopAllRoutines();
    });
    eachComponent([](Component& component) { component.Refresh(); });
    eachComponent([](Component& component) { component.NotifyDestroyed(); });

    const Ptr<SceneObject> parent = m_Parent;
    Unlink();
    ++Detail::hierarchyChanges;
    for (Ptr<SceneObject>& object : objects) {
        for (const Ptr<Component>& component : object->m_Components) {
            component->Expire();
        }
        Detail::Bury(object->m_Components);
        object->Expire();
        object->m_IsActiveInHierarchy = false;
        object->LinkParent(nullptr);
        object->m_Children.clear();
        if (object->m_OwnTransform) {
            object->m_OwnTransform->m_Holder = nullptr;
            object->m_OwnTransform = nullptr;
        }
        Detail::Bury(std::move(object));
    }
    // Once they are all destroyed, before anything else is told.
    ++Detail::transformsRetired;
    if (parent) {
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::DestroyNow(Component& component) {
    if (m_Transform == &component) {
        throw InvalidOperationException("The transform of " + Path() + " goes only with its scene object");
    }
    if (!component.m_IsDestroying) {
        const Ptr<Component> retired = &component;
        Retire({&retired, 1});
        std::erase(m_Components, retired);
        ++Detail::componentChanges;
    }
}

void SceneObject::Retire(std::span<const Ptr<Component>> components) {
    for (const Ptr<Component>& component : components) {
        component->m_IsDestroying = true;
        component->StopAllRoutines();
    }
    for (const Ptr<Component>& component : components) {
        component->Refresh();
    }
    for (const Ptr<Component>& component : components) {
        component->NotifyDestroyed();
    }
    for (const Ptr<Component>& component : components) {
        component->Expire();
        World::FreeAfterFrame(component);
    }
}

} // namespace Engine
