#pragma once

#include "outgame/farm/buddy/AdditionalCanSelectCondition.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"
#include "outgame/upgrade/UpgradeTargetInfoBase.h"

namespace Velk {

class MyUser;
class UpgradeItemUpdater;
class UserCharacterInfo;
struct MenuUpgradeInfoResponse;
struct UserCharacterModel;
struct UserPartyUnitModel;

/// The lists that the upgrade screens offer, built from the registry for the current user.
class UpgradeDataContainerBase : public Object {
public:
    explicit UpgradeDataContainerBase(Ptr<MenuUpgradeInfoResponse> upgradeInfo);

    /// Reads the party units again, then rebuilds the list.
    void UpdateContainer();
    const Ptr<MenuUpgradeInfoResponse>& UpgradeInfo() const { return m_UpgradeInfo; }
    /// What the upgrades touched in the field's party.
    const Ptr<UpgradeItemUpdater>& ItemUpdater() const { return m_UpgradeItemUpdater; }
    /// Rebuilds the field's party units that the upgrades touched, over the frames that follow; the upgrade menus
    /// call it as they close.
    void RefreshUpgradedUnits() const;

protected:
    virtual void OnUpdate() {}
    void OnUpdateUserInfo();

    Ptr<MyUser> m_My;
    std::vector<Ptr<UserPartyUnitModel>> m_UserPartyUnits;
    Ptr<UpgradeItemUpdater> m_UpgradeItemUpdater;

private:
    Ptr<MenuUpgradeInfoResponse> m_UpgradeInfo;
};

/// A character as an upgrade target.
class UpgradeCharacterInfo final : public UpgradeTargetInfoBase, public IHasSortFilterTargetModel {
public:
    explicit UpgradeCharacterInfo(Ptr<UserCharacterInfo> info);
    /// Wraps the record without party units.
    explicit UpgradeCharacterInfo(const Ptr<UserCharacterModel>& model);

    const Ptr<UserCharacterInfo>& Info() const { return m_Info; }
    Ptr<UserCharacterModel> Model() const;
    Ptr<Object> GetModel() const override;

    AssetPath::AssetPathData GetPath() const override;
    bool TryGetElemental(ElementalType& element) const override;
    bool TryGetWeapon(WeaponType& weapon) const override;
    bool TryGetRarity(Rarity& rarity) const override;
    bool TryGetCurrentLimitBreakStep(int32_t& step) const override;
    bool TryGetMaxLimitBreakStep(int32_t& step) const override;
    bool TryGetGenericStatus(Ptr<UIGenericStatus>& status) const override;
    bool GetRenderData(Ptr<UIModelRenderData>& renderData) const override;

private:
    Ptr<UserCharacterInfo> m_Info;
};

/// The current user's playable characters, by character id, chained in that order.
class UpgradeCharacterDataContainer final : public UpgradeDataContainerBase {
public:
    explicit UpgradeCharacterDataContainer(Ptr<MenuUpgradeInfoResponse> upgradeInfo);

    const std::vector<Ptr<UpgradeCharacterInfo>>& UserCharacter() const { return m_UserCharacter; }
    /// Takes note of a character that a level-up changed.
    void OnUpdateCharacterData(const Ptr<UserCharacterModel>& userCharacter);

    /// Whether a target may be chosen: a character in a party may not, and says so over its thumbnail.
    class UpgradeTargetCanSelectCondition final : public AdditionalCanSelectCondition {
    public:
        explicit UpgradeTargetCanSelectCondition(const UpgradeTargetInfoBase& target);
        bool CanSelect() const override { return m_CanSelect; }
        /// Empty for a target that may be chosen.
        std::optional<std::string> DisplayOverlayText() const override { return m_DisplayOverlayText; }

    private:
        bool m_CanSelect = true;
        std::string m_DisplayOverlayText;
    };

private:
    void OnUpdate() override;

    std::vector<Ptr<UpgradeCharacterInfo>> m_UserCharacter;
};

} // namespace Velk
