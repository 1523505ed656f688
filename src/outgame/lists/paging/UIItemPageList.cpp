/*
 * Pages through a grid of any length with two containers, where page n sits in container n % 2.
 * Init builds the cells once and has to come before SetupItemList, which reads the data, works out
 * the page count and starts the first fill. After that, arrows and swipes both end in NextPage or
 * PrevPage, which slide the containers and start filling the incoming page through LoadItem while
 * the slide runs. Derived lists supply the data and the filling through the virtual methods.
 */
#include "outgame/lists/paging/UIItemPageList.h"

#include "app/widgets/paging/Pagers.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(UIItemPageListBase) {
    VELK_FIELDS(m_ListArrowLeft, m_ListArrowRight, m_ItemListRoot, m_ListItemPrefab, m_ListPageObjs, m_DotListRoot,
                m_DotListPrefab);
    VELK_METHODS(OnClickArrowRight, OnClickArrowLeft);
}

namespace {

float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

void UIItemPageListBase::Init() {
    if (m_DotListRoot && m_DotListPrefab) {
        const Handle<SceneObject> dots = Instantiate(m_DotListPrefab->GetSceneObject(), m_DotListRoot);
        dots->SetActive(true);
        dotList = dots->GetComponent<UIPageDotList>();
        dots->GetTransform()->SetLocalPosition(Vector3::Zero());
        dots->GetTransform()->SetLocalScale(Vector3::One());
    }
    CreateItemList();
}

void UIItemPageListBase::CreateItemList() {
    // Cells are made once and reused for later pages, so a repeated call adds none.
    if (!m_Cells.empty() || !m_ListItemPrefab)
        return;
    const int32_t inPage = ItemCountInPage();
    const int32_t columns = ItemListColumns();
    const int32_t lines = ItemListLines();
    for (int32_t index = 0; index < CreatePageNum * inPage; ++index) {
        // With 8 cells to a page, index 0 to 7 goes to the first container and 8 to 15 to the
        // second; at() throws if the list has fewer than two entries.
        const Handle<Transform>& page = m_ListPageObjs.at(static_cast<std::size_t>(index / inPage));
        const Handle<SceneObject> cell = Instantiate(m_ListItemPrefab, page);
        cell->SetActive(true);
        const int32_t place = index % inPage;
        cell->SetSiblingIndex(place + inPage);
        // Columns are centred on zero: 4 columns at 140 apart give x of -210, -70, 70 and 210.
        // Rows run downwards from a whole number of intervals: 2 lines at 150 apart give y of 150
        // and 0, and 3 lines give 150, 0 and -150.
        const float x = ItemIntervalX() * (static_cast<float>(place % columns) - (columns * 0.5f - 0.5f));
        const float y =
            ItemIntervalY() * (static_cast<float>(lines - lines % 2) * 0.5f - static_cast<float>(place / columns));
        cell->GetTransform()->SetLocalPosition({x, y, 0});
        cell->GetTransform()->SetLocalScale(Vector3::One());
        cell->SetName(Format("{0}_{1:D2}_{2:D2}", m_ListItemPrefab->Name(), index, place));
        m_Cells.push_back(cell);
        OnCellCreated(index, cell);
    }
}

void UIItemPageListBase::PlaceContainer(int32_t container, Vector3 position) {
    if (const Handle<Transform>& page = m_ListPageObjs.at(static_cast<std::size_t>(container)))
        page->SetLocalPosition(position);
}

void UIItemPageListBase::SetArrows(bool left, bool right) {
    if (m_ListArrowLeft)
        m_ListArrowLeft->GetSceneObject()->SetActive(left);
    if (m_ListArrowRight)
        m_ListArrowRight->GetSceneObject()->SetActive(right);
}

void UIItemPageListBase::SetupItemList(int32_t page, Action<> onComplete) {
    // Has to come first, because DataCount() on the next line may read the list that this call
    // refreshes.
    SetCurrentItemData();
    // Rounds up: 8 items at 8 to a page make 1 page and 9 make 2. The cast to signed comes before
    // the subtraction, so an empty list gives -1 / 8 + 1 = 1 page instead of wrapping to a huge
    // number.
    maxPage = (static_cast<int32_t>(DataCount()) - 1) / ItemCountInPage() + 1;
    if (dotList)
        dotList->Show(maxPage, 0);
    currentPage = page;
    PlaceContainer(page % CreatePageNum, Vector3::Zero());
    PlaceContainer((page + 1) % CreatePageNum, PAGE_POS_RIGHT);
    SetArrows(maxPage > 1 && page > 0, maxPage > 1 && page < maxPage - 1);
    // Both callbacks depend on LoadItem calling back, and `onComplete` is captured by value
    // because the routine may finish after this method has returned.
    UpdateNextPageItem(page, {this, [this, page, onComplete] {
                                  onComplete();
                                  OnPagingCompleteAction(page);
                              }});
}

void UIItemPageListBase::UpdateNextPageItem(int32_t page, Action<> onComplete) {
    StartRoutine(LoadItem(page, std::move(onComplete)));
}

Routine UIItemPageListBase::LoadItem(int32_t /*page*/, Action<> /*onComplete*/) {
    co_return;
}

void UIItemPageListBase::CreateDotList(int32_t count) {
    if (dotList)
        dotList->CreateList(count);
}

void UIItemPageListBase::SelectDot(int32_t page) {
    if (dotList)
        dotList->Select(page);
}

// Slides and bounces share one id, so a new move first ends the one still running; two at once
// would write different positions to the same containers.
void UIItemPageListBase::PagingTween(Action<float> step, Action<> onComplete) {
    Tweens::Kill(PagingTweenID);
    Tweens::FromTo(this, 0.0f, 1.0f, PAGING_SECONDS, [step](float v) { step(v); })
        ->SetEase(TweenEase::OutCubic)
        ->OnComplete(std::move(onComplete))
        ->SetId(PagingTweenID);
}

// `offset` carries the direction: -900 peaks at -180, passing -90 at v = 0.25, reaching -180 at
// 0.5 and back at -90 at 0.75. The last step puts the container at exactly zero.
void UIItemPageListBase::Bounce(int32_t container, float offset) {
    // A fifth of the page's way out and back, without a page change.
    const float peak = offset / 5;
    PagingTween({this,
                 [this, container, peak](float v) {
                     PlaceContainer(container, {v < 0.5f ? Lerp(0, peak, v * 2) : Lerp(peak, 0, v * 2 - 1), 0, 0});
                 }},
                {this, [this, container] {
                     PlaceContainer(container, Vector3::Zero());
                     OnPagingCompleteAction(container);
                 }});
}

void UIItemPageListBase::NextPage() {
    const int32_t cur = currentPage % CreatePageNum;
    const int32_t nxt = (currentPage + 1) % CreatePageNum;
    OnPagingStartAction(cur);
    // An interrupted slide may have left this container part of the way in, so it is put in the
    // middle before the new move starts from there.
    PlaceContainer(cur, Vector3::Zero());
    // On the last page only the bounce runs; the page number, dots, arrows and cells stay as they
    // are.
    if (currentPage + 1 >= maxPage) {
        Bounce(cur, -PAGE_OFFSET);
        return;
    }
    PlaceContainer(nxt, PAGE_POS_RIGHT);
    PagingTween({this,
                 [this, cur, nxt](float v) {
                     PlaceContainer(cur, {Lerp(0, -PAGE_OFFSET, v), 0, 0});
                     PlaceContainer(nxt, {Lerp(PAGE_OFFSET, 0, v), 0, 0});
                 }},
                {this, [this, cur] { OnPagingCompleteAction(cur + 1); }});
    // The tween captured its container indices by value, so changing the page here does not
    // disturb the slide. The calls below need the new number.
    ++currentPage;
    SelectDot(currentPage);
    UpdateNextPageItem(currentPage);
    SetArrows(maxPage > 1, maxPage > 1 && currentPage + 1 < maxPage);
}

void UIItemPageListBase::PrevPage() {
    const int32_t cur = currentPage % CreatePageNum;
    const int32_t before = (currentPage - 1) % CreatePageNum;
    // In C++ -1 % 2 is -1, which is no valid container index, so page 0 maps to 1 here; the bounce
    // below then returns without using it.
    const int32_t nxt = before < 0 ? 1 : before;
    OnPagingStartAction(cur);
    PlaceContainer(cur, Vector3::Zero());
    if (currentPage - 1 < 0) {
        Bounce(cur, PAGE_OFFSET);
        return;
    }
    PlaceContainer(nxt, {-PAGE_OFFSET, 0, 0});
    PagingTween({this,
                 [this, cur, nxt](float v) {
                     PlaceContainer(cur, {Lerp(0, PAGE_OFFSET, v), 0, 0});
                     PlaceContainer(nxt, {Lerp(-PAGE_OFFSET, 0, v), 0, 0});
                 }},
                {this, [this, cur] { OnPagingCompleteAction(cur - 1); }});
    --currentPage;
    SelectDot(currentPage);
    UpdateNextPageItem(currentPage);
    SetArrows(maxPage > 1 && currentPage - 1 >= 0, maxPage > 1);
}

void UIItemPageListBase::OnBeginDrag(PointerEvent& event) {
    beginDragPos = event.position;
    endDragPos = event.position;
}

void UIItemPageListBase::OnEndDrag(PointerEvent& event) {
    endDragPos = event.position;
    const float dx = endDragPos.x - beginDragPos.x;
    const float dy = endDragPos.y - beginDragPos.y;
    // Comparing squares ignores the sign of the movement. A drag that is mostly vertical, or
    // exactly diagonal, turns no page.
    if (dx * dx <= dy * dy)
        return;
    // Dragging left brings in the next page: a move of (-60, 20) calls NextPage, while exactly 50
    // either way does nothing.
    if (dx < -SWIPE_THRESHOLD)
        NextPage();
    else if (dx > SWIPE_THRESHOLD)
        PrevPage();
}

} // namespace Velk
