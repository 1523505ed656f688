/*
 * Declares the master record of a character that can be owned, together with the constants shared
 * by the status curves. The record is plain data plus two kinds of methods: accessors that turn
 * its ids into other records, and overrides that expose its fields to code that knows only the
 * small interfaces it inherits. Nothing here computes a status for a given level; the record only
 * holds the points of the curve.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/record/Model.h"

namespace Velk {

/// A character that can be owned. Its status is given at level 1 (Min), at the mid level (Mid) and at the level limit
/// of its rarity (Max).
struct PlayableCharacterModel final : Model, IHasElementalType, IHasRarity, IHasMountType, IHasIdSortStrategyValue {
    int32_t PlayableCharacterId = 0;
    // Leads to the CharacterModel, which holds the name, model and default weapon. It is a
    // different id from PlayableCharacterId, the key of this record.
    int32_t CharacterId = 0;
    // The type is written with its namespace because the field has the same name and hides the
    // type inside the struct. The same holds for MountType and ElementalType.
    Velk::Rarity Rarity{};
    Velk::MountType MountType{};
    int32_t HateId = 0;
    int32_t ExtremeSkillId = 0;
    int32_t ExtremeSkillReloadInterval = 0;
    int32_t PlayerSkillId = 0;
    int32_t DefaultPlayerSkillLevel = 0;
    // Each status comes as a Min, Mid and Max triple, and the three have to be read together with
    // the level each one stands for.
    int32_t MinHp = 0;
    int32_t MidHp = 0;
    int32_t MaxHp = 0;
    int32_t MinSp = 0;
    int32_t MidSp = 0;
    int32_t MaxSp = 0;
    int32_t MinAttack = 0;
    int32_t MidAttack = 0;
    int32_t MaxAttack = 0;
    int32_t MinPhysicalDefense = 0;
    int32_t MidPhysicalDefense = 0;
    int32_t MaxPhysicalDefense = 0;
    int32_t MinMagicalDefense = 0;
    int32_t MidMagicalDefense = 0;
    int32_t MaxMagicalDefense = 0;
    Velk::ElementalType ElementalType{};
    int32_t MinElementalPoint = 0;
    int32_t MidElementalPoint = 0;
    int32_t MaxElementalPoint = 0;
    int32_t GachaResultFaceType = 0;
    WireString GachaResultQuote;
    bool HasSpecialGachaResultPerformance = false;
    int32_t LevelUpMotionClipNo = 0;
    // Holds the training records themselves, unlike FarmSkillIds, which holds bare ids.
    WireArray<Ptr<PassiveSkillTrainingModel>> TrainablePassiveSkills;
    WireArray<int32_t> CharacterShopVoiceIds;
    int32_t TrainingHp = 0;
    int32_t TrainingSp = 0;
    int32_t TrainingAttack = 0;
    int32_t TrainingPhysicalDefense = 0;
    int32_t TrainingMagicalDefense = 0;
    int32_t TrainingElementalPoint = 0;
    WireArray<int32_t> FarmSkillIds;

    Ptr<CharacterModel> Character() const;
    Ptr<HateModel> Hate() const;
    Ptr<PlayerSkillModel> ExtremeSkill() const;
    Ptr<PlayerSkillModel> PlayerSkill() const;

    // Finds the growth rules that match this record's Rarity; null when no upgrade data is loaded.
    Ptr<CharacterRarityDependenceModel> RarityDependence() const;

    /// The rarest first.
    std::vector<Ptr<PassiveSkillTrainingModel>> RaritySortedTrainablePassiveSkillModels() const;

    Velk::ElementalType GetElementalType() const override { return ElementalType; }
    Velk::Rarity GetRarity() const override { return Rarity; }
    Velk::MountType GetMountType() const override { return MountType; }
    // Sorting by id uses the playable character's own id, not CharacterId.
    SortId GetId() const override { return PlayableCharacterId; }
};

/// Constants of the status curves of playable characters.
struct PlayableCharacterDataModel final : Model {
    int32_t UnmatchingElementMergeRatio = 0;
    // A single level for all playable characters, in contrast to the level limit, which depends on
    // rarity.
    int32_t MidLevel = 0;
};

} // namespace Velk
