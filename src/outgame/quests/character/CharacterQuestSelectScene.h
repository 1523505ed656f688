#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "outgame/header/IHasOutGameHeader.h"

namespace Nivora {
class LockHandle;
} // namespace Nivora

namespace Velk {

class QuestDetailCache;
class QuestStoryReturn;
class QuestFrameViewModel;
class QuestPopupViewModel;
class QuestSelectViewModel;
class QuestUnlockConditionViewModel;
class SelectableQuestItem;
class UIInstance;
struct CharacterQuestListResponse;
struct QuestModel;

/// What the quests of one character quest group are opened with: the list already fetched, or none to ask for it.
class CharacterQuestSelectSceneParam final : public Object {
public:
    int32_t QuestGroupId = 0;
    Ptr<CharacterQuestListResponse> Resp;
    /// Told of the list when the screen had to ask for it.
    Action<Ptr<CharacterQuestListResponse>> OnListResponseReceived;
    bool IsPackageQuest = false;
    /// Told when the player goes back.
    Action<> OnBack;
    std::optional<QuestOpenParam> SelectedQuestParam;

    /// Made empty on the first read.
    QuestOpenParam& SelectedQuest();
};

/// The quests of one character's or package's group: the sorted list and, for the selected quest, the panel with
/// its departure, its details and the hints of what opens it.
class CharacterQuestSelectScene : public UIScene<CharacterQuestSelectSceneParam>,
                                  public IRequireSharedSceneUI,
                                  public IHasOutGameHeader {
public:
    using Parameter = CharacterQuestSelectSceneParam;
    static constexpr const char* LIST_LAYOUT = "New/Quest/Mvvm/UIQuestSelectCharacterQuest";
    static constexpr const char* DETAIL_LAYOUT = "New/Quest/Mvvm/UIQuestMenuLeftPopup_New";
    static constexpr const char* TUTORIAL_DIALOG = "character_quest";

    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    std::string Title() const override;
    bool IsActiveHome() const override { return true; }
    bool IsActiveFrame(UIOutGameHeaderViewModel::FrameType type) const override {
        return type == UIOutGameHeaderViewModel::FrameType::Title;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool WaitUIClose() const override { return !m_IsImmediateClose; }

    const Ptr<QuestSelectViewModel>& SelectViewModel() const { return m_SelectViewModel; }
    const Ptr<QuestPopupViewModel>& DetailViewModel() const { return m_DetailViewModel; }
    /// Asks for the group's list again and shows it with its first quest selected.
    void RequestUpdate(Action<> onComplete);

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    Routine OnResumeScene() override;
    void PauseImpl() override;
    void FinishImpl() override;
    bool Escape() override;

private:
    VELK_REFLECT(CharacterQuestSelectScene);

    /// Limited quests count down on the server's clock.
    void UpdateStep() override;

    void Setup(int32_t selectQuestId);
    void SetupDetailPopup();
    void Select(const Ptr<SelectableQuestItem>& item);
    void OnClickItem(const Ptr<QuestFrameViewModel>& frame);
    void OnClickDepartureQuest(const Ptr<QuestModel>& quest);
    /// A story quest is read at once, with the input locked until the screen pauses.
    void ReadQuest(const Ptr<QuestModel>& quest);
    void ShowDetail(const Ptr<QuestModel>& quest);
    void OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line);
    void OnClickCompleteReward();
    void OnEnter();
    bool OnQuestEnterNotificationError(const Value& error);
    bool ClickBack();
    bool ClickHome();
    bool ClickRankMax() { return true; }
    /// A story episode has loaded over the list: the list hides until it has played.
    bool OnStartEpisode();
    void OnClickEpisode(const Ptr<QuestModel>& quest);
    bool OnShopPurchase();
    bool OnRequestUpdate();
    void ReleaseEpisodeStartLock();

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
    Ptr<LockHandle> m_EpisodeStartLockHandle;
    bool m_IsImmediateClose = false;
    bool m_RequestUpdateList = false;
    bool m_IsListRequestFailed = false;
    /// The last quest entry was refused with a message: its enter callback departs for nothing.
    bool m_DepartureCancel = false;
};

} // namespace Velk
