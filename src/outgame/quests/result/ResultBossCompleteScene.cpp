/*
 * Fills a popup's view model with one reward thumbnail and a thumbnail for each boss it is given,
 * then binds it to the layout. The layout's next button ends in onNext, which completes the scene,
 * and the parameter's onFinish is called as the scene starts to be destroyed.
 */
#include "outgame/quests/result/ResultBossCompleteScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "outgame/quests/result/RewardPopupScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

VELK_REGISTER(ResultBossCompleteSceneParam) {
    VELK_FIELDS(reward, bossMonsters);
}

VELK_REGISTER(ResultBossCompleteScene) {}

BossCompleteRewardPopViewModel::BossCompleteRewardPopViewModel() {
    m_RewardThumbnail.Set(Make<ThumbnailViewModel>());
}

Ptr<ThumbnailViewModel> BossCompleteRewardPopViewModel::RewardThumbnail() const {
    return m_RewardThumbnail.Get();
}

void BossCompleteRewardPopViewModel::Setup(const Ptr<GeneralItemModel>& reward,
                                           const std::vector<Ptr<EnemyThumbnailModel>>& bosses) {
    // Without a reward the thumbnail made in the constructor stays in place, so RewardThumbnail
    // still has a view model to give.
    if (reward)
        m_RewardThumbnail.Get()->Setup(reward, /*isPossessionLabel=*/false);
    // Cleared first so that a second Setup replaces the bosses instead of adding to them.
    m_BossMonsters.Clear();
    for (const Ptr<EnemyThumbnailModel>& boss : bosses) {
        if (!boss)
            continue;
        // This changes the caller's model itself, not a copy, and has to come before the thumbnail
        // is set up from it.
        boss->IsBoss = false;
        const auto thumbnail = Make<ThumbnailViewModel>();
        thumbnail->Setup(boss, /*monsterDictionaryView=*/false);
        m_BossMonsters.Add(thumbnail);
    }
}

Routine ResultBossCompleteScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, LAYOUT_PRIORITY);
    m_ViewModel = Manage(Make<BossCompleteRewardPopViewModel>());
    if (const Ptr<ResultBossCompleteSceneParam> param = Param())
        m_ViewModel->Setup(param->reward, param->bossMonsters);
    m_ViewModel->onNext = {this, [this] { Complete(); }};
    layout->SetViewModel(m_ViewModel);
    layout->Setup<UIRewardPopup>({});
    co_return;
}

void ResultBossCompleteScene::OnStartDestroyScene() {
    UIScene::OnStartDestroyScene();
    if (const Ptr<ResultBossCompleteSceneParam> param = Param())
        param->onFinish();
}

} // namespace Velk
