/*
 * Drives a stack of game scenes and compares the order of events with a trace. Each TestScene gets
 * a Script as its parameter, which sets its name, fade, engine scene and creation time and can run
 * an action inside a hook or handler. Scenes, components and callbacks append to the one s_Trace,
 * and TakeTrace empties it between checks. The SceneStack fixture starts every test with a boot
 * scene, and EngineScenes adds shared engine scenes to that.
 */
#include "framework/scene/GameSceneManager.h"
#include "engine/scene/Scene.h"
#include "framework/scene/FadeController.h"
#include "framework/scene/SharedEngineScene.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Nivora::SceneManagement {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a test scene is called and does.
struct Script : Object {
    // A test keeps its pointer to the script, so it can change what a scene will do before and
    // after the scene is pushed.
    explicit Script(std::string sceneName) : name(std::move(sceneName)) {}

    std::string name;
    std::string engineScene;
    FadeConfig fade;
    // Frames that OnCreateScene waits. With 0 the whole push ends inside the call to Push.
    int framesToCreate = 0;
    /// By hook or event name; each runs once.
    std::map<std::string, Action<Handle<GameScene>>> on;
};

// Shared by all tests, so SetUp clears it.
std::vector<std::string> s_Trace;
// False mutes the notes of the scenes only. Their actions still run, and components still write to
// the trace.
bool s_TraceHooks = true;

// Returns the trace and leaves it empty, so the next check sees only what came after this one.
std::vector<std::string> TakeTrace() {
    return std::exchange(s_Trace, {});
}

class TestScene : public GameScene, public IHasFadeConfig, public IRequireEngineScene {
public:
    VELK_MEMBER_ENUM(Event, Ping = 0);

    // Fits only scenes pushed with a Script as their parameter; the overrides below depend on it.
    Ptr<Script> GetScript() const { return Param().As<Ptr<Script>>(); }
    FadeConfig GetFadeConfig() const override { return GetScript()->fade; }
    std::string GetRequiredEngineSceneName() const override { return GetScript()->engineScene; }

    // Returns nothing, and the event then goes on to the scene below: "DONE" reaches both a and
    // the boot.
    void OnDone() { Note("done"); }
    // Takes the event only for a positive number: 1 ends the walk at this scene, 0 lets it go on
    // to the next.
    bool OnNumber(int number) { return Note("number") && number > 0; }
    // Note gives true, so this handler notes the event but does not take it.
    bool OnAnything(const Value&) { return !Note("anything"); }
    bool OnPing() { return Note("ping"); }

protected:
    // Traces the name and runs the script's action for it. The result is true in every case, which
    // lets the handlers above build their answers from it.
    bool Note(const std::string& what) {
        if (s_TraceHooks)
            s_Trace.push_back(GetScript()->name + " " + what);
        // The action is taken out of the map before it runs, so it runs once even if it leads back
        // to the same hook. A name without an action yields an empty one, and calling that does
        // nothing.
        std::exchange(GetScript()->on[what], {})(this);
        return true;
    }

    void OnStartCreateScene() override { Note("create"); }
    Routine OnCreateScene() override {
        // With 0 frames nothing is awaited, and the routine runs to its end at once.
        for (int frame = 0; frame < GetScript()->framesToCreate; ++frame)
            co_await NextFrame();
    }
    void OnCompleteCreateScene() override { Note("created"); }
    void OnCompletePauseScene() override { Note("pause"); }
    void OnCompleteResumeScene() override { Note("resume"); }
    void OnCompleteDestroyScene() override { Note("destroy"); }
};

VELK_REGISTER(TestScene) {
    VELK_SCENE_EVENT("DONE", OnDone);
    // The order counts: the first handler that fits the value runs and the others of that scene do
    // not. A number goes to OnNumber, and text or no value goes to OnAnything.
    VELK_SCENE_EVENT("VALUE", OnNumber);
    VELK_SCENE_EVENT("VALUE", OnAnything);
    VELK_SCENE_EVENT(TestScene::Event::Ping, OnPing);
}

class GreedyScene : public TestScene {
public:
    bool OnEverything() { return Note("everything"); }
};

VELK_REGISTER(GreedyScene) {
    VELK_SCENE_EVENT("", OnEverything);
}

// Has no registration of its own, to show that a scene still gets the handlers registered for its
// base class.
class UnregisteredScene : public TestScene {};

class TestManager : public GameSceneManager<TestScene> {
public:
    // Reads the field on each call, so a test can turn the lock off after the manager is made.
    bool LockTransition() const override { return isExclusive; }
    Value GetBootSceneParam() const override { return Make<Script>("boot"); }

    bool isExclusive = true;
};

