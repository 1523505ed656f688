#pragma once

#include "engine/core/CachedCast.h"
#include "engine/core/TypeInfo.h"

namespace Engine {

class Component;
class SceneObject;

enum class Inactive : bool {
    Skip,
    Include
};

/// Finds components by class or interface, from a scene object or from any component on it.
class ComponentSearch {
public:
    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Scope::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Scope::Self, Inactive::Include);
    }

    /// On this object or a descendant, depth first. Whether this object and its ancestors are active plays no part.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Down, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Down, inactive);
    }
    /// The same into a list that is emptied first and keeps its room, for a search made often.
    template <class T>
    void GetComponentsInChildren(std::vector<Handle<T>>& found, Inactive inactive = Inactive::Skip) const {
        found.clear();
        Collect(Scope::Down, inactive, found);
    }

    /// On this object or an ancestor, nearest first. Skip passes over objects that are not active in the hierarchy.
    template <class T>
    Handle<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Up, inactive);
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Up, inactive);
    }

    Handle<Component> GetComponent(const TypeInfo& type) const;

protected:
    ~ComponentSearch() = default;

private:
    enum class Scope {
        Self,
        Down,
        Up
    };
    /// Returns true to end the search.
    using Visitor = bool (*)(Object& component, void* result);

    virtual const SceneObject& SearchOrigin() const = 0;
    void Visit(Scope scope, Inactive inactive, Visitor visitor, void* result) const;

    template <class T>
    Handle<T> First(Scope scope, Inactive inactive) const {
        T* found = nullptr;
        const Visitor keep = [](Object& component, void* result) {
            return (*static_cast<T**>(result) = CachedCast<T>(&component)) != nullptr;
        };
        Visit(scope, inactive, keep, &found);
        return found;
    }

    template <class T>
    std::vector<Handle<T>> All(Scope scope, Inactive inactive) const {
        std::vector<Handle<T>> found;
        Collect(scope, inactive, found);
        return found;
    }

    template <class T>
    void Collect(Scope scope, Inactive inactive, std::vector<Handle<T>>& found) const {
        const Visitor collect = [](Object& component, void* result) {
            if (T* match = CachedCast<T>(&component)) {
                static_cast<std::vector<Handle<T>>*>(result)->push_back(match);
            }
            return false;
        };
        Visit(scope, inactive, collect, &found);
    }
};

} // namespace Engine
