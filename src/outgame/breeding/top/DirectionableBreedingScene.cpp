/*
 * Stages a breeding of two master monsters and plays its direction with a result made up on the
 * spot. Creation looks up both parents, loads the direction's data, sounds and layouts, and hands
 * the monsters to a view controller that the cut scene controller is then set up with. After that
 * the registered scene events drive the screen, from the start of breeding to the completion that
 * closes the scene. Flags record what has been started, completed or pushed, so that a second
 * start or completion does nothing and the teardown takes back only the sound states that were
 * really pushed.
 */
#include "outgame/breeding/top/DirectionableBreedingScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "app/shell/GameManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/registry/Database.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "outgame/breeding/top/BreedingCutSceneController.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/breeding/top/BreedingViewController.h"
#include "outgame/breeding/top/BreedingViewModel.h"
#include "outgame/tutorial/TutorialController.h"
#include "outgame/tutorial/UITutorial.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr int TOP_LAYOUT_PRIORITY = 10;
constexpr int DIRECTION_LAYOUT_PRIORITY = 50;
constexpr float FADE_IN_TIME = 0.5f;
constexpr float SOUND_SCENE_FADE_TIME = 1.2f;
constexpr float AMBIENCE_FADE_TIME = 2;

void Dispatch(InGameScene::Event event) {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

/// The running guided tutorial when it is the one of breeding the special child.
Ptr<UITutorial> BreedDiviravTutorial() {
    // The game manager, its controller and the tutorial may each be absent, and a tutorial of
    // another type counts as absent too, so callers need only one null test.
    const Ptr<TutorialController> controller = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    const Ptr<UITutorial> tutorial = controller ? controller->GetUITutorial() : nullptr;
    return tutorial && tutorial->GetTutorialType() == TutorialType::BreedDivirav ? tutorial : nullptr;
}

// Ids below 1 give null without a look-up, so the 0 that stands for an absent parameter finds no
// kind, while 7 is looked up under key 7.
Ptr<MountMonsterModel> FindKind(int64_t id) {
    return id >= 1 ? Database::I().MountMonsters().FindByKey(static_cast<int32_t>(id)) : nullptr;
}

// Hands onComplete to the fade, or calls it at once when there is no fade, so a caller that waits
// for it is not left hanging for want of a UI manager.
void FadeIn(Action<> onComplete = {}) {
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->In(std::move(onComplete), FADE_IN_TIME);
    else
        onComplete();
}

} // namespace

VELK_REGISTER(DirectionableBreedingSceneParameter) {
    VELK_FIELDS(MaleMountMonsterId, FemaleMountMonsterId, RequireFadeIn);
}

// The OnStartBreeding event leads to the same method that the breed button ends in.
// RequestResumeEvent is the one whose handler reads a payload: the event that is to be sent later.
VELK_REGISTER(DirectionableBreedingScene) {
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::OnStartBreeding, OnStartBreeding);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::ClickDirectionSkip, OnClickDirectionSkip);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::ShowFrontUI, OnShowFrontUI);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::RequestResumeEvent, OnRequestResumeEvent);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::ShowBlackBoard, OnShowBlackBoard);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::HideBlackBoard, OnHideBlackBoard);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::CompleteDireciton, OnCompleteDirection);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::AmbienceChangeKeyEvent, OnAmbienceChangeKeyEvent);
    VELK_SCENE_EVENT(DirectionableBreedingScene::Events::RequestAmbienceFadeout, OnRequestAmbienceFadeout);
}

// RequireFadeIn keeps its default of true, so a scene opened with this parameter fades in unless
// the caller clears the flag afterwards.
Ptr<DirectionableBreedingSceneParameter> DirectionableBreedingSceneParameter::Breeding(int64_t maleId,
                                                                                       int64_t femaleId) {
    const auto parameter = Make<DirectionableBreedingSceneParameter>();
    parameter->MaleMountMonsterId = maleId;
    parameter->FemaleMountMonsterId = femaleId;
    return parameter;
}

// The event sent here has its counterpart in OnStartDestroyScene, which sends GoOutUnMovableScene;
// keep the two paired.
void DirectionableBreedingScene::StartImpl() {
    UI()->SetVisibility(false);
    Dispatch(InGameScene::Event::IntoUnMovableScene);
}

