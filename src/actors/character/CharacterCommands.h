#pragma once

#include "engine/core/Recycled.h"
#include "engine/math/Vector3.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

class Character;
class ISkillModel;

/// Work that is queued on a character and runs at the start of its next frame step, then is disposed. Its memory is
/// used again, as every blow and every AI decision queues one.
class CharacterCommand : public Object, public Recycled {
public:
    virtual void Execute(Character& character) = 0;
    virtual void Dispose() {}
};

/// Plays an action (`Character::PlayAction`).
struct ActionCommand final : CharacterCommand {
    ActionCommand(MotionKey motion, int parameter, bool immediate)
        : motionKey(motion), parameter(parameter), immediate(immediate) {}
    void Execute(Character& character) override;

    MotionKey motionKey;
    int parameter;
    bool immediate;
};

/// Plays an attack (`Character::PlayAttackAction`).
struct AttackCommand final : CharacterCommand {
    AttackCommand(int attackIndex, int sequenceIndex, Ptr<ISkillModel> skill, MotionKey motion)
        : attackIndex(attackIndex), sequenceIndex(sequenceIndex), skill(std::move(skill)), key(motion) {}
    void Execute(Character& character) override;

    int attackIndex;
    int sequenceIndex;
    Ptr<ISkillModel> skill;
    MotionKey key;
};

/// When the character can move: faces the direction and starts moving.
struct MoveStartCommand final : CharacterCommand {
    MoveStartCommand(const Vector3& direction, bool run) : m_Direction(direction), m_IsRun(run) {}
    void Execute(Character& character) override;

    Vector3 m_Direction;
    bool m_IsRun;
};

/// When the character can move: faces the direction and goes on moving.
struct MoveUpdateCommand final : CharacterCommand {
    MoveUpdateCommand(const Vector3& direction, bool run) : m_Direction(direction), m_IsRun(run) {}
    void Execute(Character& character) override;

    Vector3 m_Direction;
    bool m_IsRun;
};

/// When the character is moving: stops.
struct MoveEndCommand final : CharacterCommand {
    void Execute(Character& character) override;
};

/// Whatever the character's state: ends its move, as a swipe on the home field or in town ends. So a run that has
/// not yet reached its loop is ended as well, and the run's own events take it back to idle.
struct FarmMoveEndCommand final : CharacterCommand {
    void Execute(Character& character) override;
};

/// Ends a looping motion. Holds nothing, so one instance serves every character.
struct LoopEndCommand final : CharacterCommand {
    static const Ptr<LoopEndCommand>& Instance();
    void Execute(Character& character) override;
};

} // namespace Velk