// Traces the component hooks. Push and exit share the words "start" and "finish", so a trace does
// not tell the two apart.
struct Tracer : GameSceneManagerComponent {
    // Takes the text by value because a coroutine keeps its own copy of such a parameter, while a
    // reference could outlive the caller's string.
    Routine Note(std::string what) {
        s_Trace.push_back(what);
        onHook();
        co_return;
    }
    Routine OnStartPushTransition(Ptr<GameScene>, Ptr<GameScene>) override { return Note("start"); }
    Routine OnFinishPushTransition(Ptr<GameScene>, Ptr<GameScene>) override { return Note("finish"); }
    Routine OnStartExitTransition(Ptr<GameScene>, GameSceneList) override { return Note("start"); }
    Routine OnFinishExitTransition(Ptr<GameScene>, GameSceneList) override { return Note("finish"); }
    Routine OnMiddleOfTransition(Ptr<GameScene> next) override { return Note(next ? "middle" : "middle of nothing"); }

    Action<> onHook;
};

struct SceneStack : testing::Test {
    void SetUp() override {
        s_TraceHooks = true;
        s_Trace.clear();
        // The boot scene is created inside AddComponent, as the check below shows.
        manager = SceneObject::Create()->AddComponent<TestManager>();
        boot = manager->PeekScene();
        EXPECT_THAT(TakeTrace(), ElementsAre("boot create", "boot created"));
    }

    Handle<TestScene> Push(const Ptr<Script>& script) { return manager->Push<TestScene>(script); }

    Handle<TestManager> manager;
    Handle<GameScene> boot;
    Ptr<Script> a = Make<Script>("a");
    Ptr<Script> b = Make<Script>("b");
    Ptr<Script> c = Make<Script>("c");
};

TEST_F(SceneStack, PushAndExitRunTheirHooksInOrderInsideTheCall) {
    manager->AddComponent(Make<Tracer>());
    const auto first = Push(a);
    // "finish" comes before "a created": the scene is told that it is complete only after the
    // components have ended the transition.
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "boot pause", "middle", "a create", "finish", "a created"));
    Push(b);
    TakeTrace();
    // Scene a lies below b, so b leaves first and a after it. The event then goes to the boot,
    // before the boot resumes.
    first->Complete("DONE");
    EXPECT_THAT(TakeTrace(),
                ElementsAre("start", "b destroy", "a destroy", "middle", "boot done", "boot resume", "finish"));

    Testing::ExpectWarning("already left");
    // The handle still works here, as no frame has passed since a left. It turns empty after the
    // next one.
    first->Complete();
    Testing::RunFrames();
    EXPECT_FALSE(first);
    // The last scene leaves, so there is no next scene for the middle hook and nobody to note
    // "done".
    boot->Complete("DONE");
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "boot destroy", "middle of nothing", "finish"));
    EXPECT_FALSE(manager->Dispatch("DONE"));
}

TEST_F(SceneStack, RequestsFromHooksAndHandlersChangeTheStackAtOnceAndWaitTheirTurn) {
    a->framesToCreate = 2;
    // Each action asks for a change while a transition is still running: a pushes b, b completes
    // itself, and a replaces itself with c.
    a->on["create"] = [&](Handle<GameScene> scene) { scene->Push<TestScene>(b); };
    b->on["create"] = [](Handle<GameScene> scene) { scene->Complete("DONE"); };
    a->on["done"] = [&](Handle<GameScene> scene) { scene->Change<TestScene>(c); };
    const auto first = Push(a);
    // Scene b is already on top although its own creation has yet to run: the stack changes at
    // once, and only the hooks wait.
    EXPECT_EQ(manager->PeekScene(1), first);
    manager->InvokeAfterTransition([] { s_Trace.push_back("idle"); });
    Testing::RunFrames(10);
    // Scene a still gets its "resume" although it was replaced in "a done", because the transition
    // under way is finished before the next one starts. The callback comes last, after the whole
    // queue.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("boot pause", "a create", "a created", "a pause", "b create", "b created", "b destroy",
                            "a done", "boot done", "a resume", "a destroy", "c create", "c created", "idle"));
    EXPECT_EQ(manager->PeekScene(1), boot);
}

TEST_F(SceneStack, TransitionsOverlapWithoutTheLockAndOutliveTheirScenes) {
    manager->isExclusive = false;
    a->framesToCreate = 3;
    const auto first = Push(a);
    // Without the lock this does not wait for the three frames that a needs: a is destroyed and b
    // is created meanwhile.
    first->Change<TestScene>(b);
    Testing::RunFrames(2);
    // The scene is gone, yet the transition that was creating it still counts as busy.
    EXPECT_TRUE(manager->IsBusy() && !first);
    Testing::RunFrames(2);
    EXPECT_FALSE(manager->IsBusy());
    EXPECT_THAT(TakeTrace(), ElementsAre("boot pause", "a create", "a destroy", "b create", "b created", "a created"));
}

