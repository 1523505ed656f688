#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

struct PlayerSkillModel;

/// The character's extreme skill with its gauge and hyper mode.
class ExtremeSkill : public CharacterModule {
public:
    void Initialize(const Ptr<PlayerSkillModel>& /*skill*/, int /*extremeSkillTime*/) {
        VELK_PENDING("ExtremeSkill::Initialize");
    }
    void SetCanUseOnTutorial(bool /*active*/) { VELK_PENDING("ExtremeSkill::SetCanUseOnTutorial"); }
    void PlayExtremeSkill() { VELK_PENDING("ExtremeSkill::PlayExtremeSkill"); }
    void ClearPoint() { VELK_PENDING("ExtremeSkill::ClearPoint"); }
    /// Fills the gauge.
    void ForceSetMaxPoint() { VELK_PENDING("ExtremeSkill::ForceSetMaxPoint"); }

    /// The gauge has become full.
    Action<> onMaxPoint;
    /// The extreme skill has started.
    Action<> onPlayExtremeSkill;

    /// Set while the running sequence lets the extreme skill start.
    bool CanTransitionToExSkill = false;
};

} // namespace Velk
