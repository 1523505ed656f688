/*
 * Runs the farm counter screen: it gives a view model the farm detail, the unlock flags, the
 * friend breeding count and the invitation badge, and answers the view model's callbacks by
 * pushing another scene or showing an unlock dialog. The farm, count and badge holders are handed
 * over once and then updated in place, both during creation and on each resume. Creation also
 * fixes the camera on the counter and deactivates the player, which closing the UI reverses. The
 * home controller, when there is one, holds the count that this scene copies.
 */
#include "outgame/farm/FarmCounterScene.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "data/boot/CommonResourceModel.h"
#include "data/farm/UserFarmRecords.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/farm/MountMonsterApis.h"
#include "outgame/breeding/friend/FriendBreedingMenuScene.h"
#include "outgame/breeding/friend/FriendBreedingText.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/farm/MountMonsterTopViewModel.h"
#include "outgame/farm/counter/FarmEntranceScene.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/notifications/InAppNotificationQueue.h"
#include "outgame/sale/SaleMountMonsterSelectScene.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"
#include "presentation/camera/CameraManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Home/Top/UIMountMonsterTop_New";
constexpr int LAYOUT_PRIORITY = 50;
constexpr int HEADER_PRIORITY = 100;
/// Where the camera stands to look at the counter of the home town.
constexpr Vector3 COUNTER_CAMERA_POSITION{9.26f, 1.64f, -0.93f};
constexpr Vector3 COUNTER_CAMERA_ANGLES{341.79f, 61.27f, 0};
constexpr float QUEST_FADE_SECONDS = 0.5f;

// Without a game manager a flag counts as not set, so the feature behind it is treated as locked.
bool IsUserFlag(UserFlagType type) {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(type);
}

// Null when there is no map manager; the callers test the result before using it.
Handle<HomeController> Home() {
    return MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
}

Handle<Character> Player() {
    return CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
}

void ForwardFarmUpdateNotification() {
    const Handle<InGameManager> play = InGameManager::I();
    if (const Ptr<InAppNotificationQueue> notifications = play ? play->NotificationQueue() : nullptr)
        notifications->ForwardFarmUpdate();
}

void EnableMainCamera() {
    if (CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(true);
}

// Does nothing without a scene manager. Creation and finish send a matching pair of events through
// it, so a change to one side needs the other.
void Dispatch(InGameScene::Event event) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

} // namespace

VELK_REGISTER(FarmCounterScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
    VELK_SCENE_EVENT("ClickHome", OnClickHome);
    VELK_SCENE_EVENT(FarmCounterScene::SceneEvent::GoToQuest, GoToQuest);
    VELK_SCENE_EVENT(FarmCounterScene::Event::UnlockEffect, UnlockEffect);
}
VELK_REGISTER(FarmCounterSceneParam) {}

std::string FarmCounterScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::MonsterTraining);
}

SceneUITransitionConfig FarmCounterScene::GetSceneUITransitionConfig() const {
    const Ptr<SceneParam> param = Param();
    // The opening transition is skipped when the parameter carries a breeding parameter, because
    // creation then goes straight on to the breeding scene.
    return {.SkipOpen = param && param->BreedingSceneParam};
}

