/*
 * Keeps sets of tabs in step with one selected index, for toggle images and for plain buttons.
 * Clicks, bound values and direct calls meet in OnClickTab or ChangeTab, which restyle the tabs
 * and store the index. UITabGroup also switches content and raises OnTabChanged, which the binder
 * and the command here listen to. Click handlers capture a tab's position and not the tab itself,
 * so a list that changes has to be wired again, as SetTabPairs does.
 */
#include "app/widgets/toggles/TabGroups.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Velk {

namespace {

/// Keeps the button where it is on screen.
void MoveUnder(const Component& button, const Handle<SceneObject>& root) {
    if (root) {
        button.GetTransform()->SetParent(root->GetTransform(), KeepPose::World);
    }
}

/// The selected tab's button cannot be pressed again, unless it never could be pressed.
void ApplyInteractable(UIToggleImage& toggle, bool isOn) {
    if (toggle.IsEnableSwitchInteractable) {
        toggle.LockAsSelected(isOn);
    }
}

} // namespace

VELK_REGISTER(UITabGroup::Tab) {
    VELK_FIELDS(toggleTab, m_Content, m_Animation);
}

VELK_REGISTER(UITabGroup) {
    VELK_FIELDS(m_Tabs, m_SelectionTabsRoot, m_NonSelectionTabsRoot);
    VELK_METHODS(SelectTab, OnClickTab);
}

void UITabGroup::Setup(bool resetSelectionIndex) {
    if (resetSelectionIndex) {
        m_SelectionIndex = 0;
    }
    for (int i = 0; i < std::ssize(m_Tabs); ++i) {
        const Tab& tab = m_Tabs[i];
        // Must come before ApplyLook, which reads the IsEnableSwitchInteractable that this sets
        // and then changes the selectable it was taken from.
        tab.toggleTab->Initialize();
        // Assigning replaces the earlier handler, so a repeated Setup does not make one click
        // count twice.
        tab.toggleTab->onClick = Action<>(this, [this, i] { OnClickTab(i); });
        const bool isOn = i == m_SelectionIndex;
        ApplyLook(tab, isOn);
        // Only the other tabs' content is touched here; that of the selected tab stays as it
        // stands until OnClickTab shows it.
        if (!isOn) {
            ShowContent(tab, false);
        }
    }
}

void UITabGroup::OnClickTab(int index) {
    for (int i = 0; i < std::ssize(m_Tabs); ++i) {
        ApplyLook(m_Tabs[i], i == index);
        // The chosen tab is hidden too, so that showing it below starts afresh even when it was
        // already selected.
        ShowContent(m_Tabs[i], false);
    }
    if (index >= 0 && index < std::ssize(m_Tabs)) {
        ShowContent(m_Tabs[index], true);
    }
    // Listeners run before the index is stored, so CurrentActiveIndex() still gives the previous
    // tab to them. Going from tab 0 to 2, they receive 2 while it returns 0.
    if (index != m_SelectionIndex) {
        OnTabChanged(index);
    }
    m_SelectionIndex = index;
}

void UITabGroup::ApplyLook(const Tab& tab, bool isOn) {
    tab.toggleTab->Set(isOn);
    ApplyInteractable(*tab.toggleTab, isOn);
    MoveUnder(*tab.toggleTab, GetRoot(isOn));
}

void UITabGroup::ShowContent(const Tab& tab, bool show) {
    if (tab.m_Animation) {
        // A clip still running is brought to its end before the next one starts. OnClickTab
        // depends on this, as it plays hide and then show on the same controller.
        if (tab.m_Animation->Player()->IsPlaying()) {
            tab.m_Animation->ImmediateEnd();
        }
        tab.m_Animation->Play(show ? SHOW_CONTENT_ANIM_NAME : HIDE_CONTENT_ANIM_NAME);
    } else if (tab.m_Content) {
        tab.m_Content->SetActive(show);
    }
}

std::vector<Handle<Component>> UITabGroup::Toggles() const {
    std::vector<Handle<Component>> toggles;
    for (const Tab& tab : m_Tabs) {
        toggles.emplace_back(tab.toggleTab);
    }
    return toggles;
}

VELK_REGISTER(UITabGroupController) {
    VELK_FIELDS(m_Tabs, m_SelectionTabsRoot, m_NonSelectionTabsRoot);
    VELK_METHODS(SelectTab, OnClickTab);
}

void UITabGroupController::Setup(bool resetSelectionIndex) {
    if (resetSelectionIndex) {
        m_SelectionIndex = 0;
    }
    for (int i = 0; i < std::ssize(m_Tabs); ++i) {
        const Handle<UIToggleImage>& tab = m_Tabs[i];
        tab->GetSceneObject()->SetActive(true);
        tab->onClick = Action<>(this, [this, i] { OnClickTab(i); });
    }
    // Unlike UITabGroup, the starting look comes from the click path itself, which has no event to
    // raise.
    OnClickTab(m_SelectionIndex);
}

