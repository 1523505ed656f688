/*
 * Holds the state behind the upgrade window: event methods bring clicks in, properties carry the
 * results to the view, and actions tell outside listeners. The property getters give useful values
 * once Setup has run, and again after each click that changes the count. The choice itself is one
 * number, m_LevelUpCount, counted from the character's current level; the chosen level, the cost
 * and the button states are derived from it.
 */
#pragma once

#include "app/binding/VelkViewModel.h"
#include "engine/ui/canvas/RectTransform.h"
#include "outgame/upgrade/UpgradeCharacterStatusViews.h"

namespace Velk {

class CharacterUpgradeController;
class UpgradeCharacterInfo;

/// The character upgrade's window: how many levels to buy, what they cost, the pool and the status before and after.
/// Its buttons turn into level counts, or into an alert when the limit or the pool stops them.
class UpgradeCharaTopViewModel final : public VelkViewModel {
public:
    /// A new controller over the character, with no level chosen.
    void Setup(const Ptr<UpgradeCharacterInfo>& info);
    // Asks the controller directly and gives 0 before the first Setup; RequireExp reads the copy
    // kept in a property.
    int32_t RequireCost() const;
    void OnClickViewMaxLevel(bool isVisible);

    const Ptr<UpgradeCharacterInfo>& Model() const { return m_Model; }
    const Ptr<CharacterUpgradeController>& Controller() const { return m_Controller; }
    // Levels above the current one, not an absolute level: 3 at level 10 means that NextLevel is
    // 13.
    int32_t LevelUpCount() const { return m_LevelUpCount; }
    int32_t CurrentLevel() const { return m_Currentlevel.Get(); }
    int32_t NextLevel() const { return m_NextLevel.Get(); }
    // Tells whether the character itself already stands at its limit; choosing levels up to the
    // limit does not turn it on.
    bool IsMaxLevel() const { return m_IsMaxLevel.Get(); }
    bool CanClickPlus() const { return m_CanClickPlus.Get(); }
    bool CanClickMinus() const { return m_CanClickMinus.Get(); }
    bool CanClickMax() const { return m_CanClickMax.Get(); }
    bool CanLevelUp() const { return m_CanLevelUp.Get(); }
    int32_t RequireExp() const { return m_RequireExp.Get(); }
    // The pool as Setup found it, before paying; choosing levels does not lower it.
    int32_t PossessionExp() const { return m_PossessionExp.Get(); }
    bool HasEnoughCost() const { return m_HasEnoughCost.Get(); }
    bool IsIndexFirst() const { return m_IsIndexFirst.Get(); }
    bool IsIndexLast() const { return m_IsIndexLast.Get(); }
    Ptr<UpgradeCharacterStatusViewModel> Status() const { return m_Status.Get(); }
    Handle<RectTransform> PlusButtonTransform() const { return m_PlusButtonTransform.Get(); }
    void SetPlusButtonTransform(const Handle<RectTransform>& rect) { m_PlusButtonTransform.Set(rect); }

    /// The experience still missing for the next level.
    Action<int32_t> OnNotEnoughCostAlert;
    // Raised when plus or max is pressed while the count already reaches the limit.
    Action<> OnMaxLevelAlert;
    // Raised when the plus or minus state has changed, once the new states are set.
    Action<> OnChangeGuideButtonInteractable;
    // Hands over this view model, from which a listener can read the chosen count and the
    // controller.
    Action<const Ptr<UpgradeCharaTopViewModel>&> OnClickOk;
    Action<const Ptr<UpgradeCharacterInfo>&> OnClickFlickSkillDetail;
    // Raised after an arrow has moved to another character; a direct call of Setup does not raise
    // it.
    Action<const Ptr<UpgradeCharaTopViewModel>&> OnChangeTarget;

    void OnClickPlus();
    void OnClickMinus();
    void OnClickMax();
    void ClickOk();
    void ClickFlickSkillDetail();
    void ClickLeftArrow();
    void ClickRightArrow();

private:
    // Uses m_Controller without a test, so it may run only after Setup has made one; the click
    // handlers check that first.
    void OnUpdateLevelCount();
    /// Whether the limit or the pool stops one more level, raising the alert that says which.
    bool AlertIfStopped();
    // Null leaves the current character and the chosen count as they are.
    void ChangeTarget(const Ptr<UpgradeCharacterInfo>& info);

    Property<int32_t> m_Currentlevel{this, "1, Currentlevel"};
    Property<int32_t> m_NextLevel{this, "2, NextLevel"};
    Property<bool> m_IsMaxLevel{this, "4, IsMaxLevel"};
    Property<bool> m_IsLevelUp{this, "5, IsLevelUp"};
    Property<bool> m_CanClickPlus{this, "6, CanClick Plus"};
    Property<bool> m_CanClickMinus{this, "7, CanClick Minus"};
    Property<bool> m_CanClickMax{this, "8, CanClick Max"};
    DisposableProperty<Ptr<UpgradeCharacterStatusViewModel>> m_Status{this, "9, Status"};
    // Taken from the controller's comparison of the chosen and stored levels, while m_IsLevelUp is
    // taken from the count.
    Property<bool> m_CanLevelUp{this, "10, CanLevelUp"};
    Property<int32_t> m_RequireExp{this, "11, RequireExp"};
    Property<int32_t> m_PossessionExp{this, "12, PossessionExp"};
    Property<bool> m_HasEnoughCost{this, "13, HasEnoughCost"};
    DisposableProperty<Ptr<UpgradeFlickSkillFrameViewModel>> m_FlickSkill{this, "FlickSkill"};
    Property<Handle<RectTransform>> m_PlusButtonTransform{this, "O, PlusButtonTransform"};
    Property<bool> m_IsIndexFirst{this, "IsIndexFirst"};
    Property<bool> m_IsIndexLast{this, "IsIndexLast"};
    EventMethod m_OnClickPlusEvent{this, "I, OnClickPlus", &UpgradeCharaTopViewModel::OnClickPlus};
    EventMethod m_OnClickMinusEvent{this, "II, OnClickMinus", &UpgradeCharaTopViewModel::OnClickMinus};
    EventMethod m_OnClickMaxEvent{this, "III, OnClickMax", &UpgradeCharaTopViewModel::OnClickMax};
    EventMethod m_LevelOkEvent{this, "IV, LevelOk", &UpgradeCharaTopViewModel::ClickOk};
    EventMethod m_FlickSkillDetailEvent{this, "VI, ClickFlickSkillDetail",
                                        &UpgradeCharaTopViewModel::ClickFlickSkillDetail};
    EventMethod m_LeftArrowEvent{this, "ClickLeftArrow", &UpgradeCharaTopViewModel::ClickLeftArrow};
    EventMethod m_RightArrowEvent{this, "ClickRightArrow", &UpgradeCharaTopViewModel::ClickRightArrow};

    // Kept so that the arrows can reach its neighbours and the detail event can pass it on.
    Ptr<UpgradeCharacterInfo> m_Model;
    Ptr<CharacterUpgradeController> m_Controller;
    // Stays between 0 and m_UpgradableLevelCount: Setup starts it at 0 and the click handlers stop
    // at both ends.
    int32_t m_LevelUpCount = 0;
    // The limit minus the current level, fixed until the next Setup.
    int32_t m_MaxLevelUpCount = 0;
    // How many levels the pool can pay for within the limit. It is worked out once in Setup, so a
    // pool that changes later is not noticed until Setup runs again.
    int32_t m_UpgradableLevelCount = 0;
};

} // namespace Velk
