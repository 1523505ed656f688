/*
 * Builds the popups that open over the pause menu. Each loads its layout, waits for it, fills a
 * managed view model from the InGamePause given as the scene's parameter, and completes once the
 * view model reports the closing click. The skill and ability popups share one routine and differ
 * only in the flag their constructors pass to the base.
 */
#include "ingame/pause/InGamePausePopups.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "ingame/pause/DungeonMenuPartySkill.h"
#include "ingame/pause/InGamePause.h"
#include "ingame/popups/DropItemGetters.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"

namespace Velk {

VELK_REGISTER(InGamePauseItemPopupScene) {}
VELK_REGISTER(InGamePauseSkillPopupScene) {}
VELK_REGISTER(InGamePauseAbilityPopupScene) {}

namespace {

constexpr int ITEM_LAYOUT_PRIORITY = -1;
constexpr int PARTY_LAYOUT_PRIORITY = 50;
/// The party popups open on no unit in particular.
constexpr int32_t NO_UNIT = -1;

} // namespace

Routine InGamePauseItemPopupScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(PrefabPath, ITEM_LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<QuestResultRewardViewModel>());
    // Without a parameter the view model stays unfilled, but the popup still opens and can be
    // closed.
    if (const Ptr<InGamePause> pause = Param())
        viewModel->Setup(pause->ObtainItem().GetDropMountMonster(),
                         IDropItemGetterExtension::GetPackedItems(pause->ObtainItem()));
    viewModel->onNext.Add(this, [this] { Complete(); });
    layout->SetViewModel(viewModel);
}

Routine InGamePausePartyPopupScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(PrefabPath, PARTY_LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    const auto viewModel = Manage(Make<DungeonMenuPartySkillViewModel>());
    // NO_UNIT is passed instead of the unit kept by the menu's party tab.
    if (const Ptr<InGamePause> pause = Param())
        viewModel->Setup(pause->CurrentParty(), m_IsSkillView, NO_UNIT);
    viewModel->OnClickClose.Add(this, [this] { Close(); });
    layout->SetViewModel(viewModel);
}

} // namespace Velk
