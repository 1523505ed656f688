/*
 * Runs the pause menu from opening to closing: it halts the game, builds the layout and its view
 * model, answers clicks and scene events, and undoes the halt at the finish. OnPrepare has to come
 * first, because it creates the m_Pause that the later steps read. Tab content that needs the
 * server is requested here and stored in m_Pause before the view model is told to show the tab.
 * Closing, retiring, travelling and returning home all end in CompleteOnce.
 */
#include "ingame/pause/InGamePauseScene.h"

#include "actors/players/PlayerManager.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/breeding/BreederRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "ingame/dungeon/DungeonTeleportCoordinate.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameSituationManager.h"
#include "ingame/map/MapStartPoint.h"
#include "ingame/map/UIMiniMap.h"
#include "ingame/map/minimap/MapIconInfo.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/pause/InGamePausePopups.h"
#include "ingame/pause/InGamePauseViewModel.h"
#include "ingame/pause/UIDungeonPause.h"
#include "ingame/popups/QuestRetire.h"
#include "ingame/popups/QuestRetireScenes.h"
#include "ingame/quests/QuestManager.h"
#include "net/api/ApiError.h"
#include "net/endpoints/progress/BreederMissionApis.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "outgame/breeding/missions/BreederMissionHintScene.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "outgame/quests/freewalk/FreeWalkQuestBoostConfirmScene.h"
#include "outgame/settings/OptionMainScene.h"
#include "presentation/graphics/ScreenshotBlur.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(InGamePauseSceneParameter) {}

VELK_REGISTER(InGamePauseScene) {
    VELK_SCENE_EVENT(InGamePauseScene::Event::Close, Close);
    VELK_SCENE_EVENT(InGamePauseScene::Event::ReturnHome, OnReturnHome);
    VELK_SCENE_EVENT(InGamePauseScene::Event::ObtainItemInfo, OpenObtainItemInfo);
    VELK_SCENE_EVENT(InGamePauseScene::Event::SkillInfo, OpenPartyInfo);
    VELK_SCENE_EVENT(InGamePauseScene::Event::AbilityInfo, OpenAbilityInfo);
    VELK_SCENE_EVENT(InGamePauseScene::Event::FastTravel, OpenFastTravelDialog);
    // This event is keyed by QuestManager, not by the scene's own Event. It reports a refused
    // quest start, the failure side of RetryRankingQuest.
    VELK_SCENE_EVENT(QuestManager::QUEST_ENTER_NOTIFICATION_ERROR, QuestEnterError);
}

namespace {

constexpr int LAYOUT_PRIORITY = 50;
constexpr int BLUR_PRIORITY = -1;
/// The fade-in after a refused ranking retry, and the wait before a fast travel's warp effect.
constexpr float QUEST_ENTER_ERROR_FADE_IN = 0.5f;
constexpr float FAST_TRAVEL_EFFECT_LEAD_TIME = 0.5f;
/// A fast travel plays no enter or exit sound.
constexpr int32_t NO_SOUND = -1;

// Null while there is no UIManager, so callers test the handle before using it.
Handle<UIMiniMap> MiniMap() {
    return UIManager::IsValid() ? UIManager::I()->MiniMap : nullptr;
}

// Without a manager or a situation this does nothing, so OnPrepare and FinishImpl can call it
// unconditionally.
void SetPauseSituation(bool active) {
    if (InGameManager::IsValid() && InGameManager::I()->Situation())
        InGameManager::I()->Situation()->SetActive(InGameSituation::Pause, active);
}

} // namespace

Routine InGamePauseScene::OnPrepare(Handle<GameScene> previousScene) {
    SetPauseSituation(true);
    const Handle<UIMiniMap> miniMap = MiniMap();
    m_Pause = InGamePause::Create(miniMap ? miniMap->EntireMapParameter() : nullptr);
    if (GameManager::IsValid()) {
        GameManager::I()->Pause(true);
        // Records that this scene took the pause, so that FinishImpl resumes the game only in that
        // case.
        m_IsGamePause = true;
    }
    return UIScene::OnPrepare(std::move(previousScene));
}

