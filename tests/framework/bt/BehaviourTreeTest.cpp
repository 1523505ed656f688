/*
 * Builds behaviour trees as JSON text, loads them through Resources, ticks them with an Evaluator
 * and compares what the nodes wrote while running. The test nodes append to one global trace;
 * Start empties it and makes a new evaluator on the fixture's blackboard, and Run adds a mark for
 * an unfinished tick and takes the trace away. An expected string thus fixes which nodes ran, in
 * what order and in which tick. The globals owner and rewinds steer two of the nodes and are set
 * before the tree that depends on them ticks.
 */
#include "engine/content/ContentFile.h"
#include "engine/content/Resources.h"
#include "framework/bt/nodes/Composites.h"
#include "framework/bt/nodes/SubBehaviourTree.h"
#include "framework/bt/runtime/Conditional.h"
#include "framework/bt/runtime/Evaluator.h"
#include "support/engine/Frames.h"

namespace Nivora::BT {
namespace {

using namespace FoundationBehaviours;
using testing::HasSubstr;

std::string trace;

struct ScriptParam;

/// Ends with its result after so many updates, or within its start. Traces "a(" at the start and "a)Success" at the
/// end.
class Script final : public ContinuousTask<ScriptParam> {
    void InitializeTask() override;
    void DoTask() override;
    void TerminateTask(State reason) override;

    int m_Left = 0;
};

struct ScriptParam final : ParamOf<Script, TaskParam> {
    int Updates = 0;
    State Result = State::Success;
};

void Script::InitializeTask() {
    trace += GetParam()->m_NodeName + "( ";
    // One more than Updates, since DoTask is called here too. With Updates 0 the count goes from 1
    // to 0 and the node ends within its start. With Updates 2 it goes from 3 to 2 here, to 1 in an
    // update of the same tick, and to 0 in the next tick.
    m_Left = GetParam()->Updates + 1;
    DoTask();
}

void Script::DoTask() {
    if (--m_Left == 0) {
        Terminate(GetParam()->Result);
    }
}

// Also called when something else ends the node, so the traced reason can differ from the param's
// Result: a timeout around a step that would succeed traces "a)Failure".
void Script::TerminateTask(State reason) {
    trace += GetParam()->m_NodeName + ")" + EnumName(reason) + " ";
}

struct LetGoParam;

/// Makes its owner let go of the evaluator from inside an update, then succeeds.
class LetGo final : public ContinuousTask<LetGoParam> {
    void DoTask() override;
};

struct LetGoParam final : ParamOf<LetGo, TaskParam> {};

// Points at the variable that holds the evaluator, so that a node can clear it. LetGo writes
// through it, which is why the test sets it before such a tree ticks.
Ptr<Evaluator>* owner = nullptr;

void LetGo::DoTask() {
    *owner = nullptr;
    // Reached after the pointer that held the evaluator is cleared: the tick in progress has to
    // keep it alive, as Terminate below still needs it.
    trace += "let go ";
    Terminate(State::Success);
}

struct RewindParam;

/// Puts its evaluator aside from within its start, as many times as `rewinds` says, and then runs until it is ended.
class Rewind final : public ContinuousTask<RewindParam> {
    void InitializeTask() override;
    void DoTask() override { trace += "r| "; }
    void TerminateTask(State reason) override { trace += "r)" + EnumName(reason) + " "; }
};

struct RewindParam final : ParamOf<Rewind, TaskParam> {};

// Counted down by the node's start, so a value of 1 puts the evaluator aside at the first start
// and lets the next one run on. At 0 the node is a plain endless leaf.
int rewinds = 0;

void Rewind::InitializeTask() {
    trace += "r( ";
    if (rewinds > 0) {
        --rewinds;
        Evaluator::Current()->Rewind();
    }
}

struct WatchfulParam;

/// A selector of its own update, which traces "s" before the selector's.
class Watchful final : public SelectorBase<WatchfulParam> {
    void OnUpdate() override {
        trace += "s ";
        Selector::OnUpdate();
    }
};

struct WatchfulParam final : ParamOf<Watchful, SelectorBaseParam> {};

// Yes and One are static and need no receiver, while Count needs one. One returns an int, which a
// method condition does not take for true.
struct Oracle final : Object {
    static bool Yes() { return true; }
    static int One() { return 1; }
    void Count() { ++Calls; }
    int Calls = 0;
};

VELK_REGISTER(ScriptParam) {
    RegisterBehaviour(type, {"Test/Script"});
    VELK_FIELDS(Updates, Result);
}

VELK_REGISTER(WatchfulParam) {
    RegisterBehaviour(type, {"Test/Watchful"});
}

VELK_REGISTER(LetGoParam) {
    RegisterBehaviour(type, {"Test/LetGo"});
}

VELK_REGISTER(RewindParam) {
    RegisterBehaviour(type, {"Test/Rewind"});
}

VELK_REGISTER(Oracle) {
    VELK_METHODS(Yes, One, Count);
}

// Renders one node and appends Param to its type: Node("Wait") gives {"type": "WaitParam"}. The
// fields are ready JSON members without braces, and an empty string adds no comma.
std::string Node(const std::string& type, const std::string& fields = {}) {
    return R"({"type": ")" + type + "Param\"" + (fields.empty() ? "" : ", " + fields) + "}";
}

std::string Over(const std::string& type, const std::string& child, const std::string& fields = {}) {
    return Node(type, R"("child": )" + child + (fields.empty() ? "" : ", " + fields));
}

std::string Group(const std::string& type, const std::vector<std::string>& children, const std::string& fields = {}) {
    std::string list;
    for (const std::string& child : children) {
        list += (list.empty() ? "" : ", ") + child;
    }
    return Node(type, R"("children": [)" + list + "]" + (fields.empty() ? "" : ", " + fields));
}

// Step("a", 2) gives {"type": "ScriptParam", "name": "a", "updates": 2, "result": "Success"}. The
// name is what the node writes into the trace.
std::string Step(const std::string& name, int updates = 0, State result = State::Success) {
    return Node("Script", R"("name": ")" + name + R"(", "updates": )" + std::to_string(updates) + R"(, "result": ")" +
                              EnumName(result) + "\"");
}

