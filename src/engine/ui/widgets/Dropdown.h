#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Text;
class Toggle;

/// Shows one of several texts, and all of them in a list when it is clicked. The list is an inactive descendant; each
/// option gets a copy of its item, beside it, with the option in the first text below that copy.
class Dropdown : public Selectable, public IPointerClickHandler, public ICancelHandler {
public:
    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);
    int GetValue() const { return m_Value; }
    /// Brings the index into range. A change raises `onValueChanged`.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsExpanded() const;
    void Show();
    void Hide();

    void OnPointerClick(PointerEvent& event) override;
    void OnCancel(UIEvent&) override { Hide(); }

    StoredEvent<int> onValueChanged;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    VELK_REFLECT(Dropdown);

    void AddItem(int index);
    void AddBlocker();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Handle<Text> m_Caption;
    Handle<RectTransform> m_List;
    Handle<Toggle> m_Item;

    /// The items and the blocker of the open list.
    std::vector<Handle<SceneObject>> m_Shown;
};

} // namespace Engine
