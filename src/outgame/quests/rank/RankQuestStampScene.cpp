/*
 * Shows the player's stamp card over a background scene and, when a stamp was newly earned, plays
 * its performance. Creation loads the layout, the stamp list and the background side by side, then
 * the voice, and OnCompleteCreateScene() starts the timeline. From there the timeline and the view
 * model drive the scene through the registered events, which branch on two questions: whether a
 * performance is due and whether the card is full. Music, main camera, map setting and movement
 * are taken over on the way in, each remembered by a flag or handle and given back on the way out.
 */
#include "outgame/quests/rank/RankQuestStampScene.h"

#include "app/input/pad/GamePadControllInfo.h"
#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "app/utility/hierarchy/TransformExtension.h"
#include "assets/AssetPath.h"
#include "data/quests/QuestGroupRecords.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/map/MapSetting.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/quests/rank/RankQuestStampViewModels.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/effects/ui/UIAnimationEffectController.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/SoundHolder.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/library/SoundData.h"
#include "presentation/timeline/TimelineBindingPlayer.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(RankQuestStampSceneParameter) {
    VELK_FIELDS(FromHome, ShowInFadeOut);
}

// Apart from ClickBack, the events are stages of the performance and arrive as the timeline
// reaches them. Each handler copes with a missing response or view model by doing nothing to it.
VELK_REGISTER(RankQuestStampScene) {
    VELK_SCENE_EVENT("ClickBack", OnClickBack);
    VELK_SCENE_EVENT(RankQuestStampScene::Event::PerformanceStart, OnPerformanceStart);
    VELK_SCENE_EVENT(RankQuestStampScene::Event::OnCompleteGetPerformance, OnCompleteGetPerformance);
    VELK_SCENE_EVENT(RankQuestStampScene::Event::FixIconPosition, OnFixIconPosition);
    VELK_SCENE_EVENT(RankQuestStampScene::Event::CompletePerformanceIconChange, OnCompletePerformanceIconChange);
    VELK_SCENE_EVENT(RankQuestStampScene::Event::CompletePerformanceEnd, OnCompletePerformanceEnd);
    VELK_SCENE_EVENT(RankQuestStampScene::Event::CompletePerformanceEffectChange, OnCompletePerformanceEffectChange);
}

namespace {

Handle<UIFade> Fade() {
    return UIManager::IsValid() ? UIManager::I()->Fade() : nullptr;
}

void DispatchToScenes(InGameScene::Event event) {
    if (const auto scenes = AppGameSceneManager::I())
        scenes->Dispatch(event);
}

// Null entries stand for empty places and are not counted: a list of stamp, null, stamp gives 2.
std::size_t StampCount(const RankQuestStampListResponse& response) {
    return static_cast<std::size_t>(
        std::ranges::count_if(response.Stamps, [](const Ptr<RankQuestStampModel>& stamp) { return bool(stamp); }));
}

} // namespace

// One stamp gives the first-stamp voice, STAMP_COUNT stamps the completion voice, and anything
// else, 0 included, the gathering voice.
int32_t RankQuestStampScene::DirectionVoiceNo(std::size_t stampCount) {
    if (stampCount == 1)
        return FIRSTSTAMP_VOICE_NO;
    if (stampCount == static_cast<std::size_t>(RankQuestStampListViewModel::STAMP_COUNT))
        return COMPLETESTAMP_VOICE_NO;
    return GATHERING_VOICE_NO;
}

std::string RankQuestStampScene::Title() const {
    return TextHolder::ButtonTxt(TextIdButton::FactorButton);
}

bool RankQuestStampScene::IsActiveHome() const {
    const Ptr<Parameter> param = Param();
    return param && !param->FromHome;
}

bool RankQuestStampScene::HasPerformance() const {
    return m_Response && m_Response->HasPerformance();
}

// Depends on m_Response, so it has to be asked after the stamp request has ended; before that the
// count is 0.
int32_t RankQuestStampScene::CurrentDirectionVoiceId() const {
    return DirectionVoiceNo(m_Response ? StampCount(*m_Response) : 0);
}

