#pragma once

#include "engine/scene/Component.h"
#include "framework/binding/model/ViewModel.h"

namespace Nivora::DataBinding {

class ContextBinder;

/// Makes contexts with sample content, to preview a layout without game data.
namespace MockContext {

/// A view model of the class, set up. Throws for a class that is not one.
Ptr<ViewModel> CreateContext(const TypeInfo& type);
/// CreateContext; or without a type, a DynamicViewModel that is made up from the target's layout.
Ptr<ViewModel> Create(TypeRef type, const Handle<ContextBinder>& target = nullptr);

template <std::derived_from<ViewModel> T>
Ptr<T> Create(const Handle<ContextBinder>& target = nullptr) {
    return Create(TypeOf<T>(), target).template Cast<T>();
}

/// A default object of the class, set up if it is a view model.
Ptr<Object> CreateInstance(const TypeInfo& type);
/// Runs the setup methods, fills the empty collections and sets up the child view models.
void SetupContext(ViewModel& context);

} // namespace MockContext

} // namespace Nivora::DataBinding
