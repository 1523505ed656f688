#pragma once

#include "actors/character/CharacterParameter.h"
#include "data/GameEnums.h"
#include "data/skills/ISkillModel.h"

namespace Velk {

struct MountMonsterModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserPartyUnitModel;

VELK_ENUM(UnitColorType, Single = 0, Multi1 = 1, Multi2 = 2, Multi3 = 3);

/// What a player character is built from: what it rides, how it attacks, its skills and its name.
class PlayerParameter : public CharacterParameter {
public:
    VELK_MEMBER_ENUM(RangeType, Short = 0, Long = 1);
    /// The unique id of farm and dummy parameters.
    static constexpr int32_t FARM_UNIQUE_ID = 999999;

    PlayerParameter();
    explicit PlayerParameter(const Ptr<UserPartyUnitModel>& userPartyUnit);

    /// A party unit's: with the group `Player`, the unit colour and the remote flag.
    static Ptr<PlayerParameter> CreateFrom(const Ptr<UserPartyUnitModel>& userPartyUnit, int32_t uniqueId,
                                           bool isRemote, Velk::UnitColorType unitColor = UnitColorType::Single);
    /// The rider on foot: no mount monster, no weapon, physical attacks.
    static Ptr<PlayerParameter> CreateForHuman(const Ptr<UserPartyUnitModel>& userPartyUnit, int32_t uniqueId);
    static Ptr<PlayerParameter> CreateFarmPlayerParameter(const Ptr<UserMountMonsterModel>& userMountMonster);
    static Ptr<PlayerParameter> CreateDummyPlayerParameter(const Ptr<Velk::MountMonsterModel>& mountMonster);
    static AttackType MountTypeToAttackType(Velk::MountType mountType);

    std::string Name() const override { return m_Name; }
    CharacterType Type() const override { return CharacterType::Player; }
    MonsterCategory Category() const override;
    Ptr<CharacterStatus> CreateStatus(Character& character) override;
    RangeType Range() const;

    Ptr<Velk::UserPartyUnitModel> UserPartyUnitModel;
    Ptr<Velk::UserCharacterModel> UserCharacterModel;
    Ptr<Velk::UserMountMonsterModel> UserMountMonsterModel;
    /// None on foot.
    Ptr<Velk::MountMonsterModel> MountMonsterModel;
    Velk::UnitColorType UnitColorType = UnitColorType::Single;
    /// The skill slots with an id, the extreme skill's statuses, and the mount type's step skills; a slot without a
    /// skill leaves an empty entry at the end.
    std::vector<Ptr<ISkillModel>> Skills;
    Velk::MountType MountType = MountType::None;
    Velk::AttackType AttackType = AttackType::PhysicalAttack;

private:
    static Ptr<Velk::MountMonsterModel> GetMountMonsterModel(const Ptr<Velk::UserMountMonsterModel>& userMountMonster,
                                                             Velk::MountType mountType);
    void CollectSkills();

    std::string m_Name;
};

} // namespace Velk
