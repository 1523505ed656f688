/*
 * Turns queued requests into calls on the character they are executed on, using the values stored
 * in the command. Conditions such as CanMove are tested at execution, not at queueing, so a queued
 * move may do nothing.
 */
#include "actors/character/CharacterCommands.h"

#include "actors/character/Character.h"

namespace Velk {

void ActionCommand::Execute(Character& character) {
    character.PlayAction(motionKey, parameter, immediate, nullptr);
}

void AttackCommand::Execute(Character& character) {
    // The two indices are both ints, so swapping them would still compile.
    character.PlayAttackAction(key, attackIndex, sequenceIndex, skill);
}

void MoveStartCommand::Execute(Character& character) {
    if (!character.CanMove())
        return;
    character.LookDirection(m_Direction, false);
    character.MoveStart(m_IsRun);
}

void MoveUpdateCommand::Execute(Character& character) {
    if (!character.CanMove())
        return;
    character.LookDirection(m_Direction, false);
    character.MoveUpdate(m_IsRun);
}

void MoveEndCommand::Execute(Character& character) {
    if (character.State() == CharacterState::Move)
        character.MoveEnd();
}

void FarmMoveEndCommand::Execute(Character& character) {
    character.MoveEnd();
}

const Ptr<LoopEndCommand>& LoopEndCommand::Instance() {
    // Built on the first call and shared by every later one.
    static const Ptr<LoopEndCommand> instance = Make<LoopEndCommand>();
    return instance;
}

void LoopEndCommand::Execute(Character& character) {
    character.LoopEnd();
}

} // namespace Velk
