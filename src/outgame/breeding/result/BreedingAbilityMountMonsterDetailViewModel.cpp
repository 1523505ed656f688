#include "outgame/breeding/result/BreedingAbilityMountMonsterDetailViewModel.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/breeding/result/BreedingResultSkills.h"

namespace Velk {

VELK_REGISTER(BreedingAbilityMountMonsterDetailViewModel) {}

void BreedingAbilityMountMonsterDetailViewModel::Setup(const Ptr<UserMountMonsterModel>& monster,
                                                       const std::vector<Ptr<BreedingResultPassiveSkill>>& resultSkills,
                                                       bool isBreeding, Action<int32_t> onPlayIconSE) {
    MountMonsterDetailOverviewViewModel::Setup(monster);
    if (!monster)
        return;
    StatusLabel()->Setup(monster, isBreeding, false, false, false);
    // The rename button waits for the end of the reveal.
    StatusLabel()->SetChangeNickNameButtonActive(false);
    const std::vector<Ptr<AbilitySummaryViewModel>> active = Ability()->Abilities().ToArray();
    for (std::size_t i = 0; i < active.size(); ++i) {
        const Ptr<BreedingResultPassiveSkill> marks = i < resultSkills.size() ? resultSkills[i] : nullptr;
        active[i]->SetupFlags(marks && marks->IsNew, marks && marks->IsDowngrade);
    }
    for (const Ptr<AbilitySummaryViewModel>& icon : active)
        icon->OnPlayIconSEEvent.Add(onPlayIconSE);
    for (const Ptr<AbilitySummaryViewModel>& icon : Ability()->InactiveAbilities())
        icon->OnPlayIconSEEvent.Add(onPlayIconSE);
}

void BreedingAbilityMountMonsterDetailViewModel::SetChangeNickNameButtonActive(bool active) {
    StatusLabel()->SetChangeNickNameButtonActive(active);
}

void BreedingAbilityMountMonsterDetailViewModel::HideAbilities() {
    Ability()->HideAbilities();
}

void BreedingAbilityMountMonsterDetailViewModel::ShowAbility(int32_t index) {
    Ability()->ShowAbility(index);
}

void BreedingAbilityMountMonsterDetailViewModel::HideAbility(int32_t index) {
    Ability()->HideAbility(index);
}

void BreedingAbilityMountMonsterDetailViewModel::StopChangeAnimation() {
    Ability()->StopChangeAnimation();
}

} // namespace Velk
