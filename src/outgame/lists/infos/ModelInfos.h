#pragma once

#include "combat/passive/AlwaysActiveAbility.h"
#include "data/RecordViews.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/thumbnails/ThumbnailAssignBadgeStatus.h"

namespace Velk {

class UIGenericStatus;
struct AccessoryModel;
struct OptionMonsterModel;
struct OptionMonsterSkillModel;
struct PassiveSkillModel;
struct PlayableCharacterModel;
struct QuestEntranceRegulationModel;
struct UserAccessoryModel;
struct UserCharacterModel;
struct UserMountMonsterModel;
struct UserOptionMonsterModel;
struct UserPartyUnitModel;
struct UserWeaponModel;
struct WeaponModel;

using PartyUnits = std::optional<std::vector<Ptr<UserPartyUnitModel>>>;
using Regulations = std::vector<Ptr<QuestEntranceRegulationModel>>;

/// Whether a thing shown in a list or a popup belongs to the player.
class IHasMyItemFlag {
public:
    virtual ~IHasMyItemFlag() = default;
    virtual bool IsMyItem() const = 0;
};

/// What a weapon's detail shows; the wrappers of a user weapon and of a master weapon implement it.
class IHasWeaponDetail {
public:
    virtual ~IHasWeaponDetail() = default;
    virtual Ptr<UIGenericStatus> Status() const = 0;
    virtual Ptr<WeaponModel> Weapon() const = 0;
    virtual const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const = 0;
};

/// What an accessory's detail shows; the wrappers of a user accessory and of a master accessory implement it.
class IHasAccessoryDetail {
public:
    virtual ~IHasAccessoryDetail() = default;
    virtual Ptr<UIGenericStatus> Status() const = 0;
    virtual Ptr<AccessoryModel> Accessory() const = 0;
    virtual const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const = 0;
};

/// What a companion monster's detail shows; the wrappers of a user option monster and of a master one implement it.
class IHasOptionMonsterDetail {
public:
    virtual ~IHasOptionMonsterDetail() = default;
    virtual Ptr<OptionMonsterModel> OptionMonster() const = 0;
    virtual Ptr<OptionMonsterSkillModel> Skill() const = 0;
    virtual int32_t LimitBreakStep() const = 0;
    virtual std::string SkillDescription() const = 0;
};

/// A list entry that carries an owned thing's wrapper, and whether it is in a party.
template <class T>
class IHasModelInfo {
public:
    virtual ~IHasModelInfo() = default;
    virtual Ptr<T> Info() const = 0;
    virtual bool IsAssigned() const = 0;
};

/// What every wrapper of an owned thing has: the party units it is in, shown while its switch is on, and its
/// worked-out status.
class ModelInfoBase : public Object, public IHasGenericStatus {
public:
    Ptr<UIGenericStatus> Status() const override { return m_GenericStatus; }
    /// The units that reference it are shown while the switch is on; none when no unit does.
    bool IsAssigned() const { return m_IsActiveAssigned && AssignedUserPartyUnits && !AssignedUserPartyUnits->empty(); }

    PartyUnits AssignedUserPartyUnits;

protected:
    /// All the units when given, else the one unit when given, else none.
    void Assign(const Ptr<UserPartyUnitModel>& assignedUserPartyUnit, const PartyUnits& assignedAllUserPartyUnits,
                bool isActiveAssigned);

