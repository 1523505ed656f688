#pragma once

#include "framework/scene/FadeController.h"

namespace Velk {

/// Fades the screen to black and back around a transition, for as long as the scenes ask.
class AppFadeController final : public SceneManagement::FadeController<> {
private:
    Routine OnRequestFadeIn(float length, Value argument) override;
    Routine OnRequestFadeOut(float length, Value argument) override;
    float GetDefaultFadeDuration() const override { return 0; }
};

/// Lets the fade catch taps while a UIScene is on top, and lets them through for any other scene.
class SceneSystemUIController final : public SceneManagement::GameSceneManagerComponent {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    Routine OnStartPushTransition(ScenePtr nextScene, ScenePtr) override { return Apply(nextScene); }
    Routine OnStartChangeTransition(ScenePtr nextScene, SceneList) override { return Apply(nextScene); }
    Routine OnFinishExitTransition(ScenePtr nextScene, SceneList) override { return Apply(nextScene); }

private:
    static Routine Apply(const ScenePtr& scene);
};

} // namespace Velk
