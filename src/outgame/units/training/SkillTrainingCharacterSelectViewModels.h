/*
 * Declares the two view models behind the trainer selection: an outer one for the list, the
 * selection and the cool time, and an inner one for the chosen trainer's detail. The outer one
 * makes its inner models once, in its constructor, and refills them on each selection. Layout
 * events enter through the VELK_EVENT methods; those that need a scene are passed on as actions,
 * and the rest change the state here.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "engine/core/time/DateTime.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/training/CharacterAbilityListViewModel.h"

namespace Velk {

class SkillTraining;
class SortFilterDirector;
struct PassiveSkillTrainingModel;
struct UserCharacterModel;

/// A trainer's detail: its thumbnail and name, the skills that fit the slot and the others.
class SkillTrainingCharacterViewModel final : public ViewModel {
public:
    SkillTrainingCharacterViewModel();

    void Setup(const SkillTraining& training, const Ptr<UserCharacterModel>& character);

    std::string Name() const { return m_Name.Get(); }
    Ptr<CharacterAbilityListViewModel> AvailableAbility() const { return m_AvailableAbility.Get(); }
    Ptr<CharacterAbilityListViewModel> UnavailableAbility() const { return m_UnavailableAbility.Get(); }
    bool IsShowAvailableAbility() const { return m_IsShowAvailableAbility.Get(); }

    // Switches between the fitting skills and the others; both lists are already filled, so
    // nothing is rebuilt.
    VELK_EVENT(ClickSwitchView) { m_IsShowAvailableAbility.Set(!m_IsShowAvailableAbility.Get()); }

private:
    VELK_REFLECT(SkillTrainingCharacterViewModel);

    Property<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<std::string> m_Name{this, "Name"};
    Property<Ptr<CharacterAbilityListViewModel>> m_AvailableAbility{this, "AvailableAbility"};
    Property<Ptr<CharacterAbilityListViewModel>> m_UnavailableAbility{this, "UnavailableAbility"};
    // Setup leaves this alone, so the view the player switched to is kept when another trainer is
    // chosen.
    Property<bool> m_IsShowAvailableAbility{this, "IsShowAvailableAbility", true};
};

/// The trainers of a slot: those with a fitting skill first, then those who taught this monster, then the rest, each
/// group by character; the chosen one's detail, its cool time, and whether the training can start.
class SkillTrainingCharacterSelectViewModel final : public VelkViewModel {
public:
    /// Over 1,000,000 playable characters the groups would mix.
    static constexpr int32_t TRAINED_OFFSET = 2000000;
    // Must stay at least 1,000,000 above TRAINED_OFFSET: the largest id below that limit, 999999,
    // gives 2999999 as a trained key, still under this group's first.
    static constexpr int32_t NO_SKILL_OFFSET = 3000000;

    SkillTrainingCharacterSelectViewModel();

    // Must run before the layout raises taps or cool time events, as their handlers use the
    // training unchecked. It also adds subscriptions, so it is meant to run once per instance.
    void Setup(const Ptr<SkillTraining>& training);
    void SetSortFilterCondition(const Ptr<SortFilterDirector>& director);

    const DisposableCollection<ThumbnailViewModel>& Thumbnails() const { return m_Thumbnails; }
    Ptr<SkillTrainingCharacterViewModel> Status() const { return m_Status.Get(); }
    int32_t Count() const { return m_Count.Get(); }
    bool IsSelect() const { return m_IsSelect.Get(); }
    bool CanSubmit() const { return m_CanSubmit.Get(); }
    bool IsCooltime() const { return m_IsCooltime.Get(); }
    DateTime CooltimeEnd() const { return m_CooltimeEnd.Get(); }
    bool IsPlayEffect() const { return m_IsPlayEffect.Get(); }
    std::string CoolTimeReductionEffect() const { return m_CoolTimeReductionEffect.Get(); }

    VELK_EVENT(TapItemEvent, const Ptr<ThumbnailViewModel>& thumbnail);
    VELK_EVENT(ClickAbility, const Ptr<AbilityCharacterTrainingViewModel>& item);
    VELK_EVENT(ClickForward) { OnClickForward(); }
    VELK_EVENT(ClickBack) { OnClickBack(); }
    VELK_EVENT(ClickReduceCooltime) { OnClickReduceCooltime(); }
    // Raised when the displayed cool time has run out.
    VELK_EVENT(EndCoolTime);
    // Raised when the reduction animation has finished; it unlocks the list and refreshes the
    // trainer's state.
    VELK_EVENT(EndCoolTimeReductionEffect);

    Action<Ptr<PassiveSkillTrainingModel>> OnClickAbility;
    Action<> OnClickForward;
    Action<> OnClickBack;
    Action<> OnClickReduceCooltime;

private:
    VELK_REFLECT(SkillTrainingCharacterSelectViewModel);

    void OnSelectCharacter(const Ptr<UserCharacterModel>& character);
    void OnListSort(const Ptr<SkillTraining>& training, const Ptr<SortFilterDirector>& director);
    void OnReduceCoolTime(const Ptr<UserCharacterModel>& character);
    std::vector<Ptr<ThumbnailViewModel>> BuildThumbnails(bool ordered) const;

    // Null until Setup; shared with the scene, which changes the same object.
    Ptr<SkillTraining> m_Training;
    DisposableCollection<ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Property<Ptr<SkillTrainingCharacterViewModel>> m_Status{this, "Status"};
    // Number of trainers at Setup; later sorting or filtering does not update it.
    Property<int32_t> m_Count{this, "Count"};
    Property<bool> m_IsSelect{this, "IsSelect"};
    // Answer of the training's CanStartTraining as of the last refresh, not a live value.
    Property<bool> m_CanSubmit{this, "CanSubmit"};
    Property<bool> m_IsCooltime{this, "IsCooltime"};
    // Valid only while IsCooltime is true.
    Property<DateTime> m_CooltimeEnd{this, "CooltimeEnd"};
    Property<Ptr<ThumbnailViewModel>> m_TargetMountMonster{this, "TargetMountMonster"};
    Property<Ptr<AbilityIconViewModel>> m_AbilitySlot{this, "AbilitySlot"};
    // While true, TapItemEvent ignores taps.
    Property<bool> m_IsPlayEffect{this, "IsPlayEffect"};
    // Name of the animation to play; set anew for each reduction.
    Property<std::string> m_CoolTimeReductionEffect{this, "CoolTimeReductionEffect"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
};

} // namespace Velk
