/*
 * Drives the breeding screen: it loads the front and the stage, lets the player choose two
 * parents, sends the request and passes the born monster to the result screen. The choice lives in
 * the monster pair of m_Breeding, which the view model, the stage and a friend room share.
 * CurrentController decides whether the friend room or m_Breeding handles the steps they have in
 * common. Screens above steer this one through scene events, and those queued for its return are
 * sent when it resumes. Opening must finish its tasks before the pair is set, and closing gives
 * back what opening took.
 */
#include "outgame/breeding/top/BreedingScene.h"

#include "app/dialogs/CommonDialogParam.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/transitions/UITransitionAnimationController.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/resources/ResourceManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/boot/CommonResourceModel.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "data/social/FriendRecords.h"
#include "engine/core/format/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapManager.h"
#include "ingame/popups/InGameTutorialDialogScene.h"
#include "outgame/breeding/BreedingModels.h"
#include "outgame/breeding/friend/FriendBreedingController.h"
#include "outgame/breeding/friend/FriendBreedingInviteScene.h"
#include "outgame/breeding/friend/FriendBreedingMenuScene.h"
#include "outgame/breeding/friend/FriendBreedingRoom.h"
#include "outgame/breeding/friend/FriendBreedingText.h"
#include "outgame/breeding/parents/BreedingConfirmDialogScene.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssignScene.h"
#include "outgame/breeding/result/BreedingResultScene.h"
#include "outgame/breeding/search/BreedingSearchConditionScene.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "outgame/breeding/top/BreedingCutSceneController.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "outgame/farm/FarmCounterScene.h"
#include "outgame/farm/MountMonsterExpUpdater.h"
#include "outgame/home/field/HomeController.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "outgame/units/abilitychange/ChangeAbilityTopScene.h"
#include "outgame/units/details/DetailPopParameter.h"
#include "outgame/units/details/PartyDetailPopupScenes.h"
#include "outgame/units/training/SkillTrainingMountMonsterSelectScene.h"
#include "outgame/units/training/SkillTrainingTopScene.h"
#include "platform/native/NativeUtil.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {
namespace {

constexpr const char* LAYOUT = "New/Farm/Breeding/UIBreedingTop";
constexpr int LAYOUT_PRIORITY = 10;
constexpr int HEADER_PRIORITY = 100;
constexpr const char* HELP_DIALOG = "mating_detail";
/// The desktop's help tells of the gamepad's buttons.
constexpr const char* HELP_DIALOG_DESKTOP_SUFFIX = "_gp";
constexpr float NEXT_SCREEN_FADE_IN_TIME = 0.5f;
constexpr float TO_SKILL_TRAINING_FADE_OUT_TIME = 0.3f;
constexpr float REFUSED_FADE_IN_TIME = 0.3f;
// Between the front's 10 and the header's 100; the direction's layer keeps its place between the
// two only while the three values keep this order.
constexpr int DIRECTION_PRIORITY = 50;
constexpr float SOUND_SCENE_FADE_TIME = 1.2f;

bool IsUserFlag(UserFlagType type) {
    return GameManager::IsValid() && GameManager::I()->IsUserFlag(type);
}

// Without a scene manager the event is dropped.
void Dispatch(InGameScene::Event event, Value value = {}) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event, std::move(value));
}

// An empty id stands for no preset and is not looked up; the null that comes back makes SelectPair
// leave that side alone.
Ptr<UserMountMonsterModel> FindMonster(const std::string& id) {
    return id.empty() ? nullptr : Database::I().UserMountMonsters().FindByKey(id);
}

// An id that finds no monster counts as no favorite.
bool IsFavorite(const std::string& id) {
    const Ptr<UserMountMonsterModel> monster = FindMonster(id);
    return monster && monster->IsFavorite;
}

} // namespace

VELK_REGISTER(BreedingScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBackEvent);
    VELK_SCENE_EVENT("ClickHome", OnClickHomeEvent);
    VELK_SCENE_EVENT(BreedingScene::Events::OnStartBreeding, OnStartBreeding);
    VELK_SCENE_EVENT(BreedingScene::Events::ClickDirectionSkip, OnClickDirectionSkip);
    VELK_SCENE_EVENT(BreedingScene::Events::ShowFrontUI, OnShowFrontUI);
    VELK_SCENE_EVENT(BreedingScene::Events::RequestResumeEvent, OnRequestResumeEvent);
    VELK_SCENE_EVENT(BreedingScene::Events::ShowBlackBoard, OnShowBlackBoard);
    VELK_SCENE_EVENT(BreedingScene::Events::HideBlackBoard, OnHideBlackBoard);
    VELK_SCENE_EVENT(BreedingScene::Events::SetPair, OnSetPair);
    VELK_SCENE_EVENT(BreedingScene::Events::ToSkillTraining, OnToSkillTraining);
    VELK_SCENE_EVENT(BreedingScene::Events::ToSkillTrainingContinuable, OnToSkillTrainingContinuable);
    VELK_SCENE_EVENT(BreedingScene::Events::ToChangeAbility, OnToChangeAbility);
    VELK_SCENE_EVENT(FriendBreedingInviteScene::SceneEvent::Invite, OnInvite);
    VELK_SCENE_EVENT(PartyDetailPopupSceneMountMonster::Event::UpdateNickName, OnUpdateNickName);
}
VELK_REGISTER(BreedingSceneParameter) {}

