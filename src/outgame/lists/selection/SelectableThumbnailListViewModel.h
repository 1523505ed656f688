#pragma once

#include "app/binding/VelkViewModel.h"
#include "outgame/lists/selection/SelectableCollection.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct MountMonsterModel;
struct UserMountMonsterModel;

/// A pick list drawn as thumbnails: one per entry, in the collection's order, whose selection mark follows its entry.
/// A tap selects the entry. It does not follow the collection's changes: an owner that changes it clears and sets up
/// again.
template <class T>
class SelectableThumbnailListViewModel : public VelkViewModel {
public:
    using Item = SelectableItem<T>;
    using ModelType = typename Item::ModelType;
    using SetupThumbnail = std::function<void(const Ptr<ThumbnailViewModel>&, const ModelType&)>;

    /// Appends a thumbnail for every entry, after those of an earlier set-up.
    void Setup(const Ptr<SelectableCollection<T>>& items, const SetupThumbnail& setup) {
        m_SelectableItems = items;
        std::vector<Ptr<ThumbnailViewModel>> thumbnails;
        thumbnails.reserve(static_cast<size_t>(items->Count()));
        for (int32_t index = 0; index < items->Count(); ++index) {
            const auto thumbnail = Make<ThumbnailViewModel>();
            thumbnail->SetupSelectable((*items)[index], [&](const ModelType& model) { setup(thumbnail, model); });
            thumbnails.push_back(thumbnail);
        }
        m_Thumbnails.AddRange(thumbnails);
    }
    /// Selects the thumbnail's entry; a thumbnail that holds none clears the selection.
    void ClickThumbnail(Ptr<ThumbnailViewModel> thumbnail) {
        if (m_SelectableItems)
            m_SelectableItems->Select(thumbnail ? thumbnail->Model.As<Item>() : nullptr);
    }
    void Refresh(const std::function<void(const Ptr<ThumbnailViewModel>&)>& refresh) {
        for (int32_t index = 0; index < m_Thumbnails.Count(); ++index)
            refresh(m_Thumbnails.GetAt(index));
    }
    /// Forgets the collection and disposes the thumbnails.
    void Clear() {
        m_SelectableItems = nullptr;
        m_Thumbnails.Clear();
    }
    /// Sets up again the first thumbnail of the selected entry; nothing without a selection.
    void RefreshSelectItem(const SetupThumbnail& setup) {
        if (!m_SelectableItems)
            return;
        const ModelType selected = m_SelectableItems->Selected();
        if (!selected)
            return;
        for (int32_t index = 0; index < m_Thumbnails.Count(); ++index) {
            const Ptr<ThumbnailViewModel> thumbnail = m_Thumbnails.GetAt(index);
            const Ptr<Item> entry = thumbnail->Model.As<Item>();
            if (!entry || entry->Model != selected)
                continue;
            setup(thumbnail, selected);
            thumbnail->Model = entry;
            return;
        }
    }

    const DisposableCollection<ThumbnailViewModel>& Thumbnails() const { return m_Thumbnails; }

private:
    EventMethod m_TapItemEvent{this, "TapItemEvent", &SelectableThumbnailListViewModel::ClickThumbnail};
    DisposableCollection<ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Ptr<SelectableCollection<T>> m_SelectableItems;
};

/// The mount-monster selectors of the training screens.
using SelectableMountMonsterListViewModel = SelectableThumbnailListViewModel<UserMountMonsterModel>;

} // namespace Velk
