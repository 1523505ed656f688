/*
 * Runs coroutines that return futures and await others, completing the awaited futures by hand. A
 * suspended call resumes inside the call that completes what it awaits, so results can be checked
 * on the next line without running frames. The tests also follow the lifetime of the object whose
 * method is suspended, by its reference count or a weak reference.
 */
#include "framework/futures/AsyncMethod.h"

namespace Nivora {

namespace {

struct Adder : Object {
    Ptr<IFuture<int>> Sum(Ptr<Future<int>> first, Ptr<IFuture<int>> second) {
        const int partial = co_await first;
        // Counts how often the method got past its first await, which shows whether it was
        // resumed.
        ++steps;
        co_return partial + co_await second;
    }

    int steps = 0;
};

Ptr<Future<>> Follow(Ptr<IFuture<>> awaited) {
    co_await awaited;
}

struct AsyncMethod : testing::Test {
    Ptr<Future<int>> first = Make<Future<int>>();
    Ptr<Future<int>> second = Make<Future<int>>();
    Ptr<Adder> adder = Make<Adder>();
};

TEST_F(AsyncMethod, ResumesInsideTheCompletingCallAndSkipsWhatIsComplete) {
    const auto sum = adder->Sum(first, second);
    first->Success(1);
    EXPECT_EQ(adder->steps, 1);
    EXPECT_FALSE(sum->Completed());
    second->Success(2);
    EXPECT_EQ(sum->GetValue(), 3);
    // Both inputs are complete by now, so this call runs to its end without suspending.
    EXPECT_EQ(adder->Sum(first, second)->GetValue(), 3);
    EXPECT_EQ(adder->ReferenceCount(), 1u);
}

TEST_F(AsyncMethod, FailsWithTheAwaitedErrorOrOneOfItsOwn) {
    const Error error = Exception("no");
    const auto follower = Follow(first);
    first->Fail(error);
    EXPECT_EQ(follower->GetError(), error);
    EXPECT_EQ(Follow(first)->GetError(), error);
    second->Dispose();
    EXPECT_TRUE(Follow(second)->GetError().Is<InvalidOperationException>());
}

TEST_F(AsyncMethod, IsAbandonedAndFreedWhenTheAwaitedFutureIsDisposed) {
    const auto sum = adder->Sum(first, second);
    // Once adder is empty, the suspended call is what keeps the object alive; disposing first
    // releases it.
    const Weak<Adder> owner = std::exchange(adder, nullptr);
    EXPECT_TRUE(owner);
    first->Dispose();
    EXPECT_FALSE(owner);
    EXPECT_FALSE(sum->Completed());
}

TEST_F(AsyncMethod, DoesNotResumeOnceItsOwnFutureIsDisposed) {
    adder->Sum(first, second)->Dispose();
    EXPECT_FALSE(first->Disposed());
    first->Success(1);
    EXPECT_EQ(adder->steps, 0);
    EXPECT_EQ(adder->ReferenceCount(), 1u);
}

TEST_F(AsyncMethod, AnErrorOfItsObserversReachesWhoeverResumedIt) {
    // The observer throws while Follow finishes, which happens inside first->Success, so the
    // exception comes out there.
    Follow(first)->ObserveSuccess([] { throw ArgumentException(); });
    EXPECT_THROW(first->Success(1), ArgumentException);
}

} // namespace

} // namespace Nivora
