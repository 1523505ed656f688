/*
 * Takes one requested episode from script to end in two routines that meet through m_State and
 * m_First: Load unpacks the commands and lets them load side by side, while Play fades, waits for
 * that result and runs the screens. Play may start before loading is over, since it polls the
 * state and the failure flag. Chained episodes go through the same loading steps inside
 * PlayScreens and replace m_Episode one after another. Kill sets a flag and closes an open screen;
 * the play routine notices and still runs its own clean-up to Complete.
 */
#include "episode/EpisodeDirector.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "app/utility/diagnostics/VelkLog.h"
#include "engine/scene/SceneObject.h"
#include "episode/Episode.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/EpisodeScene.h"
#include "episode/EpisodeTransition.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeGraphicsController3D.h"
#include "framework/logging/LogContext.h"

namespace Velk {
namespace {

[[maybe_unused]] Logging::LogContext& Log() {
    return VelkLog::System();
}

/// The routines of one step of a script's commands that have not ended.
class LoadCounter final : public Object {
public:
    int32_t running = 0;
};

/// Counts a routine down however it ends: at its end, stopped, or by an error.
struct LoadGuard {
    Ptr<LoadCounter> counter;
    ~LoadGuard() { --counter->running; }
};

Routine CountedStep(Routine step, Ptr<LoadCounter> counter) {
    // The guard lives in the coroutine's frame, so its destructor also runs when the routine is
    // stopped and the frame destroyed midway. Without it the waiting routine would never see zero.
    const LoadGuard guard{std::move(counter)};
    co_await step;
}

// An empty result means playable. The empty check has to come first, because front() on an empty
// list is undefined.
std::string CheckPlayable(const EpisodeCommands& commands) {
    if (commands.empty())
        return "its script holds no command";
    if (!commands.front().As<EpisodeTypeEpisodeCommand>())
        return "its script does not begin with the header";
    return {};
}

/// The units that wait off the field stay hidden, whatever the snapshot says.
void HideSubUnits() {
    const Ptr<PlayerUnitSet> party = CharacterManager::IsValid() ? CharacterManager::I()->PlayerUnitSet() : nullptr;
    if (!party)
        return;
    for (const Ptr<PlayerUnit>& unit : {party->Sub1PlayerUnit(), party->Sub2PlayerUnit()})
        if (unit && unit->Player)
            unit->Player->GetSceneObject()->SetActive(false);
}

} // namespace

EpisodeDirector::EpisodeDirector(Handle<Component> manager, std::string episodeName,
                                 std::optional<std::vector<Ptr<Object>>> preloadParams)
    : m_Manager(std::move(manager)), m_EpisodeName(std::move(episodeName)), m_PreloadParams(std::move(preloadParams)) {}

void EpisodeDirector::Fail(const std::string& why) {
    // exchange sets the flag and returns its old value, so only the first reason is logged.
    if (std::exchange(m_IsFailed, true))
        return;
    VELK_LOG_ERROR(Log(), "[Episode] The episode {0} cannot be played: {1}", m_EpisodeName, why);
}

void EpisodeDirector::Load(Ptr<IEpisodeCommandUnpacker> unpacker, Action<> onComplete) {
    if (m_State != EpisodeState::None)
        return;
    if (CharacterManager::IsValid())
        CharacterManager::I()->SetEnableAllCharacterPhysics(false);
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->Refresh();
    const auto loaded = Make<Loaded>();
    // The lambda captures nothing and takes all it needs as parameters: those are copied into the
    // coroutine's frame, while captures would stay in the closure object, which is gone once Load
    // returns.
    const auto load = [](Ptr<EpisodeDirector> self, Ptr<IEpisodeCommandUnpacker> unpacker, Ptr<Loaded> loaded,
                         Action<> onComplete) -> Routine {
        co_await self->PreLoadInternal(std::move(unpacker), loaded);
        if (loaded->failure.empty())
            self->m_First = loaded;
        else
            self->Fail(loaded->failure);
        onComplete();
    };
    m_Manager->StartRoutine(load(this, std::move(unpacker), loaded, std::move(onComplete)));
}

Routine EpisodeDirector::PreLoadInternal(Ptr<IEpisodeCommandUnpacker> unpacker, Ptr<Loaded> loaded) {
    // A failure leaves the state at StartLoad, so waiting for FinishLoad alone would hang; callers
    // look at the failure text as well.
    m_State = EpisodeState::StartLoad;
    const Ptr<Future<EpisodeCommands>> script = unpacker->Unpack();
    co_await script;
    if (!script->Succeeded()) {
        loaded->failure = "its script did not load: " + script->GetError().Message();
        co_return;
    }
    loaded->commands = script->GetValue();
    loaded->failure = CheckPlayable(loaded->commands);
    if (!loaded->failure.empty())
        co_return;
    co_await LoadAsset(loaded);
    m_State = EpisodeState::FinishLoad;
}

Routine EpisodeDirector::LoadAsset(Ptr<Loaded> loaded) {
    const auto resource = Make<EpisodeResource>(m_Manager);
    const auto counter = Make<LoadCounter>();
    for (const Ptr<EpisodeCommandBase>& command : loaded->commands) {
        if (!command)
            continue;
        // Counted before the start, because the first step may already run, and end, inside
        // StartRoutine; the count so never drops below zero. With three commands of which one is
        // null, two are counted, and the wait below ends when both guards have run.
        ++counter->running;
        // The values stay with the director, so the commands of chained episodes receive them too.
        if (m_PreloadParams)
            if (auto* preload = dynamic_cast<IEpisodePreloadProcess*>(command.Get()))
                preload->PreLoadProcess(*m_PreloadParams);
        m_Manager->StartRoutine(LoadCommand(command, resource, counter));
    }
    co_await WaitUntil([counter] { return counter->running < 1; });
    co_await resource->InstantiateReservedCharacters();
    // Handed over last: a load that failed before this step leaves the resource null.
    loaded->resource = resource;
}

Routine EpisodeDirector::LoadCommand(Ptr<EpisodeCommandBase> command, Ptr<EpisodeResource> resource,
                                     Ptr<Object> running) {
    // The counter arrives as a plain Object because its type is local to this source file and the
    // header cannot name it.
    const LoadGuard guard{running.As<LoadCounter>()};
    co_await command->Load(std::move(resource));
}

// Returns when the last exit step has ended. The episode's resource is not released here; the
// caller does that afterwards, when no command uses it any more.
Routine EpisodeDirector::ExitUnshown(Ptr<Episode> episode) {
    const auto parameter = Make<ExitParameter>(episode, nullptr, nullptr);
    const auto counter = Make<LoadCounter>();
    for (const Ptr<EpisodeCommandBase>& command : episode->Commands) {
        if (!command)
            continue;
        ++counter->running;
        episode->Manager->StartRoutine(CountedStep(command->Exit(parameter), counter));
    }
    co_await WaitUntil([counter] { return counter->running < 1; });
}

Routine EpisodeDirector::Play(Ptr<EpisodeParameter> parameter, Action<> afterStartFade) {
    // This first snapshot is the one applied at the end when the start transition is None, since
    // nothing is hidden here then.
    CharacterActiveStateSnapshot snapshot =
        CharacterManager::IsValid() ? CharacterManager::I()->TakeActiveStateSnapshot() : CharacterActiveStateSnapshot();
    co_await StartFadeEpisode(parameter);
    // The field's characters are read in the same frame as they are hidden: one that came onto the field while the
    // fade ran (a boss that pops behind its prologue) is shown again with the others when the episode ends.
    if (parameter->Transition.StartTransitionType != EpisodeTransitionType::None && CharacterManager::IsValid()) {
        snapshot = CharacterManager::I()->TakeActiveStateSnapshot();
        CharacterManager::I()->SetActiveAllCharacter(false);
    }
    afterStartFade();
    // Relies on the order of the enum: StartLoad (1) keeps waiting, FinishLoad (2) passes. The
    // flag ends the wait for an episode that will never reach 2.
    co_await WaitUntil([this] { return m_State >= EpisodeState::FinishLoad || m_IsFailed; });
    co_await parameter->InvokeBeforeEpisode();
    const auto graphics = Make<EpisodeGraphicsController3D>();
    if (!m_IsFailed) {
        m_Episode = Make<Episode>(m_Manager, parameter, m_First->commands, m_First->resource);
        m_First = nullptr;
        graphics->ChangeGraphicsSetting(*m_Episode);
        co_await PlayScreens(parameter);
        const auto after = Make<EpisodeAfterParam>();
        after->AssetName = parameter->AssetName;
        after->PlayedEpisode = m_Episode;
        co_await parameter->InvokeAfterEpisode(after);
        // The after-episode step can ask to keep the fade but cannot withdraw what the episode
        // asked for.
        m_Episode->ImmediateKeepFade = m_Episode->ImmediateKeepFade || after->Episode.ImmediateKeepFade;
    }
    // The order matters from here: the snapshot may show the waiting units, so they are hidden
    // after it is applied, and all of it happens before the end transition uncovers the field.
    ReleaseAssets();
    snapshot.Apply();
    HideSubUnits();
    if (CharacterManager::IsValid())
        CharacterManager::I()->SetEnableAllCharacterPhysics(true);
    co_await EndFadeEpisode(m_Episode, parameter->Transition.EndTransitionType);
    graphics->ResetGraphicsSetting();
    // Set last, because KillRoutine polls for it: its callback then runs after the end transition.
    m_State = EpisodeState::Complete;
}

Routine EpisodeDirector::PlayScreens(Ptr<EpisodeParameter> parameter) {
    while (true) {
        // Set before the dispatch, and again for each chained episode, so that a waiting kill
        // knows there is a screen to close.
        m_State = EpisodeState::StartEpisodeScene;
        OpenScene(m_Episode);
        co_await WaitUntil([this] { return m_Episode->IsPlayEnd(); });
        m_State = EpisodeState::FinishEpisodeScene;
        const Ptr<GoToNextEpisodeEpisodeCommand> next = m_Episode->Status->NextEpisodeEpisodeCommand;
        if (!next || m_IsKill)
            co_return;
        // The episode just shown gives up its assets before the next one loads, so the two sets
        // are not held together.
        ReleaseAssets();
        const Ptr<IEpisodeCommandUnpacker> unpacker = next->CreateUnpacker();
        const Ptr<EpisodeParameter> nextParameter = next->CreateParameter();
        const auto loaded = Make<Loaded>();
        co_await PreLoadInternal(unpacker, loaded);
        if (!loaded->failure.empty()) {
            VELK_LOG_ERROR(Log(), "[Episode] The episode {0} chains {1}, which cannot be played: {2}",
                           parameter->AssetName, next->EpisodeName, loaded->failure);
            co_return;
        }
        const auto episode = Make<Episode>(m_Manager, nextParameter, loaded->commands, loaded->resource);
        // A kill asked for while the next one loaded: it opens no screen, and its commands give back what their loads
        // took, as when its screen closes.
        if (m_IsKill) {
            co_await ExitUnshown(episode);
            if (loaded->resource)
                loaded->resource->ReleaseAllAsset();
            co_return;
        }
        // Replaced only once the next episode is ready. If the chain breaks off earlier, the
        // after-episode step and the end transition still work with the last episode shown.
        m_Episode = episode;
    }
}

void EpisodeDirector::ReleaseAssets() const {
    if (m_Episode && m_Episode->Resource)
        m_Episode->Resource->ReleaseAllAsset();
}

void EpisodeDirector::OpenScene(const Ptr<Episode>& episode) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    if (!scenes || !scenes->Dispatch(GameCommonScene::OPEN_EPISODE, Value(episode))) {
        VELK_LOG_ERROR(Log(), "[Episode] No scene opens the screen of the episode {0}", episode->Parameter->AssetName);
        // Without a screen nothing else would end this episode, so it is marked as over and the
        // wait in PlayScreens goes on.
        episode->SetIsPlayEnd(true);
    }
}

