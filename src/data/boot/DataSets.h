#pragma once

#include "data/RecordsFwd.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// The master data that comes with every login. The user set-up hands its single records to the registry.
struct BootMasterDataSetModel final : Model {
    WireArray<Ptr<MountMonsterModel>> DefaultMountMonsters;
    WireArray<Ptr<MonsterModel>> DefaultMonsters;
    WireArray<Ptr<WeaponModel>> DefaultWeapons;
    WireArray<Ptr<UpgradeMaterialModel>> UpgradeMaterials;
    WireArray<Ptr<HateModel>> Hates;
    WireArray<Ptr<BulletModel>> Bullets;
    Ptr<AllySkillDataSetModel> CommonAllySkillDataSet;
    Ptr<CombatPowerCoefficientModel> CombatPowerCoefficient;
    WireArray<Ptr<PlayerSkillCommonDataModel>> PlayerSkillCommonDatas;
    Ptr<CharacterUpgradeDataModel> CharacterUpgradeData;
    Ptr<WeaponUpgradeDataModel> WeaponUpgradeData;
    Ptr<AccessoryUpgradeDataModel> AccessoryUpgradeData;
    Ptr<OptionMonsterUpgradeDataModel> OptionMonsterUpgradeData;
    WireArray<Ptr<FixedMessageModel>> FixedMessages;
    Ptr<TosLinkModel> TosLink;
    Ptr<PlayableCharacterDataModel> PlayableCharacterData;
    Ptr<MountMonsterDataModel> MountMonsterData;
    Ptr<DescriptionDataSetModel> DescriptionDataSet;
    WireArray<Ptr<TipModel>> DefaultTips;
    DateTime UnlimitedExpireAtThreshold;
    Ptr<FarmDataSetModel> FarmDataSet;
    Ptr<FarmBreedingDataSetModel> BreedingDataSet;
    Ptr<PassiveSkillTrainingDataSetModel> PassiveSkillTrainingDataSet;
    Ptr<SkillTrainingDataSetModel> SkillTrainingDataSet;
    WireArray<Ptr<LimitBreakMaterialTradeRateInfoModel>> LimitBreakMaterialTradeRates;
    WireArray<Ptr<GeneralItemCapacityModel>> ItemCapacities;
    Ptr<StoreDataModel> StoreData;
    WireArray<int64_t> DiviravParentMountMonsterIds;
    WireArray<int64_t> RivadurParentMountMonsterIds;
};

/// The user's own data, sent at login and at registration.
struct UserDataSetModel final : Model {
    Ptr<UserAttributeModel> UserAttribute;
    Ptr<UserCurrentQuestModel> UserCurrentQuest;
    Ptr<UserGeneralItemDataSetModel> UserGeneralItemDataSet;
    WireArray<Ptr<MissionModel>> Missions;
    WireArray<Ptr<UserFlagModel>> UserFlags;
    Ptr<UserPartyDataSetModel> UserPartyDataSet;
    Ptr<AllySkillDataSetModel> AllySkillDataSet;
    Ptr<UserStampDeckModel> UserStampDeck;
    Ptr<UserFixedMessageDeckModel> UserFixedMessageDeck;
    WireArray<Ptr<UserPassiveSkillTrainingModel>> UserPassiveSkillTrainings;
    Ptr<UserTermsOfServiceModel> TermsOfService;
    /// The account belongs to the Japanese region.
    bool IsJp = false;
};

/// Templates for texts that describe skills.
struct DescriptionDataSetModel final : Model {
    WireArray<Ptr<PassiveSkillDescriptionModel>> PassiveSkillDescriptions;
};

/// The products to ask the platform's store about.
struct StoreDataModel final : Model {
    WireArray<WireString> SkuIds;
};

} // namespace Velk
