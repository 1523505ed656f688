#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"

namespace Velk {

/// A tab's button and its page.
struct TabPair {
    Handle<Button> tabButton;
    Handle<SceneObject> body;
    /// For the screen's own use.
    std::vector<Handle<SceneObject>> data;
    StoredEvent<> onActiveEvent;
};

/// Shows the page of the tab that was tapped last, at first that of the first.
class UINewTabSelector : public Component {
public:
    void ChangeTab(const TabPair& pair);
    /// An index outside the list hides every page, and keeps the current pair.
    void ChangeTab(int tabIndex);
    void TabEnabled(bool enabled);
    const TabPair& CurrentTabPair() const { return tabPairs.at(m_CurrentIndex); }

    std::vector<TabPair> tabPairs;
    /// Also greys and moves the buttons, and raises `onActiveEvent`.
    bool isTabButtonChange = false;
    bool IsSetup = false;
    Action<TabPair> CbChangeTabAction;

protected:
    void WhenCreated() override;

private:
    void Activate(const TabPair& pair, bool active) const;

    int m_CurrentIndex = 0;
};

/// Shows the content that belongs to the active toggle of the UIToggleGroup beside it.
class ToggleGroupAsTab : public Component {
protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(ToggleGroupAsTab);
    void OnChangeToggle(int index, bool isOn) { m_TabContents.at(index)->SetActive(isOn); }

    std::vector<Handle<SceneObject>> m_TabContents;
};

} // namespace Velk
