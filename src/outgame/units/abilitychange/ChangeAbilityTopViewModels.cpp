/*
 * Drives the ability change's screen state from two sources: the change's progress, which picks
 * the panels, animations and tap guard, and its monster list, which fills the thumbnails and the
 * detail panel. The top view model owns the selector, detail and choice view models and passes
 * their clicks on through its own actions, so a listener needs to know only the top one. A new
 * list order arrives through the change's list event and rebuilds both selector and detail.
 * Animation events come back from the UI to open the choice and to finish the completion
 * direction. Setup has to run before the choice is updated, because the choice is given the change
 * and progress stored there.
 */
#include "outgame/units/abilitychange/ChangeAbilityTopViewModels.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/farm/FarmAssignedStatus.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {
namespace {

using State = ChangeAbilityProgress::State;

// Counts active slots only; inactive ones are not looked at. Empty slots are skipped, so a Star5,
// an empty slot, a slot of another rarity and a Star5 give 2.
int32_t Star5SlotCount(const UserMountMonsterModel& monster) {
    return static_cast<int32_t>(std::ranges::count_if(
        monster.PassiveSkills, [](const auto& slot) { return slot && slot->Rarity == Rarity::Star5; }));
}

} // namespace

VELK_REGISTER(ChangeAbilityMountMonsterSelectorViewModel) {}
VELK_REGISTER(ChangeAbilityMountMonsterDetailOverviewViewModel) {}
VELK_REGISTER(ChangeAbilityTopViewModel) {}

ChangeAbilityMountMonsterSelectorViewModel::ChangeAbilityMonsterThumbnailAssignBadgeStatus::
    ChangeAbilityMonsterThumbnailAssignBadgeStatus(const UserMountMonsterModel& monster)
    : m_Status(Make<FarmAssignedStatus>()) {
    m_Status->UpdateAssignedStatus(monster);
}

bool ChangeAbilityMountMonsterSelectorViewModel::ChangeAbilityMonsterThumbnailAssignBadgeStatus::IsAssignedParty()
    const {
    return m_Status->IsAssignedParty();
}

bool ChangeAbilityMountMonsterSelectorViewModel::ChangeAbilityMonsterThumbnailAssignBadgeStatus::IsAssignedTraining()
    const {
    return m_Status->IsAssignedTraining();
}

void ChangeAbilityMountMonsterSelectorViewModel::Setup(const Ptr<ChangeAbility::MonsterList>& monsters,
                                                       const SortStrategyBase* strategy) {
    // Stored before the list is set up, because the thumbnail callback below reads it. Only the
    // pointer is kept, so the strategy has to outlive the callback's use of it.
    m_Strategy = strategy;
    const Ptr<SelectableMountMonsterListViewModel> list = m_MonsterList.Get();
    list->Clear();
    // The old binding goes before a new one is made; otherwise a repeated Setup would leave the
    // selection handler on the former list, or add it twice to the same one.
    if (const Ptr<IModelBinding> previous = std::exchange(m_ListBinding, nullptr))
        previous->Dispose();
    list->Setup(monsters, [this](const Ptr<ThumbnailViewModel>& thumbnail, const Ptr<UserMountMonsterModel>& monster) {
        if (!monster)
            return;
        thumbnail->Setup(monster, std::to_string(Star5SlotCount(*monster)));
        thumbnail->SetAssignedBadge(Ptr<Object>(Make<ChangeAbilityMonsterThumbnailAssignBadgeStatus>(*monster)));
        if (m_Strategy)
            m_Strategy->SetThumbnailText(*thumbnail);
    });
    m_ListBinding = ModelBind(
        monsters,
        [this](const Ptr<ChangeAbility::MonsterList>& bound) {
            bound->OnSelect.Add(this, &ChangeAbilityMountMonsterSelectorViewModel::OnSelect);
        },
        [this](const Ptr<ChangeAbility::MonsterList>& bound) {
            bound->OnSelect.Remove(this, &ChangeAbilityMountMonsterSelectorViewModel::OnSelect);
        });
    // A selection made before the binding raises no event here, so the present one is applied by
    // hand. With nothing selected this passes null and the draw is unavailable.
    OnSelect(monsters->Selected());
}

