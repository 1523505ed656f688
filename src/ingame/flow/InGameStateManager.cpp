/*
 * Builds the state machine that takes play from map to map. The first constructor makes the states
 * and delegates to the second, which lays the transition table over them; `End` leads back to
 * `Setup`, and no transition leads back to `Initialize`.
 */
#include "ingame/flow/InGameStateManager.h"

#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameStates.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/setup/InGameSetupSequence.h"

namespace Velk {

VELK_REGISTER(InGameStateManager) {}

namespace {

/// The machine's capacity; it grows as needed, so the figure only documents the usual size.
constexpr int STATE_CAPACITY = 10;

} // namespace

InGameStateManager::InGameStateManager(Weak<InGameManager> owner)
    : InGameStateManager(std::move(owner),
                         States{Make<InGameStateInitialize>(), Make<InGameStateSetup>(), Make<InGameStateStart>(),
                                Make<InGameStatePlay>(), Make<InGameStateQuestResult>(), Make<InGameStateEnd>()}) {}

InGameStateManager::InGameStateManager(Weak<InGameManager> owner, const States& states)
    : Nivora::StateMachine::StateManager<InGameManager>(std::move(owner), STATE_CAPACITY) {
    using Event = InGameStateEventType;
    const auto initialize = Add(states.initialize);
    const auto setup = Add(states.setup);
    const auto start = Add(states.start);
    const auto play = Add(states.play);
    const auto questResult = Add(states.questResult);
    const auto end = Add(states.end);
    StrictTransition(initialize, setup, Event::Initialized);
    // Runs after the set-up of each map, but only the first run changes the flag.
    StrictTransition(setup, start, Event::SetupCompleted).Action({this, [this] { m_IsInitialized = true; }});
    StrictTransition(start, play, Event::Play);
    // Lets a map end without play, as when `InGameStateStart` ends it after a crossing; without
    // this row the event would be dropped.
    StrictTransition(start, end, Event::End);
    StrictTransition(play, questResult, Event::QuestResult);
    StrictTransition(play, end, Event::End);
    StrictTransition(questResult, end, Event::End);
    StrictTransition(end, setup, Event::ChangeMap);
}

// Once the flag is set, callers return without waiting a frame.
Routine InGameStateManager::WaitInitialization() {
    while (!m_IsInitialized)
        co_await NextFrame();
}

} // namespace Velk
