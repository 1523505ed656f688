#pragma once

#include "app/binding/VelkViewModel.h"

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

} // namespace Velk
