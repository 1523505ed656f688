/*
 * Copies one owned monster into bindable properties and starts its renaming. Setup combines the
 * monster's own data with the master record of its kind, and keeps the monster so that a later
 * nickname request knows whom to rename. That request goes to the scene manager as an event with a
 * callback, through which the name property is refreshed.
 */
#include "outgame/breeding/details/MountMonsterBasicInfoViewModel.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "ingame/flow/InGameScene.h"
#include "outgame/lists/MountTypeExtension.h"

namespace Velk {

VELK_REGISTER(MountMonsterBasicInfoViewModel) {}

void MountMonsterBasicInfoViewModel::Setup(const Ptr<UserMountMonsterModel>& userMountMonster,
                                           bool isExistChangeNickName) {
    m_UserMountMonster = userMountMonster;
    m_ChangeNickNameActive.Set(isExistChangeNickName);
    // Without a monster the nickname flag is still applied, while the remaining properties keep
    // their previous values.
    if (!userMountMonster)
        return;
    const Ptr<MountMonsterModel> master = userMountMonster->MountMonster();
    // A kind that the master data lacks has no name but a nickname, and no type, element or grade.
    m_Name.Set(master || userMountMonster->HasNickname() ? userMountMonster->GetName() : std::string());
    m_WeaponType.SetValue(Value(master ? MountTypeExtension::ToWeaponType(master->MountType) : WeaponType::None));
    m_ElementalType.Set(master ? master->ElementalType : ElementalType::None);
    m_Grade.Set(master ? master->Grade : 0);
    m_StatusBonusRatio.Set(userMountMonster->StatusBonusRatioEvaluation);
    m_Gender.Set(userMountMonster->Gender);
    m_GenderActive.Set(true);
    m_Rarity.Set(ThumbnailStarType::RarityZero);
    m_GradeActive.Set(true);
    m_BreedCount.Set(userMountMonster->PlusPoint);
    m_BreedCountActive.Set(userMountMonster->PlusPoint > 0);
}

Velk::WeaponType MountMonsterBasicInfoViewModel::WeaponType() const {
    // The property is untyped, so a value of another type reads as none.
    const auto* type = m_WeaponType.GetValue().TryGet<Velk::WeaponType>();
    return type ? *type : Velk::WeaponType::None;
}

void MountMonsterBasicInfoViewModel::ChangeNickName() {
    const Ptr<UserMountMonsterModel> monster = m_UserMountMonster;
    if (!monster)
        return;
    const auto rename = Make<InGameScene::ChangeMountMonsterNameParam>();
    rename->userMountMonster = monster;
    // The callback is given no name but reads it from the monster, which must already hold the new
    // nickname when it runs.
    rename->onChangeName = {this, [this, monster] { m_Name.Set(monster->GetName()); }};
    if (const Handle<AppGameSceneManager> scenes = AppGameSceneManager::I())
        scenes->Dispatch(InGameScene::Event::ChangeMountMonsterName, Value(rename));
}

} // namespace Velk
