#pragma once

#include "engine/math/Vector3.h"
#include "presentation/animation/MotionKey.h"

namespace Velk {

struct PlayerSkillModel;

/// Work that is queued on a character.
class CharacterCommand : public Object {};

struct AttackCommand final : CharacterCommand {
    AttackCommand(int /*attackIndex*/, int /*sequenceIndex*/, const Ptr<PlayerSkillModel>& /*skill*/,
                  MotionKey /*motion*/) {
        VELK_PENDING("AttackCommand");
    }
};

struct ActionCommand final : CharacterCommand {
    ActionCommand(MotionKey /*motion*/, int /*parameter*/, bool /*immediate*/) { VELK_PENDING("ActionCommand"); }
};

struct MoveStartCommand final : CharacterCommand {
    MoveStartCommand(const Vector3& /*direction*/, bool /*run*/) { VELK_PENDING("MoveStartCommand"); }
};

struct MoveUpdateCommand final : CharacterCommand {
    MoveUpdateCommand(const Vector3& /*direction*/, bool /*run*/) { VELK_PENDING("MoveUpdateCommand"); }
};

struct MoveEndCommand final : CharacterCommand {
    MoveEndCommand() { VELK_PENDING("MoveEndCommand"); }
};

} // namespace Velk
