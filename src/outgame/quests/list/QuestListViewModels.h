#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "data/dungeons/DungeonEnums.h"
#include "data/quests/QuestEnums.h"
#include "engine/core/time/DateTime.h"
#include "engine/scene/Transform.h"
#include "outgame/thumbnails/ItemDetailParameter.h"
#include "outgame/thumbnails/SelectableItem.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

// The quest lists' entries, frames, list and detail panel, shared by the quest select screens.

namespace Velk {

struct GeneralItemModel;
struct QuestModel;
struct TriggerModel;

/// A quest of a list, with its selection.
class SelectableQuestItem : public SelectableItem<QuestModel> {
public:
    static constexpr int32_t AFTER_IMPORTANT_WEIGHT = 6400;
    static constexpr int32_t RANK_UP_WEIGHT = 3200;
    static constexpr int32_t LOCKED_WEIGHT = 800;
    static constexpr int32_t NOT_CLEARED_WEIGHT = 400;
    static constexpr int32_t AVAILABLE_WEIGHT = 200;

    using SelectableItem::SelectableItem;

    virtual bool IsRankUpQuest() const { return false; }
    /// Higher first: the label after an important quest, a rank-up quest, locked, not cleared, available.
    int32_t GetSortWeight() const;
    bool Acceptable(DateTime now) const;
    /// How long the quest's boss or egg stays on its map.
    TimeSpan GetSpecialStatusRemainTime(DateTime now) const;
};

/// The rank-up quest of a rank's list.
class SelectableRankUpQuestItem final : public SelectableQuestItem {
public:
    using SelectableQuestItem::SelectableQuestItem;
    bool IsRankUpQuest() const override { return true; }
};

/// Which list the quests are sorted for: only a rank's list holds rank-up quests; elsewhere an Important quest is a
/// quest like any other.
enum class QuestListKind {
    Plain,
    Rank
};

/// Sorts by weight, higher first; equal weights keep the given order. In a rank's list Important quests are rank-up
/// items.
std::vector<Ptr<SelectableQuestItem>> CreateSortedList(const std::vector<Ptr<QuestModel>>& quests, QuestListKind kind);

/// One quest's frame of a list.
class QuestFrameViewModel : public VelkViewModel {
public:
    static constexpr const char* SHOW_FRAME_ANIMATION_KEY = "showFrame";
    static constexpr const char* HIDE_FRAME_ANIMATION_KEY = "lockFrame";

    void Setup(const Ptr<SelectableQuestItem>& item);
    void SetQuestState(QuestState state);
    void PlayAnimation(std::string name) { m_FrameAnimation.Set(std::move(name)); }
    void OnNotifiedCurrentTime(DateTime now);

    const Ptr<SelectableQuestItem>& Item() const { return m_Model; }
    /// The frame's own transform, which its layout hands over once the frame exists.
    Handle<Transform> GetTransform() const { return m_Transform.Get(); }
    /// Whether the quest may still be entered at the last time it was told.
    bool Acceptable() const { return m_Acceptable.Get(); }
    bool HasDetail() const { return m_HasDetail.Get(); }
    bool HasDungeonStatus() const { return m_HasDungeonStatus.Get(); }
    DungeonPredeterminedComponent DungeonStatus() const { return m_DungeonStatus.Get(); }

private:
    void OnSelectChange(bool selected) { m_IsSelected.Set(selected); }

