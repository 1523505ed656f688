#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/binding/elements/ElementBinder.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Velk {

class UIToggleImage;

/// A row of page marks, one toggle image for each page.
class UIPager : public Component {
public:
    /// Turns on the mark of that page and off the others.
    void Set(int index);
    /// Shows the marks of the first `length` pages.
    void SetLength(int length);

private:
    VELK_REFLECT(UIPager);

    std::vector<Handle<UIToggleImage>> m_PagingImages;
};

/// A page number between two bounds. A click towards a bound that is reached changes nothing.
class UIPageController : public Object {
public:
    UIPageController(int maxPageIndex, int minPageIndex, int currentPage);

    int PageIndex() const { return m_PageIndex; }
    /// Tells OnChangePageIndex of a different page.
    void SetPageIndex(int index);
    bool IsPageMax() const { return m_PageIndex == MaxPageIndex; }
    bool IsPageMin() const { return m_PageIndex == MinPageIndex; }
    void OnClickNext();
    void OnClickPrev();

    int MaxPageIndex;
    int MinPageIndex;
    Action<const Ptr<UIPageController>&> OnChangePageIndex;
    Action<> OnClickNextAction;
    Action<> OnClickPrevAction;

private:
    int m_PageIndex = 0;
};

/// Shows a page controller: "Index", "IsIndexMax", "IsIndexMin"; "ClickNext" and "ClickPrev" turn its pages.
class UIPagerViewModel : public VelkViewModel {
public:
    /// Follows the controller until the view model is disposed.
    void Setup(const Ptr<UIPageController>& controller);

    int Index() const { return m_Index.Get(); }

private:
    void Copy(const Ptr<UIPageController>& controller);
    void ClickNext();
    void ClickPrev();

    Ptr<UIPageController> m_Controller;
    Property<int> m_Index{this, "Index", 0};
    Property<bool> m_IsIndexMax{this, "IsIndexMax", false};
    Property<bool> m_IsIndexMin{this, "IsIndexMin", false};
    EventMethod m_ClickNext{this, "ClickNext", &UIPagerViewModel::ClickNext};
    EventMethod m_ClickPrev{this, "ClickPrev", &UIPagerViewModel::ClickPrev};
};

/// One dot of a UIPageDotList.
class UIPageDot : public Component {
public:
    void Select(bool isSelect);
    void Clear() { Select(false); }

private:
    VELK_REFLECT(UIPageDot);

    Handle<Image> selectIcon;
    Handle<Image> unselectIcon;
};

/// A centred row of dots copied from a hidden template, one of them selected. With one page or none it hides.
class UIPageDotList : public Component {
public:
    /// Makes the dots that are missing, and shows that many. Dots are never removed here.
    void CreateList(int dotCount);
    /// No more than were created.
    void Show(int dotCount, int selectIndex);
    /// Clamped to the dots on show.
    void Select(int selectIndex);
    void Next() { Select(currentSelectIndex + 1); }
    void Prev() { Select(currentSelectIndex - 1); }
    void DestroyList();
    int CurrentIndex() const { return currentSelectIndex; }
    int ShownCount() const { return currentShowIndex; }

private:
    VELK_REFLECT(UIPageDotList);

    Handle<UIPageDot> baseDot;
    std::vector<Handle<UIPageDot>> dotList;
    Handle<RectTransform> bgTrans;
    float dotIntervalX = 50;
    float padding = 0;
    int currentShowIndex = 0;
    int currentSelectIndex = 0;
};

class PagerBinder : public ElementBinder<int, UIPager> {
    void OnValueChanged(const int& index) override { Element()->Set(index); }
};

class PagerPageLengthBinder : public ElementBinder<int, UIPager> {
    void OnValueChanged(const int& length) override { Element()->SetLength(length); }
};

} // namespace Velk
