#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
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
class SceneUIEffectLoader;
class SelectableQuestItem;
class UIInstance;
struct QuestModel;

/// What the screens that list the quests of one group share: the list and the selected quest's panel over the blurred
/// still, the selection, the details kept for the screen's life, the story dialog, the departure through the enter
/// screen, and the back and home buttons.
class QuestListScene : public UIScene<>, public IRequireSharedSceneUI, public IHasOutGameHeader {
public:
    bool IsRequire(SharedUIType type) const override {
        return type == SharedUIType::UIOutGameHeader || type == SharedUIType::UICommonBlurBg;
    }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool WaitUIClose() const override { return !m_IsImmediateClose; }

    /// The frame and the panel of the list shown now; none before the list is set up.
    const Ptr<QuestSelectViewModel>& SelectViewModel() const { return m_SelectViewModel; }
    const Ptr<QuestPopupViewModel>& DetailViewModel() const { return m_DetailViewModel; }

    /// Fetches the group's list again and rebuilds the screen from it; `onComplete` once it is shown again.
    virtual void RequestUpdate(Action<> onComplete) = 0;

protected:
    /// The party-edit release: the enter screen then opens on the party choice.
    static bool IsPartyEditReleased();

    /// The item of that quest, else the first; the items must not be empty.
    const Ptr<SelectableQuestItem>& ItemToSelect(int32_t selectQuestId) const;
    /// Loads the panel's layout once, and gives it a new view model whose detail and story buttons work.
    void SetupDetailPopup(const char* layout, int priority);
    void Select(const Ptr<SelectableQuestItem>& item);
    /// Selects the tapped quest; false when it was selected already.
    bool OnClickItem(const Ptr<QuestFrameViewModel>& frame);
    /// The gamepad's cursor takes the screen's controls as they stand now.
    void InitializePadInput();
    void ShowDetail(const Ptr<QuestModel>& quest);
    /// The list's own detail and read buttons, on a list view model just made.
    void ConnectListButtons();
    /// A story-only quest is read at once, with the input locked until the screen pauses.
    void OnClickReadQuest(const Ptr<QuestModel>& quest);
    void ReleaseEpisodeStartLock();
    /// Releases the story-start lock and pauses the list's effects; resuming plays them on.
    void PauseImpl() override;
    void ResumeImpl() override;
    /// Releases the story-start lock and the list's effects.
    void FinishImpl() override;
    void OnClickEpisode(const Ptr<QuestModel>& quest);
    /// Opens the enter screen for the quest; its entry sets out from the home.
    void PushQuestEnter(const Ptr<QuestModel>& quest, bool openPartySelect);
    void ShowLists() const;
    void HideLists() const;
    /// A hint of the selected quest's panel, of what opens it, was tapped.
    virtual void OnClickUnlockGetInfo(const Ptr<QuestUnlockConditionViewModel>& line) = 0;
    /// Tells the opener that the player goes back.
    virtual void InvokeOnBack() const = 0;
    /// Tells the opener and completes the screen.
    bool ClickBack();
    /// Closes without waiting for the lists' transition, which hide at once; the home below takes the event too.
    virtual bool ClickHome();

    Ptr<QuestSelectViewModel> m_SelectViewModel;
    Ptr<QuestPopupViewModel> m_DetailViewModel;
    Ptr<UIInstance> m_QuestSelect;
    Ptr<UIInstance> m_DetailPopup;
    std::vector<Ptr<SelectableQuestItem>> m_Items;
    Ptr<QuestModel> m_Model;
    bool m_IsImmediateClose = false;
    Ptr<LockHandle> m_EpisodeStartLockHandle;
    /// The effects of the list's layout, loaded by the screen with it.
    Ptr<SceneUIEffectLoader> m_EffectLoader;

private:
    VELK_REFLECT(QuestListScene);

    /// Limited quests count down on the server's clock.
    void UpdateStep() override;

    void OnEnter();
    bool OnQuestEnterNotificationError(const Value& error);
    bool ClickRankButton() { return true; }
    /// A story episode has loaded over the list: the list hides until it has played.
    bool OnStartEpisode();
    bool OnRequestUpdate();

    /// The details asked for so far, for the life of the screen.
    Ptr<QuestDetailCache> m_Details;
    /// Brings the list back after a story episode.
    Ptr<QuestStoryReturn> m_StoryReturn;
    /// The last quest entry was refused with a message: its enter callback departs for nothing.
    bool m_DepartureCancel = false;
};

} // namespace Velk