Routine InGamePauseScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(PrefabPath, false, LAYOUT_PRIORITY);
    // The callback reads m_Pause whenever the window is delivered, which works because OnPrepare
    // has already set it.
    layout->Setup<UIDungeonPause>({this, [this](const Handle<UIDungeonPause>& window) {
                                       if (window)
                                           window->Setup(!m_Pause->IsRankingQuest());
                                   }});
    // A kept detail tab shows its content at once: the detail is asked for before the view model is made.
    const MenuType kept = m_Pause->TempData()->OpenedMenu;
    // The same response serves both detail tabs, so either kept tab leads to one request. Ranking
    // quests skip it, since CreateViewModel shows no tab for them.
    if (!m_Pause->IsRankingQuest() && (kept == MenuType::DetailQuest || kept == MenuType::DetailExplore)) {
        const auto api = Make<QuestDetailApi>();
        api->Param->QuestId = m_Pause->QuestId();
        const auto answer = Request(api);
        co_await answer;
        // A failed request caches nothing. UpdateTab then returns early, and the menu still opens,
        // without the kept detail tab being shown.
        if (answer->Succeeded())
            m_Pause->CacheDetail(answer->GetValue());
    }
    if (!m_Pause->IsRankingQuest() && kept == MenuType::UIBreederMission) {
        // Turns the callback loader into something the routine can await. The loader calls back
        // after a failed request too, so a failure does not block the opening. It drops the
        // callback only while another load runs, and none can be running before the view model and
        // its tab clicks exist. The local `loaded` keeps the future alive for the raw pointer in
        // the callback.
        const auto loaded = Make<Future<>>();
        RequestBreederMissionList({loaded, [loaded = loaded.Get()] { loaded->Success(); }});
        co_await loaded;
    }
    // The layout began loading before the requests above, so the two overlap, and this waits only
    // for what is left.
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    CreateViewModel();
    layout->SetViewModel(m_ViewModel);
    GetSharedUI(SharedUIType::UICommonBlurBg, BLUR_PRIORITY);
}

// Swaps the blurred capture for a fresh one. The old holder is taken out of the field before its
// release, so running this again neither leaks a capture nor releases one twice.
void InGamePauseScene::StartImpl() {
    if (const Ptr<IScreenshotBlurHolder> held = std::exchange(m_ScreenshotBlurHolder, nullptr))
        held->Release();
    if (UIManager::IsValid())
        m_ScreenshotBlurHolder = UIManager::I()->CaptureBlurImage();
    if (const Handle<UIMiniMap> miniMap = MiniMap())
        miniMap->Hide();
}

// Undoes what OnPrepare and StartImpl did: the capture, the hidden minimap, the game pause and the
// pause situation. Each step checks that its target still exists, so a missing manager does not
// stop the remaining steps.
void InGamePauseScene::FinishImpl() {
    if (const Ptr<IScreenshotBlurHolder> held = std::exchange(m_ScreenshotBlurHolder, nullptr))
        held->Release();
    if (const Handle<UIMiniMap> miniMap = MiniMap())
        miniMap->Show();
    // The exchange is evaluated first, so the flag is cleared even when GameManager is gone, and a
    // second finish does not resume the game twice.
    if (std::exchange(m_IsGamePause, false) && GameManager::IsValid())
        GameManager::I()->Resume();
    SetPauseSituation(false);
}