Ptr<BreedingSceneParameter> BreedingSceneParameter::Breeding(std::string maleId, std::string femaleId,
                                                             std::optional<QuestOpenParam> returnQuest) {
    const auto parameter = Make<BreedingSceneParameter>();
    parameter->MaleUserMountMonsterId = std::move(maleId);
    parameter->FemaleUserMountMonsterId = std::move(femaleId);
    parameter->ReturnQuest = std::move(returnQuest);
    return parameter;
}

Ptr<BreedingSceneParameter> BreedingSceneParameter::CreateRoom(std::string roomId, int32_t roomNumber,
                                                               int32_t roomInfoInterval) {
    const auto parameter = Make<BreedingSceneParameter>();
    parameter->RoomId = std::move(roomId);
    parameter->RoomNumber = roomNumber;
    parameter->RoomInfoInterval = roomInfoInterval;
    return parameter;
}

// Builds on CreateRoom and adds what sets a guest apart: the host, and IsJoinRoom, which
// OnCreateSceneImpl turns into isHost = false.
Ptr<BreedingSceneParameter> BreedingSceneParameter::Join(Ptr<FriendModel> host, std::string roomId, int32_t roomNumber,
                                                         int32_t roomInfoInterval) {
    const Ptr<BreedingSceneParameter> parameter = CreateRoom(std::move(roomId), roomNumber, roomInfoInterval);
    parameter->Friend = std::move(host);
    parameter->IsJoinRoom = true;
    return parameter;
}

std::string BreedingScene::Title() const {
    return TextHolder::HeadingTxt(TextIdHeading::MatchSoul);
}

// False until OnCreateSceneImpl has made the view model.
bool BreedingScene::IsActiveHome() const {
    return m_ViewModel && m_ViewModel->IsEnableHome();
}

SceneUITransitionConfig BreedingScene::GetSceneUITransitionConfig() const {
    // A preset pair that may breed goes straight on to the confirmation.
    const Ptr<Parameter> param = Param();
    // Both ids are needed: with a male id and an empty female id SkipOpen is false, and the screen
    // opens as usual. A favorite on either side has the same effect.
    const bool presetPair = param && !param->MaleUserMountMonsterId.empty() && !param->FemaleUserMountMonsterId.empty();
    return {.SkipOpen = presetPair && !IsFavorite(param->MaleUserMountMonsterId) &&
                        !IsFavorite(param->FemaleUserMountMonsterId)};
}

// The friend room's controller takes precedence from InitFriendBreeding until EndFriendBreeding.
// The other branch dereferences m_Breeding untested, so neither may be called for before
// OnCreateSceneImpl has made it.
IBreedingController& BreedingScene::CurrentController() const {
    if (m_FriendBreedingController)
        return *m_FriendBreedingController;
    return *m_Breeding;
}

// Paired with GoOutUnMovableScene, which OnStartDestroyScene sends.
void BreedingScene::StartImpl() {
    Dispatch(InGameScene::Event::IntoUnMovableScene);
}

