/*
 * Fills the bound properties of one label from many kinds of record. Most set-ups first call
 * ResetProperties, which also hides the label, then switch it on and write only what their record
 * has, so whatever they skip keeps its reset value. Overloads for details and owned items look up
 * the master record and hand over to its overload where they can. The player's fields are cleared
 * apart, by ResetProfile. Limit-break steps and the level gauge must be applied after a set-up,
 * because the reset hides them.
 */
#include "outgame/lists/status/StatusLabelViewModel.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/monsters/UserOptionMonsterModel.h"
#include "data/registry/Database.h"
#include "data/social/FriendRecords.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/breeding/details/MountMonsterDataModelExtension.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/farm/buddy/FarmMountMonsterStatusParameterViewModel.h"
#include "outgame/limitbreak/UpgradeOptionMonsterData.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/profile/Profile.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "outgame/upgrade/UpgradeDataContainer.h"

namespace Velk {

// A profile without attributes still shows the label and the copy button, with an empty name and
// an empty id.
void StatusLabelViewModel::Setup(const Ptr<Profile>& profile) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    const Ptr<UserAttributeModel>& attribute = profile->UserAttribute();
    // Taken as a string of its own, because the copy handler below captures it and the button then
    // copies the id as it was at this set-up.
    const std::string code = attribute ? std::string(attribute->PersonalCode) : std::string();
    m_Name.Set(attribute ? std::string(attribute->Name) : std::string());
    m_PersonalCode.Set(code);
    m_CopyIdActive.Set(true);
    // Handlers add up, so the earlier one goes first; otherwise a second set-up would make one
    // click copy twice.
    m_CopyIdButton.CleanHandler();
    m_CopyIdButton.AddHandler(profile, [profile, code] { profile->OnCopyIdButton(code); });
    const auto& unit = profile->UserPartyUnitModel();
    m_CombatPower.Set(unit ? UIGenericStatus(*unit).BattlePower() : 0);
}

// Without a monster the label stays hidden, since the reset has already switched it off. Without a
// master record the role, element and grade keep their reset values, while the parts read from the
// owned record still show.
void StatusLabelViewModel::Setup(const Ptr<UserMountMonsterModel>& monster, bool changeNickNameActive,
                                 bool /*levelGaugeActive*/, bool levelActive, bool nickNameButtonActive) {
    ResetProperties();
    if (!monster)
        return;
    m_ActiveLabel.Set(true);
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    // GetName is asked only when there is a master or a nickname to take the name from; with
    // neither, the name is empty.
    m_Name.Set(master || monster->HasNickname() ? monster->GetName() : std::string());
    if (master) {
        m_WeaponType.SetValue(Value(MountTypeExtension::ToWeaponType(master->MountType)));
        m_ElementalType.Set(master->ElementalType);
        m_Grade.Set(master->Grade);
    }
    m_StatusBonusRatio.Set(monster->StatusBonusRatioEvaluation);
    m_GenderActive.Set(true);
    m_Gender.Set(monster->Gender);
    m_GradeActive.Set(true);
    // Zero hides the count, while 3 shows it with the value 3.
    m_BreedCountActive.Set(monster->PlusPoint > 0);
    m_BreedCount.Set(monster->PlusPoint);
    if (levelActive) {
        m_LevelFrameActive.Set(true);
        m_CurrentLevel.Set(monster->Level);
    }
    // When the area is off, the set-up ends here, so the button flag, the rename target and the
    // handler keep what an earlier set-up gave them.
    m_ChangeNickNameActive.Set(changeNickNameActive);
    if (!changeNickNameActive)
        return;
    m_ChangeNickNameButtonActive.Set(nickNameButtonActive);
    // The handler reads this member at the click, not at set-up. Clearing the old handler keeps it
    // to one rename request per click.
    m_NickNameTarget = monster;
    m_ChangeNickName.CleanHandler();
    m_ChangeNickName.AddHandler(this, [this] { OnChangeNickName(); });
}

void StatusLabelViewModel::OnChangeNickName() {
    const Ptr<UserMountMonsterModel> monster = m_NickNameTarget;
    if (!monster)
        return;
    const auto rename = Make<InGameScene::ChangeMountMonsterNameParam>();
    rename->userMountMonster = monster;
    // The name is read from the record again when this callback runs, so the label takes the new
    // name without another full set-up.
    rename->onChangeName = {this, [this, monster] { m_Name.Set(monster->GetName()); }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::ChangeMountMonsterName, Value(rename));
}