// Connects the view model's clicks to this scene and shows the first tab. It must follow
// OnPrepare, and the requests for a kept tab must be answered by then, because UpdateTab builds
// the content from what m_Pause holds.
void InGamePauseScene::CreateViewModel() {
    m_ViewModel = Manage(Make<InGamePauseViewModel>());
    m_ViewModel->Setup(m_Pause);
    m_ViewModel->OnClickClose.Add(this, [this] { CompleteOnce(); });
    m_ViewModel->OnClickOption.Add(this, [this] { Push<OptionMainScene>(); });
    m_ViewModel->OnClickRetire.Add(this, [this] { Retire(); });
    m_ViewModel->OnClickReturnHome.Add(this, [this] { ReturnHome(); });
    m_ViewModel->OnClickRetry.Add(this, [this] { RetryRankingQuest(); });
    // A ranking quest leaves here: the boost, tab and hint clicks stay unconnected, and the tab
    // kept in TempData is not touched.
    if (m_Pause->IsRankingQuest()) {
        m_ActiveMenuType = MenuType::RankingQuest;
        return;
    }
    m_ViewModel->OnClickFreeWalkBoost.Add(this, [this] { Push<FreeWalkQuestBoostConfirmScene>(); });
    m_ViewModel->OnClickMenuTab.Add(this, [this](MenuType tab) { OnClickTab(tab); });
    m_ViewModel->OnClickBreederMissionHint.Add(
        this, [this](const Ptr<BreederMissionListItemViewModel>& item) { OnClickBreederMissionHint(item); });
    m_ActiveMenuType = m_Pause->TempData()->OpenedMenu;
    // Goes straight to the view model instead of through OnClickTab, since OnCreateSceneImpl has
    // already made the request this tab needs.
    m_ViewModel->UpdateTab(m_ActiveMenuType);
}

// Shows the tab at once when its content is at hand. Otherwise it locks the layout, requests the
// content, and shows the tab from the answer.
void InGamePauseScene::OnClickTab(MenuType tab) {
    m_ActiveMenuType = tab;
    // Once DetailQuest has been answered, a click on DetailExplore finds the cached detail and
    // sends nothing.
    if ((tab == MenuType::DetailQuest || tab == MenuType::DetailExplore) && !m_Pause->TryGetDetail()) {
        // Input stays off until the answer arrives, so a second tab click cannot start another
        // request in between.
        UI()->SetInteractable(false, false);
        const auto api = Make<QuestDetailApi>();
        api->Param->QuestId = m_Pause->QuestId();
        // Shown once answered; a failed request keeps the tab and gives the layout back.
        Request(api)->Observe(this, [this, tab](const Ptr<QuestDetailResponse>& detail, const Error& error) {
            if (!error)
                m_Pause->CacheDetail(detail);
            m_ViewModel->UpdateTab(tab);
            UI()->SetInteractable(true, false);
        });
        return;
    }
    if (tab == MenuType::UIBreederMission && !m_Pause->IsBreederMissionCached()) {
        UI()->SetInteractable(false, false);
        // When an earlier load returned an empty list, the callback runs inside this call, and the
        // layout is locked and unlocked within the same click.
        RequestBreederMissionList({this, [this, tab] {
                                       m_ViewModel->UpdateTab(tab);
                                       UI()->SetInteractable(true, false);
                                   }});
        return;
    }
    m_ViewModel->UpdateTab(tab);
}

void InGamePauseScene::RequestBreederMissionList(Action<> onComplete) {
    // A call made during a load is dropped and its onComplete never runs, so a caller must not
    // wait on it while m_IsLoading is set.
    if (m_IsLoading)
        return;
    if (m_LoadLastPage) {
        onComplete();
        return;
    }
    m_IsLoading = true;
    if (!m_Pause->IsFreeWalkField() || !QuestManager::IsValid()) {
        SendBreederMissionList(std::move(onComplete));
        return;
    }
    // The mission list is requested only from the payoff's answer, so the server has dealt with
    // the rewards before it is asked for the missions.
    const auto rewards = Request(QuestManager::I()->CreateFreeQuestPayoffApi());
    QuestManager::I()->UpdateFreeWalkQuestObtainRewards();
    rewards->Observe(this, [this, onComplete](const auto&, const Error& error) {
        // A failed payoff ends the load without asking for the list. m_LoadLastPage stays false,
        // so a later click on the tab can try again.
        if (error) {
            m_IsLoading = false;
            onComplete();
            return;
        }
        SendBreederMissionList(onComplete);
    });
}

void InGamePauseScene::SendBreederMissionList(Action<> onComplete) {
    const auto api = Make<BreederMissionListApi>();
    api->Param->ScrollIndex = 0;
    api->Param->ContainsReceived = false;
    // A failed list ends the load all the same, so that the tab and the layout are given back.
    Request(api)->Observe(this, [this, onComplete](const Ptr<BreederMissionListResponse>& answer, const Error& error) {
        // Cleared before onComplete, so that the callback could start another load.
        m_IsLoading = false;
        // There are three outcomes. A filled list is stored in m_Pause, a successful answer with
        // no missions sets m_LoadLastPage and stops further requests, and an error sets neither,
        // which leaves a retry open.
        if (!error && answer && !answer->BreederMissions.empty())
            m_Pause->SetBreederMissions({answer->BreederMissions.begin(), answer->BreederMissions.end()});
        else if (!error)
            m_LoadLastPage = true;
        onComplete();
    });
}

