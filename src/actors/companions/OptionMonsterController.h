#pragma once

#include "actors/ai/AIController.h"
#include "actors/ai/AISkillInfo.h"

namespace Velk {

/// The AI controller of a companion monster, on the companion's scene object: it comes out beside the leader to use
/// its main skill and vanishes again.
class OptionMonsterController : public AI::AIController {
public:
    /// The unit that takes the companion owns it from now on; its passive skills set the skills' cool times.
    void SetOwnerPlayer(const Handle<Character>& /*owner*/, int32_t /*unitNo*/) {
        VELK_PENDING("OptionMonsterController::SetOwnerPlayer");
    }
    /// Counts the main skill as never used, as a change of unit or a revive does.
    void ResetMainSkillUseCount() { VELK_PENDING("OptionMonsterController::ResetMainSkillUseCount"); }
    /// Places the companion beside the leader, on the ground.
    void WarpToPlayer() { VELK_PENDING("OptionMonsterController::WarpToPlayer"); }
    /// The companion's main skill with its use lock count; none before it is set up.
    Ptr<AI::AISkillInfo> GetMainSkill() const {
        VELK_PENDING("OptionMonsterController::GetMainSkill");
        return nullptr;
    }
    /// Hides the companion at once, ending what it does.
    void Vanish() { VELK_PENDING("OptionMonsterController::Vanish"); }
    /// Turns the companion to its target.
    void LookToTarget() { VELK_PENDING("OptionMonsterController::LookToTarget"); }
    /// Warps the companion to a free point around its target character; false when there is none.
    bool TryWarpToPointAroundTarget() {
        VELK_PENDING("OptionMonsterController::TryWarpToPointAroundTarget");
        return false;
    }
    /// Whether a skill is reserved for the companion's next appearance.
    bool IsReserveSkill() const {
        VELK_PENDING("OptionMonsterController::IsReserveSkill");
        return false;
    }

private:
    VELK_REFLECT(OptionMonsterController);
};

} // namespace Velk
