#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "assets/AssetPath.h"
#include "outgame/lists/abilities/AbilityFrameViewModel.h"

namespace Velk {

struct BreedingPassiveSkillResultModel;
struct UserMountMonsterModel;

/// An ability's frame with the icon of the parent that it came from.
class InheritAbilityFrameViewModel final : public AbilityFrameViewModel {
public:
    /// The parent's kind's icon; none for a parent, or a kind, that is not there.
    void SetupParent(const Ptr<UserMountMonsterModel>& parent);

    AssetPath::AssetPathData ParentIcon() const { return m_ParentIcon.Get(); }

private:
    VELK_REFLECT(InheritAbilityFrameViewModel);

    Property<AssetPath::AssetPathData> m_ParentIcon{this, "ParentIcon"};
};

/// The abilities that a bred monster took from its parents and those it did not, on two tabs, the taken ones first.
class BreedingInheritedPassiveSkillDetailViewModel final : public VelkViewModel {
public:
    /// The frames in the order given, each with its parent's icon found among the parents.
    void Setup(const std::vector<Ptr<BreedingPassiveSkillResultModel>>& inherited,
               const std::vector<Ptr<BreedingPassiveSkillResultModel>>& lost,
               std::vector<Ptr<UserMountMonsterModel>> parents);

    bool IsShowInherited() const { return m_IsShowInherited.Get(); }
    bool IsShowLost() const { return m_IsShowLost.Get(); }
    const Collection<InheritAbilityFrameViewModel>& InheritedSkills() const { return m_InheritedSkills; }
    const Collection<InheritAbilityFrameViewModel>& LostSkills() const { return m_LostSkills; }

    VELK_EVENT(ClickInheritedTab);
    VELK_EVENT(ClickLostTab);

    /// A frame's slot was tapped.
    Action<Ptr<PassiveSkillStatusModel>> OnClickAbility;

private:
    VELK_REFLECT(BreedingInheritedPassiveSkillDetailViewModel);

    void Fill(DisposableCollection<InheritAbilityFrameViewModel>& frames,
              const std::vector<Ptr<BreedingPassiveSkillResultModel>>& results);

    std::vector<Ptr<UserMountMonsterModel>> m_Parents;
    Property<bool> m_IsShowInherited{this, "IsShowInherited", true};
    Property<bool> m_IsShowLost{this, "IsShowLost"};
    DisposableCollection<InheritAbilityFrameViewModel> m_InheritedSkills{this, "InheritedSkills"};
    DisposableCollection<InheritAbilityFrameViewModel> m_LostSkills{this, "LostSkills"};
};

} // namespace Velk