TEST_F(SceneStack, ACallbackThatStartsATransitionHoldsTheLaterOnesBack) {
    a->framesToCreate = 3;
    manager->InvokeAfterTransition([&] { Push(a); });
    manager->InvokeAfterTransition([] { s_Trace.push_back("second"); });
    // A callback does not run inside InvokeAfterTransition, even when the manager is idle.
    EXPECT_THAT(s_Trace, IsEmpty());
    Testing::RunFrames(6);
    // The first callback starts a push that takes three frames, and the second waits until that
    // push is over.
    EXPECT_THAT(TakeTrace(), ElementsAre("boot pause", "a create", "a created", "second"));
}

TEST_F(SceneStack, AFailingHookIsLoggedAndReleasesTheLock) {
    // The expected error has to be announced before the push that logs it.
    Testing::ExpectError("broken hook");
    a->on["create"] = [](Handle<GameScene>) { throw Exception("broken hook"); };
    Push(a);
    EXPECT_FALSE(manager->IsBusy());
}

TEST_F(SceneStack, AComponentThatRemovesItselfInItsHookCostsTheNextNoTurn) {
    s_TraceHooks = false;
    manager->AddComponent(Make<Tracer>());
    manager->AddComponent(Make<Tracer>());
    const auto third = Make<Tracer>();
    // GetComponent gives the first Tracer, which on its first hook removes itself and adds the
    // third. Three components therefore note "start", and the two that remain note the later
    // hooks.
    manager->GetComponent<Tracer>()->onHook = [&] {
        manager->RemoveComponent(manager->GetComponent<Tracer>());
        // The third one's own hook serves as the mark that it was added, so it cannot be added
        // twice.
        if (!third->onHook)
            manager->AddComponent(third);
        third->onHook = [] {};
    };
    Push(a);
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "start", "start", "middle", "middle", "finish", "finish"))
        << "the second runs at the start all the same, and one added during the walk joins it";
}

TEST_F(SceneStack, EachSceneRunsItsFirstFittingHandlerUntilOneTakesTheEvent) {
    manager->Push<UnregisteredScene>(a);
    TakeTrace();
    EXPECT_TRUE(manager->Dispatch("VALUE", 1));
    EXPECT_FALSE(manager->Dispatch("VALUE", 0));
    // The value 1 ends at a. The value 0 is refused by a and by the boot, and OnAnything gets no
    // turn after OnNumber.
    EXPECT_THAT(TakeTrace(), ElementsAre("a number", "a number", "boot number"));
    manager->Dispatch("VALUE", "text");
    manager->Dispatch("VALUE");
    EXPECT_THAT(TakeTrace(), ElementsAre("a anything", "boot anything", "a anything", "boot anything"));

    const std::string ping = SceneEventHandlerAttribute::Resolve(TestScene::Event::Ping);
    EXPECT_THAT(ping, testing::EndsWith("TestScene+Event.Ping"));
    // An enumeration value and the text it resolves to reach the same handler.
    EXPECT_TRUE(manager->Dispatch(TestScene::Event::Ping) && manager->Dispatch(ping));
    EXPECT_THROW(manager->Dispatch(3), ArgumentException);
    EXPECT_THROW(boot->Complete(3), ArgumentException);

    manager->Push<GreedyScene>(b);
    TakeTrace();
    manager->Dispatch("VALUE", 1);
    // The greedy handler is run in place of the inherited OnNumber and takes the event, so a and
    // the boot do not see it.
    EXPECT_THAT(TakeTrace(), ElementsAre("b everything"));
}

TEST_F(SceneStack, ADispatchVisitsTheScenesThatWereThereWhenItBegan) {
    Push(a);
    TakeTrace();
    // Replacing the boot from inside a's handler destroys both scenes in the middle of the
    // dispatch. The boot still gets its turn after that, and the new b gets none.
    a->on["done"] = [&](Handle<GameScene>) { boot->Change<TestScene>(b); };
    manager->Dispatch("DONE");
    EXPECT_THAT(TakeTrace(), ElementsAre("a done", "a destroy", "boot destroy", "b create", "b created", "boot done"));
}

