/*
 * Gives the neutral answers for targets that lack a value, and announces selection changes. Each
 * query writes its output before it returns false, so a caller never reads what the variable held
 * before.
 */
#include "outgame/upgrade/UpgradeTargetInfoBase.h"

#include "presentation/uimodel/UIModelRenderData.h"

namespace Velk {

bool UpgradeTargetInfoBase::TryGetElemental(ElementalType& element) const {
    element = ElementalType::None;
    return false;
}

bool UpgradeTargetInfoBase::TryGetWeapon(WeaponType& weapon) const {
    weapon = WeaponType::None;
    return false;
}

bool UpgradeTargetInfoBase::TryGetRarity(Rarity& rarity) const {
    rarity = Rarity::Star0;
    return false;
}

bool UpgradeTargetInfoBase::TryGetCurrentLimitBreakStep(int32_t& step) const {
    step = 0;
    return false;
}

bool UpgradeTargetInfoBase::TryGetMaxLimitBreakStep(int32_t& step) const {
    step = 0;
    return false;
}

bool UpgradeTargetInfoBase::TryGetGenericStatus(Ptr<UIGenericStatus>& status) const {
    status = nullptr;
    return false;
}

bool UpgradeTargetInfoBase::GetRenderData(Ptr<UIModelRenderData>& renderData) const {
    // The output here is a new empty object, not null as in TryGetGenericStatus.
    renderData = Make<UIModelRenderData>();
    return false;
}

bool UpgradeTargetInfoBase::GetPathData(AssetPath::AssetPathData& path) const {
    path = {};
    return false;
}

void UpgradeTargetInfoBase::Select() {
    // The flag changes before the call so that listeners read the new state. Selecting a selected
    // target notifies again.
    IsSelect = true;
    OnSelectionChange(Ptr<UpgradeTargetInfoBase>(this));
}

void UpgradeTargetInfoBase::UnSelect() {
    IsSelect = false;
    OnSelectionChange(Ptr<UpgradeTargetInfoBase>(this));
}

} // namespace Velk
