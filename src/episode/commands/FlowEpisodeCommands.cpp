/*
 * Carries out the commands that steer an episode as a whole: its camera, its summary, its pauses
 * and the episode that follows. To chain a next episode, the enter step puts a pointer to the
 * command into the shared EpisodeStatus and copies what it needs from the running request.
 * CreateParameter builds on those copies, so it is to be called after the enter step; a skip takes
 * the pointer out again.
 */
#include "episode/commands/FlowEpisodeCommands.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeManager.h"
#include "episode/script/EpisodeScriptUnpacker.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(EpisodeTypeEpisodeCommand) {
    VELK_FIELDS(EpisodeType, IsExitKeepFade, ExitCameraDuration, Title, AutoLocation, IsDisableSkip, ShadowSetting);
}
VELK_REGISTER(GoToNextEpisodeEpisodeCommand) {
    VELK_FIELDS(EpisodeName, IsOverrideTransitionNextEpisodeStart, TransitionNextEpisodeStart,
                IsOverrideTransitionNextEpisodeEnd, TransitionNextEpisodeEnd);
}
VELK_REGISTER(SummaryEpisodeCommand) {
    VELK_FIELDS(Message);
}
VELK_REGISTER(WaitEpisodeCommand) {
    VELK_FIELDS(Time);
}
VELK_REGISTER(DummyEpisodeCommand) {
    VELK_FIELDS(Message);
}

// A camera that is already on is left as it is, and an episode of another type does not touch it.
Routine EpisodeTypeEpisodeCommand::DoEnter(Ptr<EnterParameter>) {
    if (EpisodeType == Episode::EpisodeType::Episode3D && CameraManager::IsValid())
        if (const Handle<Camera> camera = CameraManager::I()->MainCamera(); camera && !camera->IsEnabled())
            camera->SetEnabled(true);
    return {};
}

Routine GoToNextEpisodeEpisodeCommand::DoEnter(Ptr<EnterParameter> parameter) {
    EpisodeStatus& status = parameter->Status();
    m_Status = Weak<EpisodeStatus>(&status);
    status.NextEpisodeEpisodeCommand = this;
    m_IsAlreadyRead = parameter->Parameter()->IsAlreadyRead;
    // This episode's closing transition takes the same type that CreateParameter gives the next
    // one's opening, so the two match.
    if (IsOverrideTransitionNextEpisodeStart)
        status.TransitionParam.EndTransitionType = TransitionNextEpisodeStart;
    // This is the running request's name, which labels the next request; the script to play comes
    // from EpisodeName in CreateUnpacker.
    m_EpisodeName = parameter->Parameter()->AssetName;
    return {};
}

void GoToNextEpisodeEpisodeCommand::DoComplete(Ptr<ExecuteParameter>) {
    // The status is held weakly, so the command neither keeps it alive nor writes to one that has
    // gone.
    if (const Ptr<EpisodeStatus> status = m_Status.Pin())
        status->NextEpisodeEpisodeCommand = nullptr;
}

Ptr<EpisodeParameter> GoToNextEpisodeEpisodeCommand::CreateParameter() const {
    const auto next = Make<EpisodeParameter>(m_EpisodeName, m_IsAlreadyRead);
    const Ptr<EpisodeStatus> status = m_Status.Pin();
    // With no override and no status left to ask, the start falls back to a fade.
    const EpisodeTransitionType start = IsOverrideTransitionNextEpisodeStart ? TransitionNextEpisodeStart
                                        : status                             ? status->TransitionParam.EndTransitionType
                                                                             : EpisodeTransitionType::Fade;
    next->SetTransition(start,
                        IsOverrideTransitionNextEpisodeEnd ? TransitionNextEpisodeEnd : EpisodeTransitionType::Fade);
    return next;
}

Ptr<IEpisodeCommandUnpacker> GoToNextEpisodeEpisodeCommand::CreateUnpacker() const {
    return EpisodeManager::CreateUnpacker(EpisodeName);
}

Routine SummaryEpisodeCommand::DoEnter(Ptr<EnterParameter> parameter) {
    parameter->Status().Summary = Message;
    return {};
}

Routine WaitEpisodeCommand::DoExecute(Ptr<ExecuteParameter>) {
    co_await WaitRealSeconds(Time);
}

} // namespace Velk
