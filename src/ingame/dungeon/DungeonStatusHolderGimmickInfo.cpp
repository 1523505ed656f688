/*
 * Records a character's position at construction, shares its status and refers only weakly to its
 * object parameters, so the id getters fall back to 0 once those are released. A null character
 * leaves the default values.
 */
#include "ingame/dungeon/DungeonStatusHolderGimmickInfo.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterObjectParameter.h"

namespace Velk {

DungeonStatusHolderGimmickInfo::DungeonStatusHolderGimmickInfo(const Handle<Character>& character) {
    if (!character)
        return;
    if (const Ptr<CharacterParameter> parameter = character->Parameter())
        m_ObjectParameter = parameter->ObjectParameter;
    // Copied once, so later movement does not show here.
    Position = character->GetTransform()->Position();
    Status = character->Status();
}

int32_t DungeonStatusHolderGimmickInfo::UniqueId() const {
    const Ptr<CharacterObjectParameter> parameter = ObjectParameter();
    return parameter ? parameter->UniqueId : 0;
}

int32_t DungeonStatusHolderGimmickInfo::No() const {
    const Ptr<CharacterObjectParameter> parameter = ObjectParameter();
    return parameter ? parameter->NoInArea : 0;
}

} // namespace Velk
