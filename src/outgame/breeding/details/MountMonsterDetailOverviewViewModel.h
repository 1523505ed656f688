#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "outgame/breeding/details/MountMonsterDetailAbilityViewModel.h"
#include "outgame/lists/selection/SelectableCollection.h"
#include "outgame/lists/status/StatusLabelViewModel.h"

namespace Velk {

struct PassiveSkillStatusModel;
struct UserMountMonsterModel;

/// The overview of the chosen monster: its status label and its ability icons, or instead the ability list.
class MountMonsterDetailOverviewViewModel : public VelkViewModel {
public:
    MountMonsterDetailOverviewViewModel();

    void Setup(const Ptr<UserMountMonsterModel>& monster) { OnSelectMountMonster(monster); }
    /// Follows the collection's selection from now on, the present one at once.
    void Setup(const Ptr<SelectableCollection<UserMountMonsterModel>>& monsters);

    bool IsMountMonsterSelected() const { return m_IsMountMonsterSelected.Get(); }
    bool IsShowAbilityList() const { return m_IsShowAbilityList.Get(); }
    Ptr<StatusLabelViewModel> StatusLabel() const { return m_StatusLabel.Get(); }
    Ptr<MountMonsterDetailAbilityViewModel> Ability() const { return m_Ability.Get(); }

    /// The ability icons' rarity effects, on or off; nothing while the list shows in their place.
    void PlayAbilitiesEffect() {
        if (!IsShowAbilityList() && Ability())
            Ability()->PlayAbilitiesEffect();
    }
    void StopAbilitiesEffect() {
        if (!IsShowAbilityList() && Ability())
            Ability()->StopAbilitiesEffect();
    }

    VELK_EVENT(ClickSwitchView);
    VELK_EVENT(ClickAbility, const Ptr<AbilityIconViewModel>& icon);

    /// Heard with the new value whenever the ability list is shown or hidden.
    Action<bool> OnClickSwitchView;
    /// The tapped slot (none for an icon of no slot), its place among its kind, and whether it is an inactive slot.
    Action<Ptr<PassiveSkillStatusModel>, int32_t, bool> OnClickAbility;
    Action<> OnClickSwitchViewEnd;

protected:
    void SetShowAbilityList(bool show) { m_IsShowAbilityList.Set(show); }
    const Ptr<SimpleModel<AbilityIconState>>& LearnedStateSource() const { return m_LearnedState; }
    const Ptr<SimpleModel<AbilityIconState>>& NotLearnedStateSource() const { return m_NotLearnedState; }
    /// Keeps the ability icons when the selection becomes empty.
    bool m_IsNoRecreateAbilityProperty = false;

private:
    VELK_REFLECT(MountMonsterDetailOverviewViewModel);

    void OnSelectMountMonster(const Ptr<UserMountMonsterModel>& monster);

    Property<bool> m_IsMountMonsterSelected{this, "IsMountMonsterSelected"};
    Property<bool> m_IsShowAbilityList{this, "IsShowAbilityList"};
    DisposableProperty<Ptr<StatusLabelViewModel>> m_StatusLabel{this, "StatusLabel", Make<StatusLabelViewModel>()};
    DisposableProperty<Ptr<MountMonsterDetailAbilityViewModel>> m_Ability{this, "Ability",
                                                                          Make<MountMonsterDetailAbilityViewModel>()};
    Ptr<SimpleModel<AbilityIconState>> m_LearnedState = Make<SimpleModel<AbilityIconState>>();
    Ptr<SimpleModel<AbilityIconState>> m_NotLearnedState = Make<SimpleModel<AbilityIconState>>();
};

} // namespace Velk