    Ptr<SelectableQuestItem> m_Model;
    Property<std::string> m_Title{this, "Title"};
    Property<QuestClearAction> m_ClearAction{this, "ClearAction"};
    Property<QuestState> m_QuestState{this, "QuestState"};
    /// The frame's detail button shows: a story-only or locked quest has no detail to open.
    Property<bool> m_HasDetail{this, "HasDetail"};
    Property<int> m_RewardRankPoint{this, "RewardRankPoint"};
    Property<bool> m_HasRankPoint{this, "HasRankPoint"};
    Property<bool> m_IsSelected{this, "IsSelected"};
    Property<bool> m_IsNew{this, "IsNew"};
    Property<int> m_AcceptableCount{this, "AcceptableCount"};
    Property<bool> m_HasAcceptableCount{this, "HasAcceptableCount"};
    Property<bool> m_IsDailyAcceptableCount{this, "IsDailyAcceptableCount"};
    Property<bool> m_Acceptable{this, "Acceptable", true};
    Property<bool> m_IsStoryQuest{this, "IsStoryQuest"};
    Property<bool> m_IsRankUpQuest{this, "IsRankUpQuest"};
    Property<bool> m_IsRankUpStoryQuest{this, "IsRankUpStoryQuest"};
    Property<bool> m_IsNormalQuest{this, "IsNormalQuest"};
    Property<bool> m_IsAvailable{this, "IsAvailable"};
    /// The boss or the egg that the quest's map holds for now: shown only while the quest can be played.
    Property<DungeonPredeterminedComponent> m_DungeonStatus{this, "DungeonStatus"};
    Property<bool> m_HasDungeonStatus{this, "HasDungeonStatus"};
    Property<std::string> m_FrameAnimation{this, "FrameAnimation"};
    Property<Handle<Transform>> m_Transform{this, "Transform"};
};

/// The list of quests with its buttons.
class QuestSelectViewModel : public VelkViewModel {
public:
    VELK_EVENT(ClickItem, const Ptr<QuestFrameViewModel>& frame) {
        if (OnClickItem)
            OnClickItem(frame);
    }
    /// A frame's detail button: a story-only or locked quest has no detail to show.
    VELK_EVENT(ShowDetail, const Ptr<QuestFrameViewModel>& frame) {
        const Ptr<QuestModel> quest = frame && frame->Item() ? frame->Item()->Model : nullptr;
        if (quest && OnShowDetail && !IsWithoutDetail(quest))
            OnShowDetail(quest);
    }
    VELK_EVENT(ClickReadEpisode) {
        if (const Ptr<QuestModel> quest = SelectedQuest(); quest && OnClickReadEpisode)
            OnClickReadEpisode(quest);
    }
    VELK_EVENT(ClickDepartureQuest) {
        if (const Ptr<QuestModel> quest = SelectedQuest(); quest && OnClickDepartureQuest)
            OnClickDepartureQuest(quest);
    }
    VELK_EVENT(ClickCompleteReward) { OnClickCompleteReward.Invoke(); }
    void ClickModeChange() { OnClickModeChange.Invoke(Ptr<QuestSelectViewModel>(this)); }

    void Setup(std::vector<Ptr<SelectableQuestItem>> items, std::string groupName, bool availableModeChange,
               QuestDifficulty difficulty, bool activeModeChange);
    /// Selects that very item and no other.
    void SetSelection(const Ptr<SelectableQuestItem>& item);
    void UpdateCurrentTime(DateTime now);
    /// The first frame whose item holds that very quest.
    Ptr<QuestFrameViewModel> GetItemViewModel(const Ptr<QuestModel>& quest) const;
    void PlayQuestAnimation(const Ptr<QuestModel>& quest, std::string name);
    Ptr<QuestModel> SelectedQuest() const;
    QuestDifficulty Difficulty = QuestDifficulty::Normal;

    /// The button of the group's completion reward, which only some lists have.
    void SetActiveCompleteRewardButton(bool active) { m_ActiveCompleteRewardButton.Set(active); }
    bool ActiveCompleteRewardButton() const { return m_ActiveCompleteRewardButton.Get(); }
    bool AvailableModeChange() const { return m_AvailableModeChange.Get(); }
    bool ActiveModeChange() const { return m_ActiveModeChange.Get(); }
    bool IsHard() const { return m_IsHard.Get(); }

    Action<Ptr<QuestFrameViewModel>> OnClickItem;
    /// The difficulty switch.
    Action<Ptr<QuestSelectViewModel>> OnClickModeChange;
    Action<Ptr<QuestModel>> OnShowDetail;
    /// The read button of a quest that only plays its story.
    Action<Ptr<QuestModel>> OnClickReadEpisode;
    Action<Ptr<QuestModel>> OnClickDepartureQuest;
    Action<> OnClickCompleteReward;

private:
    static bool IsWithoutDetail(const Ptr<QuestModel>& quest);