Routine BreedingScene::OnCreateSceneImpl() {
    SetupOutGameHeader(HEADER_PRIORITY);
    const Ptr<Parameter> param = Param();
    const bool friendBreeding = param && param->IsFriendBreeding();
    const Ptr<FarmBreedingDataSetModel> dataSet = Database::I().FarmBreedingDataSet();
    // A missing data set is replaced by an empty one, so that m_Breeding exists in any case. It
    // and the view controller are made before LoadAssetData is called, because its callback uses
    // both.
    m_Breeding = Make<Breeding>(dataSet ? dataSet : Make<FarmBreedingDataSetModel>());
    m_BreedingViewController = Make<BreedingViewController>();
    m_ViewModel = Manage(Make<BreedingViewModel>());

    // Each opening task counts as done once it ends, answered or not: a failure is told by the network's own handling.
    std::vector<Ptr<IFuture<>>> tasks;
    tasks.push_back(LoadAssetData());
    const Ptr<TutorialController> tutorial = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    // Only the breeding tutorial asks for its target; the request then joins the tasks that the
    // opening waits for.
    if (tutorial && tutorial->GetUITutorial() &&
        tutorial->GetUITutorial()->GetTutorialType() == TutorialType::FarmBreed)
        tasks.push_back(m_Breeding->RequestTutorialBreedingTarget(*this));
    // The player's own breeding waits for updated experience before it opens. A friend breeding
    // asks for that later, in OnFriendJoined, and only refreshes the invitation badge here.
    if (!friendBreeding)
        tasks.push_back(MountMonsterExpUpdater::I().RequestUpdate(false));
    else
        RefreshInviteBadge();

    m_ViewModel->Setup(m_Breeding->MonsterPair(), m_FriendBreeding, IsUserFlag(UserFlagType::BreedingSearch),
                       friendBreeding);
    m_ViewModel->SetupInvitationBadge(m_InviteBadge);
    m_ViewModel->OnClickBreeding = {this, &BreedingScene::OnClickBreeding};
    m_ViewModel->OnClickBack = {this, &BreedingScene::OnClickBack};
    m_ViewModel->OnClickHelp = {this, &BreedingScene::OnClickHelp};
    m_ViewModel->OnClickLeftSide = {this, [this] { OnClickSide(Breeding::Location::Left); }};
    m_ViewModel->OnClickRightSide = {this, [this] { OnClickSide(Breeding::Location::Right); }};
    m_ViewModel->OnRequestOpenDetail = {this, &BreedingScene::OnOpenDetail};
    m_ViewModel->OnClickSearch = {this, &BreedingScene::OnClickSearch};
    m_ViewModel->OnClickSetMonster = {this, &BreedingScene::OnClickSetMonster};
    m_ViewModel->OnClickInvitation = {this, &BreedingScene::OnClickInvitation};
    m_ViewModel->OnClickRoomNumber = {this, &BreedingScene::OnClickRoomNumber};
    // Taken before the layouts load, so that the picture shows the view the player had until now.
    // The view model has to exist already, as it receives the texture.
    CaptureOpeningPicture();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    m_TopLayout = layout;
    const Ptr<UIInstance> direction = UI()->Load(DIRECTION_LAYOUT, false, DIRECTION_PRIORITY);
    // The code below reads the layouts' instance and components, which calls for both to be
    // loaded. The lambda holds its own copies of the tasks and layouts.
    co_await WaitUntil([tasks, layout, direction] {
        return layout->IsLoaded() && direction->IsLoaded() &&
               std::ranges::all_of(tasks, [](const auto& task) { return task->Completed(); });
    });

    // The stage behind the screen, with its own camera and light; without it the screen works all the same.
    if (const Handle<SceneObject>& front = layout->Instance())
        m_FrontUIAnimationController = front->GetComponent<UITransitionAnimationController>();
    m_CutSceneController = direction->GetComponent<BreedingCutSceneController>();
    if (m_CutSceneController) {
        // Turns the callback into something that this routine can wait for. SetupScene calls back
        // after a failed stage load too, so the opening goes on without a stage.
        const auto staged = Make<Future<>>();
        m_CutSceneController->SetupScene(m_BreedingViewController,
                                         UIManager::IsValid() ? UIManager::I()->SystemUICamera() : nullptr,
                                         {this, [staged] { staged->Success(); }}, DIRECTION_STAGE);
        co_await WaitUntil([staged] { return staged->Completed(); });
    }
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(layout);
    if (m_CutSceneController) {
        m_CutSceneController->ShowOverField();
        // A preset pair goes straight on to the confirmation, over the field.
        if (GetSceneUITransitionConfig().SkipOpen) {
            // Only the camera and the light step back. The pause of the field's graphics setting,
            // made in ShowOverField, stays in force until LeaveField.
            m_CutSceneController->HideScene();
            m_CutSceneController->DisableMapSettings();
        }
    }
    // These two pushes are undone in OnStartDestroyScene. The flag tells it whether they happened:
    // a screen closed during the waits above has not come this far and must not pop a state that
    // another screen pushed.
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Breeding, SOUND_SCENE_FADE_TIME);
    SoundManager::PushFieldSoundState(FieldMusicPlayer::States::Idle);
    m_IsSoundPushed = true;

    // Comes after the tasks have completed, because LoadAssetData hooks the stage to the pair:
    // parents set earlier would change the pair without the stage's characters hearing of it.
    if (param)
        SelectPair(FindMonster(param->MaleUserMountMonsterId), FindMonster(param->FemaleUserMountMonsterId));
    if (friendBreeding)
        InitFriendBreeding(!param->IsJoinRoom);
}

// Renders the main camera once into a temporary texture, which the view model shows until
// ReleaseOpeningPicture. Without a main camera there is no picture, and the opening goes on.
void BreedingScene::CaptureOpeningPicture() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return;
    constexpr int DEPTH_BITS = 32;
    m_RenderTexture = RenderTexture::GetTemporary(camera->PixelWidth(), camera->PixelHeight(), DEPTH_BITS);
    // The usual target is kept and put back after the one render; otherwise the camera would go on
    // drawing into the temporary texture and the view would stand still.
    const Ptr<RenderTexture> usualTarget = std::exchange(camera->targetTexture, m_RenderTexture);
    camera->Render();
    camera->targetTexture = usualTarget;
    m_ViewModel->SetFadeTexture(m_RenderTexture);
}

// The view model lets go of the texture first, so that the screen does not draw one already handed
// back. It runs when the opening completes and again on closing; the exchange leaves null behind,
// so the texture is released once.
void BreedingScene::ReleaseOpeningPicture() {
    if (m_ViewModel)
        m_ViewModel->SetFadeTexture(nullptr);
    if (m_RenderTexture)
        RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

void BreedingScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    ReleaseOpeningPicture();
    // Both sides filled this early come from a preset pair, which goes through the same checks as
    // a click on the button.
    if (m_Breeding->LeftUserMountMonster() && m_Breeding->RightUserMountMonster())
        OnClickBreeding();
}

void BreedingScene::OnCompleteResumeScene() {
    UIScene::OnCompleteResumeScene();
    const Ptr<TutorialController> controller = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    const Ptr<UITutorial> tutorial = controller ? controller->GetUITutorial() : nullptr;
    // Coming back starts the tutorial's current step again, except while it waits at
    // TapNextBreedingResult, which is left as it is.
    if (tutorial && tutorial->IsRunning() && !controller->CurrentWaitStepIs(UITutorialStep::TapNextBreedingResult))
        tutorial->StartCurrentStep();
}

void BreedingScene::ResumeImpl() {
    if (m_CutSceneController)
        m_CutSceneController->ShowStage();
    std::deque<Events> queued;
    // The queue is emptied into a local before the events are sent: a handler that queues another
    // event during the loop adds it for the next resume instead of changing the deque being
    // walked.
    std::swap(queued, m_ResumeEvent);
    for (const Events event : queued)
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(event);
    // Comes after ShowStage, which switches on the light that this waits for, and after the queued
    // events, which may have started something new.
    if (m_CutSceneController)
        m_CutSceneController->ResetSceneOnceLit();
}

void BreedingScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    // A screen closed while it opened still gives its picture back.
    ReleaseOpeningPicture();
    // The exchange makes the two exits run once, and only if OnCreateSceneImpl got as far as its
    // pushes.
    if (std::exchange(m_IsSoundPushed, false)) {
        SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Breeding, SOUND_SCENE_FADE_TIME);
        SoundManager::ExitFieldSoundState();
    }
    // Must come while the stage still exists: LeaveField captures the home field by switching the
    // stage's camera and light off and on.
    if (m_CutSceneController)
        m_CutSceneController->LeaveField();
    // The direction's window takes its stage, light and camera down with the layout.
    m_CutSceneController = nullptr;
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    UI()->SetInteractable(false);
    // Closes what StartImpl opened with IntoUnMovableScene.
    Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

Routine BreedingScene::OnDestroyScene() {
    co_await UIScene::OnDestroyScene();
    // The direction's sounds have been held here since LoadAssetData. The holders are dropped
    // first, then the sound manager is told to release.
    m_DirectionSounds.clear();
    if (SoundManager::IsValid())
        SoundManager::I()->ReleaseAll();
}

// Refused while the request runs, so that the screen is still there for its answer, and while
// another screen is on top.
bool BreedingScene::Escape() {
    if (m_Breeding->IsApiRunning() || !IsActive())
        return false;
    OnClickBack();
    return true;
}

// Male is left and female is right throughout. A null parent leaves its side untouched, so a
// preset with one monster fills one side and does not clear the other.
void BreedingScene::SelectPair(const Ptr<UserMountMonsterModel>& male, const Ptr<UserMountMonsterModel>& female) {
    if (male)
        m_Breeding->SelectLeftMountMonster(male);
    if (female)
        m_Breeding->SelectRightMountMonster(female);
}

void BreedingScene::OnClickBreeding() {
    // The same test covers a click and a preset pair: a running request or a favorite among the
    // parents stops it before any screen is pushed.
    if (m_Breeding->IsApiRunning() || CurrentController().CheckFavoriteBreedingMonster()) {
        // A preset pair that goes no further must not leave the screen dark.
        if (const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
            fade && fade->IsFadeOut())
            fade->In({}, REFUSED_FADE_IN_TIME);
        return;
    }
    CurrentController().ForwardToConfirm();
    const Ptr<Parameter> param = Param();
    // A friend room goes no further here: PushFriendConfirm opens its confirmation once
    // OnFriendStateChange reports the matching state.
    if (param && param->IsFriendBreeding())
        return;
    // The front stays away behind the confirmation until a ShowFrontUI event brings it back.
    HideFront();
    Push<BreedingConfirmDialogScene>(Value(Ptr<IBreedingController>(m_Breeding)));
}

void BreedingScene::OnClickBack() {
    // Leaving a friend room is asked about first, as it concerns a second player; the player's own
    // breeding closes at once.
    const Ptr<Parameter> param = Param();
    if (param && param->IsFriendBreeding()) {
        CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3), FriendBreedingText::ConfirmLeave())
            ->Small()
            ->OnSubmit({this, [this] { BackAction(); }})
            ->Show();
        return;
    }
    BackAction();
}

void BreedingScene::BackAction() {
    // Tested again here, because the dialog's answer may come when the screen is no longer the
    // active one.
    if (IsActive())
        Complete();
}

void BreedingScene::OnClickHelp() {
    const auto param = Make<InGameTutorialDialogScene::SceneParam>();
    // Gives mating_detail, or mating_detail_gp on a standalone Windows build.
    param->assetName = std::string(HELP_DIALOG) + (GameManager::IsStandaloneWin() ? HELP_DIALOG_DESKTOP_SUFFIX : "");
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(std::string("OPEN_TUTORIAL_DIALOG"), Value(param));
}

void BreedingScene::OnClickSide(Breeding::Location location) {
    if (m_Breeding->IsApiRunning())
        return;
    const Ptr<Parameter> param = Param();
    const bool friendBreeding = param && param->IsFriendBreeding();
    // The room's controller is made at the very end of the opening and dropped after the breeding;
    // without it no side opens in a friend breeding.
    if (friendBreeding && (!m_FriendBreedingController || !CanOpenFriendSide(*m_FriendBreedingController, location)))
        return;
    Push<BreedingMountMonsterAssignScene>(
        Value(Make<BreedingMountMonsterAssign>(m_Breeding, location, friendBreeding)));
}

void BreedingScene::OnOpenDetail(const Ptr<UserMountMonsterModel>& monster, const Action<>& onComplete) {
    if (!monster)
        return;
    const auto detail = Make<DetailPopParameterMountMonster>();
    detail->SetInfo(Make<MountMonsterInfo>(monster));
    detail->showLeftButtons = true;
    detail->isExistFavorite = false;
    detail->OnComplete = onComplete;
    Dispatch(InGameScene::Event::DetailPopMountMonster, Value(detail));
}

void BreedingScene::OnClickSearch() {
    Push<BreedingSearchConditionScene>();
}