// Creation passes three waits in a fixed order: layouts, data and sounds first, then the cut
// scene's setup, then the effects of the top layout. The cut scene controller is a component of
// the direction layout, so it cannot be fetched before the first wait is over.
Routine DirectionableBreedingScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    m_ViewModel = Manage(Make<BreedingViewModel>());
    // Without a parameter both ids read as 0 and both parents are null. That is logged but does
    // not stop the creation.
    const Ptr<MountMonsterModel> male = FindKind(param ? param->MaleMountMonsterId : 0);
    const Ptr<MountMonsterModel> female = FindKind(param ? param->FemaleMountMonsterId : 0);
    if (!male || !female)
        VELK_LOG_WARNING(VelkLog::UI(), "The staged breeding lacks a parent: {0}, {1}",
                         param ? param->MaleMountMonsterId : 0, param ? param->FemaleMountMonsterId : 0);

    // The direction's data, then its stage characters and sounds; the screen opens without them all the same.
    const auto dataLoaded = Make<Future<>>();
    // The sounds need a future of their own because their ids are known only once the data has
    // arrived. The wait below needs both futures, so every path has to succeed both of them, or
    // the creation never gets past it.
    const auto soundsLoaded = Make<Future<>>();
    // Made before the load is requested, so that it is in place whenever the callback runs.
    m_BreedingViewController = Make<BreedingViewController>();
    if (ResourceManager::IsValid()) {
        ResourceManager::I()
            ->TryLoad<BreedingAssetData>(AssetPath::FarmBreeding::NameData(BreedingScene::ASSET_DATA_NAME))
            ->Observe(this, [this, male, female, dataLoaded, soundsLoaded](const Ptr<BreedingAssetData>& data,
                                                                           const Error& error) {
                if (!data)
                    VELK_LOG_WARNING(VelkLog::UI(), "The breeding direction's data did not load: {}", error.ToString());
                // A failed load comes through here as well, with null data: the monsters are still
                // set and the first future still succeeds.
                m_BreedingViewController->SetAssetData(data);
                m_BreedingViewController->ChangeLeftMonster(male);
                m_BreedingViewController->ChangeRightMonster(female);
                dataLoaded->Success();
                // With no data, an empty id list or no sound manager there is nothing to preload,
                // so the future succeeds here instead of in the preload's callback.
                if (!data || data->DirectionSeIds().empty() || !SoundManager::IsValid()) {
                    soundsLoaded->Success();
                    return;
                }
                StartRoutine(SoundManager::I()->PreloadSoundDataSet(
                    SoundDef::TYPE::SE, data->DirectionSeIds(), /*isInternal=*/false,
                    {this, [this, soundsLoaded](std::vector<Ptr<SoundHolder>> holders) {
                         // The scene keeps the holders until OnDestroyScene clears them.
                         m_DirectionSounds = std::move(holders);
                         soundsLoaded->Success();
                     }}));
            });
    } else {
        // Without a resource manager there is no callback to do this work, so the monsters are set
        // directly and both futures succeed at once.
        m_BreedingViewController->ChangeLeftMonster(male);
        m_BreedingViewController->ChangeRightMonster(female);
        dataLoaded->Success();
        soundsLoaded->Success();
    }
    // Setup takes both models by reference, so it is skipped even when just one parent is missing.
    if (male && female)
        m_ViewModel->Setup(*male, *female);
    m_ViewModel->OnClickBreeding = {this, &DirectionableBreedingScene::OnClickBreeding};
    m_TopLayout = UI()->Load(TOP_LAYOUT, false, TOP_LAYOUT_PRIORITY);
    m_TopLayout->SetViewModel(m_ViewModel);
    const Ptr<UIInstance> direction = UI()->Load(DIRECTION_LAYOUT, false, DIRECTION_LAYOUT_PRIORITY);
    // A local pointer lets the wait's lambda hold the layout itself instead of reaching it through
    // the scene.
    const Ptr<UIInstance> top = m_TopLayout;
    co_await WaitUntil([top, direction, dataLoaded, soundsLoaded] {
        return top->IsLoaded() && direction->IsLoaded() && dataLoaded->Completed() && soundsLoaded->Completed();
    });

    m_CutSceneController = direction->GetComponent<BreedingCutSceneController>();
    // The controller may be missing from the layout. The scene then opens without a cut scene, and
    // a press of the breed button completes it straight away.
    if (m_CutSceneController) {
        const auto staged = Make<Future<>>();
        // The view controller goes in with its monsters already set. The callback is what ends the
        // following wait, so the effects are not loaded before the stage has reported that it is
        // set up.
        m_CutSceneController->SetupScene(m_BreedingViewController,
                                         UIManager::IsValid() ? UIManager::I()->SystemUICamera() : nullptr,
                                         {this, [staged] { staged->Success(); }}, DIRECTION_STAGE);
        co_await WaitUntil([staged] { return staged->Completed(); });
    }
    m_EffectLoader = Make<SceneUIEffectLoader>();
    co_await m_EffectLoader->Load(top);
    if (m_CutSceneController)
        m_CutSceneController->ShowOverField();
    // Both pushes are undone in different places: the field state in OnStartDestroyScene, the
    // scene type in OnDestroyScene. The flag tells them that this point was reached; a scene that
    // goes earlier has nothing to take back.
    SoundManager::PushSceneType(SoundDef::SCENE_TYPE::Breeding, SOUND_SCENE_FADE_TIME);
    SoundManager::PushFieldSoundState(FieldMusicPlayer::States::Idle);
    m_IsSoundPushed = true;
}

void DirectionableBreedingScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    StartRoutine(FadeInAndStart());
}

// Input stays off until the fade has ended, and only then is the tutorial moved on. A missing
// parameter counts as a wish for the fade.
Routine DirectionableBreedingScene::FadeInAndStart() {
    SetUIInteractable(false);
    const Ptr<Parameter> param = Param();
    if (!param || param->RequireFadeIn) {
        // The coroutine's frame keeps this local across the co_await, so the callback can set it
        // by reference. When there is no fade, FadeIn sets it at once and the wait finds it
        // already true.
        bool faded = false;
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->SetIsFadeOutKeep(false);
        FadeIn({this, [&faded] { faded = true; }});
        co_await WaitUntil([&faded] { return faded; });
    }
    SetUIInteractable(true);
    if (const Ptr<UITutorial> tutorial = BreedDiviravTutorial())
        tutorial->ForwardStep();
}

// The tutorial's step is finished only if it is the one that asks for this tap; at any other step,
// or without the tutorial, the press just starts the breeding.
void DirectionableBreedingScene::OnClickBreeding() {
    if (const Ptr<UITutorial> tutorial = BreedDiviravTutorial();
        tutorial && tutorial->CurrentStep() == UITutorialStep::TapBreedingExecute)
        tutorial->FinishCurrentStep();
    OnStartBreeding();
}

bool DirectionableBreedingScene::OnStartBreeding() {
    // The exchange returns the old value: the first call gets false and goes on, a second gets
    // true and leaves. This matters because both the button and the scene event come here.
    if (std::exchange(m_IsBreeding, true))
        return true;
    // OnShowFrontUI later restores the visibility alone, so the layout can return to view during
    // the direction without taking input again.
    if (m_TopLayout) {
        m_TopLayout->SetVisible(false);
        m_TopLayout->SetInteractable(false);
    }
    if (const Handle<UIPadInput> pad = UIPadInputController::FindUIPadInput())
        pad->Hide();
    // OnCompleteDirection releases this lock and shows the pad again.
    if (UIManager::IsValid())
        UIManager::I()->LockNotification();
    // Nothing is asked of the server: the egg is a plain one of fire.
    const auto result = Make<MountMonsterBornResultModel>();
    result->Egg = Make<MonsterEggModel>();
    result->Egg->ElementalType = ElementalType::Fire;
    // Without a cut scene no direction would run to report its end, so the completion is called
    // directly.
    if (!m_CutSceneController) {
        OnCompleteDirection();
        return true;
    }
    // When the play ends, the view controller is told only if it still counts the direction as
    // playing, so one that it has already finished is not completed a second time. The automatic
    // reset is off; ResumeImpl asks for the reset instead.
    m_CutSceneController->Play(result,
                               {this,
                                [this] {
                                    if (m_BreedingViewController->IsDirectionPlaying())
                                        m_BreedingViewController->OnCompleteTimelineAnimation();
                                }},
                               /*autoReset=*/false);
    return true;
}

// Skipping does not complete the scene here; that stays with OnCompleteDirection.
bool DirectionableBreedingScene::OnClickDirectionSkip() {
    if (m_CutSceneController)
        m_CutSceneController->DirectionSkip();
    return true;
}

bool DirectionableBreedingScene::OnShowFrontUI() {
    if (m_TopLayout)
        m_TopLayout->SetVisible(true);
    return true;
}

// The payload names an event to be sent on resume, not now. A payload of another type is ignored.
bool DirectionableBreedingScene::OnRequestResumeEvent(const Value& event) {
    if (const Events* queued = event.TryGet<Events>())
        m_ResumeEvent.push_back(*queued);
    return true;
}

