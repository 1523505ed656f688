#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Velk {

class UIMove;
template <class T>
class ResourceHolder;

/// Fills an item of a UIListItemFixedScroll with the list's entry at an index.
class IUIListItemScrollSetup {
public:
    virtual ~IUIListItemScrollSetup() = default;
    virtual void OnUpdate(int index, const Handle<SceneObject>& item) = 0;
};

/// Shows a list as pages of a fixed number of pooled items, made from a template of the UI bundles and filled by the
/// IUIListItemScrollSetup above it. The buttons, a swipe and the page counter turn and tell the pages; each turn slides
/// the page out and the next in. Set `instantiateItemCount` before Init.
class UIListItemFixedScroll : public UIComponent,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    /// Loads the item template, then shows the current page.
    void Init(const std::string& resourceName);
    void OnNextPage();
    void OnPrevPage();
    void OnSwitchPageByIndex(int index);
    /// Positive x goes to the next page, anything else to the previous one.
    void OnFlick(Vector2 flickVector);
    /// Makes the current page's items again.
    void OnRefresh();
    /// Fills the items on show again.
    void OnReload();
    bool ExsistsNextPages() const { return currentPageIndex < m_MaxPageIndex; }
    bool ExsistsPrevPages() const { return currentPageIndex != 0; }
    int MaxPageIndex() const { return m_MaxPageIndex; }
    const std::vector<Handle<SceneObject>>& DisplayedItems() const { return m_DisplayedItemList; }

    /// A swipe to the left turns to the next page.
    void OnBeginDrag(PointerEvent&) override {}
    void OnDrag(PointerEvent&) override {}
    void OnEndDrag(PointerEvent& event) override;

    int currentPageIndex = 0;
    bool IsSetup = false;
    int instantiateItemCount = 0;

protected:
    void WhenCreated() override;

private:
    VELK_REFLECT(UIListItemFixedScroll);

    void OnLoaded(const std::string& resourceName, const Ptr<ResourceHolder<SceneObject>>& holder);
    void UpdateButtons();
    void UpdatePageInfo();
    void CreateItems();
    void HideAllItems();
    /// Out towards one side, and back in from the other.
    void Slide(Vector2 outDirection);
    int FirstEntryOfPage() const { return currentPageIndex * m_MaxItemCountToDisplay; }

    static constexpr float SWIPE_THRESHOLD = 60;

    int m_MaxItemCountToDisplay = 15;
    Handle<Button> m_BtnNext;
    Handle<Button> m_BtnPrev;
    Handle<Text> m_TextPageInfo;

    Handle<UIMove> m_Move;
    Handle<IUIListItemScrollSetup> m_Controller;
    Ptr<ResourceHolder<SceneObject>> m_Holder;
    Ptr<SceneObject> m_PrefabItem;
    std::vector<Handle<SceneObject>> m_DisplayedItemList;
    std::deque<Handle<SceneObject>> m_CreatedItemPool;
    int m_MaxPageIndex = 0;
};

} // namespace Velk