// Picks one of four ways out, in this order: a free-walk quest asks and then goes home, a
// ReplaceRetire action takes over, an ordinary quest opens the confirm scene, and a ranking quest
// asks in a dialog before opening the retire scene. The free-walk test comes first, so
// ReplaceRetire is not called for such a quest.
void InGamePauseScene::Retire() {
    const Ptr<QuestStageModel>& quest = m_Pause->QuestModel();
    if (quest && quest->QuestType == QuestType::FreeWalkQuest) {
        CommonDialogParam::YesNo(TextHolder::HeadingTxt(TextIdHeading::RetireConfirm),
                                 TextHolder::SystemTxt(TextIdSystem::RetiredFromTheSearch))
            ->OnSubmit({this, [this] { OnReturnHome(); }})
            ->Show();
        return;
    }
    if (const Ptr<Parameter> param = Param(); param && param->ReplaceRetire) {
        param->ReplaceRetire();
        return;
    }
    const auto retire = Make<QuestRetire>(m_Pause->ObtainItem());
    // The menu completes when the shared QuestRetire object raises onRetire, not when the player
    // confirms. Until then this scene stays beneath the pushed one.
    retire->onRetire.Add(this, [this] { CompleteOnce(); });
    if (!m_Pause->IsRankingQuest()) {
        const auto confirm = Make<QuestRetireConfirmSceneParameter>();
        confirm->Retire = retire;
        // Only hides the layout on confirmation; the scene itself remains to receive onRetire.
        confirm->OnSubmitAction = {this, [this] { UI()->SetVisibility(false); }};
        Push<QuestRetireConfirmScene>(confirm);
        return;
    }
    CommonDialogParam::YesNo(TextHolder::HeadingTxt(TextIdHeading::RetireConfirm),
                             TextHolder::SystemTxt(TextIdSystem::ConfirmRetire))
        ->OnSubmit({this,
                    [this, retire] {
                        UI()->SetVisibility(false);
                        // Set before the push, so that QuestRetireScene receives the object
                        // already marked.
                        retire->isRankingQuest = true;
                        Push<QuestRetireScene>(retire);
                    }})
        ->Show();
}

// Only asks, or explains the lock. The menu is closed and the quest completed in OnReturnHome,
// which is bound to Event::ReturnHome.
void InGamePauseScene::ReturnHome() {
    if (m_Pause->IsLockFreeWalkReturn()) {
        CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::EndFreeWalkQuestLockText),
                              TextHolder::ButtonTxt(TextIdButton::Close))
            ->Show();
        return;
    }
    Push<QuestReturnHomeConfirmScene>(Make<QuestRetire>(m_Pause->ObtainItem()));
}

void InGamePauseScene::RetryRankingQuest() {
    CommonDialogParam::YesNo(TextHolder::SystemTxt(TextIdSystem::ConfirmTitleRetry),
                             TextHolder::SystemTxt(TextIdSystem::ConfirmRetry))
        ->OnSubmit({this,
                    [this] {
                        if (!QuestManager::IsValid())
                            return;
                        // Input stays off while the quest starts. QuestEnterError turns it back on
                        // if the start is refused; otherwise the menu completes.
                        UI()->SetInteractable(false, false);
                        const auto option = Make<QuestEnterOptionModel>();
                        option->IsRetry = true;
                        QuestManager::I()->StartQuest(m_Pause->QuestId(),
                                                      {this,
                                                       [this] {
                                                           // After a refusal the menu has to stay open for the
                                                           // error message, so the callback must not complete
                                                           // it.
                                                           if (!m_IsQuestEnterNotificationError && !m_IsComplete)
                                                               CompleteOnce();
                                                       }},
                                                      true, true, option, false);
                    }})
        ->Show();
}

