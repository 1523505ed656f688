#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "engine/core/time/DateTime.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class FarmMountMonsterInfo;
class FarmMountMonsterStatusParameterViewModel;
class IHasAccessoryDetail;
class IHasOptionMonsterDetail;
class IHasWeaponDetail;
class Profile;
class UpgradeTargetInfoBase;
struct AccessoryModel;
struct FriendModel;
struct MountMonsterModel;
struct OptionMonsterModel;
struct UserAccessoryModel;
struct UserAttributeModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserWeaponModel;
struct WeaponModel;

/// The band of text and icons beside a unit, an item or a player: its name and marks and, for a player, the id with
/// its copy button and the combat power. Each set-up first resets what an earlier one showed.
class StatusLabelViewModel final : public VelkViewModel {
public:
    /// The player's own profile: name, id with the copy button, and the combat power of the unit on show.
    void Setup(const Ptr<Profile>& profile);
    /// An owned mount monster: its name, role, element, bonus, sex, grade and breed count, its level when asked, and
    /// the nickname area when asked, whose button then renames this monster. The gauge flag is not read: only
    /// `SetupLevelGauge` shows a gauge. None hides the label.
    void Setup(const Ptr<UserMountMonsterModel>& monster, bool changeNickNameActive, bool levelGaugeActive,
               bool levelActive, bool nickNameButtonActive);
    /// Another player: name, id, the current party's combat power and the online mark.
    void Setup(const FriendModel& user, const std::string& personalId);
    /// An owned character: name, role, element, stars and level against its cap.
    void Setup(const UserCharacterModel& character);
    /// Accessories: name and stars.
    void Setup(const IHasAccessoryDetail& detail);
    void Setup(const UserAccessoryModel& accessory);
    void Setup(const AccessoryModel& accessory);
    /// Weapons: name, type, element and stars; an owned weapon also its limit-break step.
    void Setup(const IHasWeaponDetail& detail);
    void Setup(const UserWeaponModel& weapon);
    void Setup(const WeaponModel& weapon);
    /// Companion monsters: name, role and element; the detail and an owned one also the limit-break step.
    void Setup(const IHasOptionMonsterDetail& detail);
    void Setup(const UserOptionMonsterModel& optionMonster);
    /// A farm entry's monster, with its level and without the nickname area.
    void Setup(const FarmMountMonsterInfo& info);
    /// An upgrade target: a character's as the character, a companion's as the companion; any other changes nothing.
    void Setup(const Ptr<UpgradeTargetInfoBase>& target);
    /// A plain named item; the stars stay hidden.
    void Setup(const std::string& name, Velk::Rarity rarity);
    /// Only the name.
    void SetupUserName(const Ptr<UserAttributeModel>& attribute);
    /// A master mount monster's name and marks, without the parts of an owned one.
    void Setup(const MountMonsterModel& mountMonster, int32_t breedCount = 0);
    /// A master option monster's name and marks.
    void Setup(const OptionMonsterModel& optionMonster);
    /// Shows the step, no higher than the maximum; step 0 hides it.
    void SetupLimitBreak(int32_t maxStep, int32_t step);
    void UpdateLimitBreakCountCondition(int32_t step, int32_t /*upgradeCount*/, int32_t limitBreakMax) {
        SetupLimitBreak(limitBreakMax, step);
    }
    void SetChangeNickNameButtonActive(bool active) { m_ChangeNickNameButtonActive.Set(active); }
    /// The experience gauge of the monster's present level at its grade.
    void SetupLevelGauge(const UserMountMonsterModel& monster);
    void SetLevelGauge(int32_t level, int32_t exp, int32_t nextNeedExp, int32_t currentNeedTotalExp);
    /// Asks the in-game scene to rename the monster of the latest set-up.
    void OnChangeNickName();
    /// Hides the label.
    void SetupEmpty() { ResetProperties(); }

