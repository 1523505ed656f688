#pragma once

#include "outgame/farm/buddy/AdditionalCanSelectCondition.h"
#include "outgame/farm/buddy/FarmInfos.h"
#include "outgame/lists/sortfilter/SortFilterTargets.h"

namespace Velk {

/// One entry of a farm selection list of characters or companions: its wrapper, or none for the placeholder that stands
/// for choosing nothing, an optional rule of whether it may be chosen, and its selection with its number.
template <class Self, class TInfo>
class FarmSelectableInfo : public Object {
public:
    FarmSelectableInfo() = default;
    explicit FarmSelectableInfo(Ptr<TInfo> info) : Info(std::move(info)) {}
    /// The placeholder entry, without a condition.
    static Ptr<Self> CreateUnsetInfo() { return Make<Self>(); }

    bool IsUnset() const { return Info == nullptr; }
    /// The placeholder can always be chosen, whatever its condition says.
    bool CanSelect() const { return !m_AdditonalCondition || IsUnset() || m_AdditonalCondition->CanSelect(); }
    /// Why the entry cannot be chosen; empty when it can.
    std::string CantSelectDescription() const {
        return CanSelect() ? std::string() : m_AdditonalCondition->DisplayOverlayText().value_or("");
    }
    void SetCanSelectCondition(Ptr<AdditionalCanSelectCondition> condition) {
        m_AdditonalCondition = std::move(condition);
    }
    /// The condition as a `T`, or none when it is of another kind.
    template <class T>
    Ptr<T> GetCanSelectCondition() const {
        return m_AdditonalCondition.template As<T>();
    }

    bool IsSelect() const { return m_IsSelect; }
    int32_t Count() const { return m_Count; }
    void Select(int32_t myCount) {
        m_Count = myCount;
        m_IsSelect = true;
        onValueChanged(Ptr<Self>(static_cast<Self*>(this)));
    }
    void UnSelect() {
        m_IsSelect = false;
        m_Count = 0;
        onValueChanged(Ptr<Self>(static_cast<Self*>(this)));
    }

    /// None for the placeholder entry.
    Ptr<TInfo> Info;
    /// After every selection and un-selection.
    Action<Ptr<Self>> onValueChanged;

private:
    Ptr<AdditionalCanSelectCondition> m_AdditonalCondition;
    bool m_IsSelect = false;
    int32_t m_Count = 0;
};

/// One entry of a character selection list of the farm.
class FarmSelectableCharacterInfo : public FarmSelectableInfo<FarmSelectableCharacterInfo, FarmCharacterInfo> {
public:
    using FarmSelectableInfo::FarmSelectableInfo;
};

/// One entry of a companion selection list of the farm.
class FarmSelectableOptionMonsterInfo
    : public FarmSelectableInfo<FarmSelectableOptionMonsterInfo, FarmOptionMonsterInfo> {
public:
    using FarmSelectableInfo::FarmSelectableInfo;
};

/// One entry of a mount-monster selection list of the farm and of breeding. The sorts and filters read its monster;
/// the placeholder stays first and is never filtered out.
class FarmSelectableMountMonsterInfo : public Object,
                                       public IPriorityFilterTarget,
                                       public IPrioritySortTarget,
                                       public IHasSortFilterTargetModel {
public:
    FarmSelectableMountMonsterInfo() = default;
    explicit FarmSelectableMountMonsterInfo(Ptr<FarmMountMonsterInfo> info) : Info(std::move(info)) {}
    /// The placeholder entry, without a condition.
    static Ptr<FarmSelectableMountMonsterInfo> CreateUnsetInfo() { return Make<FarmSelectableMountMonsterInfo>(); }

    bool IsUnset() const { return Info == nullptr; }
    /// The placeholder can always be chosen, whatever its condition says.
    bool CanSelect() const { return !m_AdditonalCondition || IsUnset() || m_AdditonalCondition->CanSelect(); }
    /// Why the entry cannot be chosen; empty when it can.
    std::string CantSelectDescription() const;
    /// An entry whose condition covers it with no text may still be focused.
    bool CanFocus() const;
    void SetCanSelectCondition(Ptr<AdditionalCanSelectCondition> condition) {
        m_AdditonalCondition = std::move(condition);
    }
    const Ptr<AdditionalCanSelectCondition>& CanSelectCondition() const { return m_AdditonalCondition; }

    bool AlwaysVisible() const override { return IsUnset(); }
    bool AlwaysFirst() const override { return IsUnset(); }
    Ptr<Object> GetModel() const override { return Info; }

    bool IsSelect() const { return m_IsSelect; }
    int32_t Count() const { return m_Count; }
    void Select(int32_t myCount);
    void UnSelect();

    /// None for the placeholder entry: no buddy.
    Ptr<FarmMountMonsterInfo> Info;
    /// After every selection and un-selection.
    Action<Ptr<FarmSelectableMountMonsterInfo>> onValueChanged;

private:
    Ptr<AdditionalCanSelectCondition> m_AdditonalCondition;
    bool m_IsSelect = false;
    int32_t m_Count = 0;
};

} // namespace Velk
