/*
 * Measures behaviour tree ticks in time and in allocations. Evaluate hangs a node description
 * under the root of a new tree and wraps the tree in an evaluator, which the benchmarks then tick.
 * One benchmark compares a large waiting tree with a small one, and another compares a full visit
 * with plain virtual calls over a tree of the same shape. The last counts the allocations of a
 * tick and of a blackboard write.
 */
#include "framework/bt/nodes/BlackboardBehaviours.h"
#include "framework/bt/nodes/Composites.h"
#include "framework/bt/nodes/Leaves.h"
#include "framework/bt/runtime/Evaluator.h"
#include "support/Figure.h"

namespace Nivora::BT {
namespace {

using namespace FoundationBehaviours;

struct Succeed final : InstantTaskBase {
    bool DoTask() override { return true; }
};

struct SucceedParam final : ParamOf<Succeed, TaskParam> {};

Ptr<Evaluator> Evaluate(const Ptr<BehaviourParam>& top) {
    const Ptr<BehaviourTree> tree = Make<BehaviourTree>();
    // The root has to exist before `top` can be added to it.
    tree->InitializeRoot();
    tree->Root()->AddChild(top);
    return Make<Evaluator>(tree);
}

template <class Leaf>
Ptr<ParallelParam> AllOf(int leaves) {
    const Ptr<ParallelParam> parallel = Make<ParallelParam>();
    parallel->m_SuccessPolicy = ParallelPolicy::RequireAll;
    for (int leaf = 0; leaf < leaves; ++leaf) {
        parallel->AddChild(Make<Leaf>());
    }
    return parallel;
}

/// The clock stands still, so the first wait never ends.
Ptr<Evaluator> WaitingTree(int nodes) {
    const Ptr<SequenceParam> sequence = Make<SequenceParam>();
    // Counting starts at 2 because the root and the sequence are nodes too: 1,000 nodes means
    // those two and 998 waits.
    for (int node = 2; node < nodes; ++node) {
        sequence->m_Children.push_back(Make<WaitParam>());
    }
    return Evaluate(sequence);
}

struct PlainNode {
    virtual ~PlainNode() = default;
    virtual bool Visit() = 0;
};

struct PlainLeaf final : PlainNode {
    bool Visit() override { return true; }
};

struct PlainBranch final : PlainNode {
    bool Visit() override {
        // all_of stops at the first false. Every PlainLeaf returns true and an empty branch does
        // too, so a visit reaches the whole tree.
        return std::ranges::all_of(Children, [](const std::unique_ptr<PlainNode>& child) {
            PlainNode* node = child.get();
            // Hides the pointer's origin from the optimizer, so that Visit stays a real virtual
            // call and is not folded away.
            Bench::DoNotOptimize(node);
            return node->Visit();
        });
    }

    PlainBranch& AddBranch() {
        // The cast holds because the element was just made as a PlainBranch. The returned
        // reference stays valid when Children grows, since the vector moves only the owning
        // pointers.
        return static_cast<PlainBranch&>(*Children.emplace_back(std::make_unique<PlainBranch>()));
    }

    std::vector<std::unique_ptr<PlainNode>> Children;
};

VELK_BENCHMARK(WaitingTree) {
    constexpr double same = 1.2;
    const Ptr<Evaluator> large = WaitingTree(1000);
    const Ptr<Evaluator> small = WaitingTree(10);
    // The sequence stays at its first wait, so both ticks should cost about the same however many
    // waits follow.
    const auto [largeTick, smallTick] = Bench::TimeAlternately([&] { large->Tick(); }, [&] { small->Tick(); });
    Bench::ReportRatio("a tick of a waiting tree of 1,000 nodes, to one of 10", largeTick, smallTick, same);
}

VELK_BENCHMARK(FullVisit) {
    // The root and a parallel over two parallels of 8 and 9 tasks.
    const Ptr<ParallelParam> top = AllOf<SucceedParam>(0);
    PlainBranch plainRoot;
    PlainBranch& plainTop = plainRoot.AddBranch();
    // Both trees get the same shape: root, top, two branches and 8 + 9 leaves, which is 1 + 1 + 2
    // + 17 = 21 nodes.
    for (const int leaves : {8, 9}) {
        top->AddChild(AllOf<SucceedParam>(leaves));
        std::generate_n(std::back_inserter(plainTop.AddBranch().Children), leaves, std::make_unique<PlainLeaf>);
    }
    const Ptr<Evaluator> evaluator = Evaluate(top);
    Bench::ReportRatio("a tick that visits 21 nodes, to 21 virtual calls", Bench::Time([&] { evaluator->Tick(); }),
                       Bench::Time([&] { plainRoot.Visit(); }), 10);
}

VELK_BENCHMARK(Allocations) {
    const Ptr<ParallelParam> writers = AllOf<BlackboardBehaviours::WriteFloatTaskParam>(3);
    writers->m_Randomize = true;
    // One weight for each of the three writers.
    writers->m_Probability = {1, 2, 3};
    const Ptr<Evaluator> evaluator = Evaluate(writers);
    Bench::ReportNoAllocation("a tree's tick", [&] { evaluator->Tick(); });
    Bench::ReportNoAllocation("a repeated blackboard write", [&] {
        evaluator->GetBlackboard()->Set("a key that is too long to be stored in place", Rect(1, 2, 3, 4));
    });
}

} // namespace
} // namespace Nivora::BT
