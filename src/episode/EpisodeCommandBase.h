#pragma once

#include "assets/AssetPathCategory.h"
#include "engine/core/Enum.h"
#include "engine/core/Recycled.h"
#include "engine/core/Value.h"

namespace Engine {
class SceneObject;
}

namespace Velk {

class Episode;
class EpisodeCommandBase;
class EpisodeParameter;
class EpisodeResource;
class EpisodeStatus;
class EpisodeTalkView;
class UIEpisode;

/// A routine that a command started on a target through StartCoroutine, so that a later command can stop it.
struct EpisodeCoroutine {
    /// What the routine does to its target: commands that move, turn, aim or animate a target stop the routines of
    /// their kind on it before they start their own.
    VELK_MEMBER_ENUM(Type, Move = 0, Rotate = 1, LookAt = 2, Animation = 3);

    RoutineHandle Coroutine;
    Weak<EpisodeCommandBase> FromCommand;
    Handle<SceneObject> ToSceneObject;
    Type CoroutineType = Type::Move;
    /// Run when the routine is killed, also when it had ended already: where the command puts its effect in its end
    /// state.
    Action<> OnKill;
    /// Tells the entries apart while the registry changes under a starting routine.
    uint64_t Serial = 0;
};

/// The screens that a step of a command may reach, as its context records give them.
class EpisodeScreens : public Object {
public:
    EpisodeScreens(Ptr<Episode> episode, Handle<UIEpisode> ui, Handle<EpisodeTalkView> view)
        : episode(std::move(episode)), UI(std::move(ui)), View(std::move(view)) {}

    const Ptr<EpisodeParameter>& Parameter() const;
    EpisodeStatus& Status() const;
    const Ptr<EpisodeResource>& Resource() const;
    /// The screen's main UI as a T, or none when it is another: the 3D screen's on a 2D episode.
    template <class T>
    Handle<T> GetUI() const {
        return UI.template As<T>();
    }

    Ptr<Episode> episode;
    /// The episode screen's main UI.
    Handle<UIEpisode> UI;
    /// The 2D talk view; none in a 3D episode.
    Handle<EpisodeTalkView> View;
};

/// What a command's step of load, enter, execute, complete and exit is given. Each holds references and owns nothing;
/// the player makes them.
class EpisodeCommandBaseAbstract : public Object, public Recycled {
public:
    class EnterParameter final : public EpisodeScreens {
    public:
        using EpisodeScreens::EpisodeScreens;
    };

    class ExitParameter final : public EpisodeScreens {
    public:
        using EpisodeScreens::EpisodeScreens;
    };

    /// The player makes two: the playing one (IsSkip false), given to every execute step and to the completions that
    /// a block break point causes, and the skipping one (IsSkip true), given to the completions when the episode
    /// closes. SkipAll is true in both.
    class ExecuteParameter final : public EpisodeScreens {
    public:
        ExecuteParameter(Ptr<Episode> episode, Handle<UIEpisode> ui, Handle<EpisodeTalkView> view, bool isSkip)
            : EpisodeScreens(std::move(episode), std::move(ui), std::move(view)), IsSkip(isSkip) {}

        bool IsAlreadyRead() const;
        /// The player's taps on the episode screen so far.
        int32_t TapCount() const;
        bool CanSkip() const;
        /// Whether the player has tapped since the count was `previous`: how a message waits for a tap.
        bool CheckChangeTapCount(int32_t previous) const { return TapCount() != previous; }

        bool IsSkip = false;
        bool SkipAll = true;
    };

    /// Set once the execute step has run to its end or was completed early; never cleared.
    bool IsCompleteExecute() const { return m_IsCompleteExecute; }

protected:
    virtual Routine DoLoad(Ptr<EpisodeResource> resource) = 0;
    virtual Routine DoEnter(Ptr<EnterParameter> parameter) = 0;
    virtual Routine DoExecute(Ptr<ExecuteParameter> parameter) = 0;
    virtual Routine DoExit(Ptr<ExitParameter> parameter) = 0;
    virtual void DoComplete(Ptr<ExecuteParameter> parameter) = 0;

