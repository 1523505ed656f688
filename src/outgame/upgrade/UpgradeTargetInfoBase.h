#pragma once

#include "assets/AssetPathCategory.h"
#include "data/GameEnums.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class UIGenericStatus;
class UIModelRenderData;

/// Something an upgrade list offers: a character or an option monster. The targets of one list are chained in the
/// order of the list that opened the upgrade screen. Each try-get query fills its output and says whether the target
/// has that value.
class UpgradeTargetInfoBase : public Object {
public:
    virtual AssetPath::AssetPathData GetPath() const = 0;
    virtual ThumbnailFrameType GetFrameType() const { return ThumbnailFrameType::Empty; }
    virtual bool TryGetElemental(ElementalType& element) const;
    virtual bool TryGetWeapon(WeaponType& weapon) const;
    virtual bool TryGetRarity(Rarity& rarity) const;
    virtual bool TryGetCurrentLimitBreakStep(int32_t& step) const;
    virtual bool TryGetMaxLimitBreakStep(int32_t& step) const;
    virtual bool TryGetGenericStatus(Ptr<UIGenericStatus>& status) const;
    virtual bool GetRenderData(Ptr<UIModelRenderData>& renderData) const;
    virtual bool GetPathData(AssetPath::AssetPathData& path) const;

    /// Each tells `OnSelectionChange` afterwards.
    void Select();
    void UnSelect();

    /// The list that holds the targets owns them; the links only reach them while it does.
    Weak<UpgradeTargetInfoBase> LinkPrev;
    Weak<UpgradeTargetInfoBase> LinkNext;
    std::string AdditionalInfo = ThumbnailViewModel::ADDITIONAL_INFO_EMPTY;
    bool IsSelect = false;
    bool IsFavorite = false;
    bool IsAssigned = false;
    Action<const Ptr<UpgradeTargetInfoBase>&> OnSelectionChange;
};

/// Chains the targets in their order: each one's LinkPrev is the one before it, whose LinkNext it is.
template <class T>
void LinkInOrder(const std::vector<Ptr<T>>& targets) {
    for (size_t index = 0; index < targets.size(); ++index) {
        targets[index]->LinkPrev = index > 0 ? Ptr<UpgradeTargetInfoBase>(targets[index - 1]) : nullptr;
        targets[index]->LinkNext =
            index + 1 < targets.size() ? Ptr<UpgradeTargetInfoBase>(targets[index + 1]) : nullptr;
    }
}

} // namespace Velk
