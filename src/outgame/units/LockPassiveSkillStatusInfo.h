#pragma once

#include "data/RecordsFwd.h"
#include "outgame/lists/skills/PassiveSkillItems.h"

namespace Velk {

/// One ability slot of a mount monster for the ability change: its place, the slot, and whether it is kept.
class LockPassiveSkillStatusInfo final : public Object {
public:
    LockPassiveSkillStatusInfo(int32_t index, Ptr<PassiveSkillStatusModel> passiveSkillStatus)
        : PassiveSkillStatus(std::move(passiveSkillStatus)), m_Index(index) {}

    int32_t Index() const { return m_Index; }

    Ptr<PassiveSkillStatusModel> PassiveSkillStatus;
    bool IsLock = false;

private:
    int32_t m_Index;
};

/// An ability entry of the ability change, with its selection and whether it can be chosen or compared.
class LockablePassiveSkillItem final : public PassiveSkillItem {
public:
    using PassiveSkillItem::PassiveSkillItem;

    bool Selected() const { return m_Selected; }
    /// Raises `OnChangeSelected`.
    void SetSelected(bool selected) {
        m_Selected = selected;
        OnChangeSelected(selected);
    }
    void Select() { SetSelected(true); }
    void UnSelect() { SetSelected(false); }
    bool CanSelect() const { return m_CanSelect; }
    /// These two raise `OnChangeCanSelect`.
    void SetCanSelect(bool canSelect) {
        m_CanSelect = canSelect;
        OnChangeCanSelect(Ptr<LockablePassiveSkillItem>(this));
    }
    bool CompareTarget() const { return m_CompareTarget; }
    void SetCompareTarget(bool compareTarget) {
        m_CompareTarget = compareTarget;
        OnChangeCanSelect(Ptr<LockablePassiveSkillItem>(this));
    }
    bool IsOverrayGrayOut() const { return !m_CanSelect; }

    bool IsHigher = false;
    bool HasUpgradePotential = false;
    Action<bool> OnChangeSelected;
    Action<Ptr<LockablePassiveSkillItem>> OnChangeCanSelect;

private:
    bool m_Selected = false;
    bool m_CanSelect = false;
    bool m_CompareTarget = false;
};

} // namespace Velk
