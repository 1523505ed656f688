#pragma once

#include "data/GameEnums.h"
#include "data/party/PartyEnums.h"

namespace Velk {

class AccessoryInfo;
class MountMonsterInfo;
class OptionMonsterInfo;
class PartyEditUnitModel;
class PlayerSkillInfo;
class UserCharacterInfo;
class WeaponInfo;

/// A choice made on a unit change screen, handed to the party edit screen: the chosen record, or none to empty the
/// slot, the unit it is for, and what lets the change screen close once the change is applied.
template <class TInfo>
class UnitChangeSubmitParameter : public Object {
public:
    Ptr<TInfo> selectedInfo;
    Ptr<PartyEditUnitModel> unit;
    Action<> onComplete;
};

class PartyUnitChangeCharaMoumonSceneSubmitParameterCharacter final
    : public UnitChangeSubmitParameter<UserCharacterInfo> {};
class PartyUnitChangeCharaMoumonSceneSubmitParameterMoumon final : public UnitChangeSubmitParameter<MountMonsterInfo> {
};

class PartyUnitChangeEquipmentsSceneSubmitParameterWeapon final : public UnitChangeSubmitParameter<WeaponInfo> {
public:
    /// Unused for a weapon.
    int32_t accessoryNo = 0;
};
class PartyUnitChangeEquipmentsSceneSubmitParameterAccessory final : public UnitChangeSubmitParameter<AccessoryInfo> {
public:
    /// 1 or 2.
    int32_t accessoryNo = 0;
};

class PartyUnitChangeMinionsSceneSubmitParameter final : public UnitChangeSubmitParameter<OptionMonsterInfo> {
public:
    OptionMonsterStandType standType = OptionMonsterStandType::None;
};

class PartyUnitChangeFlickSkillSceneSubmitParameter final : public UnitChangeSubmitParameter<PlayerSkillInfo> {
public:
    ComboCommandType commandType = ComboCommandType::None;
};

} // namespace Velk
