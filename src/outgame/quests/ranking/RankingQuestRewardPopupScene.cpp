/*
 * Shows a single reward in a popup that closes on a tap. The scene builds the view model and loads
 * the layout and its effects, and only when creation is complete does it activate the model, which
 * starts the effect and lets taps through. An accepted tap raises onClose, which completes the
 * scene, and the parameter's OnComplete is called after the scene is destroyed.
 */
#include "outgame/quests/ranking/RankingQuestRewardPopupScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/windows/SceneUIEffectLoader.h"
#include "data/items/GeneralItemModel.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"
#include "presentation/sound/SoundManager.h"

namespace Velk {
namespace {

constexpr int LAYOUT_PRIORITY = 50;

} // namespace

VELK_REGISTER(RankingQuestRewardPopupParameter) {}
VELK_REGISTER(RankingQuestRewardPopupScene) {}

void RankingQuestRewardViewModel::Setup(const Ptr<GeneralItemModel>& reward) {
    const auto thumbnail = Make<ThumbnailViewModel>();
    if (reward) {
        thumbnail->Setup(reward, false);
        m_RewardItemName.Set(GeneralItemModelExtensions::GetName(*reward));
    } else {
        // A null reward still gets a thumbnail, the undefined one, while the name stays unset.
        thumbnail->SetupUndefined();
    }
    m_RewardItemThumbnail.Set(thumbnail);
}

void RankingQuestRewardViewModel::Activate() {
    m_RewardEffect.Set(true);
    m_TapButtonActivated.Set(true);
}

void RankingQuestRewardViewModel::TapScreen() {
    if (!m_TapButtonActivated.Get())
        return;
    // Cleared before onClose is raised, so a second tap cannot close the popup twice.
    m_TapButtonActivated.Set(false);
    onClose.Invoke();
}

Routine RankingQuestRewardPopupScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<RankingQuestRewardViewModel>());
    m_ViewModel->Setup(param ? param->Model : nullptr);
    m_ViewModel->onClose.Add(this, [this] { Complete(); });
    layout->SetViewModel(m_ViewModel);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_EffectLoader = Make<SceneUIEffectLoader>();
    // The effects are loaded from the layout, so this has to follow the wait for it.
    co_await m_EffectLoader->Load(layout);
}

void RankingQuestRewardPopupScene::OnCompleteCreateScene() {
    UIScene::OnCompleteCreateScene();
    // Taps before this point are ignored, as the flag that TapScreen checks is first set here.
    m_ViewModel->Activate();
    SoundManager::PlaySEforUX(SHOW_SE);
}

void RankingQuestRewardPopupScene::FinishImpl() {
    // The loader is null if the scene finishes before it was made. Taking it out of the member
    // means that a repeated call disposes nothing twice.
    if (m_EffectLoader)
        std::exchange(m_EffectLoader, nullptr)->Dispose();
}

void RankingQuestRewardPopupScene::OnCompleteDestroyScene() {
    UIScene::OnCompleteDestroyScene();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
