/*
 * Fills the bindable state of the quest enter screen from a quest and a shared list of parties.
 * Each Setup overload ends in BindParties; from then on a new list, a page turn or a set index
 * runs OnUpdateSelectedParty, which rebuilds the shown party's slots, the enter button, the
 * regulation text and the pager. That pass reads the recommended element, the regulation checker
 * and the quest, so these are set before the parties are bound. Unit clicks travel the other way,
 * from a slot to the screen's callback, and gain the party's number on the way.
 */
#include "outgame/quests/enter/QuestEnterViewModels.h"

#include "actors/character/Character.h"
#include "data/characters/UserCharacterModel.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/FreeWalkQuestRecords.h"
#include "data/quests/QuestModel.h"
#include "data/quests/RankingQuestRecords.h"
#include "data/registry/Database.h"
#include "engine/core/format/Format.h"
#include "ingame/hud/SpecialMapStatus.h"
#include "outgame/lists/selection/SettableThumbnailViewModel.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/units/status/UIGenericStatus.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

QuestEnterPartyInfoViewModel::QuestEnterPartyInfoViewModel() {
    m_Unit1.Set(Make<PartyEditUnitViewModel>());
    m_Unit2.Set(Make<PartyEditUnitViewModel>());
    m_Unit3.Set(Make<PartyEditUnitViewModel>());
}

// Unit numbers count from 1. Another number gives null, which Setup relies on to pass over a unit
// that has no slot here.
Ptr<PartyEditUnitViewModel> QuestEnterPartyInfoViewModel::Unit(int32_t no) const {
    switch (no) {
    case 1:
        return m_Unit1.Get();
    case 2:
        return m_Unit2.Get();
    case 3:
        return m_Unit3.Get();
    default:
        return nullptr;
    }
}

void QuestEnterPartyInfoViewModel::Setup(const UserPartyModel& party, ElementalType recommended) {
    m_PartyName.Set(party.Name);
    for (const Ptr<UserPartyUnitModel>& unit : party.GetPartyUnitList()) {
        // The slot follows the unit's own number, not its place in the list, so a list that holds
        // only unit 3 fills only the third slot.
        const Ptr<PartyEditUnitViewModel> slot = unit ? Unit(unit->No) : nullptr;
        if (!slot)
            continue;
        slot->Setup(Make<PartyEditUnitModel>(unit));
        // Each filled slot gets the same mode model, so one ChangeViewMode switches them together.
        slot->SetupProvider(m_ModeProvider);
        slot->SetRecommendedElementalType(recommended);
    }
}

void QuestEnterPartyInfoViewModel::ClickUnit(const Ptr<PartyEditUnitViewModel>& slot) {
    if (slot)
        OnClickUnit(slot->PartyUnitModel());
}

QuestEnterPartyUnitInfoViewModel::QuestEnterPartyUnitInfoViewModel() {
    m_CharacterThumbnail.Set(Make<SettableThumbnailViewModel>());
    m_MoumonThumbnail.Set(Make<SettableThumbnailViewModel>());
    m_OpmonLeftThumbnail.Set(Make<SettableThumbnailViewModel>());
    m_OpmonRightThumbnail.Set(Make<SettableThumbnailViewModel>());
}

Ptr<SettableThumbnailViewModel> QuestEnterPartyUnitInfoViewModel::CharacterThumbnail() const {
    return m_CharacterThumbnail.Get();
}

Ptr<SettableThumbnailViewModel> QuestEnterPartyUnitInfoViewModel::MoumonThumbnail() const {
    return m_MoumonThumbnail.Get();
}

Ptr<SettableThumbnailViewModel> QuestEnterPartyUnitInfoViewModel::OpmonLeftThumbnail() const {
    return m_OpmonLeftThumbnail.Get();
}

Ptr<SettableThumbnailViewModel> QuestEnterPartyUnitInfoViewModel::OpmonRightThumbnail() const {
    return m_OpmonRightThumbnail.Get();
}

