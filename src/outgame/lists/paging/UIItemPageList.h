#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Button;
class Tween;
} // namespace Engine

namespace Velk {

class UIPageDotList;

/// What a paged grid of cells shares, whatever its cells and data: two page containers used in turn, the one shown at
/// the middle and the one coming in beside it, moved in half a second by the arrows or a sideways swipe, with a bounce
/// at either end and a row of page dots.
class UIItemPageListBase : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr const char* PagingTweenID = "ITEM_PAGE_LIST_PAGING";
    static constexpr int32_t CreatePageNum = 2;
    static constexpr float PAGE_OFFSET = 900;
    static constexpr float PAGING_SECONDS = 0.5f;
    /// A swipe shorter than this, in screen units, moves nothing.
    static constexpr float SWIPE_THRESHOLD = 50;
    inline static const Vector3 PAGE_POS_RIGHT{PAGE_OFFSET, 0, 0};

    /// The x positions of the two containers at either end of a page move.
    struct PagingOffset {
        PagingOffset(float leftX, float rightX)
            : left(leftX), right(rightX), leftBasePos(leftX, 0, 0), rightBasePos(rightX, 0, 0) {}
        PagingOffset(Vector3 leftPos, Vector3 rightPos)
            : left(leftPos.x), right(rightPos.x), leftBasePos(leftPos), rightBasePos(rightPos) {}

        float left;
        float right;
        Vector3 leftBasePos;
        Vector3 rightBasePos;
    };
    inline static const PagingOffset pageMoveOffset[]{{-PAGE_OFFSET, 0}, {0, PAGE_OFFSET}};

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& /*event*/) override {}
    void OnEndDrag(PointerEvent& event) override;

    virtual float ItemIntervalX() const { return 140; }
    virtual float ItemIntervalY() const { return 150; }
    virtual int32_t ItemListColumns() const { return 4; }
    virtual int32_t ItemListLines() const { return 2; }
    int32_t ItemCountInPage() const { return ItemListColumns() * ItemListLines(); }

    virtual void NextPage();
    virtual void PrevPage();

    /// Makes the dots when there is a place for them, then the cells.
    void Init();
    /// Shows `page` of the data as it now is; `onComplete` once its cells are filled.
    void SetupItemList(int32_t page, Action<> onComplete = {});
    void UpdateNextPageItem(int32_t page, Action<> onComplete = {});
    void ReloadCurrentPage() { UpdateNextPageItem(currentPage); }
    void CreateDotList(int32_t count);
    void SelectDot(int32_t page);

    /// Wired to the arrow buttons.
    void OnClickArrowRight() { NextPage(); }
    void OnClickArrowLeft() { PrevPage(); }

    int32_t CurrentPage() const { return currentPage; }
    int32_t MaxPage() const { return maxPage; }
    const std::vector<Handle<SceneObject>>& Cells() const { return m_Cells; }
    const std::vector<Handle<Transform>>& Pages() const { return m_ListPageObjs; }

protected:
    /// Fills the cells of a page, and then calls back; the base fills nothing and does not call back.
    virtual Routine LoadItem(int32_t page, Action<> onComplete);
    virtual void OnPagingStartAction(int32_t /*container*/) {}
    virtual void OnPagingCompleteAction(int32_t /*container*/) {}
    virtual void SetCurrentItemData() {}
    virtual std::size_t DataCount() const { return 0; }
    /// A new cell, once.
    virtual void OnCellCreated(int32_t /*index*/, const Handle<SceneObject>& /*cell*/) {}

    int32_t currentPage = 0;
    int32_t maxPage = 0;

private:
    VELK_REFLECT(UIItemPageListBase);

    void CreateItemList();
    void PlaceContainer(int32_t container, Vector3 position);
    void SetArrows(bool left, bool right);
    /// Any move still running is cut short where it stands.
    void PagingTween(Action<float> step, Action<> onComplete);
    void Bounce(int32_t container, float offset);

    Handle<Button> m_ListArrowLeft;
    Handle<Button> m_ListArrowRight;
    Handle<Transform> m_ItemListRoot;
    Handle<SceneObject> m_ListItemPrefab;
    std::vector<Handle<Transform>> m_ListPageObjs{CreatePageNum};
    Handle<Transform> m_DotListRoot;
    Handle<UIPageDotList> m_DotListPrefab;

    Handle<UIPageDotList> dotList;
    std::vector<Handle<SceneObject>> m_Cells;
    Vector2 beginDragPos;
    Vector2 endDragPos;
};

/// A paged grid of T1 cells over T2 data: a derived list registers where its data comes from and fills a page's
/// cells in `LoadItem`.
template <class T1, class T2>
class UIItemPageList : public UIItemPageListBase {
public:
    void RegistOnCreateItemAction(Action<int32_t, Handle<Transform>> action) {
        onCreateCharaAction = std::move(action);
    }
    void RegistSetCursorPositionAction(Action<Handle<Transform>> action) {
        setCursorPositionAction = std::move(action);
    }
    void RegistCharaSelectAction(Action<int32_t> action) { onSelectAction = std::move(action); }
    void RegistGetItemListFunc(Func<std::vector<T2>()> func) { getCharaList = std::move(func); }

    const std::vector<Handle<T1>>& ItemList() const { return itemList; }
    const std::vector<T2>& CurrentItemDataList() const { return currentItemDataList; }
    void SetCursorPosition(const Handle<Transform>& target) { setCursorPositionAction(target); }

protected:
    void SetCurrentItemData() override {
        if (getCharaList)
            currentItemDataList = getCharaList();
    }
    std::size_t DataCount() const override { return currentItemDataList.size(); }
    void OnCellCreated(int32_t index, const Handle<SceneObject>& cell) override {
        if (static_cast<std::size_t>(index) >= itemList.size())
            itemList.resize(static_cast<std::size_t>(index) + 1);
        itemList[static_cast<std::size_t>(index)] = cell->template GetComponent<T1>();
    }

    std::vector<Handle<T1>> itemList;
    std::vector<T2> currentItemDataList;
    Action<int32_t, Handle<Transform>> onCreateCharaAction;
    Action<Handle<Transform>> setCursorPositionAction;
    Action<int32_t> onSelectAction;
    Func<std::vector<T2>()> getCharaList;
};

} // namespace Velk
