#include "framework/binding/binders/ContextBinderCreatePrefab.h"

#include "framework/binding/binders/ContextHelper.h"

namespace Nivora::DataBinding {

VELK_REGISTER(ContextBinderCreatePrefab) {
    VELK_FIELDS(_prefab);
}

void ContextBinderCreatePrefab::OnValueChanged(const Ptr<IContext>& context) {
    if (context && _instance) {
        _instance->SetContext(context);
    } else if (context) {
        const Handle<Transform> parent = GetTransform();
        const Handle<SceneObject> copy = ContextHelper::InstanciatePrefabWithBindContext(
            _prefab, context, parent->Position(), parent->Rotation(), parent);
        _instance = copy->GetComponent<ContextBinder>();
    } else if (_instance) {
        Destroy(std::exchange(_instance, nullptr)->GetSceneObject());
    }
}

} // namespace Nivora::DataBinding
