/*
 * Fills the ability choice and the confirmation dialog from a shared ChangeAbility, and plays a
 * finished draw over the icons of the choice. Setup makes one icon per lock entry and one per
 * inactive ability; a lock toggled on an icon is written into the shared entry and comes back
 * through OnClickLock to price the draw again. The progress state drives the rest:
 * GachaPerformance starts a routine that animates the unlocked icons, and the layout's animation
 * events call back to swap in the new abilities and to end the routine.
 */
#include "outgame/units/abilitychange/ChangeAbilityChoiceViewModels.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/UserManager.h"
#include "data/skills/PassiveSkillRecords.h"
#include "engine/core/format/Format.h"
#include "outgame/units/LockPassiveSkillStatusInfo.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

// Without a player or attributes this counts as 0, so a draw that costs anything shows as a
// shortage.
int32_t MyMoney() {
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    return attribute ? attribute->Money : 0;
}

} // namespace

VELK_REGISTER(AbilityChangeIconViewModel) {}
VELK_REGISTER(ChangeAbilityChoiceViewModel) {}
VELK_REGISTER(ChangeAbilityConfirmDialogViewModel) {}

void AbilityChangeIconViewModel::Setup(const Ptr<LockPassiveSkillStatusInfo>& info) {
    // The entry is the one ChangeAbility holds, not a copy, so a lock set through this icon is a
    // lock in the draw itself.
    m_Info = info;
    m_IsLock.Set(info->IsLock);
    AbilitySummaryViewModel::Setup(info->PassiveSkillStatus);
}

void AbilityChangeIconViewModel::SetupInactive(const Ptr<PassiveSkillStatusModel>& slot) {
    // m_Info stays null for an inactive ability, which is what makes ClickLock ignore it.
    m_DisableLock.Set(true);
    AbilitySummaryViewModel::Setup(slot);
}

void AbilityChangeIconViewModel::PlayAbilityChangeAnimation(Velk::Rarity changeRarity, Action<> onChangeAbilityFrame,
                                                            Action<> onCompleteAbilityChangeAnimation,
                                                            Action<> onShowCompletePerformance) {
    // Only kept for now: ChangeEndEffectEvent hands it to the layout when the animation gets that
    // far.
    m_ChangeRarity = changeRarity;
    m_AbilityChangeAnimation.Set(CHANGE_ANIMATION);
    m_OnChangeAbilityFrame = std::move(onChangeAbilityFrame);
    m_OnCompleteAbilityChangeAnimation = std::move(onCompleteAbilityChangeAnimation);
    m_OnShowCompletePerformance = std::move(onShowCompletePerformance);
}

// Clearing the name makes the next draw's "show" a change of value again. The stored callbacks are
// left alone, so a moment that the layout reports after the stop still reaches its callback.
void AbilityChangeIconViewModel::StopAbilityChangeAnimation() {
    m_AbilityChangeAnimation.Set({});
    m_IsPlayStartChangeEffect.Set(false);
    m_ChangeEffectRarity.Set(0);
}

void AbilityChangeIconViewModel::RunOnce(Action<>& callback) {
    // The member is emptied before the call, so an event that fires twice runs its callback once,
    // and a callback stored during the call is not wiped afterwards.
    const Action<> once = std::exchange(callback, {});
    once();
}

void AbilityChangeIconViewModel::ClickLock() {
    if (!m_Info)
        return;
    // The entry is written before OnClickLock runs, because the listener reads the lock count and
    // the price back from ChangeAbility.
    m_Info->IsLock = !m_Info->IsLock;
    m_IsLock.Set(m_Info->IsLock);
    OnClickLock();
}

void ChangeAbilityChoiceViewModel::Setup(const Ptr<ChangeAbility>& changeAbility,
                                         const Ptr<ChangeAbilityProgress>& progress) {
    m_ChangeAbility = changeAbility;
    m_IsShowChoiceAbilityList.Set(true);
    m_ChoiceAbilities.Clear();
    for (const Ptr<LockPassiveSkillStatusInfo>& info : changeAbility->LockPassiveSkillStatusInfos()) {
        const auto icon = Make<AbilityChangeIconViewModel>();
        icon->Setup(info);
        icon->OnClickLock.Add(this, &ChangeAbilityChoiceViewModel::UpdateMoneyInfo);
        m_ChoiceAbilities.Add(icon);
    }
    m_InactiveAbilities.Clear();
    if (const Ptr<UserMountMonsterModel> target = changeAbility->TargetMountMonster())
        for (const Ptr<PassiveSkillStatusModel>& slot : target->InactivePassiveSkills) {
            const auto icon = Make<AbilityChangeIconViewModel>();
            icon->SetupInactive(slot);
            m_InactiveAbilities.Add(icon);
        }
    // Comes after the icons are made, since CanSubmit compares the locks with the number of icons.
    UpdateMoneyInfo();
    // Setup runs again on each entry to the choice, but the subscription must be made once: a
    // second one would start two performances for one draw.
    if (!m_IsSubscribedProgress) {
        m_IsSubscribedProgress = true;
        progress->Subscribe({this, &ChangeAbilityChoiceViewModel::OnChangeProgress});
    }
}

void ChangeAbilityChoiceViewModel::UpdateMoneyInfo() {
    const int32_t price = m_ChangeAbility ? m_ChangeAbility->GetRequiredMoney() : 0;
    const int32_t money = MyMoney();
    m_CurrentMoney.Set(money);
    m_RequiredMoney.Set(price);
    m_IsShortage.Set(money < price);
    const int32_t locked = m_ChangeAbility ? m_ChangeAbility->GetAbilityLockCount() : 0;
    // Without a money handle there is no draw to pay for.
    const bool hasHandle = m_ChangeAbility && m_ChangeAbility->GachaHandle();
    // At least one slot must stay unlocked: with 3 icons, 2 locks pass (2 < 3) and 3 do not. Money
    // equal to the price is enough, in line with the shortage flag above.
    m_CanSubmit.Set(hasHandle && locked < m_ChoiceAbilities.Count() && money >= price);
    OnUpdateMoneyInfo();
}

