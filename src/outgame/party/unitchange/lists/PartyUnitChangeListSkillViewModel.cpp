/*
 * Builds one skill frame per element of the list model and ties the frames and the submit button
 * to the model's selection. A tap only passes an element to the model; the frames and the button
 * change through the selection events they listen to.
 */
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillViewModel.h"

#include "app/binding/BindEvent.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/party/unitchange/UnitChangeTutorial.h"
#include "outgame/party/unitchange/lists/PartyUnitChangeListSkillModel.h"
#include "outgame/units/PlayerSkillInfo.h"
#include "outgame/units/skills/SkillFrameViewModel.h"

namespace Velk {

VELK_REGISTER(PartyUnitChangeListSkillViewModel) {}

void PartyUnitChangeListSkillViewModel::Setup(const Ptr<PartyUnitChangeListSkillModel>& model) {
    m_Model = model;
    onSubmit = Action<>(model, [model] { model->SubmitChangeCurrentInfo(); });
    m_SkillList.Clear();
    std::vector<Ptr<SkillFrameViewModel>> frames;
    for (const Ptr<PlayerSkillInfoSelectable>& element : model->GetInfoList()) {
        const auto frame = Make<SkillFrameViewModel>();
        if (const Ptr<PlayerSkillInfo>& info = element->Info(); info && info->Skill)
            frame->Setup(*info->Skill, info->CharaSkillLevel(), info->MoumonSkillLevel());
        else
            frame->SetupDefault();
        frame->Model = element;
        frame->SetSelected(element->IsSelected());
        SkillFrameViewModel* shown = frame.Get();
        // The handler captures a plain pointer, so the element's event does not own the frame
        // through this capture.
        element->onChangeSelected.Add(shown, [shown](bool selected) { shown->SetSelected(selected); });
        frames.push_back(frame);
    }
    m_SkillList.AddRange(frames);
    // The preselection runs before the submit rule is bound. If no element is marked as assigned,
    // nothing is selected here.
    for (const Ptr<PlayerSkillInfoSelectable>& element : model->GetInfoList())
        if (element->Info() && element->Info()->IsAssigned()) {
            model->SelectInfo(element);
            break;
        }
    const Action<> rule(this, &PartyUnitChangeListSkillViewModel::UpdateSubmit);
    BindEvent(*this, model, &PartyUnitChangeListSkillModel::onChangeSelected, rule);
    // Raised by hand so that the button gets its first state even when the loop above selected
    // nothing.
    model->InvokeOnChangeSelected();
}

void PartyUnitChangeListSkillViewModel::TapItemEvent(const Ptr<SkillFrameViewModel>& frame) {
    if (m_Model)
        m_Model->SelectInfo(frame ? frame->Model.As<PlayerSkillInfoSelectable>() : nullptr);
}

void PartyUnitChangeListSkillViewModel::UpdateSubmit() {
    // Submitting needs a selection other than the slot's own skill, as choosing that one again
    // would change nothing.
    const bool interactable = m_Model && m_Model->SelectedInfo() && !m_Model->IsAlreadyAssignedSelectedInfo();
    m_SubmitInteractable.Set(interactable);
    if (interactable)
        UnitChangeTutorial::MoveOnIfRunning();
}

} // namespace Velk
