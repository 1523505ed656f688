#pragma once

#include "app/binding/commands/ListenerCommands.h"
#include "app/binding/elements/ElementBinder.h"
#include "app/widgets/toggles/UIToggleGroup.h"
#include "app/widgets/toggles/UIToggles.h"

namespace Engine {
class CanvasGroup;
}

namespace Velk {

class SimpleAnimationController;

/// Tabs whose buttons are toggle images: the selected one moves under its own root, and each tab's content shows
/// while it is selected, through its clips when it has them. Tab 0 is selected as it starts.
class UITabGroup : public Component, public IEngineComponentListedToggleGroup {
public:
    static constexpr const char* SHOW_CONTENT_ANIM_NAME = "show_tab_content";
    static constexpr const char* HIDE_CONTENT_ANIM_NAME = "hide_tab_content";

    struct Tab {
        Handle<UIToggleImage> toggleTab;
        Handle<SceneObject> m_Content;
        Handle<SimpleAnimationController> m_Animation;
    };

    /// Applies the looks to the selected tab, the first one when `resetSelectionIndex` is set.
    void Setup(bool resetSelectionIndex = true);
    void SelectTab(int index) { OnClickTab(index); }
    /// A click on the selected tab shows its content again, and raises nothing.
    void OnClickTab(int index);
    Handle<SceneObject> GetRoot(bool isOn) const { return isOn ? m_SelectionTabsRoot : m_NonSelectionTabsRoot; }

    std::vector<Handle<Component>> Toggles() const override;
    int CurrentActiveIndex() const override { return m_SelectionIndex; }

    /// With the index of the newly selected tab.
    Action<int> OnTabChanged;

protected:
    void WhenStarted() override { Setup(); }

private:
    VELK_REFLECT(UITabGroup);

    /// On or off, and under the matching root.
    void ApplyLook(const Tab& tab, bool isOn);
    static void ShowContent(const Tab& tab, bool show);

    std::vector<Tab> m_Tabs;
    Handle<SceneObject> m_SelectionTabsRoot;
    Handle<SceneObject> m_NonSelectionTabsRoot;
    int m_SelectionIndex = 0;
};

/// The lighter tab group: buttons only, no content and no event.
class UITabGroupController : public Component {
public:
    void Setup(bool resetSelectionIndex = true);
    /// An index beyond the tabs turns every tab off, and keeps the selection.
    void SelectTab(int index) { OnClickTab(index); }
    void OnClickTab(int index);
    Handle<SceneObject> GetRoot(bool isOn) const { return isOn ? m_SelectionTabsRoot : m_NonSelectionTabsRoot; }
    int SelectionIndex() const { return m_SelectionIndex; }

protected:
    void WhenCreated() override { Setup(); }

private:
    VELK_REFLECT(UITabGroupController);

    std::vector<Handle<UIToggleImage>> m_Tabs;
    Handle<SceneObject> m_SelectionTabsRoot;
    Handle<SceneObject> m_NonSelectionTabsRoot;
    int m_SelectionIndex = 0;
};

/// Pairs plain buttons with content panels; the first pair is chosen as it is created.
class UITabSelector : public Component {
public:
    struct TabPair {
        Handle<Button> tabButton;
        /// Its object is shown and hidden.
        Handle<Component> body;
        /// For the owner's use.
        std::vector<Handle<SceneObject>> data;
        /// The one on the button's object unless the layout names another.
        Handle<CanvasGroup> CanvasGroup;
    };

    void ChangeTab(const TabPair& pair);
    /// The index must lie within the pairs.
    void ChangeTab(int tabIndex);
    void TabEnabled(bool enabled);
    const TabPair& CurrentTabPair() const { return tabPairs.at(m_CurrentIndex); }
    /// Takes these pairs, and chooses the first.
    void SetTabPairs(std::vector<TabPair> pairs);

    /// Whether the buttons fade, or lose their interactability, while their pair is not chosen.
    bool isTabButtonChange = false;
    std::vector<TabPair> tabPairs;
    Action<const TabPair&> CbChangeTabAction;

protected:
    void WhenCreated() override { Wire(); }

private:
    VELK_REFLECT(UITabSelector);

    static constexpr float INACTIVE_ALPHA = 0.5f;

    void Wire();
    void Activate(const TabPair& pair, bool active) const;
    int IndexOf(const TabPair& pair) const;

    int m_CurrentIndex = 0;
};

/// Selects the bound tab; with `applyValue`, also writes each change of tab back.
class UITabGroupBinder : public TwoWayElementBinder<int, UITabGroup> {
    VELK_REFLECT(UITabGroupBinder);
    void OnAwake() override;
    void OnValueChanged(const int& index) override { Element()->OnClickTab(index); }

    bool m_ApplyValue = false;
};

/// Invokes its event with the new index at each change of tab, while it is enabled.
class TabGroupTabChangedCommand : public ListenerCommand {
    VELK_REFLECT(TabGroupTabChangedCommand);
    Subscription Listen() override;
    std::vector<TypeRef> GetArgumentTypes() const override { return {TypeOf<int>()}; }

    Handle<UITabGroup> m_UITabGroup;
};

class TabGroupControllerBinder : public ElementBinder<int, UITabGroupController> {
    void OnValueChanged(const int& index) override { Element()->SelectTab(index); }
};

} // namespace Velk
