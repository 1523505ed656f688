/*
 * Turns a list of monster entries into pages of thumbnails and turns taps on them back into
 * entries. Setup stores the unsorted entries as the base, and ListenTo wraps a list in a new pager
 * whose page handler, ShowPage, rebuilds the thumbnails and page numbers. A director reads the
 * base through a SortTarget and hands its result to UpdateCollection, which goes through ListenTo
 * again and leaves the base alone. The counts and the current pager are shared by both kinds of
 * monster, so one instance is meant to show one kind at a time.
 */
#include "outgame/breeding/dictionary/MonsterDictionaryMonsterSelectViewModel.h"

#include "data/monsters/MonsterIndexRecords.h"
#include "outgame/lists/sortfilter/SortFilterDialogViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "outgame/lists/sortfilter/Strategies.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(MonsterDictionaryMonsterSelectViewModel) {}

namespace {

/// The text under a thumbnail that a sort's value replaces.
constexpr const char* SORTED_THUMBNAIL_TEXT = "0";

/// The list as a director sees one kind of its entries.
template <class T>
class SortTarget final : public Object, public ISortUI<T> {
public:
    using Base = std::function<std::vector<Ptr<T>>()>;
    using Update = std::function<void(std::vector<Ptr<T>>, const Ptr<SortFilterDirector>&)>;

    // Works through two callbacks, so one template serves both kinds without knowing the view
    // model's members.
    SortTarget(Base base, Update update) : m_Base(std::move(base)), m_Update(std::move(update)) {}

    // Asks for the base at the time of the call, so a sort or filter starts from the full list and
    // not from the last result. If one filter cut 60 entries to 10, the next one begins with 60
    // again.
    std::vector<Ptr<T>> BaseCollection() const override { return m_Base(); }
    void UpdateCollection(std::vector<Ptr<T>> newCollection, const Ptr<SortFilterDirector>& director) override {
        m_Update(std::move(newCollection), director);
    }

private:
    Base m_Base;
    Update m_Update;
};

template <class T>
int32_t CountObtained(const std::vector<Ptr<T>>& entries) {
    // Null entries are skipped, not counted: an obtained, a null and an unobtained entry give 1.
    return static_cast<int32_t>(std::ranges::count_if(entries, [](const Ptr<T>& entry) {
        return entry && MonsterIndexStatusExtensions::IsObtained(entry->GetMonsterIndexStatus());
    }));
}

} // namespace

MonsterDictionaryMonsterSelectViewModel::MonsterDictionaryMonsterSelectViewModel() {
    // The view model holds the sort targets, and their callbacks hold it weakly. A strong pointer
    // would form a cycle that keeps both alive, and a raw one could dangle, since the targets are
    // handed out to sort handlers. Once the view model is gone, a target reads as an empty list
    // and ignores updates.
    const Weak<MonsterDictionaryMonsterSelectViewModel> self(this);
    m_MountSortTarget = Make<SortTarget<MountMonsterThumbnailModel>>(
        [self] { return self ? self->m_MountMonsterThumbnails.base : std::vector<Ptr<MountMonsterThumbnailModel>>(); },
        [self](std::vector<Ptr<MountMonsterThumbnailModel>> sorted, const Ptr<SortFilterDirector>& director) {
            if (self)
                self->UpdateCollection(std::move(sorted), director);
        });
    m_OptionSortTarget = Make<SortTarget<OptionMonsterThumbnailModel>>(
        [self] {
            return self ? self->m_OptionMonsterThumbnails.base : std::vector<Ptr<OptionMonsterThumbnailModel>>();
        },
        [self](std::vector<Ptr<OptionMonsterThumbnailModel>> sorted, const Ptr<SortFilterDirector>& director) {
            if (self)
                self->UpdateCollection(std::move(sorted), director);
        });
}

void MonsterDictionaryMonsterSelectViewModel::Setup(std::vector<Ptr<MountMonsterThumbnailModel>> thumbnails) {
    SetupEntries(m_MountMonsterThumbnails, std::move(thumbnails));
}

void MonsterDictionaryMonsterSelectViewModel::Setup(std::vector<Ptr<OptionMonsterThumbnailModel>> thumbnails) {
    SetupEntries(m_OptionMonsterThumbnails, std::move(thumbnails));
}

template <class T>
void MonsterDictionaryMonsterSelectViewModel::SetupEntries(Entries<T>& entries, std::vector<Ptr<T>> thumbnails) {
    // Nulls go first, because ShowPage reads the dictionary number from an entry without a check.
    std::erase(thumbnails, nullptr);
    // Copied and not moved, as the same list is still needed below for the first pager.
    entries.base = thumbnails;
    // Both counts come from the base and are set here alone, so filtering does not change them:
    // with 25 of 60 obtained they stay 25 and 60, even if a filter leaves 10 on show.
    m_CurrentCount.Set(CountObtained(entries.base));
    m_TotalCount.Set(static_cast<int32_t>(entries.base.size()));
    ListenTo(entries, std::move(thumbnails), false, nullptr);
}

void MonsterDictionaryMonsterSelectViewModel::UpdateCollection(std::vector<Ptr<MountMonsterThumbnailModel>> thumbnails,
                                                               const Ptr<SortFilterDirector>& director) {
    ListenTo(m_MountMonsterThumbnails, std::move(thumbnails), true, director);
}

