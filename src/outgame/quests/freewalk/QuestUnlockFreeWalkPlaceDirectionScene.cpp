/*
 * Plays the announcement of a newly opened place on a loaded layout and completes when that
 * direction calls back, or at once when the layout holds none. Finishing then informs the opener.
 */
#include "outgame/quests/freewalk/QuestUnlockFreeWalkPlaceDirectionScene.h"

#include "engine/scene/SceneObject.h"
#include "outgame/quests/directions/UIUnlockRankDirection.h"

namespace Velk {

VELK_REGISTER(QuestUnlockFreeWalkPlaceDirectionParameter) {}
VELK_REGISTER(QuestUnlockFreeWalkPlaceDirectionScene) {}

Routine QuestUnlockFreeWalkPlaceDirectionScene::OnCreateSceneImpl() {
    co_await LoadDirectionLayout(LAYOUT);
    const Handle<UIUnlockRankDirection> direction = FindDirection<UIUnlockRankDirection>();
    EscapeOnlyOnTapOf(direction);
    const Ptr<Parameter> param = Param();
    if (direction)
        direction->PlayNewFleeWalkPlace(param ? param->Name : std::string(), {this, [this] { Complete(); }});
    else
        Complete();
}

// The base class finishes first, so the opener's callback runs after that work.
void QuestUnlockFreeWalkPlaceDirectionScene::FinishImpl() {
    UnlockDirectionScene::FinishImpl();
    if (const Ptr<Parameter> param = Param())
        param->OnComplete.Invoke();
}

} // namespace Velk