void QuestEnterPartyUnitInfoViewModel::Setup(const UserPartyUnitModel& unit) {
    const Ptr<UserCharacterModel> character = unit.UserCharacter();
    // Each thumbnail is reset before it may be filled, since a second Setup for another unit would
    // otherwise leave the earlier unit's picture wherever the new unit has nothing.
    const auto reset = [](const Ptr<SettableThumbnailViewModel>& thumbnail) { thumbnail->Setup(true, false); };
    reset(m_CharacterThumbnail.Get());
    if (character)
        m_CharacterThumbnail.Get()->Setup(character);
    reset(m_MoumonThumbnail.Get());
    // A mount is shown only beside a character: the user's own one if the unit has it, else the
    // unit's default. The option monsters below do not depend on the character.
    if (character) {
        if (const Ptr<UserMountMonsterModel> own = unit.UserMountMonster())
            m_MoumonThumbnail.Get()->Setup(own);
        else if (const Ptr<MountMonsterModel> fallback = unit.GetDefaultMoumon())
            m_MoumonThumbnail.Get()->Setup(fallback);
    }
    reset(m_OpmonLeftThumbnail.Get());
    if (const Ptr<UserOptionMonsterModel> left = unit.LeftUserOptionMonster())
        m_OpmonLeftThumbnail.Get()->Setup(left);
    reset(m_OpmonRightThumbnail.Get());
    if (const Ptr<UserOptionMonsterModel> right = unit.RightUserOptionMonster())
        m_OpmonRightThumbnail.Get()->Setup(right);
    // Without a character the power is a plain 0 and no status is worked out.
    m_CombatPower.Set(unit.IsExistUserChara() ? UIGenericStatus(unit).BattlePower() : 0);
}

QuestEnterViewModel::QuestEnterViewModel() {
    m_DungeonStatus.Set(Make<SpecialMapStatusViewModel>());
    m_CurrentPartyInfo.Set(Make<QuestEnterPartyInfoViewModel>());
}

void QuestEnterViewModel::SetupRegulated(std::string title, Ptr<IHasQuestEntranceReguration> quest,
                                         ElementalType recommended,
                                         std::vector<Ptr<QuestEntranceRegulationModel>> regulations,
                                         const Ptr<SimpleModel<PartyList>>& parties, int32_t index) {
    m_RegurationModel = std::move(quest);
    m_Title.Set(std::move(title));
    m_RecommendElements.Set(recommended);
    m_HasRecommendElement.Set(recommended != ElementalType::None);
    m_CurrentPartyIndex = index;
    // The checker gets a list here even for a quest without regulations, and an empty list admits
    // every party. That differs from the free-walk Setup, which leaves no checker at all.
    m_RegulationChecker.emplace(std::move(regulations));
    BindParties(parties);
}

void QuestEnterViewModel::Setup(const Ptr<QuestModel>& quest, const Ptr<SimpleModel<PartyList>>& parties,
                                int32_t index) {
    SetupRegulated(quest->Name, quest, quest->RecommendedElementalType,
                   {quest->Regulations.begin(), quest->Regulations.end()}, parties, index);
}

void QuestEnterViewModel::Setup(std::string title, const Ptr<RankingQuestModel>& quest,
                                const Ptr<SimpleModel<PartyList>>& parties, int32_t index) {
    SetupRegulated(std::move(title), quest, quest->RecommendedElementalType,
                   {quest->Regulations.begin(), quest->Regulations.end()}, parties, index);
}

void QuestEnterViewModel::Setup(const Ptr<FreeWalkQuestModel>& quest, const Ptr<SimpleModel<PartyList>>& parties,
                                int32_t index) {
    m_Title.Set(std::string(quest->Name));
    m_RecommendElements.Set(ElementalType::None);
    m_HasRecommendElement.Set(false);
    m_CurrentPartyIndex = index;
    // Without a checker the update leaves the button alone while a party is shown, so it is
    // switched on here, ahead of BindParties. If there are no parties, that first update switches
    // it off again.
    m_EnterButtonInteractable.Set(true);
    // A regulated quest set up earlier would otherwise go on judging the parties and supplying its
    // text.
    m_RegurationModel = nullptr;
    m_RegulationChecker.reset();
    BindParties(parties);
}

void QuestEnterViewModel::BindParties(const Ptr<SimpleModel<PartyList>>& parties) {
    // The binding covers later changes of the list; the lines after it take the present value, so
    // the screen is filled at once.
    ModelBind(parties, {this, &QuestEnterViewModel::UpdateSelectedParty});
    m_Party = parties->GetValue();
    OnUpdateSelectedParty();
}

void QuestEnterViewModel::UpdateSelectedParty(PartyList parties) {
    m_Party = std::move(parties);
    OnUpdateSelectedParty();
}

void QuestEnterViewModel::SetIndex(int32_t index) {
    m_CurrentPartyIndex = index;
    OnUpdateSelectedParty();
}

void QuestEnterViewModel::ShowPartyPrev() {
    if (m_Party.empty())
        return;
    const int32_t count = static_cast<int32_t>(m_Party.size());
    // With four parties, position 0 goes to 3 and position 3 to 2.
    m_CurrentPartyIndex = m_CurrentPartyIndex - 1 < 0 ? count - 1 : m_CurrentPartyIndex - 1;
    m_PageIndex.Set(m_CurrentPartyIndex);
    OnUpdateSelectedParty();
}

