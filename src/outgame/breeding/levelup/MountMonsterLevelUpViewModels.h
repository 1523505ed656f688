#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class MountMonsterLevelUpPerformanceSetting;
struct UserMountMonsterModel;
struct UserMountMonsterQuestResultModel;

/// One raised status of a mount monster: a row that shows with a clip whose marks call back here.
class MountMonsterLevelUpStatusViewModel final : public VelkViewModel {
public:
    static constexpr const char* SHOW_ANIMATION = "show";

    void Setup(int32_t index, MonsterTrainedStatusType type);
    bool IsActive() const { return m_Activate.Get(); }
    void SetActive(bool active) { m_Activate.Set(active); }
    void ShowAnimation() { m_AnimationName.Set(SHOW_ANIMATION); }
    void SkipAnimationIndex(int32_t index) { m_SkipAnimationIndex.Set(index); }
    void StopAnimation() { m_StopAnimation.Set(true); }

    // The row's clip calls these at its marks; a skipped row ignores them.
    VELK_EVENT(IntervalEvent);
    VELK_EVENT(PlaySEEvent);
    VELK_EVENT(PlayEffectEvent);

    Action<int32_t> OnAnimationClipInterval;
    Action<> OnPlayLevelUpSE;

    int32_t Index() const { return m_Index; }
    bool IsHP() const { return m_IsHP.Get(); }
    bool IsSP() const { return m_IsSP.Get(); }
    bool IsAttack() const { return m_IsAttack.Get(); }
    bool IsPhysicalDefense() const { return m_IsPhysicalDefense.Get(); }
    bool IsMagicalDefense() const { return m_IsMagicalDefense.Get(); }
    bool IsElement() const { return m_IsElement.Get(); }
    std::string AnimationName() const { return m_AnimationName.Get(); }
    bool IsStopped() const { return m_StopAnimation.Get(); }
    int32_t SkippedAt() const { return m_SkipAnimationIndex.Get(); }
    bool LevelUpEffect() const { return m_LevelUpEffect.Get(); }

private:
    bool IsSkipped() const { return m_SkipAnimationIndex.Get() >= 0; }

    int32_t m_Index = 0;
    Property<bool> m_Activate{this, "Activate"};
    Property<bool> m_IsHP{this, "IsHP"};
    Property<bool> m_IsSP{this, "IsSP"};
    Property<bool> m_IsAttack{this, "IsAttack"};
    Property<bool> m_IsPhysicalDefense{this, "IsPhysicalDefense"};
    Property<bool> m_IsMagicalDefense{this, "IsMagicalDefense"};
    Property<bool> m_IsElement{this, "IsElement"};
    Property<std::string> m_AnimationName{this, "AnimationName"};
    Property<bool> m_StopAnimation{this, "StopAnimation"};
    Property<int32_t> m_SkipAnimationIndex{this, "SkipAnimationIndex", -1};
    Property<bool> m_LevelUpEffect{this, "LevelUpEffect"};
};

/// One mount monster's frame: its thumbnail and its raised statuses, whose rows start one after another on the first
/// row's intervals and all stop together on its last.
class MountMonsterLevelUpFrameViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster, const UserMountMonsterQuestResultModel& result);
    void StartAnimation();
    void SkipAnimation();
    void OnAnimationClipInterval(int32_t index);
    void PlayLevelUpSE() { OnPlayLevelUpSE.Invoke(); }

    Action<> OnPlayLevelUpSE;
    Action<> OnPerformanceCompleted;

    int32_t StatusCount() const { return m_StatusCount; }
    bool IsLevelMax() const { return m_IsLevelMax.Get(); }
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    const DisposableCollection<MountMonsterLevelUpStatusViewModel>& Statuses() const { return m_LevelUpStatuses; }

private:
    void Start(const Ptr<MountMonsterLevelUpStatusViewModel>& row);

    int32_t m_StatusCount = 0;
    int32_t m_ShowStatusCount = 0;
    std::vector<int32_t> m_ShowIntervalCounts;
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
    Property<bool> m_IsLevelMax{this, "IsLevelMax"};
    DisposableCollection<MountMonsterLevelUpStatusViewModel> m_LevelUpStatuses{this, "LevelUpStatuses"};
};

/// The level-up popup: up to three frames, the tap that first skips the rows and then closes.
class MountMonsterLevelUpViewModel final : public VelkViewModel {
public:
    static constexpr const char* SHOW_ANIMATION = "show";
    static constexpr int SLOT_COUNT = 3;

    /// The user mount monsters in display order (none for a unit without one) and the quest's records of them.
    void Setup(std::vector<Ptr<UserMountMonsterModel>> userMountMonsters,
               std::vector<Ptr<UserMountMonsterQuestResultModel>> results);
    Routine StartPerformance(Handle<MountMonsterLevelUpPerformanceSetting> setting);
    /// A tap while taps are taken and the rows still run (the pad's menu button).
    void SkipPerformance();
    /// A tap while taps are taken and the rows are over (the pad's submit button).
    void Close();

    VELK_EVENT(TapScreen);

    Action<> OnClose;

    bool IsMountMonster(int slot) const { return m_IsMountMonster.at(slot)->Get(); }
    Ptr<MountMonsterLevelUpFrameViewModel> Frame(int slot) const { return m_MountMonster.at(slot)->Get(); }
    bool NextButtonActivated() const { return m_NextButtonActivated.Get(); }
    bool TapButtonActivated() const { return m_TapButtonActivated.Get(); }
    std::string AnimationName() const { return m_AnimationName.Get(); }

private:
    void AddFrame(int slot, const Ptr<UserMountMonsterModel>& userMountMonster,
                  Ptr<MountMonsterLevelUpFrameViewModel>& largest);
    void OnFrameCompleted();
    void ShowNextButton() { m_NextButtonActivated.Set(true); }

    std::vector<Ptr<UserMountMonsterModel>> m_UserMountMonsters;
    std::vector<Ptr<UserMountMonsterQuestResultModel>> m_Results;
    std::vector<Ptr<MountMonsterLevelUpFrameViewModel>> m_AnimatingFrames;
    int m_RunningFrameCount = 0;

    Property<bool> m_IsMountMonster1{this, "IsMountMonster1"};
    DisposableProperty<Ptr<MountMonsterLevelUpFrameViewModel>> m_MountMonster1{
        this, "MountMonster1", Make<MountMonsterLevelUpFrameViewModel>()};
    Property<bool> m_IsMountMonster2{this, "IsMountMonster2"};
    DisposableProperty<Ptr<MountMonsterLevelUpFrameViewModel>> m_MountMonster2{
        this, "MountMonster2", Make<MountMonsterLevelUpFrameViewModel>()};
    Property<bool> m_IsMountMonster3{this, "IsMountMonster3"};
    DisposableProperty<Ptr<MountMonsterLevelUpFrameViewModel>> m_MountMonster3{
        this, "MountMonster3", Make<MountMonsterLevelUpFrameViewModel>()};
    const std::array<Property<bool>*, SLOT_COUNT> m_IsMountMonster{&m_IsMountMonster1, &m_IsMountMonster2,
                                                                   &m_IsMountMonster3};
    const std::array<DisposableProperty<Ptr<MountMonsterLevelUpFrameViewModel>>*, SLOT_COUNT> m_MountMonster{
        &m_MountMonster1, &m_MountMonster2, &m_MountMonster3};
    Property<bool> m_NextButtonActivated{this, "NextButtonActivated"};
    Property<bool> m_TapButtonActivated{this, "TapButtonActivated"};
    Property<std::string> m_AnimationName{this, "AnimationName"};
};

} // namespace Velk
