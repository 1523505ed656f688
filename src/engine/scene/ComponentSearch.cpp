/*
 * Walks an object's components, its descendants or its ancestors, and hands each component to a
 * visitor until one returns true. The search templates pass their result through an untyped
 * pointer, so one walk serves every type searched for.
 */
#include "engine/scene/ComponentSearch.h"

#include "engine/scene/Component.h"

namespace Engine {
namespace {

template <class F>
bool VisitOwn(const SceneObject& object, const F& visit) {
    return std::ranges::any_of(object.Components(), [&](const Ptr<Component>& each) { return visit(*each.Get()); });
}

template <class F>
bool VisitTree(const SceneObject& object, Inactive inactive, const F& visit) {
    return VisitOwn(object, visit) || std::ranges::any_of(object.Children(), [&](const Ptr<SceneObject>& child) {
               // An inactive child is skipped with its whole subtree, so an active grandchild
               // below it is not found either. The starting object is visited whatever its own
               // state.
               return (inactive == Inactive::Include || child->IsActiveSelf()) && VisitTree(*child, inactive, visit);
           });
}

} // namespace

Handle<Component> ComponentSearch::GetComponent(const TypeInfo& type) const {
    for (const Ptr<Component>& component : SearchOrigin().Components()) {
        if (type.IsInstance(component.Get())) {
            return component;
        }
    }
    return nullptr;
}

void ComponentSearch::Visit(Scope scope, Inactive inactive, Visitor visitor, void* result) const {
    const auto visit = [=](Object& component) { return visitor(component, result); };
    const SceneObject& origin = SearchOrigin();
    switch (scope) {
    case Scope::Self:
        VisitOwn(origin, visit);
        return;
    case Scope::Down:
        VisitTree(origin, inactive, visit);
        return;
    case Scope::Up:
        for (const SceneObject* object = &origin; object; object = object->m_Parent) {
            // An inactive object is passed over without ending the climb, so an active ancestor
            // further up can still match.
            if ((inactive == Inactive::Include || object->IsActiveInHierarchy()) && VisitOwn(*object, visit)) {
                return;
            }
        }
    }
}

} // namespace Engine
