#pragma once

#include "engine/core/Routine.h"

namespace Nivora::SceneManagement {

class GameScene;

/// The scenes that a transition removes, top first. They stay readable after they are destroyed.
using GameSceneList = std::vector<Ptr<GameScene>>;

/// Takes part in every transition of the scene stack. At each point the components run one after another, in the
/// order in which they were added. A scene argument is none where the stack is, or becomes, empty.
class GameSceneManagerComponent : public Object {
public:
    /// Before the scene's own OnPrepare, and before its transition starts.
    virtual void OnPrepareScene(const Ptr<GameScene>& /*scene*/) {}

    virtual Routine OnStartPushTransition(Ptr<GameScene> /*nextScene*/, Ptr<GameScene> /*lastScene*/) { return {}; }
    virtual Routine OnFinishPushTransition(Ptr<GameScene> /*nextScene*/, Ptr<GameScene> /*lastScene*/) { return {}; }
    virtual Routine OnStartChangeTransition(Ptr<GameScene> /*nextScene*/, GameSceneList /*lastScenes*/) { return {}; }
    virtual Routine OnFinishChangeTransition(Ptr<GameScene> /*nextScene*/, GameSceneList /*lastScenes*/) { return {}; }
    virtual Routine OnStartExitTransition(Ptr<GameScene> /*nextScene*/, GameSceneList /*lastScenes*/) { return {}; }
    virtual Routine OnFinishExitTransition(Ptr<GameScene> /*nextScene*/, GameSceneList /*lastScenes*/) { return {}; }

    /// After the outgoing scenes are paused or destroyed, and before the incoming one is created or resumed.
    virtual Routine OnMiddleOfTransition(Ptr<GameScene> /*nextScene*/) { return {}; }
};

using GameSceneManagerComponentCollection = std::vector<Ptr<GameSceneManagerComponent>>;

} // namespace Nivora::SceneManagement
