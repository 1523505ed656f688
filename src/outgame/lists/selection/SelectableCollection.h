#pragma once

#include "outgame/thumbnails/SelectableItem.h"

#include <algorithm>
#include <ranges>

namespace Velk {

/// The entries of a pick list, in order, with at most one selected through the collection. Changes made through the
/// list operations (`Insert`, `RemoveAt`, `Remove`, `Set`) raise nothing and leave the selection as it is.
template <class T>
class SelectableCollection final : public Object {
public:
    using Item = SelectableItem<T>;
    using ModelType = typename Item::ModelType;

    /// The model of the newly selected entry; none when the selection was cleared.
    Action<ModelType> OnSelect;
    Action<ModelType> OnRequestRefreshSelectedItem;
    /// The place of an appended entry.
    Action<int32_t> OnAdd;
    /// The place of the first appended entry and their count.
    Action<int32_t, int32_t> OnAddRange;
    Action<> OnClear;

    /// Appends an unselected entry.
    void Add(ModelType model) {
        m_Items.push_back(Make<Item>(std::move(model)));
        OnAdd(Count() - 1);
    }
    /// Appends one unselected entry for each, and tells of them once, also of none.
    template <std::ranges::input_range Models>
    void AddRange(Models&& models) {
        const int32_t before = Count();
        for (auto&& model : models)
            m_Items.push_back(Make<Item>(model));
        OnAddRange(before, Count() - before);
    }
    /// Clears the selection, then the entries.
    void Clear() {
        Select(nullptr);
        if (m_Items.empty())
            return;
        m_Items.clear();
        OnClear();
    }
    /// Unselects the entry selected before and selects this one, which need not be of this collection.
    void Select(const Ptr<Item>& item) {
        if (item == m_SelectedItem)
            return;
        if (m_SelectedItem)
            m_SelectedItem->UnSelect();
        m_SelectedItem = item;
        if (item)
            item->Select();
        OnSelect(SelectedModel());
    }
    /// Tells of the selection again, changing nothing.
    void Reselect() { OnSelect(SelectedModel()); }
    /// Asks for the selected entry to be drawn again.
    void RefreshSelected() { OnRequestRefreshSelectedItem(SelectedModel()); }
    ModelType Selected() const { return SelectedModel(); }

    /// The entries' models in order, read as they are walked.
    auto GetItems() const {
        return std::views::all(m_Items) | std::views::transform([](const Ptr<Item>& item) { return item->Model; });
    }

    int32_t Count() const { return static_cast<int32_t>(m_Items.size()); }
    bool IsReadOnly() const { return false; }
    const Ptr<Item>& operator[](int32_t index) const { return m_Items.at(static_cast<std::size_t>(index)); }
    void Set(int32_t index, Ptr<Item> item) { m_Items.at(static_cast<std::size_t>(index)) = std::move(item); }
    /// -1 when it is not there.
    int32_t IndexOf(const Ptr<Item>& item) const {
        const auto found = std::ranges::find(m_Items, item);
        return found != m_Items.end() ? static_cast<int32_t>(found - m_Items.begin()) : -1;
    }
    void Insert(int32_t index, Ptr<Item> item) { m_Items.insert(m_Items.begin() + index, std::move(item)); }
    void RemoveAt(int32_t index) { m_Items.erase(m_Items.begin() + index); }
    /// Appends the entry as it is, telling no one.
    void AddItem(Ptr<Item> item) { m_Items.push_back(std::move(item)); }
    bool Contains(const Ptr<Item>& item) const { return IndexOf(item) >= 0; }
    bool Remove(const Ptr<Item>& item) {
        const int32_t index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    ModelType SelectedModel() const { return m_SelectedItem ? m_SelectedItem->Model : ModelType{}; }

    std::vector<Ptr<Item>> m_Items;
    Ptr<Item> m_SelectedItem;
};

} // namespace Velk
