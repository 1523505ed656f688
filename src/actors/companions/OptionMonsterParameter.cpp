/*
 * Carries the companion part of a character's parameter and answers id, category and status from
 * the user's companion record. CreateFrom is the complete way to build one: Initialize alone sets
 * neither the owner, the group nor the link from the base class. A null record is tolerated and
 * gives an empty name, id 0, a default category and no status.
 */
#include "actors/companions/OptionMonsterParameter.h"

#include "combat/status/CharacterStatus.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"

namespace Velk {

OptionMonsterParameter::OptionMonsterParameter() = default;

void OptionMonsterParameter::Initialize(const Ptr<Velk::UserOptionMonsterModel>& model,
                                        OptionMonsterStandType standType) {
    m_UserOptionMonsterModel = model;
    m_StandType = standType;
    const Ptr<OptionMonsterModel> monster = model ? model->OptionMonster() : nullptr;
    // The name is copied once, so Name() needs no walk through the records later.
    m_Name = monster ? std::string(monster->Name) : std::string();
}

Ptr<OptionMonsterParameter> OptionMonsterParameter::CreateFrom(const Ptr<Velk::UserOptionMonsterModel>& model,
                                                               int32_t uniqueId, OptionMonsterStandType standType,
                                                               Velk::UnitColorType unitColorType, OpmonType ownerType) {
    const auto parameter = Make<OptionMonsterParameter>();
    parameter->Initialize(model, standType);
    parameter->UniqueId = uniqueId;
    parameter->GroupType = CharacterGroup::Player;
    parameter->m_OwnerType = ownerType;
    parameter->m_UnitColorType = unitColorType;
    // Lets code that holds only a CharacterParameter reach this object. The link is weak because a
    // strong reference to itself would never let it be freed. The qualifier is needed since the
    // bare name means this class here.
    parameter->CharacterParameter::OptionMonsterParameter = Weak<Velk::OptionMonsterParameter>(parameter);
    parameter->IsRemote = ownerType == OpmonType::Another;
    return parameter;
}

int64_t OptionMonsterParameter::OptionMonsterId() const {
    return m_UserOptionMonsterModel ? m_UserOptionMonsterModel->OptionMonsterId : 0;
}

MonsterCategory OptionMonsterParameter::Category() const {
    const Ptr<OptionMonsterModel> monster =
        m_UserOptionMonsterModel ? m_UserOptionMonsterModel->OptionMonster() : nullptr;
    const Ptr<MonsterModel> body = monster ? monster->Monster() : nullptr;
    return body ? body->Category : MonsterCategory{};
}

Ptr<CharacterStatus> OptionMonsterParameter::CreateStatus(Character& /*character*/) {
    return m_UserOptionMonsterModel ? CharacterStatus::CreateFrom(*m_UserOptionMonsterModel) : nullptr;
}

} // namespace Velk
