/*
 * Finds the transform that a merge point's button follows and passes the merge events on to their
 * subscribers.
 */
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickInfo.h"

#include "actors/character/Character.h"
#include "engine/scene/SceneObject.h"

namespace Velk {

MergeMountMonsterGimmickInfo::MergeMountMonsterGimmickInfo(int32_t id, const Handle<Character>& character) : Id(id) {
    // Without a character CharacterUINode stays empty, and IsValid is false.
    if (!character)
        return;
    // Inactive nodes are searched too, and the first one with the name wins; returning from inside
    // the loop keeps the fallback below from replacing it.
    for (const Handle<Transform>& node :
         character->GetTransform()->GetComponentsInChildren<Transform>(Inactive::Include))
        if (node->GetSceneObject()->Name() == UI_NODE_NAME) {
            CharacterUINode = node;
            return;
        }
    // A model without the node has its button over the monster's own place, raised by the offset.
    CharacterUINode = character->GetTransform();
}

void MergeMountMonsterGimmickInfo::InvokeMergeFail(const Action<>& onComplete) const {
    if (onMergeFail)
        onMergeFail.Invoke(onComplete);
}

void MergeMountMonsterGimmickInfo::InvokeStartMerge() const {
    if (onStartMerge)
        onStartMerge.Invoke();
}

void MergeMountMonsterGimmickInfo::InvokeStartMergeUIEffect() const {
    if (onStartMergeUIEffect)
        onStartMergeUIEffect.Invoke();
}

void MergeMountMonsterGimmickInfo::InvokeFinishMergeUIEffect() const {
    if (onFinishMergeUIEffect)
        onFinishMergeUIEffect.Invoke();
}

} // namespace Velk
