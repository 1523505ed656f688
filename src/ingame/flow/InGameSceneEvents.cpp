/*
 * Answers events sent to the in-game scene by showing, hiding or locking its UI, holding a blurred
 * screenshot and an input lock, and opening screens on top of the game. A handler returns true
 * once it has dealt with the event; a false leaves it unclaimed. The blur holder and the input
 * lock are fields that one event fills and a later one empties, so those events work in pairs.
 * Starting the home top screen leads further: its start callback comes back into the scene, which
 * may then go straight on to a ranking quest or rank quest screen, according to the start type
 * kept in the game manager.
 */
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/input/InputManager.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/systemui/UIManager.h"
#include "data/registry/UserManager.h"
#include "ingame/challenge/UIDungeonMissionController.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/hud/UIMergeMountMonsterGimmick.h"
#include "ingame/hud/UIGeneralButtonPop.h"
#include "ingame/hud/UIInGamePartyStatus.h"
#include "ingame/hud/UILockOnTarget.h"
#include "ingame/map/MapAnimationTransitionScene.h"
#include "ingame/map/MapManager.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "outgame/quests/ranking/RankingQuestScenes.h"
#include "presentation/graphics/ScreenshotBlur.h"

namespace Velk {

namespace {

// Does nothing when there is no scene manager, so callbacks that run late, such as the unlock of a
// quest screen, need no check of their own.
void DispatchScene(const Value& event, const Value& param = {}) {
    if (AppGameSceneManager::I())
        AppGameSceneManager::I()->Dispatch(event, param);
}

} // namespace

bool InGameScene::OnShowUI(const Value&) {
    UI()->Show(true);
    return true;
}

bool InGameScene::OnShowUIImmediately(const Value&) {
    UI()->ShowImmediately(true);
    return true;
}

bool InGameScene::OnHideUI(const Value&) {
    UI()->Hide();
    return true;
}

bool InGameScene::OnSetInteractableUI(const Value& param) {
    // The handler takes a bool: without one the event is not this scene's.
    if (!param.Is<bool>())
        return false;
    UI()->SetInteractable(param.As<bool>(), false);
    return true;
}

bool InGameScene::OnCaptureBlur(const Value&) {
    // The field is emptied before the release, and the old holder goes before a new one is
    // captured, so the scene keeps at most one blur image. Without a UI manager the field simply
    // stays null.
    if (const Ptr<IScreenshotBlurHolder> held = std::exchange(m_ScreenshotBlurHolder, nullptr))
        held->Release();
    if (UIManager::IsValid())
        m_ScreenshotBlurHolder = UIManager::I()->CaptureBlurImage();
    return true;
}

bool InGameScene::OnReleaseBlur(const Value&) {
    if (const Ptr<IScreenshotBlurHolder> held = std::exchange(m_ScreenshotBlurHolder, nullptr))
        held->Release();
    return true;
}

bool InGameScene::OnTransitionMap(const Value&) {
    if (m_MergeMountMonster)
        m_MergeMountMonster->ResetUI();
    if (m_GeneralButtonPop)
        m_GeneralButtonPop->Reset();
    return true;
}

bool InGameScene::OnAbortTemporaryUI(const Value&) {
    if (InGameManager::IsValid())
        InGameManager::I()->UI()->DungeonMissionUIController()->AbortUI();
    return true;
}

bool InGameScene::OnRefreshTemporaryUI(const Value&) {
    // The lock-on HUD can be absent even when the manager is there, so its handle is tested as
    // well.
    if (InGameManager::IsValid())
        if (const Handle<UILockOnTarget>& lockOn = InGameManager::I()->UI()->LockOnTarget())
            lockOn->Refresh();
    return true;
}

bool InGameScene::OnUpdateUserFlag(const Value&) {
    if (m_PartyStatus)
        m_PartyStatus->OnUpdateUserFlag();
    return true;
}

bool InGameScene::UpdatePartyUI(const Value&) {
    // With no map manager this counts as not being in town, and the party HUD is still updated.
    const bool inTown = MapManager::IsValid() && MapManager::I()->GetMapType() == MapType::Town;
    if (!inTown && m_PartyStatus && CharacterManager::IsValid())
        m_PartyStatus->SetParameter(CharacterManager::I()->PlayerUnitSet());
    return true;
}

bool InGameScene::OnIntoUnMovableScene(const Value&) {
    if (m_VirtualStickLocker)
        m_VirtualStickLocker->Lock();
    return true;
}

bool InGameScene::OnGoOutUnMovableScene(const Value&) {
    if (m_VirtualStickLocker)
        m_VirtualStickLocker->Unlock();
    return true;
}

bool InGameScene::OnPauseIngameInput(const Value&) {
    // A lock already held is kept, so repeated pauses do not stack: pause, pause, resume takes one
    // lock and disposes of one, and input is free of this scene's lock again.
    if (!m_InputLock && InputManager::IsValid())
        m_InputLock = InputManager::I()->InputLock();
    return true;
}

bool InGameScene::OnResumeIngameInput(const Value&) {
    // Emptying the field first makes a second resume, or one without a pause, do nothing, and lets
    // the next pause take a new lock.
    if (const Ptr<LockHandle> lock = std::exchange(m_InputLock, nullptr))
        lock->Dispose();
    return true;
}

bool InGameScene::OnStartMapAnimationTransition(const Value& param) {
    Push<MapAnimationTransitionScene>(param);
    return true;
}

bool InGameScene::OnSetupComplete(const Value&) {
    // Takes no action and leaves the event unclaimed.
    return false;
}

bool InGameScene::OnSetupMultiplay(const Value& param) {
    if (!param.Is<Ptr<SetupMultiplayParameter>>())
        return false;
    const Ptr<SetupMultiplayParameter> setup = param.As<Ptr<SetupMultiplayParameter>>();
    // The callback receives the scene's UI and a way to ask for shared UI. The lambda refers to
    // this scene directly, so it is usable only while the scene lives.
    if (setup && setup->callback)
        setup->callback(GetSceneUI(), [this](SharedUIType type, int priority) { return GetSharedUI(type, priority); });
    return true;
}

// The home top screen

bool InGameScene::OnSetupHomeTopUI(const Value& param) {
    if (!param.Is<Ptr<HomeTopSceneParam>>())
        return false;
    const Ptr<HomeTopSceneParam> sceneParam = param.As<Ptr<HomeTopSceneParam>>();
    // Stays off while the home top screen is in use; OnReleaseHomeTopUI turns it on again.
    m_HideUIOnPause = false;
    // The caller's callback must be copied before the field is overwritten: reading it from the
    // parameter later would find the scene's own callback, which would then call itself.
    const Action<> kept = sceneParam->onStartScene;
    sceneParam->onStartScene = {this, [this, kept] { OnHomeTopStart(kept); }};
    Push<HomeTopScene>(sceneParam);
    return true;
}

bool InGameScene::OnReleaseHomeTopUI(const Value&) {
    m_HideUIOnPause = true;
    return true;
}

// Makes the UI interactable and runs the caller's own start callback before looking at the start
// type, so a quest screen opened from here comes after the caller's work.
void InGameScene::OnHomeTopStart(const Action<>& keptOnStartScene) {
    UI()->SetInteractable(true, false);
    keptOnStartScene();
    const Handle<InGameManager> manager = InGameManager::I();
    if (!manager)
        return;
    switch (manager->HomeSceneStartType()) {
    case HomeSceneStartType::RankingQuestTop: {
        // The id is read before the reset below clears it. Start type and id are put back to their
        // defaults before the screen opens, so the next start of the home screen does not open it
        // again.
        const std::optional<int32_t> scheduleId = manager->HomeSceneStartRankingScheduleId();
        manager->SetHomeSceneStartType(HomeSceneStartType::Normal);
        manager->SetHomeSceneStartRankingScheduleId(std::nullopt);
        OpenRankingQuestFromHome(scheduleId);
        break;
    }
    case HomeSceneStartType::CurrentRankQuestSelect:
        manager->SetHomeSceneStartType(HomeSceneStartType::Normal);
        OpenRankQuestListFromHome();
        break;
    case HomeSceneStartType::Normal:
        break;
    }
}

void InGameScene::OpenRankingQuestFromHome(std::optional<int32_t> scheduleId) {
    // Locks movement before the screen is pushed; the unlock goes along as the screen's closing
    // callback, so each lock made here has its counterpart.
    DispatchScene(Event::IntoUnMovableScene);
    const auto unlock = [] { DispatchScene(Event::GoOutUnMovableScene); };
    // A given schedule id leads to the top screen even if the last original quest has expired.
    // Without an id, the top screen opens while that quest has not expired, and the history screen
    // afterwards.
    if (scheduleId || !RankingQuestSchedule::IsLastOriginalRankingQuestExpired()) {
        const auto top = Make<RankingQuestTopScene::Parameter>();
        top->ForceFadeIn = top->FromHome = top->FromHomeScene = true;
        top->HistoryRankingQuestScheduleId = scheduleId;
        top->OnComplete = {top, unlock};
        AppGameSceneManager::I()->Push<RankingQuestTopScene>(top);
    } else {
        // The history screen unlocks the stick when it finishes, as the top screen does on completion.
        const auto history = Make<RankingQuestHistoryScene::Parameter>();
        history->FromHome = history->ForceFadeIn = history->FromHomeScene = true;
        history->OnFinish = {history, unlock};
        AppGameSceneManager::I()->Push<RankingQuestHistoryScene>(history);
    }
}

void InGameScene::OpenRankQuestListFromHome() {
    const Ptr<UserCurrentQuestModel> current = UserManager::I()->My()->CurrentQuest();
    if (!current)
        return;
    const auto api = Make<RankQuestListApi>();
    api->Param->QuestGroupId = current->CurrentDifficultyRankQuestGroupId();
    // Read at the time of the request, so the list opens with the rank that was asked for even if
    // the current quest changes before the response arrives.
    const int32_t rank = current->CurrentDifficultyRank();
    Request(api)->ObserveSuccess(
        Action<Ptr<RankQuestListResponse>>(this, [this, rank](const Ptr<RankQuestListResponse>& response) {
            const auto param = Make<RankQuestSelectScene::Parameter>();
            param->Response = response;
            param->ListRank = rank;
            param->FromHome = true;
            // Captures nothing and looks the home controller up when the player goes back, since
            // the map may have changed by then.
            param->OnBack = [] {
                if (MapManager::IsValid())
                    if (const Handle<HomeController> home = MapManager::I()->GetHomeController())
                        home->ResetCurrentCameraImmediately();
            };
            Push<RankQuestSelectScene>(param);
        }));
}

} // namespace Velk
