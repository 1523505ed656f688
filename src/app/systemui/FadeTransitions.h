#pragma once

#include "framework/scene/FadeController.h"

namespace Velk {

/// Fades the screen to black and back around a transition, for as long as the scenes ask. A screen that closes as it
/// opens shows nothing, so the end of its opening uncovers what the start covered and fades in no further: the screen
/// it hands back to finds the fade as it was.
class AppFadeController final : public SceneManagement::FadeController<> {
public:
    using ScenePtr = Ptr<SceneManagement::GameScene>;
    using SceneList = SceneManagement::GameSceneList;

    Routine OnStartPushTransition(ScenePtr nextScene, ScenePtr lastScene) override;
    Routine OnFinishPushTransition(ScenePtr nextScene, ScenePtr lastScene) override;
    Routine OnStartChangeTransition(ScenePtr nextScene, SceneList lastScenes) override;
    Routine OnFinishChangeTransition(ScenePtr nextScene, SceneList lastScenes) override;

private:
    Routine OnRequestFadeIn(float length, Value argument) override;
    Routine OnRequestFadeOut(float length, Value argument) override;
    float GetDefaultFadeDuration() const override { return 0; }
    Routine UncoverOpening();
    static bool IsClosingAtOnce(const ScenePtr& scene);

    /// How long the start of the opening under way took to cover the screen; 0 if it found it covered or left it
    /// alone. The stack runs one transition at a time.
    float m_OpeningCover = 0;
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
