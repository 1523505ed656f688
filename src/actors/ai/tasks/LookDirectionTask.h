/*
 * Declares a one-shot task that turns the owner, with the parameters that feed its bindings. The
 * bindings are tied to the parameter slots by name, so a key and its slot must change together.
 */
#pragma once

#include "actors/ai/AINode.h"
#include "actors/ai/DirectionType.h"

namespace Velk::AI {

struct LookDirectionTaskParam;

/// Turns the owner to a direction, and may hold that facing with turn limits while its motion plays.
class LookDirectionTask final : public InstantTask<LookDirectionTaskParam> {
    void InitializeTask() override;
    bool DoTask() override;

    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    OwnerAccessor m_Owner;
    ControllerAccessor m_AICtrl;
    ParameterBinding<DirectionType> m_Direction = "Direction";
    ParameterBinding<bool> m_IsSequenceLock = "IsSequenceLock";
    ParameterBinding<float> m_AngleLeft = "AngleLeft";
    ParameterBinding<float> m_AngleRight = "AngleRight";
    ParameterBinding<float> m_AngleFrame = "AngleFrame";
    // Filled by DoTask for a fixed direction; left alone when the target is chased.
    Vector3 m_DirVector;
};

struct LookDirectionTaskParam final : ParamOf<LookDirectionTask, TaskParam> {
    OverridableBase Owner = OwnerKey();
    OverridableBase AICtrl = ControllerKey();
    DirectionType Direction = DirectionType::Forward;
    bool isSequenceLock = false;
    // In degrees, and read only under the lock, as are the two below.
    float AngleLeft = -180;
    float AngleRight = 180;
    float AngleFrame = 3;
};

} // namespace Velk::AI
