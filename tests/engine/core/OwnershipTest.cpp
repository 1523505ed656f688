/*
 * Exercises the counted pointers Ptr and Weak, the live object count, Error, and the callback
 * types Action and Func. Cat serves many of the cases because it has two sides, the counted Animal
 * and the plain interface INamed, so that conversions, casts and counts can be tried through
 * either. Animal notes the sounds it hears, which shows which callbacks ran and in what order. The
 * callback tests mostly turn on lifetime: what happens when an owner, a callback or the action
 * itself goes before or during a call.
 */
#include "support/engine/Memory.h"

#include <latch>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

#ifdef NDEBUG
// Guards the checks that Known throws on a missing object, which hold only where NDEBUG is not
// defined.
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

// Does not derive from Object, so a Ptr to it reaches the reference count through GetObject() and
// not through its own members.
struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

struct Animal : Object {
    std::vector<int> Heard;
    void Hear(int sound) { Heard.push_back(sound); }
};

// INamed is the second base and lies at another address than the Animal part, so conversions
// between the two must adjust the pointer and not merely reinterpret it.
struct Cat final : Animal, INamed {
    std::string Label() const override { return "cat"; }
};

TEST(Ptr, AnInterfaceKeepsTheWholeObject) {
    Ptr<INamed> named = Make<Cat>();
    // Neither type derives from the other, so this cast has to find its way through the whole Cat.
    const Weak<Animal> animal = named.Cast<Animal>();
    EXPECT_EQ(named->Label(), "cat");
    EXPECT_TRUE(animal == named);

    // This was the only hold, so the Cat goes although it was held through an interface. The weak
    // pointer then tests false, pins nothing and throws on use.
    named = nullptr;
    EXPECT_FALSE(animal);
    EXPECT_FALSE(animal.Pin());
    EXPECT_THROW(animal->Hear(1), NullReferenceException);
    EXPECT_THROW(named->Label(), NullReferenceException);
}

// Known is for where the object is known to be alive; a debug build, where the tests run, tests it as `->` does, so
// that a broken promise shows there rather than reading freed memory.
TEST(Weak, KnownReadsTheObjectThatArrowWouldAndADebugBuildChecksItAsArrowDoes) {
    Ptr<Cat> cat = Make<Cat>();
    const Weak<Animal> animal = cat;
    // Built from a Weak of the derived class, so that this conversion is covered besides the one
    // from a Ptr above.
    const Weak<INamed> named = Weak<Cat>(cat);
    EXPECT_EQ(&animal.Known(), animal.operator->());
    EXPECT_EQ(named.Known().Label(), "cat");

    cat = nullptr;
    if constexpr (IS_DEBUG_BUILD) {
        EXPECT_THROW(animal.Known(), NullReferenceException);
        EXPECT_THROW(Weak<Animal>().Known(), NullReferenceException);
    }
}

TEST(Ptr, KnownReadsTheObjectThatArrowWouldAndADebugBuildChecksItAsArrowDoes) {
    const Ptr<Cat> cat = Make<Cat>();
    const Ptr<Animal> animal = cat;
    const Ptr<INamed> named = cat;
    EXPECT_EQ(&animal.Known(), animal.operator->());
    EXPECT_EQ(&named.Known(), named.operator->());
    EXPECT_EQ(named.Known().Label(), "cat");

    if constexpr (IS_DEBUG_BUILD) {
        EXPECT_THROW(Ptr<Animal>().Known(), NullReferenceException);
        EXPECT_THROW(Ptr<INamed>(nullptr).Known(), NullReferenceException);
    }
}

TEST(Ptr, CastsAreChecked) {
    const Ptr<Animal> animal = Make<Animal>();
    // On a mismatch As answers an empty pointer where Cast throws. Casting an empty pointer is no
    // mismatch and gives an empty one.
    EXPECT_FALSE(animal.As<Cat>());
    EXPECT_THROW(animal.Cast<INamed>(), InvalidCastException);
    EXPECT_FALSE(Ptr<Animal>().Cast<Cat>());
}

