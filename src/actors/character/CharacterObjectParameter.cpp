/*
 * Turns a battle object's record into a character parameter and, on request, into a battle status,
 * with a null record allowed throughout.
 */
#include "actors/character/CharacterObjectParameter.h"

#include "combat/status/CharacterStatus.h"
#include "data/battle/BattleRecords.h"

namespace Velk {

Ptr<CharacterObjectParameter> CharacterObjectParameter::CreateFrom(const Ptr<StatusHolderObjectModel>& model) {
    const auto parameter = Make<CharacterObjectParameter>();
    parameter->Initialize(model);
    parameter->GroupType = CharacterGroup::Object;
    // A weak link to itself, so it needs the finished pointer and forms no ownership cycle.
    parameter->ObjectParameter = parameter;
    return parameter;
}

void CharacterObjectParameter::Initialize(const Ptr<StatusHolderObjectModel>& model) {
    Model = model;
    m_Name = model ? std::string(model->Name) : std::string();
}

Ptr<CharacterStatus> CharacterObjectParameter::CreateStatus(Character& /*character*/) {
    return Model ? CharacterStatus::CreateFrom(*Model) : nullptr;
}

} // namespace Velk
