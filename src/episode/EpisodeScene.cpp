/*
 * Plays one episode as a chain of coroutines: creation loads the UI and lets the commands enter,
 * PlayCommands walks the command list, and CloseScene tears it all down. Playing and closing run
 * as separate routines on the episode's manager and meet through two flags.
 * m_IsStartCompleteEpisode makes Process give up its wait and turns later close requests into
 * no-ops, while m_IsStartExecute holds the closing back until play has begun. Handles filled by
 * load callbacks may stay null, so the event handlers test them before use.
 */
#include "episode/EpisodeScene.h"

#include "actors/character/Character.h"
#include "app/dialogs/input/InputFieldDialogScene.h"
#include "app/input/InputManager.h"
#include "app/input/actions/ActionMaps.h"
#include "app/sceneui/UIInstance.h"
#include "app/systemui/UIManager.h"
#include "app/transitions/UITransitions.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "engine/input/actions/InputAction.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/EpisodeTransition.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/ui/EpisodeTalkView.h"
#include "episode/ui/UIEpisode.h"
#include "episode/ui/UIEpisodeItemPresenter.h"
#include "framework/logging/LogContext.h"
#include "ingame/boss/EpisodeEncountDirectionParam.h"
#include "ingame/boss/EpisodeEncountDirectionPostProcessParam.h"
#include "ingame/boss/UIEncountDirection.h"
#include "ingame/popups/UIEpisodeFieldTitle.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/graphics/GraphicsManager.h"

namespace Velk {

// The strings must match the enumerators of EpisodeScene::Event, because EventName turns an
// enumerator into the name under which its event goes.
VELK_REGISTER(EpisodeScene) {
    VELK_SCENE_EVENT(EpisodeParameter::COMPLETE_EPISODE_EVENT, CompleteEpisode);
    VELK_SCENE_EVENT("OnClick", OnClickEvent);
    VELK_SCENE_EVENT("OnSkip", OnSkipEvent);
    VELK_SCENE_EVENT("FieldTitleShow", ShowFieldTitle);
    VELK_SCENE_EVENT("FieldTitleHide", HideFieldTitle);
    VELK_SCENE_EVENT("BossCutinShow", ShowBossCutin);
    VELK_SCENE_EVENT("BossCutinHide", HideBossCutin);
    VELK_SCENE_EVENT("ItemShow", ShowItem);
    VELK_SCENE_EVENT("ItemHide", HideItem);
    VELK_SCENE_EVENT("ItemShowImmediate", ShowItemImmediate);
    VELK_SCENE_EVENT("ItemHideImmediate", HideItemImmediate);
    VELK_SCENE_EVENT("ShowInputNameDialog", ShowInputNameDialog);
}

namespace {

[[maybe_unused]] Logging::LogContext& Log() {
    return VelkLog::System();
}

/// Where the 3D screen's shared boss cut-in stands among its layouts, and where the 2D screen's.
constexpr int BOSS_CUTIN_PRIORITY_3D = -10;
constexpr int BOSS_CUTIN_PRIORITY_2D = 50;

/// Set when a routine has ended.
class DoneFlag final : public Object {
public:
    // Stays false when the routine is stopped before Execute returns, so it means a normal end and
    // not merely that nothing is running.
    bool done = false;
};

// The arguments are taken by value so that the coroutine frame owns them: the routine may run on
// long after Process has moved to the next command.
Routine RunExecute(Ptr<EpisodeCommandBase> command, Ptr<ExecuteParameter> parameter, Ptr<DoneFlag> flag) {
    co_await command->Execute(std::move(parameter));
    flag->done = true;
}

/// Counts the routines of one step of all commands that have not ended.
class StepCounter final : public Object {
public:
    int32_t running = 0;
};

// The decrement sits in a destructor, so the count also falls when the started routine is
// destroyed or unwound before its step ends. Otherwise the wait for zero would hang.
Routine RunCounted(Routine step, Ptr<StepCounter> counter) {
    struct Guard {
        Ptr<StepCounter> counter;
        ~Guard() { --counter->running; }
    } guard{counter};
    co_await step;
}

/// A 2D episode draws no field: the in-game graphics settings pause, and the main camera is off.
class GraphicsSettingChenger final : public ISceneEvent {
public:
    void OnStartScene(EpisodeScene&) override { Switch(false); }
    void OnFinishScene(EpisodeScene&) override { Switch(true); }

private:
    // Without a graphics manager this returns early, and the main camera is then left as it is
    // too.
    static void Switch(bool on) {
        if (!GraphicsManager::IsValid())
            return;
        on ? GraphicsManager::I()->ResumeInGameSetting() : GraphicsManager::I()->PauseInGameSetting();
        if (CameraManager::IsValid())
            CameraManager::I()->SetMainCamereEnabled(on);
    }
};

/// The picture that the 2D talk view draws its characters into, of the UI camera's size.
class RenderTextureHolder final : public ISceneEvent {
public:
    static constexpr int DEPTH_BITS = 32;

