#pragma once

#include "data/GameEnums.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class FarmAssignedStatus;
struct GeneralItemModel;
struct UserGeneralItemModel;
struct UserLimitBreakMaterialModel;
struct UserMaterialModel;
struct UserUpgradeMaterialModel;
struct UserUtilityTicketModel;

/// A stack entry whose count to give up the player chooses.
class IHasSelectItemCountFrame {
public:
    virtual ~IHasSelectItemCountFrame() = default;
    virtual int32_t SelectCount() const = 0;
    virtual void SetSelectCount(int32_t count) = 0;
};

/// A stack entry that knows how many the player owns.
class IHasGetItemModelCount {
public:
    virtual ~IHasGetItemModelCount() = default;
    virtual int32_t Count() const = 0;
};

/// A stack entry that a bag holds only so many of.
class IHasCapacityItemModelCount {
public:
    virtual ~IHasCapacityItemModelCount() = default;
    virtual bool IsCapacityOver() const = 0;
};

/// One owned thing in a list that the player gives things up from (selling, consuming, discarding): its selection
/// state, the answers its thumbnail and the screen's rules ask, and the warning flags that a sale counts.
class ProvidableItemInfo : public Object {
public:
    /// Selected with its place in the selection (0 in a single-choice list).
    void Select(int32_t count);
    void UnSelect();
    /// Tells the views to draw the entry again.
    void ReloadSelect() { onValueChanged(Ptr<ProvidableItemInfo>(this)); }
    bool IsSelectLimit() const { return m_IsSelectLimit; }
    void SetSelectLimit(bool limited);

    virtual Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const { return nullptr; }
    /// The thing as one general item of its master record, which its detail shows.
    virtual Ptr<GeneralItemModel> GetGeneralItemModel() const { return nullptr; }
    virtual Velk::Rarity Rarity() const { return Velk::Rarity::Star0; }
    virtual int32_t LimitBreakStep() const { return 0; }
    virtual ThumbnailBadgeType AssignType() const { return ThumbnailBadgeType::None; }
    virtual std::string Name() const { return {}; }
    virtual int32_t Price() const { return 0; }
    virtual bool CanSale() const { return false; }
    /// Greyed out: it cannot be given up, or the list's limit is reached.
    virtual bool IsOverlay() const { return !CanSale() || m_IsSelectLimit; }
    /// The reason shown on the cover; none for every kind, so the cover lies under the badges.
    virtual std::string OverlayText() const { return {}; }
    /// Whether the record behind it is a favourite; stacks never are.
    virtual bool IsFavorite() const { return false; }
    /// Sets up a thumbnail of what it stands for.
    virtual void SetupThumbnail(ThumbnailViewModel& thumbnail) const = 0;
    /// The farm assignments of a unit, which its badge shows; none for other things.
    virtual Ptr<FarmAssignedStatus> GetFarmAssignedStatus() const { return nullptr; }

    // The warning flags that a sale counts.
    virtual bool IsAssigned() const { return false; }
    virtual bool IsLevelOver1() const { return false; }
    virtual bool IsLimitBreaked() const { return false; }
    virtual bool IsRarityOver3() const { return false; }
    virtual bool IsGradeOver1() const { return false; }
    virtual bool IsTrained() const { return false; }
    virtual bool HasNickname() const { return false; }

    bool IsSelect = false;
    int32_t SelectIndex = 0;
    Action<Ptr<ProvidableItemInfo>> onValueChanged;

protected:
    static bool IsOverStar3(Velk::Rarity rarity) { return rarity > Velk::Rarity::Star3; }

private:
    bool m_IsSelectLimit = false;
};

class ProvidableCharacterInfo final : public ProvidableItemInfo {
public:
    explicit ProvidableCharacterInfo(Ptr<UserCharacterInfo> info);

    const Ptr<UserCharacterInfo>& Info() const { return m_Info; }
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    Velk::Rarity Rarity() const override;
    ThumbnailBadgeType AssignType() const override;
    std::string Name() const override;
    bool IsOverlay() const override { return false; }
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    Ptr<FarmAssignedStatus> GetFarmAssignedStatus() const override { return m_FarmAssignedStatus; }

private:
    Ptr<UserCharacterInfo> m_Info;
    Ptr<FarmAssignedStatus> m_FarmAssignedStatus;
};

