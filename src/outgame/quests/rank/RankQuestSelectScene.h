#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/header/IHasOutGameHeader.h"
#include "outgame/home/field/HomePartyUpdateController.h"

namespace Velk {

class QuestDetailCache;
class QuestStoryReturn;
class QuestFrameViewModel;
class QuestPopupViewModel;
class QuestSelectViewModel;
class QuestUnlockConditionViewModel;
class SelectableQuestItem;
class UIInstance;
struct QuestModel;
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
class RankQuestSelectScene : public UIScene<RankQuestSelectParameter>,
                             public IRequireSharedSceneUI,
                             public IHasOutGameHeader,
                             public IVisibleHomePartyUnitScene {
public:
    using Parameter = RankQuestSelectParameter;
    /// What the screen is told from elsewhere.
    VELK_MEMBER_ENUM(ReceiveEvent, RequestResumeUpdate = 0, RequestStoreReview = 1);

    static constexpr const char* QUEST_HIDE_ANIMATION = "hide";
    static constexpr const char* QUEST_UNLOCK_ANIMATION = "unlock";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override;
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override;
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool WaitUIClose() const override { return !m_IsImmediateClose; }

    /// The frame and the panel of the list shown now; none before the list is set up.
    const Ptr<QuestSelectViewModel>& SelectViewModel() const { return m_SelectViewModel; }
    const Ptr<QuestPopupViewModel>& DetailViewModel() const { return m_DetailViewModel; }

    /// Fetches the group's list again and rebuilds the screen from it; `onComplete` once it is shown again, whether
    /// the request succeeded or not.
    void RequestUpdate(Action<> onComplete);
    /// The list answer that the screen shows now.
    Ptr<RankQuestListResponse> GetCurrentResponse() const;

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void FinishImpl() override;
    Routine OnResumeScene() override;
    void OnStartResumeScene() override;
    bool Escape() override;

private:
    VELK_REFLECT(RankQuestSelectScene);

    /// The clocks of limited quests follow the server's time.
    void UpdateStep() override;

    void Setup(const Ptr<RankQuestListResponse>& response, int32_t selectQuestId);
    void SetupRankHeader() const;
    void SetupDetailPopup();
    void Select(const Ptr<SelectableQuestItem>& item);
    void OnClickItem(const Ptr<QuestFrameViewModel>& frame);
    void OnClickDeparture(const Ptr<QuestModel>& quest);
    void OnClickDetail(const Ptr<QuestModel>& quest);
    void OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line);
    void OnEnter();
    bool OnQuestEnterNotificationError(const Value& error);
    bool ClickBack();
    bool ClickHome();
    bool ClickRankMax() { return true; }
    /// A story episode has loaded over the list: the list hides until it has played.
    bool OnStartEpisode();
    void OnClickEpisode(const Ptr<QuestModel>& quest);
    bool OnRequestResumeUpdate();
    bool OnRequestUpdate();
    bool OnRequestStoreReview();
    bool OnUpdateParty();
    void ShowLists() const;
    void HideLists() const;

    Ptr<QuestSelectViewModel> m_SelectViewModel;
    Ptr<QuestPopupViewModel> m_DetailViewModel;
    Ptr<UIInstance> m_QuestSelect;
    Ptr<UIInstance> m_DetailPopup;
    std::vector<Ptr<SelectableQuestItem>> m_Items;
    Ptr<QuestModel> m_Model;
    /// The details asked for so far, for the life of the screen.
    Ptr<QuestDetailCache> m_Details;
    /// Brings the list back after a story episode.
    Ptr<QuestStoryReturn> m_StoryReturn;
    bool m_IsImmediateClose = false;
    bool m_RequestUpdateList = false;
    bool m_RequestUpdateParty = false;
    bool m_RequestStoreReview = false;
    /// The last quest entry was refused with a message: its enter callback departs for nothing.
    bool m_DepartureCancel = false;
};

} // namespace Velk
