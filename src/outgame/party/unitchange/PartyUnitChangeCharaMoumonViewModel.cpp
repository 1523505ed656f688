/*
 * Keeps the before and after panels, the tab thumbnails and the shown list in step with one unit
 * and two list models. Setup binds to their events: a changed unit redraws the before panels, a
 * changed selection the after panels. Each panel is also given the other kind that the unit holds,
 * through m_CurrentCharacterInfo and m_CurrentMoumonInfo, which makes the order of updates matter.
 * A tab change ends in SetList, whose event lets the scene sort the new list.
 */
#include "outgame/party/unitchange/PartyUnitChangeCharaMoumonViewModel.h"

#include "app/binding/BindEvent.h"
#include "combat/passive/AlwaysActiveAbility.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/lists/infos/ModelInfos.h"
#include "outgame/party/PartyEditModel.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListModels.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListViewModel.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeCharaMoumonViewModel) {}

// The panels exist from construction on because Setup and the update methods use them without a
// null check. The tabs show empty slots until a unit is read.
PartyUnitChangeCharaMoumonViewModel::PartyUnitChangeCharaMoumonViewModel() {
    m_CharacterBefore.Set(Make<PartyUnitChangeStatusCharaViewModel>());
    m_CharacterAfter.Set(Make<PartyUnitChangeStatusCharaViewModel>());
    m_MoumonBefore.Set(Make<PartyUnitChangeStatusMoumonViewModel>());
    m_MoumonAfter.Set(Make<PartyUnitChangeStatusMoumonViewModel>());
    m_CharacterThumbnailTab.Set(EmptySlotThumbnail());
    m_MoumonThumbnailTab.Set(EmptySlotThumbnail());
}

// Stores the models, binds their events, draws everything once and opens the first tab. Opening
// the tab comes last because it raises onChangeList, whose listener reads the state prepared here.
void PartyUnitChangeCharaMoumonViewModel::Setup(const Ptr<PartyEditUnitModel>& unit,
                                                const Ptr<PartyUnitChangeListCharaModel>& characterList,
                                                const Ptr<PartyUnitChangeListMoumonModel>& moumonList,
                                                PartyUnitChangeTarget initialTarget) {
    m_Model = unit;
    m_CharacterListModel = characterList;
    m_MoumonListModel = moumonList;
    m_CurrentTarget = initialTarget;
    // The before and after panels of a kind share one mode model, so a single update turns both
    // and they cannot show different modes.
    m_CharacterBefore.Get()->Setup(m_CurrentCharacterMode);
    m_CharacterAfter.Get()->Setup(m_CurrentCharacterMode);
    m_MoumonBefore.Get()->Setup(m_CurrentMoumonMode);
    m_MoumonAfter.Get()->Setup(m_CurrentMoumonMode);
    ModelBind(m_MoumonThumbnailTabInteractable, Action<bool>(this, [this](bool interactable) {
                  m_MoumonThumbnailTabInteractableProperty.Set(interactable);
              }));

    const Action<> selectedCharacter(this, &PartyUnitChangeCharaMoumonViewModel::UpdateSelectedCharacter);
    const Action<> selectedMoumon(this, &PartyUnitChangeCharaMoumonViewModel::UpdateSelectedMoumon);
    // The character goes first: UpdateCurrentMoumon passes m_CurrentCharacterInfo to its panel and
    // would otherwise hand over the previous character.
    const Action<const PartyEditUnitModel&> current(this, [this](const PartyEditUnitModel& changed) {
        UpdateCurrentCharacter(changed);
        UpdateCurrentMoumon(changed);
    });
    BindEvent(*this, characterList, &PartyUnitChangeListCharaModel::onChangeSelected, selectedCharacter);
    BindEvent(*this, moumonList, &PartyUnitChangeListMoumonModel::onChangeSelected, selectedMoumon);
    BindEvent(*this, unit, &PartyEditUnitModel::onValueChanged, current);

    const Ptr<UserPartyUnitModel> record = unit ? unit->Unit() : nullptr;
    const Ptr<UserMountMonsterModel> monster =
        record && !record->UserMountMonsterId.empty() ? record->UserMountMonster() : nullptr;
    // Set ahead of UpdateCurrentCharacter, which passes this field to the character panel.
    // UpdateCurrentMoumon fills it too, but runs only afterwards, so the first draw would lack the
    // mount monster.
    if (monster)
        m_CurrentMoumonInfo = MountMonsterInfo::CreateAbilityAppliedInfo(monster, AlwaysActiveAbilityFilter(*record),
                                                                         std::nullopt, true, false);
    UpdateCurrentCharacter(*unit);
    UpdateCurrentMoumon(*unit);
    UpdateSelectedCharacter();
    UpdateSelectedMoumon();
    SetCharacterMode(CharaMode::Status);
    SetMoumonMode(MoumonMode::PassiveSkill);
    for (PartyUnitChangeStatusViewModelBase* before : std::initializer_list<PartyUnitChangeStatusViewModelBase*>{
             m_CharacterBefore.Get().Get(), m_MoumonBefore.Get().Get()})
        before->SetNoAssigned();
    m_CharacterAfter.Get()->UpdateEmpty();
    m_MoumonAfter.Get()->UpdateEmpty();
    // Both modes were set above and each wrote the shared title; the tab opened here writes it
    // last. Any target other than Moumon, such as Weapon, opens the character tab, and
    // m_CurrentTarget then becomes Character.
    if (initialTarget == PartyUnitChangeTarget::Moumon)
        ChangeToMoumonTab();
    else
        ChangeToCharacterTab();
}