// Lets a slot take its value from a blackboard key. This is the complete overridables member with
// a single entry, so a node with two bound slots has to write the list out itself.
std::string Bind(const std::string& slot, const std::string& key) {
    return R"("overridables": [{"slot": ")" + slot + R"(", "key": ")" + key + R"("}])";
}

// Puts a guard around the child: its condition is read from the key, and one option, preemptive or
// abortable, is switched on. While the key is unset the condition is false.
std::string Flag(const std::string& key, const std::string& child, const std::string& option) {
    return Over("BoolConditional", child, "\"" + option + "\": true, " + Bind("Condition", key));
}

const std::string NOTHING = "null";
// Far above the 50 ticks Run makes by default, so within a test such a step ends when something
// else ends it.
constexpr int FOREVER = 1'000'000;

class Trees : public testing::Test {
protected:
    Trees() { trace.clear(); }

    Ptr<BehaviourTree> Load(const std::string& top, const std::string& parts = {}) {
        const std::string name = "Tree" + std::to_string(++m_Files);
        // The parts are further top-level members beside root, such as a "#sub" node, which other
        // nodes refer to by that name.
        Resources::Add(name + ".json", R"({"type": "BehaviourTree", "root": )" + Over("Root", top) +
                                           (parts.empty() ? "" : ", " + parts) + "}");
        return Resources::Load<BehaviourTree>(name);
    }

    void Start(const std::string& top, const std::string& parts = {}) {
        trace.clear();
        // The blackboard belongs to the fixture and outlives the evaluator, so keys set earlier in
        // a test are still there for the next tree. The fixed seed makes random choices
        // repeatable.
        evaluator = Make<Evaluator>(Load(top, parts), blackboard, Make<SharedRandom>(1));
    }

    /// Ticks a tenth of a second apart until the tree ends, and gives the trace with "| " after each unfinished tick.
    std::string Run(int mostTicks = 50) {
        for (int tick = 0; tick < mostTicks; ++tick) {
            if (const State state = evaluator->Tick(); state != State::Continue) {
                // The ending tick leaves no mark: "a( a)Success | b( b)Success =Success" is two
                // ticks. Taking the trace out empties it, so the next Run shows just what happened
                // since.
                return std::exchange(trace, {}) + "=" + EnumName(state);
            }
            trace += "| ";
            Testing::RunSeconds(0.1);
        }
        return std::exchange(trace, {});
    }

    std::string LoadError(const std::string& top, const std::string& parts = {}) {
        try {
            Load(top, parts);
        } catch (const ContentException& error) {
            return error.what();
        }
        return "loaded";
    }

    const Ptr<Blackboard> blackboard = Make<Blackboard>();
    Ptr<Evaluator> evaluator;

private:
    int m_Files = 0;
};