// The three online marks come from one value, so at most one of them is on, and a value other than
// these three shows none. The login date is set whichever mark shows.
void StatusLabelViewModel::Setup(const FriendModel& user, const std::string& personalId) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(user.Name));
    m_PersonalCode.Set(personalId);
    m_CombatPower.Set(user.CurrentPartyTotalCombatPower);
    m_OnlineStatusIsOnlineLabel.Set(user.ActiveType == UserActiveType::Login);
    m_OnlineStatusIsQuestLabel.Set(user.ActiveType == UserActiveType::Dungeon);
    m_OnlineStatusIsOfflineLabel.Set(user.ActiveType == UserActiveType::Logout);
    m_OfflineLoginDate.Set(user.ActiveAt);
}

// A character without its playable record still shows its level, but with no name, role or stars,
// and a cap of 0.
void StatusLabelViewModel::Setup(const UserCharacterModel& character) {
    ResetProperties();
    m_ActiveLabel.Set(true);
    const Ptr<PlayableCharacterModel> playable = character.PlayableCharacter();
    const Ptr<CharacterModel> master = playable ? playable->Character() : nullptr;
    if (master)
        m_Name.Set(std::string(master->Name));
    if (playable) {
        m_WeaponType.SetValue(Value(MountTypeExtension::ToWeaponType(playable->MountType)));
        m_ElementalType.Set(playable->ElementalType);
        ShowStars(playable->Rarity);
    }
    m_LevelGuageActive.Set(false);
    m_CurrentLevel.Set(character.Level);
    // Master data without the character growth rules has no level cap to show.
    const Ptr<CharacterRarityDependenceModel> growth = playable ? playable->RarityDependence() : nullptr;
    m_LimitLevel.Set(growth ? growth->LevelLimit : 0);
    m_LevelFrameActive.Set(true);
    // Reads both properties back, so it must follow their setting. Level 50 with a cap of 50
    // counts as the maximum, 49 does not, and level 1 with the missing cap of 0 does not either.
    m_IsMaxLevel.Set(m_CurrentLevel.Get() == m_LimitLevel.Get());
}

// A detail without an accessory still shows the label, with an empty name and the stars hidden.
void StatusLabelViewModel::Setup(const IHasAccessoryDetail& detail) {
    if (const Ptr<AccessoryModel> accessory = detail.Accessory())
        Setup(*accessory);
    else
        Setup(std::string(), Velk::Rarity::Star0);
}

void StatusLabelViewModel::Setup(const UserAccessoryModel& accessory) {
    if (const Ptr<AccessoryModel> master = accessory.Accessory())
        Setup(*master);
    else
        Setup(std::string(), Velk::Rarity::Star0);
}

void StatusLabelViewModel::Setup(const AccessoryModel& accessory) {
    ResetProperties();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(accessory.Name));
    ShowStars(accessory.Rarity);
}

// Shows the master weapon alone; the limit-break step is added only by the overload for an owned
// weapon.
void StatusLabelViewModel::Setup(const IHasWeaponDetail& detail) {
    if (const Ptr<WeaponModel> weapon = detail.Weapon())
        Setup(*weapon);
    else
        Setup(std::string(), Velk::Rarity::Star0);
}

void StatusLabelViewModel::Setup(const UserWeaponModel& weapon) {
    const Ptr<WeaponModel> master = weapon.Weapon();
    if (!master) {
        Setup(std::string(), Velk::Rarity::Star0);
        return;
    }
    // Must come before the limit break, because this overload resets the label and would clear the
    // step again.
    Setup(*master);
    SetupLimitBreak(master->MaxLimitBreakStep(), weapon.LimitBreakStep);
}

void StatusLabelViewModel::Setup(const WeaponModel& weapon) {
    ResetProperties();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(weapon.Name));
    m_WeaponType.SetValue(Value(weapon.WeaponType));
    m_ElementalType.Set(weapon.ElementalType);
    ShowStars(weapon.Rarity);
}

// Without a master record the label is on but empty, and no limit break shows.
void StatusLabelViewModel::Setup(const IHasOptionMonsterDetail& detail) {
    ResetProperties();
    m_ActiveLabel.Set(true);
    if (const Ptr<OptionMonsterModel> master = detail.OptionMonster()) {
        m_Name.Set(std::string(master->Name));
        ShowOptionMonster(*master);
        SetupLimitBreak(master->MaxLimitBreakStep(), detail.LimitBreakStep());
    }
}

