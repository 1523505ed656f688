#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

class AttackData;
class IPassiveSkillStatus;
struct AdditionalEffectModel;
struct HitProcessInfo;

/// The passive skills of a character in battle, and their status.
class PassiveSkillModule : public CharacterModule {
public:
    /// Lets the skills that a hit triggers act on it, before its damage is computed.
    void PreDamageCalculate(Character& /*player*/, Character& /*enemy*/, HitProcessInfo& /*hitProcessInfo*/,
                            AttackData& /*attackData*/) {
        VELK_PENDING("PassiveSkillModule::PreDamageCalculate");
    }
    /// Adds the status effects that the skills give to a hit.
    void SetAbnormalEffect(std::vector<Ptr<AdditionalEffectModel>>& /*effects*/) {
        VELK_PENDING("PassiveSkillModule::SetAbnormalEffect");
    }
    /// Ends what the hit triggered.
    void PostDamageCalculate() { VELK_PENDING("PassiveSkillModule::PostDamageCalculate"); }
    /// The status of the permanent skills alone; none without any.
    Ptr<IPassiveSkillStatus> CreatePermanentPassiveSkillStatus() {
        VELK_PENDING("PassiveSkillModule::CreatePermanentPassiveSkillStatus");
        return nullptr;
    }
};

} // namespace Velk
