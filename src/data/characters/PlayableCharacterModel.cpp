/*
 * Registers playable characters and links them to the rest of the master data. Most links are ids
 * looked up in the Database registry at the time of the call. The growth rules are the exception:
 * they are found by rarity inside the single upgrade record. The trainable passive skills are
 * already nested in the record and are only copied and sorted here.
 */
#include "data/characters/PlayableCharacterModel.h"

#include "data/battle/BattleRecords.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/record/RecordRegistration.h"
#include "data/record/RecordSearch.h"
#include "data/registry/Database.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/PlayerSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"

namespace Velk {

// A field renamed in the struct has to be renamed in this list too, and the id field also in Key,
// which repeats its name as text.
VELK_RECORD(PlayableCharacterModel, PlayableCharacterId, CharacterId, Rarity, MountType, HateId, ExtremeSkillId,
            ExtremeSkillReloadInterval, PlayerSkillId, DefaultPlayerSkillLevel, MinHp, MidHp, MaxHp, MinSp, MidSp,
            MaxSp, MinAttack, MidAttack, MaxAttack, MinPhysicalDefense, MidPhysicalDefense, MaxPhysicalDefense,
            MinMagicalDefense, MidMagicalDefense, MaxMagicalDefense, ElementalType, MinElementalPoint,
            MidElementalPoint, MaxElementalPoint, GachaResultFaceType, GachaResultQuote,
            HasSpecialGachaResultPerformance, LevelUpMotionClipNo, TrainablePassiveSkills, CharacterShopVoiceIds,
            TrainingHp, TrainingSp, TrainingAttack, TrainingPhysicalDefense, TrainingMagicalDefense,
            TrainingElementalPoint, FarmSkillIds)
    .Key("PlayableCharacterId");
VELK_RECORD(PlayableCharacterDataModel, UnmatchingElementMergeRatio, MidLevel);

Ptr<CharacterModel> PlayableCharacterModel::Character() const {
    return Database::I().Characters().FindByKey(CharacterId);
}

Ptr<HateModel> PlayableCharacterModel::Hate() const {
    return Database::I().Hates().FindByKey(HateId);
}

// Extreme skills live in the same table as ordinary player skills; only the id that is looked up
// differs.
Ptr<PlayerSkillModel> PlayableCharacterModel::ExtremeSkill() const {
    return Database::I().PlayerSkills().FindByKey(ExtremeSkillId);
}

Ptr<PlayerSkillModel> PlayableCharacterModel::PlayerSkill() const {
    return Database::I().PlayerSkills().FindByKey(PlayerSkillId);
}

// The result can be null, so a caller has to check it or know that the growth rules are loaded.
Ptr<CharacterRarityDependenceModel> PlayableCharacterModel::RarityDependence() const {
    // Boot master data that brings no character growth rules leaves every rarity without its rules.
    const Ptr<CharacterUpgradeDataModel> upgradeData = Database::I().CharacterUpgradeData();
    if (!upgradeData)
        return nullptr;
    // Rarity alone selects the rules, so characters of equal rarity share one experience curve and
    // one level limit.
    return FindBy(upgradeData->CharacterRarityDependences, &CharacterRarityDependenceModel::Rarity, Rarity);
}

std::vector<Ptr<PassiveSkillTrainingModel>> PlayableCharacterModel::RaritySortedTrainablePassiveSkillModels() const {
    // The sort works on a copy of the pointers, so the record keeps its own order while both lists
    // refer to the same training records.
    std::vector<Ptr<PassiveSkillTrainingModel>> sorted = TrainablePassiveSkills;
    // The sort is stable, so equal rarities keep their order: ranks 2, 4, 2 become 4, the first 2,
    // the second 2. Comparing reads the passive skill behind each entry, so with two or more
    // entries each one needs its skill present.
    std::ranges::stable_sort(sorted, std::greater(),
                             [](const auto& training) { return training->PassiveSkill()->Rarity; });
    return sorted;
}

} // namespace Velk
