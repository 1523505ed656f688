#pragma once

#include "app/scenes/UIScene.h"
#include "app/sceneui/SharedUIType.h"
#include "ingame/pause/InGamePauseMenuType.h"

namespace Velk {

class BreederMissionListItemViewModel;
class IScreenshotBlurHolder;
class InGamePause;
class InGamePauseViewModel;

/// What the pause menu may be opened with.
class InGamePauseSceneParameter final : public Object {
public:
    /// When set, the retire button of a quest that is not a free-walk quest calls this instead of retiring.
    Action<> ReplaceRetire;
};

/// The menu the player opens during play: the game stands still behind a blurred capture, with the quest's tabs and
/// the ways out of it (retire, return home, the options). It reopens on the tab last shown in the quest, and however
/// it is closed it completes once.
class InGamePauseScene : public UIScene<InGamePauseSceneParameter>, public IRequireSharedSceneUI {
public:
    using Parameter = InGamePauseSceneParameter;
    using MenuType = InGamePauseMenuType;
    VELK_MEMBER_ENUM(Event, Close = 0, Retire = 1, ReturnHome = 2, QuestInfo = 3, ObtainItemInfo = 4, SkillInfo = 5,
                     AbilityInfo = 6, FastTravel = 7);
    static constexpr const char* PrefabPath = "New/InGameMain/InGamePause_new2";

    bool HideUIOnPause() const override { return false; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool IsRequire(SharedUIType type) const override { return type == SharedUIType::UICommonBlurBg; }

    const Ptr<InGamePauseViewModel>& ViewModel() const { return m_ViewModel; }
    const Ptr<InGamePause>& Model() const { return m_Pause; }

private:
    VELK_REFLECT(InGamePauseScene);
    Routine OnPrepare(Handle<GameScene> previousScene) override;
    Routine OnCreateSceneImpl() override;
    void StartImpl() override;
    void FinishImpl() override;
    bool Escape() override;

    void CreateViewModel();
    void OnClickTab(MenuType tab);
    /// Loads the breeder missions once; an empty list is not asked for again. A free-walk field first sends its
    /// rewards so far.
    void RequestBreederMissionList(Action<> onComplete);
    void SendBreederMissionList(Action<> onComplete);
    void Retire();
    void ReturnHome();
    /// Completes the menu, once however it is asked.
    void CompleteOnce();

    /// The ranking quest's retry: the same quest again, after a question.
    void RetryRankingQuest();
    void OnClickBreederMissionHint(const Ptr<BreederMissionListItemViewModel>& item);

    bool Close(const Value& param = {});
    bool OnReturnHome(const Value& param = {});
    bool OpenObtainItemInfo(const Value& param = {});
    bool OpenPartyInfo(const Value& param = {});
    bool OpenAbilityInfo(const Value& param = {});
    /// Warps to a dungeon teleport chosen on the entire map; any other icon changes nothing.
    bool OpenFastTravelDialog(const Value& param);
    /// A ranking retry that the server refused: the menu stays, usable, without the retry.
    bool QuestEnterError(const Value& error);

    Ptr<IScreenshotBlurHolder> m_ScreenshotBlurHolder;
    Ptr<InGamePause> m_Pause;
    Ptr<InGamePauseViewModel> m_ViewModel;
    MenuType m_ActiveMenuType = MenuType::Map;
    bool m_IsComplete = false;
    bool m_IsLoading = false;
    bool m_LoadLastPage = false;
    bool m_IsGamePause = false;
    bool m_IsQuestEnterNotificationError = false;
};

} // namespace Velk
