#include "actors/ai/AIData.h"
#include "actors/ai/AINode.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/perception/AISearchOperation.h"
#include "actors/character/Character.h"
#include "actors/character/OptionalModule.h"
#include "actors/enemies/EnemyController.h"
#include "actors/targeting/SearchOperator.h"
#include "actors/targeting/Targeting.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/RaisingNode.h"

namespace Velk::AI {
namespace {

using namespace Testing;

struct FindParam;

/// Finds the blackboard's "Found" as the target on its second update, as a search tree would.
class Find final : public InstantTask<FindParam> {
    bool DoTask() override {
        if (++m_Updates < 2)
            return false;
        m_Target.Set(*this, m_Found.Get(*this));
        m_Searched.Set(*this, true);
        return true;
    }

    int m_Updates = 0;
    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
    TargetAccessor m_Found = std::string("Found");
    BlackboardAccessor<bool> m_Searched = std::string(AI_IS_SEARCHED_KEY);
};

struct FindParam final : ParamOf<Find, TaskParam> {};

VELK_REGISTER(FindParam) {
    RegisterBehaviour(type, {"Test/Find"});
}

struct DuringTickParam;

/// Runs what the test gives it on every update, and never finishes.
class DuringTick final : public InstantTask<DuringTickParam> {
public:
    static inline std::function<void()> Run;

private:
    bool DoTask() override {
        if (Run)
            Run();
        return false;
    }
};

struct DuringTickParam final : ParamOf<DuringTick, TaskParam> {};

VELK_REGISTER(DuringTickParam) {
    RegisterBehaviour(type, {"Test/DuringTick"});
}

/// Counts the answers it is given.
class Waiter final : public Object, public ISearchTargetReciver {
public:
    void OnRecieve(bool result, ITargetable* /*target*/) override { answers.push_back(result); }
    std::vector<bool> answers;
};

class SearchOperationTest : public testing::Test {
protected:
    SearchOperationTest() {
        owner->InitFields();
        found->InitFields();
        data->Set(owner, 7, 1, nullptr, blackboard, false);
        blackboard->Set<TargetRef>("Found", ToTargetRef(found.Get()));
    }

