/*
 * Page marks, a bounded page number with its view model, and a row of dots. A click on the view
 * model goes to the controller, which changes its page and announces it; Copy then brings the
 * bound properties up to date. The dot row works apart from these and keeps its own count and
 * selection, with CreateList leading to Show and Show to Select.
 */
#include "app/widgets/paging/Pagers.h"

#include "app/widgets/toggles/UIToggles.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Velk {

VELK_REGISTER(UIPager) {
    VELK_FIELDS(m_PagingImages);
    VELK_METHODS(Set, SetLength);
}

void UIPager::Set(int index) {
    // An index without a mark turns them all off.
    for (int i = 0; i < std::ssize(m_PagingImages); ++i) {
        m_PagingImages[i]->Set(i == index);
    }
}

void UIPager::SetLength(int length) {
    for (int i = 0; i < std::ssize(m_PagingImages); ++i) {
        m_PagingImages[i]->GetSceneObject()->SetActive(i < length);
    }
}

UIPageController::UIPageController(int maxPageIndex, int minPageIndex, int currentPage)
    : MaxPageIndex(maxPageIndex), MinPageIndex(minPageIndex) {
    SetPageIndex(currentPage);
}

void UIPageController::SetPageIndex(int index) {
    // Bounds are not checked here, and IsPageMax and IsPageMin test for equality, so callers must
    // pass a page within them.
    if (index == m_PageIndex) {
        return;
    }
    m_PageIndex = index;
    OnChangePageIndex(this);
}

void UIPageController::OnClickNext() {
    if (IsPageMax()) {
        return;
    }
    // Handlers of the page change run before the click's own action, which is skipped at the
    // bound.
    SetPageIndex(m_PageIndex + 1);
    OnClickNextAction();
}

void UIPageController::OnClickPrev() {
    if (IsPageMin()) {
        return;
    }
    SetPageIndex(m_PageIndex - 1);
    OnClickPrevAction();
}

void UIPagerViewModel::Setup(const Ptr<UIPageController>& controller) {
    using Controller = Ptr<UIPageController>;
    m_Controller = controller;
    ModelBind<Controller>(
        controller,
        {this, [this](const Controller& bound) { bound->OnChangePageIndex.Add(this, &UIPagerViewModel::Copy); }},
        {this, [this](const Controller& bound) { bound->OnChangePageIndex.Remove(this, &UIPagerViewModel::Copy); }});
    // The event tells only of later changes, so the present page is copied by hand.
    Copy(controller);
}

// Runs on page changes alone: a new MaxPageIndex shows up here with the next one.
void UIPagerViewModel::Copy(const Ptr<UIPageController>& controller) {
    m_Index.Set(controller->PageIndex());
    m_IsIndexMax.Set(controller->IsPageMax());
    m_IsIndexMin.Set(controller->IsPageMin());
}

void UIPagerViewModel::ClickNext() {
    if (m_Controller) {
        m_Controller->OnClickNext();
    }
}

void UIPagerViewModel::ClickPrev() {
    if (m_Controller) {
        m_Controller->OnClickPrev();
    }
}

VELK_REGISTER(UIPageDot) {
    VELK_FIELDS(selectIcon, unselectIcon);
}

void UIPageDot::Select(bool isSelect) {
    selectIcon->SetEnabled(isSelect);
    unselectIcon->SetEnabled(!isSelect);
}

VELK_REGISTER(UIPageDotList) {
    VELK_FIELDS(baseDot, bgTrans, dotIntervalX, padding);
    VELK_METHODS(CreateList, Next, Prev, DestroyList);
}

void UIPageDotList::CreateList(int dotCount) {
    GetSceneObject()->SetActive(false);
    baseDot->GetSceneObject()->SetActive(false);
    // Dots left from a longer row are reused, so going from 5 to 3 and back to 5 creates none.
    while (std::ssize(dotList) < dotCount) {
        const Handle<UIPageDot> dot = Instantiate(baseDot, GetTransform());
        dot->GetTransform()->SetLocalScale({1, 1, 0});
        dot->Clear();
        dotList.push_back(dot);
    }
    if (dotCount <= 1) {
        return;
    }
    if (bgTrans) {
        // One interval for each dot leaves half an interval beyond the outer ones: 4 dots at 50
        // span 150 on a background of 200 plus padding.
        bgTrans->SetSizeDelta({dotIntervalX * static_cast<float>(dotCount) + padding, bgTrans->SizeDelta().y});
    }
    GetSceneObject()->SetActive(true);
    Show(dotCount, currentSelectIndex);
}

void UIPageDotList::Show(int dotCount, int selectIndex) {
    // Centres the row on 0: 4 dots at 50 start at -75 and end at 75.
    const float start = -static_cast<float>(dotCount - 1) * 0.5f * dotIntervalX;
    for (int i = 0; i < std::ssize(dotList); ++i) {
        const bool shown = i < dotCount;
        dotList[i]->GetSceneObject()->SetActive(shown);
        if (shown) {
            dotList[i]->GetTransform()->SetLocalPosition({start + dotIntervalX * static_cast<float>(i), 0, 0});
        }
    }
    // Has to precede Select, which clamps against it.
    currentShowIndex = dotCount;
    Select(selectIndex);
}

void UIPageDotList::Select(int selectIndex) {
    // The lower bound is applied last, so that with no dots on show the -1 becomes 0. Next and
    // Prev therefore stop at the ends.
    currentSelectIndex = std::max(std::min(selectIndex, currentShowIndex - 1), 0);
    for (int i = 0; i < std::min<int>(currentShowIndex, std::ssize(dotList)); ++i) {
        dotList[i]->Select(i == currentSelectIndex);
    }
}

// The template survives, so CreateList can build a new row afterwards.
void UIPageDotList::DestroyList() {
    currentShowIndex = 0;
    currentSelectIndex = 0;
    for (const Handle<UIPageDot>& dot : dotList) {
        Destroy(dot->GetSceneObject());
    }
    dotList.clear();
}

// Neither binder has fields to register; their work is passing a bound number on to UIPager.
VELK_REGISTER(PagerBinder) {}
VELK_REGISTER(PagerPageLengthBinder) {}

} // namespace Velk
