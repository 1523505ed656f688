/*
 * Fills and opens the dialog that lists the steps of a character's flick skill. The scene makes
 * the view model, binds it to the loaded layout and passes it the character from Param(). The view
 * model then reads the rarity's step levels from UpgradeCharacterDataCalculator and builds one
 * frame for each.
 */
#include "outgame/upgrade/UpgradeCharacterFilickSkillStepDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/characters/CharacterGrowthRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/skills/PlayerSkillRecords.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "outgame/units/skills/SkillFrameViewModel.h"
#include "outgame/upgrade/UpgradeCharacterDataCalculator.h"

namespace Velk {

VELK_REGISTER(UpgradeFlickSkillDetailFrameViewModel) {}
VELK_REGISTER(CharacterFlickSkillUpgradeStepViewModel) {}
VELK_REGISTER(UpgradeCharacterFilickSkillStepDialogScene) {}

void UpgradeFlickSkillDetailFrameViewModel::Setup(int32_t requireCharaLevel, int32_t stepLevel, bool isMax,
                                                  bool isUpgraded, bool isNextStep) {
    m_RequireCharaLevel.Set(requireCharaLevel);
    m_StepLevel.Set(stepLevel);
    m_IsMaxStep.Set(isMax);
    m_IsUpgraded.Set(isUpgraded);
    m_IsNextStep.Set(isNextStep);
}

Ptr<SkillFrameViewModel> CharacterFlickSkillUpgradeStepViewModel::FlickSkill() const {
    return m_FlickSkill.Get().As<SkillFrameViewModel>();
}

// Clears the steps first, so a repeated call doesn't append to the old list. A null character
// leaves the list empty and the thumbnail and skill frame as they were.
void CharacterFlickSkillUpgradeStepViewModel::Setup(const Ptr<UserCharacterModel>& character) {
    m_Steps.Clear();
    if (!character)
        return;
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(character, std::to_string(character->Level), false);
    m_Thumbnail.Set(thumbnail);
    const Ptr<PlayableCharacterModel> playable = character->PlayableCharacter();
    if (const Ptr<PlayerSkillModel> skill = playable ? playable->PlayerSkill() : nullptr) {
        const auto frame = Make<SkillFrameViewModel>();
        frame->Setup(*skill, character->PlayerSkillLevel, 0);
        m_FlickSkill.Set(frame);
    }
    const Ptr<CharacterRarityDependenceModel> row =
        playable ? UpgradeCharacterDataCalculator().GetRarityDependence(playable->Rarity) : nullptr;
    if (!row)
        return;
    const auto& steps = row->PlayerSkillLevelUpLevels;
    // Step 0 leads to the level after the default one. With default level 1, step levels 10, 20
    // and 30 and a character at level 20, the frames show skill levels 2, 3 and 4; the first two
    // count as upgraded and the third as the maximum.
    for (size_t step = 0; step < steps.size(); ++step) {
        const auto frame = Make<UpgradeFlickSkillDetailFrameViewModel>();
        frame->Setup(steps[step], playable->DefaultPlayerSkillLevel + static_cast<int32_t>(step) + 1,
                     step + 1 == steps.size(), character->Level >= steps[step], false);
        m_Steps.Add(frame);
    }
}

// The close handler is what ends this dialog: the view model only raises OnClickClose, and
// Complete() is called here.
void UpgradeCharacterFilickSkillStepDialogScene::StartImpl() {
    m_ViewModel = Manage(Make<CharacterFlickSkillUpgradeStepViewModel>());
    UI()->Load(PATH, false, LAYOUT_PRIORITY)->SetViewModel(m_ViewModel);
    m_ViewModel->OnClickClose.Add(this, [this] { Complete(); });
    m_ViewModel->Setup(Param());
}

} // namespace Velk
