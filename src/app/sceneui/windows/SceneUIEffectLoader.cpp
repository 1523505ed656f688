/*
 * Gathers the effects found in a layout, and those its components ask for through
 * IRequirePreLoadUIEffect, into one set and loads them together.
 */
#include "app/sceneui/windows/SceneUIEffectLoader.h"

#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

VELK_REGISTER(UISceneEffectPrefabHolder) {
    VELK_FIELDS(m_LoadRequireObjects);
}

UIEffectSet::Controllers UISceneEffectPrefabHolder::GetEffects() const {
    UIEffectSet::Controllers effects;
    for (const Handle<SceneObject>& object : m_LoadRequireObjects)
        std::ranges::copy(object->GetComponentsInChildren<UIEffectController>(), std::back_inserter(effects));
    return effects;
}

Routine SceneUIEffectLoader::Load(Handle<SceneObject> targetObject) {
    // A null target ends the routine at once and leaves the set as it was.
    if (!targetObject)
        co_return;
    m_Effects->Add(UIEffectSet::Under(targetObject));
    // Inactive children are searched too, so a component on a part that is still hidden is asked
    // as well.
    for (const auto& requirer : targetObject->GetComponentsInChildren<IRequirePreLoadUIEffect>(Inactive::Include))
        m_Effects->Add(requirer->GetEffects());
    co_await m_Effects->Load();
}

} // namespace Velk