void StatusLabelViewModel::Setup(const UserOptionMonsterModel& optionMonster) {
    ResetProperties();
    m_ActiveLabel.Set(true);
    const Ptr<OptionMonsterModel> master = optionMonster.OptionMonster();
    // A nickname is enough to show a name, even when the master record is not found.
    m_Name.Set(master || optionMonster.HasNickname() ? optionMonster.GetName() : std::string());
    m_RarityActive.Set(false);
    if (master) {
        ShowOptionMonster(*master);
        SetupLimitBreak(master->MaxLimitBreakStep(), optionMonster.LimitBreakStep);
    }
}

void StatusLabelViewModel::Setup(const FarmMountMonsterInfo& info) {
    // The last flag has no effect here, because the set-up returns before reading it when the
    // nickname area is off.
    Setup(info.UserMountMonster, false, false, true, true);
}

// The reset happens only inside the overload called, so a target of another kind, or one without a
// model, leaves the label as it was.
void StatusLabelViewModel::Setup(const Ptr<UpgradeTargetInfoBase>& target) {
    if (const auto character = target.As<UpgradeCharacterInfo>()) {
        if (const Ptr<UserCharacterModel> model = character->Model())
            Setup(*model);
    } else if (const auto optionMonster = target.As<UpgradeOptionMonsterInfo>()) {
        if (const Ptr<UserOptionMonsterModel> model = optionMonster->Model())
            Setup(*model);
    }
}

void StatusLabelViewModel::Setup(const std::string& name, Velk::Rarity rarity) {
    ResetProperties();
    m_ActiveLabel.Set(true);
    m_Name.Set(name);
    // Sets the star value only; the flag that shows the stars stays off from the reset.
    m_Rarity.Set(RarityExtension::ToThumbnailStarType(rarity));
}

// The only set-up that fills the monster rarity. The grade gets its value, but its flag stays off,
// as do the sex and level parts of an owned monster.
void StatusLabelViewModel::Setup(const MountMonsterModel& mountMonster, int32_t breedCount) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(mountMonster.Name));
    m_WeaponType.SetValue(Value(MountTypeExtension::ToWeaponType(mountMonster.MountType)));
    m_ElementalType.Set(mountMonster.ElementalType);
    m_MonsterRarity.Set(mountMonster.Rarity);
    m_Grade.Set(mountMonster.Grade);
    m_BreedCountActive.Set(breedCount > 0);
    m_BreedCount.Set(breedCount);
}

void StatusLabelViewModel::Setup(const OptionMonsterModel& optionMonster) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(optionMonster.Name));
    ShowOptionMonster(optionMonster);
}

// The star flag is switched on only here, so a set-up that does not come through this method shows
// no stars.
void StatusLabelViewModel::ShowStars(Velk::Rarity rarity) {
    m_Rarity.Set(RarityExtension::ToThumbnailStarType(rarity));
    m_RarityActive.Set(true);
}

void StatusLabelViewModel::ShowOptionMonster(const OptionMonsterModel& master) {
    // The role goes into the same property as a weapon type. The type held inside tells them
    // apart: WeaponType() then gives None and Role() gives the role.
    m_WeaponType.SetValue(Value(master.Role));
    m_ElementalType.Set(master.ElementalType);
}

// The step is capped twice, by the item's maximum and by the last sprite: step 4 with a maximum of
// 3 shows 3, and step 7 with a maximum of 10 shows five.
void StatusLabelViewModel::SetupLimitBreak(int32_t maxStep, int32_t step) {
    m_LimitBreakActive.Set(step != 0);
    if (step == 0) {
        m_LimitBreakType.Set(ThumbnailLimitBreakType::None);
        return;
    }
    // Server records can carry any step; the label's sprite set knows only the steps up to five.
    const int32_t shown = std::clamp(std::min(maxStep, step), 0, static_cast<int32_t>(ThumbnailLimitBreakType::Five));
    m_LimitBreakType.Set(static_cast<ThumbnailLimitBreakType>(shown));
}