void QuestEnterViewModel::ShowPartyNext() {
    if (m_Party.empty())
        return;
    // With four parties, position 3 goes to (3 + 1) % 4 = 0. The empty test above also keeps the
    // divisor from being zero.
    m_CurrentPartyIndex = (m_CurrentPartyIndex + 1) % static_cast<int32_t>(m_Party.size());
    m_PageIndex.Set(m_CurrentPartyIndex);
    OnUpdateSelectedParty();
}

void QuestEnterViewModel::ClickViewChange() {
    // The mode is kept here as well as in the party info, because each update of the shown party
    // makes a new info that starts in character mode and has to be given the chosen mode again.
    m_CurrentMode = m_CurrentMode == PartyEditMode::Character ? PartyEditMode::Equipment : PartyEditMode::Character;
    if (const Ptr<QuestEnterPartyInfoViewModel> info = m_CurrentPartyInfo.Get())
        info->ChangeViewMode(m_CurrentMode);
}

void QuestEnterViewModel::ClickUnit(const Ptr<UserPartyUnitModel>& unit) {
    const Ptr<UserPartyModel> party = ShownParty();
    // The callback receives party number 0 when no party is shown.
    onClickUnit(unit, party ? party->No : 0);
}

void QuestEnterViewModel::RefreshCancelButtonState() {
    // The property is already true when this runs, so setting true alone would leave it unchanged;
    // passing through false makes it change.
    m_CancelButtonEnable.Set(false);
    m_CancelButtonEnable.Set(true);
}

Ptr<UserPartyModel> QuestEnterViewModel::ShownParty() const {
    if (m_CurrentPartyIndex < 0 || static_cast<std::size_t>(m_CurrentPartyIndex) >= m_Party.size())
        return nullptr;
    return m_Party[static_cast<std::size_t>(m_CurrentPartyIndex)];
}

bool QuestEnterViewModel::IsSatisfied(const UserPartyModel& party) {
    // Without a checker the answer is false, so callers first make sure that the quest is
    // regulated. Each call judges the party anew.
    return m_RegulationChecker && m_RegulationChecker->IsSatisfied(party.GetExistCharaPartyUnitList());
}

void QuestEnterViewModel::OnUpdateSelectedParty() {
    // A list that has shrunk keeps the shown position within it.
    if (!m_Party.empty() && static_cast<std::size_t>(m_CurrentPartyIndex) >= m_Party.size())
        m_CurrentPartyIndex = static_cast<int32_t>(m_Party.size()) - 1;
    // Only an empty list can still have a negative position here. With parties, the cast above
    // turns -1 into a huge number, which moves the position to the last party.
    m_CurrentPartyIndex = std::max(m_CurrentPartyIndex, 0);
    const Ptr<UserPartyModel> party = ShownParty();
    const auto info = Make<QuestEnterPartyInfoViewModel>();
    info->OnClickUnit = {this, &QuestEnterViewModel::ClickUnit};
    m_PageLength.Set(static_cast<int32_t>(m_Party.size()));
    if (party)
        info->Setup(*party, m_RecommendElements.Get());
    if (m_RegulationChecker || !party) {
        // Without parties nothing can enter.
        const bool was = m_EnterButtonInteractable.Get();
        // The old state is read first so that listeners hear real changes only. They are called
        // while the party info and regulation text are still those of the previous update.
        m_EnterButtonInteractable.Set(party && IsSatisfied(*party));
        if (was != m_EnterButtonInteractable.Get())
            onChangeEnterButton();
    }
    m_CurrentPartyInfo.Set(info);
    info->ChangeViewMode(m_CurrentMode);
    const std::string regulation = party ? CreateRegurationText(*party) : std::string();
    m_QuestRegulationText.Set(regulation);
    m_EntranceRegulationActive.Set(!regulation.empty());
    m_PartyName.Set(party ? std::string(party->Name) : std::string());
    m_PageIndex.Set(m_CurrentPartyIndex);
}

std::string QuestEnterViewModel::CreateRegurationText(const UserPartyModel& party) {
    const Ptr<IHasQuestEntranceReguration>& quest = m_RegurationModel;
    if (!quest)
        return {};
    // The quest's description is used only for a party that fails, and only if it has words. A
    // failing party without a description falls through to the revival notice, just as a passing
    // one does. Empty text also switches the regulation area off in OnUpdateSelectedParty.
    if (const std::string description = quest->GetRegulationDescription(); !IsSatisfied(party) && !description.empty())
        return description;
    if (quest->GetCanRevive())
        return {};
    return Format(TextHolder::SystemTxt(TextIdSystem::QuestNotAvailable), TextHolder::Get(TextIdItem::BookMarkRevival));
}

} // namespace Velk
