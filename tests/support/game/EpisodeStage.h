#pragma once

#include "app/scenes/AppGameScene.h"
#include "episode/EpisodeCommandBase.h"
#include "episode/EpisodeManager.h"
#include "episode/EpisodeResource.h"
#include "episode/commands/FlowEpisodeCommands.h"
#include "episode/script/EpisodeScriptUnpacker.h"

namespace Velk {

/// What the probe commands did, one line a step: "load A", "execute B", "complete C skip"...
using StepLog = std::vector<std::string>;

/// A command for the player's tests that logs its steps and does what its fields say.
class ProbeEpisodeCommand final : public EpisodeCommandBase, public IEpisodePreloadProcess {
public:
    std::string Name;
    /// Frames that the execute step takes; with WaitForTap, until a tap; with Forever, until stopped.
    int32_t ExecuteFrames = 0;
    bool WaitForTap = false;
    bool Forever = false;
    int32_t LoadFrames = 0;
    bool Immediate = false;
    bool BlockBreak = false;
    /// Run as its execute step begins, and as its exit step begins.
    Action<Ptr<ExecuteParameter>> onExecute;
    Action<Ptr<ExitParameter>> onExit;

    bool GetImmediateFlag() const override { return Immediate; }
    bool IsBlockBreakPoint() const override { return BlockBreak; }
    /// Whether the execute routine's frame still lives: false once it has ended or was stopped and freed.
    bool IsExecuteAlive() const { return static_cast<bool>(m_ExecuteToken); }
    /// How many preload values it was handed; none before a preload that hands values.
    std::optional<std::size_t> PreloadValues() const { return m_PreloadValues; }

    static StepLog& Log();
    void PreLoadProcess(const std::vector<Ptr<Object>>& preloadValues) override;

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoEnter(Ptr<EnterParameter> parameter) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

private:
    VELK_REFLECT(ProbeEpisodeCommand);
    Weak<Object> m_ExecuteToken;
    std::optional<std::size_t> m_PreloadValues;
};

/// Commands from a list, or a failure.
class ProbeUnpacker final : public IEpisodeCommandUnpacker {
public:
    explicit ProbeUnpacker(EpisodeCommands commands) : m_Commands(std::move(commands)) {}
    explicit ProbeUnpacker(std::string failure) : m_Failure(std::move(failure)) {}
    Ptr<Future<EpisodeCommands>> Unpack() override;

private:
    EpisodeCommands m_Commands;
    std::string m_Failure;
};

/// A screen that answers OPEN_EPISODE as play does: it pushes the episode's screen. It stands for a field that is
/// already up, so it comes in without a fade: no screen before it faded out, as the boot screen's cover does in play.
class EpisodeStageScene final : public AppGameScene {
public:
    bool Open(const Value& episode);

private:
    FadeConfig GetFadeConfig() const override { return FadeConfig::NONE; }
    VELK_REFLECT(EpisodeStageScene);
};

/// Every episode that the manager is asked for plays a script of the header alone, whatever its name: for tests of
/// callers, which need its play and its end, not its content.
void PlayEveryEpisodeAsHeaderOnly(const Handle<EpisodeManager>& manager);

/// The client's scene stack with a stage below that answers OPEN_EPISODE as play does, and the episode manager.
class EpisodeStage {
public:
    EpisodeStage();

    /// The header (3D unless told otherwise), then probes named so.
    static EpisodeCommands Script(std::vector<Ptr<ProbeEpisodeCommand>> probes, bool is3D = true);
    /// A script's header, 3D unless told otherwise.
    static Ptr<EpisodeTypeEpisodeCommand> Header(bool is3D = true);
    /// The episode of a script of the header alone (a 3D one unless given), under the name, on the resources if any.
    static Ptr<Episode> HeaderOnly(std::string name, Ptr<EpisodeResource> resource = nullptr,
                                   Ptr<EpisodeTypeEpisodeCommand> header = Header());
    /// Resources on a host of their own that holds a layout helper, as the manager's object does.
    static Ptr<EpisodeResource> Resources();
    static Ptr<ProbeEpisodeCommand> Probe(std::string name);

    /// Preloads the commands under the name and starts the manager's Play of the request; its routine runs on a holder
    /// of its own.
    RoutineHandle Play(const Ptr<EpisodeParameter>& parameter, const EpisodeCommands& commands);
    RoutineHandle Play(const Ptr<EpisodeParameter>& parameter, Ptr<IEpisodeCommandUnpacker> unpacker);
    static Ptr<EpisodeParameter> Request(std::string name = "1_001_001_001");
    /// A request that fades, whose before step counts itself in `befores` and whose after step keeps the episode that
    /// it is given in `afters`.
    Ptr<EpisodeParameter> WatchedRequest(std::string name = "1_001_001_001");
    /// Dispatches the episode screen's event.
    static bool Dispatch(const std::string& event);

    Handle<EpisodeManager> manager;
    Handle<Component> holder;
    std::vector<std::string> completed;
    std::vector<std::string> failed;
    int befores = 0;
    std::vector<Ptr<Episode>> afters;

private:
    Subscription m_Completed;
    Subscription m_Failed;
};

} // namespace Velk
