#pragma once

#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;
class ISkillModel;
struct ActionCommand;
struct AttackCommand;

namespace AI {

/// The action commands that one AI hands its character, each object used again once the character has run it: the
/// queue lets go of a command when it has run or dropped it. While the last one is still held, a new one is made, in
/// the memory of one gone, so a steady AI allocates none.
class ReusableActionCommand {
public:
    void Enqueue(Character& character, MotionKey motion, int parameter = 0);

private:
    Ptr<ActionCommand> m_Command;
};

/// The same for attack commands.
class ReusableAttackCommand {
public:
    void Enqueue(Character& character, int attackIndex, int sequenceIndex, Ptr<ISkillModel> skill, MotionKey motion);

private:
    Ptr<AttackCommand> m_Command;
};

} // namespace AI
} // namespace Velk
