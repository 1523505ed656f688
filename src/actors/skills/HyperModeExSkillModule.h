#pragma once

#include "actors/skills/SkillModule.h"
#include "actors/skills/StepMotionOverrides.h"

namespace Velk {

class ExtremeSkill;
class PlayerController;

/// The hyper mode of an extreme skill: while an enchant effect holds it on, the unit's tap combo and its four step
/// motions are the skill's own. Statuses 1 to 4 are the steps (forward, back, left, right), 5 to 11 the taps.
class HyperModeExSkillModule final : public SkillModule {
public:
    HyperModeExSkillModule() : SkillModule(Starts::Off) {}

    static constexpr int MAX_TAP_COMBO_NUM = 7;
    static constexpr int TAP_ACTION_NUM = 5;
    static constexpr int OVERRIDE_PRIORITY = 1;

    bool CanUseSkill() const override { return true; }
    int RequiredStatusCount() const override { return TAP_ACTION_NUM + MAX_TAP_COMBO_NUM; }
    const std::vector<Ptr<ISkillModel>>& TapSkills() const { return m_TapSkills; }
    const StepMotionOverrides& StepActionNames() const { return m_StepActionNames; }

protected:
    void OnAttachModule(Character& character) override;
    void OnInitSkillModel() override;
    void OnActive() override;
    void OnDeactive() override;

private:
    Handle<PlayerController> m_PlayerController;
    Ptr<ExtremeSkill> m_ExtremeSkill;
    std::vector<Ptr<ISkillModel>> m_TapSkills;
    StepMotionOverrides m_StepActionNames;
};

} // namespace Velk
