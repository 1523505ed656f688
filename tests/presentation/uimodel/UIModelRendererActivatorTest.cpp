/*
 * Checks which screens have their model renderers switched on as screens are pushed, exited and
 * changed. The tests play the part of the scene manager: they call the activator's transition
 * hooks directly, in the order a user would move, and read the flags the fake screens record. The
 * activator keeps a list of renderer screens from bottom to top, and its last entry is the one in
 * use. Screens without renderers pass through without entering that list.
 */
#include "presentation/uimodel/UIModelRendererActivator.h"

#include "app/scenes/ScreenInterfaces.h"
#include "framework/scene/GameScene.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using ScenePtr = UIModelRendererActivator::ScenePtr;

/// A screen that notes when its renderers are switched.
class RendererScene : public SceneManagement::GameScene, public IHasModelRendererListScene {
public:
    bool IsExistModelRenderer() const override { return hasRenderer; }
    // Keeps the last state and counts the calls, so a needless repeat shows up in the count even
    // if the state is unchanged.
    void SetActiveModelRenderers(bool isActive) override {
        active = isActive;
        ++switches;
    }
    // When true, the screens below stay on while this one is on top.
    bool IsPreventDeactivatePrevSceneModelRenderer() const override { return keepBelow; }

    bool hasRenderer = true;
    bool keepBelow = false;
    bool active = false;
    int switches = 0;
};

/// Counts as a renderer screen before its renderers exist.
class WaitingRendererScene final : public RendererScene, public IHasModelRendererUIScene {};

// Has none of the renderer interfaces, so the activator has nothing to switch on it.
class PlainScene final : public SceneManagement::GameScene {};

// Makes a scene object with the given screen on it and returns a pinned pointer, which is what the
// activator's hooks are given.
template <class T>
Ptr<T> Screen(bool hasRenderer = true) {
    const Ptr<T> scene = SceneObject::Create()->AddComponent<T>().Pin();
    // Decided at compile time, because PlainScene has no hasRenderer and the assignment would not
    // compile for it.
    if constexpr (std::is_base_of_v<RendererScene, T>)
        scene->hasRenderer = hasRenderer;
    return scene;
}

TEST(UIModelRendererActivatorTest, OnlyTheTopmostScreenWithRenderersKeepsThemOn) {
    UIModelRendererActivator activator;
    const auto home = Screen<RendererScene>();
    const auto detail = Screen<RendererScene>();
    const auto dialog = Screen<PlainScene>();

    activator.OnFinishPushTransition(home, nullptr);
    EXPECT_TRUE(home->active);
    activator.OnFinishPushTransition(dialog, home);
    EXPECT_TRUE(home->active) << "a screen without renderers leaves those below on";
    // The screen before detail is the dialog, not home, yet home is switched off: the activator
    // goes by its own list, not by the previous screen it is told.
    activator.OnFinishPushTransition(detail, dialog);
    EXPECT_FALSE(home->active);
    EXPECT_TRUE(detail->active);
    EXPECT_EQ(activator.ModelRendererSceneStack(), (UIModelRendererActivator::SceneList{home, detail}));

    // The first argument is the screen that shows next, the list holds those that left. The dialog
    // has no renderers, so home, the next one down the list, is switched on.
    activator.OnFinishExitTransition(dialog, {detail});
    EXPECT_TRUE(home->active);
    EXPECT_EQ(activator.CurrentUsingScene(), home);
    activator.OnFinishExitTransition(nullptr, {dialog});
    EXPECT_TRUE(home->active);
    // The three are on at its push, off when detail arrives and on again when detail leaves.
    EXPECT_EQ(home->switches, 3) << "exiting a screen without renderers switches nothing";
}

TEST(UIModelRendererActivatorTest, ChangeRegistersTheNextScreenAndDropsThoseLeft) {
    UIModelRendererActivator activator;
    const auto home = Screen<RendererScene>();
    const auto first = Screen<RendererScene>();
    const auto second = Screen<RendererScene>();
    activator.OnFinishPushTransition(home, nullptr);
    activator.OnFinishPushTransition(first, home);
    // A change is an exit and a push in one: first leaves the list, and second takes its place
    // above home.
    activator.OnFinishChangeTransition(second, {first});
    EXPECT_FALSE(first->active);
    EXPECT_TRUE(second->active);
    EXPECT_EQ(activator.ModelRendererSceneStack(), (UIModelRendererActivator::SceneList{home, second}));
    activator.OnFinishExitTransition(home, {second});
    EXPECT_TRUE(home->active);
    EXPECT_EQ(activator.CurrentUsingScene(), home);
}

TEST(UIModelRendererActivatorTest, KeepingTheRenderersBelowAndScreensWithoutRenderersYet) {
    UIModelRendererActivator activator;
    const auto home = Screen<RendererScene>();
    const auto overlay = Screen<RendererScene>();
    overlay->keepBelow = true;
    activator.OnFinishPushTransition(home, nullptr);
    activator.OnFinishPushTransition(overlay, home);
    EXPECT_TRUE(home->active);
    EXPECT_TRUE(overlay->active);
    EXPECT_EQ(activator.CurrentUsingScene(), overlay);

    // Without renderers and without the waiting interface, the screen stays off the list and the
    // overlay remains in use.
    const auto empty = Screen<RendererScene>(false);
    activator.OnFinishPushTransition(empty, overlay);
    EXPECT_EQ(activator.CurrentUsingScene(), overlay) << "a screen without renderers is not registered";

    // It has no renderers either, but its extra interface is enough to register it, and the
    // overlay below is switched off at once.
    const auto waiting = Screen<WaitingRendererScene>(false);
    activator.OnFinishPushTransition(waiting, overlay);
    EXPECT_FALSE(overlay->active);
    EXPECT_EQ(activator.CurrentUsingScene(), waiting);
    // On its exit the top of the list holds renderers again and takes over.
    activator.OnFinishExitTransition(overlay, {waiting});
    EXPECT_TRUE(overlay->active);
    EXPECT_EQ(activator.CurrentUsingScene(), overlay);
}

} // namespace
} // namespace Velk