TEST(Ptr, MovingToABaseOrAnInterfaceHandsTheHoldOver) {
    Ptr<Cat> cat = Make<Cat>();
    const Cat* const address = cat.Get();
    Ptr<INamed> named = std::move(cat);
    EXPECT_FALSE(cat);
    EXPECT_EQ(named.Get(), static_cast<const INamed*>(address));
    // The move passes on the one hold without adding another; the cast below leaves its source in
    // place and so makes it two.
    EXPECT_EQ(named.GetObject()->ReferenceCount(), 1u);

    Ptr<Animal> animal = named.Cast<Animal>();
    EXPECT_EQ(animal->ReferenceCount(), 2u);
    Ptr<Object> object;
    object = std::move(animal);
    EXPECT_FALSE(animal);
    EXPECT_EQ(object->ReferenceCount(), 2u);
    EXPECT_EQ(object.Cast<Cat>().Get(), address);

    named = nullptr;
    EXPECT_EQ(object->ReferenceCount(), 1u);
    // The last hold is replaced by an empty pointer of a derived type, which must let the object
    // go as assigning null does.
    object = Ptr<Animal>();
    EXPECT_FALSE(object);
}

TEST(Ptr, ConstructorsAndDestructorsMayPointAtTheirObject) {
    struct SelfAware : Object {
        // This pointer comes and goes before Make has a hold of its own; its release must not
        // destroy the half-made object.
        SelfAware() { const Ptr<SelfAware> self = this; }
        // During destruction a weak pointer to the object must already be empty, and the temporary
        // Ptr must not start the destruction again.
        ~SelfAware() override { EXPECT_FALSE(Weak<SelfAware>(Ptr<SelfAware>(this))); }
    };
    const std::size_t before = LiveObjectCount();
    // The result is dropped at once, so this line runs both the constructor and the destructor.
    Make<SelfAware>();
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Object, TheLiveCountHoldsForObjectsMadeAndDroppedOnOtherThreads) {
    const std::size_t before = LiveObjectCount();
    // One object outlives the thread that made it and the other dies on a thread that did not make
    // it. Two are made and one is dropped, hence one more than before.
    Ptr<Animal> fromEnded;
    std::thread([&] { fromEnded = Make<Animal>(); }).join();
    Ptr<Animal> toEnd = Make<Animal>();
    std::thread([&] { toEnd = nullptr; }).join();
    EXPECT_EQ(LiveObjectCount(), before + 1);

    // A thread still running counts too.
    std::latch made(1);
    // The first latch holds the count back until the object exists; this one keeps the thread and
    // its object alive until the count is read.
    std::latch counted(1);
    std::thread running([&] {
        const Ptr<Animal> held = Make<Animal>();
        made.count_down();
        counted.wait();
    });
    made.wait();
    EXPECT_EQ(LiveObjectCount(), before + 2);
    counted.count_down();
    running.join();
    fromEnded = nullptr;
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(Error, KeepsItsIdentityWhenThrownAgain) {
    const Error error = IoException("disk full");
    try {
        error.Rethrow();
    } catch (const Exception&) {
        EXPECT_EQ(Error::Current(), error);
    }
    // Equality goes by identity: another error of the same type and text is not equal.
    EXPECT_NE(error, Error(IoException("disk full")));
    EXPECT_TRUE(error.Is<IoException>());
    EXPECT_EQ(error.ToString(), "IoException: disk full");
}

TEST(Action, DeliversInOrderOverASnapshot) {
    Action<> action;
    std::string calls;
    const Action<> second = [&] { calls += 'b'; };
    action.Add([&] {
        calls += 'a';
        action.Remove(second);
        action.Add([&] { calls += 'c'; });
    });
    action.Add(second);

    // A call goes over the list as it was when the call began. The first callback removes the
    // second, which still runs, and adds one that waits, giving "ab". The next call runs the first
    // and the added one, giving "ac", and adds another that is not heard here.
    action();
    EXPECT_EQ(calls, "ab");
    action();
    EXPECT_EQ(calls, "abac");
}

TEST(Action, RemovesByObjectAndMethod) {
    const Ptr<Cat> first = Make<Cat>();
    const Ptr<Cat> second = Make<Cat>();
    Action<int> action;
    action.Add(first, &Animal::Hear);
    action.Add(second, &Animal::Hear);
    action.Add(first, &Animal::Hear);
    const Action<int> copy = action;

    // The object matches though it was added as a Cat and is named here by its base. Of its two
    // equal entries only one goes, so it still hears 1, once.
    action.Remove(static_cast<Animal*>(first.Get()), &Animal::Hear);
    action(1);
    action.RemoveAll(second);
    action(2);

    EXPECT_THAT(first->Heard, ElementsAre(1, 2));
    EXPECT_THAT(second->Heard, ElementsAre(1));
    EXPECT_EQ(copy.Count(), 3u);
}

TEST(Action, RemovesASingleCallbackByOwnerWithoutAllocating) {
    const Ptr<Cat> owner = Make<Cat>();
    const Ptr<Cat> other = Make<Cat>();
    Action<int> action;
    action.Add(owner, &Animal::Hear);
    const Action<int> copy = action;

    // Allocations are counted under the address sanitizer only.
    const bool counts = Testing::CountsAllocations();
    std::size_t before = Testing::AllocationCount();
    // Removing an owner that has no callback here must leave the other owner's in place, as the
    // call after it shows.
    action.RemoveAll(other);
    if (counts)
        EXPECT_EQ(Testing::AllocationCount(), before);
    action(1);
    before = Testing::AllocationCount();
    action.RemoveAll(owner);
    if (counts)
        EXPECT_EQ(Testing::AllocationCount(), before);

    // Calling an emptied action does nothing, whereas calling an empty Func throws.
    action(2);
    EXPECT_FALSE(action);
    EXPECT_THAT(owner->Heard, ElementsAre(1));
    // A copy made before keeps its callback.
    copy(3);
    EXPECT_THAT(owner->Heard, ElementsAre(1, 3));
    action.Add(other, &Animal::Hear);
    action(4);
    EXPECT_THAT(other->Heard, ElementsAre(4));
}

TEST(Action, SkipsACallbackWhoseOwnerIsGone) {
    Ptr<Animal> first = Make<Animal>();
    Ptr<Animal> second = Make<Animal>();
    Action<int> action;
    // Captures a bare pointer, because a Ptr would keep the owner alive and its callback would
    // never be skipped.
    action.Add(first, [&, self = first.Get()](int sound) {
        first = second = nullptr;
        self->Hear(sound); // still there: an owner lasts through its own call
    });
    // Must not run: its owner is gone before its turn, and the bare pointer would then lead to
    // freed memory.
    action.Add(second, [self = second.Get()](int sound) { self->Hear(sound); });

    action(1);
    EXPECT_FALSE(action);
}

// An event asked on every frame whether it may have a listener takes the inline test: it must never answer empty
// where invoking would call something, and answers empty again once the last callback is taken out.
TEST(Action, IsEmptyOnlyWhereInvokingSurelyCallsNothing) {
    const Ptr<Cat> owner = Make<Cat>();
    Ptr<Cat> gone = Make<Cat>();
    struct Case {
        const char* name;
        std::function<void(Action<int>&)> make;
        bool isEmpty;
    };
    const std::vector<Case> cases = {
        {"made empty", [](Action<int>&) {}, true},
        {"assigned none", [](Action<int>& action) { action = nullptr; }, true},
        {"one method", [&](Action<int>& action) { action.Add(owner, &Animal::Hear); }, false},
        {"one function", [](Action<int>& action) { action.Add(Action<int>([](int) {})); }, false},
        {"two",
         [&](Action<int>& action) {
             action.Add(owner, &Animal::Hear);
             action.Add(owner, &Animal::Hear);
         },
         false},
        {"one taken out again",
         [&](Action<int>& action) {
             action.Add(owner, &Animal::Hear);
             action.RemoveAll(owner);
         },
         true},
        {"cleared",
         [&](Action<int>& action) {
             action.Add(owner, &Animal::Hear);
             action.Add(owner, &Animal::Hear);
             action.Clear();
         },
         true},
        // Kept, though it no longer calls: the inline test does not look at owners.
        {"one whose owner is gone", [&](Action<int>& action) { action.Add(gone, &Animal::Hear); }, false},
    };
    for (const Case& each : cases) {
        Action<int> action;
        each.make(action);
        // The owner may go only after its callback has been added, so this cannot be part of the
        // case's own step.
        if (std::string_view(each.name) == "one whose owner is gone")
            gone = nullptr;
        EXPECT_EQ(action.IsEmpty(), each.isEmpty) << each.name;
        // The implication runs one way: an action that is not empty may still have nothing to
        // call.
        if (action.IsEmpty())
            EXPECT_EQ(action.Count(), 0u) << each.name;
    }
}

TEST(Action, ASubscriptionEndsWithItsTokenAndMayOutliveTheAction) {
    auto action = std::make_unique<Action<>>();
    int calls = 0;
    {
        // The token ends with this block, so its callback counts one call and is not there for the
        // second Invoke.
        const Subscription scoped = action->Subscribe([&] { ++calls; });
        action->Invoke();
    }
    // The callback destroys the action that is calling it and then reads its own text, so the
    // total is 1 + 64 = 65. The token outlives the action, and its end must cope with that.
    const Subscription last = action->Subscribe([&, text = std::string(64, 'x')] {
        action.reset();
        calls += static_cast<int>(text.size());
    });
    action->Invoke();
    EXPECT_EQ(calls, 65);
}

// A small lambda lives in the callback itself: one that assigns over the callback holding it, or destroys it, still
// reads its own captures for the rest of its call.
TEST(Func, MayAssignOverItselfDuringItsCall) {
    int value = 7;
    Func<int()> func;
    func = [&func, &value] {
        func = nullptr;
        return value;
    };
    EXPECT_EQ(func(), 7);
    EXPECT_THROW(func(), NullReferenceException);

    Func<int(int)> replaced;
    replaced = [&replaced, &value](int add) {
        replaced = [](int) { return -1; };
        return value + add;
    };
    // The first call answers 7 + 1 = 8 from captures whose callback it has just replaced; the
    // second reaches the replacement.
    EXPECT_EQ(replaced(1), 8);
    EXPECT_EQ(replaced(1), -1);
}

TEST(Action, ASingleCallbackMayChangeOrDestroyItsAction) {
    int value = 3;
    std::vector<int> heard;
    auto owned = std::make_unique<Action<int>>();
    *owned = [&owned, &heard, &value](int sound) {
        owned.reset();
        heard.push_back(sound + value);
    };
    (*owned)(1);
    EXPECT_FALSE(owned);

    Action<int> growing;
    growing = [&growing, &heard, &value](int sound) {
        growing.Add([&heard](int later) { heard.push_back(-later); });
        heard.push_back(sound * value);
    };
    // The first call gives 2 * 3 = 6 and adds a callback that waits. The second gives 5 * 3 = 15,
    // then the added one gives -5; the one added during that call is not heard.
    growing(2);
    growing(5);
    EXPECT_THAT(heard, ElementsAre(4, 6, 15, -5));
}

TEST(Func, AnswersTheDefaultOnceItsOwnerIsGone) {
    Ptr<Cat> cat = Make<Cat>();
    const Func<std::string()> label(cat, &Cat::Label);
    EXPECT_EQ(label(), "cat");
    cat = nullptr;
    EXPECT_FALSE(label);
    // A gone owner yields a default-made string, while a Func that was never given a callback
    // throws.
    EXPECT_EQ(label(), "");
    EXPECT_THROW(Func<int()>()(), NullReferenceException);
}

} // namespace
} // namespace Engine
