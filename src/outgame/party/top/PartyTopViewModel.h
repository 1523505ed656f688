#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

/// The party top's menu: editing the party, upgrading characters and option monsters, and crafting, whose button
/// looks locked until crafting is released.
class PartyTopViewModel final : public VelkViewModel {
public:
    /// Reads whether crafting is released.
    void SetupMenuButtons();
    bool IsReleasedItemCreateFlag() const { return m_IsReleasedItemCreateFlag.Get(); }

    Action<> OnEditParty;
    Action<> OnUpgradeCharacter;
    Action<> OnUpgradeOptionMonster;
    Action<> OnCreateWeapon;

private:
    VELK_EVENT(EditParty) { OnEditParty.Invoke(); }
    VELK_EVENT(UpgradeCharacter) { OnUpgradeCharacter.Invoke(); }
    VELK_EVENT(UpgradeOptionMonster) { OnUpgradeOptionMonster.Invoke(); }
    VELK_EVENT(CreateWeapon) { OnCreateWeapon.Invoke(); }

    Property<bool> m_IsReleasedItemCreateFlag{this, "IsReleasedItemCreateFlag"};
};

/// One party unit shown small: its character, its mount monster and its battle power. A click passes the unit on.
class PartyTopUnitViewModel final : public VelkViewModel {
public:
    /// A unit without a character, or none, shows as no party unit.
    void Setup(const Ptr<UserPartyUnitModel>& unit);

    int32_t UnitNo() const;
    bool IsPartyUnit() const { return m_IsPartyUnit.Get(); }
    bool IsMountMonster() const { return m_IsMountMonster.Get(); }
    int32_t BattlePower() const { return m_BattlePower.Get(); }
    Ptr<ThumbnailViewModel> Character() const { return m_Character.Get(); }
    Ptr<ThumbnailViewModel> MountMonster() const { return m_MountMonster.Get(); }

    /// The "OnClick" command.
    void Click() { OnClick.Invoke(m_Unit); }

    Action<const Ptr<UserPartyUnitModel>&> OnClick;

private:
    EventMethod m_ClickPublication{this, "OnClick", &PartyTopUnitViewModel::Click};

    Ptr<UserPartyUnitModel> m_Unit;
    Property<bool> m_IsPartyUnit{this, "IsPartyUnit"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_Character{this, "Character"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_MountMonster{this, "MountMonster"};
    Property<bool> m_IsMountMonster{this, "IsMountMonster"};
    Property<int32_t> m_BattlePower{this, "BattlePower"};
};

} // namespace Velk
