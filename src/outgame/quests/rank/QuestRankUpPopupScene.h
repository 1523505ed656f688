#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// What the rank-up popup shows: the rank before and after, and whether it is the hard ranks'.
class QuestRankUpPopupParameter final : public Object {
public:
    int32_t beforeRank = 0;
    int32_t afterRank = 0;
    bool isHard = false;
    /// When the popup's layout is ready and begins to show.
    Action<> onCompleteShow;
    /// When the popup has closed.
    Action<> onComplete;
};

/// The popup that tells the player their quest rank went up; it closes on a tap.
class QuestRankUpPopupScene : public UIScene<QuestRankUpPopupParameter> {
public:
    using Parameter = QuestRankUpPopupParameter;
    GameSceneType GetGameSceneType() const override { return GameSceneType::Popup; }

protected:
    void StartImpl() override { VELK_PENDING("QuestRankUpPopupScene"); }

private:
    VELK_REFLECT(QuestRankUpPopupScene);
};

} // namespace Velk