bool BreedingScene::OnStartBreeding() {
    // Held from before the request, so that no banner comes up over the direction. Each outcome
    // has to release it: the failure does so below, a success leaves it to the result screen.
    if (UIManager::IsValid())
        UIManager::I()->LockNotification();
    CurrentController()
        .RequestBreedingComplete(*this)
        ->ObserveSuccess(this,
                         [this](const Ptr<MountMonsterBornResultModel>& result) {
                             m_LastBornResult = result;
                             RefreshInviteBadge();
                             // The parents are read before PlayDirection, since
                             // OnCompleteDirection refreshes m_Breeding and they leave the pair.
                             // Without a stage that happens inside the PlayDirection call itself.
                             const Ptr<UserMountMonsterModel> male = m_Breeding->LeftUserMountMonster();
                             const Ptr<UserMountMonsterModel> female = m_Breeding->RightUserMountMonster();
                             const Ptr<BreedingResultScene::Parameter> shown =
                                 BreedingResultScene::Parameter::Of(result, {male, female});
                             shown->ViewController = m_BreedingViewController;
                             shown->ReplacedCloseMonsterDetail = CloseOfBornDetail(male, female);
                             // Replaces the closing chosen just above. It is settled now because
                             // the end of the direction calls EndFriendBreeding, after which this
                             // pointer no longer tells a friend breeding from another.
                             if (m_FriendBreedingController)
                                 shown->ReplacedCloseMonsterDetail = {this, &BreedingScene::AfterFriendBreeding};
                             // PlayDirection passes autoReset as false, so the timeline is not
                             // rewound under the result; the rewind happens here, when the result
                             // goes.
                             shown->OnDestroy = {this, [this] {
                                                     if (m_CutSceneController)
                                                         m_CutSceneController->ResetScene();
                                                 }};
                             PlayDirection(result);
                             // The result lets the banners go once it is done.
                             Push<BreedingResultScene>(Value(shown));
                         })
        ->ObserveFail(this, [](const Error&) {
            // The pair stays for another try.
            VELK_LOG_WARNING(VelkLog::UI(), "The breeding request failed");
            if (UIManager::IsValid())
                UIManager::I()->UnlockNotification();
        });
    return true;
}

void BreedingScene::PlayDirection(const Ptr<MountMonsterBornResultModel>& result) {
    // The front goes while the stage plays; the result asks for it again once the child has been seen.
    if (m_TopLayout)
        m_TopLayout->SetVisible(false);
    // Without a loaded stage the ending runs at once, within this call, so that the pair and the
    // friend room are settled just as after a played direction.
    if (!m_CutSceneController || !m_CutSceneController->IsSceneLoaded()) {
        OnCompleteDirection();
        return;
    }
    m_CutSceneController->Play(result, {this, &BreedingScene::OnCompleteDirection}, /*autoReset=*/false);
}

void BreedingScene::OnCompleteDirection() {
    // The test leaves out a direction that the view controller did not start, as when there is no
    // stage to play it.
    if (m_BreedingViewController && m_BreedingViewController->IsDirectionPlaying())
        m_BreedingViewController->OnCompleteTimelineAnimation();
    // The parents are gone: they left the pair for the egg.
    m_Breeding->Refresh();
    // Does nothing outside a friend room. From here on CurrentController answers with m_Breeding
    // again.
    EndFriendBreeding();
}

bool BreedingScene::OnClickDirectionSkip() {
    if (m_CutSceneController)
        m_CutSceneController->DirectionSkip();
    return true;
}

// The future is completed with success even when the manager is missing, the data fails or there
// are no sounds, because OnCreateSceneImpl waits for its completion. Failure shows only in what is
// then absent: the clips, the stage's link to the pair, or the sounds.
Ptr<IFuture<>> BreedingScene::LoadAssetData() {
    const auto loaded = Make<Future<>>();
    if (!ResourceManager::IsValid()) {
        loaded->Success();
        return loaded;
    }
    ResourceManager::I()
        ->TryLoad<BreedingAssetData>(AssetPath::FarmBreeding::NameData(ASSET_DATA_NAME))
        ->Observe(this, [this, loaded](const Ptr<BreedingAssetData>& data, const Error& error) {
            if (data) {
                // The data is set before the handlers are added, so the view controller has it
                // when the first change of parent arrives. If the data fails, no handlers are
                // added and the stage does not follow the pair.
                m_BreedingViewController->SetAssetData(data);
                const Ptr<BreedingMonsterPair>& pair = m_Breeding->MonsterPair();
                pair->OnChangeMaleMonster.Add(this, [this](const Ptr<UserMountMonsterModel>& male) {
                    m_BreedingViewController->ChangeLeftMonster(male);
                });
                pair->OnChangeFemaleMonster.Add(this, [this](const Ptr<UserMountMonsterModel>& female) {
                    m_BreedingViewController->ChangeRightMonster(female);
                });
            } else {
                VELK_LOG_WARNING(VelkLog::UI(), "The breeding direction's data did not load: {}", error.ToString());
            }
            // The direction's sounds are at hand before the screen opens; one that fails to load is left out. The
            // screen opens either way.
            if (!data || data->DirectionSeIds().empty() || !SoundManager::IsValid()) {
                loaded->Success();
                return;
            }
            StartRoutine(
                SoundManager::I()->PreloadSoundDataSet(SoundDef::TYPE::SE, data->DirectionSeIds(), /*isInternal=*/false,
                                                       {this, [this, loaded](std::vector<Ptr<SoundHolder>> holders) {
                                                            // The holders are stored before the future
                                                            // completes, so the sounds are already held when the
                                                            // opening continues.
                                                            m_DirectionSounds = std::move(holders);
                                                            loaded->Success();
                                                        }}));
        });
    return loaded;
}

