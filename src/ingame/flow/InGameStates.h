#pragma once

#include "data/account/AccountEnums.h"
#include "framework/statemachine/State.h"
#include "ingame/flow/InGameStateManager.h"
#include "outgame/quests/result/QuestResultScene.h"

namespace Velk {

class InGameQuestResultParam;
class InGameSetupSequence;
class MapTransitionInfo;
class EpisodeAfterParam;

/// The base of the in-game states. Their long routines run on the in-game manager.
class InGameStateAbstract : public Nivora::StateMachine::State<InGameManager> {
public:
    /// Dispatches on the state's own machine; during a transition the event waits for it to end.
    void Dispatch(InGameStateEventType event, const Value& argument = {});

protected:
    /// Starts `routine` on the owner. A routine that raises is logged once and leads to the back-to-title dialog, so
    /// that play never hangs under a lock with no word.
    void StartGuarded(Routine routine, std::string_view what);
};

/// The first map: picks its set-up sequence.
class InGameStateInitialize final : public InGameStateAbstract,
                                    public Nivora::StateMachine::IRequireParameter<Ptr<MapTransitionInfo>> {
public:
    const Ptr<MapTransitionInfo>& TransitionInfo() const { return Parameter(); }

    /// The sequence of a first map; the home sequence, with one logged error, for a transition that no builder serves.
    static Ptr<InGameSetupSequence> CreateFirstSequence(const Ptr<MapTransitionInfo>& transitionInfo);

private:
    void Start() override;
    Routine Initialize();
};

/// Runs a map's set-up sequence under the UI and player-control locks.
class InGameStateSetup final : public InGameStateAbstract,
                               public Nivora::StateMachine::IRequireParameter<Ptr<class InGameStateSetupParam>> {
private:
    void Start() override;
    void Finish() override;
    Routine Setup();

    Ptr<LockHandle> m_PlayerControlHandler;
    bool m_HoldsUILock = false;
};

class InGameStateSetupParam final : public Object {
public:
    explicit InGameStateSetupParam(Ptr<InGameSetupSequence> sequence) : SetupSequence(std::move(sequence)) {}
    Ptr<InGameSetupSequence> SetupSequence;
};

class InGameStateStartParam final : public Object {
public:
    bool isEnteringMap = false;
};

/// Uncovers the set-up map in the way its kind asks for, then dispatches Play.
class InGameStateStart final : public InGameStateAbstract,
                               public Nivora::StateMachine::IRequireParameter<Ptr<InGameStateStartParam>> {
private:
    void Start() override;
    void Finish() override;
    Routine StateStart();
    Routine RunGameStart();
    Routine RunGameStartDefault();
    Routine RunGameStartTown();
    Routine RunGameStartFloorArrival();
    Routine RunGameStartDungeon();
    Routine RunGameStartPrologue();
    Routine RunEnteringMapAcross();
    /// The tutorial's episode on the way from home to the farm; it ends by leaving for the farm, not by play.
    Routine RunHomeToFarmEpisode();
    /// The after-episode step of the home-to-farm episode: it ends with the screen kept dark.
    static Routine OnAfterEpisodeHomeToFarmEpisode(const Ptr<EpisodeAfterParam>& param);
    /// The change that follows the entering map: into the same quest stage, by a fade.
    static Ptr<MapTransitionInfo> EnteringMapTransition();
    static bool IsTutorialEpisodeType(TutorialType type);
    Routine PlayRankQuestStamp();
    Routine HomeSetup();

    bool m_HoldsUILock = false;
};

class InGameStatePlay final : public InGameStateAbstract {
private:
    void Start() override;
    /// A ranking quest: player control stays locked until the first fight's encounter direction starts, and the
    /// screen then fades in.
    void HoldControlUntilTheFirstEncounter();

    struct EncounterHold;
    Ptr<EncounterHold> m_EncounterHold;
    void Finish() override;
};

/// Opens the quest result screen and sends the clear or retire request.
class InGameStateQuestResult final : public InGameStateAbstract,
                                     public Nivora::StateMachine::IRequireParameter<Ptr<InGameQuestResultParam>> {
public:
    /// The result screen's retry: does nothing.
    void ShowRetry() {}
    /// The result screen's way home: the parameter's handler, when it has one.
    void BackHome();

private:
    void Start() override;
    Routine ResultRoutine();
    static bool ChooseResultRequest(QuestResultScene::Parameter& screen, int32_t departureQuestId);
};

/// Leaves the map: stops it, covers the screen, releases what the next map does not keep and builds the next
/// sequence.
class InGameStateEnd final : public InGameStateAbstract,
                             public Nivora::StateMachine::IRequireParameter<Ptr<MapTransitionInfo>> {
public:
    /// The next map's sequence; the home sequence, with one logged error, for a transition that no builder serves.
    static Ptr<InGameSetupSequence> CreateSetupSequence(const Ptr<MapTransitionInfo>& transitionInfo);

private:
    void Start() override;
    void Finish() override;
    void TakeInputLock();
    Routine WaitForCompletion();
    Routine RunTransitionPerformance();
    Routine EnterMapRoutine();
    Routine LeaveTown(bool isInTown);

    Ptr<LockHandle> m_InputLock;
};

} // namespace Velk
