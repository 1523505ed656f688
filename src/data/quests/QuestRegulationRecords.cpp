/*
 * Registers the fields of the entrance regulation records, which lets the code in `Model` walk
 * them by schema, and tests whether a character is one that a unit rule names.
 */
#include "data/quests/QuestRegulationRecords.h"

#include "data/characters/UserCharacterModel.h"
#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(QuestEntranceRegulationModel, Contents);
VELK_RECORD(QuestEntranceRegulationContentModel, RequestType, RegulationTypes, CharacterProfileIds,
            PlayableCharacterIds, UnitRegulations, ElementalTypes, WeaponTypes, UnitNumber, CombatPower,
            MountMonsterGrade, MountMonsterIds);
VELK_RECORD(UnitRegulationModel, CharacterProfileId, PlayableCharacterId, MountMonsterId, OptionMonsterIds);

// `character` must not be null, as it is read unchecked.
bool UnitRegulationModel::Matches(const Ptr<UserCharacterModel>& character) const {
    return character->GetCharacterProfileId() == CharacterProfileId ||
           character->PlayableCharacterId == PlayableCharacterId;
}

} // namespace Velk