    Ptr<AISearchOperation> Search(const std::string& node) {
        const std::string name = "SearchTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json",
                       R"({"type": "Velk.AI.VelkBehaviourTree", "root": {"type": "Nivora.BT.RootParam", "child": )" +
                           node + "}}");
        return Make<AISearchOperation>(owner, Resources::Load<VelkBehaviourTree>(name), data);
    }

    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Handle<Character> found = SceneObject::Create("Found")->AddComponent<Character>();
    Ptr<Blackboard> blackboard = Make<Blackboard>();
    Ptr<AIData> data = Make<AIData>();
    int m_Files = 0;
};

TEST_F(SearchOperationTest, TheSearchAnswersOnceItsTreeHasSearchedAndTheOwnerTakesTheTarget) {
    const Ptr<AISearchOperation> search = Search(R"({"type": "FindParam"})");
    search->StartSearchTarget();
    ITargetable* target = owner.Get();
    EXPECT_FALSE(search->TickSearchTarget(target));
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(search->IsRunning);
    EXPECT_TRUE(search->TickSearchTarget(target));
    EXPECT_EQ(target, found.Get());
    EXPECT_EQ(owner->GetTargeting()->TargetObject(), found.Get());
    EXPECT_FALSE(search->IsRunning);
}

// A search tree that raises stops that search for good, with one error; nothing escapes to the owner's update.
TEST_F(SearchOperationTest, ASearchTreeThatRaisesEndsTheSearchWithOneError) {
    const Ptr<AISearchOperation> search = Search(RAISING_NODE);
    search->StartSearchTarget();
    ITargetable* target = nullptr;
    ExpectError("a broken node");
    EXPECT_FALSE(search->TickSearchTarget(target));
    EXPECT_FALSE(search->IsRunning);
    search->StartSearchTarget();
    EXPECT_FALSE(search->TickSearchTarget(target)) << "no second error";
    EXPECT_EQ(target, nullptr);
}

// A node of the running search may make its controller let go of that search and start another, during the search's
// own tick: the search stays whole until its tick has returned, its waiter is answered once, and the operator then
// ticks the new one.
TEST_F(SearchOperationTest, ASearchLetGoOfDuringItsOwnTickOutlivesTheTick) {
    const Handle<EnemyController> controller = owner->GetSceneObject()->AddComponent<EnemyController>();
    const Ptr<SearchOperator> searchOperator = Make<SearchOperator>();
    owner->Optional().SearchOperator.Attach(searchOperator);
    searchOperator->SetEnemyController(controller);
    controller->SearchOperation = Search(R"({"type": "DuringTickParam"})");
    const Weak<AISearchOperation> first = controller->SearchOperation;
    const Ptr<Waiter> waiter = Make<Waiter>();
    searchOperator->SearchTarget(waiter.Get());

    const Ptr<Waiter> next = Make<Waiter>();
    int ticks = 0;
    DuringTick::Run = [&] {
        if (++ticks == 1) {
            controller->SearchOperation = Search(R"({"type": "DuringTickParam"})");
            searchOperator->SearchTarget(next.Get());
            EXPECT_TRUE(first) << "the running search is held aside";
        }
    };
    RunFrames(1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(waiter->answers, std::vector<bool>{false}) << "the first waiter is told of no find, once";
    EXPECT_TRUE(first) << "held until the next tick";
    RunFrames(2);
    EXPECT_EQ(ticks, 3) << "the new search is ticked";
    EXPECT_FALSE(first) << "let go of by the next tick";
    EXPECT_TRUE(next->answers.empty());
    DuringTick::Run = nullptr;
}

// A receiver that goes while it waits is waited for no more: its search is not ticked again, and the next search
// answers nobody for it. One that waits for two operators at once is waited for by neither once it goes.
TEST_F(SearchOperationTest, AReceiverThatGoesWhileItWaitsStopsTheTicksOfItsSearch) {
    const auto operatorOf = [&](const Handle<Character>& character) {
        const Handle<EnemyController> controller = character->GetSceneObject()->AddComponent<EnemyController>();
        const Ptr<SearchOperator> searchOperator = Make<SearchOperator>();
        character->Optional().SearchOperator.Attach(searchOperator);
        searchOperator->SetEnemyController(controller);
        controller->SearchOperation = Search(R"({"type": "DuringTickParam"})");
        return searchOperator;
    };
    const Ptr<SearchOperator> first = operatorOf(owner);
    const Ptr<SearchOperator> second = operatorOf(found);
    int ticks = 0;
    DuringTick::Run = [&] { ++ticks; };

    Ptr<Waiter> waiter = Make<Waiter>();
    first->SearchTarget(waiter.Get());
    RunFrames(1);
    EXPECT_EQ(ticks, 1);
    waiter = nullptr;
    RunFrames(2);
    EXPECT_EQ(ticks, 1) << "nobody waits";
    const Ptr<Waiter> next = Make<Waiter>();
    first->SearchTarget(next.Get());
    RunFrames(1);
    EXPECT_EQ(ticks, 2) << "the next search is ticked";
    EXPECT_TRUE(next->answers.empty());

    Ptr<Waiter> both = Make<Waiter>();
    first->SearchTarget(both.Get());
    second->SearchTarget(both.Get());
    EXPECT_EQ(next->answers, std::vector<bool>{false});
    ticks = 0;
    RunFrames(1);
    EXPECT_EQ(ticks, 2) << "both searches run";
    both = nullptr;
    RunFrames(2);
    EXPECT_EQ(ticks, 2) << "neither operator waits for it";
    DuringTick::Run = nullptr;
}

} // namespace
} // namespace Velk::AI
