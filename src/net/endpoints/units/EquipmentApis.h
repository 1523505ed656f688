/*
 * Defines the calls that mark weapons and accessories as favorites, upgrade them with items and
 * break their limits with another piece of the same kind. All of them are POSTs that name the
 * target by its string id and return its updated record. Upgrades and limit breaks also return the
 * user's attributes and the materials or pieces involved.
 */
#pragma once

#include "data/account/UserAttributeModel.h"
#include "data/equipment/AccessoryRecords.h"
#include "data/equipment/WeaponRecords.h"
#include "data/items/MaterialRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "net/endpoints/Endpoint.h"

// Weapons and accessories.

namespace Velk {

// Carries just the id, with no wanted on or off state, so the resulting state has to be read from
// the returned accessory.
struct AccessoryFavoriteRequest final : Model {
    WireString UserAccessoryId;
};
struct AccessoryFavoriteResponse final : Model {
    Ptr<UserAccessoryModel> UserAccessory;
};
using AccessoryFavoriteApi = PostApi<"/api/accessory/favorite", AccessoryFavoriteRequest, AccessoryFavoriteResponse>;

// Upgrade costs are sent as item records, while the response reports materials as
// UserUpgradeMaterialModel, so the two arrays cannot be compared element by element without
// conversion.
struct AccessoryUpgradeRequest final : Model {
    WireString UserAccessoryId;
    WireArray<Ptr<UserGeneralItemModel>> ConsumedUserGeneralItems;
    // Must be filled in by the caller; left alone it stays 0, which looks the same as a real value
    // of 0.
    std::int32_t CurrentExp = 0;
};
struct AccessoryUpgradeResponse final : Model {
    Ptr<UserAccessoryModel> UserAccessory;
    WireArray<Ptr<UserUpgradeMaterialModel>> UserUpgradeMaterials;
    Ptr<UserAttributeModel> UserAttribute;
};
using AccessoryUpgradeApi = PostApi<"/api/accessory/upgrade", AccessoryUpgradeRequest, AccessoryUpgradeResponse>;

// The piece to improve and the piece to use up are both plain strings, so the compiler does not
// notice if they are swapped.
struct AccessoryLimitBreakRequest final : Model {
    WireString UserAccessoryId;
    WireString ConsumedUserAccessoryId;
    std::int32_t ConsumedMoney = 0;
    std::int32_t CurrentLimitBreakStep = 0;
};
struct AccessoryLimitBreakResponse final : Model {
    Ptr<UserAccessoryModel> UserAccessory;
    // An array, although the request names a single consumed accessory; readers should loop over
    // it instead of expecting exactly one entry.
    WireArray<Ptr<UserAccessoryModel>> ConsumedUserAccessories;
    Ptr<UserAttributeModel> UserAttribute;
};
using AccessoryLimitBreakApi =
    PostApi<"/api/accessory/limit-break", AccessoryLimitBreakRequest, AccessoryLimitBreakResponse>;

struct WeaponFavoriteRequest final : Model {
    WireString UserWeaponId;
};
struct WeaponFavoriteResponse final : Model {
    Ptr<UserWeaponModel> UserWeapon;
};
using WeaponFavoriteApi = PostApi<"/api/weapon/favorite", WeaponFavoriteRequest, WeaponFavoriteResponse>;

// Follows the field order of the accessory request, but is a separate type with its own path.
struct WeaponLimitBreakRequest final : Model {
    WireString UserWeaponId;
    WireString ConsumedUserWeaponId;
    std::int32_t ConsumedMoney = 0;
    std::int32_t CurrentLimitBreakStep = 0;
};
struct WeaponLimitBreakResponse final : Model {
    Ptr<UserWeaponModel> UserWeapon;
    WireArray<Ptr<UserWeaponModel>> ConsumedUserWeapons;
    Ptr<UserAttributeModel> UserAttribute;
};
using WeaponLimitBreakApi = PostApi<"/api/weapon/limit-break", WeaponLimitBreakRequest, WeaponLimitBreakResponse>;

// Built like AccessoryUpgradeRequest, with CurrentExp sent beside the items to consume.
struct WeaponUpgradeRequest final : Model {
    WireString UserWeaponId;
    WireArray<Ptr<UserGeneralItemModel>> ConsumedUserGeneralItems;
    std::int32_t CurrentExp = 0;
};
struct WeaponUpgradeResponse final : Model {
    Ptr<UserWeaponModel> UserWeapon;
    WireArray<Ptr<UserUpgradeMaterialModel>> UserUpgradeMaterials;
    Ptr<UserAttributeModel> UserAttribute;
};
using WeaponUpgradeApi = PostApi<"/api/weapon/upgrade", WeaponUpgradeRequest, WeaponUpgradeResponse>;

} // namespace Velk
