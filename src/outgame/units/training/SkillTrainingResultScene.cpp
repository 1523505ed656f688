/*
 * Shows the learned skill in a popup whose layout depends on the slot's rarity. StartImpl builds
 * the view model with the icon effect stopped and hides the pad's mouse cursor; once the scene is
 * fully created, the effect starts and closing is allowed. A tap and the back key both end in
 * Escape, and FinishImpl brings the cursor back.
 */
#include "outgame/units/training/SkillTrainingResultScene.h"

#include "app/input/pad/UIPadInput.h"
#include "app/input/pad/UIPadInputController.h"
#include "app/sceneui/UIInstance.h"
#include "outgame/units/training/SkillTrainingViewModels.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

struct RankLayout {
    Rarity rarity;
    const char* name;
};
/// Any other rarity is ranked D.
constexpr RankLayout RANK_LAYOUTS[] = {
    {Rarity::Star5, "UITeachingILearnedLabelS"},
    {Rarity::Star4, "UITeachingILearnedLabelA"},
    {Rarity::Star3, "UITeachingILearnedLabelB"},
    {Rarity::Star2, "UITeachingILearnedLabelC"},
};
constexpr const char* LOWEST_RANK_LAYOUT = "UITeachingILearnedLabelD";

} // namespace

VELK_REGISTER(SkillTrainingResultViewModel) {}
VELK_REGISTER(SkillTrainingResultScene) {}

// Created with the view model, so Setup and the effect calls have an ability to work on from the
// start.
SkillTrainingResultViewModel::SkillTrainingResultViewModel() {
    m_Ability.Set(Make<SkillTrainingTrainedAbilityViewModel>());
}

void SkillTrainingResultViewModel::Setup(const Ptr<PassiveSkillStatusModel>& slot) {
    m_Ability.Get()->Setup(slot);
}

void SkillTrainingResultViewModel::PlayIconEffect() {
    m_Ability.Get()->PlayIconEffect();
}

void SkillTrainingResultViewModel::StopIconEffect() {
    m_Ability.Get()->StopIconEffect();
}

// Star5 gives LAYOUT_FOLDER followed by "UITeachingILearnedLabelS"; Star0 matches no row and falls
// through to the D layout.
std::string SkillTrainingResultScene::LayoutName(Rarity rarity) {
    for (const RankLayout& rank : RANK_LAYOUTS)
        if (rank.rarity == rarity)
            return std::string(LAYOUT_FOLDER) + rank.name;
    return std::string(LAYOUT_FOLDER) + LOWEST_RANK_LAYOUT;
}

void SkillTrainingResultScene::StartImpl() {
    const Ptr<PassiveSkillStatusModel> slot = Param();
    m_ViewModel = Manage(Make<SkillTrainingResultViewModel>());
    m_ViewModel->Setup(slot);
    m_ViewModel->StopIconEffect();
    m_ViewModel->OnClick.Add(this, &SkillTrainingResultScene::Close);
    // A missing slot is treated as Star0 and so opens the D layout.
    UI()->Load(LayoutName(slot ? slot->Rarity : Rarity::Star0), /*isABLoad=*/false, LAYOUT_PRIORITY)
        ->SetViewModel(m_ViewModel);
    m_PadInputController = UIPadInputController::Find();
    if (m_PadInputController)
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->HideMouseCursor();
}

void SkillTrainingResultScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    m_ViewModel->PlayIconEffect();
    // Until this is set, taps and the back key are swallowed, so the popup cannot be closed while
    // it is still opening.
    m_CanEnd = true;
}

bool SkillTrainingResultScene::Escape() {
    if (m_CanEnd) {
        m_ViewModel->StopIconEffect();
        Complete();
        // Cleared so that further taps during closing do not complete the scene again.
        m_CanEnd = false;
    }
    // The back key never reaches the screens below while the popup is open.
    return true;
}

void SkillTrainingResultScene::FinishImpl() {
    if (m_PadInputController)
        if (const Handle<UIPadInput> pad = m_PadInputController->GetUIPadInput())
            pad->ShowMouseCursor();
}

} // namespace Velk