void InGamePauseScene::OnClickBreederMissionHint(const Ptr<BreederMissionListItemViewModel>& item) {
    // Hints are ignored while missions load, and an item without a model has no hint to pass on.
    if (m_IsLoading || !item || !item->Model())
        return;
    const auto param = Make<BreederMissionHintScene::SceneParam>();
    param->HintModel = item->Model()->Hint;
    PushIfActive<BreederMissionHintScene>(param);
}

// The popups receive m_Pause itself, so they read the same model as the menu's own tabs.
bool InGamePauseScene::OpenObtainItemInfo(const Value&) {
    Push<InGamePauseItemPopupScene>(m_Pause);
    return true;
}

bool InGamePauseScene::OpenPartyInfo(const Value&) {
    Push<InGamePauseSkillPopupScene>(m_Pause);
    return true;
}

bool InGamePauseScene::OpenAbilityInfo(const Value&) {
    Push<InGamePauseAbilityPopupScene>(m_Pause);
    return true;
}

// Narrows the event's value step by step: a map icon, a teleport icon, its teleport, its start
// point. A miss at any step leaves `start` null, and the menu stays open with nothing changed.
bool InGamePauseScene::OpenFastTravelDialog(const Value& param) {
    const Ptr<MapIconDungeonTeleport> icon =
        param.Is<Ptr<MapIconInfo>>() ? param.As<Ptr<MapIconInfo>>().As<MapIconDungeonTeleport>() : nullptr;
    const Ptr<MapStartPoint> start = icon && icon->DungeonTeleport() ? icon->DungeonTeleport()->StartPoint() : nullptr;
    if (!start || !PlayerManager::IsValid())
        return true;
    WarpPoint point;
    point.exists = true;
    point.position = start->Position();
    // Only the turn about the y axis is taken from the start point.
    point.yRotation = start->Rotation().y;
    PlayerManager::I()->Warp(point, {}, {}, FAST_TRAVEL_EFFECT_LEAD_TIME, NO_SOUND, NO_SOUND);
    // The menu completes only after the warp has been requested; FinishImpl then resumes the game.
    CompleteOnce();
    return true;
}

bool InGamePauseScene::QuestEnterError(const Value& error) {
    // Set first, so that the start callback in RetryRankingQuest sees the refusal and does not
    // close the menu.
    m_IsQuestEnterNotificationError = true;
    m_ViewModel->DisableRetryRankingQuest();
    UI()->SetInteractable(true, false);
    // A value of another type gives an empty message, and the dialog is shown all the same.
    const Ptr<Net::ApiError> apiError = error.Is<Ptr<Net::ApiError>>() ? error.As<Ptr<Net::ApiError>>() : nullptr;
    const std::string message = apiError ? std::string(apiError->Message) : std::string();
    // Holds its own copy of the message, because the fade may call it after this method has
    // returned.
    const auto showError = [message] {
        CommonDialogParam::Ok(TextHolder::ErrorTxt(TextIdError::ErrorTitle), message,
                              TextHolder::ButtonTxt(TextIdButton::OK))
            ->Show();
    };
    if (UIManager::IsValid())
        UIManager::I()->Fade()->In({this, showError}, QUEST_ENTER_ERROR_FADE_IN);
    else
        showError();
    return true;
}

bool InGamePauseScene::Escape() {
    // Returns false when the scene is inactive or already completing, which leaves the key
    // unhandled here.
    if (!IsActive() || m_IsComplete)
        return false;
    CompleteOnce();
    return true;
}

void InGamePauseScene::CompleteOnce() {
    // The first call swaps false for true and goes on to Complete; a second call reads true and
    // returns. Setting the flag before Complete also stops a call made from within it.
    if (std::exchange(m_IsComplete, true))
        return;
    Complete();
}

bool InGamePauseScene::Close(const Value&) {
    CompleteOnce();
    return true;
}

// Ends the menu first and the quest second. The free-walk retire dialog calls this directly,
// without the event.
bool InGamePauseScene::OnReturnHome(const Value&) {
    CompleteOnce();
    if (QuestManager::IsValid())
        QuestManager::I()->CompleteQuest(0, 0);
    return true;
}

} // namespace Velk
