/*
 * Checks that counted, paused and awaited callbacks run in the right order and number. The
 * fixture's two actions each append a letter to one journal, so a single string shows what ran and
 * when. Where routines or components take part, the tests step frames between calls to let them
 * advance.
 */
#include "app/utility/coordination/CallbackExtensions.h"
#include "app/utility/coordination/NotifierScheduleController.h"
#include "app/utility/coordination/Observers.h"
#include "app/utility/coordination/ParallelProcessHandler.h"
#include "app/utility/coordination/PauseActionStacker.h"
#include "app/utility/coordination/WaitForCallback.h"
#include "support/engine/Frames.h"

namespace Velk {

namespace {

struct Journal : Object {
    void A() { text += "a"; }
    void B() { text += "b"; }
    std::string text;
};

struct Coordination : testing::Test {
    Ptr<Journal> journal = Make<Journal>();
    Action<> a{journal, &Journal::A};
    Action<> b{journal, &Journal::B};
};

TEST_F(Coordination, ParallelProcessesCompleteOnceWithTheLast) {
    const auto handler = Make<ParallelProcessHandler>(a);
    handler->Add();
    handler->Add();
    const RoutineHandle waiting = RoutineHost::Global().Start(handler->WaitForCompletion());
    handler->Sub();
    Testing::RunFrames();
    EXPECT_TRUE(waiting.IsRunning() && journal->text.empty());
    // The callable from SubCallback counts as one Sub, so it balances the second Add. The Sub
    // after it is one too many and must not run the action again.
    handler->SubCallback()();
    handler->Sub();
    Testing::RunFrames();
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(journal->text, "a");
}

TEST_F(Coordination, PausedActionsRunOnceEachOnResume) {
    PauseActionStacker stacker(true);
    stacker.Execute(a);
    stacker.Execute(b);
    // Equal to the first action in target and method, so the queue a, b, a yields "ab" on resume.
    // The later direct Execute(b) makes it "abb".
    stacker.Execute({journal, &Journal::A});
    stacker.Pause();
    EXPECT_EQ(journal->text, "");
    stacker.Resume();
    stacker.Resume();
    stacker.Execute(b);
    stacker.Pause();
    stacker.Resume();
    EXPECT_EQ(journal->text, "abb");
}

TEST_F(Coordination, EachDoneEndsOneWait) {
    const auto callback = Make<WaitForCallback>();
    // The parameters are taken by value so that the coroutine frame owns them across its
    // suspensions.
    const auto waitTwice = [](Ptr<WaitForCallback> wait, Action<> after) -> Routine {
        co_await wait;
        after();
        co_await wait;
        after();
    };
    // A Done that comes before the wait is kept for it, but ends that one wait only.
    callback->Done();
    RoutineHost::Global().Start(waitTwice(callback, a));
    Testing::RunFrames(3);
    EXPECT_EQ(journal->text, "a");
    callback->Done();
    Testing::RunFrames();
    EXPECT_EQ(journal->text, "aa");
}

struct Effect : Object, IReleaseNotifier {
    void AddOnRelease(const Action<>& callback) override { release.Add(callback); }
    Action<> release;
};

TEST_F(Coordination, RewardEffectsShowOneAfterAnother) {
    const auto controller = SceneObject::Create()->AddComponent<NotifierScheduleController>();
    controller->onStartShowEffect = a;
    controller->onFinishedShowEffect = b;
    const std::array effects{Make<Effect>(), Make<Effect>()};
    controller->Add(effects[0]);
    controller->Add(effects[1]);
    for (const auto& effect : effects) {
        Testing::RunFrames(3);
        journal->text += "|";
        // No frame runs after the last release, so the final "b" must come from within this call.
        ActionExtension::SafeInvoke(effect->release);
    }
    EXPECT_EQ(journal->text, "a|a|b");
}

TEST_F(Coordination, AnObserverHearsItsOwnKindOncePerRegistration) {
    using Observer = ObserverBase<std::string, int>;
    SubjectBase<Observer, std::string, int> subject;
    const auto observer = Make<Observer>([&](const std::string& text) { journal->text += text; }, 1);
    subject.AddObserver(observer);
    subject.AddObserver(observer);
    subject.Notify("a", 1);
    subject.Notify("b", 2);
    // Takes away one of the two registrations: "a" was heard twice, "c" is heard once.
    subject.RemoveObserver(observer);
    subject.Notify("c", 1);
    EXPECT_EQ(journal->text, "aac");
}

} // namespace

} // namespace Velk
