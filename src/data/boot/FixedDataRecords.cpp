/*
 * Registers the master-data download, the digests that go with its kinds, and the asset bundle
 * versions. It also answers when the last original ranking quest schedule ends, reading the date
 * from the registry and falling back to a far threshold while no record is there.
 */
#include "data/boot/FixedDataRecords.h"

#include "data/battle/AttackRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/items/RecipeRecords.h"
#include "data/items/TicketRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"
#include "data/skills/OptionMonsterSkillRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/social/EmblemRecords.h"
#include "data/social/MessageRecords.h"

namespace Velk {

// The fields follow the order of FixedDataType, so a new kind needs an entry in both.
VELK_RECORD(FixedDataSetModel, Weapons, Accessories, MountMonsters, OptionMonsters, Materials, UtilityTickets,
            PlayableCharacters, Stamps, QuestOnlyItems, Emblems, MountMonsterEggs, FarmBuildings, ItemRecipes, Monsters,
            Characters, CharacterProfiles, PlayerSkills, PlayerTapSkills, PlayerStepSkills, OptionMonsterSkills,
            PassiveSkills, FarmBuildingUpgrades, Hates, Bullets, MasterPartialData);
VELK_RECORD(FixedDataHashModel, Type, Hash);
VELK_RECORD(MasterPartialDataModel, Id, LastOriginalRankingQuestScheduleEndAt).Key("Id");
VELK_RECORD(AssetBundleModel, AssetBundleId, Platform, Hash, StartAt).Key("AssetBundleId");

DateTime MasterPartialDataModel::GetLastOriginalRankingQuestScheduleEndAt() {
    const Database& database = Database::I();
    const auto& records = database.MasterPartialDatas();
    // The count is tested first because records[0] needs an element. Only the first record is
    // read, so the table is taken to hold one row.
    return records.Count() == 0 ? database.UnlimitedExpireAtThreshold()
                                : records[0]->LastOriginalRankingQuestScheduleEndAt;
}

// The comparison is strict: at the exact end time the quest has not yet expired. Without a record,
// it stays unexpired until the current time passes the threshold.
bool MasterPartialDataModel::IsLastOriginalRankingQuestExpired(DateTime currentTime) {
    return GetLastOriginalRankingQuestScheduleEndAt() < currentTime;
}

} // namespace Velk
