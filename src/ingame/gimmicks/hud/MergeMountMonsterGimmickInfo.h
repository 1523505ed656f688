#pragma once

#include "engine/scene/Transform.h"

namespace Velk {

class Character;

/// A merge point as the HUD sees it: the node its button follows, and the events between the point and the HUD.
class MergeMountMonsterGimmickInfo final : public Object {
public:
    static constexpr const char* UI_NODE_NAME = "c_move";

    /// Finds the node among the monster's transforms by its name.
    MergeMountMonsterGimmickInfo(int32_t id, const Handle<Character>& character);

    bool IsValid() const { return static_cast<bool>(CharacterUINode); }
    /// Each tells its listeners, when there are any.
    void InvokeMergeFail(const Action<>& onComplete) const;
    void InvokeStartMerge() const;
    void InvokeStartMergeUIEffect() const;
    void InvokeFinishMergeUIEffect() const;

    int32_t Id = 0;
    Handle<Transform> CharacterUINode;
    /// 0: none.
    float overrideMenuPositionOffsetY = 0;
    Action<Action<>> onMergeFail;
    Action<> onStartMerge;
    Action<> onStartMergeUIEffect;
    Action<> onFinishMergeUIEffect;
};

} // namespace Velk
