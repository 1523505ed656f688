/*
 * Builds a popup for the reward of a completed quest group from the server response. The scene
 * waits for its layout, creates the view model, picks one of two Setup overloads and binds the
 * result. Closing runs from the view model's action back to the scene, which then completes.
 */
#include "outgame/quests/result/QuestCompleteRewardDialogScene.h"

#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "assets/AssetPath.h"
#include "data/enemies/EnemyThumbnailModel.h"
#include "data/items/GeneralItemModel.h"
#include "net/endpoints/quests/CharacterQuestApis.h"
#include "outgame/lists/MountTypeExtension.h"
#include "outgame/thumbnails/GeneralItemModelExtensions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

namespace Velk {

VELK_REGISTER(QuestCompleteRewardDialogViewModel) {}
VELK_REGISTER(QuestCompleteRewardDialogScene) {}

void QuestCompleteRewardDialogViewModel::Setup(const QuestNewPopEnemyModel& enemy) {
    m_ReleaseInfoMessage.Set(enemy.Message);
    m_Detail.Set(enemy.Detail);
    const auto thumbnail = Make<ThumbnailViewModel>();
    // An enemy has no item rarity or limit break to show, so both are passed as default values;
    // the frame comes from its element instead.
    thumbnail->SetupThumbnail(AssetPath::MonsterIcon::NameData(enemy.IconId), Rarity{},
                              ElementToFrameType(enemy.ElementalType), enemy.ElementalType,
                              MountTypeExtension::ToWeaponType(enemy.MountType), ThumbnailLimitBreakType{});
    m_ReleaseInfoThumbnail.Set(thumbnail);
}

void QuestCompleteRewardDialogViewModel::Setup(const Ptr<GeneralItemModel>& item) {
    m_ReleaseInfoMessage.Set(TextHolder::SystemTxt(TextIdSystem::RewardItem));
    // A null item gives an empty name instead of being dereferenced.
    m_Detail.Set(item ? GeneralItemModelExtensions::GetName(*item) : std::string());
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->Setup(item, false);
    m_ReleaseInfoThumbnail.Set(thumbnail);
}

Routine QuestCompleteRewardDialogScene::OnCreateSceneImpl() {
    const Ptr<UIInstance> layout = UI()->Load(LAYOUT, false, DEFAULT_UI_PRIORITY);
    co_await WaitUntil([layout] { return layout->IsLoaded(); });
    m_ViewModel = Manage(Make<QuestCompleteRewardDialogViewModel>());
    if (const Ptr<CharacterQuestListResponse> response = Param()) {
        // An enemy wins when the response carries both, and the item is then not shown. With
        // neither, or with no response, the texts stay unset but the dialog still opens.
        if (response->NewPopEnemyAfterClear)
            m_ViewModel->Setup(*response->NewPopEnemyAfterClear);
        else if (response->CompleteReward)
            m_ViewModel->Setup(response->CompleteReward);
    }
    // Hooked up outside the reward checks, so the dialog can be closed even when there was nothing
    // to fill in.
    m_ViewModel->OnClickClose = {this, [this] { Complete(); }};
    layout->SetViewModel(m_ViewModel);
}

} // namespace Velk