// Fills the view model and starts loading the layout before the first wait, then waits in turn for
// the experience update, the friend breeding count and the layout. The camera and the player are
// touched only after all three.
Routine FarmCounterScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    Dispatch(InGameScene::Event::IntoUnMovableScene);
    // These four flags are read once and passed to Setup; ResumeImpl does not read them again.
    const bool passiveSkillTraining = IsUserFlag(UserFlagType::PassiveSkillTraining);
    const bool passiveSkillGacha = IsUserFlag(UserFlagType::PassiveSkillGacha);
    const bool farmBreeding = IsUserFlag(UserFlagType::FarmBreeding);
    const bool sell = IsUserFlag(UserFlagType::MountMonsterSell);

    // Comes before Setup so that the view model starts with a farm holder that is already filled.
    UpdateFarmDetail();
    m_ViewModel = Manage(Make<MountMonsterTopViewModel>());
    m_ViewModel->Setup(m_Farm, farmBreeding, passiveSkillTraining, passiveSkillGacha, sell, m_FriendBreedingLeftCount,
                       m_InvitationBadge);
    m_ViewModel->OnAssignMountMonster = {this, &FarmCounterScene::OnAssignMountMonster};
    m_ViewModel->OnOpenBreeding = {this, &FarmCounterScene::OnOpenBreeding};
    m_ViewModel->OnOpenFriendBreeding = {this, &FarmCounterScene::OnOpenFriendBreeding};
    m_ViewModel->OnOpenSkillTraining = {this, &FarmCounterScene::OnOpenSkillTraining};
    m_ViewModel->OnOpenSkillChange = {this, &FarmCounterScene::OnOpenSkillChange};
    m_ViewModel->OnOpenSell = {this, &FarmCounterScene::OnOpenSell};
    // Loading is started here but awaited only near the end, so the requests below need not wait
    // for the layout.
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);

    // A failed update is reported by the network's own handling; the counter shows what it has.
    const auto updated = MountMonsterExpUpdater::I().RequestUpdate(false);
    // Waits for completion, not success. The lambda holds its own copy of the pointer while the
    // routine is suspended.
    co_await WaitUntil([updated] { return updated->Completed(); });
    co_await FetchFriendBreedingCount();
    m_ViewModel->Refresh();
    // FetchFriendBreedingCount refreshes the badge only after a usable answer; this call covers
    // its early exits.
    RefreshInvitationBadge();
    co_await WaitUntil([layout] { return layout->IsLoaded(); });

    LookAtCounter();
    if (const Ptr<SceneParam> param = Param(); param && param->BreedingSceneParam) {
        // Set before the push, as before the other pushes of this scene, so that it already holds
        // when the new scene takes over.
        m_HideUIOnPause = true;
        Push<BreedingScene>(Value(param->BreedingSceneParam));
    }
}

// Asks the server for today's remaining friend breedings. Without a network manager, or after a
// failed or empty answer, the count and badge stay as they were.
Routine FarmCounterScene::FetchFriendBreedingCount() {
    if (!NetworkManager::IsValid())
        co_return;
    const auto answer = NetworkManager::I()->Request(Make<MountMonsterTopApi>(), false);
    co_await WaitUntil([answer] { return answer->Completed(); });
    const Ptr<MountMonsterTopResponse> response = answer->Succeeded() ? answer->GetValue() : nullptr;
    if (!response)
        co_return;
    // The home keeps the count for the later visits; away from it the counter keeps it alone.
    if (const Handle<HomeController> home = Home())
        home->SetFriendBreedingLeftCount(response->LeftFriendBreedingDailyCount);
    else
        m_FriendBreedingLeftCount->Update(response->LeftFriendBreedingDailyCount);
    // The home branch above wrote only to the home, so the value is copied from there into this
    // scene's holder. Away from home this call changes nothing.
    ReadFriendBreedingCountOfHome();
    RefreshInvitationBadge();
}

void FarmCounterScene::ReadFriendBreedingCountOfHome() {
    if (const Handle<HomeController> home = Home())
        m_FriendBreedingLeftCount->Update(home->FriendBreedingLeftCount());
}

void FarmCounterScene::RefreshInvitationBadge() {
    m_InvitationBadge->Update(Database::I().Badges().Find(
        [](const Ptr<BadgeModel>& badge) { return badge->Type == BadgeType::MountMonsterTopBreedingInvitation; }));
}