    bool m_IsActiveAssigned = true;
    Ptr<UIGenericStatus> m_GenericStatus;
};

/// A character as the lists and its detail popup hold it: the user's character, or only the master record.
class UserCharacterInfo final : public ModelInfoBase,
                                public IHasModelInfo<UserCharacterInfo>,
                                public IHasSortFilterTargetModel {
public:
    explicit UserCharacterInfo(Ptr<UserCharacterModel> userCharacter,
                               const Ptr<UserPartyUnitModel>& assignedUserPartyUnit = nullptr,
                               const PartyUnits& assignedAllUserPartyUnits = std::nullopt, bool isActiveAssigned = true,
                               const Regulations* regulationModels = nullptr);
    /// The master-only form, of a character the player does not have.
    explicit UserCharacterInfo(Ptr<PlayableCharacterModel> playableCharacter);

    /// Whether the character meets a rule that the quest's regulations require.
    static bool IsRequiredUnit(const UserCharacterModel& userCharacter, const Regulations& regulationModels);

    Ptr<UserCharacterInfo> Info() const override {
        return Ptr<UserCharacterInfo>(const_cast<UserCharacterInfo*>(this));
    }
    bool IsAssigned() const override { return ModelInfoBase::IsAssigned(); }
    Ptr<Object> GetModel() const override;
    Ptr<UserCharacterInfo> CreateDeactiveAssigned() const;
    Ptr<UserCharacterInfo> Clone() const;
    void UpdateGenericStatus();

    Ptr<UserCharacterModel> UserCharacter;
    Ptr<PlayableCharacterModel> PlayableCharacter;
    /// The character meets a required rule of the quest being prepared.
    bool IsRequired = false;
};

/// An owned weapon as the lists hold it.
class WeaponInfo final : public ModelInfoBase,
                         public IHasModelInfo<WeaponInfo>,
                         public IHasWeaponDetail,
                         public IHasFavoriteModel,
                         public IHasSortFilterTargetModel,
                         public IHasMyItemFlag {
public:
    WeaponInfo() = default;
    explicit WeaponInfo(Ptr<UserWeaponModel> userWeapon, const Ptr<UserPartyUnitModel>& assignedUserPartyUnit = nullptr,
                        const PartyUnits& assignedAllUserPartyUnits = std::nullopt, bool isActiveAssigned = true);
    /// Its status with the always-active abilities that the filter selects applied.
    static Ptr<WeaponInfo> CreateAbilityAppliedInfo(Ptr<UserWeaponModel> userWeapon,
                                                    std::optional<AlwaysActiveAbilityFilter> abilityFilter,
                                                    const PartyUnits& assignedAllUserPartyUnits, bool isActiveAssigned);

    Ptr<WeaponInfo> Info() const override { return Ptr<WeaponInfo>(const_cast<WeaponInfo*>(this)); }
    bool IsAssigned() const override { return ModelInfoBase::IsAssigned(); }
    Ptr<UIGenericStatus> Status() const override { return m_GenericStatus; }
    Ptr<WeaponModel> Weapon() const override;
    const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const override;
    bool IsFavorite() const override;
    std::string Id() const override;
    Ptr<Object> GetModel() const override;
    bool IsMyItem() const override;
    Ptr<WeaponInfo> CreateDeactiveAssigned() const;
    Ptr<WeaponInfo> Clone() const;
    void UpdateGenericStatus();

    Ptr<UserWeaponModel> UserWeapon;
    std::optional<AlwaysActiveAbilityFilter> AbilityFilter;

private:
    mutable Ptr<WeaponModel> m_Weapon;
    mutable std::optional<std::vector<Ptr<PassiveSkillModel>>> m_PassiveSkillModels;
};

/// An owned accessory as the lists hold it.
class AccessoryInfo final : public ModelInfoBase,
                            public IHasModelInfo<AccessoryInfo>,
                            public IHasAccessoryDetail,
                            public IHasFavoriteModel,
                            public IHasSortFilterTargetModel,
                            public IHasMyItemFlag {
public:
    AccessoryInfo() = default;
    explicit AccessoryInfo(Ptr<UserAccessoryModel> userAccessory,
                           const Ptr<UserPartyUnitModel>& assignedUserPartyUnit = nullptr,
                           const PartyUnits& assignedAllUserPartyUnits = std::nullopt, bool isActiveAssigned = true);
    static Ptr<AccessoryInfo> CreateAbilityAppliedInfo(Ptr<UserAccessoryModel> userAccessory,
                                                       std::optional<AlwaysActiveAbilityFilter> abilityFilter,
                                                       const PartyUnits& assignedAllUserPartyUnits,
                                                       bool isActiveAssigned);

    Ptr<AccessoryInfo> Info() const override { return Ptr<AccessoryInfo>(const_cast<AccessoryInfo*>(this)); }
    bool IsAssigned() const override { return ModelInfoBase::IsAssigned(); }
    Ptr<UIGenericStatus> Status() const override { return m_GenericStatus; }
    Ptr<AccessoryModel> Accessory() const override { return m_Accessory; }
    const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const override;
    bool IsFavorite() const override;
    std::string Id() const override;
    Ptr<Object> GetModel() const override;
    bool IsMyItem() const override;
    Ptr<AccessoryInfo> CreateDeactiveAssigned() const;
    Ptr<AccessoryInfo> Clone() const;
    void UpdateGenericStatus();

    Ptr<UserAccessoryModel> UserAccessory;
    std::optional<AlwaysActiveAbilityFilter> AbilityFilter;

private:
    Ptr<AccessoryModel> m_Accessory;
    mutable std::optional<std::vector<Ptr<PassiveSkillModel>>> m_PassiveSkillModels;
};

/// A mount monster as the lists and its detail popup hold it. One without a monster stands for the empty choice.
class MountMonsterInfo final : public ModelInfoBase,
                               public IHasModelInfo<MountMonsterInfo>,
                               public IThumbnailAssignBadgeStatus,
                               public IHasSortFilterTargetModel,
                               public IHasMyItemFlag {
public:
    MountMonsterInfo() = default;
    /// Leaves the parameter-maximum mark off, whatever it is given.
    explicit MountMonsterInfo(Ptr<UserMountMonsterModel> userMountMonster,
                              const Ptr<UserPartyUnitModel>& assignedUserPartyUnit = nullptr,
                              const PartyUnits& assignedAllUserPartyUnits = std::nullopt, bool isActiveAssigned = true,
                              bool isActiveParameterMax = false);
    static Ptr<MountMonsterInfo> CreateAbilityAppliedInfo(Ptr<UserMountMonsterModel> userMountMonster,
                                                          std::optional<AlwaysActiveAbilityFilter> abilityFilter,
                                                          const PartyUnits& assignedAllUserPartyUnits,
                                                          bool isActiveAssigned, bool isActiveParameterMax);

    Ptr<MountMonsterInfo> Info() const override { return Ptr<MountMonsterInfo>(const_cast<MountMonsterInfo*>(this)); }
    bool IsAssigned() const override { return ModelInfoBase::IsAssigned(); }
    bool IsAssignedParty() const override { return IsAssigned(); }
    bool IsAssignedTraining() const override { return false; }
    bool IsParameterAllMax() const override;
    Ptr<Object> GetModel() const override;
    /// The monster's owner is the signed-in user.
    bool IsMyItem() const override;
    Ptr<MountMonsterInfo> CreateDeactiveAssigned() const;
    Ptr<MountMonsterInfo> Clone() const;
    void UpdateGenericStatus();

    Ptr<UserMountMonsterModel> UserMountMonster;
    std::optional<AlwaysActiveAbilityFilter> AbilityFilter;

private:
    bool m_IsActiveParameterMax = false;
};

/// An owned companion monster as the lists hold it. One without a monster stands for the empty choice.
class OptionMonsterInfo final : public ModelInfoBase,
                                public IHasModelInfo<OptionMonsterInfo>,
                                public IHasOptionMonsterDetail,
                                public IHasFavoriteModel,
                                public IHasSortFilterTargetModel,
                                public IHasMyItemFlag {
public:
    explicit OptionMonsterInfo(Ptr<UserOptionMonsterModel> userOptionMonster,
                               const Ptr<UserPartyUnitModel>& assignedUserPartyUnit = nullptr,
                               const PartyUnits& assignedAllUserPartyUnits = std::nullopt,
                               bool isActiveAssigned = true);

    Ptr<OptionMonsterInfo> Info() const override {
        return Ptr<OptionMonsterInfo>(const_cast<OptionMonsterInfo*>(this));
    }
    bool IsAssigned() const override { return ModelInfoBase::IsAssigned(); }
    Ptr<OptionMonsterModel> OptionMonster() const override;
    Ptr<OptionMonsterSkillModel> Skill() const override;
    int32_t LimitBreakStep() const override;
    std::string SkillDescription() const override;
    bool IsFavorite() const override;
    std::string Id() const override;
    Ptr<Object> GetModel() const override;
    bool IsMyItem() const override;
    /// The master name, or the empty choice's: "外す" in Japanese.
    std::string GetName() const;
    std::string GetUserOptionMonsterId() const;
    Ptr<OptionMonsterInfo> CreateDeactiveAssigned() const;
    Ptr<OptionMonsterInfo> Clone() const;
    void UpdateGenericStatus();

    Ptr<UserOptionMonsterModel> UserOptionMonster;
};

/// A master weapon's detail, of a weapon that nobody need own.
class SimpleWeaponInfo final : public Object, public IHasWeaponDetail {
public:
    explicit SimpleWeaponInfo(Ptr<WeaponModel> weapon);

