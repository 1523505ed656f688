#pragma once

#include "actors/character/CharacterParameter.h"
#include "data/GameEnums.h"

namespace Velk {

struct UserPartyUnitModel;
struct MountMonsterModel;

/// The parameter of a player character, made from a party slot record.
class PlayerParameter : public CharacterParameter {
public:
    /// With the group `Player`, the unit colour and the remote flag.
    static Ptr<PlayerParameter> CreateFrom(const Ptr<UserPartyUnitModel>& /*userPartyUnit*/, int32_t /*uniqueId*/,
                                           bool /*isRemote*/) {
        VELK_PENDING("PlayerParameter::CreateFrom");
        return Make<PlayerParameter>();
    }
    /// On foot: without mount monster and weapon.
    static Ptr<PlayerParameter> CreateForHuman(const Ptr<UserPartyUnitModel>& /*userPartyUnit*/, int32_t /*uniqueId*/) {
        VELK_PENDING("PlayerParameter::CreateForHuman");
        return Make<PlayerParameter>();
    }

    std::string Name() const override {
        VELK_PENDING("PlayerParameter::Name");
        return {};
    }
    CharacterType Type() const override { return CharacterType::Player; }
    Ptr<CharacterStatus> CreateStatus(Character& /*character*/) override {
        VELK_PENDING("PlayerParameter::CreateStatus");
        return nullptr;
    }

    Ptr<Velk::UserPartyUnitModel> UserPartyUnitModel;
    /// None on foot.
    Ptr<Velk::MountMonsterModel> MountMonsterModel;
    Velk::MountType MountType = MountType::None;
    Velk::AttackType AttackType = AttackType::PhysicalAttack;
};

} // namespace Velk