// Returns an action that goes back to the quest the screen was opened from, or an empty one when
// the usual closing applies: in a friend breeding, without a return quest or with a parent
// missing. For a preset of ids 7 and 9, breeding 7 with 8 also gives the empty action.
Action<> BreedingScene::CloseOfBornDetail(const Ptr<UserMountMonsterModel>& male,
                                          const Ptr<UserMountMonsterModel>& female) {
    const Ptr<Parameter> param = Param();
    if (!param || param->IsFriendBreeding() || !param->ReturnQuest || !male || !female)
        return {};
    // A pair changed on the way is a breeding of the player's own, which ends as any other.
    if (std::string_view(male->UserMountMonsterId) != param->MaleUserMountMonsterId ||
        std::string_view(female->UserMountMonsterId) != param->FemaleUserMountMonsterId)
        return {};
    // Copied into the action, which runs later and so does not depend on the screen's parameter
    // still being there.
    const QuestOpenParam quest = *param->ReturnQuest;
    return {this, [quest] {
                if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
                    scenes->Dispatch(Value(FarmCounterScene::SceneEvent::GoToQuest), Value(quest));
            }};
}

// Stopping the earlier transition first leaves a single routine in charge of the front, however
// often this is called.
void BreedingScene::HideFront() {
    m_FrontTransition.Stop();
    m_FrontTransition = StartRoutine(FadeFrontAway());
}

Routine BreedingScene::FadeFrontAway() {
    // Without the animation controller, or when its fade does not run, nothing is waited for and
    // the layout is put away directly.
    if (m_FrontUIAnimationController)
        if (const RoutineHandle fade = m_FrontUIAnimationController->PlayEx(HIDE_FRONT); fade.IsRunning())
            co_await fade;
    // Put away once faded, so that the screen's own showing as it opens leaves it away.
    if (m_TopLayout)
        m_TopLayout->SetActive(false);
}

bool BreedingScene::OnShowFrontUI() {
    // A fade still under way is stopped first; otherwise its last step would deactivate the layout
    // after it had been shown here.
    m_FrontTransition.Stop();
    m_FrontTransition = {};
    if (m_TopLayout) {
        // Undoes both ways of hiding the front: FadeFrontAway deactivates it for the confirmation,
        // PlayDirection makes it invisible for the stage. Undoing only one would leave it hidden
        // after a breeding that went through both.
        m_TopLayout->SetActive(true);
        m_TopLayout->SetVisible(true);
    }
    if (m_FrontUIAnimationController)
        m_FrontUIAnimationController->PlayEx(SHOW_FRONT);
    return true;
}

// Stores the event for ResumeImpl, which sends the stored ones in the order they came. A value
// that holds no Events adds nothing.
bool BreedingScene::OnRequestResumeEvent(const Value& event) {
    if (const Events* queued = event.TryGet<Events>())
        m_ResumeEvent.push_back(*queued);
    return true;
}

bool BreedingScene::OnShowBlackBoard() {
    m_ViewModel->SetBlackBoardVisible(true);
    return true;
}

bool BreedingScene::OnHideBlackBoard() {
    m_ViewModel->SetBlackBoardVisible(false);
    return true;
}

bool BreedingScene::OnSetPair(const Value& pair) {
    using Parents = std::pair<Ptr<UserMountMonsterModel>, Ptr<UserMountMonsterModel>>;
    if (const Parents* parents = pair.TryGet<Parents>())
        SelectPair(parents->first, parents->second);
    // Takes the same way as a click, so a favorite among the new parents still stops it. Without a
    // pair in the value it goes on with the parents already chosen.
    OnClickBreeding();
    return true;
}

namespace {

/// The next screen comes out of the black that the abilities left, once its UI is up.
Action<> FadeInOnLoad() {
    // Captures nothing and looks the manager up when it runs: by the time the next screen's UI is
    // loaded, this screen may be gone.
    return [] {
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->In({}, NEXT_SCREEN_FADE_IN_TIME);
    };
}

} // namespace

bool BreedingScene::OnToSkillTraining(const Value& monsterId) {
    const auto param = Make<SkillTrainingTopSceneParameter>();
    // Without an id in the value the parameter keeps its default selection, and the screen still
    // changes.
    if (const std::string* id = monsterId.TryGet<std::string>())
        param->InitialSelectUserMonsterId = *id;
    param->OnLoadUI = FadeInOnLoad();
    m_WaitUIClose = true;
    Change<SkillTrainingMountMonsterSelectScene>(Value(param));
    return true;
}

bool BreedingScene::OnToSkillTrainingContinuable(const Value& target) {
    // Here the value is required: without a target there is no monster to train and no pair to
    // come back with, so the screen stays.
    const SkillTrainingTarget* chosen = target.TryGet<SkillTrainingTarget>();
    if (!chosen)
        return true;
    const auto param = Make<SkillTrainingTopSceneParameter>();
    param->InitialSelectUserMonsterId = chosen->UserMountMonsterId;
    // Both parents' ids travel along with this flag, so that the training has what it needs to
    // return to a breeding of the same pair.
    param->BackToBreeding = true;
    param->BreedingMaleMountMonsterIds = chosen->MaleUserMountMonsterId;
    param->BreedingFemaleMountMonsterIds = chosen->FemaleUserMountMonsterId;
    param->OnLoadUI = FadeInOnLoad();
    m_WaitUIClose = true;
    const auto change = [this, param] { Change<SkillTrainingTopScene>(Value(param)); };
    const Handle<UIFade> fade = UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
    // Without a fade the change happens at once. Otherwise it is the callback of the 0.3 second
    // fade-out, and FadeInOnLoad later brings the next screen back over 0.5 seconds.
    if (!fade) {
        change();
        return true;
    }
    fade->Out(UIFade::FadeOutColor, {this, change}, TO_SKILL_TRAINING_FADE_OUT_TIME);
    return true;
}