    bool m_IsCompleteExecute = false;
};

using EnterParameter = EpisodeCommandBaseAbstract::EnterParameter;
using ExecuteParameter = EpisodeCommandBaseAbstract::ExecuteParameter;
using ExitParameter = EpisodeCommandBaseAbstract::ExitParameter;

/// The base of every episode command. A command is made by the script's reader from its class name, gets its script
/// fields by name (registered fields: one a script leaves out keeps the value that making the command gave it), and
/// is then driven by the player through its steps, each once:
///
/// 1. Load, before the episode's screen exists: all commands' loads run side by side, and loading ends when all have.
///    A command registers what it needs in the resource and may wait for it; it touches neither stage nor UI.
/// 2. Enter, once the screen has loaded its UI: all side by side, and the screen waits for all of them.
/// 3. Execute, in script order, one at a time: the next starts when this one's routine ends, or at once when
///    GetImmediateFlag is true, and then this one runs on beside the next. A routine that ends at its first step
///    costs no frame.
/// 4. Complete (DoComplete), through SkipProcess, only for a command whose execute step has not run to its end when
///    the episode closes, in script order, also one that never started; or, with the playing parameter, for an
///    earlier command still running when a command whose IsBlockBreakPoint is true has executed. It must put the
///    command's effect at once into the state that a full execution would have left.
/// 5. Exit, when the screen closes, after the completions: all side by side; right after all have started, every
///    routine registered through StartCoroutine is killed.
///
/// The defaults do nothing and end at their first step.
class EpisodeCommandBase : public EpisodeCommandBaseAbstract {
public:
    Routine Load(Ptr<EpisodeResource> resource) { return DoLoad(std::move(resource)); }
    Routine Enter(Ptr<EnterParameter> parameter) { return DoEnter(std::move(parameter)); }
    /// Steps DoExecute's routine, which it makes at its first step, and marks the command complete when it ends.
    Routine Execute(Ptr<ExecuteParameter> parameter);
    Routine Exit(Ptr<ExitParameter> parameter);
    /// DoComplete, whether or not the command has executed.
    void Complete(Ptr<ExecuteParameter> parameter) { DoComplete(std::move(parameter)); }
    /// Completes a command whose execute step has not run to its end, and marks it so; false, doing nothing, for one
    /// that has.
    bool SkipProcess(Ptr<ExecuteParameter> parameter);

    /// The next command starts at once, beside this one.
    virtual bool GetImmediateFlag() const { return false; }
    /// Once this has executed, the earlier commands still running are stopped and completed. No command class of the
    /// game sets it.
    virtual bool IsBlockBreakPoint() const { return false; }

protected:
    Routine DoLoad(Ptr<EpisodeResource> resource) override;
    Routine DoEnter(Ptr<EnterParameter> parameter) override;
    Routine DoExecute(Ptr<ExecuteParameter> parameter) override;
    Routine DoExit(Ptr<ExitParameter> parameter) override;
    void DoComplete(Ptr<ExecuteParameter> parameter) override;

    /// Starts the routine on the episode manager, registered with this command, its target and its kind.
    RoutineHandle StartCoroutine(Routine routine, const Handle<SceneObject>& target, EpisodeCoroutine::Type type,
                                 Action<> onKill = {});
    /// Kills the registered routines of that target and kind, newest first.
    void KillCoroutine(const Handle<SceneObject>& target, EpisodeCoroutine::Type type);
    /// Kills the registered routines that this command started, newest first.
    void KillCoroutine(const EpisodeCommandBase& command);
    /// Dispatches a scene event down the stack, as commands reach the episode screen (EpisodeScene::Event).
    static bool Dispatch(const Value& eventValue, const Value& parameter = {});

private:
    VELK_REFLECT(EpisodeCommandBase);
};

/// A command whose execute step ends at once having done what its completion does: both do Process.
class InstantEpisodeCommandBase : public EpisodeCommandBase {
protected:
    Routine DoExecute(Ptr<ExecuteParameter> parameter) final;
    void DoComplete(Ptr<ExecuteParameter> parameter) final;
    /// The command's whole effect, put at once into its end state.
    virtual void Process(const ExecuteParameter& parameter) const = 0;
};

/// A command that takes values given with a preload request, before its load.
class IEpisodePreloadProcess {
public:
    virtual ~IEpisodePreloadProcess() = default;
    virtual void PreLoadProcess(const std::vector<Ptr<Object>>& preloadValues) = 0;
};

/// A command that can name the assets it needs ahead of play. The player does not ask.
class IHasLoadAsset {
public:
    virtual ~IHasLoadAsset() = default;
    virtual std::vector<AssetPath::AssetPathData> GetPathData() const = 0;
};

} // namespace Velk
