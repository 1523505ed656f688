/*
 * Turns the owner once and reports success or failure at once. DoTask either lets the look follow
 * the current target, or works out a fixed direction, drops the target and hands the vector to the
 * look. The sequence lock and its turn limits are written last, so a direction that can't be found
 * leaves the look as it was.
 */
#include "actors/ai/tasks/LookDirectionTask.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/movement/LookDirection.h"
#include "actors/targeting/Targeting.h"
#include "framework/visualscripting/Slots.h"

namespace Velk::AI {

VELK_REGISTER(LookDirectionTaskParam) {
    RegisterBehaviour(type, {"AI/タスク/向き", "指定の方向を向きます"});
    VELK_SLOT(Owner);
    VELK_SLOT(AICtrl);
    VELK_SLOT(Direction);
    VELK_FIELD(isSequenceLock).With(Nivora::VisualScripting::SlotAttribute{"IsSequenceLock"});
    VELK_SLOT(AngleLeft);
    VELK_SLOT(AngleRight);
    VELK_SLOT(AngleFrame);
}

namespace {

constexpr float DEG_TO_RAD = 3.14159265f / 180;

} // namespace

void LookDirectionTask::InitializeTask() {
    m_Owner.Attach(GetParam()->Owner);
    m_AICtrl.Attach(GetParam()->AICtrl);
}

bool LookDirectionTask::DoTask() {
    Character* const owner = m_Owner.Peek(*this);
    // An owner that can't move may still turn while it is attacking.
    if (!owner || (!owner->CanMove() && owner->State() != CharacterState::Attack)) {
        return false;
    }
    const Ptr<LookDirection>& look = owner->Look();
    if (!look) {
        return false;
    }
    const DirectionType direction = m_Direction.Resolve(*this);
    if (direction == DirectionType::ChaseTarget) {
        look->UseTarget = true;
    } else {
        const ITargetable* target = AsTargetable(m_Target.Get(*this));
        AIController* const ctrl = m_AICtrl.Peek(*this);
        // The target may be null here, since some directions may need only the owner or the
        // controller.
        if (!DirectionTypeExtensions::TryGetDirection(direction, m_DirVector, *owner,
                                                      target ? target->GetTransform() : nullptr, ctrl)) {
            return false;
        }
        look->UseTarget = false;
        if (const Ptr<Targeting>& targeting = owner->GetTargeting()) {
            targeting->UnsetTarget();
        }
        look->SetDirection(m_DirVector, false);
    }
    const bool isLock = m_IsSequenceLock.Resolve(*this);
    look->IsSequenceLookDirectionLock = isLock;
    // Without the lock, the limits already in the look stay as they are.
    if (isLock) {
        look->EnableLimit = true;
        // The default of 3 gives 3 * 30 = 90 degrees, about 1.571 radians.
        look->limitAnglePerSec = m_AngleFrame.Resolve(*this) * 30 * DEG_TO_RAD;
        look->leftLimitCos = std::cos(m_AngleLeft.Resolve(*this) * DEG_TO_RAD);
        look->rightLimitCos = std::cos(m_AngleRight.Resolve(*this) * DEG_TO_RAD);
    }
    return true;
}

} // namespace Velk::AI
