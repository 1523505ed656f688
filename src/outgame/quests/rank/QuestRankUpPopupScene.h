#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

class UIQuestRankUpPopup;

/// What the rank-up popup shows: the rank before and after, and whether it is the hard ranks'.
class QuestRankUpPopupParameter final : public Object {
public:
    int32_t beforeRank = 0;
    int32_t afterRank = 0;
    bool isHard = false;
    /// The popup is a step of a running UI tutorial.
    bool isTutorial = false;
    /// When the popup's layout is ready and begins to show.
    Action<> onCompleteShow;
    /// When the popup has closed.
    Action<> onComplete;
};

/// The popup that tells the player their quest rank went up; it closes on a tap.
class QuestRankUpPopupScene : public UIScene<QuestRankUpPopupParameter> {
public:
    using Parameter = QuestRankUpPopupParameter;
    static constexpr const char* LAYOUT = "New/InGameMain/Dungeon/New/UIRankUp";
    static constexpr const char* HARD_LAYOUT = "New/InGameMain/Dungeon/New/UIRankUpDifficulty";

    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }
    UIBGConfig GetUIBGConfig() const override { return UIBGConfig::PATTERN; }

protected:
    Routine OnCreateSceneImpl() override;
    void OnCompleteDestroyScene() override;

private:
    VELK_REFLECT(QuestRankUpPopupScene);

    void OnTap();
    bool IsTutorialStep() const;

    Handle<UIQuestRankUpPopup> m_UI;
};

} // namespace Velk
