/*
 * Registers the favorite, upgrade and limit-break records of accessories and weapons by field
 * name. The two families run in parallel: where one lists UserAccessoryId, the other lists
 * UserWeaponId. A field added to both families therefore needs an entry in both sets of lists as
 * well as in the structs.
 */
#include "net/endpoints/units/EquipmentApis.h"

#include "data/record/RecordRegistration.h"

namespace Velk {

VELK_RECORD(AccessoryFavoriteRequest, UserAccessoryId);
VELK_RECORD(AccessoryFavoriteResponse, UserAccessory);
VELK_RECORD(AccessoryUpgradeRequest, UserAccessoryId, ConsumedUserGeneralItems, CurrentExp);
VELK_RECORD(AccessoryUpgradeResponse, UserAccessory, UserUpgradeMaterials, UserAttribute);
VELK_RECORD(AccessoryLimitBreakRequest, UserAccessoryId, ConsumedUserAccessoryId, ConsumedMoney, CurrentLimitBreakStep);
VELK_RECORD(AccessoryLimitBreakResponse, UserAccessory, ConsumedUserAccessories, UserAttribute);
VELK_RECORD(WeaponFavoriteRequest, UserWeaponId);
VELK_RECORD(WeaponFavoriteResponse, UserWeapon);
VELK_RECORD(WeaponLimitBreakRequest, UserWeaponId, ConsumedUserWeaponId, ConsumedMoney, CurrentLimitBreakStep);
VELK_RECORD(WeaponLimitBreakResponse, UserWeapon, ConsumedUserWeapons, UserAttribute);
VELK_RECORD(WeaponUpgradeRequest, UserWeaponId, ConsumedUserGeneralItems, CurrentExp);
VELK_RECORD(WeaponUpgradeResponse, UserWeapon, UserUpgradeMaterials, UserAttribute);

} // namespace Velk
