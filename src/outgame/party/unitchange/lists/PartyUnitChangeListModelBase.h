#pragma once

#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/party/unitchange/lists/SelectableUnitElementInfo.h"

namespace Velk {

class PartyEditModel;
class PartyEditUnitModel;

/// A list whose default selection can be restored, as its view model asks after a sort.
class IResetSelectable {
public:
    virtual ~IResetSelectable() = default;
    virtual void Reset() = 0;
};

/// What every unit change list shares, apart from its element kind.
class PartyUnitChangeListModelCore : public Object, public IResetSelectable {
public:
    const Ptr<PartyEditUnitModel>& UnitModel() const { return m_UnitModel; }
    const Ptr<PartyEditModel>& PartyModel() const { return m_PartyModel; }
    /// Exactly one unit of the edited party holds a character; false without a party.
    bool IsSingleCharacterParty() const;
    /// The working units of the edited party, in slot order.
    std::vector<Ptr<UserPartyUnitModel>> PartyUnits() const;
    /// The working unit being edited; none without one.
    Ptr<UserPartyUnitModel> Unit() const;
    virtual bool IsSaveAutoSortCondition() const { return true; }

    Action<> onChangeSelected;

protected:
    void StoreModels(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party) {
        m_UnitModel = std::move(unit);
        m_PartyModel = std::move(party);
    }

    Ptr<PartyEditUnitModel> m_UnitModel;
    Ptr<PartyEditModel> m_PartyModel;
    ModelInfoGenerator m_ModelInfoGen;
};

/// The candidates of one slot of one unit: each owned record of the kind as a selectable element, in three groups
/// (required by the quest, already in the party, the others), the record the slot holds now, the one selected element
/// and an element that stands for emptying the slot. The kinds build the groups and find the current element.
template <class T, class TInfo, class TModel>
class PartyUnitChangeListModelBase : public PartyUnitChangeListModelCore {
public:
    using Element = T;
    using Info = TInfo;

    const Ptr<TInfo>& CurrentInfo() const { return m_CurrentInfo; }
    const Ptr<T>& SelectedInfo() const { return m_SelectedInfo; }
    const Ptr<T>& RemoveSelectableInfo() const { return m_RemoveSelectableInfo; }
    /// How many owned records of the kind the list draws from.
    int32_t PossessionCount() const { return static_cast<int32_t>(m_CandidateModels.size()); }

    void BaseInit(Ptr<PartyEditUnitModel> unit, Ptr<PartyEditModel> party) {
        StoreModels(std::move(unit), std::move(party));
        InvokeConstructInfo();
    }
    void InvokeConstructInfo() {
        ConstructInfo();
        m_RemoveSelectableInfo->SetInteractable(IsSelectableRemove());
    }

    /// The remove element when the slot may be emptied, then the required, assigned and other groups.
    std::vector<Ptr<T>> GetInfoList() const {
        std::vector<Ptr<T>> list;
        list.reserve(m_RequiredInfoList.size() + m_AssignedInfoList.size() + m_CandidateInfoList.size() + 1);
        if (IsSelectableRemove())
            list.push_back(m_RemoveSelectableInfo);
        list.insert(list.end(), m_RequiredInfoList.begin(), m_RequiredInfoList.end());
        list.insert(list.end(), m_AssignedInfoList.begin(), m_AssignedInfoList.end());
        list.insert(list.end(), m_CandidateInfoList.begin(), m_CandidateInfoList.end());
        return list;
    }

    /// None unselects the previous element and selects nothing.
    void SelectInfo(const Ptr<T>& element) {
        if (m_SelectedInfo)
            m_SelectedInfo->UnSelect();
        m_SelectedInfo = element;
        if (m_SelectedInfo)
            m_SelectedInfo->Select();
        onChangeSelected();
    }
    /// The selected record, or none for the remove element or no selection.
    void SubmitChangeCurrentInfo() { onSubmitChange(m_SelectedInfo ? m_SelectedInfo->Info() : nullptr); }
    void InvokeOnChangeSelected() { onChangeSelected(); }
    bool IsSelectionEqualCurrentInfo() const {
        return m_CurrentInfo && m_SelectedInfo && m_SelectedInfo->Info() == m_CurrentInfo;
    }
    /// The slot's record when it may be emptied, else the first listed element; nothing for an empty list.
    void Reset() override {
        if (IsSelectableRemove()) {
            SelectCurrentInfo();
            return;
        }
        const std::vector<Ptr<T>> list = GetInfoList();
        if (!list.empty())
            SelectInfo(list.front());
    }
    virtual bool IsSelectableRemove() const { return static_cast<bool>(m_CurrentInfo); }

    Action<const Ptr<TInfo>&> onSubmitChange;

protected:
    virtual void ConstructInfo() = 0;
    virtual void SelectCurrentInfo() = 0;

    /// Empties the groups and the current info.
    void ClearGroups() {
        m_RequiredInfoList.clear();
        m_AssignedInfoList.clear();
        m_CandidateInfoList.clear();
        m_CurrentInfo = nullptr;
    }
    /// Puts the elements into the other group, then walks it from the end, taking out the current record's info and
    /// moving the required and assigned ones to their groups, which thus come out in reverse order.
    template <class IdOf, class IsRequired>
    void Group(const std::vector<Ptr<TInfo>>& infos, std::string_view currentId, IdOf idOf, IsRequired isRequired) {
        for (const Ptr<TInfo>& info : infos)
            m_CandidateInfoList.push_back(Make<T>(info));
        for (size_t place = m_CandidateInfoList.size(); place-- > 0;) {
            const Ptr<T> element = m_CandidateInfoList[place];
            const Ptr<TInfo>& info = element->Info();
            if (!currentId.empty() && idOf(*info) == currentId)
                m_CurrentInfo = info;
            if (isRequired(*info))
                m_RequiredInfoList.push_back(element);
            else if (info->IsAssigned())
                m_AssignedInfoList.push_back(element);
            else
                continue;
            m_CandidateInfoList.erase(m_CandidateInfoList.begin() + static_cast<std::ptrdiff_t>(place));
        }
    }
    /// Unselects, then selects the assigned element whose record id is the slot's, if any, and tells the observers.
    template <class IdOf>
    void SelectCurrentById(std::string_view currentId, IdOf idOf) {
        if (m_SelectedInfo)
            m_SelectedInfo->UnSelect();
        m_SelectedInfo = nullptr;
        if (!currentId.empty())
            for (const Ptr<T>& element : m_AssignedInfoList)
                if (idOf(*element->Info()) == currentId) {
                    m_SelectedInfo = element;
                    element->Select();
                    break;
                }
        onChangeSelected();
    }

    Ptr<TInfo> m_CurrentInfo;
    std::vector<Ptr<TModel>> m_CandidateModels;
    std::vector<Ptr<T>> m_RequiredInfoList;
    std::vector<Ptr<T>> m_AssignedInfoList;
    std::vector<Ptr<T>> m_CandidateInfoList;
    Ptr<T> m_SelectedInfo;
    Ptr<T> m_RemoveSelectableInfo = Make<T>();
};

} // namespace Velk
