#pragma once

#include "app/widgets/scrolling/ScrollInterfaces.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Velk {

/// One choice in the list of a UIDropdown.
class UIDropdownItem : public Component,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
public:
    void OnItemClick() { actionItemClick(index); }

    void OnPointerClick(PointerEvent&) override;
    void OnPointerEnter(PointerEvent&) override { ShowHover(true); }
    void OnPointerExit(PointerEvent&) override { ShowHover(false); }

    int index = 0;
    Handle<Image> mark;
    Handle<Text> label;
    Handle<Image> mouseOverImage;
    Action<int> actionItemClick;

protected:
    void WhenCreated() override { ShowHover(false); }

private:
    void ShowHover(bool shown);
};

/// Shows the current choice, and a list of all of them when it is tapped. While the list is open, a tap anywhere else
/// closes it.
class UIDropdown : public Component, public IPointerClickHandler, public ICancelHandler, public IHasPopupScrollRect {
public:
    /// Replaces the items with the first `listCount` of `labelList`.
    void Setup(int listCount, int currentIndex);
    Handle<ScrollRect> GetScrollRect() const override { return m_ScrollRect; }

    void OnPointerClick(PointerEvent&) override { Open(); }
    void OnCancel(UIEvent&) override { Close(); }

    std::vector<std::string> labelList;
    /// Also for the choice that was current already.
    Action<int> OnSelect;

private:
    VELK_REFLECT(UIDropdown);
    void AddItem(int index);
    void AddBlocker();
    void Open();
    void Close();
    void Pick(int index);
    void ShowCurrent();

    Handle<SceneObject> m_ListRoot;
    Handle<SceneObject> m_ItemRoot;
    Handle<SceneObject> m_PrefabItemDropdown;
    Handle<Text> m_ButtonText;
    Handle<ScrollRect> m_ScrollRect;

    int m_CurrentIndex = 0;
    std::vector<Handle<UIDropdownItem>> m_ItemList;
    Handle<SceneObject> m_Blocker;
};

} // namespace Velk