void ChangeAbilityChoiceViewModel::ClickAbility(const Ptr<AbilityChangeIconViewModel>& icon) {
    if (const Ptr<PassiveSkillStatusModel> slot = icon ? icon->GetModel().As<PassiveSkillStatusModel>() : nullptr)
        OnClickAbility(slot);
}

void ChangeAbilityChoiceViewModel::OnChangeProgress(ChangeAbilityProgress::State state) {
    using State = ChangeAbilityProgress::State;
    switch (state) {
    case State::MountMonsterSelection:
        // The retry flag that a draw sets lasts through further draws and falls only on the return
        // to the monster list.
        m_IsRetry.Set(false);
        break;
    case State::ChoiceAbilitySelection:
        m_IsHidePerformanceUI.Set(false);
        break;
    case State::ChangeAbilityStart:
        m_IsHidePerformanceUI.Set(true);
        break;
    case State::GachaPerformance:
        // The routine runs on the owner, so the owner has to be set before the state becomes
        // GachaPerformance; without one nothing plays.
        if (m_ChangeAbility && m_ChangeAbility->Owner)
            m_ChangeAbility->Owner->StartRoutine(Performance());
        break;
    default:
        break;
    }
}

Routine ChangeAbilityChoiceViewModel::Performance() {
    // The locks are copied now because UpdateAbilities replaces the entries in the middle of the
    // animation, and the new ones start unlocked.
    m_IsAbilityLocks.clear();
    for (const Ptr<LockPassiveSkillStatusInfo>& info : m_ChangeAbility->LockPassiveSkillStatusInfos())
        m_IsAbilityLocks.push_back(info->IsLock);
    const Ptr<UserMountMonsterModel> monster = m_ChangeAbility->TargetMountMonster();
    std::vector<Ptr<AbilityChangeIconViewModel>> targets;
    for (int index = 0; index < m_ChoiceAbilities.Count(); ++index)
        if (!m_ChoiceAbilities[index]->Info() || !m_ChoiceAbilities[index]->Info()->IsLock)
            targets.push_back(m_ChoiceAbilities[index]);
    // Needs at least one unlocked slot, because only the first target's callback ends the wait
    // below. CanSubmit is false while every slot is locked.
    m_IsPerformanceComplete = false;
    bool first = true;
    for (const Ptr<AbilityChangeIconViewModel>& target : targets) {
        const int32_t slot = target->Info() ? target->Info()->Index() : 0;
        // A slot past the end of the monster's abilities gives no ability, and its effect falls
        // back to Star0.
        const Ptr<PassiveSkillStatusModel> drawn = slot < static_cast<int32_t>(monster->PassiveSkills.size())
                                                       ? monster->PassiveSkills[static_cast<std::size_t>(slot)]
                                                       : nullptr;
        const Rarity rarity = drawn ? drawn->Rarity : Rarity::Star0;
        if (first) {
            // The first unlocked slot drives the flow; the others change beside it.
            target->PlayAbilityChangeAnimation(rarity, {this, &ChangeAbilityChoiceViewModel::UpdateAbilities},
                                               {this, [this] { m_IsPerformanceComplete = true; }},
                                               {this, [this] { m_ChangeAbility->OnCompleteGachaPerformance(); }});
            first = false;
        } else {
            target->PlayAbilityChangeAnimation(rarity, {}, {}, {});
        }
    }
    while (!m_IsPerformanceComplete)
        co_await NextFrame();
    m_IsRetry.Set(true);
    UpdateMoneyInfo();
    for (const Ptr<AbilityChangeIconViewModel>& target : targets)
        target->StopAbilityChangeAnimation();
}

// Runs at the first target's change frame. The entries are made anew and get the saved locks back,
// and the existing icons are then filled again rather than replaced, because Performance still
// holds them and their animation is under way.
void ChangeAbilityChoiceViewModel::UpdateAbilities() {
    m_ChangeAbility->CreateLockPassiveSkillStatusInfos();
    const auto& infos = m_ChangeAbility->LockPassiveSkillStatusInfos();
    for (std::size_t index = 0; index < infos.size() && index < m_IsAbilityLocks.size(); ++index)
        infos[index]->IsLock = m_IsAbilityLocks[index];
    for (std::size_t index = 0; index < infos.size() && static_cast<int>(index) < m_ChoiceAbilities.Count(); ++index)
        m_ChoiceAbilities[static_cast<int>(index)]->Setup(infos[index]);
    const Ptr<UserMountMonsterModel> monster = m_ChangeAbility->TargetMountMonster();
    for (int index = 0; monster && index < m_InactiveAbilities.Count() &&
                        index < static_cast<int>(monster->InactivePassiveSkills.size());
         ++index)
        m_InactiveAbilities[index]->SetupInactive(monster->InactivePassiveSkills[static_cast<std::size_t>(index)]);
}

// Price and lock count are read once here, so the dialog shows the state at the moment it was
// opened.
void ChangeAbilityConfirmDialogViewModel::Setup(const Ptr<ChangeAbility>& changeAbility, int32_t currentMoney) {
    m_Sentence.Set(Format(TextHolder::SystemTxt(TextIdSystem::RedrawAbilitLock), changeAbility->GetAbilityLockCount()));
    m_CurrentMoney.Set(currentMoney);
    m_RequiredMoney.Set(changeAbility->GetRequiredMoney());
}

} // namespace Velk
