#pragma once

#include "data/GameEnums.h"
#include "framework/binding/model/ViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct PlayableCharacterModel;
struct UserCharacterModel;

/// A character's names, voice actor, weapon type, element, stars and level, as its detail shows them.
class CharacterBasicInfoViewModel final : public ViewModel {
public:
    /// The player's character at its own level and level limit.
    void Setup(const UserCharacterModel& userCharacter);
    /// A character the player does not have, shown at the level limit of its rarity.
    void Setup(const PlayableCharacterModel& playableCharacter);

    std::string Name() const { return m_Name.Get(); }
    std::string AliasName() const { return m_AliasName.Get(); }
    std::string CharacterVoice() const { return m_CharacterVoice.Get(); }
    Velk::WeaponType WeaponType() const { return m_WeaponType.Get(); }
    Velk::ElementalType ElementalType() const { return m_ElementalType.Get(); }
    ThumbnailStarType Rarity() const { return m_Rarity.Get(); }
    bool LevelFrameActive() const { return m_LevelFrameActive.Get(); }
    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t LimitLevel() const { return m_LimitLevel.Get(); }
    bool IsMaxLevel() const { return m_IsMaxLevel.Get(); }

private:
    void SetupCharacter(const PlayableCharacterModel& playableCharacter, int32_t level, int32_t limitLevel);

    Property<std::string> m_Name{this, "Name"};
    Property<std::string> m_AliasName{this, "AliasName"};
    Property<std::string> m_CharacterVoice{this, "CharacterVoice"};
    Property<Velk::WeaponType> m_WeaponType{this, "WeaponType"};
    Property<Velk::ElementalType> m_ElementalType{this, "ElementalType"};
    Property<ThumbnailStarType> m_Rarity{this, "Rarity"};
    Property<bool> m_LevelFrameActive{this, "LevelFrameActive"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_LimitLevel{this, "LimitLevel"};
    Property<bool> m_IsMaxLevel{this, "IsMaxLevel"};
    Property<bool> m_LimitBreakActive{this, "LimitBreakActive"};
    Property<ThumbnailLimitBreakType> m_LimitBreakType{this, "LimitBreakType"};
};

} // namespace Velk
