/*
 * Connects the party edit model to the screen. Setup hooks the model's events, hands each unit to
 * the slot with its number and gives the three slots one shared mode provider. From then on mode
 * changes travel through that provider, while party and name changes arrive as events.
 */
#include "outgame/party/edit/PartyEditViewModel.h"

#include "actors/character/Character.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "outgame/party/PartyEditModel.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

PartyEditViewModel::PartyEditViewModel() {
    m_PartyUnit1.Set(Make<PartyEditUnitViewModel>());
    m_PartyUnit2.Set(Make<PartyEditUnitViewModel>());
    m_PartyUnit3.Set(Make<PartyEditUnitViewModel>());
}

Ptr<PartyEditUnitViewModel> PartyEditViewModel::PartyUnit(int32_t no) const {
    switch (no) {
    case 1:
        return m_PartyUnit1.Get();
    case 2:
        return m_PartyUnit2.Get();
    case 3:
        return m_PartyUnit3.Get();
    default:
        return nullptr;
    }
}

void PartyEditViewModel::Unbind() {
    if (!m_Model)
        return;
    m_Model->onChangeParty.Remove(this, &PartyEditViewModel::OnChangedParty);
    m_Model->onValueChangedPartyName.Remove(this, &PartyEditViewModel::OnChangedPartyName);
}

void PartyEditViewModel::Setup(const Ptr<PartyEditModel>& model) {
    // Must run while m_Model still points to the old model, or its handlers could not be removed.
    Unbind();
    m_Model = model;
    if (!m_Model)
        return;
    m_Model->onChangeParty.Add(this, &PartyEditViewModel::OnChangedParty);
    m_Model->onValueChangedPartyName.Add(this, &PartyEditViewModel::OnChangedPartyName);
    for (const Ptr<PartyEditUnitModel>& unit : m_Model->Units()) {
        // A unit numbered outside 1 to 3 has no slot.
        if (const Ptr<PartyEditUnitViewModel> slot = unit && unit->Unit() ? PartyUnit(unit->Unit()->No) : nullptr)
            slot->Setup(unit);
    }
    // PartyUnit is dereferenced unchecked, so UNIT_COUNT must not exceed the numbers its switch
    // knows.
    for (int32_t no = 1; no <= UNIT_COUNT; ++no)
        PartyUnit(no)->SetupProvider(m_ModeProvider);
    // The slots are subscribed by now, so this return to character mode can reach them.
    ChangeMode(Mode::Character);
    // The events tell only of later changes, so the present values are pushed by hand. The model's
    // name comes second and so wins over the name in the party record.
    OnChangedParty(*m_Model);
    OnChangedPartyName(m_Model->PartyName());
    m_HomeButtonActive.Set(m_Model->HomeButtonActive());
}

void PartyEditViewModel::ChangeMode() {
    // The current mode is read from the provider, so there is no second copy to keep in step.
    ChangeMode(CurrentMode() == Mode::Character ? Mode::Equipment : Mode::Character);
}

void PartyEditViewModel::ChangeMode(Mode mode) {
    m_ModeProvider->Update(mode);
    // The label names the mode that the button switches to.
    m_CurrentModeText.Set(TextHolder::ButtonTxt(mode == Mode::Equipment ? TextIdButton::CharacterFormation
                                                                        : TextIdButton::EquipmentFormation));
}

void PartyEditViewModel::OnChangedParty(const PartyEditModel& model) {
    const Ptr<UserPartyModel> party = model.InnerModel() ? model.InnerModel()->Party() : nullptr;
    if (!party)
        return;
    m_PartyName.Set(std::string(party->Name));
    // Party numbers start at 1 and pages at 0: party 3 is page 2.
    m_Pager.Set(party->No - 1);
}

void PartyEditViewModel::OnChangedPartyName(const std::string& name) {
    m_PartyName.Set(name);
}

void PartyEditViewModel::UpdateFavorite() {
    for (int32_t no = 1; no <= UNIT_COUNT; ++no)
        PartyUnit(no)->UpdateFavorite();
}

} // namespace Velk
