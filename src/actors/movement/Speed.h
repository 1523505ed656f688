#pragma once

#include "actors/character/CharacterModule.h"

namespace Velk {

/// The move, attack and sequence speed rates of a character, with their change events.
class Speed : public CharacterModule, public ITickModule {
public:
    float MoveSpeedRate() const {
        VELK_PENDING("Speed::MoveSpeedRate");
        return 1;
    }
    float AttackSpeedRate() const {
        VELK_PENDING("Speed::AttackSpeedRate");
        return 1;
    }
    void Tick() override { VELK_PENDING("Speed::Tick"); }

    Action<float> onChangeMoveSpeed;
    Action<float> onChangeAttackSpeed;
    Action<float> onChangeSequenceSpeed;
};

} // namespace Velk
