#pragma once

#include "framework/binding/binders/Binder.h"

namespace Nivora::DataBinding {

/// Shows a copy of a template, bound to the property's view model, for as long as the property holds one.
class ContextBinderCreatePrefab final : public Binder<Ptr<IContext>> {
private:
    VELK_REFLECT(ContextBinderCreatePrefab);

    void OnValueChanged(const Ptr<IContext>& context) override;

    Handle<SceneObject> _prefab;
    Handle<ContextBinder> _instance;
};

} // namespace Nivora::DataBinding
