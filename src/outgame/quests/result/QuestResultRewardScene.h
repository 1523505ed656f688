#pragma once

#include "app/scenes/UIScene.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"

#include <deque>

namespace Velk {

class QuestResultReward;
class SceneUIEffectLoader;
class SoundHolder;
class UIInstance;
class UIPadInputController;
struct QuestModel;

/// What the reward screen opens with.
class QuestResultRewardParameter final : public Object {
public:
    Ptr<QuestResultReward> reward;
    Action<> m_OnShowBackground;
    Action<> m_OnStartShow;

    void OnShowBackground(Action<> callback) { m_OnShowBackground = std::move(callback); }
    void InvokeOnShowBackground() const { m_OnShowBackground(); }
    void OnStartShow(Action<> callback) { m_OnStartShow = std::move(callback); }
    void InvokeOnStartShow() const { m_OnStartShow(); }
};

/// The screen read at the end of a quest: the clear banner, then the rewards and what else the quest brought, one
/// state after another, each footer tap moving on; its way out goes through the result screen below.
class QuestResultRewardScene : public UIScene<QuestResultRewardParameter> {
public:
    using Parameter = QuestResultRewardParameter;

    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/DungeonResult_New";
    static constexpr int LAYOUT_PRIORITY = 50;
    /// The ranking result's best-time update, preloaded for a ranking quest.
    static constexpr int32_t SE_UPDATE_BEST_TIME = 1010017;

    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::NONE; }
    bool HideUIOnPause() const override { return false; }
    bool IsEnableEscape() const override { return false; }

    /// The states still to show, built once from the snapshot.
    static std::deque<QuestResultRewardState> SetupStateQueue(const QuestResultReward& reward);
    /// The footer's button for the state about to be shown, with `queue` still holding it.
    static QuestResultRewardButtonType FooterButtonType(const std::deque<QuestResultRewardState>& queue,
                                                        bool isRankingQuest, QuestResultRewardButtonType current);

    const Ptr<QuestResultRewardViewModel>& ViewModel() const { return m_ViewModel; }
    QuestResultRewardState ShownState() const { return m_StateModel->GetValue(); }
    QuestResultRewardButtonType ButtonType() const { return m_ButtonTypeModel->GetValue(); }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;

private:
    VELK_REFLECT(QuestResultRewardScene);

    void OnNext();
    void LockWhile(const std::function<void(Action<>)>& open);
    void OnCompleteShowRewardItems();
    void OnCompleteShowRankingQuestResult();
    void OpenNextQuestMenu(const Ptr<QuestModel>& quest);
    void OnBackHome();
    void OnDepartureQuest();
    void OnRetryRankingQuest();
    void OnCompleteShowTransition();
    void InitializePadInput();
    Routine PreloadRankingSounds();
    bool NextQueuedIs(std::initializer_list<QuestResultRewardState> states) const;

    Ptr<SimpleModel<QuestResultRewardState>> m_StateModel = Make<SimpleModel<QuestResultRewardState>>();
    Ptr<SimpleModel<QuestResultRewardButtonType>> m_ButtonTypeModel = Make<SimpleModel<QuestResultRewardButtonType>>();
    Ptr<QuestResultRewardViewModel> m_ViewModel;
    Ptr<UIInstance> m_Layout;
    bool m_IsStateChangeLocked = false;
    bool m_HasShownRewardItems = false;
    bool m_HasShownRankingResult = false;
    std::deque<QuestResultRewardState> m_StateQueue;
    Ptr<SceneUIEffectLoader> m_EffectLoader;
    std::vector<Ptr<SoundHolder>> m_SoundHolderList;
    Ptr<UIPadInputController> m_PadInputController;
};

} // namespace Velk
