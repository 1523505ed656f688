/*
 * Fills the detail of an ability, either in a popup that pages through a list or inside another
 * screen. StartImpl turns the scene's parameter into a list and an index for the dialog, where
 * set-up and both arrows end in Show. The two view models share HideSections and ShowSections and
 * call them in that order, because ShowSections only turns sections on. Both accept a null
 * ability, for which the sections stay hidden.
 */
#include "outgame/lists/skills/PassiveSkillDetailPopScene.h"

#include "app/sceneui/UIInstance.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/lists/abilities/AbilityIconViewModels.h"

namespace Velk {
namespace {

// Breaks go between lines, with none at the end: two lines get one break, and no lines give an
// empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i == 0 ? "" : "\n") + lines[i];
    return joined;
}

// These types carry a number for a section of their own, so ShowSections leaves them out of the
// effect text.
bool IsLimit(PassiveSkillType type) {
    return type == PassiveSkillType::PassiveSkillDuration || type == PassiveSkillType::PassiveSkillCount;
}

} // namespace

VELK_REGISTER(PassiveSkillDetailDialogViewModel) {}
VELK_REGISTER(PassiveSkillDetailPopViewModel) {}
VELK_REGISTER(PassiveSkillDetailPopScene) {}

PassiveSkillDetailDialogViewModel::PassiveSkillDetailDialogViewModel() {
    m_AbilitySummary.Set(Make<AbilitySummaryViewModel>());
}

void PassiveSkillDetailDialogViewModel::Setup(std::vector<Ptr<PassiveSkillModel>> skills, int32_t index) {
    m_Skills = std::move(skills);
    m_Index = index;
    m_IsActiveCursor.Set(m_Skills.size() > 1);
    m_PageLength.Set(static_cast<int32_t>(m_Skills.size()));
    Show();
}

void PassiveSkillDetailDialogViewModel::ClickPrev() {
    const auto count = static_cast<int32_t>(m_Skills.size());
    // The first page leads back to the last: with 3 abilities, index 0 becomes 2.
    m_Index = m_Index == 0 ? count - 1 : m_Index - 1;
    Show();
}

void PassiveSkillDetailDialogViewModel::ClickNext() {
    const auto count = static_cast<int32_t>(m_Skills.size());
    // The last page leads on to the first: with 3 abilities, index 2 gives 3 >= 3 and becomes 0.
    m_Index = m_Index + 1 >= count ? 0 : m_Index + 1;
    Show();
}

void PassiveSkillDetailDialogViewModel::Show() {
    m_PageIndex.Set(m_Index);
    // Throws for an index outside the list; a negative one becomes a huge value in the cast and
    // throws too.
    const Ptr<PassiveSkillModel>& skill = m_Skills.at(static_cast<std::size_t>(m_Index));
    HideSections();
    m_AbilitySummary.Get()->Setup(skill);
    // An ability whose master record is missing shows its frame alone.
    if (skill)
        ShowSections(*skill);
}

void PassiveSkillDetailSectionsViewModel::HideSections() {
    m_IsActiveTrigger.Set(false);
    m_IsActiveEffect.Set(false);
    m_IsActiveEffectDuration.Set(false);
    m_IsActiveEffectLimitCount.Set(false);
    m_TriggerDescription.Set("");
}

void PassiveSkillDetailSectionsViewModel::ShowSections(const PassiveSkillModel& skill) {
    if (!skill.Triggers.empty()) {
        std::vector<std::string> lines;
        for (const auto& trigger : skill.Triggers)
            lines.push_back(trigger->Description);
        m_TriggerDescription.Set(JoinLines(lines));
        m_IsActiveTrigger.Set(true);
    }
    if (skill.Details.empty())
        return;
    std::vector<std::string> effects;
    for (const auto& detail : skill.Details)
        if (!IsLimit(detail->Type))
            effects.push_back(detail->GetFullDescription());
    m_EffectDescription.Set(JoinLines(effects));
    m_IsActiveEffect.Set(true);
    for (const auto& detail : skill.Details) {
        // A detail without values counts as 0. If a limit type occurs twice, the later detail's
        // number stays.
        const int32_t first = detail->Values.empty() ? 0 : detail->Values.front();
        if (detail->Type == PassiveSkillType::PassiveSkillDuration) {
            m_IsActiveEffectDuration.Set(true);
            m_EffectDuration.Set(first);
        } else if (detail->Type == PassiveSkillType::PassiveSkillCount) {
            m_IsActiveEffectLimitCount.Set(true);
            m_EffectLimitCount.Set(first);
        }
    }
}

// Skill is declared before SkillTraining and so is initialised first, while the parameter still
// holds its pointer. Swapping the two declarations would read it after the move.
PassiveSkillInfo::PassiveSkillInfo(Ptr<PassiveSkillTrainingModel> skillTraining)
    : Skill(skillTraining ? skillTraining->PassiveSkill() : nullptr), SkillTraining(std::move(skillTraining)) {}

void PassiveSkillDetailPopViewModel::Setup(const Ptr<PassiveSkillInfo>& info) {
    HideSections();
    const Ptr<PassiveSkillModel> skill = info ? info->Skill : nullptr;
    // Made even without an ability, so that the property gets a new frame at each set-up and does
    // not keep the previous ability's.
    const auto frame = Make<SkillFrameViewModel>();
    if (skill)
        frame->Setup(*skill);
    m_SkillFrame.Set(frame);
    if (skill)
        ShowSections(*skill);
    const Ptr<PassiveSkillTrainingModel> training = info ? info->SkillTraining : nullptr;
    // Without training the mount type keeps its last value, and this flag hides it.
    m_IsActiveMountTypeLimitation.Set(static_cast<bool>(training));
    if (training)
        m_MountTypeLimitation.Set(training->MountType);
}

void PassiveSkillDetailPopScene::StartImpl() {
    const auto param = Param();
    const auto dialog = Make<PassiveSkillDetailDialogViewModel>();
    // A list takes precedence over Info, and Index counts only with a list. Its infos must not be
    // null, but their abilities may be.
    if (!param->Infos.empty()) {
        std::vector<Ptr<PassiveSkillModel>> skills;
        for (const auto& info : param->Infos)
            skills.push_back(info->Skill);
        dialog->Setup(std::move(skills), param->Index);
    } else {
        // Setup needs at least one entry, so even a missing ability becomes a list of one: page
        // length 1, no arrows.
        dialog->Setup({param->Info ? param->Info->Skill : nullptr}, 0);
    }
    OpenUI(LAYOUT, /*isABLoad=*/false)->SetViewModel(dialog);
}

} // namespace Velk
