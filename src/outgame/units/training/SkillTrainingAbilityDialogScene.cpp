/*
 * Fills a popup with the skills one trainer could teach a slot of a given rarity, next to the
 * price of that slot and the player's money. StartImpl filters the trainer's records through
 * Fitting, hands the result to the view model and subscribes to its taps before the layout is
 * loaded. A tap goes from the view model's ClickAbility to the scene's OnClickAbility, which
 * filters again and opens the detail of the tapped skill.
 */
#include "outgame/units/training/SkillTrainingAbilityDialogScene.h"

#include "app/sceneui/UIInstance.h"
#include "data/account/UserAttributeModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/UserManager.h"
#include "data/skills/SkillTrainingRecords.h"
#include "outgame/units/training/SkillTraining.h"

namespace Velk {
namespace {

constexpr const char* ADDITIONAL_TEXT = "-";
constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(SkillTrainingAvailableAbilityDialogViewModel) {}
VELK_REGISTER(SkillTrainingAbilityDialogSceneParameter) {}
VELK_REGISTER(SkillTrainingAbilityDialogScene) {}

SkillTrainingAvailableAbilityDialogViewModel::SkillTrainingAvailableAbilityDialogViewModel() {
    m_Thumbnail.Set(Make<ThumbnailViewModel>());
    m_AvailableAbility.Set(Make<CharacterAbilityListViewModel>());
}

void SkillTrainingAvailableAbilityDialogViewModel::Setup(const Ptr<UserCharacterModel>& character,
                                                         const std::vector<Ptr<PassiveSkillTrainingModel>>& fitting,
                                                         int32_t requiredMoney, int32_t currentMoney) {
    // Without a character the thumbnail stays as the constructor made it; Fitting returns an empty
    // list in that case too.
    if (character)
        m_Thumbnail.Get()->Setup(character, ADDITIONAL_TEXT, /*isNew=*/false);
    m_AvailableAbility.Get()->Setup(fitting);
    m_RequiredMoney.Set(requiredMoney);
    m_CurrentMoney.Set(currentMoney);
}

void SkillTrainingAvailableAbilityDialogViewModel::ClickAbility(const Ptr<AbilityCharacterTrainingViewModel>& item) {
    // A null item and an item whose model is of another type both end as null here, so listeners
    // only ever receive a real record.
    if (const Ptr<PassiveSkillTrainingModel> training =
            item ? item->GetModel().As<PassiveSkillTrainingModel>() : nullptr)
        OnClickAbility(training);
}

std::vector<Ptr<PassiveSkillTrainingModel>> SkillTrainingAbilityDialogScene::Fitting(const Parameter& parameter) {
    std::vector<Ptr<PassiveSkillTrainingModel>> fitting;
    const Ptr<UserMountMonsterModel> monster = parameter.Training()->TrainUserMountMonster();
    if (!monster || !parameter.UserCharacter())
        return fitting;
    // Rarity and mount type are passed explicitly, because the slot asked about comes from the
    // parameter and need not be the one selected in the training.
    const MountType mountType = monster->MountMonster()->MountType;
    for (const Ptr<PassiveSkillTrainingModel>& record : parameter.UserCharacter()->TrainablePassiveSkillModels())
        if (SkillTraining::CanTrain(record, parameter.SlotRarity(), mountType))
            fitting.push_back(record);
    return fitting;
}

void SkillTrainingAbilityDialogScene::StartImpl() {
    const Ptr<Parameter> param = Param();
    // With no user or no attribute record the dialog still opens and shows 0 as the current money.
    const Ptr<UserAttributeModel> attribute = UserManager::HasMy() ? UserManager::I()->My()->Attribute() : nullptr;
    m_ViewModel = Manage(Make<SkillTrainingAvailableAbilityDialogViewModel>());
    m_ViewModel->Setup(param->UserCharacter(), Fitting(*param), param->Training()->GetCost(param->SlotRarity()),
                       attribute ? attribute->Money : 0);
    m_ViewModel->OnClickAbility.Add(this, &SkillTrainingAbilityDialogScene::OnClickAbility);
    UI()->Load(LAYOUT, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
}

void SkillTrainingAbilityDialogScene::OnClickAbility(const Ptr<PassiveSkillTrainingModel>& tapped) {
    // The list is filtered anew from the same parameter, so the index refers to the group that the
    // dialog shows and not to all of the trainer's records.
    const auto [skills, index] = SkillTraining::SkillsForDetail(Fitting(*Param()), tapped);
    ShowPassiveSkillDetail(skills, index);
}

} // namespace Velk