bool RankQuestStampScene::IsFull() const {
    return m_Response && StampCount(*m_Response) == static_cast<std::size_t>(RankQuestStampListViewModel::STAMP_COUNT);
}

// True for the one showing in which the last stamp is added. A full card that was already seen
// gives IsFull() without HasPerformance() and takes the resting path.
bool RankQuestStampScene::IsCompletingPerformance() const {
    return HasPerformance() && IsFull();
}

// Each of the three loaders has to reach its Sub(), also on failure, or the wait in
// OnCreateSceneImpl() would not end.
Routine RankQuestStampScene::LoadLayout(Ptr<ParallelProcessHandler> processes) {
    m_UI = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    const Ptr<UIInstance> layout = m_UI;
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_TimelinePlayer = layout->GetComponent<TimelineBindingPlayer>();
    // Hidden until the stamps, the voice and the background are ready; OnCreateSceneImpl() shows
    // it again at its end.
    layout->SetVisible(false);
    m_EffectController = layout->GetComponent<UIAnimationEffectController>();
    processes->Sub();
}

Routine RankQuestStampScene::RequestStamps(Ptr<ParallelProcessHandler> processes) {
    const auto answer = Request(Make<RankQuestStampListApi>());
    co_await answer;
    // A failed request leaves m_Response null, which is the sign for the later steps to close the
    // scene.
    if (answer->Succeeded())
        m_Response = answer->GetValue();
    processes->Sub();
}

Routine RankQuestStampScene::LoadBackground(Ptr<ParallelProcessHandler> processes) {
    // Without the asset host there is no background, and the card shows all the same.
    if (ResourceManager::IsValid()) {
        m_BgObjectPrefab.Load(AssetPath::FarmScenePrefab::NameData(BACKGROUND));
        co_await WaitWhile([this] { return m_BgObjectPrefab.IsLoading(); });
    }
    processes->Sub();
}

Routine RankQuestStampScene::OnCreateSceneImpl() {
    const auto processes = Make<ParallelProcessHandler>();
    // All three are counted before the first loader starts. Otherwise a loader that finishes at
    // once could bring the count to zero while the others are not yet registered.
    for (int i = 0; i < 3; ++i)
        processes->Add();
    StartRoutine(LoadLayout(processes));
    StartRoutine(RequestStamps(processes));
    StartRoutine(LoadBackground(processes));
    co_await processes->WaitForCompletion();
    if (!m_Response) {
        // The list could not be had and its error has been shown: the card leaves as its back does.
        co_return;
    }

    // Set before the preload is asked for, so an answer that comes immediately is not overwritten.
    // Without a sound manager it starts true, since the wait below would otherwise have nothing to
    // end it.
    m_VoiceArrived = !SoundManager::IsValid();
    SoundManager::PreloadVoice(VOICE_CHARACTER_ID, CurrentDirectionVoiceId(),
                               {this, [this](const Ptr<Sound::SoundData>& data, const Ptr<SoundHolder>& holder) {
                                    // The holder is kept together with the data and released in
                                    // OnCompleteDestroyScene(), after the voice can no longer be
                                    // played.
                                    m_CurrentSoundDataSet = {data, holder};
                                    m_VoiceArrived = true;
                                }});
    co_await WaitUntil([this] { return m_VoiceArrived; });
    SoundManager::PushFieldSoundState(FieldMusicPlayer::States::UXScene, -1);
    // Remembers that the music state was pushed. A scene that left early for want of a response
    // has not pushed it and must not pop another's.
    m_IsMusicPushed = true;

    SetupBackground();
    // During a performance there is no header, so its buttons cannot interrupt it.
    // IsEnableEscape() closes the other way out under the same condition.
    if (!HasPerformance())
        SetupOutGameHeader(HEADER_PRIORITY);
    SetupViewModel();
    DispatchToScenes(InGameScene::Event::IntoUnMovableScene);
    m_IsUnMovable = true;
    m_UI->SetVisible(true);
    SetupPadGuide();
}

