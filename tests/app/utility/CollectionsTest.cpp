/*
 * Exercises the collection helpers at their edges: full or empty containers, indices out of range,
 * repeated releases and keys already present. Each test stands alone, and its expected values show
 * the rule that callers can rely on.
 */
#include "app/utility/collections/CommandQueue.h"
#include "app/utility/collections/ConcurrentQueue.h"
#include "app/utility/collections/DictionaryExtension.h"
#include "app/utility/collections/ListExtension.h"
#include "app/utility/collections/ObjectPool.h"
#include "app/utility/collections/PriorityComparer.h"
#include "app/utility/collections/RingArray.h"
#include "app/utility/collections/RingBuffer.h"
#include "support/engine/ExpectedErrors.h"

#include <thread>

namespace Velk {

namespace {

// A buffer made for 3 holds 4 items here, so adding "e" drops "a". Adding at the front drops from
// the back instead: "bcde" becomes "zbcd" and then "yzbc".
TEST(RingBuffer, DropsTheOppositeEndWhenFull) {
    RingBuffer<char> ring(3);
    const auto contents = [&] {
        std::string text;
        for (const char item : ring)
            text += item;
        return text;
    };
    for (const char item : std::string("abcde"))
        ring.AddLast(item);
    EXPECT_EQ(contents(), "bcde");
    ring.AddFirst('z');
    ring.AddFirst('y');
    EXPECT_EQ(contents(), "yzbc");
    EXPECT_EQ(ring.RemoveFirst(), 'y');
    EXPECT_EQ(ring.RemoveLast(), 'c');
    EXPECT_EQ(contents(), "zb");
    ring.Clear();
    EXPECT_THROW(ring.RemoveLast(), std::out_of_range);
}

// An index wraps by the current size: 4 in a ring of 3 is slot 1. After growing to 5, index 6 is
// slot 1 as well and finds the same 7.
TEST(RingArray, WrapsAndOnlyGrows) {
    RingArray<int> ring(3);
    ring[4] = 7;
    EXPECT_THROW(ring.Expand(2), ArgumentException);
    ring.Expand(5);
    EXPECT_EQ(ring[6], 7);
}

// The second release is reported and otherwise ignored. Had it been accepted, both calls to Get
// would return the same list to two users.
TEST(ListPool, ReusesEmptiedListsAndNeverLendsOneTwice) {
    std::vector<int>& list = ListPool<int>::Get();
    list.push_back(1);
    ListPool<int>::Release(list);
    Testing::ExpectError("already released to pool");
    ListPool<int>::Release(list);
    EXPECT_EQ(&ListPool<int>::Get(), &list);
    EXPECT_NE(&ListPool<int>::Get(), &list);
    EXPECT_TRUE(list.empty());
}

struct Step : Object, ICommand<std::string> {
    Step(std::string stepName, Action<> after = {}) : name(std::move(stepName)), then(std::move(after)) {}
    void Execute(std::string& done) override {
        done += name;
        then();
    }
    void Dispose() override { disposed = true; }

    std::string name;
    Action<> then;
    bool disposed = false;
};

struct RefuseAll : ICommandEnqueueRule<Step, std::string> {
    bool Allow(const Step&, const std::deque<Ptr<Step>>&) override { return false; }
};

// "a" queues "c" while it runs, and the same Execute still reaches it, after "b". The refusing
// rule is not asked about "x", which meets an empty queue, but turns "y" away. Clear then disposes
// only "x", as "y" was never taken in.
TEST(CommandQueue, RunsWhatCommandsQueueAndAsksItsRuleOnlyWhileOthersWait) {
    CommandQueue<Step, std::string> queue;
    std::string done;
    queue.Enqueue(Make<Step>("a", [&] { queue.Enqueue(Make<Step>("c")); }));
    queue.Enqueue(Make<Step>("b"));
    queue.Execute(done);

    queue.SetRule(std::make_unique<RefuseAll>());
    const auto first = Make<Step>("x");
    const auto refused = Make<Step>("y");
    queue.Enqueue(first);
    queue.Enqueue(refused);
    queue.Clear();
    queue.Execute(done);
    EXPECT_EQ(done, "abc");
    EXPECT_TRUE(first->disposed && !refused->disposed);
}

// Both threads add 5000 items at once, and the join comes before the count so that none is still
// on its way. Order is not checked.
TEST(ConcurrentQueue, LosesNothingBetweenThreads) {
    ConcurrentQueue<int> queue;
    EXPECT_THROW(queue.Dequeue(), InvalidOperationException);
    const auto fill = [&] {
        for (int item = 0; item < 5000; ++item)
            queue.Enqueue(item);
    };
    std::thread other(fill);
    fill();
    other.join();
    EXPECT_EQ(queue.Count(), 10000);
}

// Indices -1 and 3 both give the fallback 9, hence 18. In the joins the end index is exclusive and
// -1 means up to the end. Moving the first number to the back gives 2, 3, 1 before the negation.
TEST(ListExtension, GuardsIndicesAndJoinsRanges) {
    std::vector numbers{1, 2, 3};
    const std::array<std::string, 3> texts{"a", "b", "c"};
    EXPECT_EQ(ListExtension::SafeGet(numbers, -1, 9) + ListExtension::SafeGet(numbers, 3, 9), 18);
    EXPECT_EQ(ListExtension::ToJoinString(numbers, ",", "D2"), "01,02,03");
    EXPECT_EQ(ArrayExtension::ToJoinString(texts, ",", 1, -1), "b,c");
    EXPECT_EQ(ArrayExtension::ToJoinString(texts, ",", 1, 2), "b");
    ListExtension::Enqueue(numbers, ListExtension::Dequeue(numbers));
    EXPECT_THAT(ListExtension::ConvertToArray(numbers, std::negate()), testing::ElementsAre(-2, -3, -1));
}

// The first call stores -2 under key 2, and neither the 5 nor the second factory's 2 replaces it.
// Looking up key 3 returns the fallback without adding an entry, so the size stays 1.
TEST(DictionaryExtension, NeverReplacesAStoredValue) {
    std::map<int, int> map;
    DictionaryExtension::GetValueOrAddDefault(map, 2, std::negate());
    DictionaryUtility::AddNoOverride(map, 2, 5);
    EXPECT_EQ(DictionaryExtension::GetValueOrAddDefault(map, 2, std::identity()), -2);
    EXPECT_EQ(DictionaryUtility::GetValueOrDefault(map, 3, 8), 8);
    EXPECT_EQ(map.size(), 1u);
}

struct Prioritized : Object, IHasPriority {
    explicit Prioritized(int value) : priority(value) {}
    int Priority() const override { return priority; }
    int priority;
};

TEST(PriorityComparer, SortsAscending) {
    std::vector items{Make<Prioritized>(200), Make<Prioritized>(0), Make<Prioritized>(50)};
    std::ranges::stable_sort(items, PriorityComparer());
    EXPECT_EQ(items.front()->priority, 0);
    EXPECT_EQ(items.back()->priority, 200);
}

} // namespace

} // namespace Velk