    std::string Name() const { return m_Name.Get(); }
    bool ActiveLabel() const { return m_ActiveLabel.Get(); }
    ElementalType Element() const { return m_ElementalType.Get(); }
    /// None while the label shows a companion's role.
    Velk::WeaponType WeaponType() const;
    std::optional<OptionMonsterRole> Role() const;
    ThumbnailStarType Rarity() const { return m_Rarity.Get(); }
    bool RarityActive() const { return m_RarityActive.Get(); }
    Velk::Rarity MonsterRarity() const { return m_MonsterRarity.Get(); }
    int32_t CurrentLevel() const { return m_CurrentLevel.Get(); }
    int32_t LimitLevel() const { return m_LimitLevel.Get(); }
    bool IsMaxLevel() const { return m_IsMaxLevel.Get(); }
    bool LimitBreakActive() const { return m_LimitBreakActive.Get(); }
    ThumbnailLimitBreakType LimitBreakType() const { return m_LimitBreakType.Get(); }
    int32_t Grade() const { return m_Grade.Get(); }
    bool GradeActive() const { return m_GradeActive.Get(); }
    int32_t BreedCount() const { return m_BreedCount.Get(); }
    bool BreedCountActive() const { return m_BreedCountActive.Get(); }
    Velk::Gender Gender() const { return m_Gender.Get(); }
    bool ChangeNickNameActive() const { return m_ChangeNickNameActive.Get(); }
    bool ChangeNickNameButtonActive() const { return m_ChangeNickNameButtonActive.Get(); }
    bool LevelGuageActive() const { return m_LevelGuageActive.Get(); }
    Ptr<FarmMountMonsterStatusParameterViewModel> LevelGuage() const;
    bool OnlineLabel() const { return m_OnlineStatusIsOnlineLabel.Get(); }
    bool QuestLabel() const { return m_OnlineStatusIsQuestLabel.Get(); }
    bool OfflineLabel() const { return m_OnlineStatusIsOfflineLabel.Get(); }
    DateTime OfflineLoginDate() const { return m_OfflineLoginDate.Get(); }
    int32_t Generation() const { return m_Generation.Get(); }
    bool GenderActive() const { return m_GenderActive.Get(); }
    bool LevelFrameActive() const { return m_LevelFrameActive.Get(); }
    std::string PersonalCode() const { return m_PersonalCode.Get(); }
    int32_t CombatPower() const { return m_CombatPower.Get(); }
    bool CopyIdActive() const { return m_CopyIdActive.Get(); }

private:
    void ResetProperties();
    void ResetProfile();
    void ShowStars(Velk::Rarity rarity);
    void ShowOptionMonster(const OptionMonsterModel& master);

    /// The monster that the nickname button renames.
    Ptr<UserMountMonsterModel> m_NickNameTarget;

    Property<bool> m_ActiveLabel{this, "ActiveLabel"};
    Property<std::string> m_Name{this, "Name"};
    /// A `WeaponType`, or a companion's `OptionMonsterRole`.
    PropertyBase m_WeaponType{this, "WeaponType", Value(Velk::WeaponType::None)};
    Property<ElementalType> m_ElementalType{this, "ElementalType"};
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<bool> m_GenderActive{this, "GenderActive"};
    Property<Velk::Gender> m_Gender{this, "Gender"};
    Property<ThumbnailStarType> m_Rarity{this, "Rarity"};
    Property<bool> m_RarityActive{this, "RarityActive"};
    Property<Velk::Rarity> m_MonsterRarity{this, "MonsterRarity"};
    Property<bool> m_LevelFrameActive{this, "LevelFrameActive"};
    Property<int32_t> m_CurrentLevel{this, "CurrentLevel"};
    Property<int32_t> m_LimitLevel{this, "LimitLevel"};
    Property<bool> m_IsMaxLevel{this, "IsMaxLevel"};
    Property<bool> m_LimitBreakActive{this, "LimitBreakActive"};
    Property<ThumbnailLimitBreakType> m_LimitBreakType{this, "LimitBreakType"};
    Property<int32_t> m_Grade{this, "Grade"};
    Property<bool> m_GradeActive{this, "GradeActive"};
    Property<int32_t> m_BreedCount{this, "BreedCount"};
    Property<bool> m_BreedCountActive{this, "BreedCountActive"};
    Property<bool> m_GenerationAndSexualityActive{this, "GenerationAndSexualityActive"};
    Property<int32_t> m_Generation{this, "Generation"};
    Property<bool> m_LevelGuageActive{this, "LevelGuageActive"};
    /// A FarmMountMonsterStatusParameterViewModel.
    DisposableProperty<Ptr<VelkViewModel>> m_LevelGuage{this, "LevelGuage"};
    Property<bool> m_ChangeNickNameActive{this, "ChangeNickNameActive"};
    Property<bool> m_ChangeNickNameButtonActive{this, "ChangeNickNameButtonActive"};
    EventContainer<> m_ChangeNickName{this, "ChangeNickName"};
    Property<std::string> m_PersonalCode{this, "PersonalCode"};
    Property<bool> m_CopyIdActive{this, "CopyIdActive"};
    EventContainer<> m_CopyIdButton{this, "CopyIdButton"};
    Property<int32_t> m_CombatPower{this, "CombatPower"};
    Property<bool> m_OnlineStatusIsOnlineLabel{this, "OnlineStatusIsOnlineLabel"};
    Property<bool> m_OnlineStatusIsQuestLabel{this, "OnlineStatusIsQuestLabel"};
    Property<bool> m_OnlineStatusIsOfflineLabel{this, "OnlineStatusIsOfflineLabel"};
    Property<DateTime> m_OfflineLoginDate{this, "OfflineLoginDate"};
};

} // namespace Velk