TEST_F(SceneStack, ADispatchFromAHandlerWalksTheStackAsItIsThenAndTheOuterOneGoesOnWithItsOwn) {
    Push(a);
    TakeTrace();
    // The action runs once, so the second dispatch below changes nothing and shows the plain order
    // of the stack, now with b on top.
    a->on["number"] = [&](Handle<GameScene>) {
        Push(b);
        manager->Dispatch("DONE");
    };
    // No scene takes 0: the outer dispatch goes on to the boot, past b, which came during it.
    EXPECT_FALSE(manager->Dispatch("VALUE", 0));
    // The inner dispatch visits b, a and the boot, and only then does the outer one reach "boot
    // number".
    EXPECT_THAT(TakeTrace(), ElementsAre("a number", "a pause", "b create", "b created", "b done", "a done",
                                         "boot done", "boot number"));
    EXPECT_FALSE(manager->Dispatch("VALUE", 0));
    EXPECT_THAT(TakeTrace(), ElementsAre("b number", "a number", "boot number"));
}

struct TestFade : FadeController<> {
    Routine OnRequestFadeIn(float length, Value) override { return Note("in ", length); }
    Routine OnRequestFadeOut(float length, Value) override { return Note("out ", length); }
    // Unlike any length that the test sets, so a 9 in the trace can only be this default.
    float GetDefaultFadeDuration() const override { return 9; }

    static Routine Note(const std::string& what, float length) {
        // The trace is written at the request, and the empty routine gives the manager nothing to
        // wait for.
        s_Trace.push_back(what + Value(length).ToString());
        return {};
    }
};

TEST_F(SceneStack, FadesFollowTheScenesLengths) {
    s_TraceHooks = false;
    manager->AddComponent(Make<TestFade>());
    a->fade = FadeConfig::NONE.Finish(2).Pause(-1);
    b->fade = FadeConfig::NONE.Start(3).Finish(5);
    c->fade = FadeConfig::NONE.Start(1).Finish(4);
    // Scene a sets no start length, so no fade is requested.
    const auto first = Push(a);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    Push(b);
    EXPECT_THAT(TakeTrace(), ElementsAre("in 3"));
    first->Change<TestScene>(c);
    // The 5 belongs to b, which is on top when both scenes leave. The 2 of the replaced scene a is
    // not used.
    EXPECT_THAT(TakeTrace(), ElementsAre("out 5", "in 1"));
    manager->PeekScene()->Complete();
    // The script of the boot sets no fade, so the fade back in takes the default of 9.
    EXPECT_THAT(TakeTrace(), ElementsAre("out 4", "in 9"));
}

// Notes each load and unload when it is asked for and leaves the work to the base class.
struct TracedEngineScenes : SharedEngineScene {
    Routine LoadScene(std::string name) override {
        s_Trace.push_back("load " + name);
        return SharedEngineScene::LoadScene(name);
    }
    Routine UnloadScene(std::string name) override {
        s_Trace.push_back("unload " + name);
        return SharedEngineScene::UnloadScene(name);
    }
};

struct EngineScenes : SceneStack {
    void SetUp() override {
        // Has to come first, as it makes the manager that the component is added to.
        SceneStack::SetUp();
        s_TraceHooks = false;
        // Every name gives an engine scene without objects, so the tests load no real content.
        Scene::SetSource([](const std::string&) { return std::vector<Ptr<SceneObject>>(); });
        manager->AddComponent(shared);
        a->engineScene = b->engineScene = "Town";
        c->engineScene = "Field";
    }

    std::vector<std::string> Settle() {
        // Loading takes frames, so the trace is taken only after enough of them for all
        // transitions to end.
        Testing::RunFrames(20);
        return TakeTrace();
    }

    Ptr<TracedEngineScenes> shared = Make<TracedEngineScenes>();
};

TEST_F(EngineScenes, AreSharedReloadedWhenDirtyAndUnloadedWithTheirLastHolder) {
    // Town is not loaded yet, so the mark has no effect: there is a single load and no unload
    // before it. Scene b then shares what a has loaded.
    shared->SetDirty("Town");
    const auto first = Push(a);
    const auto second = Push(b);
    EXPECT_THAT(Settle(), ElementsAre("load Town"));
    shared->SetDirty("Town");
    // This time Town is loaded and marked, so it is unloaded and loaded again when a comes back.
    second->Complete();
    EXPECT_THAT(Settle(), ElementsAre("unload Town", "load Town"));
    // Scene a was the last that needed Town.
    first->Change<TestScene>(c);
    EXPECT_THAT(Settle(), ElementsAre("unload Town", "load Field"));
    EXPECT_TRUE(Scene::Find("Field") && !Scene::Find("Town"));
}

TEST_F(EngineScenes, RequiredDuringAnotherLoadAreNotLost) {
    Push(a);
    // Makes sure that the load of Town is still running when c asks for Field.
    ASSERT_TRUE(manager->IsBusy());
    Push(c);
    // Town is not unloaded, as a is still on the stack below c.
    EXPECT_THAT(Settle(), ElementsAre("load Town", "load Field"));
}

} // namespace

} // namespace Nivora::SceneManagement
