#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "outgame/breeding/details/MountMonsterDetailOverviewViewModel.h"
#include "outgame/lists/selection/SelectableThumbnailListViewModel.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"
#include "outgame/units/abilitychange/ChangeAbility.h"
#include "outgame/units/abilitychange/ChangeAbilityChoiceViewModels.h"

namespace Velk {

class FarmAssignedStatus;
class SortStrategyBase;

/// The ability change's monster list: each monster with its number of Star5 abilities and its party and training
/// badges; the draw button is available while one is chosen.
class ChangeAbilityMountMonsterSelectorViewModel final : public VelkViewModel {
public:
    /// The badge of a listed monster, read from the farm when it is listed.
    class ChangeAbilityMonsterThumbnailAssignBadgeStatus final : public Object, public IThumbnailAssignBadgeStatus {
    public:
        explicit ChangeAbilityMonsterThumbnailAssignBadgeStatus(const UserMountMonsterModel& monster);

        bool IsAssignedParty() const override;
        bool IsAssignedTraining() const override;
        bool IsParameterAllMax() const override { return false; }

    private:
        Ptr<FarmAssignedStatus> m_Status;
    };

    /// The thumbnails anew over the list, each also with the strategy's text when one is given.
    void Setup(const Ptr<ChangeAbility::MonsterList>& monsters, const SortStrategyBase* strategy = nullptr);
    /// The chosen monster's thumbnail again, as after a rename.
    void RefreshSelectItem();
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);

    Ptr<SelectableMountMonsterListViewModel> MonsterList() const { return m_MonsterList.Get(); }
    bool CanPlayGacha() const { return m_CanPlayGacha.Get(); }
    Ptr<SortFilterConditionButtonViewModel> SortFilterConditionButton() const {
        return m_SortFilterConditionButton.Get();
    }

private:
    VELK_REFLECT(ChangeAbilityMountMonsterSelectorViewModel);

    void OnSelect(const Ptr<UserMountMonsterModel>& monster) { m_CanPlayGacha.Set(monster != nullptr); }

    const SortStrategyBase* m_Strategy = nullptr;
    Ptr<IModelBinding> m_ListBinding;
    DisposableProperty<Ptr<SelectableMountMonsterListViewModel>> m_MonsterList{
        this, "MonsterList", Make<SelectableMountMonsterListViewModel>()};
    Property<bool> m_CanPlayGacha{this, "CanPlayGacha"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton", Make<SortFilterConditionButtonViewModel>()};
};

/// The chosen monster's panel on the ability change; it keeps its icons when nothing is chosen.
class ChangeAbilityMountMonsterDetailOverviewViewModel final : public MountMonsterDetailOverviewViewModel {
public:
    ChangeAbilityMountMonsterDetailOverviewViewModel() { m_IsNoRecreateAbilityProperty = true; }

    void Setup(const Ptr<ChangeAbility>& changeAbility);
    /// The icons anew from the chosen monster's present slots.
    void RefreshAbility();
    /// The ability icons drawn plainly again, or without their effects while the camera moves.
    void PlayAbilityEffects(bool play);

private:
    VELK_REFLECT(ChangeAbilityMountMonsterDetailOverviewViewModel);

    Ptr<ChangeAbility> m_ChangeAbility;
    Ptr<SimpleModel<AbilityIconState>> m_Learned = Make<SimpleModel<AbilityIconState>>();
    Ptr<SimpleModel<AbilityIconState>> m_NotLearned = Make<SimpleModel<AbilityIconState>>();
};

/// The ability change top: the monster list, the chosen monster's panel, the ability choice and the completion
/// direction, each shown as the change's progress moves.
class ChangeAbilityTopViewModel final : public VelkViewModel {
public:
    static constexpr const char* ShowAnimation = "show";
    static constexpr const char* HideAnimation = "hide";
    static constexpr const char* PlayAnimation = "play";

    ChangeAbilityTopViewModel();

    void Setup(const Ptr<ChangeAbility>& changeAbility, const Ptr<ChangeAbilityProgress>& progress);
    void UpdateChoiceAbility();
    void AddUpdateMoneyInfoCallback(const Action<>& callback);
    void RemoveUpdateMoneyInfoCallback(const Action<>& callback);

