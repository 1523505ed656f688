#pragma once

#include "framework/statemachine/StateManager.h"

namespace Velk {

class InGameManager;
class InGameStateAbstract;

/// The events of the map cycle.
VELK_ENUM(InGameStateEventType, Initialized = 0, SetupCompleted = 1, Play = 2, QuestResult = 3, End = 4, ChangeMap = 5);

/// The six states every map passes through: Initialize (the first map only), Setup, Start, Play, QuestResult and
/// End, after which the next map's Setup follows. An event that the active state has no transition for is dropped.
class InGameStateManager final : public Nivora::StateMachine::StateManager<InGameManager> {
public:
    /// The six states in the order they are added; the first is entered by `Start`.
    struct States {
        Ptr<InGameStateAbstract> initialize, setup, start, play, questResult, end;
    };

    /// The machine of play, with its own states.
    explicit InGameStateManager(Weak<InGameManager> owner);
    /// The same transition table over other states.
    InGameStateManager(Weak<InGameManager> owner, const States& states);

    /// Set once the first map has been set up; never cleared.
    bool IsInitialized() const { return m_IsInitialized; }
    /// Waits a frame at a time until `IsInitialized`.
    Routine WaitInitialization();

private:
    bool m_IsInitialized = false;
};

} // namespace Velk
