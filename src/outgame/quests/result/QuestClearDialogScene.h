#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"
#include "app/scenes/UIScene.h"
#include "app/sceneui/UIWindowBase.h"
#include "data/RecordsFwd.h"

namespace Velk {

class ThumbnailViewModel;
class UIEffectController;
class UISimpleTextPopup;

/// The quest's name, the money and experience that its clear gave, and its other rewards.
class QuestClearDialogViewModel final : public VelkViewModel {
public:
    /// Experience and money of both the first-clear and the other rewards count into one number each; boss drops
    /// do not show. None gives nothing.
    void Setup(std::string questName, const Ptr<QuestRewardModel>& reward);
    void UpdateRewards(const std::vector<Ptr<GeneralItemModel>>& items);

    std::string QuestName() const { return m_QuestName.Get(); }
    int32_t Money() const { return m_Money.Get(); }
    int32_t Exp() const { return m_Exp.Get(); }
    const Collection<ThumbnailViewModel>& RewardThumbnail() const { return m_RewardThumbnail; }

private:
    Property<std::string> m_QuestName{this, "QuestName"};
    Property<int32_t> m_Money{this, "Money"};
    Property<int32_t> m_Exp{this, "Exp"};
    DisposableCollection<ThumbnailViewModel> m_RewardThumbnail{this, "RewardThumbnail"};
};

/// What the quest clear dialog opens with.
class QuestClearDialogSceneParam final : public Object {
public:
    QuestClearDialogSceneParam() = default;
    QuestClearDialogSceneParam(std::string questName, Ptr<QuestRewardModel> questRewardModel, Action<> onFinish)
        : questName(std::move(questName)), questRewardModel(std::move(questRewardModel)),
          onFinish(std::move(onFinish)) {}

    std::string questName;
    Ptr<QuestRewardModel> questRewardModel;
    /// As the dialog starts to close.
    Action<> onFinish;
};

/// A plain clear announcement over the paused game: the quest's name, its money, experience and rewards.
class QuestClearDialogScene : public UIScene<QuestClearDialogSceneParam> {
public:
    using SceneParam = QuestClearDialogSceneParam;

    static constexpr const char* LAYOUT = "New/Quest/UIQuestClearDialog";
    static constexpr int LAYOUT_PRIORITY = 50;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }
    const Ptr<QuestClearDialogViewModel>& ViewModel() const { return m_ViewModel; }

protected:
    void StartImpl() override;
    Routine OnCreateSceneImpl() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(QuestClearDialogScene);

    Ptr<QuestClearDialogViewModel> m_ViewModel;
    bool m_IsPaused = false;
};

/// The clear announcement's window: its jingle, its banner and its effect; its close ends the dialog.
class UIQuestClearDialog : public UIWindowBase {
public:
    static constexpr int32_t CLEAR_JINGLE = 3000009;

    void StartShow(const Action<>& onComplete);
    void OnClose() { Close(); }

private:
    VELK_REFLECT(UIQuestClearDialog);

    Handle<UISimpleTextPopup> m_ShowPopup;
    Handle<UIEffectController> m_EffectController;
};

} // namespace Velk
