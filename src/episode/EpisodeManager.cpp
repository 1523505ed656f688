/*
 * Queues episodes by name and plays them one at a time, with the field frozen around each. A
 * request makes a director that loads in m_Loadings; PlayRequest moves it out and starts
 * PlayRoutine, which freezes the field, lets the director play, thaws the field and reports the
 * end. m_IsPlayingEpisode guards both ends: while it is set, new loads only call back and new
 * plays are refused. Apart from that, the manager keeps a list of the routines that commands
 * start, so that they can be stopped by target, by command or all together.
 */
#include "episode/EpisodeManager.h"

#include "actors/ai/AIController.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/movement/ObjectInteraction.h"
#include "app/dialogs/CommonDialogParam.h"
#include "app/input/InputManager.h"
#include "app/input/pointer/UIScreenTapEffectEmitter.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/bullets/BulletManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeAssetName.h"
#include "episode/EpisodeDirector.h"
#include "episode/EpisodeScene.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "framework/core/Locker.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameUI.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/GimmickSetting.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapSetting.h"
#include "ingame/popups/InGamePopupUIController.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/sound/SoundManager.h"
#include "text/TextHolder.h"

namespace Velk {

VELK_REGISTER(EpisodeManager) {}

namespace {

/// How long the music and the mixer take to leave the episode's.
constexpr float SOUND_EXIT_SECONDS = 1.2f;

Ptr<GimmickController> MapGimmicks() {
    return MapManager::IsValid() ? MapManager::I()->GetGimmickController() : nullptr;
}

/// The engine scene of the map, when it has one of its own.
Handle<Scene> MapScene() {
    // A null result covers three cases: no map manager, a map without a scene name, and a named
    // scene that Find does not return.
    if (!MapManager::IsValid() || MapManager::I()->MapSceneName().empty())
        return nullptr;
    return Scene::Find(MapManager::I()->MapSceneName());
}

Ptr<ObjectInteraction> PlayerInteraction() {
    const Handle<Character> player =
        CharacterManager::IsValid() ? CharacterManager::I()->CurrentPlayerCharacter() : nullptr;
    return player ? player->GetModule<ObjectInteraction>() : nullptr;
}

void SetTapEffect(bool enabled) {
    if (!UIManager::IsValid())
        return;
    if (const Handle<UIScreenTapEffectEmitter>& emitter = UIManager::I()->ScreenTapEffectEmitter())
        enabled ? emitter->Enable() : emitter->Disable();
}

// The field is emptied before Dispose runs, so a second call finds null and does nothing. That
// lets the release and thaw paths call this without knowing which locks are held.
void DisposeLock(Ptr<LockHandle>& handle) {
    if (const Ptr<LockHandle> held = std::exchange(handle, nullptr))
        held->Dispose();
}

/// The thinking of the enemies that run: each stops where it is.
void SetRunningAIEnabled(bool enabled) {
    if (!CharacterManager::IsValid())
        return;
    for (const Handle<AI::AIController>& controller : CharacterManager::I()->AIControllerList()) {
        const Handle<Character> character = controller ? controller->GetComponent<Character>() : nullptr;
        if (!character || !character->IsPlayingSequence(MotionKey::Run))
            continue;
        if (!enabled)
            character->MoveEnd();
        controller->SetEnabled(enabled);
    }
}

} // namespace

void EpisodeManager::OnRelease() {
    // The routines go first, because their kill steps may still use the manager; then the locks
    // are returned, in case it is released in the middle of an episode.
    KillAllCoroutine();
    DisposeLock(m_MapGimmickLockHandle);
    DisposeLock(m_PlayGimmickLockHandle);
    DisposeLock(m_InputLockHandle);
    DisposeLock(m_PlayerControlLockHandle);
}

// Requests.

void EpisodeManager::PlayEpisode(std::string assetName, bool isNotEndEpisodeCameraControl, Action<> onComplete) {
    const auto parameter = Make<EpisodeParameter>(std::move(assetName), false);
    parameter->SetTransition(EpisodeTransitionType::Fade);
    // A null function takes the place of the camera's return to the player.
    if (isNotEndEpisodeCameraControl)
        parameter->ResumeCameraFunc(nullptr);
    // Captures nothing: the coroutine outlives this call, and only its parameters are copied into
    // its frame.
    const auto play = [](Ptr<EpisodeManager> self, Ptr<EpisodeParameter> parameter, Action<> onComplete) -> Routine {
        co_await self->Play(std::move(parameter));
        onComplete();
    };
    StartRoutine(play(this, parameter, std::move(onComplete)));
}

Routine EpisodeManager::PlayEpisode(std::string assetName, EpisodeTransitionParam transition,
                                    Func<bool()> onLoadComplete, Func<Routine()> onAfterEpisode) {
    const auto parameter = Make<EpisodeParameter>(std::move(assetName), false);
    parameter->Transition = transition;
    // The bool that the caller's function returns is dropped; it has no effect on the play.
    if (onLoadComplete)
        parameter->OnCompleteLoad({this, [onLoadComplete] { onLoadComplete(); }});
    // The adapter drops the after-episode parameter, which this simpler form does not offer its
    // caller.
    if (onAfterEpisode)
        parameter->OnAfterEpisode({this, [onAfterEpisode](Ptr<EpisodeAfterParam>) { return onAfterEpisode(); }});
    co_await Play(parameter);
}

Routine EpisodeManager::Play(Ptr<EpisodeParameter> parameter) {
    // The screen is still covered by a fade that an earlier episode kept, so the start transition
    // has to be a fade as well, whatever the parameter asks for.
    if (UIManager::IsValid() && UIManager::I()->Fade() && UIManager::I()->Fade()->IsFadeOutKeep())
        parameter->Transition.StartTransitionType = EpisodeTransitionType::Fade;
    // The load action runs at once for a known name, even if that load is still under way; the
    // director's Play does the actual waiting. The empty list passed below counts as given preload
    // values, so commands that take them are called with an empty list.
    if (ContainLoadRequest(parameter->AssetName))
        parameter->CompleteLoadAction()();
    else
        PreLoadScript(parameter->AssetName, parameter->CompleteLoadAction(), {});
    // Refused while another episode plays. No load was started in that case either, although the
    // load action has been called.
    if (!PlayRequest(parameter))
        co_return;
    co_await m_PlayRoutine;
}

void EpisodeManager::PreLoadScript(const std::string& assetName, const Action<>& onComplete,
                                   const std::vector<Ptr<Object>>& preloadValues) {
    // LoadRequest checks the same again; checking here first avoids creating an unpacker for a
    // request that is dropped.
    if (ContainLoadRequest(assetName) || m_IsPlayingEpisode) {
        onComplete();
        return;
    }
    LoadRequest(assetName, CreateUnpacker(assetName), onComplete, preloadValues);
}

Ptr<IEpisodeCommandUnpacker> EpisodeManager::CreateUnpacker(const std::string& assetName) {
    // This is static and also works without a manager, hence the validity check before the source
    // is read.
    if (IsValid() && I()->m_ScriptSource)
        return I()->m_ScriptSource(assetName);
    try {
        return Make<EpisodeScriptUnpacker>(EpisodeAssetName(assetName));
    } catch (const FormatException& error) {
        // Its director gives it up, as it does an episode whose script does not load.
        return Make<FailingUnpacker>(error.what());
    }
}

void EpisodeManager::PreLoad(const std::string& assetName, Ptr<IEpisodeCommandUnpacker> unpacker,
                             const Action<>& onComplete, const std::vector<Ptr<Object>>& preloadValues) {
    LoadRequest(assetName, std::move(unpacker), onComplete, preloadValues);
}

// A director whose load failed stays in m_Loadings until it is played. A repeated preload of that
// name therefore only calls back, and the play reports the failure through onFailEpisode.
void EpisodeManager::LoadRequest(const std::string& assetName, Ptr<IEpisodeCommandUnpacker> unpacker,
                                 const Action<>& onComplete, std::optional<std::vector<Ptr<Object>>> preloadValues) {
    if (ContainLoadRequest(assetName) || m_IsPlayingEpisode) {
        onComplete();
        return;
    }
    const auto director = Make<EpisodeDirector>(Handle<Component>(this), assetName, std::move(preloadValues));
    // Listed before loading starts, so a request for the same name made during the load already
    // finds it.
    m_Loadings.push_back(director);
    director->Load(std::move(unpacker), onComplete);
}

bool EpisodeManager::ContainLoadRequest(const std::string& assetName) const {
    return std::ranges::any_of(m_Loadings,
                               [&](const Ptr<EpisodeDirector>& d) { return d->EpisodeName() == assetName; });
}

bool EpisodeManager::PlayRequest(const Ptr<EpisodeParameter>& parameter) {
    if (m_IsPlayingEpisode)
        return false;
    const auto found = std::ranges::find_if(
        m_Loadings, [&](const Ptr<EpisodeDirector>& d) { return d->EpisodeName() == parameter->AssetName; });
    if (found == m_Loadings.end())
        return false;
    // Copied out before the erase, which destroys the list's own pointer and invalidates the
    // iterator.
    const Ptr<EpisodeDirector> director = *found;
    m_Loadings.erase(found);
    // Set before the routine starts, since its first step may run inside StartRoutine and anything
    // it calls must already see an episode playing.
    m_IsPlayingEpisode = true;
    m_PlayRoutine = StartRoutine(PlayRoutine(parameter, director));
    return true;
}

// Registrations are not merged: the same name registered twice runs two callbacks. An episode that
// fails runs none of them, and they wait for a later play of that name.
void EpisodeManager::RegisterCompleteEvent(const std::string& assetName, const Action<>& onComplete) {
    m_CompleteEvents.push_back({assetName, onComplete});
}

void EpisodeManager::RaiseComplete(const std::string& assetName) {
    // The due callbacks are taken out before any handler runs. With two registered for one name
    // and one for another, raising the first name runs two and keeps one. A handler that registers
    // again for the same name changes the stored list, not the one being walked, and waits for the
    // next play.
    std::vector<std::pair<std::string, Action<>>> due;
    std::erase_if(m_CompleteEvents, [&](const auto& event) {
        if (event.first != assetName)
            return false;
        due.push_back(event);
        return true;
    });
    onCompleteEpisode(assetName);
    for (const auto& [name, callback] : due)
        callback();
}

void EpisodeManager::Kill(const Action<>& onKilled) {
    if (m_Playing)
        m_Playing->Kill(onKilled);
    else
        onKilled();
}

// The play routine.

Routine EpisodeManager::PlayRoutine(Ptr<EpisodeParameter> parameter, Ptr<EpisodeDirector> director) {
    m_Playing = director;
    FreezeField();
    // The director gets an empty action, as nothing has to happen here between the start fade and
    // the episode.
    co_await director->Play(parameter, {});
    ThawField();
    // Cleared before the outcome is reported, so a handler that asks for the next episode is not
    // refused as if this one were still playing.
    m_Playing = nullptr;
    m_IsPlayingEpisode = false;
    if (director->IsFailed())
        onFailEpisode(director->EpisodeName());
    else
        RaiseComplete(director->EpisodeName());
    DisposeLock(m_PlayGimmickLockHandle);
    if (const Ptr<ObjectInteraction> interaction = PlayerInteraction())
        interaction->SetActive(true);
}

// Remembers what it hides and locks in members, and ThawField gives that back. The gimmick lock of
// the play and the player's interaction are the exceptions: PlayRoutine returns them itself.
void EpisodeManager::FreezeField() {
    if (InputManager::IsValid())
        m_InputLockHandle = InputManager::I()->InputLock();
    // Only settings that are both renderers and GimmickSettings are kept, as handles rather than
    // raw pointers, because the episode may outlast some of them.
    m_HiddenGimmicks.clear();
    if (const Ptr<GimmickController> gimmicks = MapGimmicks()) {
        for (IRendererObject* renderer : gimmicks->GetRendererGimmickSettings())
            if (auto* setting = dynamic_cast<GimmickSetting*>(renderer))
                m_HiddenGimmicks.emplace_back(setting);
        m_PlayGimmickLockHandle = gimmicks->HandledLock();
    }
    if (const Ptr<ObjectInteraction> interaction = PlayerInteraction())
        interaction->SetActive(false);
    // The cast to a reference throws if it fails, but each entry was reached through an
    // IRendererObject above, so it finds its way back.
    for (const Handle<GimmickSetting>& setting : m_HiddenGimmicks)
        dynamic_cast<IRendererObject&>(*setting).SetVisible(false);
    SetTapEffect(false);
    PauseManager();
    if (UIManager::IsValid())
        UIManager::I()->CommonRootHide();
    if (InGameManager::IsValid() && InGameManager::I()->UI())
        InGameManager::I()->UI()->Hide();
    if (InputManager::IsValid())
        m_PlayerControlLockHandle = InputManager::I()->LockPlayerControl();
}

// Undoes FreezeField, with the input lock last, so general input returns only when the rest of the
// field is back.
void EpisodeManager::ThawField() {
    if (InGameManager::IsValid() && InGameManager::I()->UI())
        InGameManager::I()->UI()->Show(true);
    if (UIManager::IsValid())
        UIManager::I()->CommonRootShow();
    ResumeManager();
    SetTapEffect(true);
    DisposeLock(m_PlayerControlLockHandle);
    // A gimmick destroyed during the episode leaves an empty handle, which is skipped.
    for (const Handle<GimmickSetting>& setting : m_HiddenGimmicks)
        if (setting)
            dynamic_cast<IRendererObject&>(*setting).SetVisible(true);
    m_HiddenGimmicks.clear();
    DisposeLock(m_InputLockHandle);
}

// Each manager is checked because not every scene has all of them. Untouch is the one step here
// without a counterpart in ResumeManager.
void EpisodeManager::PauseManager() {
    SetRunningAIEnabled(false);
    if (EnemyManager::IsValid())
        EnemyManager::I()->Pause();
    if (BulletManager::IsValid())
        BulletManager::I()->Pause();
    if (QuestManager::IsValid())
        QuestManager::I()->PauseQuest(false);
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->PauseStartEvent();
    if (InputManager::IsValid())
        InputManager::I()->Untouch();
    if (InGameManager::IsValid())
        InGameManager::I()->Pause();
    if (const Ptr<GimmickController> gimmicks = MapGimmicks()) {
        // Returns a lock that is still held before the field is overwritten, so that pausing twice
        // does not lose one. This lock is separate from the play's own and ends earlier, in
        // ResumeManager.
        DisposeLock(m_MapGimmickLockHandle);
        m_MapGimmickLockHandle = gimmicks->HandledLock();
    }
}

// Does more than undo the pause: it also ends the episode's music, voices and mixer state and sets
// the follow camera in place at once.
void EpisodeManager::ResumeManager() {
    SetRunningAIEnabled(true);
    if (EnemyManager::IsValid())
        EnemyManager::I()->Resume();
    if (BulletManager::IsValid())
        BulletManager::I()->Resume();
    if (QuestManager::IsValid())
        QuestManager::I()->ResumeQuest(-1);
    if (QuestEventManager::IsValid())
        QuestEventManager::I()->ResumeStartEvent();
    if (InGameManager::IsValid())
        InGameManager::I()->Resume();
    DisposeLock(m_MapGimmickLockHandle);
    SoundManager::StopMusic();
    SoundManager::StopVoiceAll();
    SoundManager::ExitFieldSoundState(FieldMusicPlayer::States::Episode);
    SoundManager::ExitSceneType(SoundDef::SCENE_TYPE::Episode, SOUND_EXIT_SECONDS);
    if (CameraManager::IsValid()) {
        CameraManager::I()->ChangeFollowCamera(-1);
        CameraManager::I()->MoveImmediate();
    }
}

// The default steps.

void EpisodeManager::DefaultSkipAction(const Ptr<EpisodeStatus>&) {
    CommonDialogParam::YesNo("", TextHolder::SystemTxt(TextIdSystem::EpisodeSkipDialogMessage))
        ->OnSubmit([] { EpisodeDirector::CloseScene(); })
        ->Show();
}

Routine EpisodeManager::DefaultResumeCameraFunc(float duration) {
    if (CameraManager::IsValid()) {
        const Handle<CameraManager> camera = CameraManager::I();
        // The target is set before the camera starts to follow, so that it moves towards the
        // current player. With a duration of 0.5 it travels for that time; with 0 or less it is
        // placed immediately.
        if (CharacterManager::IsValid())
            if (const Handle<Character> player = CharacterManager::I()->CurrentPlayerCharacter())
                camera->ChangeTargetCharacter(player);
        camera->LookForward(false);
        camera->ChangeFollowCamera(duration);
        if (duration <= 0)
            camera->MoveImmediate();
    }
    // Waits the same time even without a camera manager, so the caller's timing does not depend on
    // one.
    co_await WaitSeconds(duration);
}

// The 3D location.

Handle<EpisodeLayoutHelper> EpisodeManager::LayoutHelper() {
    // The lookup is repeated on later calls as long as it has found nothing.
    if (!m_LeyoutHelper)
        m_LeyoutHelper = GetComponent<EpisodeLayoutHelper>();
    return m_LeyoutHelper;
}

void EpisodeManager::SetActiveInGameScene(bool active) {
    // Trusts the stored flag and not the engine, which is why a director's Load calls Refresh
    // first: a stale flag would make this return without switching anything.
    if (m_IsIngameActive == active)
        return;
    const Handle<MapManager> map = MapManager::I();
    if (const Handle<Scene> scene = MapScene()) {
        // The scene becomes the active one before its roots wake, and the map setting is
        // initialised only after they are active.
        if (active)
            Scene::SetActive(scene);
        for (const Handle<SceneObject>& root : scene->Roots())
            if (root)
                root->SetActive(active);
        // The map handle needs no check of its own, because MapScene returns a scene only when the
        // map manager is valid.
        if (active && map->MapSetting())
            map->MapSetting()->Initialize();
    }
    // Updated even for a map without its own scene, where nothing was switched.
    m_IsIngameActive = active;
}

void EpisodeManager::Refresh() {
    const bool hasScene = MapManager::IsValid() && !MapManager::I()->MapSceneName().empty();
    // A map with no scene name counts as active. A named scene that cannot be found counts as
    // inactive, as does one that is loaded while another scene is the active one.
    m_IsIngameActive = !hasScene || (MapScene() && Scene::Active() == MapScene());
}

// The routines of commands.

RoutineHandle EpisodeManager::StartCoroutine(Routine routine, const Ptr<EpisodeCommandBase>& command,
                                             const Handle<SceneObject>& target, EpisodeCoroutine::Type type,
                                             Action<> onKill) {
    // The serial identifies the entry for good, while its index and address change as the list
    // grows and shrinks. The entry is added before the routine starts, so kills made by its first
    // step can already match it.
    const uint64_t serial = ++m_CoroutineSerial;
    m_EpisodeCoroutineList.push_back({.FromCommand = command,
                                      .ToSceneObject = target,
                                      .CoroutineType = type,
                                      .OnKill = std::move(onKill),
                                      .Serial = serial});
    const RoutineHandle started = StartRoutine(std::move(routine));
    // Its first step may have started or killed others, which moves the entries.
    for (EpisodeCoroutine& entry : m_EpisodeCoroutineList)
        if (entry.Serial == serial)
            entry.Coroutine = started;
    return started;
}

// Walks backwards, so erasing an entry shifts only those already visited. Kill steps may change
// the list as well, hence the bounds check on every turn: if the step for index 2 of three entries
// also removes the other two, index 1 lies past the end and is skipped.
template <class Match>
void EpisodeManager::KillWhere(const Match& match) {
    for (std::size_t i = m_EpisodeCoroutineList.size(); i-- > 0;) {
        if (i >= m_EpisodeCoroutineList.size() || !match(m_EpisodeCoroutineList[i]))
            continue;
        // Moved out and erased before it is stopped, so a kill step that kills again does not meet
        // the same entry.
        EpisodeCoroutine entry = std::move(m_EpisodeCoroutineList[i]);
        m_EpisodeCoroutineList.erase(m_EpisodeCoroutineList.begin() + static_cast<std::ptrdiff_t>(i));
        entry.Coroutine.Stop();
        entry.OnKill();
    }
}

void EpisodeManager::KillCoroutine(const Handle<SceneObject>& target, EpisodeCoroutine::Type type) {
    KillWhere(
        [&](const EpisodeCoroutine& entry) { return entry.ToSceneObject == target && entry.CoroutineType == type; });
}

void EpisodeManager::KillCoroutine(const EpisodeCommandBase& command) {
    // Compares addresses: only routines started by this very command object match, not those of
    // another command of the same type.
    KillWhere([&](const EpisodeCoroutine& entry) { return entry.FromCommand.Get() == &command; });
}

void EpisodeManager::KillAllCoroutine() {
    KillWhere([](const EpisodeCoroutine&) { return true; });
    m_EpisodeCoroutineList.clear();
}

} // namespace Velk
