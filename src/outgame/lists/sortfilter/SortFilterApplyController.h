#pragma once

#include "framework/scene/GameSceneManagerComponent.h"

namespace Velk {

class IHasSortFilterApplyCollection;

/// Keeps the sort and filter settings of the list screens over the scene stack's transitions: the first visit of a
/// list key stores its defaults, a list screen gets its director and applies its settings once it has opened and again
/// when the sort-and-filter dialog over it closes, and its settings are stored when an exit closes it.
class SortFilterApplyController final : public SceneManagement::GameSceneManagerComponent {
public:
    using GameScene = SceneManagement::GameScene;
    using GameSceneList = SceneManagement::GameSceneList;

    Routine OnStartPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) override;
    Routine OnFinishPushTransition(Ptr<GameScene> nextScene, Ptr<GameScene> lastScene) override;
    Routine OnStartChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnFinishChangeTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;
    Routine OnStartExitTransition(Ptr<GameScene> nextScene, GameSceneList lastScenes) override;

private:
    static void AutoDefaultSave(const Ptr<GameScene>& scene);
    static void AutoApplySort(const Ptr<GameScene>& scene);
    static void SaveClosing(const GameSceneList& lastScenes);
};

} // namespace Velk
