#pragma once

#include "actors/character/CharacterParameter.h"

namespace Velk {

struct EnemyUnitModel;
class EnemyPopState;

/// The parameter of an enemy: its unit record, its spawn slot and its behaviour-change thresholds.
class EnemyParameter : public CharacterParameter {
public:
    static Ptr<EnemyParameter> CreateFrom(const Ptr<EnemyUnitModel>& /*enemyUnit*/) {
        VELK_PENDING("EnemyParameter::CreateFrom");
        return Make<EnemyParameter>();
    }

    std::string Name() const override {
        VELK_PENDING("EnemyParameter::Name");
        return {};
    }
    CharacterType Type() const override { return CharacterType::Enemy; }
    Ptr<CharacterStatus> CreateStatus(Character& /*character*/) override {
        VELK_PENDING("EnemyParameter::CreateStatus");
        return nullptr;
    }
    /// The number of behaviour-change thresholds.
    int GetBehaviorChangeTimingCount() const {
        VELK_PENDING("EnemyParameter::GetBehaviorChangeTimingCount");
        return 0;
    }

    Ptr<Velk::EnemyUnitModel> EnemyUnitModel;
    bool IsBoss = false;
};

} // namespace Velk
