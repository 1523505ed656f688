#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/model/ViewModel.h"

namespace Nivora::DataBinding {

class ContextBinder;
class IBinder;

/// A view model that is made up from the binders of a layout, to preview that without game data.
class DynamicViewModel final : public ViewModel {
public:
    /// Publishes a member for each binder that works on the root's context. A path that is used twice throws.
    void Register(const ContextBinder& root);

    /// An unknown name throws.
    const TypeInfo& GetPropertyType(std::string_view name);
    const TypeInfo& GetCollectionType(std::string_view name);

private:
    void Register(const ContextBinder& root, const SceneObject& current);
    void AddProperty(const IBinder& binder);
    void AddCollection(const IBinder& binder);

    std::vector<std::unique_ptr<PropertyBase>> m_MadeProperties;
    std::vector<std::unique_ptr<CollectionBase>> m_MadeCollections;
};

/// Marks a layout that is being previewed.
class RuntimeDesignMode final : public Component {};

} // namespace Nivora::DataBinding