    Ptr<ChangeAbilityMountMonsterDetailOverviewViewModel> Monster() const { return m_Monster.Get(); }
    Ptr<ChangeAbilityMountMonsterSelectorViewModel> MonsterSelector() const { return m_MonsterSelector.Get(); }
    Ptr<ChangeAbilityChoiceViewModel> AbilityChoice() const { return m_AbilityChoice.Get(); }
    bool IsMonsterDetail() const { return m_IsMonsterDetail.Get(); }
    bool IsNoneTargetMonster() const { return m_IsNoneTargetMonster.Get(); }
    bool IsMonsterSelector() const { return m_IsMonsterSelector.Get(); }
    std::string SelectorAnimation() const { return m_SelectorAnimation.Get(); }
    std::string MonsterStatusAnimation() const { return m_MonsterStatusAnimation.Get(); }
    bool IsAbilityChoice() const { return m_IsAbilityChoice.Get(); }
    UITransitionPlayerBinderEvent AbilityChoiceTransition() const { return m_AbilityChoiceTransition.Get(); }
    UITransitionPlayerBinderEvent AbilityListBGTransition() const { return m_AbilityListBGTransition.Get(); }
    bool IsTapGuard() const { return m_IsTapGuard.Get(); }
    std::string ChangeCompleteDirection() const { return m_ChangeCompleteDirection.Get(); }
    std::string ChangeCompleteAnimation() const { return m_ChangeCompleteAnimation.Get(); }

    VELK_EVENT(ShowAbilityChoiceUIEvent);
    VELK_EVENT(ClickGacha) { OnClickGacha(); }
    VELK_EVENT(ClickConfirm) { OnClickConfirm(); }
    VELK_EVENT(AnimationEvent_Text);
    VELK_EVENT(CompleteDirection);

    Action<> OnClickGacha;
    Action<> OnClickConfirm;
    Action<> OnCompleteDirection;
    /// The tapped slot, its place among its kind and whether it is inactive.
    Action<Ptr<PassiveSkillStatusModel>, int32_t, bool> OnClickAbility;
    Action<bool> OnClickSwitchView;
    Action<> OnClickSwitchViewEnd;

private:
    VELK_REFLECT(ChangeAbilityTopViewModel);

    void OnChangeProgress(ChangeAbilityProgress::State state);
    void OnChangeList(const Ptr<ChangeAbility>& changeAbility, const Ptr<SortFilterDirector>& director);
    void OnMonsterSwitchView(bool isShowAbilityList);
    Routine ShowMountMonsterSelection(float delay);
    static void Restart(Property<std::string>& animation, const char* name);

    Ptr<ChangeAbility> m_ChangeAbility;
    Ptr<ChangeAbilityProgress> m_Progress;
    std::optional<ChangeAbilityProgress::State> m_PrevState;
    DisposableProperty<Ptr<ChangeAbilityMountMonsterDetailOverviewViewModel>> m_Monster{
        this, "Monster", Make<ChangeAbilityMountMonsterDetailOverviewViewModel>()};
    DisposableProperty<Ptr<ChangeAbilityMountMonsterSelectorViewModel>> m_MonsterSelector{
        this, "MonsterSelector", Make<ChangeAbilityMountMonsterSelectorViewModel>()};
    DisposableProperty<Ptr<ChangeAbilityChoiceViewModel>> m_AbilityChoice{this, "AbilityChoice",
                                                                          Make<ChangeAbilityChoiceViewModel>()};
    Property<bool> m_IsMonsterDetail{this, "IsMonsterDetail"};
    Property<bool> m_IsNoneTargetMonster{this, "IsNoneTargetMonster"};
    Property<bool> m_IsMonsterSelector{this, "IsMonsterSelector"};
    Property<std::string> m_SelectorAnimation{this, "SelectorAnimation"};
    Property<std::string> m_MonsterStatusAnimation{this, "MonsterStatusAnimation"};
    Property<bool> m_IsAbilityChoice{this, "IsAbilityChoice"};
    Property<UITransitionPlayerBinderEvent> m_AbilityChoiceTransition{this, "AbilityChoiceTransition"};
    Property<UITransitionPlayerBinderEvent> m_AbilityListBGTransition{this, "AbilityListBGTransition"};
    Property<bool> m_IsTapGuard{this, "IsTapGuard"};
    Property<std::string> m_ChangeCompleteDirection{this, "ChangeCompleteDirection"};
    Property<std::string> m_ChangeCompleteAnimation{this, "ChangeCompleteAnimation"};
};

} // namespace Velk
