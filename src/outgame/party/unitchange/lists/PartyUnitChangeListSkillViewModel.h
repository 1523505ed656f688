#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class PartyUnitChangeListSkillModel;
class SkillFrameViewModel;

/// The skill list of one command slot on screen: a skill frame per skill, the slot's own selected at first, and the
/// submit button, enabled while another skill is selected.
class PartyUnitChangeListSkillViewModel final : public VelkViewModel {
public:
    void Setup(const Ptr<PartyUnitChangeListSkillModel>& model);

    std::vector<Ptr<SkillFrameViewModel>> SkillList() const { return m_SkillList.ToArray(); }
    bool SubmitInteractable() const { return m_SubmitInteractable.Get(); }

    VELK_EVENT(TapItemEvent, const Ptr<SkillFrameViewModel>& frame);
    VELK_EVENT(OnSubmit) { onSubmit(); }

    Action<> onSubmit;

private:
    void UpdateSubmit();

    Collection<SkillFrameViewModel> m_SkillList{this, "SkillList"};
    Property<bool> m_SubmitInteractable{this, "SubmitInteractable"};
    Ptr<PartyUnitChangeListSkillModel> m_Model;
};

} // namespace Velk
