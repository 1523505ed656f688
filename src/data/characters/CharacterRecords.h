#pragma once

#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "data/characters/CharacterEnums.h"
#include "data/record/Model.h"

namespace Velk {

/// A person in one costume, playable or not.
struct CharacterModel final : Model {
    int32_t CharacterId = 0;
    WireString Name;
    /// The alias shown above the name.
    WireString AnotherName;
    /// The name in Latin letters.
    WireString MkName;
    int32_t CharacterProfileId = 0;
    int32_t ModelId = 0;
    int32_t SequenceId = 0;
    WireString MotionListAssetName;
    int32_t IconId = 0;
    int32_t DefaultWeaponId = 0;
    bool IsPlayable = false;

    Ptr<CharacterProfileModel> CharacterProfile() const;
    Ptr<WeaponModel> Weapon() const;

    std::string GetPrefixName() const;
};

/// What all the costumes of a character have in common.
struct CharacterProfileModel final : Model {
    int32_t CharacterProfileId = 0;
    WireString Name;
    Velk::Gender Gender{};
    CharacterBodyShape BodyShape{};
    WireString Voice;
    int32_t Personality = 0;
    WireString VelkName = "BAN TEST";
};

/// Two lines that characters exchange on a map.
struct CharacterDialogModel final : Model {
    int32_t CharacterDialogId = 0;
    uint64_t MapId = 0;
    int32_t CharacterId1 = 0;
    WireString Quote1;
    CutInFaceIconType FaceIconType1{};
    int32_t CharacterId2 = 0;
    WireString Quote2;
    CutInFaceIconType FaceIconType2{};

    Ptr<CharacterModel> Character1() const;
    Ptr<CharacterModel> Character2() const;
};

/// A line that a character says on the farm.
struct CharacterTipModel final : Model {
    WireString Text;
    int32_t MotionId = 0;
    WireArray<int32_t> MotionIds;
    int32_t FaceType = 0;
    int32_t VoiceId = 0;
    int32_t Priority = 0;
    bool ShowOnlyOnce = false;
};

/// The face of a user's main character.
struct CharacterThumbnailModel final : Model {
    int32_t CharacterIconId = 0;
    Velk::Rarity Rarity{};
    Velk::MountType MountType{};
    Velk::ElementalType ElementalType{};
};

/// A main character offered at registration.
struct PickMainCharacterModel final : Model {
    Velk::Gender Gender{};
    Ptr<CharacterModel> Character;
    Ptr<CharacterProfileModel> CharacterProfile;
};

} // namespace Velk