void UITabGroupController::OnClickTab(int index) {
    for (int i = 0; i < std::ssize(m_Tabs); ++i) {
        const bool isOn = i == index;
        m_Tabs[i]->Set(isOn);
        m_Tabs[i]->SetInteractable(!isOn);
        MoveUnder(*m_Tabs[i], GetRoot(isOn));
        if (isOn) {
            m_SelectionIndex = index;
        }
    }
}

VELK_REGISTER(UITabSelector::TabPair) {
    VELK_FIELDS(tabButton, body, data, CanvasGroup);
}

VELK_REGISTER(UITabSelector) {
    VELK_FIELDS(isTabButtonChange, tabPairs);
}

void UITabSelector::SetTabPairs(std::vector<TabPair> pairs) {
    // The old buttons may live on, and their handlers would otherwise pick from the new list by an
    // old index.
    for (const TabPair& pair : tabPairs) {
        pair.tabButton->onClick.RemoveAll(this);
    }
    tabPairs = std::move(pairs);
    m_CurrentIndex = 0;
    Wire();
}

void UITabSelector::Wire() {
    for (int index = 0; index < std::ssize(tabPairs); ++index) {
        TabPair& pair = tabPairs[index];
        // The button may have no canvas group either; Activate then falls back to its
        // interactability.
        if (!pair.CanvasGroup) {
            pair.CanvasGroup = pair.tabButton->GetComponent<CanvasGroup>();
        }
        pair.tabButton->onClick.Add(this, [this, index] {
            if (index != m_CurrentIndex) {
                ChangeTab(tabPairs.at(index));
            }
        });
    }
    // Goes through ChangeTab, so CbChangeTabAction is also raised for this first choice.
    if (!tabPairs.empty()) {
        ChangeTab(tabPairs.front());
    }
}

void UITabSelector::ChangeTab(const TabPair& pair) {
    const int index = IndexOf(pair);
    // The others go off before the chosen pair comes on, so a body that two pairs share ends up
    // shown.
    for (int i = 0; i < std::ssize(tabPairs); ++i) {
        if (i != index) {
            Activate(tabPairs[i], false);
        }
    }
    Activate(pair, true);
    // Stored before the callback, so that CurrentTabPair() already returns the new pair inside it.
    m_CurrentIndex = index;
    CbChangeTabAction(pair);
}

void UITabSelector::ChangeTab(int tabIndex) {
    for (int i = 0; i < std::ssize(tabPairs); ++i) {
        Activate(tabPairs[i], i == tabIndex);
    }
    m_CurrentIndex = tabIndex;
    CbChangeTabAction(CurrentTabPair());
}

void UITabSelector::Activate(const TabPair& pair, bool active) const {
    if (pair.body) {
        pair.body->GetSceneObject()->SetActive(active);
    }
    if (!isTabButtonChange) {
        return;
    }
    if (pair.CanvasGroup) {
        pair.CanvasGroup->SetAlpha(active ? 1 : INACTIVE_ALPHA);
    } else {
        // The other tabs stay tappable; only the chosen one has nothing left to do.
        pair.tabButton->SetInteractable(!active);
    }
}

void UITabSelector::TabEnabled(bool enabled) {
    for (const TabPair& pair : tabPairs) {
        pair.tabButton->SetEnabled(enabled);
    }
}

int UITabSelector::IndexOf(const TabPair& pair) const {
    // Pairs are matched by button alone, so a copy of a pair is found as well. A button that is
    // not listed gives tabPairs.size(), which CurrentTabPair() cannot look up.
    const auto found = std::ranges::find(tabPairs, pair.tabButton, &TabPair::tabButton);
    return static_cast<int>(found - tabPairs.begin());
}

VELK_REGISTER(UITabGroupBinder) {
    VELK_FIELDS(m_ApplyValue);
}

void UITabGroupBinder::OnAwake() {
    Element()->OnTabChanged.Add(this, [this](int index) {
        // Checked at each event and not when subscribing, so the handler is in place whatever the
        // flag says.
        if (m_ApplyValue) {
            ApplyValue(index);
        }
    });
}

VELK_REGISTER(TabGroupTabChangedCommand) {
    VELK_FIELDS(m_UITabGroup);
}

Subscription TabGroupTabChangedCommand::Listen() {
    return Find(m_UITabGroup) ? m_UITabGroup->OnTabChanged.Subscribe(this, [this](int index) { ExecuteWith(index); })
                              : Subscription();
}

VELK_REGISTER(TabGroupControllerBinder) {}

} // namespace Velk