/// A weapon or an accessory, which answer alike from their wrapper and the owned record and master behind it.
template <class TInfo>
class ProvidableEquipmentInfo : public ProvidableItemInfo, public IHasSortFilterTargetModel {
public:
    explicit ProvidableEquipmentInfo(Ptr<TInfo> info) : m_Info(std::move(info)) {}

    const Ptr<TInfo>& Info() const { return m_Info; }
    Ptr<Object> GetModel() const override { return m_Info; }
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    Velk::Rarity Rarity() const override;
    int32_t LimitBreakStep() const override;
    ThumbnailBadgeType AssignType() const override;
    std::string Name() const override;
    int32_t Price() const override;
    bool CanSale() const override { return !IsFavorite(); }
    bool IsFavorite() const override;
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    bool IsAssigned() const override { return m_Info->IsAssigned(); }
    bool IsLevelOver1() const override;
    bool IsLimitBreaked() const override { return LimitBreakStep() > 0; }
    bool IsRarityOver3() const override { return IsOverStar3(Rarity()); }

private:
    Ptr<TInfo> m_Info;
};

extern template class ProvidableEquipmentInfo<WeaponInfo>;
extern template class ProvidableEquipmentInfo<AccessoryInfo>;

class ProvidableWeaponInfo final : public ProvidableEquipmentInfo<WeaponInfo> {
public:
    using ProvidableEquipmentInfo::ProvidableEquipmentInfo;
};

class ProvidableAccessoryInfo final : public ProvidableEquipmentInfo<AccessoryInfo> {
public:
    using ProvidableEquipmentInfo::ProvidableEquipmentInfo;
};

class ProvidableMountMonsterInfo final : public ProvidableItemInfo, public IHasSortFilterTargetModel {
public:
    explicit ProvidableMountMonsterInfo(Ptr<MountMonsterInfo> info);

    const Ptr<MountMonsterInfo>& Info() const { return m_Info; }
    Ptr<Object> GetModel() const override { return m_Info; }
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    ThumbnailBadgeType AssignType() const override;
    std::string Name() const override;
    int32_t Price() const override;
    bool CanSale() const override { return !IsFavorite(); }
    bool IsFavorite() const override;
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    Ptr<FarmAssignedStatus> GetFarmAssignedStatus() const override { return m_FarmAssignedStatus; }
    bool IsAssigned() const override { return m_Info->IsAssigned(); }
    bool IsGradeOver1() const override;
    bool IsTrained() const override;
    bool HasNickname() const override;
    /// The grade of its master record, which a graded monster's warning names.
    int32_t Grade() const;

private:
    Ptr<MountMonsterInfo> m_Info;
    Ptr<FarmAssignedStatus> m_FarmAssignedStatus;
};

class ProvidableOptionMonsterInfo final : public ProvidableItemInfo, public IHasSortFilterTargetModel {
public:
    explicit ProvidableOptionMonsterInfo(Ptr<OptionMonsterInfo> info);

    const Ptr<OptionMonsterInfo>& Info() const { return m_Info; }
    Ptr<Object> GetModel() const override { return m_Info; }
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    int32_t LimitBreakStep() const override;
    ThumbnailBadgeType AssignType() const override;
    std::string Name() const override { return m_Info->GetName(); }
    int32_t Price() const override;
    /// Neither a favourite nor at training on the farm.
    bool CanSale() const override;
    bool IsFavorite() const override;
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    Ptr<FarmAssignedStatus> GetFarmAssignedStatus() const override { return m_FarmAssignedStatus; }
    bool IsAssigned() const override { return m_Info->IsAssigned(); }
    bool IsLimitBreaked() const override { return LimitBreakStep() > 0; }

private:
    Ptr<OptionMonsterInfo> m_Info;
    Ptr<FarmAssignedStatus> m_FarmAssignedStatus;
};