void ChangeAbilityMountMonsterSelectorViewModel::RefreshSelectItem() {
    m_MonsterList.Get()->RefreshSelectItem(
        [](const Ptr<ThumbnailViewModel>& thumbnail, const Ptr<UserMountMonsterModel>& monster) {
            thumbnail->Setup(monster, std::to_string(Star5SlotCount(*monster)));
        });
}

void ChangeAbilityMountMonsterSelectorViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    // Without a director the button is still replaced, by one that has not been set up with any
    // condition.
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

void ChangeAbilityMountMonsterDetailOverviewViewModel::Setup(const Ptr<ChangeAbility>& changeAbility) {
    m_ChangeAbility = changeAbility;
    MountMonsterDetailOverviewViewModel::Setup(changeAbility->MountMonsters());
    // The detail's ability icons are handed the two state models, one for learned and one for not
    // learned abilities, which is how PlayAbilityEffects reaches them later.
    Ability()->SetState(m_Learned, m_NotLearned);
}

void ChangeAbilityMountMonsterDetailOverviewViewModel::RefreshAbility() {
    // Before Setup, or with no monster chosen, the icons stay as they are.
    const Ptr<UserMountMonsterModel> monster = m_ChangeAbility ? m_ChangeAbility->TargetMountMonster() : nullptr;
    if (!monster)
        return;
    Ability()->Setup({monster->PassiveSkills.begin(), monster->PassiveSkills.end()},
                     {monster->InactivePassiveSkills.begin(), monster->InactivePassiveSkills.end()});
}

void ChangeAbilityMountMonsterDetailOverviewViewModel::PlayAbilityEffects(bool play) {
    const AbilityIconState state = play ? AbilityIconState::Normal : AbilityIconState::NoEffect;
    m_Learned->Update(state);
    m_NotLearned->Update(state);
}

// The handlers are added once here and not in Setup, since the detail view model lives as long as
// this one. The lambdas read the public actions when a click comes, so listeners added to those
// after construction are called too.
ChangeAbilityTopViewModel::ChangeAbilityTopViewModel() {
    const Ptr<ChangeAbilityMountMonsterDetailOverviewViewModel> monster = m_Monster.Get();
    monster->OnClickSwitchView.Add(this, &ChangeAbilityTopViewModel::OnMonsterSwitchView);
    monster->OnClickAbility.Add(this, [this](const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive) {
        OnClickAbility(slot, index, isInactive);
    });
    monster->OnClickSwitchViewEnd.Add(this, [this] { OnClickSwitchViewEnd(); });
}

void ChangeAbilityTopViewModel::Setup(const Ptr<ChangeAbility>& changeAbility,
                                      const Ptr<ChangeAbilityProgress>& progress) {
    m_ChangeAbility = changeAbility;
    m_Progress = progress;
    m_Monster.Get()->Setup(changeAbility);
    // Set before the progress is bound, because OnChangeProgress reads it to decide whether the
    // detail is shown: a list of 0 monsters gives true here and keeps the detail hidden in
    // MountMonsterSelection.
    m_IsNoneTargetMonster.Set(changeAbility->MountMonsters()->Count() == 0);
    m_IsMonsterSelector.Set(true);
    m_MonsterSelector.Get()->Setup(changeAbility->MountMonsters());
    changeAbility->OnChangeList.Add(this, &ChangeAbilityTopViewModel::OnChangeList);
    ModelBind(Ptr<IModelProvider<State>>(progress), Action<State>{this, &ChangeAbilityTopViewModel::OnChangeProgress});
}

void ChangeAbilityTopViewModel::UpdateChoiceAbility() {
    m_AbilityChoice.Get()->Setup(m_ChangeAbility, m_Progress);
}

void ChangeAbilityTopViewModel::AddUpdateMoneyInfoCallback(const Action<>& callback) {
    m_AbilityChoice.Get()->OnUpdateMoneyInfo.Add(callback);
}

void ChangeAbilityTopViewModel::RemoveUpdateMoneyInfoCallback(const Action<>& callback) {
    m_AbilityChoice.Get()->OnUpdateMoneyInfo.Remove(callback);
}

