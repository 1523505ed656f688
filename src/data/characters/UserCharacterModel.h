/*
 * Declares a character in a user's possession and the companion record with its available passive
 * skills. The owned character stores its current level, experience and status as plain values, and
 * reads element, name and growth rules from master data through PlayableCharacterId. The
 * interfaces it implements let status, level and sorting code work without knowing this type. The
 * companion record is tied to it by UserCharacterId.
 */
#pragma once

#include "data/GameEnums.h"
#include "data/RecordViews.h"
#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"
#include "data/record/Model.h"
#include "engine/core/time/DateTime.h"

namespace Velk {

/// A character that someone owns. What depends on the master record throws when the registry lacks it.
struct UserCharacterModel final : Model,
                                  IHasStatus,
                                  IHasLevel,
                                  IHasObtainingSortStrategyValue,
                                  IHasSortFilterTargetModel,
                                  IHasNameSortStrategyValue {
    // Statuses are whole numbers in hundredths, so multiplying by this turns 150 into 1.5.
    static constexpr float PERCENTAGE_RATE = 0.01f;
    static constexpr float ELEMENT_COMPATIBILITY_GOOD_RATE = 1.0f;
    // A mount of a different element halves the elemental points rather than removing them.
    static constexpr float ELEMENT_COMPATIBILITY_BAD_RATE = 0.5f;

    WireString UserId;
    WireString UserCharacterId;
    // The link to the master data, and also the number from which the profile and costume ids are
    // calculated.
    int32_t PlayableCharacterId = 0;
    int32_t Level = 0;
    /// In total, from level 1.
    int32_t Exp = 0;
    // A fresh record holds zero, which is neither Playable nor Leaved, since those values start at
    // 1.
    UserCharaStatus Status{};
    // These are the stored results for this character. The getters return them as they are and do
    // not derive them from Level or the master record.
    int32_t Hp = 0;
    int32_t Sp = 0;
    int32_t Attack = 0;
    int32_t PhysicalDefense = 0;
    int32_t MagicalDefense = 0;
    int32_t ElementalPoint = 0;
    int32_t PlayerSkillLevel = 0;
    WireArray<int32_t> PassiveSkillIds;
    DateTime ObtainedAt;

    Ptr<PlayableCharacterModel> PlayableCharacter() const;

    // Null when no growth rules are loaded; LevelLimit relies on it being present.
    Ptr<CharacterRarityDependenceModel> RarityDependence() const;
    int32_t LevelLimit() const;
    std::vector<Ptr<PassiveSkillTrainingModel>> TrainablePassiveSkillModels() const;
    int32_t GetCharacterProfileId() const;
    int32_t GetCharacterCostumeId() const;
    std::string IdStr() const { return UserCharacterId; }
    // The rate methods only change the unit and apply no cap, so an Hp of 12000 gives 120.
    float HpRate() const { return static_cast<float>(Hp) * PERCENTAGE_RATE; }
    float SpRate() const { return static_cast<float>(Sp) * PERCENTAGE_RATE; }
    float AttackRate() const { return static_cast<float>(Attack) * PERCENTAGE_RATE; }
    float PhysicalDefenseRate() const { return static_cast<float>(PhysicalDefense) * PERCENTAGE_RATE; }
    float MagicalDefenseRate() const { return static_cast<float>(MagicalDefense) * PERCENTAGE_RATE; }
    int32_t GetElementValue(ElementalType element) const;
    bool IsElementGoodCompatibility(ElementalType mountElement) const;

    /// The element points that count while riding a monster of that element.
    float GetElementalPoint(ElementalType mountElement) const;
    // Applies the compatibility rate first and the percentage afterwards.
    float GetElementalPointRate(ElementalType mountElement) const;

    int32_t GetHp() const override { return Hp; }
    int32_t GetSp() const override { return Sp; }
    int32_t GetAttack() const override { return Attack; }
    int32_t GetPhysicalDefense() const override { return PhysicalDefense; }
    int32_t GetMagicalDefense() const override { return MagicalDefense; }
    // Overloads the method that takes a mount element. This one returns the raw points, ignores
    // compatibility and needs no master record.
    int32_t GetElementalPoint() const override { return ElementalPoint; }
    ElementalType GetElementalType() const override;
    int32_t GetLevel() const override { return Level; }
    DateTime GetObtaining() const override { return ObtainedAt; }
    // Gives sorting and filtering the master record, which carries the rarity and mount type that
    // this struct lacks.
    Ptr<Object> GetModel() const override;
    std::string GetName() const override;
};

/// The passive skills that an owned character may use in a quest.
struct UserCharacterAdditionalDataModel final : Model {
    WireString UserCharacterId;
    // Separate from PassiveSkillIds of the owned character; nothing here keeps the two lists in
    // step.
    WireArray<int32_t> AvaiablePassiveSkillIds;

    // Looks up the owner in the user characters, so that table has to be filled first.
    Ptr<UserCharacterModel> UserCharacter() const;
};

} // namespace Velk
