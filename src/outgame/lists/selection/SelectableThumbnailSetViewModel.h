#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/thumbnails/SelectableItem.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

class AccessoryInfo;
class WeaponInfo;

/// Two pieces of equipment offered together as one entry of a list.
template <class TInfo>
class EquipmentPair final : public Object {
public:
    EquipmentPair(Ptr<TInfo> first, Ptr<TInfo> second) : First(std::move(first)), Second(std::move(second)) {}

    const Ptr<TInfo> First;
    const Ptr<TInfo> Second;
};

/// A pair of weapons or of accessories as one entry of a selection list, with its selection mark; a long press opens
/// the detail of the first.
class SelectableThumbnailSetViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<SelectableItem<EquipmentPair<WeaponInfo>>>& entry);
    void Setup(const Ptr<SelectableItem<EquipmentPair<AccessoryInfo>>>& entry);

    VELK_EVENT(LongTap, const Ptr<Object>& viewModel);
    void OnSelectChanged(bool selected) { m_IsSelected.Set(selected); }

    Ptr<ThumbnailViewModel> ThumbnailLeft() const { return m_ThumbnailLeft.Get(); }
    Ptr<ThumbnailViewModel> ThumbnailRight() const { return m_ThumbnailRight.Get(); }
    bool IsSelected() const { return m_IsSelected.Get(); }
    const Ptr<Object>& DetailParam() const { return m_DetailParam; }

    /// The selectable pair shown.
    Ptr<Object> Model;

private:
    void Follow(const Ptr<SelectableItemBase>& entry);

    DisposableProperty<Ptr<ThumbnailViewModel>> m_ThumbnailLeft{this, "Thumbnail_1"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_ThumbnailRight{this, "Thumbnail_2"};
    Property<bool> m_IsSelected{this, "IsSelected"};
    Ptr<Object> m_DetailParam;
};

} // namespace Velk
