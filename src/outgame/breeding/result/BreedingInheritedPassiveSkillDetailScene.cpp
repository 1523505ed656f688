/*
 * Fills a popup with the abilities a born monster took over and those it did not. The scene copies
 * both lists out of the born result, hands them to the view model with the parents, then binds the
 * view model to the layout. A tap travels back from a frame through OnClickAbility to the scene,
 * which opens the detail.
 */
#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/breeding/BreedingRecords.h"
#include "data/skills/PassiveSkillRecords.h"
#include "outgame/breeding/result/BreedingInheritedPassiveSkillDetailViewModel.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

// Copies the pointers into a new vector, not the records behind them.
std::vector<Ptr<BreedingPassiveSkillResultModel>> ListOf(const WireArray<Ptr<BreedingPassiveSkillResultModel>>& list) {
    return {list.begin(), list.end()};
}

} // namespace

VELK_REGISTER(BreedingInheritedPassiveSkillDetailScene) {}
VELK_REGISTER(BreedingInheritedPassiveSkillDetailSceneParameter) {}

Routine BreedingInheritedPassiveSkillDetailScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<MountMonsterBornResultModel> born = param ? param->BornResult : nullptr;
    m_ViewModel = Manage(Make<BreedingInheritedPassiveSkillDetailViewModel>());
    // Without a parameter or a born result the lists are empty, so the popup still opens, with no
    // frames.
    m_ViewModel->Setup(born ? ListOf(born->LearnPassiveSkills) : std::vector<Ptr<BreedingPassiveSkillResultModel>>{},
                       born ? ListOf(born->NotLearnPassiveSkills) : std::vector<Ptr<BreedingPassiveSkillResultModel>>{},
                       param ? param->Parents : std::vector<Ptr<UserMountMonsterModel>>{});
    m_ViewModel->OnClickAbility.Add(this, [this](const Ptr<PassiveSkillStatusModel>& slot) {
        // An empty slot has no detail.
        if (slot && slot->HasPassiveSkill())
            OnClickPassiveSkill(slot);
    });
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
}

} // namespace Velk
