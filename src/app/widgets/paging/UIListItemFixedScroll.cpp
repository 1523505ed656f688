/*
 * Pages through a list by recycling item objects between a displayed list and a pool. Init starts
 * a load whose callback works out the page count, fills the current page and sets IsSetup. A page
 * turn changes currentPageIndex, updates the buttons and counter, returns the shown items to the
 * pool and takes items for the new page. HideAllItems has to precede CreateItems, which appends to
 * the displayed list and would otherwise leave both pages' items in it.
 */
#include "app/widgets/paging/UIListItemFixedScroll.h"

#include "app/widgets/panels/PanelMoves.h"
#include "assets/AssetPath.h"
#include "assets/resources/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

namespace {

constexpr Vector2 LEFT{-1, 0};
constexpr Vector2 RIGHT{1, 0};

} // namespace

VELK_REGISTER(UIListItemFixedScroll) {
    VELK_FIELDS(m_MaxItemCountToDisplay, m_BtnNext, m_BtnPrev, m_TextPageInfo);
    VELK_METHODS(OnNextPage, OnPrevPage, OnSwitchPageByIndex, OnRefresh, OnReload);
}

void UIListItemFixedScroll::WhenCreated() {
    m_Controller = GetComponentInParent<IUIListItemScrollSetup>(Inactive::Include);
    m_Move = GetComponent<UIMove>();
    m_DisplayedItemList.reserve(m_MaxItemCountToDisplay);
}

void UIListItemFixedScroll::Init(const std::string& resourceName) {
    IsSetup = false;
    // Tries again in case WhenCreated has not run yet or found no controller then.
    if (!m_Controller) {
        m_Controller = GetComponentInParent<IUIListItemScrollSetup>(Inactive::Include);
    }
    ResourceManager::I()->LoadHolder<SceneObject>(
        AssetPath::UI_Prefabs::NameData(resourceName),
        Action<Ptr<ResourceHolder<SceneObject>>>(
            this,
            [this, resourceName](const Ptr<ResourceHolder<SceneObject>>& holder) { OnLoaded(resourceName, holder); }),
        {});
}

void UIListItemFixedScroll::OnLoaded(const std::string& resourceName, const Ptr<ResourceHolder<SceneObject>>& holder) {
    if (holder && holder->GetAsset()) {
        m_Holder = holder;
        m_PrefabItem = holder->GetAsset();
    }
    // After a failed load, a template kept from an earlier Init still serves; the error is for
    // having none at all.
    if (!m_PrefabItem) {
        EngineLog::Error(Format("{0} not found.", resourceName), this);
        return;
    }
    // The last page's index, not the number of pages: at 15 per page, 30 entries give 1 and 31
    // give 2. An empty list still has page 0.
    m_MaxPageIndex = instantiateItemCount > 0 ? (instantiateItemCount - 1) / m_MaxItemCountToDisplay : 0;
    if (m_BtnNext && m_BtnPrev) {
        m_BtnPrev->GetSceneObject()->SetActive(currentPageIndex != 0);
        m_BtnNext->GetSceneObject()->SetActive(m_MaxPageIndex > 0);
    }
    UpdatePageInfo();
    HideAllItems();
    CreateItems();
    IsSetup = true;
}

void UIListItemFixedScroll::UpdateButtons() {
    if (m_BtnPrev) {
        m_BtnPrev->GetSceneObject()->SetActive(ExsistsPrevPages());
    }
    if (m_BtnNext) {
        m_BtnNext->GetSceneObject()->SetActive(ExsistsNextPages());
    }
}

void UIListItemFixedScroll::UpdatePageInfo() {
    if (m_TextPageInfo) {
        // Indices count from 0 and the text from 1, padded to two digits: page 0 with a last index
        // of 2 reads 01/03.
        m_TextPageInfo->SetText(Format("{0:D2}/{1:D2}", currentPageIndex + 1, m_MaxPageIndex + 1));
    }
}

void UIListItemFixedScroll::CreateItems() {
    const int first = FirstEntryOfPage();
    // The last page may be short: with 31 entries at 15 per page, page 2 starts at entry 30 and
    // shows one item. A page that starts past the end gives a negative count, and the loop makes
    // nothing.
    const int count = std::min(m_MaxItemCountToDisplay, instantiateItemCount - first);
    for (int index = first; index < first + count; ++index) {
        Handle<SceneObject> item;
        if (!m_CreatedItemPool.empty()) {
            item = m_CreatedItemPool.front();
            m_CreatedItemPool.pop_front();
        } else {
            item = Instantiate(Handle<SceneObject>(m_PrefabItem), GetTransform());
        }
        item->SetActive(true);
        if (m_Controller) {
            m_Controller->OnUpdate(index, item);
        }
        m_DisplayedItemList.push_back(item);
    }
}

void UIListItemFixedScroll::HideAllItems() {
    for (const Handle<SceneObject>& item : m_DisplayedItemList) {
        item->SetActive(false);
        if (std::ssize(m_CreatedItemPool) <= m_MaxItemCountToDisplay) {
            m_CreatedItemPool.push_back(item);
        }
    }
    m_DisplayedItemList.clear();
}

void UIListItemFixedScroll::Slide(Vector2 outDirection) {
    if (m_Move) {
        // The second half starts from the first half's callback. Another turn during the way out
        // replaces that move and drops its callback, so the earlier way in does not start.
        m_Move->Out(outDirection, {this, [this, outDirection] { m_Move->In(-outDirection); }});
    }
}

void UIListItemFixedScroll::OnNextPage() {
    if (!ExsistsNextPages()) {
        return;
    }
    ++currentPageIndex;
    UpdateButtons();
    UpdatePageInfo();
    HideAllItems();
    Slide(LEFT);
    CreateItems();
}

void UIListItemFixedScroll::OnPrevPage() {
    if (!ExsistsPrevPages()) {
        return;
    }
    --currentPageIndex;
    UpdateButtons();
    UpdatePageInfo();
    HideAllItems();
    Slide(RIGHT);
    CreateItems();
}

void UIListItemFixedScroll::OnSwitchPageByIndex(int index) {
    HideAllItems();
    // Compares with the page being left, so it has to run before currentPageIndex is overwritten.
    // Choosing the current page again slides left.
    Slide(index < currentPageIndex ? RIGHT : LEFT);
    currentPageIndex = index;
    UpdateButtons();
    UpdatePageInfo();
    CreateItems();
}

void UIListItemFixedScroll::OnFlick(Vector2 flickVector) {
    if (flickVector.x > 0) {
        OnNextPage();
    } else {
        OnPrevPage();
    }
}

void UIListItemFixedScroll::OnRefresh() {
    // Takes the entry count afresh but not the page count, which is computed in OnLoaded, so the
    // buttons and counter stay as they were.
    HideAllItems();
    CreateItems();
}

void UIListItemFixedScroll::OnReload() {
    if (!m_Controller) {
        return;
    }
    for (int i = 0; i < std::ssize(m_DisplayedItemList); ++i) {
        // Keeps the objects in place and calls the controller again with the entry each one shows:
        // on page 2 at 15 per page, the item at position 3 is entry 33.
        m_Controller->OnUpdate(FirstEntryOfPage() + i, m_DisplayedItemList[i]);
    }
}

void UIListItemFixedScroll::OnEndDrag(PointerEvent& event) {
    const Vector2 swipe = event.position - event.pressPosition;
    if (std::abs(swipe.x) >= SWIPE_THRESHOLD) {
        // Negated because the content follows the finger: a swipe from x 300 to 200 gives a flick
        // of +100, which is the next page.
        OnFlick(-swipe);
    }
}

} // namespace Velk
