/*
 * Switches the look of a damageable object by stage number, playing a stage's effect at the
 * position of the object it shows. The stage number, the stage list and the safe-state list are
 * set up in the scene data, and LoadEffects fetches the effects that ChangeState later plays by
 * name.
 */
#include "ingame/gimmicks/defense/StatusHolderGimmickObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {

VELK_REGISTER(StatusHolderGimmickObject::StateObject) {
    VELK_FIELDS(no, obj, effectName);
}

VELK_REGISTER(StatusHolderGimmickObject::SafeStateActiveSetting) {
    VELK_FIELDS(isActivate, obj);
}

VELK_REGISTER(StatusHolderGimmickObject) {
    VELK_FIELDS(m_StateObjects, m_StatusUIBase, m_SafeStateSettings, m_CurrentStateNo);
}

void StatusHolderGimmickObject::ChangeState(int32_t no) {
    if (no == m_CurrentStateNo)
        return;
    Handle<SceneObject> shown;
    const std::string* effectName = nullptr;
    // Everything is hidden first and the match is shown after the loop, so an object shared by
    // several entries is not hidden again by a later one. With duplicate numbers the last entry
    // wins.
    for (const StateObject& state : m_StateObjects) {
        if (state.no == no) {
            shown = state.obj;
            effectName = &state.effectName;
        }
        if (state.obj)
            state.obj->SetActive(false);
    }
    if (shown) {
        shown->SetActive(true);
        if (effectName && !effectName->empty() && EffectManager::IsValid())
            EffectManager::I()->Play(EffectManager::NameToHash(*effectName), shown->GetTransform()->Position());
    }
    m_CurrentStateNo = no;
}

// Works on its own list and leaves the current stage number as it is.
void StatusHolderGimmickObject::SetSafeState() {
    for (const SafeStateActiveSetting& setting : m_SafeStateSettings) {
        if (setting.obj)
            setting.obj->SetActive(setting.isActivate);
    }
}

Ptr<Future<EffectManager::Holders>> StatusHolderGimmickObject::LoadEffects() {
    std::vector<std::string> names;
    for (const StateObject& state : m_StateObjects) {
        if (!state.effectName.empty())
            names.push_back(state.effectName);
    }
    const auto loaded = Make<Future<EffectManager::Holders>>();
    // Completes at once with no holders, so that a caller awaiting the result does not wait
    // forever.
    if (!EffectManager::IsValid()) {
        loaded->Success({});
        return loaded;
    }
    EffectManager::I()->LoadEffect(
        std::move(names), {this, [loaded](const EffectManager::Holders& holders) { loaded->Success(holders); }});
    return loaded;
}

} // namespace Velk
