/*
 * Turns the steps of a training and the choice of a monster into the values that the training
 * top's layout binds. Progress states reach both the top view model and its monster panel, which
 * derive input blocking, directions and icon states from them; selecting a monster updates the
 * alerts and the submit flag. Animation events come back from the layout, publish the icon effect
 * and finally tell the subscribers that the direction has ended. Setup has to run before the
 * events and state changes, because their handlers dereference the training it stores.
 */
#include "outgame/units/training/SkillTrainingTopViewModels.h"

#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/training/SkillTraining.h"

namespace Velk {
namespace {

using State = SkillTrainingProgress::State;

// Counts over the learned slots only, not the inactive ones, and passes over null entries: Star5,
// null, Star5 and a lower rarity give 2.
int32_t Star5SlotCount(const UserMountMonsterModel& monster) {
    return static_cast<int32_t>(std::ranges::count_if(
        monster.PassiveSkills, [](const auto& slot) { return slot && slot->Rarity == Rarity::Star5; }));
}

// Serves as the callback for both the first setup and the later refresh of the list. A null
// monster leaves the thumbnail untouched.
void SetupSelectorThumbnail(const Ptr<ThumbnailViewModel>& thumbnail, const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    thumbnail->Setup(monster, std::to_string(Star5SlotCount(*monster)));
    // Set in both cases, so a thumbnail set up again after its monster's slots changed does not
    // keep the former overlay.
    thumbnail->SetupCustomOverlay(monster->HasEmptyPassiveSkillStatus() ? "" : SkillTrainingText::NoEmptySlot());
}

/// The icon states of each step, learned slots then empty ones; none leaves the state as it is.
struct StepIcons {
    std::optional<AbilityIconState> learned;
    std::optional<AbilityIconState> notLearned;
    std::optional<bool> trainingLabel;
};

// Unset fields carry over from the step before. From CharacterSelection to Confirmation both icon
// kinds stay NoEffect while the label goes from true to false; Complete then makes the icons
// Normal and the label stays false until MountMonsterSelection turns it on.
StepIcons IconsOf(State state) {
    using enum AbilityIconState;
    switch (state) {
    case State::MountMonsterSelection:
        return {Normal, Normal, true};
    case State::SkillSlotSelection:
        return {Disable, Highlight, std::nullopt};
    case State::CharacterSelection:
        return {NoEffect, NoEffect, true};
    case State::Confirmation:
        return {std::nullopt, std::nullopt, false};
    case State::Complete:
        return {Normal, Normal, std::nullopt};
    case State::Recommendation:
        return {NoEffect, NoEffect, false};
    case State::CompleteRecommend:
    case State::PlayRecommendDirection:
        return {};
    }
    // Reached only by a value outside the enumerators; like the two recommendation states above,
    // it changes nothing.
    return {};
}

} // namespace

VELK_REGISTER(SkillTrainingMountMonsterSelectorViewModel) {}
VELK_REGISTER(SkillTrainingMountMonsterDetailOverviewViewModel) {}
VELK_REGISTER(SkillTrainingTopViewModel) {}

void SkillTrainingMountMonsterSelectorViewModel::Setup(
    const Ptr<SkillTraining>& training, const Ptr<SelectableCollection<UserMountMonsterModel>>& monsters) {
    // Stored first, as UpdateCanSubmit at the end of this method reads it and yields false without
    // a training.
    m_Training = training;
    m_MonsterList.Get()->Setup(monsters, &SetupSelectorThumbnail);
    ModelBind(
        monsters,
        [this](const Ptr<SelectableCollection<UserMountMonsterModel>>& bound) {
            bound->OnSelect.Add(this, &SkillTrainingMountMonsterSelectorViewModel::UpdateCanSubmit);
        },
        [this](const Ptr<SelectableCollection<UserMountMonsterModel>>& bound) {
            bound->OnSelect.Remove(this, &SkillTrainingMountMonsterSelectorViewModel::UpdateCanSubmit);
        });
    // The handler above hears later selections; this call covers the monster that is already
    // selected.
    UpdateCanSubmit(monsters->Selected());
}

void SkillTrainingMountMonsterSelectorViewModel::Refresh(const Ptr<UserMountMonsterModel>& monster) {
    // The list itself finds the selected item to set up again; the monster passed in decides only
    // whether submitting is possible.
    m_MonsterList.Get()->RefreshSelectItem(&SetupSelectorThumbnail);
    UpdateCanSubmit(monster);
}

void SkillTrainingMountMonsterSelectorViewModel::UpdateCanSubmit(const Ptr<UserMountMonsterModel>& monster) {
    // The order of the tests matters: the null checks come before the calls that need a monster
    // and a training. A monster with every slot filled fails at the second test, whoever could
    // teach it.
    m_CanSubmit.Set(monster && monster->HasEmptyPassiveSkillStatus() && m_Training &&
                    m_Training->IsTrainableCharacterExists(monster));
}

void SkillTrainingMountMonsterDetailOverviewViewModel::Setup(const Ptr<SkillTraining>& training,
                                                             const Ptr<SkillTrainingProgress>& progress) {
    m_Training = training;
    // The base class sets up the panel from the monster list; the icons are given their state
    // models only after that, and the training's states are bound last.
    MountMonsterDetailOverviewViewModel::Setup(training->MountMonsters());
    // A selection that emptied the list replaced the icons, so they follow the training's states again.
    Ability()->SetState(m_Learned, m_NotLearned);
    ModelBind(Ptr<IModelProvider<State>>(progress),
              Action<State>{this, &SkillTrainingMountMonsterDetailOverviewViewModel::OnChangeProgress});
}

void SkillTrainingMountMonsterDetailOverviewViewModel::RefreshAbility() {
    const Ptr<UserMountMonsterModel> monster = m_Training ? m_Training->TrainUserMountMonster() : nullptr;
    if (!monster)
        return;
    // Hands over fresh copies of the learned and inactive slots, so the icons show what a finished
    // training has changed.
    Ability()->Setup({monster->PassiveSkills.begin(), monster->PassiveSkills.end()},
                     {monster->InactivePassiveSkills.begin(), monster->InactivePassiveSkills.end()});
}

void SkillTrainingMountMonsterDetailOverviewViewModel::OnChangeProgress(State state) {
    // These three steps leave the ability list view if it is open; the other steps keep whichever
    // view the player chose.
    if (IsShowAbilityList() &&
        (state == State::SkillSlotSelection || state == State::Complete || state == State::Recommendation))
        SetShowAbilityList(false);
    const StepIcons icons = IconsOf(state);
    // Updates the shared models instead of replacing them, since the icons were given these very
    // objects in Setup.
    if (icons.learned)
        m_Learned->Update(*icons.learned);
    if (icons.notLearned)
        m_NotLearned->Update(*icons.notLearned);
    if (icons.trainingLabel)
        m_IsActiveTrainingLabel.Set(*icons.trainingLabel);
}

SkillTrainingTopViewModel::SkillTrainingTopViewModel() {
    // The panel is created with the member, so its events can be forwarded from construction on,
    // before any training is known.
    const Ptr<SkillTrainingMountMonsterDetailOverviewViewModel> monster = m_Monster.Get();
    monster->OnClickSwitchView.Add(this, &SkillTrainingTopViewModel::OnMonsterSwitchView);
    monster->OnClickAbility.Add(this, &SkillTrainingTopViewModel::OnMonsterClickAbility);
}

void SkillTrainingTopViewModel::Setup(const Ptr<SkillTraining>& training, const Ptr<SkillTrainingProgress>& progress,
                                      bool isEnableAutoSkillTraining) {
    m_Training = training;
    m_Monster.Get()->Setup(training, progress);
    m_MonsterSelector.Get()->Setup(training, training->MountMonsters());
    // Has to be set before OnChangeMonster below, which picks the alert by this flag.
    m_IsEnableAutoSkillTraining.Set(isEnableAutoSkillTraining);
    ModelBind(Ptr<IModelProvider<State>>(progress), Action<State>{this, &SkillTrainingTopViewModel::OnChangeProgress});
    ModelBind(
        training->MountMonsters(),
        [this](const Ptr<SkillTraining::MonsterList>& bound) {
            bound->OnSelect.Add(this, &SkillTrainingTopViewModel::OnChangeMonster);
        },
        [this](const Ptr<SkillTraining::MonsterList>& bound) {
            bound->OnSelect.Remove(this, &SkillTrainingTopViewModel::OnChangeMonster);
        });
    // Works out the alerts for the monster chosen before the handler was added; OnSelect alone
    // would leave them unset until the next choice.
    OnChangeMonster(training->TrainUserMountMonster());
}

void SkillTrainingTopViewModel::PlayMonsterStatusAnimation(const std::string& name) {
    m_MonsterStatusAnimation.Set("");
    m_MonsterStatusAnimation.Set(name);
}

void SkillTrainingTopViewModel::Restart(Property<std::string>& animation) {
    animation.Set("");
    animation.Set(PlayAnimation);
}

// At most one alert shows, as each needs the opposite value of the auto flag. For a monster
// without an empty slot, the auto alert shows when auto training is enabled, and neither shows
// when it is not. With no monster both keep their last values.
void SkillTrainingTopViewModel::OnChangeMonster(const Ptr<UserMountMonsterModel>& monster) {
    if (!monster)
        return;
    const bool autoTraining = m_IsEnableAutoSkillTraining.Get();
    const bool hasEmptySlot = monster->HasEmptyPassiveSkillStatus();
    m_IsShowNoTrainableCharacterAlert_Normal.Set(!autoTraining && !m_Training->IsTrainableCharacterExists(monster) &&
                                                 hasEmptySlot);
    m_IsShowNoTrainableCharacterAlert_Auto.Set(autoTraining &&
                                               (!m_Training->IsAffectableCharacterExists() || !hasEmptySlot));
}

void SkillTrainingTopViewModel::OnChangeProgress(State state) {
    switch (state) {
    case State::MountMonsterSelection:
        // Until the end of this method m_PrevState still holds the step being left. Only a return
        // from a played direction needs the reset; coming back from slot selection skips it.
        if (m_PrevState == State::PlayRecommendDirection || m_PrevState == State::Complete)
            ResetAfterDirection();
        m_IsActiveInputBlock.Set(false);
        break;
    case State::Confirmation:
    case State::CompleteRecommend:
        m_IsActiveInputBlock.Set(true);
        break;
    case State::Complete:
        m_IsActiveInputBlock.Set(true);
        Restart(m_TrainingCompleteDirection);
        break;
    case State::PlayRecommendDirection: {
        m_IsActiveInputBlock.Set(true);
        const auto param = Make<SkillTrainingIconDirection::Param>();
        // The index is the place in RecommendResult, so entries that are skipped leave gaps: with
        // a character in entries 0 and 2 but not in 1, the effect gets indices 0 and 2.
        for (std::size_t i = 0; i < m_Training->RecommendResult.size(); ++i)
            if (const Ptr<SkillTrainingPair>& pair = m_Training->RecommendResult[i]; pair && pair->UserCharacter())
                param->Add(static_cast<int32_t>(i), pair->Slot);
        m_AbilityIconEffect.Set(param);
        break;
    }
    default:
        break;
    }
    // Stored last, so the switch above compares with the former step, while the click and
    // completion handlers read it as the present one.
    m_PrevState = state;
}

// Brings everything that depends on the slots up to date after a training: icons, alerts,
// thumbnail and submit flag. The effect and both direction values are cleared, ready for the next
// run.
void SkillTrainingTopViewModel::ResetAfterDirection() {
    m_Monster.Get()->RefreshAbility();
    m_AbilityIconEffect.Set(nullptr);
    OnChangeMonster(m_Training->TrainUserMountMonster());
    m_MonsterSelector.Get()->Refresh(m_Training->TrainUserMountMonster());
    m_TrainingCompleteDirection.Set("");
    m_TrainingCompleteAnimation.Set("");
}

void SkillTrainingTopViewModel::OnMonsterClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index,
                                                      bool isInactive) {
    // Taps are dropped while the recommended direction plays. Before the first state arrives the
    // optional is empty, compares unequal, and the tap goes through.
    if (m_PrevState != State::PlayRecommendDirection)
        OnClickAbility(slot, index, isInactive);
}

