#pragma once

#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/thumbnails/SelectableItem.h"

namespace Velk {

/// One entry of a unit change list: an owned record's wrapper, or none for the entry that empties the slot, which no
/// filter hides and every sort puts first.
template <class TInfo>
class SelectableUnitElementInfo : public SelectableItem<TInfo>,
                                  public IPriorityFilterTarget,
                                  public IPrioritySortTarget {
public:
    SelectableUnitElementInfo() : SelectableItem<TInfo>(nullptr) {}
    explicit SelectableUnitElementInfo(Ptr<TInfo> info) : SelectableItem<TInfo>(std::move(info)) {}

    /// None for the remove entry.
    const Ptr<TInfo>& Info() const { return this->Model; }
    bool IsSelected() const { return this->Selected(); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) {
        m_Interactable = interactable;
        onChangeInteractable(interactable);
    }
    bool AlwaysVisible() const override { return !this->Model; }
    bool AlwaysFirst() const override { return !this->Model; }

    Action<bool> onChangeInteractable;

private:
    bool m_Interactable = true;
};

class SelectableUserCharacterInfo final : public SelectableUnitElementInfo<UserCharacterInfo> {
    using SelectableUnitElementInfo::SelectableUnitElementInfo;
};
class SelectableMountMonsterInfo final : public SelectableUnitElementInfo<MountMonsterInfo> {
    using SelectableUnitElementInfo::SelectableUnitElementInfo;
};
class SelectableOptionMonsterInfo final : public SelectableUnitElementInfo<OptionMonsterInfo> {
    using SelectableUnitElementInfo::SelectableUnitElementInfo;
};
class SelectableWeaponInfo final : public SelectableUnitElementInfo<WeaponInfo> {
    using SelectableUnitElementInfo::SelectableUnitElementInfo;
};
class SelectableAccessoryInfo final : public SelectableUnitElementInfo<AccessoryInfo> {
    using SelectableUnitElementInfo::SelectableUnitElementInfo;
};

} // namespace Velk