bool BreedingScene::OnToChangeAbility(const Value& monsterId) {
    const auto param = Make<ChangeAbilityTopSceneParameter>();
    if (const std::string* id = monsterId.TryGet<std::string>())
        param->InitialSelectUserMonsterId = *id;
    param->OnLoadUI = FadeInOnLoad();
    m_WaitUIClose = true;
    Change<ChangeAbilityTopScene>(Value(param));
    return true;
}

bool BreedingScene::OnUpdateNickName() {
    // The pair tells its sides again, which shows a name changed in a detail above.
    if (!m_FriendBreedingController) {
        // Each monster is written back to its own side unchanged, for the sake of the notification
        // alone.
        const Ptr<BreedingMonsterPair>& pair = m_Breeding->MonsterPair();
        pair->SetMaleMonster(pair->MaleMonster());
        pair->SetFemaleMonster(pair->FemaleMonster());
    }
    return false;
}

bool BreedingScene::OnClickBackEvent() {
    // While another screen is on top, the event does nothing here.
    if (IsActive())
        OnClickBack();
    return true;
}

bool BreedingScene::OnInvite(const Value& invited) {
    // Collected for as long as this screen lives; OnClickInvitation passes the list to the invite
    // screen, which thereby learns of invitations sent on earlier visits.
    if (const auto record = invited.As<Ptr<FriendBreedingFriendModel>>(); record && record->Friend)
        m_InvitedUserIds.push_back(std::string(record->Friend->UserId));
    return true;
}

// Friend breeding

void BreedingScene::InitFriendBreeding(bool isHost) {
    // One room for each screen: a second call would replace a controller whose handlers are
    // already attached.
    if (m_FriendBreedingController)
        return;
    const Ptr<Parameter> param = Param();
    const Ptr<MyUser> my = UserManager::IsValid() ? UserManager::I()->My() : nullptr;
    const Ptr<UserAttributeModel> self = my ? my->Attribute() : nullptr;
    const UserAttributeModel& attribute = self ? *self : *Make<UserAttributeModel>();
    // Shares the pair of m_Breeding. The parent list is opened with m_Breeding, so this is how a
    // choice made there reaches the room.
    m_FriendBreedingController = Make<FriendBreedingController>(m_Breeding->MonsterPair(), attribute);
    m_FriendBreedingController->InitRoom(isHost, param->RoomId, param->RoomNumber, param->RoomInfoInterval, attribute,
                                         param->Friend);
    m_FriendBreedingController->OnAbort().Add(this, &BreedingScene::OnAbort);
    m_FriendBreedingController->SubscribeChangeState({this, &BreedingScene::OnFriendStateChange});
    m_FriendBreedingController->OnUpdateLeftCount.Add(this, &BreedingScene::OnUpdateLeftCount);
    // A host has to be told when the friend arrives. For a guest the host is there from the start,
    // so OnFriendJoined is called directly below.
    if (isHost)
        m_FriendBreedingController->OnJoinFriend().Add(this, [this](const Ptr<FriendModel>&) { OnFriendJoined(); });
    Manage(m_FriendBreedingController);
    // The view model was given m_FriendBreeding before the controller existed; updating that
    // object now reaches it without another Setup.
    m_FriendBreeding->Update(m_FriendBreedingController);
    if (!isHost)
        OnFriendJoined();
}

void BreedingScene::OnFriendJoined() {
    MountMonsterExpUpdater::I().RequestUpdate(true);
}

void BreedingScene::OnUpdateLeftCount(int left) {
    // The count is kept in two places. AfterFriendBreeding reads the home controller's and falls
    // back on m_FriendBreedingRemains when there is no home.
    if (const Handle<HomeController> home = MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr)
        home->SetFriendBreedingLeftCount(left);
    m_FriendBreedingRemains->Update(left);
}

void BreedingScene::OnFriendStateChange(FriendBreedingUserState state) {
    if (!m_FriendBreedingController)
        return;
    const bool isHost = m_FriendBreedingController->IsHost();
    // Each role has one state that leads to the confirmation: a host at WaitGuestPreview, a guest
    // at WaitAcceptMonster. A guest that reaches WaitGuestPreview opens nothing.
    if ((isHost && state == FriendBreedingUserState::WaitGuestPreview) ||
        (!isHost && state == FriendBreedingUserState::WaitAcceptMonster))
        StartRoutine(PushFriendConfirm());
}

Routine BreedingScene::PushFriendConfirm() {
    // The state can change again while an earlier call still waits below; the flag lets a single
    // call wait, so the confirmation is not pushed twice.
    if (m_IsPushingConfirm)
        co_return;
    m_IsPushingConfirm = true;
    // The confirmation shows both parents: it waits for the friend's monster and for the screen to be on top.
    co_await WaitUntil([this] {
        // The end of the room also ends the wait; otherwise the routine would wait for a friend's
        // monster that no longer comes. The test after the wait then leaves without a push.
        return !m_FriendBreedingController || (m_FriendBreedingController->FriendMonster() && IsActive() &&
                                               AppGameSceneManager::I() && !AppGameSceneManager::I()->IsBusy());
    });
    m_IsPushingConfirm = false;
    if (!m_FriendBreedingController)
        co_return;
    HideFront();
    Push<BreedingConfirmDialogScene>(Value(Ptr<IBreedingController>(m_FriendBreedingController)));
}