// Rebuilds the farm detail from the scene parameter and the mount monsters now in the database. It
// is called again on resume, so changed monsters show up, while farms and buildings still come
// from the same parameter.
void FarmCounterScene::UpdateFarmDetail() {
    const Ptr<SceneParam> param = Param();
    std::vector<Ptr<UserFarmBuildingModel>> buildings;
    // Null and unassigned buildings are left out: of one null, one unassigned and one assigned
    // entry, only the last is kept.
    if (param)
        std::ranges::copy_if(
            param->UserFarmBuildingModels, std::back_inserter(buildings),
            [](const Ptr<UserFarmBuildingModel>& building) { return building && building->IsAssigned; });
    const std::vector<Ptr<UserFarmMountMonsterModel>> slots =
        Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; });
    // An unreleased farm, a missing parameter and an empty farm list all give an empty detail. The
    // test must come before front(), which needs at least one farm.
    if (!IsUserFlag(UserFlagType::ReleaseFarm) || !param || param->UserFarmModels.empty()) {
        m_Farm->Update(std::nullopt);
        return;
    }
    // Only the first farm is shown; the others are built alike for the screens that will page through them.
    m_Farm->Update(FarmDetail(param->UserFarmModels.front(), buildings, slots));
}

// Whatever is changed here has its counterpart in OnCompleteCloseUI: the fixed camera, the home's
// scene type and the inactive player.
void FarmCounterScene::LookAtCounter() {
    if (CameraManager::IsValid()) {
        const Handle<Camera> camera = CameraManager::I()->MainCamera();
        // Keeps the main camera's present field of view; 60 is used only when there is no main
        // camera.
        CameraManager::I()->ChangeFixedCamera(COUNTER_CAMERA_POSITION, Quaternion::Euler(COUNTER_CAMERA_ANGLES),
                                              camera ? camera->fieldOfView : 60, -1, nullptr, true);
    }
    if (const Handle<HomeController> home = Home())
        home->ChangeScene(HomeController::SceneType::FarmCounter);
    if (const Handle<Character> player = Player())
        player->GetSceneObject()->SetActive(false);
}

void FarmCounterScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    ForwardFarmUpdateNotification();
}

// Scenes pushed from here can change the monsters, the home's breeding count or the badges, so all
// are read again. No request is sent; the values come from local data.
void FarmCounterScene::ResumeImpl() {
    UpdateFarmDetail();
    ReadFriendBreedingCountOfHome();
    RefreshInvitationBadge();
    ForwardFarmUpdateNotification();
    EnableMainCamera();
}

void FarmCounterScene::FinishImpl() {
    EnableMainCamera();
    Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

void FarmCounterScene::OnCompleteCloseUI() {
    // The player is activated again before the camera is given it as a target.
    if (const Handle<Character> player = Player()) {
        player->GetSceneObject()->SetActive(true);
        if (CameraManager::IsValid())
            CameraManager::I()->ChangeTargetCharacter(player);
    }
    // Stands outside the player test, so the camera returns to following even when there is no
    // player character.
    if (CameraManager::IsValid()) {
        CameraManager::I()->ChangeFollowCamera(-1, nullptr);
        // Comes after the switch to the follow camera, so that the jump applies to the new camera
        // mode.
        CameraManager::I()->MoveImmediate();
    }
    if (const Handle<HomeController> home = Home())
        home->ChangeScene(HomeController::SceneType::Normal);
}

void FarmCounterScene::OnAssignMountMonster() {
    if (!m_ViewModel->IsOpenFarm()) {
        ShowUnlockDialogForQuests();
        return;
    }
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    // Finishes the tutorial step only if it is the one waiting for this button; any other running
    // step is left alone.
    if (tutorial && tutorial->CurrentStepIs(UITutorialStep::SelectFarm1InFarmCounter))
        if (const Ptr<UITutorial> running = tutorial->GetUITutorial())
            running->FinishCurrentStep();
    m_HideUIOnPause = true;
    // The entrance scene gets the farm detail as it stands now, with a monster list freshly read
    // from the database.
    const auto param = Make<FarmEntranceScene::Parameter>();
    param->FarmDetail = m_Farm->GetValue();
    param->MountMonsters = Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; });
    Push<FarmEntranceScene>(Value(param));
}

