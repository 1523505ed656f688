#include "ingame/flow/InGameStateManager.h"

#include "ingame/flow/InGameManager.h"

namespace Velk {

VELK_REGISTER(InGameStateManager) {}

InGameStateManager::InGameStateManager(Weak<InGameManager> owner)
    : Nivora::StateMachine::StateManager<InGameManager>(std::move(owner), 10) {}

Routine InGameStateManager::WaitInitialization() {
    VELK_PENDING("InGameStateManager::WaitInitialization");
    return {};
}

} // namespace Velk