// Without a master the grade counts as 0, and without the growth data both experience amounts are
// 0.
void StatusLabelViewModel::SetupLevelGauge(const UserMountMonsterModel& monster) {
    const Ptr<MountMonsterDataModel> data = Database::I().MountMonsterData();
    const Ptr<MountMonsterModel> master = monster.MountMonster();
    const int32_t grade = master ? master->Grade : 0;
    const int32_t currentNeedTotalExp =
        data ? MountMonsterDataModelExtension::CalcNeedExpFromInit(*data, monster.Level, grade) : 0;
    // At the maximum level the amount stays 0, so the data is never asked for a level beyond the
    // cap.
    const int32_t nextNeedExp =
        data && monster.Level < monster.MaxLevel ? data->CalcNeedExpToNextLevel(monster.Level + 1, grade, 1.0f) : 0;
    SetLevelGauge(monster.Level, monster.Exp, nextNeedExp, currentNeedTotalExp);
}

// The gauge counts from the start of the present level, so the total already spent on reaching it
// is taken off: with 1250 experience, 1000 needed for this level and 400 for the next, it gets 250
// of 400. Each call makes a new gauge. Call it after a set-up, whose reset would hide it.
void StatusLabelViewModel::SetLevelGauge(int32_t level, int32_t exp, int32_t nextNeedExp, int32_t currentNeedTotalExp) {
    const auto gauge = Make<FarmMountMonsterStatusParameterViewModel>();
    gauge->Setup(exp - currentNeedTotalExp, nextNeedExp, false);
    gauge->SetAdditional(level);
    m_LevelGuage.Set(gauge);
    m_LevelGuageActive.Set(true);
}

Ptr<FarmMountMonsterStatusParameterViewModel> StatusLabelViewModel::LevelGuage() const {
    return m_LevelGuage.Get().As<FarmMountMonsterStatusParameterViewModel>();
}

Velk::WeaponType StatusLabelViewModel::WeaponType() const {
    const auto* type = m_WeaponType.GetValue().TryGet<Velk::WeaponType>();
    return type ? *type : Velk::WeaponType::None;
}

std::optional<OptionMonsterRole> StatusLabelViewModel::Role() const {
    const auto* role = m_WeaponType.GetValue().TryGet<OptionMonsterRole>();
    return role ? std::optional(*role) : std::nullopt;
}

// Works without a reset, so the rest of the label stays; a null attribute keeps the present name.
void StatusLabelViewModel::SetupUserName(const Ptr<UserAttributeModel>& attribute) {
    if (attribute)
        m_Name.Set(attribute->Name);
}

// Leaves alone the player's fields, the nickname button's flag, the rename target and the gauge
// object, which is only hidden.
void StatusLabelViewModel::ResetProperties() {
    m_ActiveLabel.Set(false);
    m_Name.Set(std::string());
    // Stores a weapon type rather than a role, so Role() is empty after a reset.
    m_WeaponType.SetValue(Value(Velk::WeaponType::None));
    m_ElementalType.Set(ElementalType::None);
    m_StatusBonusRatio.Set(StatusBonusRatioEvaluation::None);
    m_GenderActive.Set(false);
    m_Gender.Set(Velk::Gender::Other);
    m_Rarity.Set(ThumbnailStarType::RarityZero);
    m_RarityActive.Set(false);
    m_LevelFrameActive.Set(false);
    m_CurrentLevel.Set(0);
    m_LimitLevel.Set(0);
    m_LimitBreakActive.Set(false);
    m_LimitBreakType.Set(ThumbnailLimitBreakType::None);
    m_GenerationAndSexualityActive.Set(false);
    m_Generation.Set(0);
    m_LevelGuageActive.Set(false);
    m_ChangeNickNameActive.Set(false);
    // What only a mount monster or a character shows goes too, so that it never stays beside another record.
    m_MonsterRarity.Set(Velk::Rarity::Star0);
    m_IsMaxLevel.Set(false);
    m_Grade.Set(0);
    m_GradeActive.Set(false);
    m_BreedCount.Set(0);
    m_BreedCountActive.Set(false);
}

// The copy button is only hidden; its handler stays until the next profile set-up replaces it.
void StatusLabelViewModel::ResetProfile() {
    m_PersonalCode.Set(std::string());
    m_CopyIdActive.Set(false);
    m_CombatPower.Set(0);
    m_OnlineStatusIsOnlineLabel.Set(false);
    m_OnlineStatusIsQuestLabel.Set(false);
    m_OnlineStatusIsOfflineLabel.Set(false);
    m_OfflineLoginDate.Set(DateTime::MinValue());
}

} // namespace Velk