void SkillTrainingTopViewModel::OnMonsterSwitchView(bool isShowAbilityList) {
    m_AbilityListBGTransition.Set(isShowAbilityList ? UITransitionPlayerBinderEvent::Show
                                                    : UITransitionPlayerBinderEvent::Hide);
    OnClickSwitchView(isShowAbilityList);
}

// Looks up the trained slot's place among the monster's slots and publishes an effect for it
// alone: if the third slot is the trained one, the effect gets index 2. When no slot matches, the
// current effect stays.
void SkillTrainingTopViewModel::AnimationEvent_Icon() {
    const Ptr<PassiveSkillStatusModel> selected = m_Training->TrainPassiveSkillSlot();
    const Ptr<SkillTraining::SlotList>& slots = m_Training->MountMonsterSkillSlots();
    for (int32_t i = 0; i < slots->Count(); ++i)
        if ((*slots)[i]->Model == selected) {
            const auto param = Make<SkillTrainingIconDirection::Param>();
            param->Add(i, selected);
            m_AbilityIconEffect.Set(param);
            return;
        }
}

void SkillTrainingTopViewModel::CompleteDirection() {
    // One icon direction serves both: the recommended training's ends its own way.
    if (m_PrevState == State::PlayRecommendDirection) {
        CompleteRecommendationDirection();
        return;
    }
    // Icons are rebuilt before the subscribers are told, so they already show the new skill when
    // the result follows.
    m_Monster.Get()->RefreshAbility();
    OnCompleteDirection();
    m_AbilityIconEffect.Set(nullptr);
}

void SkillTrainingTopViewModel::CompleteRecommendationDirection() {
    // Can be called by the layout directly as well as through CompleteDirection, so a call outside
    // this state must not announce a completion.
    if (m_PrevState != State::PlayRecommendDirection)
        return;
    m_Monster.Get()->RefreshAbility();
    OnCompleteRecommendationDirection();
    m_AbilityIconEffect.Set(nullptr);
}

} // namespace Velk
