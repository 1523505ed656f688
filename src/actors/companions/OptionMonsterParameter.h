#pragma once

#include "actors/character/CharacterParameter.h"
#include "actors/players/PlayerParameter.h"
#include "data/party/PartyEnums.h"

namespace Velk {

struct UserOptionMonsterModel;

/// What a companion monster is built from: the user's companion record and the side of its unit it stands on.
class OptionMonsterParameter final : public CharacterParameter {
public:
    OptionMonsterParameter();

    void Initialize(const Ptr<UserOptionMonsterModel>& model, OptionMonsterStandType standType);
    /// A party companion: group Player, remote when another player owns it.
    static Ptr<OptionMonsterParameter> CreateFrom(const Ptr<UserOptionMonsterModel>& model, int32_t uniqueId,
                                                  OptionMonsterStandType standType, Velk::UnitColorType unitColorType,
                                                  OpmonType ownerType);

    const Ptr<Velk::UserOptionMonsterModel>& UserOptionMonsterModel() const { return m_UserOptionMonsterModel; }
    int64_t OptionMonsterId() const;
    OptionMonsterStandType StandType() const { return m_StandType; }
    OpmonType OwnerType() const { return m_OwnerType; }
    Velk::UnitColorType UnitColorType() const { return m_UnitColorType; }

    std::string Name() const override { return m_Name; }
    CharacterType Type() const override { return CharacterType::OptionMonster; }
    MonsterCategory Category() const override;
    Ptr<CharacterStatus> CreateStatus(Character& character) override;

private:
    Ptr<Velk::UserOptionMonsterModel> m_UserOptionMonsterModel;
    std::string m_Name;
    OptionMonsterStandType m_StandType = OptionMonsterStandType::None;
    OpmonType m_OwnerType = OpmonType::Own;
    Velk::UnitColorType m_UnitColorType = Velk::UnitColorType::Single;
};

} // namespace Velk