void BreedingScene::OnAbort(FriendBreedingAbortReason reason) {
    // A loss reported while the player's own state is Breeding is passed over, since the request's
    // answer closes the room by itself. The test stands before the flag, so a report ignored here
    // does not use up the one message.
    if (m_FriendBreedingController &&
        m_FriendBreedingController->Room()->SelfState() == FriendBreedingUserState::Breeding)
        return;
    // Several requests can tell of the loss together: the player is told once.
    if (std::exchange(m_IsShowingLostRoom, true))
        return;
    const std::string message = reason == FriendBreedingAbortReason::DisconnectFriend
                                    ? FriendBreedingText::DisconnectFriend()
                                    : FriendBreedingText::DisconnectSelf();
    // The room is gone: its OK closes the screen, also from under a parent list or the confirmation.
    CommonDialogParam::Ok("", message, TextHolder::ButtonTxt(TextIdButton::OK))
        ->Small()
        ->OnSubmit({this, [this] { Complete(); }})
        ->Show();
}

bool BreedingScene::CanOpenFriendSide(const FriendBreedingController& room, Breeding::Location location) {
    // Both players have to be connected, and the player's own state has to be that of choosing a
    // monster; afterwards the sides stay shut.
    if (!room.IsConnected() || !room.Friend()->IsConnected() ||
        room.Room()->SelfState() != FriendBreedingUserState::WaitMonsterSelect)
        return false;
    const Ptr<UserMountMonsterModel>& side =
        location == Breeding::Location::Left ? room.MaleMonster() : room.FemaleMonster();
    const Ptr<UserMountMonsterModel>& other =
        location == Breeding::Location::Left ? room.FemaleMonster() : room.MaleMonster();
    // With both sides empty only the host may begin, on either side. A guest waits, since the
    // host's choice decides which side is left.
    if (room.IsHost() && !room.MaleMonster() && !room.FemaleMonster())
        return true;
    // A filled side opens only for the player whose monster stands there, who may want to change
    // it.
    if (side)
        return room.IsMyMonster(side);
    // An empty side opens once the friend has taken the other. Say the host's monster is on the
    // left: a guest who clicks the right finds the other side not their own and gets in, while the
    // host finds their own monster there and is refused.
    return other && !room.IsMyMonster(other);
}

void BreedingScene::OnClickSetMonster() {
    if (!m_FriendBreedingController)
        return;
    const Ptr<UserMountMonsterModel> own = m_FriendBreedingController->SelfMonster();
    if (!own)
        return;
    // Refused before the question is asked, as a favorite cannot be bred.
    if (own->IsFavorite) {
        CommonDialogParam::Ok("",
                              Format(TextHolder::SystemTxt(TextIdSystem::NoBreedingBecauseFavorites), own->GetName()),
                              TextHolder::ButtonTxt(TextIdButton::OK))
            ->Small()
            ->Show();
        return;
    }
    CommonDialogParam::YesNo(TextHolder::ButtonTxt(TextIdButton::OK3), FriendBreedingText::ConfirmSetMountMonster())
        ->Small()
        ->OnSubmit({this,
                    [this] {
                        // The room may have ended while the dialog was open, so the controller is
                        // tested again when the answer comes.
                        if (m_FriendBreedingController)
                            m_FriendBreedingController->FixSelectedMountMonster();
                    }})
        ->Show();
}

void BreedingScene::RefreshInviteBadge() {
    // Updates the badge object that the view model was set up with, so the button follows without
    // being bound again.
    m_InviteBadge->Update(Database::I().Badges().Find(
        [](const Ptr<BadgeModel>& badge) { return badge->Type == BadgeType::MountMonsterTopBreedingInvitation; }));
}

void BreedingScene::OnClickInvitation() {
    const auto param = Make<FriendBreedingInviteScene::Parameter>();
    param->InvitedFriendUserIds = m_InvitedUserIds;
    Push<FriendBreedingInviteScene>(Value(param));
}

void BreedingScene::OnClickRoomNumber() {
    if (m_FriendBreedingController)
        NivoraNative::NativeUtil::CopyToClipboard(std::to_string(m_FriendBreedingController->RoomNumber()));
}

/// The room is over once it bred: its polling ended with the answer, and the player's seat sends no leave.
void BreedingScene::EndFriendBreeding() {
    if (!m_FriendBreedingController)
        return;
    // The member is emptied before Dispose, so code that Dispose sets off finds no room here.
    // Unmanage takes the controller off the screen's own list, which would otherwise still hold it
    // after it is disposed.
    const Ptr<FriendBreedingController> controller = std::exchange(m_FriendBreedingController, nullptr);
    Unmanage(controller);
    controller->Dispose();
    m_FriendBreeding->Update(nullptr);
}

/// After a friend breeding the born monster's detail leads back to the friend-breeding menu, or out once none is
/// left today.
void BreedingScene::AfterFriendBreeding() {
    const Handle<HomeController> home = MapManager::IsValid() ? MapManager::I()->GetHomeController() : nullptr;
    // With 1 left the player goes on to the friend menu; with 0 the screen closes.
    const int left = home ? home->FriendBreedingLeftCount() : m_FriendBreedingRemains->GetValue();
    // The born monster's detail stands above: leaving or changing the screen takes it along.
    if (left < 1) {
        Complete();
        return;
    }
    m_WaitUIClose = true;
    Change<FriendBreedingMenuScene>();
}

// Makes no IsActive test, unlike OnClickBackEvent, since it must work from under other screens.
// While the request runs it leaves the screen open for the answer.
bool BreedingScene::OnClickHomeEvent() {
    // The home button of a screen that the breeding opened above it, as the born monster's detail, leaves the breeding
    // as its own does: the screens above go with it.
    if (!m_Breeding->IsApiRunning())
        Complete();
    return true;
}

} // namespace Velk
