/*
 * Picks a layout by difficulty, plays the rank direction found in it and completes once that
 * reports its end; the opener's callback follows in the finish step.
 */
#include "outgame/quests/directions/QuestRankUnlockDirectionScene.h"

#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockRankDirection.h"

namespace Velk {

VELK_REGISTER(QuestRankUnlockDirectionParameter) {}
VELK_REGISTER(QuestRankUnlockDirectionScene) {}

Routine QuestRankUnlockDirectionScene::OnCreateSceneImpl() {
    const Ptr<Parameter> param = Param();
    // With no parameter the screen still plays, as rank 0 on Easy. Any difficulty but Hard takes
    // the rank layout.
    const QuestDifficulty difficulty = param ? param->Difficulty : QuestDifficulty::Easy;
    co_await LoadDirectionLayout(difficulty == QuestDifficulty::Hard ? DIFFICULTY_LAYOUT : RANK_LAYOUT);
    const Handle<UIUnlockRankDirection> direction = FindDirection<UIUnlockRankDirection>();
    EscapeOnlyOnTapOf(direction);
    if (direction)
        direction->Play(param ? param->Rank : 0, difficulty, {this, [this] { Complete(); }});
    else
        Complete();
}

void QuestRankUnlockDirectionScene::FinishImpl() {
    UnlockDirectionScene::FinishImpl();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