void PartyUnitChangeCharaMoumonViewModel::UpdateCurrentCharacter(const PartyEditUnitModel& unit) {
    const Ptr<UserPartyUnitModel> record = unit.Unit();
    const Ptr<UserCharacterModel> character =
        record && !record->UserCharacterId.empty() ? record->UserCharacter() : nullptr;
    // A record without an id, an id without a character and a character without its playable data
    // all count as an empty slot. The mount monster tab is then closed to clicks until the unit
    // has a character again.
    if (!character || !character->PlayableCharacter()) {
        m_CharacterBefore.Get()->UpdateEmpty();
        m_CharacterBefore.Get()->SetNoAssigned();
        m_CharacterThumbnailTab.Set(EmptySlotThumbnail());
        m_MoumonThumbnailTabInteractable->Update(false);
        m_CurrentCharacterInfo = nullptr;
        return;
    }
    const auto info = Make<UserCharacterInfo>(character);
    m_CharacterBefore.Get()->UpdateCharacter(info, m_CurrentMoumonInfo);
    const auto tab = Make<ThumbnailViewModel>();
    tab->Setup(info, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_CharacterThumbnailTab.Set(tab);
    m_MoumonThumbnailTabInteractable->Update(true);
    // The field gets an info of its own, separate from the one handed to the panel and the tab.
    m_CurrentCharacterInfo = Make<UserCharacterInfo>(character);
}

// Redraws the mount monster side of the unit. It reads m_CurrentCharacterInfo, so after a change
// of the unit UpdateCurrentCharacter has to run before it.
void PartyUnitChangeCharaMoumonViewModel::UpdateCurrentMoumon(const PartyEditUnitModel& unit) {
    const Ptr<UserPartyUnitModel> record = unit.Unit();
    const Ptr<UserMountMonsterModel> monster =
        record && !record->UserMountMonsterId.empty() ? record->UserMountMonster() : nullptr;
    if (!monster || !monster->MountMonster()) {
        m_MoumonBefore.Get()->UpdateEmpty();
        m_MoumonBefore.Get()->SetNoAssigned();
        m_MoumonThumbnailTab.Set(EmptySlotThumbnail());
        m_CurrentMoumonInfo = nullptr;
        return;
    }
    // record is not null here, since monster could only be obtained through it. The filter is
    // built from the whole unit, so the applied abilities depend on the unit and not on the mount
    // monster alone.
    const Ptr<MountMonsterInfo> applied = MountMonsterInfo::CreateAbilityAppliedInfo(
        monster, AlwaysActiveAbilityFilter(*record), std::nullopt, true, false);
    m_MoumonBefore.Get()->UpdateMoumon(applied, m_CurrentCharacterInfo);
    const auto tab = Make<ThumbnailViewModel>();
    tab->Setup(applied, ThumbnailViewModel::ADDITIONAL_INFO_EMPTY);
    m_MoumonThumbnailTab.Set(tab);
    // The panel and the tab show the info with abilities applied, while the field keeps a plain
    // one. The character panels receive this plain info on their next update.
    m_CurrentMoumonInfo = Make<MountMonsterInfo>(monster);
}

// The selected character is shown together with the mount monster the unit holds now, not with the
// one selected on the other tab.
void PartyUnitChangeCharaMoumonViewModel::UpdateSelectedCharacter() {
    if (!m_CharacterListModel)
        return;
    PartyUnitChangeStatusCharaViewModel& after = *m_CharacterAfter.Get();
    ShowListSelection(*m_CharacterListModel, after,
                      [&](const Ptr<UserCharacterInfo>& info) { after.UpdateCharacter(info, m_CurrentMoumonInfo); });
    m_CurrentCharacterMode->Update();
}

void PartyUnitChangeCharaMoumonViewModel::UpdateSelectedMoumon() {
    if (!m_MoumonListModel)
        return;
    PartyUnitChangeStatusMoumonViewModel& after = *m_MoumonAfter.Get();
    ShowListSelection(*m_MoumonListModel, after,
                      [&](const Ptr<MountMonsterInfo>& info) { after.UpdateMoumon(info, m_CurrentCharacterInfo); });
    // Comes after the panel has received its content, so that listeners of the mode work on the
    // new selection.
    m_CurrentMoumonMode->Update();
}

// The property is set before the event because the scene's handler fetches the list through it in
// order to sort.
void PartyUnitChangeCharaMoumonViewModel::SetList(Ptr<PartyUnitChangeListViewModel> list) {
    m_PartyUnitChangeList.Set(std::move(list));
    onChangeList();
}

// The target is set first, as the scene reads CurrentTarget while SetList runs. The mode returns
// to Status on each change, so a mode picked earlier is not kept. The list view model is new each
// time, but the selection lives in the list model and outlasts the change.
void PartyUnitChangeCharaMoumonViewModel::ChangeToCharacterTab() {
    m_CurrentTarget = PartyUnitChangeTarget::Character;
    m_CharacterLeftActive.Set(true);
    m_MoumonLeftActive.Set(false);
    SetCharacterMode(CharaMode::Status);
    m_HeaderText.Set(TextHolder::HeadingTxt(TextIdHeading::CharacterChange));
    const auto list = Make<PartyUnitChangeListViewModel>();
    list->Setup(m_CharacterListModel);
    SetList(list);
    m_CharacterThumbnailTabSelect.Set(true);
    m_MoumonThumbnailTabSelect.Set(false);
}

void PartyUnitChangeCharaMoumonViewModel::ChangeToMoumonTab() {
    m_CurrentTarget = PartyUnitChangeTarget::Moumon;
    m_CharacterLeftActive.Set(false);
    m_MoumonLeftActive.Set(true);
    SetMoumonMode(MoumonMode::PassiveSkill);
    m_HeaderText.Set(TextHolder::HeadingTxt(TextIdHeading::BuddyChange));
    const auto list = Make<PartyUnitChangeListViewModel>();
    list->Setup(m_MoumonListModel);
    SetList(list);
    m_CharacterThumbnailTabSelect.Set(false);
    m_MoumonThumbnailTabSelect.Set(true);
}

// A click on the tab already shown does nothing; otherwise it would rebuild the list and reset the
// mode.
void PartyUnitChangeCharaMoumonViewModel::OnClickCharacterTab() {
    if (m_CurrentTarget != PartyUnitChangeTarget::Character)
        ChangeToCharacterTab();
}

void PartyUnitChangeCharaMoumonViewModel::OnClickMoumonTab() {
    // The tab also has to be open to clicks, which UpdateCurrentCharacter allows only while the
    // unit has a character.
    if (m_CurrentTarget != PartyUnitChangeTarget::Moumon && m_MoumonThumbnailTabInteractable->GetValue())
        ChangeToMoumonTab();
}

// Turns only the mode of the tab shown; the other kind keeps its mode until its tab is opened,
// which resets it.
void PartyUnitChangeCharaMoumonViewModel::OnNextMode() {
    if (m_CurrentTarget == PartyUnitChangeTarget::Moumon)
        SetMoumonMode(PartyUnitChangeStatusMoumonViewModel::GetNextMode(m_CurrentMoumonMode->GetValue()));
    else
        SetCharacterMode(PartyUnitChangeStatusCharaViewModel::GetNextMode(m_CurrentCharacterMode->GetValue()));
}

// Both kinds write the same title, so whichever mode was set last names it.
void PartyUnitChangeCharaMoumonViewModel::SetCharacterMode(CharaMode mode) {
    m_CurrentCharacterMode->Update(mode);
    m_ModeTitle.Set(PartyUnitChangeStatusCharaViewModel::GetModeText(mode));
}

void PartyUnitChangeCharaMoumonViewModel::SetMoumonMode(MoumonMode mode) {
    m_CurrentMoumonMode->Update(mode);
    m_ModeTitle.Set(PartyUnitChangeStatusMoumonViewModel::GetModeText(mode));
}

// The list is null until the first tab has been opened. The character panels are not touched.
void PartyUnitChangeCharaMoumonViewModel::UpdateAllFavorite() {
    m_MoumonBefore.Get()->UpdateFavorite();
    m_MoumonAfter.Get()->UpdateFavorite();
    if (const Ptr<PartyUnitChangeListViewModel> list = m_PartyUnitChangeList.Get())
        list->UpdateAllFavorite();
}

} // namespace Velk
