#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "outgame/thumbnails/ThumbnailViewModel.h"

namespace Velk {

struct CharacterQuestListResponse;
struct GeneralItemModel;
struct QuestNewPopEnemyModel;

/// What a character quest group gives once all its quests are cleared: a new enemy in the field, or an item.
class QuestCompleteRewardDialogViewModel final : public VelkViewModel {
public:
    void Setup(const QuestNewPopEnemyModel& enemy);
    void Setup(const Ptr<GeneralItemModel>& item);
    void Close() { OnClickClose.Invoke(); }

    std::string ReleaseInfoMessage() const { return m_ReleaseInfoMessage.Get(); }
    std::string Detail() const { return m_Detail.Get(); }
    Ptr<ThumbnailViewModel> ReleaseInfoThumbnail() const { return m_ReleaseInfoThumbnail.Get(); }

    Action<> OnClickClose;

private:
    Property<std::string> m_ReleaseInfoMessage{this, "ReleaseInfoMessage"};
    Property<std::string> m_Detail{this, "Detail"};
    DisposableProperty<Ptr<ThumbnailViewModel>> m_ReleaseInfoThumbnail{this, "ReleaseInfoThumbnail"};
    EventMethod m_Close{this, "Close", &QuestCompleteRewardDialogViewModel::Close};
};

/// Shows a character quest group's completion reward, the released enemy before an item.
class QuestCompleteRewardDialogScene : public UIScene<CharacterQuestListResponse> {
public:
    static constexpr const char* LAYOUT = "New/Quest/DialogBase_W788_H405_CharacterQuestCompleteReward";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    /// None before the dialog is set up.
    const Ptr<QuestCompleteRewardDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    Routine OnCreateSceneImpl() override;

private:
    VELK_REFLECT(QuestCompleteRewardDialogScene);

    Ptr<QuestCompleteRewardDialogViewModel> m_ViewModel;
};

} // namespace Velk
