/*
 * Supplies the common machinery under the episode commands: access to the episode's shared state,
 * default steps that do nothing, and the completion flag. Execute and SkipProcess share that flag,
 * so a command that ran to its end is not completed again. Routines go through the episode
 * manager, and events through the scene manager, each checked for existence first.
 */
#include "episode/EpisodeCommandBase.h"

#include "app/scenes/AppGameSceneManager.h"
#include "episode/Episode.h"
#include "episode/EpisodeManager.h"

namespace Velk {

VELK_REGISTER(EpisodeCommandBase) {}

const Ptr<EpisodeParameter>& EpisodeScreens::Parameter() const {
    return episode->Parameter;
}

// Needs an episode that has a status; there is no check for none.
EpisodeStatus& EpisodeScreens::Status() const {
    return *episode->Status;
}

const Ptr<EpisodeResource>& EpisodeScreens::Resource() const {
    return episode->Resource;
}

bool ExecuteParameter::IsAlreadyRead() const {
    return Parameter()->IsAlreadyRead;
}

int32_t ExecuteParameter::TapCount() const {
    return episode->TapCount();
}

bool ExecuteParameter::CanSkip() const {
    return Parameter()->CanSkip;
}

// The flag is set only after the awaited step ends, so a routine stopped halfway leaves it false
// and SkipProcess still completes the command.
Routine EpisodeCommandBase::Execute(Ptr<ExecuteParameter> parameter) {
    co_await DoExecute(std::move(parameter));
    m_IsCompleteExecute = true;
}

Routine EpisodeCommandBase::Exit(Ptr<ExitParameter> parameter) {
    co_await DoExit(std::move(parameter));
}

// A second call returns false, because the first has set the flag.
bool EpisodeCommandBase::SkipProcess(Ptr<ExecuteParameter> parameter) {
    if (m_IsCompleteExecute)
        return false;
    DoComplete(std::move(parameter));
    m_IsCompleteExecute = true;
    return true;
}

Routine EpisodeCommandBase::DoLoad(Ptr<EpisodeResource>) {
    return {};
}

Routine EpisodeCommandBase::DoEnter(Ptr<EnterParameter>) {
    return {};
}

Routine EpisodeCommandBase::DoExecute(Ptr<ExecuteParameter>) {
    return {};
}

Routine EpisodeCommandBase::DoExit(Ptr<ExitParameter>) {
    return {};
}

void EpisodeCommandBase::DoComplete(Ptr<ExecuteParameter>) {}

// Process has finished before the empty routine is returned, so nothing is left to wait for.
Routine InstantEpisodeCommandBase::DoExecute(Ptr<ExecuteParameter> parameter) {
    Process(*parameter);
    return {};
}

void InstantEpisodeCommandBase::DoComplete(Ptr<ExecuteParameter> parameter) {
    Process(*parameter);
}

// Without a manager the routine is dropped unstarted, onKill is not run and the handle is empty.
RoutineHandle EpisodeCommandBase::StartCoroutine(Routine routine, const Handle<SceneObject>& target,
                                                 EpisodeCoroutine::Type type, Action<> onKill) {
    if (!EpisodeManager::IsValid())
        return {};
    return EpisodeManager::I()->StartCoroutine(std::move(routine), this, target, type, std::move(onKill));
}

void EpisodeCommandBase::KillCoroutine(const Handle<SceneObject>& target, EpisodeCoroutine::Type type) {
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->KillCoroutine(target, type);
}

void EpisodeCommandBase::KillCoroutine(const EpisodeCommandBase& command) {
    if (EpisodeManager::IsValid())
        EpisodeManager::I()->KillCoroutine(command);
}

// False also when there is no scene manager.
bool EpisodeCommandBase::Dispatch(const Value& eventValue, const Value& parameter) {
    const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I();
    return scenes && scenes->Dispatch(eventValue, parameter);
}

} // namespace Velk