bool DirectionableBreedingScene::OnShowBlackBoard() {
    m_ViewModel->SetBlackBoardVisible(true);
    return true;
}

bool DirectionableBreedingScene::OnHideBlackBoard() {
    m_ViewModel->SetBlackBoardVisible(false);
    return true;
}

bool DirectionableBreedingScene::OnAmbienceChangeKeyEvent() {
    m_ViewModel->SetAmbience(BreedingViewModel::AmbienceType::Grass);
    return true;
}

// Changes the pushed scene type instead of pushing another, so there is still just one to exit.
// The flag remembers which one that is.
bool DirectionableBreedingScene::OnRequestAmbienceFadeout() {
    SoundManager::ChangeSceneType(SoundDef::SCENE_TYPE::BreedingCutScene, AMBIENCE_FADE_TIME);
    m_IsAmbienceFaded = true;
    return true;
}

// Runs once, however often the event comes. The screen goes black before Complete, so the change
// of scene begins in the dark. With the breeding tutorial running, its current step is started and
// no fade-in is begun here; otherwise the fade-in follows directly.
bool DirectionableBreedingScene::OnCompleteDirection() {
    if (std::exchange(m_IsCompleted, true))
        return true;
    if (m_CutSceneController)
        m_CutSceneController->Pause();
    if (UIManager::IsValid() && UIManager::I()->Fade())
        UIManager::I()->Fade()->Immediate(Color::Black());
    if (UIManager::IsValid())
        UIManager::I()->UnlockNotification();
    Complete();
    if (const Handle<UIPadInput> pad = UIPadInputController::FindUIPadInput())
        pad->Show();
    if (const Ptr<UITutorial> tutorial = BreedDiviravTutorial())
        tutorial->StartCurrentStep();
    else
        FadeIn();
    return true;
}

// The stage is shown before the queued events go out, and the reset is requested after them.
void DirectionableBreedingScene::ResumeImpl() {
    if (m_CutSceneController)
        m_CutSceneController->ShowStage();
    std::deque<Events> queued;
    // Swapping the queue into a local empties the member first. An event that queues another while
    // it is being dispatched therefore does not alter the deque being walked; the new one waits
    // for the next resume. Events go out in the order they came.
    std::swap(queued, m_ResumeEvent);
    for (const Events event : queued)
        if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
            scenes->Dispatch(event);
    if (m_CutSceneController)
        m_CutSceneController->ResetSceneOnceLit();
}

void DirectionableBreedingScene::OnCompleteResumeScene() {
    UIScene::OnCompleteResumeScene();
    const Ptr<TutorialController> controller = GameManager::IsValid() ? GameManager::I()->TutorialCtrl() : nullptr;
    const Ptr<UITutorial> tutorial = controller ? controller->GetUITutorial() : nullptr;
    // Unlike the other tutorial checks here, this one takes a running tutorial of any type. It
    // leaves the step alone while the controller waits for TapNextBreedingResult. The controller
    // needs no null test of its own, since a tutorial can only have come from it.
    if (tutorial && tutorial->IsRunning() && !controller->CurrentWaitStepIs(UITutorialStep::TapNextBreedingResult))
        tutorial->StartCurrentStep();
}

void DirectionableBreedingScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    // The flag is only read here; OnDestroyScene still needs it to exit the scene type, and clears
    // it then.
    if (m_IsSoundPushed)
        SoundManager::ExitFieldSoundState();
    // The controller has to leave the field before the handle to it is dropped.
    if (m_CutSceneController)
        m_CutSceneController->LeaveField();
    m_CutSceneController = nullptr;
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
    SetUIInteractable(false);
    Dispatch(InGameScene::Event::GoOutUnMovableScene);
}

// The base class finishes its own destruction first; only then are the direction's sound holders
// dropped and the sounds released.
Routine DirectionableBreedingScene::OnDestroyScene() {
    co_await UIScene::OnDestroyScene();
    m_DirectionSounds.clear();
    if (SoundManager::IsValid())
        SoundManager::I()->ReleaseAll();
    // The direction turned the breeding's sound scene into the cut scene's; one left before that has the first.
    if (std::exchange(m_IsSoundPushed, false))
        SoundManager::ExitSceneType(m_IsAmbienceFaded ? SoundDef::SCENE_TYPE::BreedingCutScene
                                                      : SoundDef::SCENE_TYPE::Breeding,
                                    SOUND_SCENE_FADE_TIME);
}

} // namespace Velk