    std::vector<Ptr<SelectableQuestItem>> m_CurrentItems;
    Property<bool> m_ActiveCompleteRewardButton{this, "ActiveCompleteRewardButton", false};
    DisposableCollection<QuestFrameViewModel> m_Quests{this, "Quests"};
    Property<std::string> m_GroupName{this, "GroupName"};
    Property<bool> m_AvailableModeChange{this, "AvailableModeChange"};
    Property<bool> m_ActiveModeChange{this, "ActiveModeChange"};
    Property<bool> m_IsHard{this, "IsHard"};
    Property<bool> m_IsEpisodeQuest{this, "IsEpisodeQuest"};
    Property<bool> m_IsLock{this, "IsLock"};
    EventMethod m_ClickModeChange{this, "ClickDifficultySelection", &QuestSelectViewModel::ClickModeChange};
};

/// The item detail of a quest reward that the player may not see yet.
class QuestUnidentifiedRewardItemDetailParameter final : public ItemDetailParameter {
public:
    Ptr<ThumbnailViewModel> CreateThumbnailViewModel() const override;
    std::string Name() const override;
    std::string Description() const override;
};

/// A reward of the detail panel.
class QuestRewardViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<GeneralItemModel>& item, bool isFirstClear, bool isCompleted);
    /// A hidden reward: the undefined look, whose detail tells only that the quest's clear reveals it.
    void SetupHidden(bool isFirstClear);
    Ptr<ThumbnailViewModel> Thumbnail() const { return m_Thumbnail.Get(); }
    std::string Description() const { return m_Description.Get(); }

private:
    Property<std::string> m_Description{this, "Description"};
    Property<bool> m_IsFirstClear{this, "IsFirstClear"};
    Property<bool> m_IsCompleted{this, "IsCompleted"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Thumbnail{this, "Thumbnail"};
};

/// One line of a locked quest's unlock conditions, with the monster or character to obtain, or the breeder rank's
/// emblem, for those kinds.
class QuestUnlockConditionViewModel final : public VelkViewModel {
public:
    /// The first line (`index` 0) heads the list.
    void Setup(const Ptr<TriggerModel>& trigger, int index);
    void SetupEmpty();
    void ActivateLayoutBottomLine(bool flag) { m_DrawLayoutLine.Set(flag); }

    const Ptr<TriggerModel>& Model() const { return m_Model; }
    std::string UnlockMessage() const { return m_UnlockMessage.Get(); }
    int32_t UnlockTriggerType() const { return m_UnlockTriggerType.Get(); }
    bool IsHeading() const { return m_IsHeading.Get(); }
    Ptr<ThumbnailViewModel> UnlockThumbnail() const { return m_UnlockThumbnail.Get(); }
    AssetPath::AssetPathData RankImageAsset() const { return m_RankImageAsset.Get(); }

private:
    static constexpr const char* EMBLEM_SIZE = "small";

