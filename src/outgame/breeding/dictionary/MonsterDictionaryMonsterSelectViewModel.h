#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/widgets/paging/ArrayPager.h"
#include "outgame/lists/sortfilter/SortFilterApplyHandler.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct MountMonsterThumbnailModel;
struct OptionMonsterThumbnailModel;

/// A dictionary list of mount or option monsters, 24 thumbnails to a page, with how many of them the player owns.
/// Sorting and filtering page through the result afresh; the detail screens step through that same order.
class MonsterDictionaryMonsterSelectViewModel final : public VelkViewModel {
public:
    static constexpr int ElementsPerPage = 24;

    MonsterDictionaryMonsterSelectViewModel();

    void Setup(std::vector<Ptr<MountMonsterThumbnailModel>> thumbnails);
    void Setup(std::vector<Ptr<OptionMonsterThumbnailModel>> thumbnails);
    /// The entries in the order the director gave, each thumbnail showing the main sort's value.
    void UpdateCollection(std::vector<Ptr<MountMonsterThumbnailModel>> thumbnails,
                          const Ptr<SortFilterDirector>& director);
    void UpdateCollection(std::vector<Ptr<OptionMonsterThumbnailModel>> thumbnails,
                          const Ptr<SortFilterDirector>& director);
    /// The page holding the entry; the first page when it is not listed.
    void PageTo(const Ptr<MountMonsterThumbnailModel>& entry);
    void PageTo(const Ptr<OptionMonsterThumbnailModel>& entry);
    void SetSortFilterCondition(const SortFilterDirector& director);

    std::vector<Ptr<MountMonsterThumbnailModel>> SortedMountMonsterThumbnails() const;
    std::vector<Ptr<OptionMonsterThumbnailModel>> SortedOptionMonsterThumbnails() const;
    /// What a director sorts: the unsorted entries of each kind.
    const Ptr<ISortUI<MountMonsterThumbnailModel>>& MountMonsterSortTarget() const { return m_MountSortTarget; }
    const Ptr<ISortUI<OptionMonsterThumbnailModel>>& OptionMonsterSortTarget() const { return m_OptionSortTarget; }

    int32_t CurrentMonsterCount() const { return m_CurrentCount.Get(); }
    int32_t TotalMonsterCount() const { return m_TotalCount.Get(); }
    int32_t CurrentPageIndex() const { return m_CurrentPageIndex.Get(); }
    int32_t TotalPageCount() const { return m_TotalPageCount.Get(); }
    const Collection<ThumbnailViewModel>& Thumbnails() const { return m_Thumbnails; }
    /// The entries of the page on show, in the order of its thumbnails.
    const std::vector<Ptr<Object>>& PageEntries() const { return m_PageEntries; }

    VELK_EVENT(ClickNext);
    VELK_EVENT(ClickPrev);
    /// Reports the entry behind the thumbnail.
    VELK_EVENT(ClickThumbnail, const Ptr<ThumbnailViewModel>& thumbnail);

    Action<Ptr<Object>> OnClickThumbnail;

private:
    template <class T>
    struct Entries {
        std::vector<Ptr<T>> base;
        Ptr<ArrayPager<Ptr<T>>> pager;
    };

    template <class T>
    void SetupEntries(Entries<T>& entries, std::vector<Ptr<T>> thumbnails);
    template <class T>
    void ListenTo(Entries<T>& entries, std::vector<Ptr<T>> sorted, bool isSorted,
                  const Ptr<SortFilterDirector>& director);
    template <class T>
    void ShowPage(std::span<const Ptr<T>> page, bool isSorted, const Ptr<SortFilterDirector>& director);

    Entries<MountMonsterThumbnailModel> m_MountMonsterThumbnails;
    Entries<OptionMonsterThumbnailModel> m_OptionMonsterThumbnails;
    Ptr<ArrayPagerBase> m_Pager;
    std::vector<Ptr<Object>> m_PageEntries;
    Ptr<ISortUI<MountMonsterThumbnailModel>> m_MountSortTarget;
    Ptr<ISortUI<OptionMonsterThumbnailModel>> m_OptionSortTarget;

    Property<int32_t> m_CurrentCount{this, "CurrentMonsterCount"};
    Property<int32_t> m_TotalCount{this, "TotalMonsterCount"};
    DisposableCollection<ThumbnailViewModel> m_Thumbnails{this, "Thumbnails"};
    Property<int32_t> m_CurrentPageIndex{this, "CurrentPageIndex"};
    Property<int32_t> m_TotalPageCount{this, "TotalPageCount"};
    DisposableProperty<Ptr<SortFilterConditionButtonViewModel>> m_SortFilterConditionButton{
        this, "SortFilterConditionButton"};
};

} // namespace Velk
