/*
 * Drives a small tree of states with events and checks the order of their hooks by the text they
 * leave in a shared journal. Hooks write a sign and the state's name: + for start, . for update, -
 * for finish. A test adds transitions, starts the machine, dispatches an event and compares what
 * was written since the journal was last taken.
 */
#include "framework/statemachine/StateManager.h"

namespace Nivora::StateMachine {

namespace {

enum class Event {
    Go,
    Back,
    Other
};
enum class Foreign {
    Go
};

struct Journal : Object {
    std::string Take() { return std::exchange(text, {}); }
    std::string text;
};

struct Named : State<Journal> {
    explicit Named(std::string stateName = "o") : name(std::move(stateName)) {}
    std::string ToString() const override { return name; }
    void Start() override {
        Owner()->text += "+" + name;
        // The hook leaves the field before it runs, so it fires on one start and not on a later
        // re-entry, even if it throws.
        std::exchange(onStart, {})();
    }
    void Update() override { Owner()->text += "." + name; }
    void Finish() override { Owner()->text += "-" + name; }

    std::string name;
    Action<> onStart;
};

struct Beside : Named, IOrthoState {};
struct TakesText : Named, IRequireParameter<std::string> {};
struct TakesPair : Named, IRequireParameter<int, Ptr<Journal>> {};

struct StateMachineTest : testing::Test {
    void Start() {
        machine->Start();
        journal->Take();
    }

    std::string Dispatch(auto event) {
        machine->Dispatch(event);
        return journal->Take();
    }

    // Each member is built from those above it, so their order matters. The first child added is
    // the one entered by default: a for the machine, 1 for a.
    Ptr<Journal> journal = Make<Journal>();
    Ptr<StateManager<Journal>> machine = Make<StateManager<Journal>>(journal, 10);
    Ptr<Named> a = machine->Add(Make<Named>("a"));
    Ptr<Named> a1 = a->Add(Make<Named>("1"));
    Ptr<Named> a2 = a->Add(Make<Named>("2"));
    Ptr<Named> b = machine->Add(Make<Named>("b"));
};

TEST_F(StateMachineTest, EntersFromTheOutsideInAndLeavesFromTheInsideOut) {
    a->AddOrtho<Beside>();
    machine->Transition(a, b, Event::Go).Action([&] { journal->text += "!"; });
    machine->OnChanged.Add([&](const TransitionEntry& entry) { journal->text += ">" + entry.To->ToString(); });
    EXPECT_EQ(Dispatch(Event::Go), "");
    machine->Start();
    machine->Update();
    EXPECT_EQ(journal->Take(), "+a+1+o.a.1.o");
    EXPECT_TRUE(machine->FindActive<Beside>());
    machine->Apply<Named>([&](Named& state) { journal->text += state.name; });
    // No transition takes Other, so this text is what Apply left: the active states a, 1 and o,
    // without 2.
    EXPECT_EQ(Dispatch(Event::Other), "a1o");
    EXPECT_EQ(Dispatch(Event::Go), "!-1-o-a+b>b");
    EXPECT_EQ(machine->Dump(), "+ a\n  + 1\n  + 2\n  + o\n");
}

TEST_F(StateMachineTest, KeepsTheSharedRootActive) {
    machine->Transition(a1, a2, Event::Go);
    machine->Transition(a2, a2, Event::Go);
    machine->Transition(a2, a, Event::Back);
    machine->Transition(a, a2, Event::Other);
    Start();
    EXPECT_EQ(Dispatch(Event::Go), "-1+2");
    EXPECT_EQ(Dispatch(Event::Go), "-2+2");
    // The target a holds the source, so it stays active and goes back to its first child. In the
    // next case a is the source, so it is left and entered again.
    EXPECT_EQ(Dispatch(Event::Back), "-2+1");
    EXPECT_EQ(Dispatch(Event::Other), "-1-a+a+2");
}

TEST_F(StateMachineTest, PrefersTheOuterThenTheNewerTransitionAndStrictOnesCheckTheType) {
    machine->Transition(a, a, Event::Go);
    machine->StrictTransition(a, b, Event::Go);
    machine->Transition(a1, a2, Event::Go);
    Start();
    // Both enums give Go the value 0, which is enough for a plain transition; the strict one wants
    // Event itself.
    EXPECT_EQ(Dispatch(Foreign::Go), "-1-a+a+1");
    EXPECT_EQ(Dispatch(Event::Go), "-1-a+b");
}

TEST_F(StateMachineTest, QueuesEventsDuringATransitionAndRecoversFromAThrowingHook) {
    machine->Transition(a, b, Event::Go);
    machine->Transition(b, a, Event::Back);
    machine->Transition(a1, a2, Event::Other);
    Start();
    b->onStart = [&] {
        machine->Dispatch(Event::Back);
        machine->Dispatch(Event::Other);
        journal->text += "|";
    };
    // The | comes before -b: events dispatched inside a hook wait until the running transition is
    // done, then run in order.
    EXPECT_EQ(Dispatch(Event::Go), "-1-a+b|-b+a+1-1+2");

    b->onStart = [] { throw Exception(); };
    EXPECT_THROW(Dispatch(Event::Go), Exception);
    // The throw skipped the Take inside Dispatch, so the half-written text is dropped here.
    journal->Take();
    EXPECT_EQ(Dispatch(Event::Back), "-b+a+1");
}

TEST_F(StateMachineTest, AStateLeftWhileTheMachineStartsDoesNotStartItsChildren) {
    machine->Transition(a, b, Event::Go);
    a->onStart = [&] { machine->Dispatch(Event::Go); };
    machine->Start();
    // 1 is finished without having been started: there is a -1 but no +1.
    EXPECT_EQ(journal->Take(), "+a-1-a+b");
}

TEST_F(StateMachineTest, GivesTheArgumentToEveryEnteredStateThatCanTakeIt) {
    const auto text = b->Add<TakesText>();
    const auto pair = text->Add<TakesPair>();
    std::string seen;
    machine->Transition(a, b, Event::Go).Action<std::string>([&](const std::string& argument) { seen = argument; });
    machine->Transition(b, b, Event::Go);
    Start();
    machine->Dispatch(Event::Go, "hello");
    EXPECT_EQ(text->Parameter() + seen, "hellohello");
    machine->Dispatch(Event::Go, 4, journal);
    // A state that cannot take the new arguments loses its old one rather than keeping "hello".
    EXPECT_EQ(text->Parameter(), "");
    EXPECT_EQ(pair->GetParameter1(), 4);
    EXPECT_EQ(pair->GetParameter2(), journal);
}

} // namespace

} // namespace Nivora::StateMachine