void MonsterDictionaryMonsterSelectViewModel::UpdateCollection(std::vector<Ptr<OptionMonsterThumbnailModel>> thumbnails,
                                                               const Ptr<SortFilterDirector>& director) {
    ListenTo(m_OptionMonsterThumbnails, std::move(thumbnails), true, director);
}

template <class T>
void MonsterDictionaryMonsterSelectViewModel::ListenTo(Entries<T>& entries, std::vector<Ptr<T>> sorted, bool isSorted,
                                                       const Ptr<SortFilterDirector>& director) {
    // A new pager replaces the old one for every new order, so no page position carries over.
    // Fifty entries make pages of 24, 24 and 2.
    entries.pager = Make<ArrayPager<Ptr<T>>>(std::move(sorted), ElementsPerPage);
    // The same pager is kept twice: typed in the entries for PageTo and the sorted lists, and
    // untyped here for the next and previous buttons. This has to be set before the handler is
    // added, because ShowPage reads its page numbers from m_Pager.
    m_Pager = entries.pager;
    // The handler keeps its own copy of the flag and the director pointer, so pages turned later
    // are labelled by the same rule as the first.
    entries.pager->AddOnPaging(
        {this, [this, isSorted, director](std::span<const Ptr<T>> page) { ShowPage(page, isSorted, director); }});
}

template <class T>
void MonsterDictionaryMonsterSelectViewModel::ShowPage(std::span<const Ptr<T>> page, bool isSorted,
                                                       const Ptr<SortFilterDirector>& director) {
    // Setup passes no director, so there is no main sort and the thumbnails keep their dictionary
    // numbers.
    const SortStrategyBase* mainSort = director ? director->GetMainSortStrategyDescription() : nullptr;
    std::vector<Ptr<ThumbnailViewModel>> thumbnails;
    m_PageEntries.clear();
    for (const Ptr<T>& entry : page) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        // Before a sort a thumbnail shows the dictionary number; after one, the main sort's value.
        thumbnail->Setup(entry, isSorted ? SORTED_THUMBNAIL_TEXT : std::to_string(entry->IndexNo));
        // When a sorted list has no main sort, the placeholder text stays on the thumbnail.
        if (mainSort)
            mainSort->SetThumbnailText(*thumbnail);
        thumbnails.push_back(thumbnail);
        // Filled in step with the thumbnails, since ClickThumbnail finds the entry by the
        // thumbnail's position. Skipping an entry in one list but not in the other would report
        // the wrong monster.
        m_PageEntries.push_back(entry);
    }
    m_Thumbnails.Clear();
    m_Thumbnails.AddRange(thumbnails);
    m_CurrentPageIndex.Set(m_Pager->CurrentPageIndex());
    m_TotalPageCount.Set(m_Pager->TotalPageCount());
}

// Looks in the present order, so the page depends on the sort: an entry at index 30 is on the
// second page (30 / 24 = 1), and at index 5 it is on the first.
void MonsterDictionaryMonsterSelectViewModel::PageTo(const Ptr<MountMonsterThumbnailModel>& entry) {
    if (m_MountMonsterThumbnails.pager)
        m_MountMonsterThumbnails.pager->GoToTargetPage(entry);
}

void MonsterDictionaryMonsterSelectViewModel::PageTo(const Ptr<OptionMonsterThumbnailModel>& entry) {
    if (m_OptionMonsterThumbnails.pager)
        m_OptionMonsterThumbnails.pager->GoToTargetPage(entry);
}

// Nothing here watches the director, so this has to be called after each change to it, as
// ApplySortFilter and Toggle do.
void MonsterDictionaryMonsterSelectViewModel::SetSortFilterCondition(const SortFilterDirector& director) {
    const auto button = Make<SortFilterConditionButtonViewModel>();
    button->Setup(director);
    m_SortFilterConditionButton.Set(button);
}

std::vector<Ptr<MountMonsterThumbnailModel>> MonsterDictionaryMonsterSelectViewModel::SortedMountMonsterThumbnails()
    const {
    // Gives the entries of all pages, not just the one on show, and an empty list before Setup.
    return m_MountMonsterThumbnails.pager ? m_MountMonsterThumbnails.pager->Items()
                                          : std::vector<Ptr<MountMonsterThumbnailModel>>();
}

std::vector<Ptr<OptionMonsterThumbnailModel>> MonsterDictionaryMonsterSelectViewModel::SortedOptionMonsterThumbnails()
    const {
    return m_OptionMonsterThumbnails.pager ? m_OptionMonsterThumbnails.pager->Items()
                                           : std::vector<Ptr<OptionMonsterThumbnailModel>>();
}

void MonsterDictionaryMonsterSelectViewModel::ClickNext() {
    // There is no pager before Setup. The new page comes back through ShowPage, which also updates
    // the page numbers.
    if (m_Pager)
        m_Pager->Next();
}

void MonsterDictionaryMonsterSelectViewModel::ClickPrev() {
    if (m_Pager)
        m_Pager->Prev();
}

void MonsterDictionaryMonsterSelectViewModel::ClickThumbnail(const Ptr<ThumbnailViewModel>& thumbnail) {
    // Thumbnails are made anew for each page, so one left from an earlier page is not found and
    // the tap is dropped. The third thumbnail has index 2 and reports m_PageEntries[2].
    const int index = m_Thumbnails.IndexOf(thumbnail);
    if (index >= 0 && index < static_cast<int>(m_PageEntries.size()))
        OnClickThumbnail(m_PageEntries[index]);
}

} // namespace Velk
