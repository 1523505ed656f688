/*
 * Turns touch input into character commands in two input modules, each returning null when the
 * input gives it nothing to do. The dodge module reads the character's state afresh on every call.
 * The town module instead remembers a begun swipe from one call to the next.
 */
#include "actors/control/PlayerDodgeModuleCtrl.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"
#include "actors/control/ControlLinks.h"

namespace Velk {

Ptr<CharacterCommand> PlayerDodgeModuleCtrl::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    if (!m_Character || m_Character->State() != CharacterState::Blow)
        return nullptr;
    if (info.currentInputType != InputType::Flick && info.currentInputType != InputType::Tap)
        return nullptr;
    if (!IsFallingEarly(*m_Character, CAN_DODGE_TIME))
        return nullptr;
    SwitchOffBlow(*m_Character);
    return Make<ActionCommand>(MotionKey::Dodge, 0, false);
}

Ptr<CharacterCommand> TownPlayerControllerModule::ConvertInput(PlayerTouchInfo& info, bool& /*forceDisable*/) {
    // The start of a swipe only sets the flag. The first None after it clears the flag and yields
    // the end command, so further idle frames return null.
    if (info.currentInputType == InputType::SwipeStart) {
        m_Move = true;
        return nullptr;
    }
    if (m_Move && info.currentInputType == InputType::None) {
        m_Move = false;
        return Make<FarmMoveEndCommand>();
    }
    return nullptr;
}

} // namespace Velk
