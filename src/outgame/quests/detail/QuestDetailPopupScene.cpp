/*
 * Builds the popup that explains a quest or a field. Its parameter comes in two forms, the
 * server's detail with an optional quest or enemy groups with items, and OnCreateSceneImpl picks
 * the view model's Setup by whether the detail is set.
 */
#include "outgame/quests/detail/QuestDetailPopupScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "outgame/quests/detail/QuestDetailPopupViewModel.h"

namespace Velk {

VELK_REGISTER(QuestDetailPopupSceneParam) {}
VELK_REGISTER(QuestDetailPopupScene) {}

QuestDetailPopupSceneParam::QuestDetailPopupSceneParam(Ptr<QuestDetailResponse> questDetail, bool isFreeWalk,
                                                       Ptr<QuestModel> quest)
    : QuestDetail(std::move(questDetail)), IsFreeWalk(isFreeWalk), Quest(std::move(quest)) {}

QuestDetailPopupSceneParam::QuestDetailPopupSceneParam(std::vector<Ptr<PopEnemyListModel>> enemyGroups,
                                                       std::vector<Ptr<QuestObtainGeneralItemInfo>> items,
                                                       bool isFreeWalk)
    : IsFreeWalk(isFreeWalk), EnemyThumbnailModels(std::move(enemyGroups)), DataSetModel(std::move(items)) {}

Routine QuestDetailPopupScene::OnCreateSceneImpl() {
    const Ptr<SceneParam> param = Param();
    const bool isFreeWalk = param && param->IsFreeWalk;
    // The layout follows IsFreeWalk alone, not which form of the parameter was made. Without a
    // parameter the quest layout opens on a view model that was never set up.
    const Ptr<UIInstance> layout = UI()->Load(isFreeWalk ? FIELD_LAYOUT : QUEST_LAYOUT, false, LAYOUT_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<QuestDetailPopupViewModel>());
    if (param && param->QuestDetail)
        m_ViewModel->Setup(param->QuestDetail, param->Quest);
    else if (param)
        m_ViewModel->Setup(param->EnemyThumbnailModels, param->DataSetModel);
    m_ViewModel->OnClickClose.Add(this, [this] { Close(); });
    // Handed over last, so the layout receives a view model that already has its values and close
    // handler.
    layout->SetViewModel(m_ViewModel);
}

} // namespace Velk
