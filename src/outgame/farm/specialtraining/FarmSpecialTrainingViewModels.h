/*
 * Holds the bindable state of two farm screens: the special-training screen, and the popup that
 * shows what a training brought. Values live in properties registered with their view model under
 * a string name, and the public getters read them back. On the training screen the private
 * handlers take changed values in, while the click events take the player's input; a submit click
 * goes straight out through an action. The popup holds result slots, which extend the ordinary
 * monster slot with a before-and-after comparison and an animation string for each row.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/farm/slots/FarmMountMonsterViewModels.h"
#include "outgame/farm/specialtraining/FarmSpecialTraining.h"

namespace Velk {

/// The special-training screen: the farm's six slots with the levels each monster would reach, the count with its
/// buttons, the price against the money, and the completion effect.
class FarmSpecialTrainingViewModel final : public VelkViewModel {
public:
    // Sizes the slot array, so slot numbers run from 1 to 6 and indices from 0 to 5.
    static constexpr int32_t MonsterMax = 6;

    void Setup(const Ptr<FarmSpecialTraining>& specialTraining);

    const DisposableCollection<FarmMountMonsterViewModel>& MountMonsters() const { return m_MountMonsters; }
    /// By slot number minus one.
    const Ptr<FarmMountMonsterViewModel>& Slot(int32_t index) const { return m_Slots.at(index); }
    int32_t TrainingCount() const { return m_TrainingCount.Get(); }
    bool CanIncrement() const { return m_CanIncrement.Get(); }
    bool CanDecrement() const { return m_CanDecrement.Get(); }
    bool CanMaximize() const { return m_CanMaximize.Get(); }
    bool CanTraining() const { return m_CanTraining.Get(); }
    bool CanSubmit() const { return m_CanSubmit.Get(); }
    int32_t TrainingCost() const { return m_TrainingCost.Get(); }
    int32_t CurrentMoney() const { return m_CurrentMoney.Get(); }
    bool IsShortage() const { return m_IsShortage.Get(); }
    bool IsPlayingEffect() const { return m_IsPlayingEffect.Get(); }
    std::string CompleteEffect() const { return m_CompleteEffect.Get(); }

    Action<> OnClickSubmit;
    Action<> OnEndCompleteEffect;
    /// The count's buttons became usable or not.
    Action<> OnChnageGuideButtonInteractable;

    // Forwards the click without looking at `CanSubmit`; the flag is there for the view and for
    // listeners to read.
    VELK_EVENT(ClickSubmit) { OnClickSubmit.Invoke(); }
    VELK_EVENT(ClickIncrement);
    VELK_EVENT(ClickDecrement);
    VELK_EVENT(ClickMax);
    VELK_EVENT(EndCompleteEffect);

private:
    VELK_REFLECT(FarmSpecialTrainingViewModel);

    // The handlers with a body here only store the value in the matching property. Whether a
    // button is usable is decided by the caller, not by this class.
    void OnChangedTrainingCount(int32_t count) { m_TrainingCount.Set(count); }
    void OnChangedCanIncrement(bool value);
    void OnChangedCanDecrement(bool value);
    void OnChangedCanMaximize(bool value) { m_CanMaximize.Set(value); }
    void OnChangedCanTraining(bool value) { m_CanTraining.Set(value); }
    void OnChangedCanSubmit(bool value) { m_CanSubmit.Set(value); }
    // Cost and money arrive through two separate calls, so right after one of them the other
    // property may still hold its earlier value.
    void OnChangedMoneyCost(int32_t cost);
    void OnChangedCurrentMoney(int32_t money);
    void OnComplete(bool isUpdated, bool isLevelUp, const std::string& dialogText);
    void OnChangeMountMonster(const FarmSpecialTraining::MountMonsters& mountMonsters);

    // The string is the name a member is registered under, apart from its C++ name. Renaming the
    // member alone leaves the registered name as it was.
    DisposableCollection<FarmMountMonsterViewModel> m_MountMonsters{this, "MountMonsters"};
    Property<int32_t> m_TrainingCount{this, "TrainingCount"};
    Property<bool> m_CanIncrement{this, "CanIncrement"};
    Property<bool> m_CanDecrement{this, "CanDecrement"};
    Property<bool> m_CanMaximize{this, "CanMaximize"};
    Property<bool> m_CanTraining{this, "CanTraining"};
    Property<bool> m_CanSubmit{this, "CanSubmit"};
    Property<int32_t> m_TrainingCost{this, "TrainingCost"};
    Property<int32_t> m_CurrentMoney{this, "CurrentMoney"};
    Property<bool> m_IsShortage{this, "IsShortage"};
    Property<bool> m_IsPlayingEffect{this, "IsPlayingEffect"};
    Property<std::string> m_CompleteEffect{this, "CompleteEffect"};

    Ptr<FarmSpecialTraining> m_SpecialTraining;
    // One fixed place per slot: `Slot(0)` is slot 1 and `Slot(5)` is slot 6. `at` throws
    // `std::out_of_range` for other indices, and a place is null until it has been filled.
    std::array<Ptr<FarmMountMonsterViewModel>, MonsterMax> m_Slots;
};

/// A slot of the result popup: the levels stored after the training against those before, each row's animation
/// started when the estimate rose.
class SpecialTrainingResultMonsterViewModel final : public FarmMountMonsterViewModel {
public:
    SpecialTrainingResultMonsterViewModel();

    // Filling the slot and starting its animation are separate calls, so a caller can prepare the
    // slots first and set them moving later.
    void SetupForResult(const Ptr<FarmSpecialTrainingMountMonster>& mountMonster);
    void PlayAnimation();

    const Ptr<FarmSpecialTrainingMountMonster>& MountMonster() const { return m_MountMonster; }
    /// HP, SP, attack, physical and magical defence and the elemental point, after against before; none while empty.
    const std::array<Ptr<LevelUpViewModel>, 6>& ResultLevels() const { return m_ResultLevels; }
    std::string HpAnim() const { return m_HpAnim.Get(); }
    std::string SpAnim() const { return m_SpAnim.Get(); }
    std::string AttackAnim() const { return m_AttackAnim.Get(); }
    std::string PhysicalDefenseAnim() const { return m_PhysicalDefenseAnim.Get(); }
    std::string MagicalDefenseAnim() const { return m_MagicalDefenseAnim.Get(); }
    std::string ElementalPointAnim() const { return m_ElementalPointAnim.Get(); }

private:
    VELK_REFLECT(SpecialTrainingResultMonsterViewModel);

    // One string per row rather than one for the slot, so that rows can animate independently of
    // each other.
    Property<std::string> m_HpAnim{this, "HpAnim"};
    Property<std::string> m_SpAnim{this, "SpAnim"};
    Property<std::string> m_AttackAnim{this, "AttackAnim"};
    Property<std::string> m_PhysicalDefenseAnim{this, "PhysicalDefenseAnim"};
    Property<std::string> m_MagicalDefenseAnim{this, "MagicalDefenseAnim"};
    Property<std::string> m_ElementalPointAnim{this, "ElementalPointAnim"};
    Ptr<FarmSpecialTrainingMountMonster> m_MountMonster;
    // Index 0 is HP, 3 is physical defence and 5 the elemental point, the same order as the
    // animation properties above.
    std::array<Ptr<LevelUpViewModel>, 6> m_ResultLevels;
};

/// The result popup: the slots whose levels rose, animated, and a tap anywhere to close.
class FarmSpecialTrainingResultViewModel final : public VelkViewModel {
public:
    // Declared apart from the training screen's constant of the same name. Both are 6 and have to
    // change together, or a trained slot would have no place in the popup.
    static constexpr int32_t MonsterMax = 6;

    // Takes the same collection type that the training screen receives in `OnChangeMountMonster`.
    void Setup(const FarmSpecialTraining::MountMonsters& monsters);
    void PlayAnimation();

    const DisposableCollection<SpecialTrainingResultMonsterViewModel>& MountMonsters() const { return m_MountMonsters; }
    std::string EffectSE() const { return m_EffectSE.Get(); }

    Action<> OnClickScreen;

    // The popup does not close itself; closing is up to whoever listens to `OnClickScreen`.
    VELK_EVENT(ClickScreen) { OnClickScreen.Invoke(); }

private:
    VELK_REFLECT(FarmSpecialTrainingResultViewModel);

    Property<std::string> m_EffectSE{this, "EffectSE"};
    DisposableCollection<SpecialTrainingResultMonsterViewModel> m_MountMonsters{this, "MountMonsters"};
    std::array<Ptr<SpecialTrainingResultMonsterViewModel>, MonsterMax> m_Slots;
};

} // namespace Velk
