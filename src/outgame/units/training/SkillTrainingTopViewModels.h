/*
 * Declares the view models behind the training top: one for the screen, which owns one for the
 * monster list and one for the chosen monster's panel. All three share the same training, handed
 * down through the screen's Setup, and publish their results as named properties. Input runs the
 * other way: clicks and animation events enter the screen's view model and leave as actions for a
 * subscriber such as the scene, some of them after its own bookkeeping. The screen and the panel
 * each follow the training's progress state on their own.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/transitions/UITransitionPlayerViewModel.h"
#include "outgame/breeding/details/MountMonsterDetailOverviewViewModel.h"
#include "outgame/lists/selection/SelectableThumbnailListViewModel.h"
#include "outgame/units/training/SkillTrainingIconDirection.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {

class SkillTraining;

/// The training top's monster list: the training's monsters, each with its number of Star5 slots, covered when it has
/// no empty slot; and whether the chosen one can be trained now.
class SkillTrainingMountMonsterSelectorViewModel final : public VelkViewModel {
public:
    // The list passed in is both shown and observed, so a new selection in it updates CanSubmit
    // without a further call.
    void Setup(const Ptr<SkillTraining>& training, const Ptr<SelectableCollection<UserMountMonsterModel>>& monsters);
    /// Sets up that monster's thumbnail again.
    void Refresh(const Ptr<UserMountMonsterModel>& monster);

    Ptr<SelectableMountMonsterListViewModel> MonsterList() const { return m_MonsterList.Get(); }
    // True when a monster is selected, has an empty slot and the training finds a character able
    // to train it.
    bool CanSubmit() const { return m_CanSubmit.Get(); }

private:
    VELK_REFLECT(SkillTrainingMountMonsterSelectorViewModel);

    // Runs on each selection, at the end of Setup and on Refresh; null is allowed and gives false.
    void UpdateCanSubmit(const Ptr<UserMountMonsterModel>& monster);

    // Null until Setup; UpdateCanSubmit checks for that.
    Ptr<SkillTraining> m_Training;
    DisposableProperty<Ptr<SelectableMountMonsterListViewModel>> m_MonsterList{
        this, "MonsterList", Make<SelectableMountMonsterListViewModel>()};
    Property<bool> m_CanSubmit{this, "CanSubmit"};
};

/// The chosen monster's panel on the training top, whose icons light the slots that the present step offers.
class SkillTrainingMountMonsterDetailOverviewViewModel final : public MountMonsterDetailOverviewViewModel {
public:
    // Binds the icons to the training's monsters and then to the progress; it must run before
    // RefreshAbility has any effect.
    void Setup(const Ptr<SkillTraining>& training, const Ptr<SkillTrainingProgress>& progress);
    /// The icons anew from the chosen monster's slots.
    void RefreshAbility();

    bool IsActiveTrainingLabel() const { return m_IsActiveTrainingLabel.Get(); }
    // Reads the model that the icons share, so it gives the state last applied by a progress step.
    AbilityIconState LearnedIconState() const { return m_Learned->GetValue(); }
    AbilityIconState NotLearnedIconState() const { return m_NotLearned->GetValue(); }

private:
    VELK_REFLECT(SkillTrainingMountMonsterDetailOverviewViewModel);

    // Applies just the parts that a step names; the rest keeps the values of earlier steps.
    void OnChangeProgress(SkillTrainingProgress::State state);

    Ptr<SkillTraining> m_Training;
    // One model for all learned slots and one for all empty ones: a single update changes every
    // icon of that kind. The objects live as long as the panel and are handed to the icons again
    // on each Setup.
    Ptr<SimpleModel<AbilityIconState>> m_Learned = Make<SimpleModel<AbilityIconState>>();
    Ptr<SimpleModel<AbilityIconState>> m_NotLearned = Make<SimpleModel<AbilityIconState>>();
    Property<bool> m_IsActiveTrainingLabel{this, "IsActiveTrainingLabel"};
};

/// The training top: the chosen monster with its slots, the monster list, the alerts when nobody could teach, and
/// the completion direction with its animation events.
class SkillTrainingTopViewModel final : public VelkViewModel {
public:
    static constexpr const char* ShowAnimation = "show";
    static constexpr const char* HideAnimation = "hide";
    static constexpr const char* PlayAnimation = "play";

    // Subscribes to the panel's events; needs no training yet.
    SkillTrainingTopViewModel();

    // The auto flag is fixed here for the visit and decides which of the two alerts can show.
    void Setup(const Ptr<SkillTraining>& training, const Ptr<SkillTrainingProgress>& progress,
               bool isEnableAutoSkillTraining);
    // Sets the name directly, without the intermediate value that Restart uses.
    void SetSelectorAnimation(bool show) { m_SelectorAnimation.Set(show ? ShowAnimation : HideAnimation); }
    // Restarts like Restart does, but with the caller's animation name, so the same name can be
    // asked for twice in a row.
    void PlayMonsterStatusAnimation(const std::string& name);

    Ptr<SkillTrainingMountMonsterDetailOverviewViewModel> Monster() const { return m_Monster.Get(); }
    Ptr<SkillTrainingMountMonsterSelectorViewModel> MonsterSelector() const { return m_MonsterSelector.Get(); }
    std::string TrainingCompleteDirection() const { return m_TrainingCompleteDirection.Get(); }
    std::string TrainingCompleteAnimation() const { return m_TrainingCompleteAnimation.Get(); }
    Ptr<SkillTrainingIconDirection::Param> AbilityIconEffect() const { return m_AbilityIconEffect.Get(); }
    bool IsActiveInputBlock() const { return m_IsActiveInputBlock.Get(); }
    bool IsEnableAutoSkillTraining() const { return m_IsEnableAutoSkillTraining.Get(); }
    bool IsShowNoTrainableCharacterAlertNormal() const { return m_IsShowNoTrainableCharacterAlert_Normal.Get(); }
    bool IsShowNoTrainableCharacterAlertAuto() const { return m_IsShowNoTrainableCharacterAlert_Auto.Get(); }
    UITransitionPlayerBinderEvent AbilityListBGTransition() const { return m_AbilityListBGTransition.Get(); }

    // The click events only pass the tap on; what happens next is up to whoever subscribed to the
    // action.
    VELK_EVENT(ClickForward) { OnClickForward(); }
    VELK_EVENT(ClickAutoSkillTraining) { OnClickAutoSkillTraining(); }
    VELK_EVENT(ClickSkip) { OnClickSkip(); }
    // Starts the icon effect for the slot just trained, at the moment that the completion
    // animation chooses.
    VELK_EVENT(AnimationEvent_Icon);
    // Starts the text animation from within the completion direction, so its timing is set by the
    // layout's animation.
    VELK_EVENT(AnimationEvent_Text) { Restart(m_TrainingCompleteAnimation); }
    VELK_EVENT(AnimationEvent_MonsterMotion) { OnRequestPlayMonsterMotion(); }
    VELK_EVENT(AnimationEvent_BGEffect) { OnRequestPlayBGEffect(); }
    // Ends either direction: it goes by the present step and hands over to
    // CompleteRecommendationDirection when the recommended one is playing.
    VELK_EVENT(CompleteDirection);
    VELK_EVENT(CompleteRecommendationDirection);

    /// The tapped slot (none for an icon of no slot), its place among its kind, and whether it is an inactive slot.
    Action<Ptr<PassiveSkillStatusModel>, int32_t, bool> OnClickAbility;
    Action<> OnClickForward;
    Action<> OnClickAutoSkillTraining;
    Action<> OnClickSkip;
    Action<> OnRequestPlayMonsterMotion;
    Action<> OnRequestPlayBGEffect;
    // Raised after the icons have been refreshed, and not for the recommended training, which has
    // the action below.
    Action<> OnCompleteDirection;
    Action<> OnCompleteRecommendationDirection;
    Action<bool> OnClickSwitchView;

private:
    VELK_REFLECT(SkillTrainingTopViewModel);

    // Compares the new state with m_PrevState and stores it afterwards; code added here must keep
    // that order.
    void OnChangeProgress(SkillTrainingProgress::State state);
    // Recomputes both alerts; also called after a direction, when the same monster's slots have
    // changed.
    void OnChangeMonster(const Ptr<UserMountMonsterModel>& monster);
    void OnMonsterClickAbility(const Ptr<PassiveSkillStatusModel>& slot, int32_t index, bool isInactive);
    void OnMonsterSwitchView(bool isShowAbilityList);
    // Called on the return to monster selection from Complete or PlayRecommendDirection.
    void ResetAfterDirection();
    /// Empty, then the animation again, so that a layout trigger fires on every start.
    static void Restart(Property<std::string>& animation);

    Ptr<SkillTraining> m_Training;
    // The last state received. Empty before the first one, and then equal to no state.
    std::optional<SkillTrainingProgress::State> m_PrevState;
    // Created together with the view model and kept across Setup calls, so the subscriptions made
    // in the constructor stay valid.
    DisposableProperty<Ptr<SkillTrainingMountMonsterDetailOverviewViewModel>> m_Monster{
        this, "Monster", Make<SkillTrainingMountMonsterDetailOverviewViewModel>()};
    DisposableProperty<Ptr<SkillTrainingMountMonsterSelectorViewModel>> m_MonsterSelector{
        this, "MonsterSelector", Make<SkillTrainingMountMonsterSelectorViewModel>()};
    Property<std::string> m_SelectorAnimation{this, "SelectorAnimation"};
    Property<std::string> m_MonsterStatusAnimation{this, "MonsterStatusAnimation"};
    // Set to the play animation on entering Complete; its animation events then drive the icon,
    // text, motion and background steps.
    Property<std::string> m_TrainingCompleteDirection{this, "TrainingCompleteDirection"};
    Property<std::string> m_AbilityIconAnimation{this, "AbilityIconAnimation"};
    Property<std::string> m_TrainingCompleteAnimation{this, "TrainingCompleteAnimation"};
    // Null when no icon effect plays. Holds one slot after a single training and one for each
    // taught slot after a recommended one.
    Property<Ptr<SkillTrainingIconDirection::Param>> m_AbilityIconEffect{this, "AbilityIconEffect"};
    // On from Confirmation, Complete and both recommendation states that follow a choice, off
    // again at MountMonsterSelection; the other steps keep the last value.
    Property<bool> m_IsActiveInputBlock{this, "IsActiveInputBlock"};
    Property<bool> m_IsEnableAutoSkillTraining{this, "IsEnableAutoSkillTraining"};
    // For training by hand: the monster has an empty slot, but no character can train it.
    Property<bool> m_IsShowNoTrainableCharacterAlert_Normal{this, "IsShowNoTrainableCharacterAlert_Normal"};
    // For auto training: no character can have an effect, or the monster has no empty slot.
    Property<bool> m_IsShowNoTrainableCharacterAlert_Auto{this, "IsShowNoTrainableCharacterAlert_Auto"};
    Property<UITransitionPlayerBinderEvent> m_AbilityListBGTransition{this, "AbilityListBGTransition"};
};

} // namespace Velk
