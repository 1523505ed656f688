#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/units/abilitychange/ChangeAbility.h"

namespace Velk {

class LockPassiveSkillStatusInfo;

/// One ability slot of the ability choice, with its lock; an inactive ability cannot be locked. Its change animation
/// reports its moments through the layout's animation events, each to a callback that runs at most once.
class AbilityChangeIconViewModel final : public AbilitySummaryViewModel {
public:
    static constexpr const char* CHANGE_ANIMATION = "show";

    void Setup(const Ptr<LockPassiveSkillStatusInfo>& info);
    /// An inactive ability.
    void SetupInactive(const Ptr<PassiveSkillStatusModel>& slot);
    void PlayAbilityChangeAnimation(Velk::Rarity changeRarity, Action<> onChangeAbilityFrame,
                                    Action<> onCompleteAbilityChangeAnimation, Action<> onShowCompletePerformance);
    void StopAbilityChangeAnimation();

    const Ptr<LockPassiveSkillStatusInfo>& Info() const { return m_Info; }
    bool IsLock() const { return m_IsLock.Get(); }
    bool DisableLock() const { return m_DisableLock.Get(); }
    std::string AbilityChangeAnimation() const { return m_AbilityChangeAnimation.Get(); }

    VELK_EVENT(ChangeStartEffectEvent) { m_IsPlayStartChangeEffect.Set(true); }
    VELK_EVENT(ChangeAbilityFrameEvent) { RunOnce(m_OnChangeAbilityFrame); }
    VELK_EVENT(ChangeEndEffectEvent) { m_ChangeEffectRarity.Set(static_cast<int32_t>(m_ChangeRarity)); }
    VELK_EVENT(CompleteChangeAnimationEvent) { RunOnce(m_OnCompleteAbilityChangeAnimation); }
    VELK_EVENT(ShowCompletePerformanceEvent) { RunOnce(m_OnShowCompletePerformance); }
    VELK_EVENT(ClickLock);

    Action<> OnClickLock;

private:
    VELK_REFLECT(AbilityChangeIconViewModel);

    static void RunOnce(Action<>& callback);

    Property<bool> m_IsLock{this, "IsLock"};
    Property<bool> m_DisableLock{this, "DisableLock"};
    Property<std::string> m_AbilityChangeAnimation{this, "AbilityChangeAnimation"};
    Action<> m_OnChangeAbilityFrame;
    Action<> m_OnCompleteAbilityChangeAnimation;
    Action<> m_OnShowCompletePerformance;
    Velk::Rarity m_ChangeRarity{};
    Ptr<LockPassiveSkillStatusInfo> m_Info;
};

/// The ability choice: the slots with their locks, the inactive abilities, the price of the next draw and the
/// player's money; and the draw's performance, in which the unlocked slots turn into the drawn abilities.
class ChangeAbilityChoiceViewModel final : public VelkViewModel {
public:
    /// Anew each time the choice is entered: the icons are made again, all unlocked.
    void Setup(const Ptr<ChangeAbility>& changeAbility, const Ptr<ChangeAbilityProgress>& progress);
    void UpdateMoneyInfo();

    const Collection<AbilityChangeIconViewModel>& ChoiceAbilities() const { return m_ChoiceAbilities; }
    const Collection<AbilityChangeIconViewModel>& InactiveAbilities() const { return m_InactiveAbilities; }
    bool IsShowChoiceAbilityList() const { return m_IsShowChoiceAbilityList.Get(); }
    bool IsRetry() const { return m_IsRetry.Get(); }
    int32_t RequiredMoney() const { return m_RequiredMoney.Get(); }
    int32_t CurrentMoney() const { return m_CurrentMoney.Get(); }
    bool IsShortage() const { return m_IsShortage.Get(); }
    bool CanSubmit() const { return m_CanSubmit.Get(); }
    bool IsHidePerformanceUI() const { return m_IsHidePerformanceUI.Get(); }

    VELK_EVENT(ClickSwitchView) { m_IsShowChoiceAbilityList.Set(!m_IsShowChoiceAbilityList.Get()); }
    VELK_EVENT(ClickAbility, const Ptr<AbilityChangeIconViewModel>& icon);

    /// The slot of a tapped icon.
    Action<Ptr<PassiveSkillStatusModel>> OnClickAbility;
    Action<> OnUpdateMoneyInfo;

private:
    VELK_REFLECT(ChangeAbilityChoiceViewModel);

    void OnChangeProgress(ChangeAbilityProgress::State state);
    Routine Performance();
    void UpdateAbilities();

    Ptr<ChangeAbility> m_ChangeAbility;
    bool m_IsSubscribedProgress = false;
    std::vector<bool> m_IsAbilityLocks;
    bool m_IsPerformanceComplete = false;
    Property<bool> m_IsShowChoiceAbilityList{this, "IsShowChoiceAbilityList", true};
    Collection<AbilityChangeIconViewModel> m_ChoiceAbilities{this, "ChoiceAbilities"};
    Collection<AbilityChangeIconViewModel> m_InactiveAbilities{this, "InactiveAbilities"};
    Property<bool> m_IsRetry{this, "IsRetry"};
    Property<int32_t> m_RequiredMoney{this, "RequiredMoney"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<bool> m_IsShortage{this, "IsShortage"};
    Property<bool> m_CanSubmit{this, "CanSubmit", true};
    Property<bool> m_IsHidePerformanceUI{this, "IsHidePerformanceUI"};
};

/// The confirmation of a draw: how many slots are kept, the price and the money.
class ChangeAbilityConfirmDialogViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<ChangeAbility>& changeAbility, int32_t currentMoney);

    std::string Sentence() const { return m_Sentence.Get(); }
    int32_t CurrentMoney() const { return m_CurrentMoney.Get(); }
    int32_t RequiredMoney() const { return m_RequiredMoney.Get(); }

    VELK_EVENT(Submit) { OnSubmit(); }
    VELK_EVENT(Cancel) { OnCancel(); }

    Action<> OnSubmit;
    Action<> OnCancel;

private:
    VELK_REFLECT(ChangeAbilityConfirmDialogViewModel);

    Property<std::string> m_Sentence{this, "Sentence"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<int32_t> m_RequiredMoney{this, "RequiredMoney"};
};

} // namespace Velk
