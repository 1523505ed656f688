/*
 * Builds one selectable thumbnail per character and keeps two lists of them: m_AllThumbnails holds
 * the full set, m_Thumbnail the part on show. Setup fills both, while UpdateCollection replaces
 * only the shown one with a sorted or filtered result. Select marks a character silently;
 * TapItemEvent marks and also raises OnTapItemEvent, so an automatic choice of the first thumbnail
 * reaches the listeners just as a tap does.
 */
#include "outgame/upgrade/UpgradeTopViewModel.h"

#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/upgrade/UpgradeDataContainer.h"

namespace Velk {

VELK_REGISTER(UpgradeTopViewModel) {}

// Gives null when the thumbnail's model is not an Item, so callers have to check the result.
Ptr<UpgradeCharacterInfo> UpgradeTopViewModel::InfoOf(const ThumbnailViewModel& thumbnail) {
    const auto item = thumbnail.Model.As<Item>();
    return item ? item->Model : nullptr;
}

void UpgradeTopViewModel::Setup(const std::vector<Ptr<UpgradeCharacterInfo>>& characters, int32_t maxCount,
                                const Ptr<UpgradeCharacterInfo>& selected) {
    m_MaxCount.Set(maxCount);
    m_PossessionCount.Set(static_cast<int32_t>(characters.size()));
    m_ExsistItem.Set(!characters.empty());
    m_Thumbnail.Clear();
    m_AllThumbnails.clear();
    for (const Ptr<UpgradeCharacterInfo>& character : characters) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->SetupSelectable(Make<Item>(character), [&](const Ptr<UpgradeCharacterInfo>& info) {
            thumbnail->Setup(info->Model(), ThumbnailViewModel::ADDITIONAL_INFO_EMPTY, false);
        });
        m_AllThumbnails.push_back(thumbnail);
    }
    // Filled before the choice below, so a listener that the tap calls already finds the whole
    // list in CurrentVisibleCollection.
    m_Thumbnail.AddRange(m_AllThumbnails);
    if (selected)
        Select(selected);
    else if (!m_AllThumbnails.empty())
        TapItemEvent(m_AllThumbnails.front());
}

void UpgradeTopViewModel::Select(const Ptr<UpgradeCharacterInfo>& info) {
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_AllThumbnails) {
        const auto item = thumbnail->Model.As<Item>();
        if (!item)
            continue;
        if (item->Model == info) {
            item->Select();
            m_CurrentSelection = item;
        } else {
            item->UnSelect();
        }
    }
}

void UpgradeTopViewModel::TapItemEvent(const Ptr<ThumbnailViewModel>& viewModel) {
    // Walks the full set and not the shown part, so a selection hidden by a filter loses its mark
    // too. A null view model clears the marks and ends before the event.
    for (const Ptr<ThumbnailViewModel>& thumbnail : m_AllThumbnails)
        if (thumbnail != viewModel)
            if (const auto item = thumbnail->Model.As<Item>())
                item->UnSelect();
    if (!viewModel)
        return;
    if (const auto item = viewModel->Model.As<Item>()) {
        item->Select();
        m_CurrentSelection = item;
    }
    OnTapItemEvent(viewModel);
}

void UpgradeTopViewModel::ResetSelection() {
    if (m_Thumbnail.Count() > 0)
        TapItemEvent(m_Thumbnail[0]);
}

std::vector<Ptr<ThumbnailViewModel>> UpgradeTopViewModel::CurrentVisibleCollection() const {
    return m_Thumbnail.ToArray();
}

void UpgradeTopViewModel::UpdateCollection(std::vector<Ptr<ThumbnailViewModel>> newCollection,
                                           const Ptr<SortFilterDirector>& director) {
    m_Thumbnail.Clear();
    bool hasSelection = false;
    const SortStrategyBase* main = director ? director->GetMainSortStrategyDescription() : nullptr;
    for (const Ptr<ThumbnailViewModel>& thumbnail : newCollection) {
        if (thumbnail->Model.As<Item>() == m_CurrentSelection)
            hasSelection = true;
        if (main)
            main->SetThumbnailText(*thumbnail);
    }
    m_Thumbnail.AddRange(newCollection);
    // With B selected among A, B and C, a filter that leaves C and A taps C here. This has to
    // follow AddRange, because ResetSelection takes the first entry of the shown list; an empty
    // list taps nothing.
    if (!hasSelection)
        ResetSelection();
}

// A null director still installs a new button view model, only without its setup.
void UpgradeTopViewModel::SetSortFilterCondition(const Ptr<SortFilterDirector>& director) {
    const auto condition = Make<SortFilterConditionButtonViewModel>();
    if (director)
        condition->Setup(*director);
    m_SortFilterConditionButton.Set(condition);
}

} // namespace Velk
