#pragma once

#include "outgame/breeding/details/MountMonsterDetailOverviewViewModel.h"

namespace Velk {

class BreedingResultPassiveSkill;

/// The born monster on the ability screen: its status label and its ability icons with the breeding's new and weaker
/// marks, each area shown on request, and the icons revealed one at a time.
class BreedingAbilityMountMonsterDetailViewModel final : public MountMonsterDetailOverviewViewModel {
public:
    /// The label without level or gauge, its rename button only after a breeding; the icons of the active slots take
    /// the result's marks by place, and every icon plays its reveal sound through `onPlayIconSE` with its rarity.
    void Setup(const Ptr<UserMountMonsterModel>& monster,
               const std::vector<Ptr<BreedingResultPassiveSkill>>& resultSkills, bool isBreeding,
               Action<int32_t> onPlayIconSE);

    void SetStatusActive(bool active) { m_StatusActive.Set(active); }
    void SetAbilityActive(bool active) { m_AbilityActive.Set(active); }
    void SetChangeNickNameButtonActive(bool active);
    void SetChangeAbilityButtonActive(bool active) { m_ChangeAbilityButtonActive.Set(active); }
    void HideAbilities();
    void ShowAbility(int32_t index);
    void HideAbility(int32_t index);
    /// Ends the reveal clip of every icon.
    void StopChangeAnimation();

    bool StatusActive() const { return m_StatusActive.Get(); }
    bool AbilityActive() const { return m_AbilityActive.Get(); }
    bool ChangeAbilityButtonActive() const { return m_ChangeAbilityButtonActive.Get(); }

private:
    VELK_REFLECT(BreedingAbilityMountMonsterDetailViewModel);

    Property<bool> m_StatusActive{this, "StatusActive"};
    Property<bool> m_AbilityActive{this, "AbilityActive"};
    Property<bool> m_ChangeAbilityButtonActive{this, "ChangeAbilityButtonActive"};
};

} // namespace Velk
