#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/lists/sortfilter/ModelSortProcessor.h"

namespace Velk {

class UIInstance;
class UISelectSortConditionWindow;

/// The events of the screens whose lists a sort condition orders.
VELK_ENUM(SortableUISceneEvent, ShowSortCondition = 0, SubmitSortCondition = 1, SubmitAscenedOrder = 2);

/// The popup in which the player edits a list's sort condition: its sort key and the elements, mount types, rarities
/// and roles it leaves out. Submitting completes it with the new condition; the given one is never changed.
class SelectSortConditionScene final : public UIScene<SortConditionParameter> {
public:
    VELK_MEMBER_ENUM(Event, ClickElement = 0, ClickJob = 1, ClickRare = 2, ClickMinionRole = 3, ClickSortType = 4,
                     Submit = 5);
    static constexpr const char* LAYOUT = "New/Sort/UIUnitElementFilterSortPopup";
    static constexpr int32_t OPEN_SOUND = 1000012;

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

    bool OnClickElement(const Value& type);
    bool OnClickJob(const Value& type);
    bool OnClickRare(const Value& rare);
    bool OnClickMinionRole(const Value& role);
    bool OnClickSortType(const Value& type);
    bool OnSubmit();
    void OnCompleteOpenUI() override;

    GenericSortType Priority() const { return m_Priority; }
    const std::vector<ElementalType>& SelectedIgnoreElementalTypes() const { return m_SelectedIgnoreElementalTypes; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(SelectSortConditionScene);

    GenericSortType m_Priority = GenericSortType::None;
    std::vector<ElementalType> m_SelectedIgnoreElementalTypes;
    std::vector<MountType> m_SelectedIgnoreWeaponTypes;
    std::vector<int32_t> m_SelectedIgnoreRareNumber;
    std::vector<OptionMonsterRole> m_SelectedIgnoreMinionRoleNumber;
    Handle<UISelectSortConditionWindow> m_UI;
    Ptr<UIInstance> m_Instance;
};

} // namespace Velk
