#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/SimpleModel.h"
#include "app/binding/VelkViewModel.h"
#include "data/GameEnums.h"
#include "data/RecordsFwd.h"
#include "outgame/party/edit/PartyEditUnitViewModel.h"
#include "outgame/quests/enter/QuestEntranceRegulations.h"

// The quest enter screen's view models: the whole screen, the party shown and a compact summary of one unit.

namespace Velk {

class SettableThumbnailViewModel;
class SpecialMapStatusViewModel;
struct IHasQuestEntranceReguration;

using PartyList = std::vector<Ptr<UserPartyModel>>;

/// The party shown on the enter screen: its name and its three units' slots, which share one mode.
class QuestEnterPartyInfoViewModel final : public VelkViewModel {
public:
    static constexpr int32_t UNIT_COUNT = 3;

    QuestEnterPartyInfoViewModel();

    /// The units numbered 1 to 3 fill their slots; a slot without a unit stays as it was made.
    void Setup(const UserPartyModel& party, ElementalType recommended);
    void ChangeViewMode(PartyEditMode mode) { m_ModeProvider->Update(mode); }
    void ClickUnit(const Ptr<PartyEditUnitViewModel>& slot);

    std::string PartyName() const { return m_PartyName.Get(); }
    Ptr<PartyEditUnitViewModel> Unit(int32_t no) const;
    PartyEditMode Mode() const { return m_ModeProvider->GetValue(); }

    Action<Ptr<UserPartyUnitModel>> OnClickUnit;

private:
    EventMethod m_ClickUnit{this, "ClickUnit", &QuestEnterPartyInfoViewModel::ClickUnit};
    Ptr<SimpleModel<PartyEditMode>> m_ModeProvider = Make<SimpleModel<PartyEditMode>>(PartyEditMode::Character);
    Property<std::string> m_PartyName{this, "PartyName"};
    DisposableProperty<Ptr<PartyEditUnitViewModel>> m_Unit1{this, "Unit_1"};
    DisposableProperty<Ptr<PartyEditUnitViewModel>> m_Unit2{this, "Unit_2"};
    DisposableProperty<Ptr<PartyEditUnitViewModel>> m_Unit3{this, "Unit_3"};
};

/// One unit in brief: its character, mount and companion monsters and its battle power.
class QuestEnterPartyUnitInfoViewModel final : public VelkViewModel {
public:
    QuestEnterPartyUnitInfoViewModel();

    void Setup(const UserPartyUnitModel& unit);

    int32_t CombatPower() const { return m_CombatPower.Get(); }
    Ptr<SettableThumbnailViewModel> CharacterThumbnail() const;
    Ptr<SettableThumbnailViewModel> MoumonThumbnail() const;
    Ptr<SettableThumbnailViewModel> OpmonLeftThumbnail() const;
    Ptr<SettableThumbnailViewModel> OpmonRightThumbnail() const;

private:
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_CharacterThumbnail{this, "CharacterThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_MoumonThumbnail{this, "MoumonThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_OpmonLeftThumbnail{this, "OpmonLeftThumbnail"};
    DisposableProperty<Ptr<SettableThumbnailViewModel>> m_OpmonRightThumbnail{this, "OpmonRightThumbnail"};
    Property<int32_t> m_CombatPower{this, "CombatPower"};
};

/// The enter screen: the quest's title and recommended element, the parties one at a time with their pager, the
/// regulation text and the enter and cancel buttons. A party that fails the quest's regulations cannot enter.
class QuestEnterViewModel final : public VelkViewModel {
public:
    QuestEnterViewModel();

    void Setup(const Ptr<QuestModel>& quest, const Ptr<SimpleModel<PartyList>>& parties, int32_t index);
    void Setup(const Ptr<FreeWalkQuestModel>& quest, const Ptr<SimpleModel<PartyList>>& parties, int32_t index);
    void Setup(std::string title, const Ptr<RankingQuestModel>& quest, const Ptr<SimpleModel<PartyList>>& parties,
               int32_t index);

    void UpdateSelectedParty(PartyList parties);
    void SetIndex(int32_t index);
    /// Both go round at the ends; nothing without parties.
    void ShowPartyPrev();
    void ShowPartyNext();
    void OpenPartyEdit() { onOpenPartyEdit(m_CurrentPartyIndex); }
    void OnEnter() { onEnter(m_CurrentPartyIndex); }
    void ClickCancel() { onClickCancel(); }
    void ClickAttributeHelp() { onClickAttributeHelp(); }
    /// Between the characters and the equipment of the units.
    void ClickViewChange();
    void ClickUnit(const Ptr<UserPartyUnitModel>& unit);
    void SetInteractableCancel(bool interactable) { m_CancelInteractable.Set(interactable); }
    /// Every binder of the cancel button's state hears a change.
    void RefreshCancelButtonState();