TEST_F(Trees, EachNodeRunsItsChildrenInItsOwnWay) {
    const std::string fail = Step("f", 0, State::Failure);
    // Without these a parallel ends at its first success, even before starting the children that
    // follow: Step a beside Step b traces no b at all. With them a failure lets the other child
    // run on, and one failure still denies success.
    const std::string all = R"("successPolicy": "RequireAll", "failurePolicy": "RequireAll")";
    const std::string yes = Node("BoolConditional", R"("condition": true)");
    const std::string no = Node("BoolConditional");
    // A sequence or selector starts its next child in the tick after the previous one ended, hence
    // the "| " between steps. A parallel starts its children within one tick.
    const std::pair<std::string, std::string> cases[] = {
        {NOTHING, "=Success"},
        {Group("Sequence", {Step("a"), Step("b")}), "a( a)Success | b( b)Success =Success"},
        {Group("Sequence", {fail, Step("b")}), "f( f)Failure =Failure"},
        {Group("Sequence", {}), "=Success"},
        // A failure ends the sequences around it, and reaches the hook of the first parent of another kind.
        {Group("Selector",
               {Group("Sequence", {Step("a"), Group("Sequence", {fail, Step("c")}), Step("d")}), Step("b")}),
         "a( a)Success | f( f)Failure | b( b)Success =Success"},
        {Group("Parallel", {Group("Sequence", {fail, Step("c")}), Step("b", 2)}, all),
         "f( f)Failure b( | b)Success =Failure"},
        {Group("Selector", {fail, Step("b"), Step("c")}), "f( f)Failure | b( b)Success =Success"},
        {Group("Selector", {}), "=Failure"},
        {Group("Parallel", {Step("a", 2), Step("b", FOREVER)}), "a( b( | a)Success b)Success =Success"},
        {Group("Parallel", {Step("a"), Step("b")}), "a( a)Success =Success"},
        {Group("Parallel", {fail, Step("b", 2)}, all), "f( f)Failure b( | b)Success =Failure"},
        {Over("Repeat", Step("a"), R"("count": 2)"), "a( a)Success | a( a)Success =Success"},
        {Over("Repeat", fail), "f( f)Failure =Failure"},
        {Over("RepeatUntilSuccess", fail, R"("count": 2)"), "f( f)Failure | f( f)Failure =Success"},
        {Over("SuppressFailure", fail), "f( f)Failure =Success"},
        {Over("ForceFailure", Step("a")), "a( a)Success =Failure"},
        {Node("ForceFailure"), "=Success"},
        {Node("Wait", R"("duration": 0.25)"), "| | | =Success"},
        {Node("FoundationBehaviours.Timeout"), "| =Failure"},
        {Over("Decorators.Timeout", Step("a", FOREVER), R"("duration": 0.15)"), "a( | | a)Failure =Failure"},
        {Over("Buffer", Step("a", 3), R"("duration": 0.15)"), "a( | | a)Success | | =Success"},
        {Over("Buffer", Step("a", 3), R"("duration": 0.15, "includeChild": true)"), "a( | | a)Success | =Success"},
        {Group("Selector", {Group("Parallel", {Step("a", FOREVER), Node("Abort")}), Step("b")}), "a( a)Abort =Abort"},
        {Group("AndCondition", {yes, no}), "=Failure"},
        {Group("OrCondition", {no, Step("ignored"), yes}, R"("child": )" + Step("a")), "a( a)Success =Success"},
        {Node("IntLessThanConditional", R"("value1": 3, "value2": 3)"), "=Failure"},
        {Node("FloatNotEqualConditional", R"("value1": "NaN", "value2": "NaN")"), "=Success"},
        {Node("UniversalOperations.UniversalAction", R"("inner": )" + Node("WaitAction")), "| =Success"},
        {Node("UniversalOperations.UniversalCondition",
              R"("reverse": true, "inner": )" + Node("BoolCondition", R"("reverse": true)")),
         "=Failure"},
        {R"({"type": "Nivora.BT.BlackboardBehaviours.BoolConditional+Param", "reverse": true})", "=Success"},
    };
    // The timed cases rest on Run's step of 0.1 seconds. Wait with 0.25 is unfinished at 0, 0.1
    // and 0.2 and ends at 0.3. Buffer with 0.15 counts from the child's end at 0.2 and ends at
    // 0.4; with includeChild it counts from the start, so the time is already up and it ends at
    // 0.3.
    for (const auto& [tree, expected] : cases) {
        Start(tree);
        EXPECT_EQ(Run(), expected) << tree;
    }
}

