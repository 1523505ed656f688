/*
 * Hands commands to a character's queue, rewriting the last command object when this holder has
 * the only reference to it and making a new one otherwise. Rewriting one that is still queued
 * would change a command already given.
 */
#include "actors/ai/AICommands.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterCommands.h"

namespace Velk::AI {
namespace {

/// Only this holder keeps it: the queue has let go of it.
bool IsFree(const Object& command) {
    return command.ReferenceCount() == 1;
}

} // namespace

void ReusableActionCommand::Enqueue(Character& character, MotionKey motion, int parameter) {
    if (m_Command && IsFree(*m_Command)) {
        m_Command->motionKey = motion;
        m_Command->parameter = parameter;
        // The same value a new command gets below, so a reused one starts no differently.
        m_Command->immediate = false;
    } else {
        m_Command = Make<ActionCommand>(motion, parameter, false);
    }
    character.EnqueueCommand(m_Command);
}

void ReusableAttackCommand::Enqueue(Character& character, int attackIndex, int sequenceIndex, Ptr<ISkillModel> skill,
                                    MotionKey motion) {
    if (m_Command && IsFree(*m_Command)) {
        m_Command->attackIndex = attackIndex;
        m_Command->sequenceIndex = sequenceIndex;
        m_Command->skill = std::move(skill);
        m_Command->key = motion;
    } else {
        // The holder lets go of the old command here; whoever else still references it keeps it
        // alive.
        m_Command = Make<AttackCommand>(attackIndex, sequenceIndex, std::move(skill), motion);
    }
    character.EnqueueCommand(m_Command);
}

} // namespace Velk::AI