    int32_t CurrentPartyIndex() const { return m_CurrentPartyIndex; }
    std::string Title() const { return m_Title.Get(); }
    ElementalType RecommendElement() const { return m_RecommendElements.Get(); }
    bool HasRecommendElement() const { return m_HasRecommendElement.Get(); }
    bool CancelInteractable() const { return m_CancelInteractable.Get(); }
    std::string PartyName() const { return m_PartyName.Get(); }
    bool EntranceRegulationActive() const { return m_EntranceRegulationActive.Get(); }
    Ptr<QuestEnterPartyInfoViewModel> CurrentPartyInfo() const { return m_CurrentPartyInfo.Get(); }
    bool EnterButtonInteractable() const { return m_EnterButtonInteractable.Get(); }
    std::string QuestRegulation() const { return m_QuestRegulationText.Get(); }
    int32_t PageLength() const { return m_PageLength.Get(); }
    int32_t PageIndex() const { return m_PageIndex.Get(); }
    PartyEditMode CurrentMode() const { return m_CurrentMode; }

    Action<int32_t> onOpenPartyEdit;
    Action<int32_t> onEnter;
    Action<> onClickCancel;
    Action<> onChangeEnterButton;
    Action<Ptr<UserPartyUnitModel>, int32_t> onClickUnit;
    Action<> onClickAttributeHelp;

private:
    void SetupRegulated(std::string title, Ptr<IHasQuestEntranceReguration> quest, ElementalType recommended,
                        std::vector<Ptr<QuestEntranceRegulationModel>> regulations,
                        const Ptr<SimpleModel<PartyList>>& parties, int32_t index);
    void BindParties(const Ptr<SimpleModel<PartyList>>& parties);
    void OnUpdateSelectedParty();
    /// The quest's explanation for a party that fails its regulations; else a word for a quest without revival.
    std::string CreateRegurationText(const UserPartyModel& party);
    bool IsSatisfied(const UserPartyModel& party);
    Ptr<UserPartyModel> ShownParty() const;

    EventMethod m_ShowPartyPrev{this, "ShowPartyPrev", &QuestEnterViewModel::ShowPartyPrev};
    EventMethod m_ShowPartyNext{this, "ShowPartyNext", &QuestEnterViewModel::ShowPartyNext};
    EventMethod m_OpenPartyEdit{this, "OpenPartyEdit", &QuestEnterViewModel::OpenPartyEdit};
    EventMethod m_OnEnter{this, "OnEnter", &QuestEnterViewModel::OnEnter};
    EventMethod m_ClickCancel{this, "ClickCancel", &QuestEnterViewModel::ClickCancel};
    EventMethod m_ClickAttributeHelp{this, "ClickAttributeHelp", &QuestEnterViewModel::ClickAttributeHelp};
    EventMethod m_ClickViewChange{this, "ClickViewChange", &QuestEnterViewModel::ClickViewChange};

    Property<std::string> m_Title{this, "Title"};
    Property<ElementalType> m_RecommendElements{this, "RecommendElement", ElementalType::None};
    Property<bool> m_HasRecommendElement{this, "HasReccomendElement", false};
    Property<bool> m_CancelInteractable{this, "CancelInteractable", true};
    Property<bool> m_CancelButtonEnable{this, "CancelButtonEnable", true};
    Property<std::string> m_PartyName{this, "PartyName"};
    Property<bool> m_EntranceRegulationActive{this, "EntranceRegulationActive", false};
    DisposableProperty<Ptr<SpecialMapStatusViewModel>> m_DungeonStatus{this, "DungeonStatus"};
    DisposableProperty<Ptr<QuestEnterPartyInfoViewModel>> m_CurrentPartyInfo{this, "CurrentPartyInfo"};
    Property<bool> m_EnterButtonInteractable{this, "EnterButtonInteractable", true};
    Property<std::string> m_QuestRegulationText{this, "QuestRegulation"};
    Property<int32_t> m_PageLength{this, "PageLength", 0};
    Property<int32_t> m_PageIndex{this, "PageIndex", 0};

    int32_t m_CurrentPartyIndex = 0;
    PartyList m_Party;
    std::optional<QuestEntranceRegulationChecker> m_RegulationChecker;
    /// The quest, read for its regulation text; none for free-walk quests.
    Ptr<IHasQuestEntranceReguration> m_RegurationModel;
    PartyEditMode m_CurrentMode = PartyEditMode::Character;
};

} // namespace Velk
