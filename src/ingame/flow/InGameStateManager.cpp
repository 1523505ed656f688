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
    : Nivora::StateMachine::StateManager<InGameManager>(std::move(owner), STATE_CAPACITY) {
    using Event = InGameStateEventType;
    const auto initialize = Add(Make<InGameStateInitialize>());
    const auto setup = Add(Make<InGameStateSetup>());
    const auto start = Add(Make<InGameStateStart>());
    const auto play = Add(Make<InGameStatePlay>());
    const auto questResult = Add(Make<InGameStateQuestResult>());
    const auto end = Add(Make<InGameStateEnd>());
    StrictTransition(initialize, setup, Event::Initialized);
    StrictTransition(setup, start, Event::SetupCompleted).Action({this, [this] { m_IsInitialized = true; }});
    StrictTransition(start, play, Event::Play);
    StrictTransition(start, end, Event::End);
    StrictTransition(play, questResult, Event::QuestResult);
    StrictTransition(play, end, Event::End);
    StrictTransition(questResult, end, Event::End);
    StrictTransition(end, setup, Event::ChangeMap);
}

Routine InGameStateManager::WaitInitialization() {
    while (!m_IsInitialized)
        co_await NextFrame();
}

} // namespace Velk
