#include "outgame/lists/status/StatusLabelViewModel.h"

#include "data/account/UserAttributeModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/OptionMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/profile/Profile.h"
#include "outgame/units/status/UIGenericStatus.h"

namespace Velk {

void StatusLabelViewModel::Setup(const Ptr<Profile>& profile) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    const Ptr<UserAttributeModel>& attribute = profile->UserAttribute();
    const std::string code = attribute ? std::string(attribute->PersonalCode) : std::string();
    m_Name.Set(attribute ? std::string(attribute->Name) : std::string());
    m_PersonalCode.Set(code);
    m_CopyIdActive.Set(true);
    m_CopyIdButton.CleanHandler();
    m_CopyIdButton.AddHandler(profile, [profile, code] { profile->OnCopyIdButton(code); });
    const auto& unit = profile->UserPartyUnitModel();
    m_CombatPower.Set(unit ? UIGenericStatus(*unit).BattlePower() : 0);
}

void StatusLabelViewModel::Setup(const Ptr<UserMountMonsterModel>& monster, bool levelGauge, bool changeNickName) {
    ResetProperties();
    ResetProfile();
    if (!monster)
        return;
    m_ActiveLabel.Set(true);
    const Ptr<MountMonsterModel> master = monster->MountMonster();
    // A kind that the master data lacks leaves its name, element, grade and stars out.
    m_Name.Set(master || monster->HasNickname() ? monster->GetName() : std::string());
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    m_StatusBonusRatio.Set(monster->StatusBonusRatioEvaluation);
    m_GenderActive.Set(true);
    m_Gender.Set(monster->Gender);
    m_GenerationAndSexualityActive.Set(true);
    if (master) {
        m_Generation.Set(master->Grade);
        m_Rarity.Set(RarityExtension::ToThumbnailStarType(master->Rarity));
        m_RarityActive.Set(true);
    }
    m_LevelFrameActive.Set(true);
    m_CurrentLevel.Set(monster->Level);
    m_LimitLevel.Set(monster->MaxLevel);
    m_LevelGuageActive.Set(levelGauge);
    m_ChangeNickNameActive.Set(changeNickName);
}

void StatusLabelViewModel::Setup(const MountMonsterModel& mountMonster) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(mountMonster.Name));
    m_WeaponType.Set(MountTypeExtension::ToWeaponType(mountMonster.MountType));
    m_ElementalType.Set(mountMonster.ElementalType);
    m_Generation.Set(mountMonster.Grade);
}

void StatusLabelViewModel::Setup(const OptionMonsterModel& optionMonster) {
    ResetProperties();
    ResetProfile();
    m_ActiveLabel.Set(true);
    m_Name.Set(std::string(optionMonster.Name));
    m_ElementalType.Set(optionMonster.ElementalType);
}

void StatusLabelViewModel::SetupUserName(const Ptr<UserAttributeModel>& attribute) {
    if (attribute)
        m_Name.Set(attribute->Name);
}

void StatusLabelViewModel::ResetProperties() {
    m_ActiveLabel.Set(false);
    m_Name.Set(std::string());
    m_WeaponType.Set(Velk::WeaponType::None);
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
}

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
