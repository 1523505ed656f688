#pragma once

namespace Velk {

/// An entry of a list that can be selected.
class SelectableItem : public Object {
public:
    bool Selected() const { return m_Selected; }
    /// Tells `OnSelectChanged` of a change only.
    void SetSelected(bool selected) {
        if (std::exchange(m_Selected, selected) != selected)
            OnSelectChanged(selected);
    }

    Action<bool> OnSelectChanged;

private:
    bool m_Selected = false;
};

/// A selectable entry that wraps a record.
template <class T>
class SelectableItemOf : public SelectableItem {
public:
    explicit SelectableItemOf(Ptr<T> model) : Model(std::move(model)) {}

    const Ptr<T> Model;
};

} // namespace Velk
