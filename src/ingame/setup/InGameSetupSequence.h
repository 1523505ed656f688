#pragma once

#include "data/RecordsFwd.h"
#include "ingame/flow/InGameManager.h"

namespace Velk {
class DungeonGenerateInfoData;
}

namespace Velk {

class InGameSetupSequence;

/// One step of a map's set-up. The processes of a stage run side by side; the next stage starts when all have
/// completed.
class InGameSetupBase : public Object {
public:
    bool Completed() const { return m_Completed; }

    /// Runs `Process` to its end, then sets `Completed`; if it raises, logs the error once and opens the
    /// back-to-title dialog, leaving `Completed` unset.
    Routine Execute();
    /// Ends at once when completed, else once it is.
    Routine WaitForCompletion();
    /// Undoes what the process left, before the next sequence's stages run; nothing by default.
    virtual Routine Teardown(const std::vector<std::vector<Ptr<InGameSetupBase>>>& nextStages);

protected:
    virtual Routine Process() = 0;

private:
    bool m_Completed = false;
};

/// What the quest runtime hands the QuestResult state: its back-home handler and the completed quest's ids.
class InGameQuestResultParam final : public Object {
public:
    Action<> onExitResultBackHome;
    int32_t departureQuestId = 0;
    uint64_t shrineGimmickId = 0;
};

/// The ordered stages that build one map. Built once per map change and run by the Setup state.
class InGameSetupSequence final : public Object {
public:
    using Stage = std::vector<Ptr<InGameSetupBase>>;

    explicit InGameSetupSequence(InGameMode mode = InGameMode::Single) : GameMode(mode) {}

    /// Appends one stage.
    void AddProcesses(Stage setupProcesses);
    /// True when every process of the stage has completed; an empty stage has.
    static bool AllProcessCompleted(const Stage& setups);
    /// Calls each process's teardown in stage and array order, waiting for those that ask for it.
    Routine Teardown(Ptr<InGameSetupSequence> nextSetupSequence);
    /// Runs the stages after the previous sequence's teardown; ends when the last stage has completed.
    Routine Process(Handle<InGameManager> manager, Ptr<InGameSetupSequence> prevSetup);
    const std::vector<Stage>& Stages() const { return m_SetupProcesses; }

    /// The sequence of each kind of map.
    static Ptr<InGameSetupSequence> CreateSingleHome(bool playBgm);
    static Ptr<InGameSetupSequence> CreateSingleFieldQuest(
        bool playBGM, std::vector<Ptr<UnitAdditionalDataModel>> unitAdditionalData);
    static Ptr<InGameSetupSequence> CreateSingleEnteringMap(
        std::vector<Ptr<UnitAdditionalDataModel>> unitAdditionalData);
    static Ptr<InGameSetupSequence> CreateSingleDungeonQuest(
        bool playBGM, std::vector<Ptr<UnitAdditionalDataModel>> unitAdditionalData);
    static Ptr<InGameSetupSequence> CreateSingleDungeonQuestNextLayout(Ptr<DungeonGenerateInfoData> nextLayoutInfo,
                                                                       bool playBGM);
    static Ptr<InGameSetupSequence> CreateSingleEmptyMap();
    /// A dungeon quest is first entered across its entering map, unless that performance has played already.
    static bool IsEnteringAcrossDue(const MapTransitionInfo& transitionInfo);

    InGameMode GameMode = InGameMode::Single;
    /// True until the last stage has completed.
    bool Processing = true;
    /// While set the runner waits before the teardown and the first stage.
    bool Wait = false;
    /// Only the entering-map sequence; handed to the Start state.
    bool IsEnteringMap = false;

private:
    Routine ProcessSequencialSetup(Handle<InGameManager> manager, Ptr<InGameSetupSequence> prevSetup);
    Routine ProcessParallelSetup(Handle<InGameManager> manager, Stage setups);

    std::vector<Stage> m_SetupProcesses;
};

} // namespace Velk