void ChangeAbilityTopViewModel::ShowAbilityChoiceUIEvent() {
    // Without progress the state counts as MountMonsterSelection, so the event is ignored. The
    // check also keeps an event that arrives in any other state from opening the choice over it.
    const State state = m_Progress ? m_Progress->Value() : State::MountMonsterSelection;
    if (state != State::ToChoiceAbilitySelectionTransition && state != State::ChoiceAbilitySelection)
        return;
    m_IsAbilityChoice.Set(true);
    m_AbilityChoiceTransition.Set(UITransitionPlayerBinderEvent::Show);
}

void ChangeAbilityTopViewModel::AnimationEvent_Text() {
    Restart(m_ChangeCompleteAnimation, PlayAnimation);
}

void ChangeAbilityTopViewModel::CompleteDirection() {
    // The icons are renewed before the listeners are told, so they already find the drawn
    // abilities on the panel.
    m_Monster.Get()->RefreshAbility();
    OnCompleteDirection();
}

void ChangeAbilityTopViewModel::Restart(Property<std::string>& animation, const char* name) {
    // Another value comes first, so that playing the same animation twice running is still a
    // change of the property.
    animation.Set("");
    animation.Set(name);
}

void ChangeAbilityTopViewModel::OnMonsterSwitchView(bool isShowAbilityList) {
    m_AbilityListBGTransition.Set(isShowAbilityList ? UITransitionPlayerBinderEvent::Show
                                                    : UITransitionPlayerBinderEvent::Hide);
    OnClickSwitchView(isShowAbilityList);
}

void ChangeAbilityTopViewModel::OnChangeList(const Ptr<ChangeAbility>& changeAbility,
                                             const Ptr<SortFilterDirector>& director) {
    // With no director the strategy is null and the thumbnails carry only their Star5 count.
    const SortStrategyBase* strategy = director ? director->GetMainSortStrategyDescription() : nullptr;
    m_MonsterSelector.Get()->Setup(changeAbility->MountMonsters(), strategy);
    m_Monster.Get()->Setup(changeAbility);
}

void ChangeAbilityTopViewModel::OnChangeProgress(State state) {
    m_PrevState = state;
    switch (state) {
    case State::MountMonsterSelection:
        m_IsTapGuard.Set(false);
        // The detail appears only if the list had monsters at Setup.
        m_IsMonsterDetail.Set(!m_IsNoneTargetMonster.Get());
        m_IsAbilityChoice.Set(false);
        break;
    case State::ToChoiceAbilitySelectionTransition:
        m_IsTapGuard.Set(true);
        // Effects stop as the panel starts to hide; ShowMountMonsterSelection turns them on again.
        m_Monster.Get()->PlayAbilityEffects(false);
        m_MonsterStatusAnimation.Set(HideAnimation);
        m_SelectorAnimation.Set(HideAnimation);
        break;
    case State::ChoiceAbilitySelection:
        m_IsTapGuard.Set(false);
        m_IsMonsterDetail.Set(false);
        break;
    case State::ToMountMonsterSelectionTransition: {
        m_IsTapGuard.Set(true);
        m_AbilityChoiceTransition.Set(UITransitionPlayerBinderEvent::Hide);
        // Without a performance setting the wait is 0 seconds.
        const float delay = m_ChangeAbility && m_ChangeAbility->PerformanceSetting
                                ? m_ChangeAbility->PerformanceSetting->ToMountMonsterSelectUIWaitShowTime
                                : 0.0f;
        if (m_ChangeAbility && m_ChangeAbility->Owner)
            m_ChangeAbility->Owner->StartRoutine(ShowMountMonsterSelection(delay));
        break;
    }
    case State::ChangeAbilityStart:
    case State::GachaPerformance:
        m_IsTapGuard.Set(true);
        break;
    case State::Complete:
        m_IsTapGuard.Set(true);
        // The guard stays up while the completion direction plays, and Restart lets it play again
        // for a second draw.
        Restart(m_ChangeCompleteDirection, PlayAnimation);
        break;
    }
}

Routine ChangeAbilityTopViewModel::ShowMountMonsterSelection(float delay) {
    co_await WaitSeconds(delay);
    m_SelectorAnimation.Set(ShowAnimation);
    // ChoiceAbilitySelection switched the detail off, so it is switched on again before its show
    // animation is set.
    m_IsMonsterDetail.Set(true);
    m_Monster.Get()->PlayAbilityEffects(true);
    m_MonsterStatusAnimation.Set(ShowAnimation);
}

} // namespace Velk
