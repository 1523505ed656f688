#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "engine/core/Routine.h"
#include "outgame/breeding/result/BreedingAbilityMountMonsterDetailViewModel.h"

namespace Velk {

class BreedingAbilityPerformanceSetting;
class BreedingResultPassiveSkill;
struct UserMountMonsterModel;

/// The reveal of a born monster's abilities: the screen shows, then its status and ability areas with the start
/// sound, then each ability in turn with the sound of its rarity. After a breeding the footer then offers a rename,
/// skill training and the ability change; after a hatching a tap goes on. A skip ends every wait that is left at once
/// and silences the reveals that follow.
class BreedingAbilityViewModel final : public VelkViewModel {
public:
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr const char* LOOP_ANIMATION = "loop";

    void Setup(const Ptr<UserMountMonsterModel>& monster,
               const std::vector<Ptr<BreedingResultPassiveSkill>>& resultSkills, bool isBreeding);
    /// Runs the reveal on the resource manager, which outlives screens.
    void StartPerformance(const Handle<BreedingAbilityPerformanceSetting>& setting);
    /// Only while the skip button shows.
    VELK_EVENT(SkipPerformance);
    /// The sound of a revealed ability of that rarity, from 1; none once skipped.
    void PlayAbilityIconSEEvent(int32_t rarity);

    Ptr<BreedingAbilityMountMonsterDetailViewModel> MonsterStatus() const { return m_MonsterStatus.Get(); }
    bool FooterActive() const { return m_FooterActive.Get(); }
    bool SkipActive() const { return m_SkipActive.Get(); }
    bool SkipImageActive() const { return m_SkipImageActive.Get(); }
    std::string ShowAnimation() const { return m_ShowAnimation.Get(); }
    std::string FooterAnimation() const { return m_FooterAnimation.Get(); }
    bool TapButtonActivated() const { return m_TapButtonActivated.Get(); }
    bool ScreenButtonActive() const { return m_ScreenButtonActive.Get(); }
    bool IsSkip() const { return m_IsSkip; }

    VELK_EVENT(OnClickSkillTrainingEvent) { OnClickSkillTraining(); }
    VELK_EVENT(OnClickChangeAbilityEvent) { OnClickChangeAbility(); }
    /// Only once the footer or the tap button is on.
    VELK_EVENT(OnClickNextEvent);

    Action<> OnClickSkillTraining;
    Action<> OnClickChangeAbility;
    Action<> OnClickNext;
    Action<> OnCompletePerformance;
    Action<> OnSkipPerformance;
    Action<> OnClickSwitchViewEnd;
    /// The tapped slot, its place among its kind and whether it is an inactive slot.
    Action<Ptr<PassiveSkillStatusModel>, int32_t, bool> OnClickAbility;

private:
    VELK_REFLECT(BreedingAbilityViewModel);

    Routine DoPerformance(Handle<BreedingAbilityPerformanceSetting> setting);
    /// Unscaled time; none at all once skipped.
    Routine WaitSeconds(float seconds);

    Ptr<UserMountMonsterModel> m_Monster;
    std::vector<Ptr<BreedingResultPassiveSkill>> m_ResultSkills;
    Handle<BreedingAbilityPerformanceSetting> m_PerformanceSetting;
    bool m_IsBreeding = false;
    bool m_IsSkip = false;

    DisposableProperty<Ptr<BreedingAbilityMountMonsterDetailViewModel>> m_MonsterStatus{
        this, "MonsterStatus", Make<BreedingAbilityMountMonsterDetailViewModel>()};
    Property<bool> m_FooterActive{this, "FooterActive"};
    Property<bool> m_SkipActive{this, "SkipActive"};
    Property<bool> m_SkipImageActive{this, "SkipImageActive", true};
    Property<std::string> m_ShowAnimation{this, "ShowAnimation"};
    Property<std::string> m_FooterAnimation{this, "FooterAnimation"};
    Property<bool> m_TapButtonActivated{this, "TapButtonActivated"};
    Property<bool> m_ScreenButtonActive{this, "ScreenButtonActive"};
};

} // namespace Velk
