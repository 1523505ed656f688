#pragma once

#include "app/scenes/UIScene.h"

namespace Velk {

/// What the home top screen is opened with.
class HomeTopSceneParam final : public Object {
public:
    /// Called when the screen has run its start sequence.
    Action<> onStartScene;
    /// Called when the screen completes.
    Action<> onComplete;
};

/// The home menu over the home town. The home controller fills the parameter once the town is set up.
class HomeTopScene : public UIScene<HomeTopSceneParam> {
public:
    using SceneParam = HomeTopSceneParam;

private:
    VELK_REFLECT(HomeTopScene);
    void StartImpl() override { VELK_PENDING("HomeTopScene"); }
};

} // namespace Velk
