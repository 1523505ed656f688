/*
 * Switches pages by tapped button, or by the toggles of a UIToggleGroup. In UINewTabSelector both
 * ChangeTab overloads lead to Activate, which handles one pair's page and, if asked to, its
 * button. ToggleGroupAsTab keeps no index of its own and follows the group's reports.
 */
#include "app/widgets/toggles/Tabs.h"

#include "app/widgets/toggles/UIToggleGroup.h"
#include "assets/ui/ColorSets.h"
#include "engine/ui/UiTweens.h"

namespace Velk {

VELK_REGISTER(TabPair) {
    VELK_FIELDS(tabButton, body, data);
    VELK_STORED_EVENT(onActiveEvent);
}

VELK_REGISTER(UINewTabSelector) {
    VELK_FIELDS(tabPairs, isTabButtonChange);
}

void UINewTabSelector::WhenCreated() {
    for (int index = 0; index < std::ssize(tabPairs); ++index) {
        tabPairs[index].tabButton->onClick.Add(this, [this, index] {
            if (index != m_CurrentIndex) {
                ChangeTab(tabPairs.at(index));
            }
        });
    }
    if (!tabPairs.empty()) {
        ChangeTab(tabPairs.front());
    }
}

void UINewTabSelector::ChangeTab(const TabPair& pair) {
    // Found by button, so the caller may pass a copy of a listed pair.
    const auto index =
        static_cast<int>(std::ranges::find(tabPairs, pair.tabButton, &TabPair::tabButton) - tabPairs.begin());
    for (const TabPair& other : tabPairs) {
        if (other.tabButton != pair.tabButton) {
            Activate(other, false);
        }
    }
    Activate(pair, true);
    // Raised before the index is stored: inside the callback CurrentTabPair() is still the
    // previous pair, while the argument is the new one. The overload below stores the index first.
    CbChangeTabAction(pair);
    m_CurrentIndex = index;
}

void UINewTabSelector::ChangeTab(int tabIndex) {
    for (int index = 0; index < std::ssize(tabPairs); ++index) {
        Activate(tabPairs[index], index == tabIndex);
        // Changes on a match only, so the CurrentTabPair() call below stays within the list for
        // any tabIndex.
        m_CurrentIndex = index == tabIndex ? index : m_CurrentIndex;
    }
    if (!tabPairs.empty()) {
        CbChangeTabAction(CurrentTabPair());
    }
}

void UINewTabSelector::Activate(const TabPair& pair, bool active) const {
    constexpr float MOVE_DURATION = 0.2f;
    if (pair.body) {
        pair.body->SetActive(active);
    }
    if (!isTabButtonChange) {
        return;
    }
    const Handle<RectTransform> rect = pair.tabButton->GetRectTransform();
    pair.tabButton->TargetGraphic()->SetColor(active ? Color::White() : Color(ColorPalettes::GRAY));
    // Axis 1 is vertical. A chosen button 90 high goes to -30, and the others return to 0.
    Tweens::AnchoredMoveAxis(rect, 1, active ? -rect->SizeDelta().y / 3 : 0, MOVE_DURATION);
    if (active) {
        pair.onActiveEvent();
    }
}

void UINewTabSelector::TabEnabled(bool enabled) {
    for (const TabPair& pair : tabPairs) {
        pair.tabButton->SetEnabled(enabled);
    }
}

VELK_REGISTER(ToggleGroupAsTab) {
    VELK_FIELDS(m_TabContents);
}

void ToggleGroupAsTab::WhenStarted() {
    const Handle<UIToggleGroup> group = GetComponent<UIToggleGroup>();
    group->onChangeToggle.Add(this, &ToggleGroupAsTab::OnChangeToggle);
    // Changes from before this subscription were not heard here, so the group's present state is
    // applied to each content once.
    for (int index = 0; index < std::ssize(m_TabContents); ++index) {
        OnChangeToggle(index, index == group->CurrentActiveIndex());
    }
}

} // namespace Velk
