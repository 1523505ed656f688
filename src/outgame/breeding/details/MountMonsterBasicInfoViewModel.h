/*
 * Holds the bindable state of one monster's basic facts, with getters that read the same
 * properties the view is bound to. Setup fills them together and must run with a monster before
 * they describe one. ChangeNickName acts on the monster stored by the last Setup.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/monsters/MonsterEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct UserMountMonsterModel;

/// A mount monster's name, weapon type, element, bonus grade, gender, grade, breed count and nickname change.
class MountMonsterBasicInfoViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<UserMountMonsterModel>& userMountMonster, bool isExistChangeNickName);
    void SetChangeNickName(bool active) { m_ChangeNickNameActive.Set(active); }

    std::string Name() const { return m_Name.Get(); }
    // Velk:: is spelled out because the method of the same name hides the type inside this class.
    Velk::WeaponType WeaponType() const;
    Velk::ElementalType ElementalType() const { return m_ElementalType.Get(); }
    StatusBonusRatioEvaluation StatusBonusRatio() const { return m_StatusBonusRatio.Get(); }
    Velk::Gender Gender() const { return m_Gender.Get(); }
    int32_t Grade() const { return m_Grade.Get(); }
    int32_t BreedCount() const { return m_BreedCount.Get(); }
    bool BreedCountActive() const { return m_BreedCountActive.Get(); }
    bool ChangeNickNameActive() const { return m_ChangeNickNameActive.Get(); }

    /// Asks the in-game screen for a new nickname; the name follows once it is given.
    VELK_EVENT(ChangeNickName);

private:
    VELK_REFLECT(MountMonsterBasicInfoViewModel);

    // Null after a Setup without a monster, which makes ChangeNickName do nothing.
    Ptr<UserMountMonsterModel> m_UserMountMonster;
    Property<std::string> m_Name{this, "Name"};
    /// A `WeaponType`.
    PropertyBase m_WeaponType{this, "WeaponType", Value(Velk::WeaponType::None)};
    Property<Velk::ElementalType> m_ElementalType{this, "ElementalType"};
    Property<StatusBonusRatioEvaluation> m_StatusBonusRatio{this, "StatusBonusRatio"};
    Property<Velk::Gender> m_Gender{this, "Gender"};
    // Turned on by the first Setup with a monster.
    Property<bool> m_GenderActive{this, "GenderActive"};
    // Setup gives it RarityZero whatever the monster.
    Property<ThumbnailStarType> m_Rarity{this, "Rarity"};
    Property<int32_t> m_Grade{this, "Grade"};
    Property<bool> m_GradeActive{this, "GradeActive"};
    Property<int32_t> m_BreedCount{this, "BreedCount"};
    // True from a breed count of 1 upward; 0 turns it off.
    Property<bool> m_BreedCountActive{this, "BreedCountActive"};
    Property<bool> m_ChangeNickNameActive{this, "ChangeNickNameActive"};
};

} // namespace Velk
