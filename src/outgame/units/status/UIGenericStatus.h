#pragma once

namespace Velk {

class AlwaysActiveAbilityFilter;
struct AccessoryModel;
struct PlayableCharacterModel;
struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserWeaponModel;
struct WeaponModel;

/// The worth of a unit, a monster or a piece of equipment reduced to the fields that every list and detail reads.
class UIGenericStatus : public Object {
public:
    UIGenericStatus() = default;
    explicit UIGenericStatus(const UserCharacterModel& /*userCharacter*/) {
        VELK_PENDING("UIGenericStatus::UIGenericStatus");
    }
    explicit UIGenericStatus(const PlayableCharacterModel& /*playableCharacter*/) {
        VELK_PENDING("UIGenericStatus::UIGenericStatus");
    }
    explicit UIGenericStatus(const WeaponModel& /*weapon*/) { VELK_PENDING("UIGenericStatus::UIGenericStatus"); }
    explicit UIGenericStatus(const AccessoryModel& /*accessory*/) { VELK_PENDING("UIGenericStatus::UIGenericStatus"); }
    explicit UIGenericStatus(const UserMountMonsterModel& /*userMountMonster*/) {
        VELK_PENDING("UIGenericStatus::UIGenericStatus");
    }
    explicit UIGenericStatus(const UserOptionMonsterModel& /*userOptionMonster*/) {
        VELK_PENDING("UIGenericStatus::UIGenericStatus");
    }

    /// A fresh status whose name is the empty text.
    static Ptr<UIGenericStatus> CreateEmpty() {
        VELK_PENDING("UIGenericStatus::CreateEmpty");
        return Make<UIGenericStatus>();
    }
    /// The status of an owned item with the always-active abilities that the filter selects applied.
    static Ptr<UIGenericStatus> CreateAbilityAppliedWeaponStatus(const Ptr<UserWeaponModel>& /*userWeapon*/,
                                                                 const AlwaysActiveAbilityFilter& /*abilityFilter*/) {
        VELK_PENDING("UIGenericStatus::CreateAbilityAppliedWeaponStatus");
        return Make<UIGenericStatus>();
    }
    static Ptr<UIGenericStatus> CreateAbilityAppliedAccessoryStatus(
        const Ptr<UserAccessoryModel>& /*userAccessory*/, const AlwaysActiveAbilityFilter& /*abilityFilter*/) {
        VELK_PENDING("UIGenericStatus::CreateAbilityAppliedAccessoryStatus");
        return Make<UIGenericStatus>();
    }
    static Ptr<UIGenericStatus> CreateAbilityAppliedMountMonsterStatus(
        const Ptr<UserMountMonsterModel>& /*userMountMonster*/, const AlwaysActiveAbilityFilter& /*abilityFilter*/) {
        VELK_PENDING("UIGenericStatus::CreateAbilityAppliedMountMonsterStatus");
        return Make<UIGenericStatus>();
    }

    /// The combat power of the status.
    int32_t BattlePower() const {
        VELK_PENDING("UIGenericStatus::BattlePower");
        return 0;
    }
};

} // namespace Velk
