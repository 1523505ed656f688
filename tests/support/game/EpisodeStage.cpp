/*
 * Gives tests a stage on which episodes play with probe commands. EpisodeStage creates the episode
 * manager, a holder on which routines run, and a scene that opens an episode when the open event
 * reaches it. Play hands the manager an unpacker through PreLoad and then starts the manager's
 * routine on the holder. The probes write their phases to one shared log, which a process reset
 * clears, while the stage collects the names of completed and failed episodes.
 */
#include "support/game/EpisodeStage.h"

#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "engine/core/Error.h"
#include "engine/core/ProcessReset.h"
#include "engine/scene/SceneObject.h"
#include "episode/EpisodeScene.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/stage/EpisodeLayoutHelper.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"

namespace Velk {

bool EpisodeStageScene::Open(const Value& episode) {
    Push<EpisodeScene>(episode);
    return true;
}

// Routes the open event to Open, which is how an event sent with Dispatch ends in an EpisodeScene
// on the stack.
VELK_REGISTER(EpisodeStageScene) {
    VELK_SCENE_EVENT(GameCommonScene::OPEN_EPISODE, Open);
}

/// Where a caller's routine runs.
class RoutineHolder final : public Component {
    VELK_REFLECT(RoutineHolder);
};

VELK_REGISTER(RoutineHolder) {}

VELK_REGISTER(ProbeEpisodeCommand) {
    VELK_FIELDS(Name, ExecuteFrames, WaitForTap, Forever, LoadFrames, Immediate, BlockBreak);
}

// One log serves all probes, so its entries keep the order in which the phases of different probes
// ran. Being a local static, it is built on first use and exists whenever the reset callback below
// clears it.
StepLog& ProbeEpisodeCommand::Log() {
    static StepLog log;
    return log;
}

namespace {
const ProcessReset reset([] { ProbeEpisodeCommand::Log().clear(); });
} // namespace

// Keeps only the number of values, not the values themselves.
void ProbeEpisodeCommand::PreLoadProcess(const std::vector<Ptr<Object>>& preloadValues) {
    m_PreloadValues = preloadValues.size();
}

// Logged before the waiting starts, so a load still under way is already in the log.
Routine ProbeEpisodeCommand::DoLoad(Ptr<EpisodeResource>) {
    Log().push_back("load " + Name);
    for (int32_t i = 0; i < LoadFrames; ++i)
        co_await NextFrame();
}

Routine ProbeEpisodeCommand::DoEnter(Ptr<EnterParameter>) {
    Log().push_back("enter " + Name);
    co_return;
}

// Writes "execute" on the way in and "executed" only after every wait has ended, so a missing
// second entry tells that the routine was still waiting or was stopped. The waits come one after
// another: the tap, then Forever, which does not end by itself, then the frames.
Routine ProbeEpisodeCommand::DoExecute(Ptr<ExecuteParameter> parameter) {
    // A local of the coroutine, so this reference to the token goes away when the routine finishes
    // or is destroyed.
    const Ptr<Object> token = Make<Object>();
    m_ExecuteToken = token;
    Log().push_back("execute " + Name);
    onExecute(parameter);
    if (WaitForTap) {
        // Read after onExecute, so that the wait compares against the count as it stands then. The
        // lambda may capture by reference because these locals live in the coroutine for as long
        // as it waits.
        const int32_t taps = parameter->TapCount();
        co_await WaitUntil([&] { return parameter->CheckChangeTapCount(taps); });
    }
    if (Forever)
        co_await WaitUntil([] { return false; });
    for (int32_t i = 0; i < ExecuteFrames; ++i)
        co_await NextFrame();
    Log().push_back("executed " + Name);
}

Routine ProbeEpisodeCommand::DoExit(Ptr<ExitParameter> parameter) {
    Log().push_back("exit " + Name);
    onExit(parameter);
    co_return;
}

void ProbeEpisodeCommand::DoComplete(Ptr<ExecuteParameter> parameter) {
    // A probe named A writes "complete A skipping" or "complete A playing".
    Log().push_back("complete " + Name + (parameter->IsSkip ? " skipping" : " playing"));
}

// The future is already settled when it is returned: an empty m_Failure delivers the commands, and
// any other text becomes the message of an IoException.
Ptr<Future<EpisodeCommands>> ProbeUnpacker::Unpack() {
    const auto commands = Make<Future<EpisodeCommands>>();
    if (m_Failure.empty())
        commands->Success(m_Commands);
    else
        commands->Fail(IoException(m_Failure));
    return commands;
}

// The requested name is ignored, so whichever script is asked for unpacks to a header with no
// commands after it.
void PlayEveryEpisodeAsHeaderOnly(const Handle<EpisodeManager>& manager) {
    manager->SetScriptSource({manager, [](std::string) -> Ptr<IEpisodeCommandUnpacker> {
                                  return Make<ProbeUnpacker>(EpisodeStage::Script({}));
                              }});
}

EpisodeStage::EpisodeStage() {
    ::Testing::StartScreens();
    const Handle<SceneObject> object = SceneObject::Create("Episodes");
    object->AddComponent<EpisodeLayoutHelper>();
    manager = object->AddComponent<EpisodeManager>();
    holder = SceneObject::Create("Holder")->AddComponent<RoutineHolder>();
    // Both callbacks capture this, so the stage must stay where it is for as long as the
    // subscriptions live.
    m_Completed = manager->onCompleteEpisode.Subscribe([this](const std::string& name) { completed.push_back(name); });
    m_Failed = manager->onFailEpisode.Subscribe([this](const std::string& name) { failed.push_back(name); });
    AppGameSceneManager::I()->Push<EpisodeStageScene>();
    ::Testing::SettleScreens();
}

Ptr<ProbeEpisodeCommand> EpisodeStage::Probe(std::string name) {
    const auto probe = Make<ProbeEpisodeCommand>();
    probe->Name = std::move(name);
    return probe;
}

// The header goes in front and the probes follow in the order given, so two probes make three
// commands.
EpisodeCommands EpisodeStage::Script(std::vector<Ptr<ProbeEpisodeCommand>> probes, bool is3D) {
    EpisodeCommands commands{Header(is3D)};
    commands.insert(commands.end(), probes.begin(), probes.end());
    return commands;
}

Ptr<EpisodeTypeEpisodeCommand> EpisodeStage::Header(bool is3D) {
    const auto header = Make<EpisodeTypeEpisodeCommand>();
    header->EpisodeType = is3D ? Episode::EpisodeType::Episode3D : Episode::EpisodeType::Episode2D;
    return header;
}

Ptr<Episode> EpisodeStage::HeaderOnly(std::string name, Ptr<EpisodeResource> resource,
                                      Ptr<EpisodeTypeEpisodeCommand> header) {
    return Make<Episode>(nullptr, Make<EpisodeParameter>(std::move(name), false), EpisodeCommands{std::move(header)},
                         std::move(resource));
}

Ptr<EpisodeResource> EpisodeStage::Resources() {
    const Handle<SceneObject> host = SceneObject::Create("Host");
    host->AddComponent<EpisodeLayoutHelper>();
    return Make<EpisodeResource>(host->GetTransform().As<Component>());
}

Ptr<EpisodeParameter> EpisodeStage::Request(std::string name) {
    return Make<EpisodeParameter>(std::move(name), false);
}

// Adds callbacks that count the calls before an episode and collect what was played after it. Both
// return an empty routine and so add no waiting, and both capture this, so the stage has to
// outlive the request.
Ptr<EpisodeParameter> EpisodeStage::WatchedRequest(std::string name) {
    const Ptr<EpisodeParameter> request = Request(std::move(name));
    request->SetTransition(EpisodeTransitionType::Fade);
    request->OnBeforeEpisode({holder, [this](Ptr<EpisodeBeforeParam>) {
                                  ++befores;
                                  return Routine();
                              }});
    request->OnAfterEpisode({holder, [this](Ptr<EpisodeAfterParam> param) {
                                 afters.push_back(param->PlayedEpisode);
                                 return Routine();
                             }});
    return request;
}

RoutineHandle EpisodeStage::Play(const Ptr<EpisodeParameter>& parameter, const EpisodeCommands& commands) {
    return Play(parameter, Make<ProbeUnpacker>(commands));
}

RoutineHandle EpisodeStage::Play(const Ptr<EpisodeParameter>& parameter, Ptr<IEpisodeCommandUnpacker> unpacker) {
    // Has to come before Play and under the same asset name: this is where the manager gets the
    // unpacker, while its Play receives only the parameter.
    manager->PreLoad(parameter->AssetName, std::move(unpacker), {}, {});
    return holder->StartRoutine(manager->Play(parameter));
}

bool EpisodeStage::Dispatch(const std::string& event) {
    return AppGameSceneManager::I()->Dispatch(event);
}

} // namespace Velk
