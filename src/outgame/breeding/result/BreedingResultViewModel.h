#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class BreedingViewController;
class HatchingBirth;
class HatchingBirthViewModel;
struct MountMonsterBornResultModel;

/// The breeding result: the skip button while the direction plays, then the born monster's birth under its name and
/// whether it is a new kind.
class BreedingResultViewModel final : public VelkViewModel {
public:
    /// Names the born monster; a result without a monster names none.
    void Setup(const Ptr<MountMonsterBornResultModel>& result);
    /// The caption of the birth goes once the child has walked off to its abilities, which name it themselves.
    void HideBornName();
    /// The skip button shows while the direction plays.
    void FollowDirection(const Ptr<BreedingViewController>& viewController);
    /// On the desktop the skip button shows no key image.
    void SetSkipButtonActive(bool active);
    /// Skips only while the skip button shows.
    void ClickSkip();
    /// Plays the birth performance of the model in the layout's "Hatching" part, with the owner's handlers of
    /// the monster's voice, the walk-off's end and a skip.
    void PlayHatching(const Ptr<HatchingBirth>& model, Action<> onPlayMonsterVoice, Action<> onToAbility,
                      Action<> onSkipPerformance, Action<> onCompleteComment = {});
    /// Ends the birth performance and forgets it: its picture goes, and with the flag its effects too.
    void ResetHatching(bool isEffectRelease);
    const Ptr<HatchingBirthViewModel>& Hatching() const { return m_Hatching; }

    bool SkipVisible() const { return m_SkipVisible.Get(); }

    bool SkipImageActive() const { return m_SkipImageActive.Get(); }
    bool IsHatchingActive() const { return m_IsHatchingActive.Get(); }
    std::string BornName() const { return m_BornName.Get(); }
    bool IsNew() const { return m_IsNew.Get(); }

    Action<> OnClickSkip;

private:
    VELK_REFLECT(BreedingResultViewModel);

    void OnChangeDirectionStatus(const Ptr<BreedingViewController>& viewController);

    Ptr<BreedingViewController> m_ViewController;
    Subscription m_DirectionStatus;

    Property<bool> m_SkipVisible{this, "SkipVisible"};
    Property<bool> m_SkipImageActive{this, "SkipImageActive", true};
    Property<bool> m_IsHatchingActive{this, "IsHatchingActive"};
    Property<std::string> m_BornName{this, "BornName"};
    Property<bool> m_IsNew{this, "IsNew"};
    /// A HatchingBirthViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_HatchingBirth{this, "Hatching"};
    Ptr<HatchingBirthViewModel> m_Hatching;
    DataBinding::EventMethod m_ClickSkip{this, "ClickSkip", &BreedingResultViewModel::ClickSkip};
};

} // namespace Velk
