#pragma once

#include "data/RecordViews.h"

namespace Velk {

/// An entry of a list that can be selected.
class SelectableItemBase : public Object {
public:
    explicit SelectableItemBase(bool isSelected = false) : m_Selected(isSelected) {}

    bool Selected() const { return m_Selected; }
    /// Tells `OnSelectChanged` of a change only.
    void SetSelected(bool selected) {
        if (std::exchange(m_Selected, selected) != selected)
            OnSelectChanged(selected);
    }
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }

    Action<bool> OnSelectChanged;

private:
    bool m_Selected = false;
};

/// A selectable entry that stands for a record or a wrapper, held as a Ptr, or for a value of another kind. Sorts and
/// filters read the record behind it.
template <class T>
class SelectableItem : public SelectableItemBase, public IHasSortFilterTargetModel {
public:
    static constexpr bool IS_SHARED = std::is_class_v<T> && !std::is_same_v<T, std::string>;
    using ModelType = std::conditional_t<IS_SHARED, Ptr<T>, T>;

    explicit SelectableItem(ModelType model) : Model(std::move(model)) {}

    Ptr<Object> GetModel() const override {
        if constexpr (IS_SHARED)
            return Model;
        else
            return nullptr;
    }

    const ModelType Model;
};

} // namespace Velk
