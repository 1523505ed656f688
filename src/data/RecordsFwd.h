/*
 * Declares the record structs by name alone, so that a header can hold a Ptr to a record or take
 * one by reference without pulling in its definition. Code that reads a field, makes or copies a
 * record, or converts it to a base has to include the defining header, named above each group. The
 * status calculator shows the split: its header gets by on these names, and its source file
 * includes the record headers. A struct that is renamed or moves to another header has to be
 * changed here too, or the old name stays behind as a type that nothing completes.
 */
#pragma once

// Every record class, under the header in data/ that defines it.

namespace Velk {

// boot/DataSets.h
struct BootMasterDataSetModel;
// The order of the lines has no effect: without bodies, no declaration depends on another, and
// records that refer to each other in a circle are possible for the same reason.
struct UserDataSetModel;
struct DescriptionDataSetModel;
struct StoreDataModel;

// boot/CommonResourceModel.h
struct CommonResourceModel;
// A declaration repeated elsewhere does no harm as long as it stands in namespace Velk. In another
// namespace the same line would declare a different type.
struct SubNotificationModel;
struct SubNotificationParamAsFarmUpdateModel;
struct BadgeModel;

// boot/FixedDataRecords.h
struct FixedDataSetModel;
struct FixedDataHashModel;
struct MasterPartialDataModel;
struct AssetBundleModel;

// tuning/ClientConfigModel.h
struct ClientConfigModel;

// items/GeneralItemModel.h
struct GeneralItemModel;

// items/GeneralItemDataSetModel.h
struct GeneralItemDataSetModel;
// GeneralItemModel, in the group above, is what IGeneralizableModel::CreateAsGeneralItem returns;
// a caller that reads the item needs that header, not this group's.
struct GeneralItemCapacityModel;
struct ExpandBagInfoModel;

// items/GeneralItemParams.h
struct GeneralItemParamAsWeaponModel;
// Nothing here shows whether these structs share a base. Turning a pointer to one of them into a
// pointer to a base compiles only where the definition is visible.
struct GeneralItemParamAsAccessoryModel;
struct GeneralItemParamAsOptionMonsterModel;
struct GeneralItemParamAsMountMonsterModel;
struct GeneralItemParamAsPlayableCharacterModel;
struct GeneralItemParamAsGachaTicketModel;
struct GeneralItemParamAsGoldModel;
struct GeneralItemParamAsMoneyModel;
struct GeneralItemParamAsDevilStoneModel;
struct GeneralItemParamAsMaterialModel;
struct GeneralItemParamAsLimitBreakMaterialModel;
struct GeneralItemParamAsUpgradeMaterialModel;
struct GeneralItemParamAsUtilityTicketModel;
struct GeneralItemParamAsItemRecipeModel;
struct GeneralItemParamAsFarmBuildingModel;
struct GeneralItemParamAsCharacterExpModel;
struct GeneralItemParamAsStampModel;
struct GeneralItemParamAsQuestOnlyItemModel;
struct GeneralItemParamAsEmblemModel;
struct GeneralItemParamAsTradeTicketModel;
struct GeneralItemParamAsMountMonsterEggModel;
struct GeneralItemParamAsFreeWalkPointModel;

// items/UserGeneralItemModel.h
struct UserGeneralItemModel;
struct UserGeneralItemDataSetModel;
struct DummyUserGeneralItemAdaptDataModel;

// items/MaterialRecords.h
struct MaterialModel;
struct UserMaterialModel;
struct LimitBreakMaterialModel;
struct UserLimitBreakMaterialModel;
struct LimitBreakMaterialTradeRateInfoModel;
struct UpgradeMaterialModel;
struct UserUpgradeMaterialModel;
struct DevilStoneModel;
struct UserDevilStoneModel;
struct QuestOnlyItemModel;

// items/TicketRecords.h
struct UtilityTicketModel;
struct UserUtilityTicketModel;
struct TradeTicketModel;
struct UserTradeTicketModel;

// items/RecipeRecords.h
struct ItemRecipeModel;
struct UserItemRecipeModel;
struct ItemRecipeSourceItemQuestSummaryModel;
struct ItemRecipeSourceItemQuestModel;

// equipment/WeaponRecords.h
struct WeaponModel;
// The weapon type that the status calculators take, not WeaponModel. StatusValueSet reads its
// attack and one point value with its type, and UnitStatusCalculator reads its attack and a value
// for each element.
struct UserWeaponModel;
struct UserWeaponAdditionalDataModel;
struct WeaponUpgradeDataModel;
struct WeaponRarityDependenceModel;
struct WeaponLimitBreakDependenceModel;
struct WeaponUpgradeModel;

// equipment/AccessoryRecords.h
struct AccessoryModel;
// Both calculators read five numbers from this record: HP, SP, attack and the two defences. A unit
// has up to two in the value-set path, while UnitStatusCalculator takes a list of them.
struct UserAccessoryModel;
struct UserAccessoryAdditionalDataModel;
struct AccessoryUpgradeDataModel;
struct AccessoryRarityDependenceModel;
struct AccessoryLimitBreakDependenceModel;
struct AccessoryUpgradeModel;

// equipment/UpgradeRecords.h
struct AvailableLimitBreakMaterialModel;
struct LimitBreakCostModel;
struct EquipmentPriceModel;
struct EquipmentUpgradeDetailModel;

// characters/CharacterRecords.h
struct CharacterModel;
struct CharacterProfileModel;
struct CharacterDialogModel;
struct CharacterTipModel;
struct CharacterThumbnailModel;
struct PickMainCharacterModel;

// characters/PlayableCharacterModel.h
struct PlayableCharacterModel;
// Not to be taken for PlayableCharacterModel, which a user character leads to and which supplies
// the element, the mount type and the hate record.
struct PlayableCharacterDataModel;

// characters/CharacterGrowthRecords.h
struct CharacterUpgradeDataModel;
struct CharacterRarityDependenceModel;

// characters/UserCharacterModel.h
struct UserCharacterModel;
// The merge rates are read from UserCharacterModel itself: its HP, SP, attack and defences act as
// percentages in the status calculation.
struct UserCharacterAdditionalDataModel;

// monsters/MonsterRecords.h
struct MonsterModel;
struct MonsterDesignModel;
struct MonsterGradeDependenceModel;
struct MonsterStatusConstantModel;
struct MonsterPlayerSkillModel;

// monsters/MonsterIndexRecords.h
struct MonsterThumbnailModel;
struct MountMonsterThumbnailModel;
struct OptionMonsterThumbnailModel;
struct MonsterDescriptionModel;

// monsters/MountMonsterModel.h
struct MountMonsterModel;
// MountMonsterModel is the one with the base numbers that stand in when a unit has no mount
// monster of its own.
struct MountMonsterDataModel;

// monsters/UserMountMonsterModel.h
struct UserMountMonsterModel;
// UserMountMonsterModel and MountMonsterModel each have an overload of StatusValueSet::Set, so the
// static type of the argument decides between current numbers and base numbers.
struct UserMountMonsterAdditionalDataModel;
struct UserMountMonsterDataSetModel;

// monsters/OptionMonsterModel.h
struct OptionMonsterModel;
struct OptionMonsterAiModel;
struct OptionMonsterUpgradeDataModel;
struct OptionMonsterRarityDependenceModel;
struct OptionMonsterLimitBreakDependenceModel;

// monsters/UserOptionMonsterModel.h
struct UserOptionMonsterModel;
struct UserOptionMonsterAdditionalDataModel;
struct UserOptionMonsterDataSetModel;

// breeding/BreedingRecords.h
struct MonsterEggModel;
// The item parameter for this egg, GeneralItemParamAsMountMonsterEggModel, is in
// items/GeneralItemParams.h.
struct MountMonsterEggModel;
struct UserMountMonsterEggStatusModel;
struct MountMonsterBornResultModel;
struct BreedingPassiveSkillResultModel;
struct BreedingSearchPairModel;
struct MountMonsterFamilyTreeNodeModel;
struct FarmBreedingDataSetModel;

// breeding/BreederRecords.h
struct BreederMissionModel;
struct BreederMissionHintModel;
struct BreederRankModel;
struct BreederRankUpRewardModel;
struct UserBreederRankModel;

// farm/FarmRecords.h
struct FarmBuildingModel;
struct FarmBuildingUpgradeModel;
struct FarmEffectModel;
struct FarmEffectInfoModel;
struct FarmEffectGradeDataModel;
struct FarmEffectTotalGradeDataModel;
struct FarmDataSetModel;
struct FarmMotionInfoModel;
struct FarmMotionAttackInfoModel;
struct FarmAssignInfoModel;
struct FarmBuildingInfoModel;
struct ForceFarmUpdateCostInfoModel;

// farm/UserFarmRecords.h
struct UserFarmModel;
struct UserFarmBuildingModel;
struct UserFarmBuildingPositionModel;
struct UserFarmMountMonsterModel;
struct UserFarmAssignDataSetModel;
struct FarmAssignSlotModel;
struct FarmMotionModel;
// Defined with the user's farm records, not with the other data sets in boot/DataSets.h.
struct HomeDataSetModel;

// skills/PlayerSkillRecords.h
struct PlayerSkillModel;
struct PlayerSkillStatusModel;
struct PlayerSkillModuleModel;
struct PlayerSkillCommonDataModel;
struct PlayerSkillSlotModel;
struct PlayerTapSkillModel;
struct PlayerStepSkillModel;
struct AllySkillDataSetModel;

// skills/OptionMonsterSkillRecords.h
struct OptionMonsterSkillModel;
struct OptionMonsterSkillStatusModel;
struct OptionMonsterSkillUpgradeModel;
struct OptionMonsterSkillUpgradeDetailModel;

// skills/PassiveSkillRecords.h
struct PassiveSkillModel;
// IHasPassiveSkills hands out PassiveSkillModel, not this type. A vector of Ptr to it can be named
// in a pure virtual method without the definition, but code that goes through the skills needs the
// header.
struct PassiveSkillDetailModel;
struct PassiveSkillTriggerModel;
struct PassiveSkillDescriptionModel;
struct PassiveSkillStatusModel;
struct UserMountMonsterPassiveSkillDetailModel;
struct PassiveSkillGachaHandleModel;
struct PassiveSkillGachaResultModel;

// skills/SkillTrainingRecords.h
struct PassiveSkillTrainingModel;
struct PassiveSkillTrainingDataSetModel;
struct PassiveSkillTrainingRarityDependenceModel;
struct PassiveSkillTrainingCharacterModel;
struct UserPassiveSkillTrainingModel;
struct SkillTrainingDataSetModel;
struct SkillTrainingRarityDependenceModel;
struct UserSkillTrainingModel;

// battle/AttackRecords.h
struct AttackActionModel;
struct AdditionalEffectModel;
struct BulletModel;
struct CurrentPartyActionDataSetModel;

// battle/BattleRecords.h
struct HateModel;
// Holds a coefficient and a fixed value for each of HP, SP, attack, physical defence, magical
// defence and element points, and one correction for the sum. BattlePowerCalculator takes it from
// the registry and throws when it is absent.
struct CombatPowerCoefficientModel;
// The gimmick parameter of a similar name is a separate type in gimmicks/GimmickParams.h.
struct StatusHolderObjectModel;

// enemies/EnemyModel.h
struct EnemyModel;
struct EnemyActionModel;
struct EnemyAiModel;
struct EnemyDataSetModel;
// Found under enemies/, although the other mount monster records are spread over monsters/ and
// breeding/.
struct MountMonsterEnemyModel;
struct NewMountMonsterEncounterModel;

// enemies/EnemyUnitModel.h
struct EnemyUnitModel;
struct EnemyFormModel;
struct EnemyBodyPartModel;
struct EnemyBodyPartDetailModel;
struct EnemyWeakPointModel;
struct SummonModel;
struct DropItemModel;

// enemies/EnemyThumbnailModel.h
struct EnemyThumbnailModel;
struct PopEnemyListModel;
struct QuestNewPopEnemyModel;

// party/UserPartyModel.h
struct UserPartyModel;
struct UserPartyDataSetModel;

// party/UserPartyUnitModel.h
struct UserPartyUnitModel;
// UserPartyUnitModel is where both calculators start: it leads to the character, the mount
// monster, the weapon and the accessories, and all but the character may be absent.
struct UserPartyUnitDesignModel;
struct UserPartyUnitActivityModel;
struct UnitAdditionalDataModel;

// gimmicks/GimmickModel.h
struct GimmickModel;
struct GimmickDataSetModel;

// gimmicks/UserGimmickModel.h
struct UserGimmickModel;
struct UserTreasureBoxGimmickParamModel;
struct UserDoorGimmickParamModel;
struct UserNpcGimmickParamModel;

// gimmicks/GimmickParams.h
struct WarpGimmickParamModel;
struct ForceMoveGimmickParamModel;
// Sits among the gimmick parameters although its name does not carry their ending; the quest talks
// are in quests/QuestModel.h.
struct TalkDataModel;
struct RuinGimmickParamModel;
struct BreakableGimmickParamModel;
struct RecoveryObjectGimmickParamModel;
struct NpcGimmickParamModel;
struct StartPointGimmickParamModel;
struct TreasureBoxGimmickParamModel;
struct RandomTreasureBoxGimmickParamModel;
struct StationalDamageGimmickParamModel;
struct ShrineGimmickParamModel;
struct ObstacleGimmickParamModel;
struct DamageAreaGimmickParamModel;
struct EggGimmickParamModel;
struct RandomEggGimmickParamModel;
struct PositionNodeGimmickParamModel;
struct StatusHolderObjectGimmickParamModel;
struct ChangeCameraGimmickParamModel;
struct EnteringMapGimmickParamModel;
struct PickUpGimmickParamModel;
struct RandomPickUpGimmickParamModel;
struct AnnihilationTriggerGimmickParamModel;
struct DoorGimmickParamModel;
struct DungeonAnnihilationGimmickParamModel;
struct DungeonFloorWarpGimmickParamModel;
struct DungeonChallengeMissionGimmickParamModel;
struct DungeonWarpInFloorGimmickParamModel;
struct DungeonBonusChallengeGimmickParamModel;

// maps/MapModel.h
struct MapModel;

// maps/MapGenerateRecords.h
struct MapGenerateInfoModel;
struct MapEnemyGroupModel;
struct MapEnemyPopPointModel;

// maps/MapTravelRecords.h
struct MapMovingPathModel;
struct MapTransitionModel;
struct MapResultLogModel;
struct MapRetireLogModel;

// quests/QuestModel.h
struct QuestModel;
struct ModifiedQuestModel;
struct QuestClearRewardModel;
struct QuestEpisodeModel;
struct QuestTalkModel;

// quests/QuestGroupRecords.h
struct QuestGroupModel;
struct PickUpQuestGroupModel;
struct CharacterQuestGroupContainerModel;
struct CharacterQuestGroupModel;
struct RankQuestStampModel;

// quests/UserCurrentQuestModel.h
struct UserCurrentQuestModel;
// Defined with the user's current quest, so the group comment and not the name tells which header
// to include.
struct QuestRankModel;

// quests/QuestRegulationRecords.h
struct QuestEntranceRegulationModel;
struct QuestEntranceRegulationContentModel;
struct UnitRegulationModel;

// quests/TriggerRecords.h
struct TriggerModel;
struct TriggerGroupModel;
struct TriggerParamPlayableCharacterObtainModel;
struct TriggerParamMountMonsterObtainModel;
struct TriggerParamBreederRankAchieveModel;
// Lives with the triggers; the results of mount monster quests are in stages/QuestResultRecords.h.
struct MountMonsterQuestDropModel;

// quests/FreeWalkQuestRecords.h
struct FreeWalkQuestModel;
struct FreeWalkQuestGroupModel;
struct FreeWalkQuestCostModel;
struct FreeWalkQuestBoostCostModel;
struct FreeWalkQuestBoostTimeModel;
struct FreeWalkQuestBoostModel;
struct FreeWalkQuestStageModel;
struct FreeWalkQuestTalkModel;

// quests/RankingQuestRecords.h
struct RankingQuestModel;
struct RankingQuestGroupModel;
struct RankingQuestHistoryModel;
struct RankingQuestInGameInfoModel;
struct RankingQuestClearResultModel;
struct RankingQuestUserModel;
struct RankingQuestRewardModel;
struct RankingQuestResultModel;

// stages/QuestStageRecords.h
struct QuestStageModel;
// MissionClearActionDetailModel in account/MissionRecords.h is a separate type, despite the
// near-equal name.
struct QuestClearActionDetailModel;
struct QuestEnemyWaveModel;
struct QuestEnteringMapModel;
struct NpcHelperModel;
struct ReviveConfigModel;
struct QuestEnterOptionModel;
struct QuestOtherDataModel;
struct QuestTipModel;

// stages/QuestFloorRecords.h
struct QuestCurrentFloorModel;
struct QuestFloorMasterDataSetModel;
struct QuestProgressModel;
struct QuestInGameInteractionModel;

// stages/ChallengeRecords.h
struct FieldBonusChallengeContainerModel;
struct FieldBonusChallengeModel;
struct FieldBonusChallengeAreaModel;
// The dungeon counterparts, such as DungeonChallengeMissionModel, are types of their own in
// dungeons/DungeonInstallationRecords.h.
struct ChallengeMissionModel;
struct ChallengeMissionTaskModel;
struct ChallengeMissionRewardModel;

// stages/QuestResultRecords.h
struct QuestRewardModel;
struct QuestResultModel;
struct QuestSpecialResultModel;
struct MountMonsterQuestResultDataSetModel;
struct UserMountMonsterQuestResultModel;

// stages/QuestLogRecords.h
struct QuestClearOptionModel;
struct QuestResultLogModel;
struct QuestCharacterLogModel;
struct QuestBossLogModel;
struct QuestBossWeakPointLogModel;
struct QuestChallengeMissionLogModel;
struct QuestDamageLogModel;
struct QuestBreakLogModel;
struct QuestEnterLogModel;

// stages/QuestEventModel.h
struct QuestEventModel;
struct QuestEventDataSetModel;

// stages/QuestEventParams.h
struct QuestEventHintDataModel;
// A switch over these parameter types needs the definitions, as a cast from a base cannot be
// checked against a bare name.
struct MultiEventQuestEventParamModel;
struct QuestCompleteQuestEventParamModel;
struct WaitEnemyDefeatQuestEventParamModel;
struct WaitEnemyPopDefeatQuestEventParamModel;
struct WaitBelowEnemyHpQuestEventParamModel;
struct WaitBelowPlayerHpQuestEventParamModel;
struct WaitCollectItemQuestEventParamModel;
struct WaitBattleBossStartQuestEventParamModel;
struct WaitDefenseSuccessQuestEventParamModel;
struct WaitTimeElapseQuestEventParamModel;
struct ChangeEnemyQuestEventParamModel;
struct BattleBossQuestEventParamModel;
struct BattleBossStartQuestEventParamModel;
struct TalkCutInQuestEventParamModel;
// The names with and without Start are distinct types, and so are the other such pairs in this
// group; these declarations give no conversion between them.
struct TalkCutInStartQuestEventParamModel;
struct TalkCheckPointQuestEventParamModel;
struct TalkStartQuestEventParamModel;
struct GimmickEnableDisableQuestEventParamModel;
struct ShowDialogQuestEventParamModel;
struct ShowDialogStartQuestEventParamModel;
struct ShowTutorialQuestEventParamModel;
struct ShowTutorialStartQuestEventParamModel;
struct TutorialQuestEventParamModel;

// dungeons/DungeonInstallationRecords.h
struct DungeonPartInstallationModel;
struct DungeonGateConnectionModel;
struct DungeonBossBattleModel;
struct DungeonPartChallengeMissionModel;
struct DungeonChallengeMissionModel;
struct DungeonBonusChallengeModel;
struct DungeonBonusChallengeTaskModel;

// dungeons/DungeonDesignRecords.h
struct DungeonModel;
struct DungeonDesignModel;
struct DungeonLayoutModel;
struct DungeonLayoutBossModel;
struct DungeonLayoutEnemyModel;
struct DungeonLayoutGimmickModel;
struct DungeonLayoutChallengeMissionModel;
struct DungeonPartDesignModel;
struct DungeonPartContentModel;
struct DungeonEnemyTroopModel;
struct DungeonEnemyPlatoonModel;

// account/UserAttributeModel.h
struct UserAttributeModel;
struct CurrentGoldModel;

// account/AccountRecords.h
struct UserModel;
struct UserConstantModel;
struct UserSettingModel;
struct UserNotificationSettingModel;
struct UserSnsInfoModel;
struct UserTermsOfServiceModel;
struct TosLinkModel;
struct ContactFormModel;
struct MultiplayAuthResultModel;

// account/ProgressRecords.h
struct UserFlagModel;
struct UserGameContentFlagModel;
struct UserEpisodeModel;
// Declared without a preprocessor test, so the name exists in builds for every platform.
struct SteamAchievementModel;
struct PlayRecordGroupModel;
struct PlayRecordModel;

// account/MissionRecords.h
struct MissionModel;
struct MissionClearInfoModel;
struct MissionClearActionDetailModel;

// account/MenuRecords.h
struct MenuTopModel;
struct DialogModel;
struct MessageSummaryModel;
struct TipModel;
struct LoginBonusRewardModel;
struct UserPresentModel;

// account/TutorialRequestRecords.h
struct TutorialRequestBreedingCompleteModel;
struct TutorialRequestCharacterShopTradeModel;
struct TutorialRequestFarmAssignModel;
struct TutorialRequestFarmBreedingModel;
struct TutorialRequestFarmBuildingCreateModel;
struct TutorialRequestPartyEditModel;
struct TutorialRequestPartySelectModel;
struct TutorialRequestPassiveSkillGachaLotModel;
struct TutorialRequestPassiveSkillTrainModel;

// social/FriendRecords.h
struct FriendModel;
struct RecentPlayedUserModel;
// Friend breeding is under social/, not with the records in breeding/.
struct FriendBreedingRoomModel;
struct FriendBreedingFriendModel;

// social/MessageRecords.h
struct FriendMessageModel;
struct FixedMessageModel;
struct UserFixedMessageDeckModel;
struct UserFixedMessageDeckSlotModel;
struct StampModel;
struct UserStampModel;
struct UserStampDeckModel;
struct UserStampDeckSlotModel;

// social/EmblemRecords.h
struct EmblemModel;
struct UserEmblemModel;

// shops/GachaRecords.h
struct GachaModel;
struct GachaHandleModel;
struct GachaTicketModel;
struct UserGachaTicketModel;
struct GachaAssetModel;
struct GachaCharacterAssetModel;
struct GachaShowcaseItemModel;
struct GachaShowcaseAccessoryModel;
struct GachaShowcaseCharacterModel;
struct GachaShowcaseWeaponModel;

// shops/GachaResultModel.h
struct GachaResultModel;
struct GachaResultItemModel;

// shops/ShopRecords.h
struct CharacterShopItemModel;
struct CharacterShopShelfModel;
struct CharacterShopFreeShelfModel;
struct TradeShopItemModel;
struct TradeShopItemDataSetModel;
struct PurchaseLocaleModel;
struct ProductDailyBonusModel;
struct ProductNormalBonusModel;

// debug/DebugDungeonRecords.h
struct DebugDungeonBonusChallengeModel;
// The debug records are declared unconditionally too, so naming one compiles in any build. Only
// code that needs the definition depends on the debug/ header.
struct DebugDungeonGateModel;
struct DebugDungeonModel;
struct DebugDungeonPartGimmickModel;
struct DebugDungeonPartModel;
struct DebugFieldBonusChallengeAreaModel;
struct DebugFixedDungeonGateConnectionModel;
struct DebugFixedDungeonPartInstallationModel;
struct DebugGimmickModel;
struct DebugMapFloorModel;
struct DebugMapGimmickModel;
struct DebugMapGroupModel;
struct DebugMapModel;
struct DebugShrineModel;
struct DebugDungeonEnemyTroopModel;
struct DebugDungeonEnemyPopPatternModel;

// debug/DebugQuestRecords.h
struct DebugBreederRankModel;
struct DebugMainQuestModel;
struct DebugQuestEnemyGroupModel;
struct DebugQuestEnemyPopModel;
struct DebugQuestEnemyPopPointModel;
struct DebugQuestEpisodeModel;
struct DebugQuestEventModel;
struct DebugQuestGimmickModel;
struct DebugQuestGimmickTriggerModel;
struct DebugQuestGroupModel;
struct DebugQuestModel;
struct DebugQuestRandomTreasureContentModel;
struct DebugQuestRandomTreasureModel;
struct DebugRankingQuestAggregationModel;
struct DebugRankingQuestScheduleModel;
struct DebugRewardModel;
struct DebugScenarioMetaModel;
struct DebugSideQuestModel;
struct DebugTriggerModel;

// debug/DebugBattleRecords.h
struct DebugAdditionalEffectModel;
struct DebugAttackActionModel;
struct DebugBulletModel;
struct DebugEnemyActionModel;
struct DebugEnemyModel;
struct DebugHateModel;
struct DebugOptionMonsterSkillModel;
struct DebugPlayerSkillModel;
struct DebugPlayerSkillModuleModel;
struct DebugPlayerSkillStatusModel;
struct DebugStatusHolderObjectModel;

// debug/DebugUnitRecords.h
struct DebugCharacterModel;
// A Debug struct is a type apart from the record whose name it extends. An overload for the plain
// record, such as StatusValueSet::Set, accepts it only if its definition provides a conversion.
struct DebugCharacterProfileModel;
struct DebugFarmBuildingModel;
struct DebugFarmDetailModel;
struct DebugFarmModel;
struct DebugMonsterModel;
struct DebugMountMonsterDesignGroupModel;
struct DebugMountMonsterEggModel;
struct DebugMountMonsterModel;
struct DebugOptionMonsterModel;
struct DebugPartyPresetModel;
struct DebugPictureBookCharacterModel;
struct DebugPlayableCharacterModel;

// debug/DebugItemRecords.h
struct DebugAccessoryModel;
struct DebugDevilStoneModel;
struct DebugEmblemModel;
struct DebugGachaHandleModel;
struct DebugGachaModel;
struct DebugGachaTicketModel;
struct DebugItemRecipeModel;
struct DebugLimitBreakMaterialModel;
struct DebugMaterialModel;
struct DebugPlatformProductModel;
struct DebugProductModel;
struct DebugQuestOnlyItemModel;
struct DebugStampModel;
struct DebugTradeTicketModel;
struct DebugUpgradeMaterialModel;
struct DebugUtilityTicketModel;
struct DebugWeaponModel;
struct DebugSteamTxnItemModel;

} // namespace Velk
