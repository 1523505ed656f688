/*
 * Registers the two host parameters as hidden entries and drives the hosted action's updates.
 */
#include "framework/bt/nodes/UniversalOperations.h"

namespace Nivora::BT::UniversalOperations {

VELK_REGISTER(UniversalActionParam) {
    RegisterBehaviour(type, {.Name = "基本/Universal Action", .Hidden = true});
    VELK_SLOT(m_Inner);
}

VELK_REGISTER(UniversalConditionParam) {
    RegisterBehaviour(type, {.Name = "基本/Universal Condition", .Hidden = true});
    VELK_SLOT(m_Inner);
}

void UniversalAction::DoTask() {
    m_Action->OnUpdate();
    // Asked after the update, so an action that finishes there ends the node without another tick.
    if (m_Action->Terminated()) {
        Terminate(State::Success);
    }
}

} // namespace Nivora::BT::UniversalOperations