    // Without a UI camera no picture is made, and ViewPicture then hands out null.
    void OnStartScene(EpisodeScene&) override {
        const Handle<Camera> camera = UIManager::IsValid() ? UIManager::I()->GetCamera() : nullptr;
        if (camera)
            RenderTexture = RenderTexture::GetTemporary(camera->PixelWidth(), camera->PixelHeight(), DEPTH_BITS);
    }
    void OnFinishScene(EpisodeScene&) override {
        // The exchange empties the member before the release, so a second finish would find
        // nothing to give back.
        if (RenderTexture)
            RenderTexture::ReleaseTemporary(std::exchange(RenderTexture, nullptr));
    }

    // The type is qualified because the member bears the same name. In the calls above, lookup
    // before the double colon ignores the member and finds the class.
    Ptr<Engine::RenderTexture> RenderTexture;
};

class DisposeTalkView final : public ISceneEvent {
public:
    void OnStartScene(EpisodeScene&) override {}
    void OnFinishScene(EpisodeScene& scene) override {
        if (scene.TalkView())
            scene.TalkView()->Dispose();
    }
};

} // namespace

// Needs a non-null m_Episode, so callers come after the check in StartImpl or make their own.
bool EpisodeScene::Is3D() const {
    return m_Episode->EpisodeSetting()->EpisodeType == Episode::EpisodeType::Episode3D;
}

bool EpisodeScene::IsEnableEscape() const {
    return m_Episode && m_Episode->Parameter->CanSkip;
}

// The handles are read at the time of the call, so a parameter made before the UI has loaded would
// carry empty ones.
Ptr<ExecuteParameter> EpisodeScene::MakeExecuteParameter(bool isSkip) const {
    return Make<ExecuteParameter>(m_Episode, m_UI, m_View, isSkip);
}

// Creation.

void EpisodeScene::StartImpl() {
    m_Episode = Param();
    if (!m_Episode || !m_Episode->Status) {
        VELK_LOG_ERROR(Log(), "[Episode] The episode screen was opened without an episode that can be played");
        // A rejected episode is marked as ended here, because m_Episode is cleared next and
        // OnCompleteDestroyScene will then skip it. Without this the director would go on waiting.
        if (m_Episode)
            m_Episode->SetIsPlayEnd(true);
        m_Episode = nullptr;
        CloseAtOnce();
        return;
    }
    // A 3D episode keeps the list empty, so its start and finish loops do nothing and
    // GetEventClass finds nothing.
    if (!Is3D())
        m_SceneEvents = {Make<GraphicsSettingChenger>(), Make<RenderTextureHolder>(), Make<DisposeTalkView>()};
    // A talk inside a quest opens while the quest's start holds the UI lock; its taps and back key are still the
    // talk's.
    if (UIManager::IsValid())
        Manage(UIManager::I()->SuspendLock());
}

Routine EpisodeScene::OnCreateSceneImpl() {
    if (!m_Episode)
        co_return;
    // This must come before LoadUI: the talk view's setup callback asks for the picture that
    // RenderTextureHolder creates here.
    for (const Ptr<ISceneEvent>& event : m_SceneEvents)
        event->OnStartScene(*this);
    co_await LoadUI();
    // With a gamepad in use, the menu button takes the place of the on-screen skip button.
    if (m_Episode->Parameter->CanSkip && InputManager::IsGamePadActivated()) {
        if (m_UI)
            m_UI->DisableSkipButton();
        RegisterGamePad();
    }
    if (const Ptr<UIInstance> instance = m_UI ? UI()->FindUIInstance<UIEpisode>() : nullptr)
        instance->AttachTransition(Make<EmptyUITransition>());
    // Entering waits for the UI because the enter parameter carries the screen and view handles
    // that the load callbacks fill.
    co_await EnterCommands();
}

Ptr<UIInstance> EpisodeScene::LoadUI(const std::string& name, const Action<Handle<SceneObject>>& setup) {
    // Counted before the load begins, so a callback that came at once would still bring the count
    // back to where it was. The setup also runs for a failed load, with a null object, and so must
    // test it.
    ++m_LoadCount;
    return UI()->Load(name, false, DEFAULT_UI_PRIORITY)->Setup<Transform>({this, [this, setup](Handle<Transform> root) {
                                                                               --m_LoadCount;
                                                                               setup(root ? root->GetSceneObject()
                                                                                          : nullptr);
                                                                           }});
}

Routine EpisodeScene::LoadUI() {
    const bool is3D = Is3D();
    // A 2D screen gets true whatever CanSkip says; a 3D screen gets the episode's own setting.
    const bool canSkip = !is3D || m_Episode->Parameter->CanSkip;
    LoadUI(is3D ? Episode::EPISODE_UI_3D_PREFAB_NAME : Episode::EPISODE_UI_2D_PREFAB_NAME,
           {this, [this, canSkip](const Handle<SceneObject>& root) {
                m_UI = root ? root->GetComponent<UIEpisode>() : nullptr;
                if (m_UI)
                    m_UI->Setup(canSkip);
            }});
    m_FieldTitleInstance = LoadUI(Episode::EPISODE_UI_FIELD_TITLE,
                                  {this, [this](const Handle<SceneObject>& root) {
                                       m_FieldTitle = root ? root->GetComponent<UIEpisodeFieldTitle>() : nullptr;
                                       if (m_FieldTitle)
                                           m_FieldTitle->Setup();
                                   }});
    // The cut-in is shared, so it may be loaded already. It is then taken directly and adds
    // nothing to m_LoadCount; otherwise its callback is counted like the other loads and hides it
    // as soon as it arrives.
    m_BossCutinInstance =
        GetSharedUI(SharedUIType::UIBossEncountDirection, is3D ? BOSS_CUTIN_PRIORITY_3D : BOSS_CUTIN_PRIORITY_2D);
    if (const Ptr<UIInstance>& cutin = m_BossCutinInstance) {
        if (cutin->IsLoaded()) {
            m_BossCutin = cutin->GetComponent<UIEncountDirection>();
        } else {
            ++m_LoadCount;
            cutin->Setup<UIEncountDirection>({this, [this, cutin](Handle<UIEncountDirection> direction) {
                                                  --m_LoadCount;
                                                  m_BossCutin = direction;
                                                  cutin->HideImmediately();
                                              }});
        }
    }
    if (!is3D) {
        LoadUI(Episode::EPISODE_VIEW, {this, [this](const Handle<SceneObject>& root) {
                                           m_View = root ? root->GetComponent<EpisodeTalkView>() : nullptr;
                                           if (m_View)
                                               m_View->Initialize(m_Episode->Manager, ViewPicture(),
                                                                  m_Episode->Resource);
                                       }});
        m_ItemPresenterInstance =
            LoadUI(Episode::EPISODE_UI_ITem_PRESENTER,
                   {this, [this](const Handle<SceneObject>& root) {
                        m_ItemPresenter = root;
                        if (const auto presenter = root ? root->GetComponent<UIEpisodeItemPresenter>() : nullptr)
                            presenter->Setup();
                    }});
    }
    // The loads run side by side, and this waits for the last. A 2D episode starts four of its
    // own, plus the cut-in if that is not loaded yet, so the count can fall from 5 to 0.
    co_await WaitUntil([this] { return m_LoadCount < 1; });
}

Routine EpisodeScene::EnterCommands() {
    const auto parameter = Make<EnterParameter>(m_Episode, m_UI, m_View);
    if (m_Episode->Resource)
        m_Episode->Resource->SetCharacterStateForEpisode();
    const auto counter = Make<StepCounter>();
    // All Enter steps are started before the wait, so they overlap and must not rely on an earlier
    // command having finished entering. With no commands the count is 0 and the wait ends at once.
    for (const Ptr<EpisodeCommandBase>& command : m_Episode->Commands) {
        if (!command)
            continue;
        ++counter->running;
        m_Episode->Manager->StartRoutine(RunCounted(command->Enter(parameter), counter));
    }
    co_await WaitUntil([counter] { return counter->running < 1; });
}

void EpisodeScene::OnCompleteCreateScene() {
    UIScene<Episode>::OnCompleteCreateScene();
    // Play is started and not awaited, so completing the creation does not wait for the episode to
    // end.
    if (m_Episode)
        m_Episode->Manager->StartRoutine(PlayCommands());
}

// Play.

Ptr<RenderTexture> EpisodeScene::ViewPicture() const {
    // Null for a 3D episode, which has no holder, and for a 2D one that found no UI camera.
    const Ptr<RenderTextureHolder> holder = GetEventClass<RenderTextureHolder>();
    return holder ? holder->RenderTexture : nullptr;
}

void EpisodeScene::SetInteractable(const Ptr<UIInstance>& instance) const {
    if (instance)
        instance->SetInteractable(false);
}

// An ordinary function and not a coroutine: the work is done before it returns, and the empty
// Routine just lets PlayCommands await it.
Routine EpisodeScene::SetupUI() {
    if (Is3D())
        return {};
    if (m_View)
        m_View->SetCanvasScale();
    if (const Handle<UIEpisode2D> screen = m_UI.As<UIEpisode2D>())
        screen->ShowView(m_View, ViewPicture());
    for (const Ptr<UIInstance>& instance : {m_BossCutinInstance, m_FieldTitleInstance, m_ItemPresenterInstance})
        SetInteractable(instance);
    return {};
}

Routine EpisodeScene::PlayCommands() {
    co_await SetupUI();
    // Set before the first command starts; a CloseScene that was requested earlier is waiting for
    // it.
    m_IsStartExecute = true;
    m_Episode->Parameter->InvokeOnJustPlay();
    co_await Process();
    // Does nothing if a close request ended Process early, since the flag is already set by then.
    CompleteEpisode();
}

Routine EpisodeScene::Process() {
    const std::vector<Ptr<EpisodeCommandBase>>& commands = m_Episode->Commands;
    const auto count = static_cast<int32_t>(commands.size());
    // One slot per command, so that a command and its routine share an index; slots of null
    // commands stay empty.
    m_Routines.assign(commands.size(), {});
    const Ptr<ExecuteParameter> playing = MakeExecuteParameter(false);
    m_CompleteCoroutineIndex = 0;
    // Starts from the episode's own Current and not from zero, so commands before it are not
    // executed here.
    while (m_Episode->Current() < count) {
        const auto index = static_cast<std::size_t>(m_Episode->Current());
        const Ptr<EpisodeCommandBase>& command = commands[index];
        if (command) {
            const auto flag = Make<DoneFlag>();
            m_Routines[index] = m_Episode->Manager->StartRoutine(RunExecute(command, playing, flag));
            // Three things end the wait: the command finished, it lets the script go on while it
            // still runs, or the closing has begun. In the second case its routine stays in
            // m_Routines and overlaps with later commands.
            co_await WaitUntil([&] { return flag->done || command->GetImmediateFlag() || m_IsStartCompleteEpisode; });
            if (m_IsStartCompleteEpisode)
                co_return;
            // A break point ends the overlap. If commands 1 and 2 still run when command 3 is one,
            // the scan covers 0 to 2, stops those two and completes them through SkipProcess. The
            // next scan then starts at 3, so command 3 itself is included in case it was left
            // running.
            if (command->IsBlockBreakPoint()) {
                for (std::size_t earlier = m_CompleteCoroutineIndex; earlier < index; ++earlier) {
                    if (!m_Routines[earlier].IsRunning())
                        continue;
                    // Stopped before SkipProcess, so that the routine cannot go on changing what
                    // the command has just put into its end state.
                    std::exchange(m_Routines[earlier], {}).Stop();
                    commands[earlier]->SkipProcess(playing);
                }
                m_CompleteCoroutineIndex = index;
            }
        }
        // Counted from the local index, so a change made to Current while the command ran is
        // overwritten.
        m_Episode->SetCurrent(static_cast<int32_t>(index) + 1);
    }
    // Pins the position to the end, also when the loop never ran because Current was already
    // beyond the count.
    m_Episode->SetCurrent(count);
    StopHeldRoutines();
}

void EpisodeScene::StopHeldRoutines() {
    for (RoutineHandle& routine : m_Routines)
        std::exchange(routine, {}).Stop();
}

// SkipProcess is called on finished commands too, so each command has to tell for itself whether
// anything is left to complete.
void EpisodeScene::Skip() {
    const Ptr<ExecuteParameter> skipping = MakeExecuteParameter(true);
    for (const Ptr<EpisodeCommandBase>& command : m_Episode->Commands)
        if (command)
            command->SkipProcess(skipping);
}

// Closing.

bool EpisodeScene::CompleteEpisode() {
    // The first request wins: exchange sets the flag and returns its old value, so CloseScene is
    // started once. A null episode returns before the flag is touched.
    if (!m_Episode || std::exchange(m_IsStartCompleteEpisode, true))
        return true;
    m_Episode->Manager->StartRoutine(CloseScene());
    return true;
}

Routine EpisodeScene::CloseScene() {
    // Input goes off first, since the waits below can last while the screen is still visible.
    SetUIInteractable(false);
    const Ptr<IEpisodeModule> transition =
        EpisodeTransition::CreateTransition(m_Episode->Status->TransitionParam.EndTransitionType, true);
    // A request may come before play has started; this holds it until SetupUI is done and
    // PlayCommands has raised the flag.
    co_await WaitUntil([this] { return m_IsStartExecute; });
    co_await EpisodeTransition::Run(transition);
    // Commands jump to their end states after the end transition has completed, so that the jump
    // does not show ahead of it.
    Skip();
    // A command waiting for a tap would otherwise wait on the manager for ever, holding the episode and this screen.
    StopHeldRoutines();
    co_await ExitCommands();
    co_await m_Episode->Parameter->InvokeResumeCameraFunc(m_Episode->EpisodeSetting()->ExitCameraDuration);
    // The finishing events come after the exits because they dispose of the talk view, which the
    // exit parameter still hands to the commands.
    for (const Ptr<ISceneEvent>& event : m_SceneEvents)
        event->OnFinishScene(*this);
    Complete();
}

Routine EpisodeScene::ExitCommands() {
    const auto parameter = Make<ExitParameter>(m_Episode, m_UI, m_View);
    // Both groups of characters, non-monsters and then monsters, are stopped before any command's
    // Exit is started.
    if (const Ptr<EpisodeResource>& resource = m_Episode->Resource)
        for (const bool isMonster : {false, true})
            for (const Handle<Character>& member : resource->GetAllCharacter(isMonster, true))
                if (member)
                    member->SetStop(true);
    const auto counter = Make<StepCounter>();
    for (const Ptr<EpisodeCommandBase>& command : m_Episode->Commands) {
        if (!command)
            continue;
        ++counter->running;
        m_Episode->Manager->StartRoutine(RunCounted(command->Exit(parameter), counter));
    }
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->KillAllCoroutine();
    co_await WaitUntil([counter] { return counter->running < 1; });
}

// Reached with a null m_Episode if StartImpl rejected it; the end was reported there already.
void EpisodeScene::OnCompleteDestroyScene() {
    UIScene<Episode>::OnCompleteDestroyScene();
    if (m_Episode)
        m_Episode->SetIsPlayEnd(true);
    UnRegisterGamePad();
}

// Taps and skips.

bool EpisodeScene::OnClickEvent() {
    // The tap is not passed to any command; it just raises a count that can be compared with an
    // earlier value.
    if (m_Episode)
        m_Episode->SetTapCount(m_Episode->TapCount() + 1);
    return true;
}

bool EpisodeScene::OnSkipEvent() {
    // Does not close the screen itself: the skip action in the episode's parameter decides what
    // follows.
    if (m_Episode)
        m_Episode->Parameter->InvokeSkipAction(m_Episode->Status);
    return true;
}

bool EpisodeScene::Escape() {
    // A playing video comes before the other checks and uses up the key even if it is not an
    // IEpisodeMovie, so the same press cannot also skip the episode.
    if (m_Episode && m_Episode->Status->PlayingVideo) {
        if (const auto movie = m_Episode->Status->PlayingVideo.As<IEpisodeMovie>())
            movie->OnBackKey();
        return true;
    }
    // False tells the caller that the key was not used here.
    if (!IsActive() || m_IsStartCompleteEpisode || !m_Episode)
        return false;
    OnSkipEvent();
    return true;
}

void EpisodeScene::RegisterGamePad() {
    // The flag keeps the handler from being added twice, which would make one press ask for two
    // skips.
    if (!InputManager::IsValid() || m_IsRegisterGamePad)
        return;
    InputManager::I()->OutGameUI().Menu()->onPerformed.Add(this, &EpisodeScene::OnPressPadButton);
    m_IsRegisterGamePad = true;
}

void EpisodeScene::UnRegisterGamePad() {
    // The flag is cleared even if the input manager has gone, and a call without a prior
    // registration returns at once. Destruction can therefore call this unconditionally.
    if (!std::exchange(m_IsRegisterGamePad, false) || !InputManager::IsValid())
        return;
    InputManager::I()->OutGameUI().Menu()->onPerformed.Remove(this, &EpisodeScene::OnPressPadButton);
}

void EpisodeScene::OnPressPadButton(const InputContext&) {
    // Follows the same order as Escape: the video first, then the skip.
    if (m_Episode && m_Episode->Status->PlayingVideo) {
        if (const auto movie = m_Episode->Status->PlayingVideo.As<IEpisodeMovie>())
            movie->OnBackKey();
        return;
    }
    if (IsActive())
        OnSkipEvent();
}

// What commands ask of the screen.

bool EpisodeScene::ShowFieldTitle(const Value& command) {
    // A value of another type is ignored, yet the event still counts as answered.
    const Ptr<IEpisodeFieldTitle> title = command.As<Ptr<Object>>().As<IEpisodeFieldTitle>();
    if (m_FieldTitle && title)
        m_FieldTitle->Show(title->FieldTitle(), title->FieldText());
    return true;
}

bool EpisodeScene::HideFieldTitle() {
    if (!m_FieldTitle)
        return true;
    // The closing's completions put the end state in place at once: a skipped episode leaves no title on its way out.
    if (m_IsStartCompleteEpisode)
        m_FieldTitle->ImmediateHide();
    else
        m_FieldTitle->Hide();
    return true;
}

bool EpisodeScene::ShowBossCutin(const Value& parameter) {
    const auto direction = parameter.As<Ptr<Object>>().As<EpisodeEncountDirectionParam>();
    // Unlike the field title, a wrong parameter type returns false; a missing cut-in does not.
    if (!direction)
        return false;
    if (m_BossCutin) {
        // The cut-in was hidden when its load completed, so it has to be shown again before the
        // direction can be seen.
        m_BossCutin->ShowImmediately();
        m_BossCutin->ShowRareBossDirection(direction);
    }
    return true;
}

bool EpisodeScene::HideBossCutin(const Value& parameter) {
    const auto postProcess = parameter.As<Ptr<Object>>().As<EpisodeEncountDirectionPostProcessParam>();
    if (!postProcess)
        return false;
    if (m_BossCutin)
        m_BossCutin->PostProcess(postProcess);
    return true;
}

namespace {

// The component is looked up from the root on each call, and a 3D episode, which loads no
// presenter, gets null. The item events then do nothing and still return true.
Handle<UIEpisodeItemPresenter> PresenterOf(const Handle<SceneObject>& root) {
    return root ? root->GetComponent<UIEpisodeItemPresenter>() : nullptr;
}

// Null unless the screen is a UIEpisode2D, since the node comes from that class.
Handle<Transform> ItemNodeOf(const Handle<UIEpisode>& ui) {
    const auto screen = ui.As<UIEpisode2D>();
    return screen ? screen->ItemNode() : nullptr;
}

} // namespace

bool EpisodeScene::ShowItem(const Value& texture) {
    // A value that holds no texture is passed on as null and does not drop the event.
    if (const auto presenter = PresenterOf(m_ItemPresenter))
        presenter->Show(texture.AsOr<Ptr<Texture>>(nullptr), ItemNodeOf(m_UI));
    return true;
}

bool EpisodeScene::HideItem() {
    if (const auto presenter = PresenterOf(m_ItemPresenter))
        presenter->Hide();
    return true;
}

bool EpisodeScene::ShowItemImmediate(const Value& texture) {
    if (const auto presenter = PresenterOf(m_ItemPresenter))
        presenter->ShowImmediate(texture.AsOr<Ptr<Texture>>(nullptr), ItemNodeOf(m_UI));
    return true;
}

bool EpisodeScene::HideItemImmediate() {
    if (const auto presenter = PresenterOf(m_ItemPresenter))
        presenter->HideImmediate();
    return true;
}

// The parameter goes to the dialog unchanged; nothing here waits for the dialog to close.
bool EpisodeScene::ShowInputNameDialog(const Value& parameter) {
    Push<InputFieldDialogScene>(parameter);
    return true;
}

} // namespace Velk
