#pragma once

#include "data/registry/MyUser.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/home/field/HomePartyUpdateController.h"
#include "outgame/quests/list/QuestListScene.h"

namespace Velk {

struct RankQuestChangeDifficultyResponse;
struct RankQuestListResponse;

/// What the rank quest list is opened with: a list already fetched.
class RankQuestSelectParameter final : public Object {
public:
    Ptr<RankQuestListResponse> Response;
    int32_t ListRank = 0;
    /// The quest to select first; empty when the opener named none.
    std::optional<QuestOpenParam> SelectedQuestParam;
    /// Told when the player leaves the screen backwards.
    Action<> OnBack;
    /// Told of the rank groups after the player changed the difficulty.
    Action<Ptr<RankQuestChangeDifficultyResponse>> OnChangeDifficulty;
    bool FromRankList = false;
    /// The header's home button is hidden then.
    bool FromHome = false;

    /// Made empty on the first read.
    QuestOpenParam& SelectedQuest();
    /// The screen was not opened for one particular quest.
    bool AvailableChangeHardMode() const { return !SelectedQuestParam || SelectedQuestParam->QuestId == 0; }
};

/// The quests of one rank: a sorted list of frames and, for the selected quest, the panel with its departure.
class RankQuestSelectScene : public WithSceneParam<QuestListScene, RankQuestSelectParameter>,
                             public IVisibleHomePartyUnitScene {
public:
    using Parameter = RankQuestSelectParameter;
    /// What the screen is told from elsewhere.
    VELK_MEMBER_ENUM(ReceiveEvent, RequestResumeUpdate = 0, RequestStoreReview = 1);

    static constexpr const char* QUEST_HIDE_ANIMATION = "hide";
    static constexpr const char* QUEST_UNLOCK_ANIMATION = "unlock";

    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    /// Fetches the group's list again and rebuilds the screen from it; `onComplete` once it is shown again, whether
    /// the request succeeded or not.
    void RequestUpdate(Action<> onComplete) override;
    /// The list answer that the screen shows now.
    Ptr<RankQuestListResponse> GetCurrentResponse() const;

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnCompleteShowUI() override;
    void OnCompleteHideUI() override;
    void FinishImpl() override;
    /// A running tutorial's step ends as the list comes back, and starts again once it is back.
    void ResumeImpl() override;
    void OnCompleteResumeScene() override;
    Routine OnResumeScene() override;
    void OnStartResumeScene() override;
    bool Escape() override;
    void OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) override;
    void InvokeOnBack() const override;
    /// Opened from the home, the home button also goes back.
    bool ClickHome() override;

private:
    VELK_REFLECT(RankQuestSelectScene);

    void Setup(const Ptr<RankQuestListResponse>& response, int32_t selectQuestId);
    void SetupRankHeader() const;
    /// After the list is set up: the just-opened rank-up quest's release, or else the tutorials that wait here.
    void ExecuteCompleteCreateSceneEvent();
    void StartWaitingTutorials() const;
    /// Once the screen is shown and on top, the opened rank-up quest's frame and panel play their unlock.
    Routine RankupQuestReleasedDirection();
    /// A story-only quest starts from the list, a running tutorial's step forwarded.
    void OnClickReadEpisode(const Ptr<QuestModel>& quest);
    void OnClickDeparture(const Ptr<QuestModel>& quest);
    /// A bag over its capacity holds the departure back: the player may go to sell, on the screen for the one kind
    /// over it, or the sale top for several.
    void AskToSell(const MyUser::CapacitiesOver& over);
    /// The difficulty switch turns Normal to Hard and any other to Normal.
    void OnClickModeChange();
    /// Switches the player's difficulty, then shows the same rank of the new difficulty, when it has one.
    void ChangeDifficulty(QuestDifficulty target);
    void ShowChangedList(const Ptr<RankQuestListResponse>& list, int32_t questGroupId);
    bool OnRequestResumeUpdate();
    /// A story quest cleared from here shows its clear dialog in place of the list.
    bool OnChangeScenarioQuestClearDialog(const Value& param);
    bool OnRequestStoreReview();
    bool OnUpdateParty();

    /// The screen's UI has finished hiding and not yet finished showing again.
    bool m_IsHide = false;
    bool m_RequestUpdateList = false;
    bool m_RequestUpdateParty = false;
    bool m_RequestStoreReview = false;
};

} // namespace Velk
