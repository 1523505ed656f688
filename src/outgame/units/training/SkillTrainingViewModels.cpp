#include "outgame/units/training/SkillTrainingViewModels.h"

#include "data/characters/UserCharacterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_TEXT = "-";

} // namespace

VELK_REGISTER(SkillTrainingPairViewModel) {}
VELK_REGISTER(SkillTrainingTrainedAbilityViewModel) {}

void SkillTrainingPairViewModel::Setup(const Ptr<SkillTrainingPair>& pair) {
    m_Model = pair;
    m_HasPassiveSkill.Set(pair->Slot && pair->Slot->HasPassiveSkill());
    m_AbilityIcon.Get()->Setup(pair->Slot);
    if (const Ptr<UserCharacterModel>& character = pair->UserCharacter()) {
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(character, ADDITIONAL_TEXT, /*isNew=*/false);
        m_CharacterThumbnail.Set(thumbnail);
    }
}

void SkillTrainingPairViewModel::ClickCharacter(const Ptr<ThumbnailViewModel>& /*thumbnail*/) {
    OnClickCharacter(m_Model);
}

void SkillTrainingTrainedAbilityViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    AbilitySummaryViewModel::Setup(slot);
    m_Details.Clear();
    const Ptr<PassiveSkillModel> skill = slot && slot->HasPassiveSkill() ? slot->PassiveSkill() : nullptr;
    if (!skill)
        return;
    for (const Ptr<PassiveSkillDetailModel>& detail : skill->Details) {
        if (detail->Type == PassiveSkillType::PassiveSkillDuration ||
            detail->Type == PassiveSkillType::PassiveSkillCount)
            continue;
        const auto line = Make<PassiveSkillDetailTextViewModel>();
        line->Setup(detail);
        m_Details.Add(line);
    }
}

} // namespace Velk
