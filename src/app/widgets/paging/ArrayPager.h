#pragma once

namespace Velk {

/// What a screen needs in order to turn the pages of any pager. Both directions wrap round.
class ArrayPagerBase : public Object {
public:
    int CurrentPageIndex() const { return m_CurrentPageIndex; }
    int TotalPageCount() const { return m_TotalPageCount; }
    void Next() { GoToPage(m_CurrentPageIndex + 1 < m_TotalPageCount ? m_CurrentPageIndex + 1 : 0); }
    void Prev() { GoToPage(std::max((m_CurrentPageIndex > 0 ? m_CurrentPageIndex : m_TotalPageCount) - 1, 0)); }

protected:
    explicit ArrayPagerBase(int totalPageCount) : m_TotalPageCount(totalPageCount) {}

    void GoToPage(int index) {
        m_CurrentPageIndex = index;
        Announce();
    }
    virtual void Announce() = 0;

private:
    int m_CurrentPageIndex = 0;
    int m_TotalPageCount;
};

/// Cuts a fixed array into pages.
template <class T>
class ArrayPager : public ArrayPagerBase {
public:
    using Page = std::span<const T>;

    ArrayPager(std::vector<T> items, int elementsPerPage)
        : ArrayPagerBase(PagesFor(static_cast<int>(items.size()), elementsPerPage)), m_Items(std::move(items)),
          m_ElementsPerPage(elementsPerPage) {}

    const std::vector<T>& Items() const { return m_Items; }

    Page GetCurrentPageItems() const {
        const Page rest = Page(m_Items).subspan(CurrentPageIndex() * m_ElementsPerPage);
        return rest.first(std::min<std::size_t>(rest.size(), m_ElementsPerPage));
    }

    /// The first page when the target is not there.
    void GoToTargetPage(const T& target) {
        const auto found = std::find(m_Items.begin(), m_Items.end(), target);
        GoToPage(found == m_Items.end() ? 0 : static_cast<int>(found - m_Items.begin()) / m_ElementsPerPage);
    }

    /// Every handler, old and new, is given the current page at once.
    void AddOnPaging(const Action<Page>& handler) {
        m_OnPaging.Add(handler);
        Announce();
    }
    void RemoveOnPaging(const Action<Page>& handler) { m_OnPaging.Remove(handler); }

private:
    static int PagesFor(int count, int elementsPerPage) {
        if (elementsPerPage < 1) {
            throw ArgumentException("A page holds at least one element");
        }
        return (count + elementsPerPage - 1) / elementsPerPage;
    }

    void Announce() override { m_OnPaging(GetCurrentPageItems()); }

    std::vector<T> m_Items;
    int m_ElementsPerPage;
    Action<Page> m_OnPaging;
};

} // namespace Velk
