/*
 * Registers the records for upgrading characters and for marking, renaming and limit-breaking
 * option monsters. The limit-break request lists several consumed ids, unlike the weapon and
 * accessory versions with one, and its response also includes CurrentPartyActionDataSet beside the
 * user's attributes.
 */
#include "net/endpoints/units/UnitApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(CharacterUpgradeRequest, UserCharacterId, ConsumedCharacterExp, CurrentStoredExp);
VELK_RECORD(CharacterUpgradeResponse, UserCharacter, UserAttribute);
VELK_RECORD(OptionMonsterFavoriteRequest, UserOptionMonsterId);
VELK_RECORD(OptionMonsterFavoriteResponse, UserOptionMonster);
VELK_RECORD(OptionMonsterChangeNameRequest, UserOptionMonsterId, Name);
VELK_RECORD(OptionMonsterChangeNameResponse, UserOptionMonster);
VELK_RECORD(OptionMonsterLimitBreakRequest, UserOptionMonsterId, ConsumedUserOptionMonsterIds, ConsumedMoney,
            CurrentLimitBreakStep);
VELK_RECORD(OptionMonsterLimitBreakResponse, UserOptionMonster, ConsumedUserOptionMonsters, UserAttribute,
            CurrentPartyActionDataSet);

} // namespace Velk