    Ptr<UIGenericStatus> Status() const override { return m_Status; }
    Ptr<WeaponModel> Weapon() const override { return m_Weapon; }
    const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const override;

private:
    Ptr<WeaponModel> m_Weapon;
    Ptr<UIGenericStatus> m_Status;
    mutable std::optional<std::vector<Ptr<PassiveSkillModel>>> m_PassiveSkillModels;
};

/// A master accessory's detail.
class SimpleAccessoryInfo final : public Object, public IHasAccessoryDetail {
public:
    explicit SimpleAccessoryInfo(Ptr<AccessoryModel> accessory);

    Ptr<UIGenericStatus> Status() const override { return m_Status; }
    Ptr<AccessoryModel> Accessory() const override { return m_Accessory; }
    const std::vector<Ptr<PassiveSkillModel>>& PassiveSkills() const override;

private:
    Ptr<AccessoryModel> m_Accessory;
    Ptr<UIGenericStatus> m_Status;
    mutable std::optional<std::vector<Ptr<PassiveSkillModel>>> m_PassiveSkillModels;
};

/// A master companion monster's detail at a limit-break step.
class SimpleOptionMonsterInfo final : public Object, public IHasOptionMonsterDetail {
public:
    SimpleOptionMonsterInfo(Ptr<OptionMonsterModel> optionMonster, int32_t limitBreakStep)
        : m_OptionMonster(std::move(optionMonster)), m_LimitBreakStep(limitBreakStep) {}

    Ptr<OptionMonsterModel> OptionMonster() const override { return m_OptionMonster; }
    Ptr<OptionMonsterSkillModel> Skill() const override;
    int32_t LimitBreakStep() const override { return m_LimitBreakStep; }
    std::string SkillDescription() const override;

private:
    Ptr<OptionMonsterModel> m_OptionMonster;
    int32_t m_LimitBreakStep;
};

} // namespace Velk