// Runs before the layout is visible. Each part looked up in the background may be absent, and
// later uses test the handles again.
void RankQuestStampScene::SetupBackground() {
    const Ptr<SceneObject> prefab = m_BgObjectPrefab.GetLoadAsset();
    if (prefab) {
        m_BgRootObject = Instantiate(Handle<SceneObject>(prefab));
        m_BgRootObject->GetTransform()->SetPosition(BACKGROUND_POSITION);
        m_TimelineBinder = m_BgRootObject->GetComponent<TimelineBindingController>();
    }
    // Without the background the timeline plays all the same, and its signals drive the card.
    if (m_TimelinePlayer) {
        m_TimelinePlayer->SetBinder(m_TimelineBinder);
        if (m_TimelineBinder)
            m_TimelinePlayer->ReplaceStreamBindReplaceObject(UI_STREAM, Handle<Object>(m_UI->Instance()));
        // One timeline serves both cases: it begins at the performance when one is due, and
        // otherwise skips to the resting part.
        const double start = HasPerformance() ? PERFORMANCE_START_TIME : REST_START_TIME;
        m_TimelinePlayer->SetStartTime(static_cast<float>(start));
        m_TimelinePlayer->SetInitialTime(start);
    }
    if (!m_BgRootObject)
        return;
    if (const Handle<SceneObject> effects = m_BgRootObject->Find("MapEffects")) {
        const auto glow = [&effects](std::string_view name) {
            const Handle<Transform> found = TransformExtension::FindChildByName(effects, name);
            return found ? found->GetSceneObject() : Handle<SceneObject>();
        };
        m_RedGlow = glow(RED_GLOW);
        m_BlueGlow = glow(BLUE_GLOW);
        // Both glows start dark. SetGlow() later lights one of them, once it is settled whether
        // the card counts as complete.
        for (const Handle<SceneObject>& each : {m_RedGlow, m_BlueGlow}) {
            if (each)
                each->SetActive(false);
        }
    }
    if (const Handle<Transform> camera = TransformExtension::FindByName(m_BgRootObject->GetTransform(), "Camera"))
        m_BgCamera = camera->GetSceneObject()->GetComponent<Camera>();
    // Kept off until OnCompleteCreateScene(), where it takes over shortly before the main camera
    // is switched off.
    if (m_BgCamera)
        m_BgCamera->SetEnabled(false);
}

// Relies on m_Response being set, which the early return in OnCreateSceneImpl() ensures.
void RankQuestStampScene::SetupViewModel() {
    m_ViewModel = Manage(Make<RankQuestStampListViewModel>());
    m_ViewModel->Setup(*m_Response);
    // A tap closes the card, so it is blocked until OnCompleteGetPerformance() allows it after the
    // voice.
    m_ViewModel->SetActiveTapScreen(false);
    m_ViewModel->OnClickTapScreen = {this, &RankQuestStampScene::Back};
    m_UI->SetViewModel(m_ViewModel);
}

void RankQuestStampScene::SetupPadGuide() {
    m_PadInputController = UIPadInputController::Find();
    const Handle<UIPadInput> padInput = m_PadInputController ? m_PadInputController->GetUIPadInput() : nullptr;
    if (!padInput)
        return;
    // Registered under this scene as the key; FinishImpl() removes it with the same key.
    padInput->AddGamePadEditGuide(this, {this, [this](const Ptr<GamePadControllInfo>& info) {
                                             const Ptr<Parameter> param = Param();
                                             if (info && param && param->FromHome)
                                                 info->isDisableCursor = true;
                                         }});
}

void RankQuestStampScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // The scene could not leave from within its own creation routine, so the missing list is acted
    // on here, before a camera or a timeline is touched.
    if (!m_Response) {
        Back();
        return;
    }
    if (m_BgCamera)
        m_BgCamera->SetEnabled(true);
    if (m_BgRootObject) {
        if (const Handle<SceneObject> settings = m_BgRootObject->Find("Mapsettings")) {
            const Handle<MapSetting> setting = settings->GetComponent<MapSetting>();
            // The handle is kept, because the pop in OnCompleteDestroyScene() needs it to take off
            // this very setting.
            if (setting && GraphicsManager::IsValid())
                m_MapSettingHandle = GraphicsManager::I()->PushOutGameMapSetting(setting);
        }
    }
    if (CameraManager::IsValid()) {
        CameraManager::I()->SetMainCamereEnabled(false);
        m_IsMainCameraOff = true;
    }
    if (m_TimelinePlayer)
        m_TimelinePlayer->BindAllAndPlay();
    const Ptr<Parameter> param = Param();
    // The opener left the screen faded out, and this uncovers it. Back() fades out again for the
    // same parameter, so the opener gets the screen back as it left it.
    if (param && param->ShowInFadeOut && Fade() && Fade()->IsFadeOut())
        Fade()->In({}, FADE_IN_TIME);
}

// The background, its camera included, goes first and the main camera comes back in the same call,
// so no frame in between is drawn with both or with neither.
void RankQuestStampScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (m_BgRootObject)
        DestroyImmediately(m_BgRootObject);
    m_BgRootObject = nullptr;
    if (std::exchange(m_IsMainCameraOff, false) && CameraManager::IsValid())
        CameraManager::I()->SetMainCamereEnabled(true);
}

void RankQuestStampScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (m_MapSettingHandle && GraphicsManager::IsValid())
        GraphicsManager::I()->PopOutGameMapSetting(m_MapSettingHandle);
    m_MapSettingHandle = nullptr;
    if (std::exchange(m_IsMusicPushed, false))
        SoundManager::ExitFieldSoundState();
    if (m_CurrentSoundDataSet.holder)
        m_CurrentSoundDataSet.holder->Release();
    // Told last, when the map setting, the music and the voice are already given back, so the
    // opener can start its own.
    if (const Ptr<Parameter> param = Param())
        param->OnComplete();
}

// The guide, the movement and the report to the server are each undone or sent only if this scene
// had reason to. A performance that is not reported would be due again on the next visit.
void RankQuestStampScene::FinishImpl() {
    if (m_PadInputController) {
        if (const Handle<UIPadInput> padInput = m_PadInputController->GetUIPadInput())
            padInput->RemoveGamePadEditGuide(this);
    }
    if (std::exchange(m_IsUnMovable, false))
        DispatchToScenes(InGameScene::Event::GoOutUnMovableScene);
    // The performance has been seen; nothing waits for the answer.
    if (HasPerformance() && NetworkManager::IsValid())
        NetworkManager::I()->Request(Make<RankQuestStampCheckApi>(), false);
}

// Without a response OnCompleteCreateScene() closes the scene by itself, and during a performance
// the sequence decides when it ends. Back() called directly is not held by this test.
bool RankQuestStampScene::IsEnableEscape() const {
    return m_Response && !HasPerformance() && UIScene::IsEnableEscape();
}

bool RankQuestStampScene::Escape() {
    if (!IsEnableEscape())
        return false;
    Back();
    return true;
}

bool RankQuestStampScene::OnClickBack() {
    Back();
    return true;
}

void RankQuestStampScene::Back() {
    // The first call wins. A tap during the fade-out, or the end of the voice after a tap, would
    // otherwise complete the scene twice.
    if (std::exchange(m_WaitComplete, true))
        return;
    const Ptr<Parameter> param = Param();
    if (param && param->ShowInFadeOut && Fade()) {
        StartRoutine(FadeOutAndComplete());
        return;
    }
    Complete();
}

Routine RankQuestStampScene::FadeOutAndComplete() {
    co_await Fade()->OutCoroutine(UIFade::FadeOutColor, {}, FADE_OUT_TIME);
    Complete();
}

