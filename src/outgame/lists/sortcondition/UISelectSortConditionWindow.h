#pragma once

#include "app/sceneui/UIWindowBase.h"
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Engine {
class Button;
}

namespace Velk {

class UISelectableButton;

struct ElementSelectableButton {
    ElementalType type = ElementalType::None;
    Handle<UISelectableButton> button;
};
struct JobSelectableButton {
    MountType type = MountType::None;
    Handle<UISelectableButton> button;
};
struct RareSelectableButton {
    int32_t rare = 0;
    Handle<UISelectableButton> button;
};
struct MinionRoleSelectableButton {
    OptionMonsterRole role{};
    Handle<UISelectableButton> button;
};
struct SortTypeSelectableButton {
    GenericSortType type = GenericSortType::None;
    Handle<UISelectableButton> button;
};

/// The window of the sort-condition dialog: one sort key among its buttons, and four groups of filter buttons, a
/// selected one showing its value and one not selected leaving it out. Its clicks go to the dialog as scene events.
class UISelectSortConditionWindow final : public UIWindowBase {
public:
    void Setup(const SortConditionParameter& param);
    void SelectElementType(ElementalType type, bool isSelected);
    void SelectJobType(MountType type, bool isSelected);
    void SelectRare(int32_t rare, bool isSelected);
    void SelectMinionRole(OptionMonsterRole role, bool isSelected);
    void SelectSortType(GenericSortType priority);
    /// Wired to the submit button.
    void OnSubmit();

private:
    VELK_REFLECT(UISelectSortConditionWindow);

    Handle<Button> m_SubmitButton;
    std::vector<ElementSelectableButton> m_ElementSetArray;
    Handle<SceneObject> m_AttributeFilterRoot;
    std::vector<JobSelectableButton> m_JobSetArray;
    Handle<SceneObject> m_JobFilterRoot;
    std::vector<RareSelectableButton> m_RareSetArray;
    Handle<SceneObject> m_RareFilterRoot;
    std::vector<MinionRoleSelectableButton> m_MinionRoleSetArray;
    Handle<SceneObject> m_MinionRoleFilterRoot;
    std::vector<SortTypeSelectableButton> m_SortTypeButtons;
};

} // namespace Velk