    Ptr<TriggerModel> m_Model;
    Property<std::string> m_UnlockMessage{this, "UnlockMessage"};
    Property<int32_t> m_UnlockTriggerType{this, "UnlockTriggerType"};
    Property<bool> m_DrawLayoutLine{this, "DrawLayoutLine"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_UnlockThumbnail{this, "UnlockThumbnail"};
    Property<AssetPath::AssetPathData> m_RankImageAsset{this, "RankImageAsset"};
    Property<bool> m_IsHeading{this, "IsHeading"};
};

/// The selected quest's panel: its name, description, condition and rewards.
class QuestPopupViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<QuestModel>& quest);
    const Ptr<QuestModel>& Quest() const { return m_Quest; }
    /// Counts a limited quest down to its end; a quest without a time limit keeps what it shows.
    void UpdateCurrentTime(DateTime now);
    bool HasTimeLimit() const { return m_HasTimeLimit.Get(); }
    TimeSpan ChallengeableTime() const { return m_ChallengeableTime.Get(); }
    /// The lock the unlock directions show before and after a quest opens.
    void PlayLockAnimation();
    void PlayUnlockAnimation();
    /// The panel's root, which its layout writes in.
    Handle<Transform> GetRoot() const { return m_Root.Get(); }

    static constexpr const char* LOCKED = "locked";
    static constexpr const char* UNLOCKED = "unlocked";
    static constexpr const char* UNLOCK = "unlock";

    Action<Ptr<QuestUnlockConditionViewModel>> OnClickUnlockGetInfo;
    Action<Ptr<QuestPopupViewModel>> OnClickDetail;
    Action<Ptr<QuestPopupViewModel>> OnClickConfirmOk;
    Action<Ptr<QuestPopupViewModel>> OnClickEpisode;
    Action<> OnClickCancel;

    VELK_EVENT(ClickUnlockGetInfo, Ptr<QuestUnlockConditionViewModel> line) { OnClickUnlockGetInfo.Invoke(line); }
    VELK_EVENT(ClickDetailButton, Ptr<QuestPopupViewModel> panel) { OnClickDetail.Invoke(panel); }
    VELK_EVENT(ClickConfirmOk, Ptr<QuestPopupViewModel> panel) { OnClickConfirmOk.Invoke(panel); }
    VELK_EVENT(ClickEpisode, Ptr<QuestPopupViewModel> panel) { OnClickEpisode.Invoke(panel); }
    VELK_EVENT(ClickCancel) { OnClickCancel.Invoke(); }

    /// The buttons and marks that the quest's kind and state call for.
    bool HasClearCondition() const { return m_HasClearCondition.Get(); }
    bool IsReChallengeable() const { return m_IsReChallengeable.Get(); }
    bool IsAvailable() const { return m_IsAvailable.Get(); }
    bool IsInGameQuest() const { return m_IsInGameQuest.Get(); }
    bool IsEpisodeQuest() const { return m_IsEpisodeQuest.Get(); }
    bool IsConfirmOk() const { return m_IsConfirmOk.Get(); }
    bool IsDepartureQuest() const { return m_IsDepartureQuest.Get(); }
    bool IsBeforeOrder() const { return m_IsBeforeOrder.Get(); }
    bool HasEpisodeQuest() const { return m_HasEpisodeQuest.Get(); }
    bool CanReadEpisode() const { return m_CanReadEpisode.Get(); }
    bool HasReccomendedElementalType() const { return m_HasReccomendedElementalType.Get(); }
    ElementalType ReccomendedElementType() const { return m_ReccomendedElementalType.Get(); }
    bool IsLocked() const { return m_IsLocked.Get(); }
    std::string LockAnimation() const { return m_LockAnimation.Get(); }
    AssetPath::AssetPathData BgImage() const { return m_ImagePath.Get(); }
    std::string ClearCondition() const { return m_ClearCondition.Get(); }
    std::string MapName() const { return m_MapName.Get(); }
    std::string Description() const { return m_Description.Get(); }
    const DisposableCollection<QuestUnlockConditionViewModel>& UnlockConditions() const { return m_UnlockCondition; }
    const DisposableCollection<QuestRewardViewModel>& Rewards() const { return m_Rewards; }

private:
    Ptr<QuestModel> m_Quest;
    Property<AssetPath::AssetPathData> m_ImagePath{this, "BgImage"};
    Property<bool> m_HasClearCondition{this, "HasClearCondition"};
    Property<bool> m_IsReChallengeable{this, "IsReChallengeable"};
    Property<bool> m_IsAvailable{this, "IsAvailable"};
    Property<bool> m_IsInGameQuest{this, "IsInGameQuest"};
    Property<bool> m_IsEpisodeQuest{this, "IsEpisodeQuest"};
    Property<bool> m_IsConfirmOk{this, "IsConfirmOk"};
    Property<bool> m_IsDepartureQuest{this, "IsDepartureQuest"};
    Property<bool> m_IsBeforeOrder{this, "IsBeforeOrder"};
    Property<bool> m_HasEpisodeQuest{this, "HasEpisodeQuest"};
    Property<bool> m_CanReadEpisode{this, "CanReadEpisode"};
    Property<bool> m_HasReccomendedElementalType{this, "HasReccomendedElementalType"};
    Property<ElementalType> m_ReccomendedElementalType{this, "ReccomendedElementType"};
    Property<bool> m_IsLocked{this, "IsLocked"};
    Property<std::string> m_LockAnimation{this, "LockAnimation", UNLOCKED};
    Property<Handle<Transform>> m_Root{this, "Root"};
    Property<bool> m_HasTimeLimit{this, "HasTimeLimit"};
    Property<TimeSpan> m_ChallengeableTime{this, "ChallengeableTime"};
    Property<std::string> m_Title{this, "Title"};
    Property<std::string> m_Description{this, "Description"};
    Property<std::string> m_ClearCondition{this, "ClearCondition"};
    Property<std::string> m_MapName{this, "MapName"};
    Property<bool> m_IsLock{this, "IsLock"};
    Property<std::string> m_LockDescription{this, "LockDescription"};
    DisposableCollection<QuestRewardViewModel> m_Rewards{this, "Rewards"};
    DisposableCollection<QuestUnlockConditionViewModel> m_UnlockCondition{this, "QuestUnlockCondition"};
};

} // namespace Velk