TEST_F(Trees, AnEarlierConditionalPreemptsAndAnAbortableOneLetsGo) {
    const std::string guard = Node("BoolConditional", R"("preemptive": true, "abortable": true, "child": )" +
                                                          Step("a", FOREVER) + ", " + Bind("Condition", "alarm"));
    // Directly, and at the top of an in-file sub-tree.
    for (const std::string& first : {guard, Node("InFileSubBehaviourTree", R"("subBehaviourParam": "#guard")")}) {
        // The last child is preemptive on the same key but stands after b. It must not interrupt
        // b, so c appears in none of the traces.
        Start(Group("Selector", {first, Step("b", FOREVER), Flag("alarm", Step("c"), "preemptive")}),
              R"("#guard": )" + guard);
        EXPECT_EQ(Run(2), "| b( | ");
        // The guard takes over within one tick: b is aborted and a starts before the next mark.
        blackboard->Set("alarm", true);
        EXPECT_EQ(Run(2), "b)Abort a( | | ");
        // Being abortable, the guard drops a as soon as its condition turns false, and b starts a
        // tick later. This also leaves the key false on the shared blackboard, as the second round
        // needs it.
        blackboard->Set("alarm", false);
        EXPECT_EQ(Run(2), "a)Abort | b( | ");
    }
}

TEST_F(Trees, AGuardPreemptsOnlyWhileItsBoundPreemptiveSettingSaysSo) {
    const std::string guard = Over("BoolConditional", Step("a", FOREVER),
                                   R"("overridables": [{"slot": "Condition", "key": "alarm"}, )"
                                   R"({"slot": "Preemptive", "key": "urgent"}])");
    // The second guard is never preemptive, whatever its condition says.
    Start(Group("Selector", {guard, Flag("alarm", Step("c"), "abortable"), Step("b", FOREVER)}));
    // The two guards fail in a tick of their own while alarm is unset, so b starts in the third.
    EXPECT_EQ(Run(3), "| | b( | ");
    blackboard->Set("alarm", true);
    EXPECT_EQ(Run(2), "| | ");
    // The condition has held since the last step; what changes is the bound Preemptive slot, which
    // must be read again while b runs and not just when the tree starts.
    blackboard->Set("urgent", true);
    EXPECT_EQ(Run(2), "b)Abort a( | | ");
}

TEST_F(Trees, ASelectorStaysRunningWhileItsChildWaitsAndATreeOfWaitingNodesStartsOver) {
    // With no tree set this node waits: it does not end, and it does not count as running either,
    // which is what the cases below turn on.
    const std::string unset = Node("SubBehaviourTree");
    const std::string waits = Group("Sequence", {Step("a"), unset});
    const std::pair<std::string, std::string> cases[] = {
        // Only waiting nodes are active: the tree starts over at the next tick.
        {waits, "a( a)Success | | a( a)Success | | a( a)Success | "},
        {Group("Sequence", {Step("a"), Group("Parallel", {})}), "a( a)Success | | a( a)Success | | a( a)Success | "},
        // A selector is running all along, whatever its child does, and holds the tree where it is.
        {Group("Selector", {waits}), "a( a)Success | | | | | "},
        {Group("Sequence", {Step("a"), Group("Selector", {unset})}), "a( a)Success | | | | | "},
        {Group("Selector", {Group("Parallel", {})}), "| | | | | "},
        {Group("Selector", {Step("a", 0, State::Failure), waits}), "a( a)Failure | a( a)Success | | | | "},
        {Group("Selector", {Step("a", FOREVER)}), "a( | | | | | "},
        // A selector class of its own update gets it at every tick, also with no guard.
        {Group("Watchful", {Step("a", FOREVER)}), "a( s | s | s | s | s | "},
        // The selector stands before its child in the running list: when the parallel's first child ends them both,
        // the pass stops at the selector, and the ended child is not updated again.
        {Group("Parallel", {Step("x", 1), Group("Selector", {Node("Rewind")})}), "x( r( x)Success r)Success =Success"},
    };
    // Rewind runs here with rewinds at 0. An update after its end would show as "r| " in the last
    // case.
    for (const auto& [tree, expected] : cases) {
        Start(tree);
        EXPECT_EQ(Run(5), expected) << tree;
    }
}

TEST_F(Trees, AChainOfDecoratorsGivesItsPlaceInTheRunningListToTheNodeAtItsEnd) {
    const auto chain = [](const std::string& leaf) {
        // The outermost decorator has the last word: the leaf's success becomes a failure and then
        // a success again. Without ForceSuccess on the outside, the Repeat below would stop at its
        // first round.
        return Over("ForceSuccess", Over("BlackboardKeyPrefix", Over("ForceFailure", leaf)));
    };
    const std::pair<std::string, std::string> cases[] = {
        // The selector at the end of the chain stands where the chain started, before x: it is updated first, in the
        // tick that starts them, and then x ends the parallel.
        {Group("Parallel", {chain(Group("Watchful", {Step("a", FOREVER)})), Step("x", 1)}),
         "a( x( s x)Success a)Success =Success"},
        // A leaf that ends passes its end up the whole chain, and the chain starts again as often as it is asked to.
        {Over("Repeat", chain(Step("a", 1)), R"("count": 2)"), "a( a)Success | a( a)Success =Success"},
        {Over("Repeat", chain(Step("a")), R"("count": 2)"), "a( a)Success | a( a)Success =Success"},
        // An abort beside the chain ends its running leaf.
        {Group("Parallel", {chain(Step("a", FOREVER)), Group("Sequence", {Step("b"), Node("Abort")})}),
         "a( b( b)Success | a)Abort =Abort"},
    };
    for (const auto& [tree, expected] : cases) {
        Start(tree);
        EXPECT_EQ(Run(), expected) << tree;
    }
}

TEST_F(Trees, ACancelledStartCanBeScheduledAgainWithoutLosingOthers) {
    // The selector schedules b, is preempted by a guard whose child fails at once, and schedules b again.
    const std::string selector =
        Group("Selector", {Flag("alarm", Step("a", 0, State::Failure), "preemptive"), Step("b", FOREVER)});
    const std::string alarm = Node("WriteBoolTask", R"("target": "alarm", "value": true)");
    const std::string calm = Node("WriteBoolTask", R"("target": "alarm")");
    // RequireAll is needed because the sequence succeeds with c in the third tick, which would
    // otherwise end the parallel and b with it. That c starts at all shows that cancelling b's
    // start left the sequence's own scheduled starts alone.
    Start(
        Group("Parallel", {selector, Group("Sequence", {alarm, calm, Step("c")})}, R"("successPolicy": "RequireAll")"));
    EXPECT_EQ(Run(3), "a( a)Failure | b( | c( c)Success | ");
}

TEST_F(Trees, ScheduledStartsKeepTheirTickOverHundredsOfTicks) {
    Start(Group("Sequence", {Step("a"), Step("b"), Step("c")}));
    // One evaluator serves all the rounds, since a tree that has ended starts over at the next
    // tick. At three ticks a round this makes 600 ticks.
    for (int run = 0; run < 200; ++run) {
        ASSERT_EQ(Run(), "a( a)Success | b( b)Success | c( c)Success =Success") << "run " << run;
    }
}

TEST_F(Trees, ADecoratorThatIsEndedCancelsTheStartItScheduledForItsChild) {
    // b's failure ends the parallel while the repeat waits for a's next start: a never starts again, and once the
    // cancelled start has left the schedule the tree starts over.
    Start(Group("Parallel", {Over("Repeat", Step("a"), R"("count": 5)"), Step("b", 2, State::Failure)}));
    EXPECT_EQ(Run(3), "a( a)Success b( | a( a)Success b)Failure =Failure");
    // A single tick that starts nothing and gives the Failure again, as the cancelled start is
    // still in the schedule.
    EXPECT_EQ(Run(3), "=Failure");
    EXPECT_EQ(Run(1), "a( a)Success b( | ");
}

TEST_F(Trees, AnAbortLastsUntilTheOwnerStartsOver) {
    Start(Group("Sequence", {Step("a"), Node("Abort")}));
    EXPECT_EQ(Run(), "a( a)Success | =Abort");
    // An aborted tree does not start over by itself as a finished one does; further ticks repeat
    // the result without starting a node.
    EXPECT_EQ(Run(), "=Abort");
    evaluator->Restart();
    EXPECT_EQ(Run(1), "a( a)Success | ");

    blackboard->Set("old", 1);
    // Besides lifting the abort, this empties the blackboard, which the Restart above is not asked
    // to do.
    evaluator->Reset(nullptr, nullptr, nullptr);
    EXPECT_FALSE(blackboard->Contains("old"));
    EXPECT_EQ(Run(1), "a( a)Success | ");

    evaluator->ResetHard();
    // After a hard reset one tick reports Invalid and starts nothing; the tree runs again from the
    // tick after.
    EXPECT_EQ(Run(), "=Invalid");
    EXPECT_EQ(Run(1), "a( a)Success | ");

    // Goes from the root to the sequence and on to step a. After the jump that step is run alone:
    // its success ends the tree, the Abort behind it is not reached, and the next run does the
    // same.
    evaluator->Jump(evaluator->Behaviour()->GetChildren().at(0)->GetChildren().at(0));
    EXPECT_EQ(Run(), "a( a)Success =Success");
    EXPECT_EQ(Run(), "a( a)Success =Success");
}

TEST_F(Trees, ARewoundEvaluatorEndsWhatRunsAndStartsOverOnTheContextItIsGiven) {
    // b is half way through its run when the evaluator is put aside: it ends then, and the shared blackboard stays.
    Start(Group("Sequence", {Step("a"), Step("b", FOREVER)}));
    blackboard->Set("kept", 1);
    const std::string firstLife = Run(3);
    ASSERT_THAT(firstLife, HasSubstr("b( "));
    evaluator->Rewind();
    EXPECT_EQ(std::exchange(trace, {}), "b)Abort ");
    EXPECT_TRUE(blackboard->Contains("kept")) << "a blackboard the tree shares is left whole";
    EXPECT_EQ(evaluator->TickCount(), 0);

    // On another blackboard it runs from its first node, as a new evaluator does.
    const auto next = Make<Blackboard>();
    evaluator->SetContext(Make<Context>(next, evaluator->GetRandom()));
    EXPECT_EQ(evaluator->GetBlackboard(), next);
    EXPECT_EQ(Run(3), firstLife);
}

TEST_F(Trees, AnEvaluatorPutAsideFromWithinAStartEndsThatNodeToo) {
    // The node is still starting when its tree is put aside: it ends with the others, and is not updated afterwards.
    const std::pair<std::string, std::string> cases[] = {
        {Node("Rewind"), "r( r)Abort "},
        {Group("Parallel", {Step("a", FOREVER), Node("Rewind")}), "a( r( a)Abort r)Abort "},
    };
    for (const auto& [top, ends] : cases) {
        // Set anew for each case, because the start in the first tick uses it up. The second tick
        // then starts the tree again and the node stays running.
        rewinds = 1;
        Start(top);
        evaluator->Tick();
        EXPECT_EQ(std::exchange(trace, {}), ends) << top;
        evaluator->Tick();
        EXPECT_THAT(std::exchange(trace, {}), testing::EndsWith("r( r| ")) << top;
    }
}

TEST_F(Trees, AnEvaluatorLetGoMidTickFinishesTheTickAndIsThenGone) {
    Start(Group("Sequence", {Step("a"), Node("LetGo"), Step("b")}));
    owner = &evaluator;
    // Watches the evaluator without keeping it alive. A strong pointer here would make the expiry
    // check below fail.
    const Weak<Evaluator> held = evaluator;
    const Ptr<BehaviourInstanceBase> root = evaluator->Behaviour();
    EXPECT_EQ(Run(1), "a( a)Success | ");
    EXPECT_EQ(evaluator->Tick(), State::Continue);
    EXPECT_EQ(trace, "let go ");
    EXPECT_TRUE(held.IsExpired());
    // The nodes outlive it here, and their operations find no evaluator rather than the freed one.
    EXPECT_THROW(root->Terminate(State::Success), NullReferenceException);

    Start(Step("c"));
    EXPECT_EQ(Run(), "c( c)Success =Success");
}

TEST_F(Trees, ANodeThatReplacesItsChildrenLetsGoOfTheOldOnes) {
    // What a tool holds may outlive its parent: once replaced, a child no longer reaches the node it was under.
    using Replace = void (*)(const Ptr<BehaviourInstanceBase>&);
    const std::tuple<std::string, std::string, Replace> cases[] = {
        {Group("Selector", {Step("a")}), "", [](const auto& node) { CastCached<IComposite>(node)->SetChildren({}); }},
        {Over("SuppressFailure", Step("a")), "", [](const auto& node) { CastCached<IDecorator>(node)->SetChild({}); }},
        {Node("InFileSubBehaviourTree", R"("subBehaviourParam": "#a")"), R"("#a": )" + Step("a"),
         [](const auto& node) { CastCached<ISubBehaviourTree>(node)->SetRoot({}); }},
        {Group("AndCondition", {Node("BoolConditional")}, R"("child": )" + Step("a")), "",
         [](const auto& node) { CastCached<IComposite>(node)->SetChildren({}); }},
    };
    for (const auto& [top, parts, replace] : cases) {
        Start(top, parts);
        Ptr<BehaviourInstanceBase> parent = evaluator->Behaviour()->GetChildren().at(0);
        // For the AndCondition the last child has to be a condition, since that is what
        // SetChildren replaces there; its separate child a stays, as the end of this test shows.
        const Ptr<BehaviourInstanceBase> old = parent->GetChildren().back();
        ASSERT_EQ(old->Parent().Get(), parent.Get()) << top;
        replace(parent);
        EXPECT_FALSE(old->Parent()) << top;
        parent = nullptr;
        evaluator = nullptr;
        // Asked again once the former parent has been let go: the old child must find no parent
        // rather than one that is gone.
        EXPECT_FALSE(old->Parent()) << top;
    }
    // A composite condition asks only the conditions it has now.
    Start(Group("AndCondition", {Node("BoolConditional")}, R"("child": )" + Step("a")));
    // The removed condition was false and would have failed the node. With no condition left
    // nothing speaks against running a.
    CastCached<IComposite>(evaluator->Behaviour()->GetChildren().at(0))->SetChildren({});
    EXPECT_EQ(Run(), "a( a)Success =Success");
}

TEST_F(Trees, TheCurrentEvaluatorIsTheLastToTickWhileItLives) {
    const Ptr<Evaluator> first = Make<Evaluator>(Load(Step("a", FOREVER)), blackboard);
    Ptr<Evaluator> second = Make<Evaluator>(Load(Step("b", FOREVER)), Make<Blackboard>());
    first->Tick();
    second->Tick();
    EXPECT_EQ(Evaluator::Current().Get(), second.Get());
    EXPECT_EQ(Context::Current().Get(), second->GetContext().Get());
    first->Tick();
    EXPECT_EQ(Evaluator::Current().Get(), first.Get());
    // A node reads the blackboard of the current evaluator, and none while there is none.
    blackboard->Set("count", 3);
    second->GetBlackboard()->Set("count", 4);
    BlackboardAccessor<int> count("count");
    // The node belongs to the first tree, yet the value read follows whichever evaluator ticked
    // last: 4 from the second one's blackboard, and 3 once the first has ticked again.
    const BehaviourInstanceBase& node = *first->Behaviour();
    second->Tick();
    EXPECT_EQ(count.Get(node), 4);
    second = nullptr;
    EXPECT_FALSE(Evaluator::Current()) << "the last to tick is gone, though an earlier one lives";
    EXPECT_FALSE(Context::Current());
    EXPECT_EQ(count.Get(node), 0);
    first->Tick();
    EXPECT_EQ(Evaluator::Current().Get(), first.Get());
    EXPECT_EQ(Context::Current()->Blackboard, blackboard);
    EXPECT_EQ(count.Get(node), 3);
    first->SetContext(Make<Context>(Make<Blackboard>()));
    EXPECT_EQ(count.Get(node), 0) << "the context it is given in place of the old";
}

TEST_F(Trees, AnEventFailsItsDecoratorOnceAndSatisfiesItsCondition) {
    const std::string listener = Node("UniversalOperations.UniversalCondition",
                                      R"("preemptive": true, "inner": )" + Node("EventCondition", R"("event": "hit")"));
    Start(Over("FailIfEvent", Step("a", FOREVER), R"("event": "hit")"));
    EXPECT_EQ(Run(1), "a( | ");
    // Two events arrive between ticks, and still the decorator ends its child once.
    evaluator->GetEvents()->Emit("hit");
    evaluator->GetEvents()->Emit("hit");
    EXPECT_EQ(Run(), "a)Failure =Failure");

    Start(Group("Selector", {listener, Step("b", FOREVER)}));
    // Sent before the first tick, when the condition is not listening yet, so it is lost and b
    // gets to start. The same event sent while b runs does preempt it.
    evaluator->GetEvents()->Emit("hit");
    EXPECT_EQ(Run(2), "| b( | ");
    evaluator->GetEvents()->Emit("hit");
    EXPECT_EQ(Run(), "b)Abort =Success");
}

TEST_F(Trees, PrefixesAndChildBlackboardsRedirectKeys) {
    const Ptr<Blackboard> inner = Make<Blackboard>();
    blackboard->Set("inner", inner);
    inner->Set("a.b.max", 40);
    const std::string write = Node("WriteIntTask", R"("target": "hp", "value": 3, )" + Bind("Value", "max"));
    // Prefixes add up from the outside in, so inside both decorators max is read as a.b.max, which
    // holds 40, and hp is written as a.b.hp.
    const std::string prefixed =
        Over("BlackboardKeyPrefix", Over("BlackboardKeyPrefix", write, R"("prefix": "b.")"), R"("prefix": "a.")");
    Start(Group("Sequence", {Over("BlackboardPushChild", prefixed, R"("key": "inner")"),
                             Over("BlackboardPushChild", write, R"("key": "missing")"), write}));
    EXPECT_EQ(Run(), "| | =Success");
    EXPECT_EQ(inner->Get<int>("a.b.hp"), 40);
    // The outer blackboard has no max, and a bound key that is unset reads as 0; the value 3 from
    // the file is not used in its place.
    EXPECT_EQ(blackboard->GetRaw("hp"), Value(0));
}

TEST_F(Trees, WeightsDecideTheRandomOrder) {
    Start(Group("Sequence", {Step("a"), Step("b"), Step("c")}, R"("randomize": true, "probability": [0, 1, 3])"));
    int firstIsC = 0;
    for (int run = 0; run < 200; ++run) {
        while (evaluator->Tick() == State::Continue) {
        }
        EXPECT_THAT(trace, testing::EndsWith("a)Success "));
        firstIsC += std::exchange(trace, {}).starts_with("c");
    }
    // Weights 1 and 3 put c first in 3 of 4 runs, so about 150 of 200. Weight 0 keeps a behind the
    // other two, which the check inside the loop relies on.
    EXPECT_NEAR(firstIsC, 150, 20);

    // A composite told to stop shuffling runs its children in their order again.
    Start(Group("Sequence", {Step("a"), Step("b"), Step("c")},
                R"("probability": [0, 0, 1], )" + Bind("Randomize", "mix")));
    blackboard->Set("mix", true);
    EXPECT_THAT(Run(), testing::StartsWith("c( c)Success | "));
    // The Randomize slot is bound to this key and read again for the next run, so the same
    // evaluator goes back to the written order.
    blackboard->Set("mix", false);
    EXPECT_EQ(Run(), "a( a)Success | b( b)Success | c( c)Success =Success");
}

TEST_F(Trees, LoopedSubTreesFailAndUnsetOnesWait) {
    // The reference leads to the tree itself. Its sequence runs once more inside the first, which
    // is the second a in the trace, and the next level down is refused as a loop.
    Start(Group("Sequence", {Step("a"), Node("SubBehaviourTree", R"("behaviourTree": "#")")}));
    EXPECT_EQ(Run(), "a( a)Success | a( a)Success | =Failure");
    Start(R"("#loop")", R"("#loop": )" + Node("InFileSubBehaviourTree", R"("subBehaviourParam": "#loop")"));
    EXPECT_EQ(Run(), "=Failure");
    Start(Node("SubBehaviourTree"));
    EXPECT_EQ(Run(3), "| | | ");
}

TEST_F(Trees, ASharedSubTreeNodeChoosesWithThePrefixInForce) {
    blackboard->Set("x.tree", Load(Step("x")));
    blackboard->Set("y.tree", Load(Step("y")));
    // One node description stands in two places. Its bound key tree becomes x.tree under the first
    // prefix and y.tree under the second, so the choice has to be made at each start and not kept
    // from the first.
    Start(Group("Sequence", {Over("BlackboardKeyPrefix", R"("#sub")", R"("prefix": "x.")"),
                             Over("BlackboardKeyPrefix", R"("#sub")", R"("prefix": "y.")")}),
          R"("#sub": )" + Node("SubBehaviourTree", Bind("BehaviourTree", "tree")));
    EXPECT_EQ(Run(), "x( x)Success | y( y)Success =Success");
}

TEST_F(Trees, OnlyRegisteredMethodsCanBeCalled) {
    const Ptr<Oracle> oracle = Make<Oracle>();
    blackboard->Set("oracle", oracle);
    const auto method = [](const std::string& name) {
        return R"("method": {"name": ")" + name + R"(", "instanceType": {"fullName": "Nivora.BT.Oracle"}})";
    };
    // A method that is not registered fails even with a receiver, and Count fails without one. Of
    // the two Count cases just the one with a receiver reaches the object, hence the single call
    // counted at the end.
    const std::pair<std::string, std::string> cases[] = {
        {Node("MethodConditional", method("Yes")), "=Success"},
        {Node("MethodConditional", method("One")), "=Failure"},
        {Node("MethodTask", method("ToString") + ", " + Bind("Receiver", "oracle")), "=Failure"},
        {Node("MethodTask", method("Count")), "=Failure"},
        {Node("MethodTask", method("Count") + ", " + Bind("Receiver", "oracle")), "=Success"},
        {Node("MethodTask"), "=Failure"},
    };
    for (const auto& [tree, expected] : cases) {
        Start(tree);
        EXPECT_EQ(Run(), expected) << tree;
    }
    EXPECT_EQ(oracle->Calls, 1);
}

TEST_F(Trees, ABadFileNamesWhatIsWrong) {
    EXPECT_THAT(LoadError(Node("Teleport")), HasSubstr("unknown class \"TeleportParam\""));
    EXPECT_THAT(LoadError(R"("#nowhere")"), HasSubstr("\"#nowhere\" leads to no BehaviourParam"));
    // A cycle through children is refused at loading, whereas a sub-tree that leads back to itself
    // loads and fails when it runs.
    EXPECT_THAT(
        LoadError(R"("#a")", R"("#a": )" + Over("Repeat", R"("#b")") + R"(, "#b": )" + Group("Sequence", {R"("#a")"})),
        HasSubstr("b (SequenceParam) is its own descendant"));
}

TEST_F(Trees, ToolsCanRearrangeATree) {
    const Ptr<BehaviourTree> tree = Load(Group("Sequence", {Step("a"), Node("AndCondition"), NOTHING}));
    // Tells whether there was an empty child to remove: the first call drops the null from the
    // sequence, and the second finds none.
    EXPECT_TRUE(tree->RejectNull());
    EXPECT_FALSE(tree->RejectNull());
    const Params nodes = tree->GetAllNodes();
    const auto [sequence, step, conjunction] = std::tuple(nodes.at(1), nodes.at(2), nodes.at(3));
    EXPECT_EQ(sequence->DisplayName(), "順次実行");

    // The conjunction is a child already, so this moves it to the front and does not list it
    // twice.
    sequence->AddChild(conjunction, 0);
    EXPECT_EQ(sequence->GetChildren(), (Params{conjunction, step}));
    EXPECT_THROW(sequence->AddChild(step, 2), OutOfRangeException);
    EXPECT_THROW(step->AddChild(sequence), InvalidOperationException);

    const Ptr<BehaviourParam> condition = Make<CompositeConditionalBehaviours::OrConditionParam>();
    // Index 1 is accepted although no condition has been added yet, and GetParent gives the same 1
    // back.
    conjunction->AddChild(condition, 1);
    int index = 0;
    EXPECT_EQ(tree->GetParent(condition, index), conjunction);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(tree->GetParents(condition, false), (Params{conjunction, sequence, tree->Root()}));
    EXPECT_EQ(tree->GetOpenedNodes().size(), 4u);

    // With true the children outlive their parent and become loose nodes of the tree. The added
    // condition is not listed, as it still hangs below the conjunction.
    tree->Delete(sequence, true);
    EXPECT_EQ(tree->Others(), (Params{conjunction, step}));
}

TEST(NodeRegistry, ListsSlotsAndOfferedNodes) {
    std::string slots;
    for (const SlotAttributeCache::Entry& slot : SlotAttributeCache::Get(TypeOf<ParallelParam>()).OrderedEntries) {
        slots += slot.Name + (slot.DontOverride ? "! " : " ");
    }
    EXPECT_EQ(slots, "SuccessPolicy FailurePolicy Randomize Probability Name! ");

    const std::vector<BehavioursCache::Entry> all = BehavioursCache::GetAll();
    // The root must not be among the nodes offered for a tree.
    EXPECT_EQ(std::ranges::count(all, "基本/ルート", &BehavioursCache::Entry::GetName), 0);
    EXPECT_EQ(all.back().GetName(), "Universal Condition/Blackboard/数値比較/float/<=");
    EXPECT_EQ(all.back().GetDescription(), "(float) <= (float)");
    // The first entry is no universal node, and asking such an entry for a universal type is an
    // error rather than an empty answer.
    EXPECT_THROW(all.front().GetUniversalType(), InvalidOperationException);
}

} // namespace
} // namespace Nivora::BT
