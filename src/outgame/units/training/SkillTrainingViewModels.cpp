/*
 * Fills the binding properties behind the training screens: a recommended pair, a learned ability,
 * the step indicator and one timed training place. Data flows from the models into properties in
 * each Setup, while later changes arrive through callbacks on the selections and the progress. The
 * step indicator and the timed place pair a callback registration with a first fill from the
 * current state, so that they are right before anything changes.
 */
#include "outgame/units/training/SkillTrainingViewModels.h"

#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/skills/PassiveSkillRecords.h"
#include "data/skills/SkillTrainingRecords.h"
#include "net/session/ServerTime.h"
#include "outgame/units/training/SkillTraining.h"
#include "outgame/units/training/SkillTrainingProgress.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_TEXT = "-";

} // namespace

VELK_REGISTER(SkillTrainingPairViewModel) {}
VELK_REGISTER(SkillTrainingTrainedAbilityViewModel) {}
VELK_REGISTER(SkillTrainingSelectionProgressViewModel) {}
VELK_REGISTER(SkillTrainingViewModel) {}

void SkillTrainingPairViewModel::Setup(const Ptr<SkillTrainingPair>& pair) {
    m_Model = pair;
    // A pair may come without a slot, so the slot is tested before it is asked for its skill.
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

// The base class shows the slot itself, and this adds one line for each detail of its skill. The
// list is emptied first, so a null slot or one without a skill leaves no lines from an earlier
// Setup. A skill with three details, one of them a duration, gives two lines.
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

void SkillTrainingSelectionProgressViewModel::Setup(const Ptr<SkillTraining>& skillTraining,
                                                    const Ptr<SkillTrainingProgress>& progress) {
    progress->Subscribe({this, &SkillTrainingSelectionProgressViewModel::OnChangeProgress});
    skillTraining->MountMonsters()->OnSelect.Add(this, &SkillTrainingSelectionProgressViewModel::ShowMonster);
    skillTraining->MountMonsterSkillSlots()->OnSelect.Add(this, &SkillTrainingSelectionProgressViewModel::ShowSlot);
    skillTraining->Characters()->OnSelect.Add(this, &SkillTrainingSelectionProgressViewModel::ShowCharacter);
    // The callbacks report later selections only, so the present ones are pushed through the same
    // handlers by hand.
    ShowMonster(skillTraining->TrainUserMountMonster());
    ShowSlot(skillTraining->TrainPassiveSkillSlot());
    ShowCharacter(skillTraining->TrainerUserCharacter());
}

// A null monster, meaning nothing is chosen, resets all four properties to empty values instead of
// leaving the last monster on display.
void SkillTrainingSelectionProgressViewModel::ShowMonster(const Ptr<UserMountMonsterModel>& monster) {
    const Ptr<MountMonsterModel> master = monster ? monster->MountMonster() : nullptr;
    m_MountMonsterIcon.Set(master ? AssetPath::MonsterIcon::NameData(master->IconId) : AssetPath::AssetPathData{});
    m_MountType.Set(master ? master->MountType : MountType::None);
    m_MountMonsterElementType.Set(master ? master->ElementalType : ElementalType::None);
    m_MountMonsterGeneration.Set(master ? master->Grade : 0);
}

void SkillTrainingSelectionProgressViewModel::ShowSlot(const Ptr<PassiveSkillStatusModel>& slot) {
    m_AbilityRarity.Set(slot ? slot->Rarity : Rarity::Star0);
}

void SkillTrainingSelectionProgressViewModel::ShowCharacter(const Ptr<UserCharacterModel>& character) {
    const Ptr<CharacterModel> master = character ? character->PlayableCharacter()->Character() : nullptr;
    m_CharacterIcon.Set(master ? AssetPath::CharacterIcon::NameData(master->IconId) : AssetPath::AssetPathData{});
}

SkillTrainingViewModel::SkillTrainingViewModel() {
    // Setup refills these two objects through Get() rather than replacing them, so they must exist
    // before it runs.
    m_CharacterThumbnail.Set(Make<ThumbnailViewModel>());
    m_MountMonsterThumbnail.Set(Make<ThumbnailViewModel>());
}

void SkillTrainingViewModel::Setup(const Ptr<SelectableItem<UserSkillTrainingModel>>& item,
                                   const Ptr<ServerTime>& serverTime) {
    // A reused view model lets go of its former item first, otherwise that item's selection
    // changes would still switch this one.
    if (m_Model)
        m_Model->OnSelectChanged.Remove(this, &SkillTrainingViewModel::OnIsSelected);
    m_Model = item;
    const Ptr<UserSkillTrainingModel> training = item->Model;
    m_IsAvailable.Set(!training->IsTraining);
    m_IsTraining.Set(training->IsTraining);
    if (training->IsTraining) {
        if (const Ptr<UserCharacterModel> character = training->UserCharacter())
            m_CharacterThumbnail.Get()->Setup(character, ADDITIONAL_TEXT, /*isNew=*/false);
        if (const Ptr<UserMountMonsterModel> monster = training->UserMountMonster())
            m_MountMonsterThumbnail.Get()->Setup(monster, ADDITIONAL_TEXT);
        m_Rarity.Set(training->Rarity);
        m_EndAt.Set(training->EndAt);
        // The comparison is strict and made once per Setup: an end at second 100 is not completed
        // at server second 100 but is at 101. A training that ends while it is on display is
        // marked through the Complete event.
        m_IsCompleted.Set(training->EndAt < serverTime->Get());
    }
    item->OnSelectChanged.Add(this, &SkillTrainingViewModel::OnIsSelected);
    // The event covers changes only, so the present selection is copied here.
    m_IsSelected.Set(item->Selected());
}

} // namespace Velk