void FarmCounterScene::OnOpenSkillTraining() {
    if (!m_ViewModel->IsOpenSkillTraining()) {
        ShowUnlockDialogForQuests();
        return;
    }
    m_HideUIOnPause = true;
    Push<SkillTrainingMountMonsterSelectScene>();
}

// Points to the story episode that unlocks the feature when closed, whereas skill training points
// to quests.
void FarmCounterScene::OnOpenSkillChange() {
    if (!m_ViewModel->IsOpenSkillChange()) {
        ShowUnlockDialogForEpisodes();
        return;
    }
    m_HideUIOnPause = true;
    Push<ChangeAbilityTopScene>();
}

void FarmCounterScene::OnOpenBreeding() {
    if (!m_ViewModel->IsOpenBreeding()) {
        ShowUnlockDialogForEpisodes();
        return;
    }
    m_HideUIOnPause = true;
    Push<BreedingScene>(Value(Make<BreedingScene::Parameter>()));
}

void FarmCounterScene::OnOpenFriendBreeding() {
    if (!m_ViewModel->IsOpenFriendBreeding()) {
        const Handle<HomeController> home = Home();
        // Friend breeding can be closed for two reasons, and a used-up count is tested first: with
        // 0 left the limit dialog appears, even if the feature is locked too; with 2 left the
        // episode hint does. The home's count is preferred, and this scene's own count serves away
        // from home.
        if ((home ? home->FriendBreedingLeftCount() : FriendBreedingLeftCount()) < 1)
            CommonDialogParam::Ok("", FriendBreedingText::LimitExceeded(), TextHolder::ButtonTxt(TextIdButton::OK))
                ->Small()
                ->Show();
        else
            ShowUnlockDialogForEpisodes();
        return;
    }
    m_HideUIOnPause = true;
    Push<FriendBreedingMenuScene>();
}

void FarmCounterScene::OnOpenSell() {
    m_HideUIOnPause = true;
    Push<SaleMountMonsterSelectScene>();
}

void FarmCounterScene::ShowUnlockDialogForQuests() {
    CommonDialogParam::Ok("", TextHolder::SystemTxt(TextIdSystem::UnlockHintsQuest),
                          TextHolder::ButtonTxt(TextIdButton::Close))
        ->Small()
        ->Show();
}

void FarmCounterScene::ShowUnlockDialogForEpisodes() {
    CommonDialogParam::Ok("", Format(TextHolder::SystemTxt(TextIdSystem::UnlockHintsEpisode), UNLOCK_CONTENTS_EPISODE),
                          TextHolder::ButtonTxt(TextIdButton::Close))
        ->Small()
        ->Show();
}

// A press while the scene is not active closes nothing, yet the result is true in both cases.
bool FarmCounterScene::OnClickBack() {
    if (IsActive())
        Complete();
    return true;
}

bool FarmCounterScene::OnClickHome() {
    BackHome();
    return true;
}

// Calls the opener's OnClose before completing. The back button completes without that call, so
// work placed in OnClose runs only on the way home.
void FarmCounterScene::BackHome() {
    if (const Ptr<SceneParam> param = Param(); param && param->OnClose)
        param->OnClose.Invoke();
    Complete();
}

// Leaves for a quest: input is blocked first, then the screen fades out, and the scene completes
// with the quest event and its value when the fade ends. Blocking first keeps a second press from
// starting another action during the fade.
bool FarmCounterScene::GoToQuest(const Value& quest) {
    UI()->SetInteractable(false);
    m_QuestInputLock = Manage(HandleInputLock());
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    // The quest is captured by value because the fade calls this after GoToQuest has returned,
    // when the reference parameter may no longer be valid.
    const auto complete = [this, quest] { Complete(Value(HomeTopScene::Event::Quest), quest); };
    // Without a fade the scene completes at once, so the quest is still reached.
    if (fade)
        fade->Out(UIFade::FadeOutColor, {this, complete}, QUEST_FADE_SECONDS);
    else
        complete();
    return true;
}

} // namespace Velk
