/*
 * Builds a list of items from a prefab, opens it over a screen-wide blocker and reports the item
 * picked. Each item calls Pick with its index, which tells the listeners, moves the mark and
 * closes the list. Setup may be called again at any time outside a pick; it closes the list and
 * starts afresh.
 */
#include "app/widgets/dropdown/UIDropdown.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

VELK_REGISTER(UIDropdownItem) {
    VELK_FIELDS(mark, label, mouseOverImage);
    VELK_METHODS(OnItemClick);
}

void UIDropdownItem::OnPointerClick(PointerEvent&) {
    OnItemClick();
    // The list closes under the pointer, so the hover image is hidden here rather than left to an
    // exit event.
    ShowHover(false);
}

void UIDropdownItem::ShowHover(bool shown) {
    if (mouseOverImage) {
        mouseOverImage->GetSceneObject()->SetActive(shown);
    }
}

VELK_REGISTER(UIDropdown) {
    VELK_FIELDS(m_ListRoot, m_ItemRoot, m_PrefabItemDropdown, m_ButtonText, m_ScrollRect, labelList);
}

void UIDropdown::Setup(int listCount, int currentIndex) {
    Close();
    for (const Handle<UIDropdownItem>& item : std::exchange(m_ItemList, {})) {
        // Hidden at once, whatever the moment at which Destroy removes it.
        item->GetSceneObject()->SetActive(false);
        Destroy(item->GetSceneObject());
    }
    for (int index = 0; index < listCount; ++index) {
        AddItem(index);
    }
    m_CurrentIndex = currentIndex;
    ShowCurrent();
}

void UIDropdown::AddItem(int index) {
    const Handle<SceneObject> copy = Instantiate(m_PrefabItemDropdown, m_ItemRoot->GetTransform());
    copy->SetActive(true);
    const Handle<UIDropdownItem> item = copy->GetComponent<UIDropdownItem>();
    item->index = index;
    // Throws when `listCount` exceeds the number of labels.
    item->label->SetText(labelList.at(index));
    item->actionItemClick = {this, &UIDropdown::Pick};
    m_ItemList.push_back(item);
}

void UIDropdown::ShowCurrent() {
    if (m_ButtonText) {
        // An index outside the labels, such as -1, blanks the button text.
        m_ButtonText->SetText(m_CurrentIndex >= 0 && m_CurrentIndex < std::ssize(labelList) ? labelList[m_CurrentIndex]
                                                                                            : "");
    }
    for (const Handle<UIDropdownItem>& item : m_ItemList) {
        item->mark->GetSceneObject()->SetActive(item->index == m_CurrentIndex);
    }
}

void UIDropdown::Open() {
    // Opening an open list keeps the blocker it has.
    if (!m_Blocker) {
        AddBlocker();
    }
    m_ListRoot->SetActive(true);
}

void UIDropdown::AddBlocker() {
    constexpr float BEYOND_ANY_SCREEN = 10000;
    m_Blocker = SceneObject::Create("Blocker", m_ListRoot->GetTransform()->Parent());
    // Takes the list's place among the siblings, so that the blocker goes behind the list and not
    // over its items.
    m_Blocker->SetSiblingIndex(m_ListRoot->SiblingIndex());
    RectTransform::Of(*m_Blocker)->SetSizeDelta(Vector2::One() * BEYOND_ANY_SCREEN);
    m_Blocker->AddComponent<HitArea>()->SetMaskable(false);
    m_Blocker->AddComponent<Button>()->onClick.Add(this, &UIDropdown::Close);
}

void UIDropdown::Close() {
    Destroy(std::exchange(m_Blocker, nullptr));
    m_ListRoot->SetActive(false);
}

void UIDropdown::Pick(int index) {
    OnSelect(index);
    // Stored after the event, so the picked index replaces one that a listener set through Setup.
    m_CurrentIndex = index;
    ShowCurrent();
    Close();
}

} // namespace Velk
