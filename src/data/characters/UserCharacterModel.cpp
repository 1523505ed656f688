/*
 * Registers owned characters and answers questions about them by combining the user's own numbers
 * with master data. Most answers start from PlayableCharacterId: it leads to the playable
 * character, and from there to the growth rules, the trainable skills and the name. The profile
 * and costume ids are instead calculated from the id itself and need no registry. The element
 * methods all rest on GetElementalType, so they need the master record as well.
 */
#include "data/characters/UserCharacterModel.h"

#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/record/RecordRegistration.h"
#include "data/registry/Database.h"

namespace Velk {

VELK_RECORD(UserCharacterModel, UserId, UserCharacterId, PlayableCharacterId, Level, Exp, Status, Hp, Sp, Attack,
            PhysicalDefense, MagicalDefense, ElementalPoint, PlayerSkillLevel, PassiveSkillIds, ObtainedAt)
    .Key("UserCharacterId");
VELK_RECORD(UserCharacterAdditionalDataModel, UserCharacterId, AvaiablePassiveSkillIds).Key("UserCharacterId");

namespace {

/// A playable character's id is its profile times this, plus its costume.
constexpr int32_t COSTUMES_PER_PROFILE = 1000;

} // namespace

Ptr<PlayableCharacterModel> UserCharacterModel::PlayableCharacter() const {
    return Database::I().PlayableCharacters().FindByKey(PlayableCharacterId);
}

// The growth rules can be absent even when the playable character is present, so null is a
// possible result.
Ptr<CharacterRarityDependenceModel> UserCharacterModel::RarityDependence() const {
    return PlayableCharacter()->RarityDependence();
}

// Needs both the playable character and the growth rules of its rarity to be loaded.
int32_t UserCharacterModel::LevelLimit() const {
    return RarityDependence()->LevelLimit;
}

// Keeps the order of the master record; the list sorted by rarity comes from
// PlayableCharacterModel.
std::vector<Ptr<PassiveSkillTrainingModel>> UserCharacterModel::TrainablePassiveSkillModels() const {
    return PlayableCharacter()->TrainablePassiveSkills;
}

// Integer division drops the costume: 12003 gives profile 12, and the remainder below gives
// costume 3.
int32_t UserCharacterModel::GetCharacterProfileId() const {
    return PlayableCharacterId / COSTUMES_PER_PROFILE;
}

int32_t UserCharacterModel::GetCharacterCostumeId() const {
    return PlayableCharacterId % COSTUMES_PER_PROFILE;
}

// All or nothing: another element gets 0 here, while GetElementalPoint with a mount element still
// grants half.
int32_t UserCharacterModel::GetElementValue(ElementalType element) const {
    return element == GetElementalType() ? ElementalPoint : 0;
}

bool UserCharacterModel::IsElementGoodCompatibility(ElementalType mountElement) const {
    return mountElement == GetElementalType();
}

float UserCharacterModel::GetElementalPoint(ElementalType mountElement) const {
    // With 250 points, a mount of the same element gives 250 and any other gives 125.
    // GetElementalPointRate scales these to 2.5 and 1.25.
    const float rate =
        IsElementGoodCompatibility(mountElement) ? ELEMENT_COMPATIBILITY_GOOD_RATE : ELEMENT_COMPATIBILITY_BAD_RATE;
    return static_cast<float>(ElementalPoint) * rate;
}

float UserCharacterModel::GetElementalPointRate(ElementalType mountElement) const {
    return GetElementalPoint(mountElement) * PERCENTAGE_RATE;
}

ElementalType UserCharacterModel::GetElementalType() const {
    // PeekByKey hands back a raw pointer, so absence has to be checked before the element is read.
    // The pointer is used only within this call.
    const PlayableCharacterModel* playable = Database::I().PlayableCharacters().PeekByKey(PlayableCharacterId);
    if (!playable)
        throw NullReferenceException("The reference is absent");
    return playable->ElementalType;
}

Ptr<Object> UserCharacterModel::GetModel() const {
    return PlayableCharacter();
}

std::string UserCharacterModel::GetName() const {
    // The name belongs to the profile, so all costumes of a character share it. Three lookups
    // follow one another, and each record on the way has to be present.
    return PlayableCharacter()->Character()->CharacterProfile()->Name;
}

Ptr<UserCharacterModel> UserCharacterAdditionalDataModel::UserCharacter() const {
    return Database::I().UserCharacters().FindByKey(UserCharacterId);
}

} // namespace Velk