/// A stack of a crafting material; the bag may hold only so many.
class ProvidableMaterialInfo final : public ProvidableItemInfo,
                                     public IHasSelectItemCountFrame,
                                     public IHasGetItemModelCount,
                                     public IHasCapacityItemModelCount,
                                     public IHasSortFilterTargetModel {
public:
    ProvidableMaterialInfo(Ptr<UserMaterialModel> userMaterial, std::optional<int32_t> capacity)
        : m_UserMaterial(std::move(userMaterial)), m_Capacity(capacity) {}

    const Ptr<UserMaterialModel>& UserMaterial() const { return m_UserMaterial; }
    Ptr<Object> GetModel() const override;
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    Velk::Rarity Rarity() const override;
    std::string Name() const override;
    int32_t Price() const override;
    bool CanSale() const override { return true; }
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    bool IsRarityOver3() const override { return IsOverStar3(Rarity()); }
    int32_t SelectCount() const override { return m_SelectCount; }
    void SetSelectCount(int32_t count) override { m_SelectCount = count; }
    int32_t Count() const override;
    /// At or above the bag's capacity; never without one.
    bool IsCapacityOver() const override;

private:
    Ptr<UserMaterialModel> m_UserMaterial;
    std::optional<int32_t> m_Capacity;
    int32_t m_SelectCount = 0;
};

class ProvidableUpgradeMaterialInfo final : public ProvidableItemInfo,
                                            public IHasSelectItemCountFrame,
                                            public IHasGetItemModelCount {
public:
    explicit ProvidableUpgradeMaterialInfo(Ptr<UserUpgradeMaterialModel> userMaterial)
        : m_UserMaterial(std::move(userMaterial)) {}

    const Ptr<UserUpgradeMaterialModel>& UserUpgradeMaterial() const { return m_UserMaterial; }
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    Velk::Rarity Rarity() const override;
    std::string Name() const override;
    int32_t Price() const override;
    bool CanSale() const override { return true; }
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    bool IsRarityOver3() const override { return IsOverStar3(Rarity()); }
    int32_t SelectCount() const override { return m_SelectCount; }
    void SetSelectCount(int32_t count) override { m_SelectCount = count; }
    int32_t Count() const override;

private:
    Ptr<UserUpgradeMaterialModel> m_UserMaterial;
    int32_t m_SelectCount = 0;
};

/// A stack of a limit-break material, given up whole for trade tickets.
class ProvidableLimitBreakMaterialInfo final : public ProvidableItemInfo, public IHasGetItemModelCount {
public:
    explicit ProvidableLimitBreakMaterialInfo(Ptr<UserLimitBreakMaterialModel> userMaterial)
        : m_UserMaterial(std::move(userMaterial)) {}

    const Ptr<UserLimitBreakMaterialModel>& UserLimitBreakMaterial() const { return m_UserMaterial; }
    Ptr<UserGeneralItemModel> GetUserGeneralItemModel() const override;
    Ptr<GeneralItemModel> GetGeneralItemModel() const override;
    Velk::Rarity Rarity() const override;
    std::string Name() const override;
    bool CanSale() const override { return true; }
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    bool IsRarityOver3() const override { return IsOverStar3(Rarity()); }
    int32_t Count() const override;

private:
    Ptr<UserLimitBreakMaterialModel> m_UserMaterial;
};

/// A stack of utility tickets: shown, never given up.
class ProvidableUtilityTicketInfo final : public ProvidableItemInfo, public IHasGetItemModelCount {
public:
    explicit ProvidableUtilityTicketInfo(Ptr<UserUtilityTicketModel> userTicket)
        : m_UserTicket(std::move(userTicket)) {}

    const Ptr<UserUtilityTicketModel>& UserUtilityTicket() const { return m_UserTicket; }
    std::string Name() const override;
    bool IsOverlay() const override { return false; }
    void SetupThumbnail(ThumbnailViewModel& thumbnail) const override;
    int32_t Count() const override;

private:
    Ptr<UserUtilityTicketModel> m_UserTicket;
};

} // namespace Velk
