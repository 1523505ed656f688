#pragma once

#include "app/scenes/UIScene.h"
#include "data/RecordsFwd.h"
#include "outgame/quests/result/QuestResultRewardViewModel.h"

namespace Velk {

class UIInstance;
struct QuestRewardInfo;

/// What the story quest's clear screen opens with.
class ScenarioQuestClearDialogSceneParam final : public Object {
public:
    ScenarioQuestClearDialogSceneParam(std::string questName, Ptr<QuestRewardModel> questRewardModel, Action<> onFinish,
                                       Action<> onFadeIn)
        : questName(std::move(questName)), questRewardModel(std::move(questRewardModel)), onFinish(std::move(onFinish)),
          onFadeIn(std::move(onFadeIn)) {}

    std::string questName;
    /// None when the quest gave nothing.
    Ptr<QuestRewardModel> questRewardModel;
    Ptr<UserCurrentQuestModel> userCurrentQuest;
    /// When the screen starts to close.
    Action<> onFinish;
    /// When its fade-in has ended.
    Action<> onFadeIn;
};

/// The clear screen of a story quest, which the in-game scene opens once the quest's episode has been watched: it
/// fades in, plays the clear banner, lists the rewards and closes on the next tap, asking the screen below to
/// refresh.
class ScenarioQuestClearDialogScene : public UIScene<ScenarioQuestClearDialogSceneParam> {
public:
    using SceneParam = ScenarioQuestClearDialogSceneParam;

    static constexpr const char* LAYOUT = "New/Quest/ScenarioResult";
    static constexpr const char* LAYOUT_NO_ITEM = "New/Quest/ScenarioResult_NoItem";
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr float FADE_IN_TIME = 0.5f;
    /// What the screen completes with, for the list below to refresh.
    static constexpr const char* REQUEST_UPDATE = "RequestUpdate";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }
    bool HideUIOnPause() const override { return false; }
    bool IsEnableEscape() const override { return false; }

    /// The first-clear rewards, marked, then the others, in the record's order.
    static std::vector<Ptr<QuestRewardInfo>> RewardEntries(const Ptr<QuestRewardModel>& reward);
    /// The item layout when an entry is neither experience nor money.
    static const char* LayoutFor(const std::vector<Ptr<QuestRewardInfo>>& entries);

    QuestResultRewardState ShownState() const { return m_StateModel->GetValue(); }
    const std::string& LayoutPath() const { return m_LayoutPath; }
    /// Closes, unless the opening direction still runs.
    bool UpdateClose();
    /// The rank-up popup over this screen, from the current quest's rank.
    void ShowRankup();

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteCreateScene() override;
    void OnStartDestroyScene() override;
    bool Escape() override { return IsActive() && UpdateClose(); }

private:
    VELK_REFLECT(ScenarioQuestClearDialogScene);
    void OnNext();

    Ptr<SimpleModel<QuestResultRewardState>> m_StateModel = Make<SimpleModel<QuestResultRewardState>>();
    Ptr<SimpleModel<QuestResultRewardButtonType>> m_ButtonTypeModel = Make<SimpleModel<QuestResultRewardButtonType>>();
    Ptr<QuestResultRewardViewModel> m_ResultViewModel;
    Ptr<UIInstance> m_Layout;
    std::string m_LayoutPath;
    bool m_IsDirection = false;
};

} // namespace Velk
