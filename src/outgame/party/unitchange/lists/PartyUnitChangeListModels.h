#pragma once

#include "data/GameEnums.h"
#include "data/party/PartyEnums.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModelBase.h"

namespace Velk {

struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserWeaponModel;

/// The player's playable characters; those a quest requires come first, and the last character of a party cannot be
/// taken out.
class PartyUnitChangeListCharaModel final
    : public PartyUnitChangeListModelBase<SelectableUserCharacterInfo, UserCharacterInfo, UserCharacterModel> {
public:
    PartyUnitChangeListCharaModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party, Regulations regulations);

    bool IsSelectableRemove() const override;

protected:
    void ConstructInfo() override;
    void SelectCurrentInfo() override;

private:
    Regulations m_RegulationModels;
};

/// The player's mount monsters of the mount type of the unit's character; none while the unit holds no character.
class PartyUnitChangeListMoumonModel final
    : public PartyUnitChangeListModelBase<SelectableMountMonsterInfo, MountMonsterInfo, UserMountMonsterModel> {
public:
    PartyUnitChangeListMoumonModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party);

protected:
    void ConstructInfo() override;
    void SelectCurrentInfo() override;

private:
    MountType m_CurrentCharaMountType = MountType::None;
};

/// The player's active weapons of the weapon type of the unit character's mount; none without a character.
class PartyUnitChangeListWeaponModel final
    : public PartyUnitChangeListModelBase<SelectableWeaponInfo, WeaponInfo, UserWeaponModel> {
public:
    PartyUnitChangeListWeaponModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party);

protected:
    void ConstructInfo() override;
    void SelectCurrentInfo() override;
};

/// The player's active accessories, for accessory slot 1 or 2.
class PartyUnitChangeListAccessoryModel final
    : public PartyUnitChangeListModelBase<SelectableAccessoryInfo, AccessoryInfo, UserAccessoryModel> {
public:
    PartyUnitChangeListAccessoryModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party, int32_t accessoryNo);

    int32_t CurrentAccessoryNo() const { return m_CurrentAccessoryNo; }
    /// The slot of the next rebuild and of the submissions.
    void UpdateAccessoryNo(int32_t accessoryNo) { m_CurrentAccessoryNo = accessoryNo; }
    void InvokeSubmitChangeAccessory(const Ptr<AccessoryInfo>& info) {
        onSubmitChangeAccessory(info, m_CurrentAccessoryNo);
    }

    Action<const Ptr<AccessoryInfo>&, int32_t> onSubmitChangeAccessory;

protected:
    void ConstructInfo() override;
    void SelectCurrentInfo() override;

private:
    std::string CurrentId() const;

    int32_t m_CurrentAccessoryNo = 1;
};

/// The player's option monsters that are not deleted, for the left or the right stand.
class PartyUnitChangeListOpmonModel final
    : public PartyUnitChangeListModelBase<SelectableOptionMonsterInfo, OptionMonsterInfo, UserOptionMonsterModel> {
public:
    PartyUnitChangeListOpmonModel(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party,
                                  OptionMonsterStandType standType);

    OptionMonsterStandType CurrentStandType() const { return m_CurrentStandType; }
    /// The stand of the next rebuild and of the submissions.
    void UpdateStandType(OptionMonsterStandType standType) { m_CurrentStandType = standType; }
    void InvokeSubmitChangeOpmon(const Ptr<OptionMonsterInfo>& info) { onSubmitChangeOpmon(info, m_CurrentStandType); }

    Action<const Ptr<OptionMonsterInfo>&, OptionMonsterStandType> onSubmitChangeOpmon;

protected:
    void ConstructInfo() override;
    void SelectCurrentInfo() override;

private:
    std::string CurrentId() const;

    OptionMonsterStandType m_CurrentStandType = OptionMonsterStandType::Left;
};

} // namespace Velk