void EpisodeDirector::CloseScene() {
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(EpisodeScene::EventName(EpisodeScene::Event::CompleteEpisode));
}

Routine EpisodeDirector::StartFadeEpisode(Ptr<EpisodeParameter> parameter) {
    co_await EpisodeTransition::Run(
        EpisodeTransition::CreateTransition(parameter->Transition.StartTransitionType, true));
}

// The episode's own end type wins over the fallback, which serves when no episode was created
// because loading failed. With IsExitKeepFade no transition runs at all.
Routine EpisodeDirector::EndFadeEpisode(Ptr<Episode> episode, EpisodeTransitionType fallback) {
    EpisodeTransitionType type = fallback;
    if (episode && episode->Status) {
        if (UIManager::IsValid() && UIManager::I()->Fade())
            UIManager::I()->Fade()->SetIsFadeOutKeep(episode->IsKeepFade());
        if (episode->EpisodeSetting()->IsExitKeepFade)
            co_return;
        type = episode->Status->TransitionParam.EndTransitionType;
    }
    co_await EpisodeTransition::Run(EpisodeTransition::CreateTransition(type, false));
}

void EpisodeDirector::Kill(Action<> onKilled) {
    // A repeated request calls back at once and does not wait for the first one to finish.
    if (m_IsKill) {
        onKilled();
        return;
    }
    m_Manager->StartRoutine(KillRoutine(std::move(onKilled)));
}

Routine EpisodeDirector::KillRoutine(Action<> onKilled) {
    const EpisodeState state = m_State;
    m_IsKill = true;
    // The screen is already gone, so there is nothing to close; PlayScreens reads the flag before
    // it would open another.
    if (state == EpisodeState::FinishEpisodeScene) {
        onKilled();
        co_return;
    }
    // A kill during the first load or the start fade waits for the first screen to open and then
    // closes it. During a chained load no further screen opens, so the wait ends at Complete.
    co_await WaitUntil(
        [this] { return m_State == EpisodeState::StartEpisodeScene || m_State == EpisodeState::Complete; });
    if (m_State == EpisodeState::StartEpisodeScene)
        CloseScene();
    co_await WaitUntil([this] { return m_State == EpisodeState::Complete; });
    onKilled();
}

} // namespace Velk
