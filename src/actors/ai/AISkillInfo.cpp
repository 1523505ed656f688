/*
 * Tracks one skill slot's cool time and uses: Lock starts a use and sets its remaining time, and
 * refuses while the slot runs, cools down or is used up.
 */
#include "actors/ai/AISkillInfo.h"

#include "actors/character/Character.h"
#include "combat/status/CharacterStatus.h"
#include "data/skills/OptionMonsterSkillRecords.h"

namespace Velk::AI {

AISkillInfo::AISkillInfo(Ptr<ISkillModel> skill, int32_t maxUse)
    : SkillModel(std::move(skill)), AttackIdx(SkillModel ? SkillModel->GetAttackId() : 0), MaxUseLockCount(maxUse) {
    if (const auto* status = dynamic_cast<const OptionMonsterSkillStatusModel*>(SkillModel.Get())) {
        CoolTime = static_cast<float>(status->CoolTime);
    }
}

void AISkillInfo::Lock() {
    if (IsRunning || RemainingTime > 0 || IsUsedUp()) {
        return;
    }
    RemainingTime = std::max(0.0f, CoolTime);
    ++UseLockCount;
    ++m_UseSkillCountLog;
    IsRunning = true;
}

void AISkillInfo::UpdateCoolTime(const Character& owner) {
    const auto* status = dynamic_cast<const OptionMonsterSkillStatusModel*>(SkillModel.Get());
    if (!status) {
        return;
    }
    const Ptr<CharacterStatus>& ownerStatus = owner.Status();
    // Computed anew from the skill's own value, so repeated calls do not add up; a RemainingTime
    // already set stays as it is.
    CoolTime = (ownerStatus ? ownerStatus->TotalOpmonSkillCoolTime() : 0.0f) + static_cast<float>(status->CoolTime);
}

// IsRunning stays, so a running slot still refuses Lock.
void AISkillInfo::ResetUseCount() {
    UseLockCount = 0;
    RemainingTime = 0;
}

} // namespace Velk::AI
