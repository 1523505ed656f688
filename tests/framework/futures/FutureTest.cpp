/*
 * Drives futures by hand through success, failure and disposal, and checks which observers run, in
 * what order, and what stays alive afterwards. Observers write to captured locals, so an outcome
 * can be read right after the completing call; routines and timeouts need frames or seconds to be
 * run first. Weak references and a count of pending futures show that chains, captures and
 * reference cycles do not outlive their use. A FAIL() inside an observer marks a path that must
 * not be taken.
 */
#include "framework/futures/Future.h"
#include "engine/core/ProcessReset.h"
#include "framework/futures/FutureManager.h"
#include "support/engine/Frames.h"
#include "support/engine/ResetFrees.h"

namespace Nivora {

namespace {

using testing::ElementsAre;

TEST(Future, RunsObserversOnceInOrderAndNestsThoseAddedMeanwhile) {
    const auto future = Make<Future<int>>();
    std::vector<int> calls;
    future->ObserveSuccess([&](int value) {
        calls.push_back(value);
        // The future already counts as complete here, so this observer runs at once, inside the
        // first one, and 2 lands before 3.
        future->ObserveComplete([&] { calls.push_back(2); });
        // Disposing a future while its observers run does not drop the ones still to come: 3 and 4
        // follow.
        future->Dispose();
    });
    future->ObserveFail([&](const Error&) { calls.push_back(-1); })->ObserveComplete([&] { calls.push_back(3); });
    future->Observe([&](int, const Error&) { calls.push_back(4); });
    future->Success(1);
    // The first completion decides. Neither the 9 nor the later failure changes the value, the
    // state or the error.
    future->Success(9);
    future->Fail(Exception("late"));
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(future->GetValue(), 1);
    EXPECT_FALSE(future->Failed() || future->GetError());
}

// A future pending when the process resets, whose observer keeps it and what a screen would hold, is freed with them:
// its work is gone and would never complete it. Futures that completed or were disposed are listed no longer.
TEST(Future, APendingFutureWhoseObserverKeepsItIsFreedByAReset) {
    // Compared with the count at the start, so that futures left pending elsewhere do not disturb
    // the result.
    const std::size_t before = PendingCallbacks::Count();
    auto future = Make<Future<int>>();
    auto kept = Make<Object>();
    bool heard = false;
    // The future holds this observer and the observer holds the future, a cycle that reference
    // counting alone cannot free.
    future->ObserveSuccess([future, kept, &heard](int) { heard = true; });
    future->ObserveFail([future](const Error&) {});
    const auto completed = Make<Future<int>>();
    completed->ObserveComplete([completed] {});
    completed->Success(1);
    const auto disposed = Make<Future<>>();
    disposed->ObserveComplete([disposed] {});
    disposed->Dispose();
    // The future left pending counts once, although it has two observers.
    EXPECT_EQ(PendingCallbacks::Count(), before + 1);
    EXPECT_TRUE(Testing::ResetFreesWhatItsCallbackKept(future, kept));
    EXPECT_FALSE(heard);
}

TEST(Future, AnObserverMayDropTheFutureAndItsErrorReachesTheCompleter) {
    auto future = Make<Future<std::string>>();
    // This drops the last outside reference while Success is still running, so the future and its
    // text must be kept alive until the next observer has read them.
    future->ObserveComplete([&] { future = nullptr; });
    future->ObserveSuccess([](const std::string& text) { throw ArgumentException(text); });
    // Never reached, because the exception of the observer before it ends the run.
    future->ObserveComplete([] { FAIL(); });
    EXPECT_THROW(future->Success("a text too long to be stored in place"), ArgumentException);
}

struct Listener : Object {
    void Hear(int value) { heard += value; }
    // Static, so that a call on the listener that is gone would still show in the sum.
    static inline int heard = 0;
};

TEST(Future, SkipsTheObserversOfAnOwnerThatIsGone) {
    const auto future = Make<Future<int>>();
    const auto kept = Make<Listener>();
    Listener::heard = 0;
    // The first listener is a temporary that nothing holds after this statement. If the future
    // kept it alive, both would hear the 5 and the sum would be 10.
    future->ObserveSuccess(Make<Listener>(), &Listener::Hear)->ObserveSuccess(kept, &Listener::Hear);
    future->Success(5);
    EXPECT_EQ(Listener::heard, 5);
}

TEST(Future, AFailureWithoutAnErrorIsObservedAsASuccess) {
    // An empty error still marks the future as failed, but the observers are chosen by whether
    // there is an error.
    const auto future = Future<>::FromError({});
    bool succeeded = false;
    future->ObserveSuccess([&] { succeeded = true; })->ObserveFail([](const Error&) { FAIL(); });
    EXPECT_TRUE(future->Failed() && succeeded);
}

TEST(Future, DisposalDropsObserversDisposesSourcesAndResumesRoutines) {
    const auto source = Make<Future<int>>();
    const auto other = Make<Future<bool>>();
    // Two levels of derived futures, so that disposing the outermost has to travel through the sum
    // and the conversion down to source.
    const auto derived = Future<>::Combine(source->Concat([](int value) { return value + 1; }), other);
    auto captured = Make<Object>();
    const Weak<Object> watched = captured;
    derived->ObserveComplete([held = std::move(captured)] { FAIL(); });
    bool resumed = false;
    // Disposal hands the waiting callback an empty error, so resumed becomes true even though the
    // future then reports itself as failed.
    RoutineHost::Global().Start(derived->ObserveAndWait([&](const auto&, const Error& error) { resumed = !error; }));
    Testing::RunFrames(2);
    EXPECT_FALSE(resumed);

    derived->Dispose();
    // Completing a disposed source has no effect on derived, and an observer added after disposal
    // is not called either.
    source->Success(1);
    derived->ObserveComplete([] { FAIL(); });
    // The routine notices the disposal when a frame runs, not inside Dispose.
    Testing::RunFrames();
    EXPECT_TRUE(resumed && source->Disposed() && other->Disposed() && derived->Failed());
    EXPECT_FALSE(watched);
}

TEST(Future, AnAbandonedChainIsFreed) {
    // The temporaries that hold this chain end with the statement. A link kept alive by its own
    // observers would leave the weak reference set.
    Weak<IFuture<int>> last = Make<Future<int>>()->Concat([](int value) { return value; })->Protected();
    EXPECT_FALSE(last);
}

TEST(Future, WaitsAreTheFutureItselfOrTheSharedNonWait) {
    const auto first = Make<Future<>>();
    const auto second = Make<Future<int>>();
    auto both = Future<>::WaitForCompletion(first, second);
    // A pending future can be waited on itself; once complete, it answers with one shared object
    // instead.
    EXPECT_TRUE(first->WaitForCompletion() == first);
    first->Success();
    EXPECT_TRUE(first->WaitForCompletion() == FutureEx::DontWait::Instance());
    // True means that something is still pending. A disposed future counts as finished, so
    // disposing second ends the wait.
    EXPECT_TRUE(both.Predicate());
    second->Dispose();
    EXPECT_FALSE(both.Predicate());
}

TEST(Future, CombineKeepsInputOrderAndTheFirstErrorToArrive) {
    const auto pending = [] { return std::vector{Make<Future<int>>(), Make<Future<int>>()}; };
    auto inputs = pending();
    auto all = Future<>::Combine(inputs);
    // The inputs complete in reverse, yet the values come out by position: 1, then 2.
    inputs[1]->Success(2);
    EXPECT_FALSE(all->Completed());
    inputs[0]->Success(1);
    EXPECT_THAT(all->GetValue(), ElementsAre(1, 2));

    // Inputs of different types give a tuple instead of a vector.
    const auto [number, text] = Future<>::Combine(inputs[1], Future<std::string>::FromValue("b"))->GetValue();
    EXPECT_EQ(std::to_string(number) + text, "2b");

    inputs = pending();
    all = Future<>::Combine(inputs);
    // The second input fails first, and its error wins over that of the input listed before it.
    inputs[1]->Fail(Exception("first"));
    inputs[0]->Fail(Exception("second"));
    EXPECT_EQ(all->GetError().Message(), "first");

    inputs.clear();
    // With nothing to wait for, the combination succeeds at once.
    EXPECT_TRUE(Future<>::Combine(inputs)->Succeeded());
}

TEST(Future, ConcatAndExpandChainAndPassErrorsOn) {
    const auto inner = Make<Future<std::string>>();
    const auto next = [inner](int) { return inner; };
    // Concat alone would give a future whose value is another future. Expand unwraps it, so the
    // chain stays pending until inner completes.
    const auto chain = Future<int>::FromValue(1)->Concat(next)->Expand();
    EXPECT_FALSE(chain->Completed());
    inner->Success("done");
    EXPECT_EQ(chain->GetValue(), "done");

    const Error error = Exception("no");
    EXPECT_EQ(Future<int>::FromError(error)->Concat(next)->Expand()->GetError(), error);
    // Here the first step succeeds and the error comes from the inner future; it must arrive at
    // the end all the same.
    EXPECT_EQ(
        Future<int>::FromValue(1)->Concat([&](int) { return Future<int>::FromError(error); })->Expand()->GetError(),
        error);

    int partial = 0;
    // When the first callback throws, the second still receives the input, 7, and the exception
    // becomes the error of the result. The lambda names its result type because its body returns
    // no value.
    const auto thrown =
        Future<int>::FromValue(7)->Concat([&](int) -> int { error.Rethrow(); }, [&](int value) { partial = value; });
    EXPECT_EQ(thrown->GetError(), error);
    EXPECT_EQ(partial, 7);
}

TEST(Future, AProtectedCopyFollowsItsSourceButCannotTouchIt) {
    const auto source = Make<Future<>>();
    const auto copy = source->Protected();
    // Neither disposing nor failing a protected copy reaches source, and copy, made earlier, still
    // follows it.
    source->Protected()->Dispose();
    source->Protected()->Fail(Exception());
    EXPECT_FALSE(source->Completed());
    source->Success();
    EXPECT_TRUE(copy->Succeeded());
}

TEST(Future, TimesOutOnlyWhilePending) {
    const auto slow = Make<Future<int>>()->Timeout(1);
    // The routine is handed the future it has to complete, which it does after half a second, well
    // within the limit.
    const auto quick = Future<>::StartCoroutine<int>(FutureManager::I(), [](Ptr<IFuture<int>> future) -> Routine {
                           co_await WaitSeconds(0.5f);
                           future->Success(3);
                       })->Timeout(1);
    Testing::RunSeconds(0.9);
    EXPECT_FALSE(slow->Completed());
    // This brings the total to 1.1 seconds, past both limits. The slow future fails, while the
    // quick one keeps its success.
    Testing::RunSeconds(0.2);
    EXPECT_TRUE(slow->GetError().Is<FutureManager::TimeoutException>());
    EXPECT_TRUE(quick->Succeeded());
}

} // namespace

} // namespace Nivora
