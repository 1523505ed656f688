#pragma once

#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"

namespace Velk {

class CharacterUpgradeController;
class EstimationValue;
class UIGenericStatus;
class UpgradeCharacterInfo;
struct PlayableCharacterModel;
struct UserCharacterModel;

/// The six status values of a character as stored and at a chosen level, and at its level limit.
class UpgradeCharacterStatus final : public Object {
public:
    /// The next values at the controller's chosen level.
    explicit UpgradeCharacterStatus(const CharacterUpgradeController& controller);
    /// The next values at the character's own level.
    explicit UpgradeCharacterStatus(Ptr<UserCharacterModel> model);

    void ChangeLevelValue(int32_t level);
    void ChangeLevelValue(const CharacterUpgradeController& controller);

    Ptr<EstimationValue> HP, SP, Attack, PhysicalDefense, MagicalDefense, Elemental;
    Velk::ElementalType ElementalType = ElementalType::None;
    int32_t MaxHP = 0, MaxSP = 0, MaxAttack = 0, MaxPhysicalDefense = 0, MaxMagicalDefense = 0, MaxElemental = 0;

private:
    UpgradeCharacterDataCalculator m_Calculator;
    Ptr<UserCharacterModel> m_Model;
};

/// One level-up in preparation: the character, the chosen level, its cost and the pool of character experience
/// before and after paying. Every cost counts from the character's stored level.
class CharacterUpgradeController final : public Object {
public:
    /// Reads the pool once, now.
    explicit CharacterUpgradeController(Ptr<UpgradeCharacterInfo> target);

    /// Chooses the level that is so many above the character's.
    void UpdateLevelCount(int32_t levelCount);
    /// How many levels the pool buys, up to the limit; a level that uses the pool up exactly counts.
    int32_t GetLevelUpgradableLevelCount() const;
    /// From the stored level to the chosen one.
    int32_t RequireCost() const;
    /// The level after the chosen one; 0 at the limit.
    int32_t RequireNextLevelCost() const;
    bool HasEnoughNextLevelExp(int32_t level) const;
    /// The status at the chosen level.
    Ptr<UIGenericStatus> GetCurrentStatus() const;
    /// A character has no limit break: its step and the step's most are both none.
    static constexpr int32_t LIMIT_BREAK_RANK = 0;
    static constexpr int32_t LIMIT_BREAK_RANK_LIMIT = 0;
    /// The limit of the character's rarity; a character has no limit break, so the step is not used.
    int32_t GetLevelLimit(int32_t limitBreakStep) const;

    bool IsNextLevelMax() const;
    bool CanClickPlusButton() const;
    bool CanClickMaxButton() const { return CanClickPlusButton(); }
    bool CanClickMinusButton() const;
    bool IsLevelUp() const;
    bool CanLevelUp() const { return IsLevelUp(); }

    /// The pool now (previous) and after paying for the chosen levels (next).
    const Ptr<EstimationValue>& UserPossessionExp() const { return m_UserPossessionExp; }
    int32_t PossessionExp() const { return m_PossessionExp; }
    const Ptr<UpgradeCharacterInfo>& CurrentTarget() const { return m_CurrentTarget; }
    const Ptr<UpgradeCharacterStatus>& CharacterStatus() const { return m_CharacterStatus; }
    int32_t CurrentLevel() const { return m_CurrentLevel; }
    int32_t NextLevel() const { return m_NextLevel; }
    int32_t LimitLevel() const { return m_LimitLevel; }
    bool HasStatus() const { return m_HasStatus; }
    const Ptr<UIGenericStatus>& Status() const { return m_Status; }
    const UpgradeCharacterDataCalculator& Calculator() const { return m_Calculator; }
    const Ptr<UserCharacterModel>& Model() const { return m_Model; }

    Action<const Ptr<CharacterUpgradeController>&> OnUpdateCharacterInfo;
    Action<const Ptr<CharacterUpgradeController>&> OnChangeGenericStatus;

private:
    void OnChangeNextLevel();
    Rarity TargetRarity() const;
    int32_t StoredLevel() const;

    UpgradeCharacterDataCalculator m_Calculator;
    Ptr<EstimationValue> m_UserPossessionExp;
    int32_t m_PossessionExp = 0;
    Ptr<UpgradeCharacterInfo> m_CurrentTarget;
    Ptr<UserCharacterModel> m_Model;
    Ptr<PlayableCharacterModel> m_PlayableCharacter;
    Ptr<UpgradeCharacterStatus> m_CharacterStatus;
    int32_t m_CurrentLevel = 0;
    int32_t m_NextLevel = 0;
    int32_t m_LimitLevel = 0;
    Ptr<UIGenericStatus> m_Status;
    bool m_HasStatus = false;
};

} // namespace Velk