// Calls onComplete in both cases, at once when there is no clip, so a missing voice does not leave
// the card without a way to close. The end is measured by the clip's length and not by the player.
void RankQuestStampScene::PlayVoice(Action<> onComplete) {
    const Ptr<AudioClip> clip = m_CurrentSoundDataSet.data ? m_CurrentSoundDataSet.data->GetClip() : nullptr;
    if (!clip) {
        onComplete();
        return;
    }
    SoundManager::PlayVoice(VOICE_CHARACTER_ID, CurrentDirectionVoiceId(), 0);
    StartRoutine(WaitVoice(clip->Length(), std::move(onComplete)));
}

Routine RankQuestStampScene::WaitVoice(double seconds, Action<> onComplete) {
    co_await WaitSeconds(static_cast<float>(seconds));
    onComplete();
}

// Exactly one colour is lit: red for a complete card, blue for any other.
void RankQuestStampScene::SetGlow(bool complete) {
    if (m_RedGlow)
        m_RedGlow->SetActive(complete);
    if (m_BlueGlow)
        m_BlueGlow->SetActive(!complete);
}

// Speed 0 holds the timeline at this point while the view model shows the new stamp, and its
// callback sets the speed back to 1.
bool RankQuestStampScene::OnPerformanceStart() {
    if (m_TimelinePlayer)
        m_TimelinePlayer->SetSpeed(0);
    if (HasPerformance() && m_ViewModel) {
        m_ViewModel->ShowPerformance(m_Response->PerformanceStampNo, {this, [this] {
                                                                          if (m_TimelinePlayer)
                                                                              m_TimelinePlayer->SetSpeed(1);
                                                                      }});
    }
    return true;
}

bool RankQuestStampScene::OnCompleteGetPerformance() {
    if (!HasPerformance())
        return true;
    // The last stamp lets the timeline run on to its completion part, where the later events take
    // over. Any other stamp stops the timeline here, plays the voice and then waits for the
    // player's tap.
    if (IsFull()) {
        if (m_EffectController)
            m_EffectController->PlayEffect(COMPLETE_EFFECT);
        return true;
    }
    if (m_TimelinePlayer)
        m_TimelinePlayer->SetSpeed(0);
    PlayVoice({this, [this] {
                   if (m_ViewModel)
                       m_ViewModel->SetActiveTapScreen(true);
               }});
    return true;
}

// Brings the card to its resting look. The stamp effects are set in every case, while the
// completion loop and the glow are held back if the last stamp's performance is still to show
// them.
bool RankQuestStampScene::OnFixIconPosition() {
    if (!m_ViewModel)
        return true;
    for (const Ptr<RankQuestStampFrameViewModel> frame : m_ViewModel->Stamps())
        frame->SetEffectActive(frame->IsReleasedIcon());
    if (IsFull() && !HasPerformance())
        m_ViewModel->SetActiveCompleteLoopEffect(true);
    // With a full card and a performance due, both glows stay dark until
    // OnCompletePerformanceEffectChange(). A full card already seen turns red here, and an
    // unfinished one blue.
    if (!(IsFull() && HasPerformance()))
        SetGlow(IsFull());
    return true;
}

// Switches the card to its completed look in the middle of the performance, the step that
// OnFixIconPosition() left out for this case.
bool RankQuestStampScene::OnCompletePerformanceIconChange() {
    if (!IsCompletingPerformance())
        return true;
    if (m_ViewModel) {
        m_ViewModel->SetCompleteCondition(RankQuestStampListViewModel::CompleteCondition::CompleteDirection);
        m_ViewModel->SetActiveCompleteLoopEffect(true);
    }
    return true;
}

bool RankQuestStampScene::OnCompletePerformanceEffectChange() {
    if (IsCompletingPerformance())
        SetGlow(true);
    return true;
}

// The completing performance closes the card by itself after the voice, whereas a single new stamp
// leaves that to a tap.
bool RankQuestStampScene::OnCompletePerformanceEnd() {
    if (IsCompletingPerformance())
        PlayVoice({this, &RankQuestStampScene::Back});
    return true;
}

} // namespace Velk
