/*
 * Registers the two large bundles that fill the game's data at login: master data shared by all
 * users, and the user's own data. Both are containers whose fields hold lists or single records of
 * types declared elsewhere, so they have no key themselves. The two small sets registered last are
 * nested in the master bundle.
 */
#include "data/boot/DataSets.h"

#include "data/account/AccountRecords.h"
#include "data/account/MenuRecords.h"
#include "data/account/MissionRecords.h"
#include "data/account/ProgressRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/battle/AttackRecords.h"
#include "data/battle/BattleRecords.h"
#include "data/breeding/BreedingRecords.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/farm/FarmRecords.h"
#include "data/items/GeneralItemDataSetModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordRegistration.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "data/social/MessageRecords.h"

namespace Velk {

// Several lists, such as Hates and Bullets, hold the same record types as the separate fixed data
// downloads. UnlimitedExpireAtThreshold is a date, not a duration: expiry dates at or beyond it
// count as "never", as breeder missions show.
VELK_RECORD(BootMasterDataSetModel, DefaultMountMonsters, DefaultMonsters, DefaultWeapons, UpgradeMaterials, Hates,
            Bullets, CommonAllySkillDataSet, CombatPowerCoefficient, PlayerSkillCommonDatas, CharacterUpgradeData,
            WeaponUpgradeData, AccessoryUpgradeData, OptionMonsterUpgradeData, FixedMessages, TosLink,
            PlayableCharacterData, MountMonsterData, DescriptionDataSet, DefaultTips, UnlimitedExpireAtThreshold,
            FarmDataSet, BreedingDataSet, PassiveSkillTrainingDataSet, SkillTrainingDataSet,
            LimitBreakMaterialTradeRates, ItemCapacities, StoreData, DiviravParentMountMonsterIds,
            RivadurParentMountMonsterIds);
// AllySkillDataSet has the same type as CommonAllySkillDataSet in the master bundle, so take care
// not to confuse the two.
VELK_RECORD(UserDataSetModel, UserAttribute, UserCurrentQuest, UserGeneralItemDataSet, Missions, UserFlags,
            UserPartyDataSet, AllySkillDataSet, UserStampDeck, UserFixedMessageDeck, UserPassiveSkillTrainings,
            TermsOfService, IsJp);
VELK_RECORD(DescriptionDataSetModel, PassiveSkillDescriptions);
VELK_RECORD(StoreDataModel, SkuIds);

} // namespace Velk
