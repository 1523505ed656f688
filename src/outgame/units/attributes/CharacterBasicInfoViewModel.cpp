/*
 * Fills the bound properties for a character's basic info, either from an owned character or from
 * a bare playable record. Both public setups look up the level limit by rarity and hand over to
 * SetupCharacter, which writes every property, so a reused view model keeps nothing from the
 * character before.
 */
#include "outgame/units/attributes/CharacterBasicInfoViewModel.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"

namespace Velk {

VELK_REGISTER(CharacterBasicInfoViewModel) {}

void CharacterBasicInfoViewModel::Setup(const UserCharacterModel& userCharacter) {
    const Ptr<PlayableCharacterModel> playable = userCharacter.PlayableCharacter();
    // Without a playable record nothing is written, and the properties keep what they held.
    if (!playable)
        return;
    SetupCharacter(*playable, userCharacter.Level, UpgradeCharacterDataCalculator().GetLevelLimit(playable->Rarity));
}

void CharacterBasicInfoViewModel::Setup(const PlayableCharacterModel& playableCharacter) {
    const int32_t limit = UpgradeCharacterDataCalculator().GetLevelLimit(playableCharacter.Rarity);
    // The limit also serves as the level, so the maximum level flag comes out true.
    SetupCharacter(playableCharacter, limit, limit);
}

void CharacterBasicInfoViewModel::SetupCharacter(const PlayableCharacterModel& playableCharacter, int32_t level,
                                                 int32_t limitLevel) {
    const Ptr<CharacterModel> character = playableCharacter.Character();
    // Either link may be missing; the texts that need it become empty while the other properties
    // are still filled.
    const Ptr<CharacterProfileModel> profile = character ? character->CharacterProfile() : nullptr;
    m_Name.Set(profile ? std::string(profile->Name) : std::string());
    m_AliasName.Set(character ? std::string(character->AnotherName) : std::string());
    m_CharacterVoice.Set(profile ? std::string(profile->Voice) : std::string());
    m_WeaponType.Set(MountTypeExtension::ToWeaponType(playableCharacter.MountType));
    m_ElementalType.Set(playableCharacter.ElementalType);
    m_Rarity.Set(RarityExtension::ToThumbnailStarType(playableCharacter.Rarity));
    m_CurrentLevel.Set(level);
    m_LimitLevel.Set(limitLevel);
    m_IsMaxLevel.Set(level == limitLevel);
    m_LevelFrameActive.Set(true);
    m_LimitBreakActive.Set(false);
    m_LimitBreakType.Set(ThumbnailLimitBreakType::None);
}

} // namespace Velk
