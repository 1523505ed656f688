/*
 * Checks the value rules of small AI helpers by calling them directly, without running frames:
 * symbol comparison and arithmetic, stopwatches, directions, skill locks, group messages and route
 * trails. Each test builds its own objects, and time passes only through the seconds handed to
 * Update and Tick. Several tests step one object through a sequence, so later expectations rest on
 * the state left by earlier calls. Order matters to the helpers too: a watch is created before it
 * is stopped, and a walk is initialized and started before it yields points.
 */
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/AISymbols.h"
#include "actors/ai/DirectionType.h"
#include "actors/ai/TimeWatch.h"
#include "actors/ai/director/AIMessage.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/character/Character.h"
#include "data/enemies/EnemyModel.h"
#include "engine/scene/SceneObject.h"
#include "framework/visualscripting/Blackboard.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/NearVectors.h"

namespace Velk::AI {
namespace {

using namespace Testing;

TEST(AISymbolsTest, ComparisonsAreExactAndArithmeticNeverFaults) {
    using enum MathematicalSymbol;
    struct Check {
        MathematicalSymbol symbol;
        float left, right;
        bool expected;
    };
    // The value 9 names no symbol and must give false even for equal operands, so an unknown
    // symbol never passes as a match.
    for (const Check& c : {Check{LessEq, 2, 2, true}, Check{Less, 2, 2, false}, Check{Equal, 0.1f, 0.1f, true},
                           Check{NotEqual, 1, 1, false}, Check{Greater, 3, 2, true}, Check{GreaterEq, 1, 2, false},
                           Check{static_cast<MathematicalSymbol>(9), 1, 1, false}}) {
        EXPECT_EQ(MathematicalSymbolExtensions::Check(c.symbol, c.left, c.right), c.expected)
            << EnumName(c.symbol) << " " << c.left << " " << c.right;
    }
    using enum ArithmeticSymbol;
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    struct Calc {
        ArithmeticSymbol symbol;
        int32_t left, right, expected;
    };
    // Division truncates toward zero, so 7 / -2 is -3, and a zero divisor gives 0. Overflow wraps
    // in 32 bits: MAX + 1 is MIN, MIN / -1 stays MIN, and 65536 * 65536 is 2^32, whose low 32 bits
    // are 0. An unknown symbol gives 0.
    for (const Calc& c : {Calc{Div, 7, -2, -3}, Calc{Div, -7, 2, -3}, Calc{Div, 7, 0, 0}, Calc{Div, MIN, -1, MIN},
                          Calc{Add, MAX, 1, MIN}, Calc{Sub, MIN, 1, MAX}, Calc{Mul, 65536, 65536, 0},
                          Calc{static_cast<ArithmeticSymbol>(7), 1, 1, 0}}) {
        EXPECT_EQ(ArithmeticSymbolExtensions::Calc(c.symbol, c.left, c.right), c.expected)
            << EnumName(c.symbol) << " " << c.left << " " << c.right;
    }
    // The float overload also gives 0 for a zero divisor, where plain IEEE division would give
    // infinity.
    EXPECT_EQ(ArithmeticSymbolExtensions::Calc(Div, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(ArithmeticSymbolExtensions::Calc(Mul, 1.5f, 2.0f), 3.0f);
}

TEST(TimeWatchTest, WatchesRunOnlyWhileStartedAndAMissingKeyIsAnError) {
    TimeWatch watch;
    watch.Create(1);
    // Creating a watch does not start it, so this second is not counted.
    watch.Update(1);
    EXPECT_EQ(watch.ElapsedSeconds(1), 0);
    watch.Start(1);
    watch.Update(0.5f);
    watch.Update(0.25f);
    EXPECT_EQ(watch.ElapsedSeconds(1), 0.75f);
    // Creating a key that already exists keeps its watch: the 0.5 + 0.25 seconds remain.
    watch.Create(1);
    EXPECT_EQ(watch.ElapsedSeconds(1), 0.75f);
    // Restart drops the 0.75 seconds and runs on from zero, so Stop returns just the 0.5 that
    // follows.
    watch.Restart(1);
    watch.Update(0.5f);
    EXPECT_EQ(watch.Stop(1), 0.5f);
    watch.Update(1);
    EXPECT_EQ(watch.ElapsedSeconds(1), 0.5f);
    watch.Reset(1);
    EXPECT_EQ(watch.ElapsedSeconds(1), 0);
    // The error is announced before the call that raises it. Key 2 was never created, and Stop
    // still returns 0.
    ExpectError("Create前に使用されました");
    EXPECT_EQ(watch.Stop(2), 0);
}

// An owner at (1, 0, 2) facing +x, whose right is -z, and a target at (4, 0, 6). What a type needs and lacks makes it
// false; a type that names no direction gives zero.
TEST(DirectionTypeTest, EachTypeGivesItsDirectionFromTheOwner) {
    const Handle<SceneObject> object = SceneObject::Create("Enemy");
    object->GetTransform()->SetPosition({1, 0, 2});
    object->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    const Handle<Character> owner = object->AddComponent<Character>();
    owner->InitFields();
    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->GetTransform()->SetPosition({4, 0, 6});
    using enum DirectionType;
    // The result and the direction are checked separately because None succeeds with a zero
    // direction, while a type that lacks its source fails with one.
    struct Case {
        DirectionType type;
        bool withTarget;
        bool found;
        Vector3 direction;
    };
    // Diagonals are plain sums such as (1, 0, 1), and Target is the raw offset (4 - 1, 0, 6 - 2) =
    // (3, 0, 4): neither is normalized. ChaseTarget, InitPosition and Leader fail even with a
    // target transform given, so it does not stand in for what they need.
    for (const Case& c :
         {Case{Forward, false, true, {1, 0, 0}}, Case{Back, false, true, {-1, 0, 0}},
          Case{Left, false, true, {0, 0, 1}}, Case{Right, false, true, {0, 0, -1}},
          Case{ForwardLeft, false, true, {1, 0, 1}}, Case{ForwardRight, false, true, {1, 0, -1}},
          Case{BackLeft, false, true, {-1, 0, 1}}, Case{BackRight, false, true, {-1, 0, -1}},
          Case{Target, true, true, {3, 0, 4}}, Case{OppositeMyTarget, true, true, {-3, 0, -4}},
          Case{Target, false, false, {}}, Case{OppositeMyTarget, false, false, {}}, Case{ChaseTarget, true, false, {}},
          Case{InitPosition, true, false, {}}, Case{Leader, true, false, {}}, Case{None, true, true, {}}}) {
        // Starts at a value no case expects, so a call that leaves the output unwritten is
        // noticed, also when it returns false.
        Vector3 direction{9, 9, 9};
        const bool found = DirectionTypeExtensions::TryGetDirection(
            c.type, direction, *owner, c.withTarget ? target->GetTransform() : Handle<Transform>(), nullptr);
        EXPECT_EQ(found, c.found) << EnumName(c.type);
        EXPECT_TRUE(IsNear(direction, c.direction)) << EnumName(c.type);
    }
}

TEST(AISkillInfoTest, ALockCountsUsesAndTheLimitHoldsUntilReset) {
    const auto action = Make<EnemyActionModel>();
    action->AttackId = 4;
    // A limit of 0 means no limit.
    AISkillInfo unlimited(Ptr<ISkillModel>(action), 0);
    EXPECT_EQ(unlimited.AttackIdx, 4);
    EXPECT_TRUE(unlimited.IsUnlimited());
    unlimited.Lock();
    EXPECT_TRUE(unlimited.IsLock());
    // An enemy's use never ends by itself: it stays locked.
    unlimited.Tick(10);
    EXPECT_TRUE(unlimited.IsLock());
    EXPECT_EQ(unlimited.UseSkillCountLog(), 1);

    AISkillInfo limited(Ptr<ISkillModel>(action), 2);
    limited.CoolTime = 1;
    // Each round counts one use out of three Lock calls. The cool time of 1 falls to 0.4 after the
    // first Tick, which still refuses a Lock, and the second stops at 0 instead of going to -0.2.
    for (int use = 0; use < 2; ++use) {
        limited.Lock();
        limited.Lock(); // refused while running
        limited.StartRemainingTimeCountDown();
        limited.Tick(0.6f);
        limited.Lock(); // refused while cooling
        limited.Tick(0.6f);
        EXPECT_EQ(limited.RemainingTime, 0);
    }
    EXPECT_EQ(limited.UseLockCount, 2);
    EXPECT_EQ(limited.UseSkillCountLog(), 2);
    EXPECT_TRUE(limited.IsUsedUp());
    // The cool time is over here, so it is the used-up limit that refuses this Lock.
    limited.Lock();
    EXPECT_EQ(limited.UseLockCount, 2);
    limited.ResetUseCount();
    EXPECT_FALSE(limited.IsLock());

    AISkillInfo negative(Ptr<ISkillModel>(action), 0);
    // A negative cool time must not show up as a negative remaining time.
    negative.CoolTime = -3;
    negative.Lock();
    EXPECT_EQ(negative.RemainingTime, 0);
}

TEST(GroupAITest, FollowersReadTheRootAndTheLeaderItsOwnFlag) {
    GroupAI group(3);
    group.Initialize();
    const Ptr<Blackboard> leader = group.CreateBlackboard(true);
    const Ptr<Blackboard> follower = group.CreateBlackboard(false);
    EXPECT_EQ(leader, group.LeaderBlackboard);
    // Set after both blackboards exist, so they must read through to the root; a copy taken at
    // creation would lack the value.
    group.RootBlackboard->Set("Shared", 5);
    EXPECT_TRUE(leader->Get<bool>("IsLeader"));
    EXPECT_FALSE(follower->Get<bool>("IsLeader"));
    EXPECT_EQ(leader->Get<int>("Shared"), 5);
    EXPECT_EQ(follower->Get<int>("Shared"), 5);

    const auto first = Make<AIData>();
    first->IsLeader = true;
    const auto second = Make<AIData>();
    second->IsLeader = true;
    group.Assign(first);
    // Both data claim to be leader; the first one assigned keeps the place.
    group.Assign(second);
    EXPECT_EQ(group.Status.Leader, first);
    EXPECT_EQ(first->Group.Get(), &group);

    EXPECT_TRUE(group.SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Attack)));
    // One order waits at a time: a second is refused, even of another type, while the first is
    // pending.
    EXPECT_FALSE(group.SendMessageFromLeader(AIMessageFactory::Create(AIMessageType::Move)));
    // Without a living leader the waiting order is dropped at the end of the frame.
    group.LateUpdate();
    EXPECT_FALSE(group.HasMessageFromLeader());
}

TEST(GroupAITest, OrderableSpeciesAndMessages) {
    GroupAI group(1);
    AIData follower;
    follower.Species = MonsterSpecies::Volk;
    // An empty list and a list holding None both mean that any species can be ordered.
    for (const std::vector<MonsterSpecies>& all : {std::vector<MonsterSpecies>{}, {MonsterSpecies::None}}) {
        group.Status.SetLeaderInfo(all);
        EXPECT_TRUE(group.IsOrderableFollower(follower));
    }
    group.Status.SetLeaderInfo({MonsterSpecies::Golem});
    EXPECT_FALSE(group.IsOrderableFollower(follower));
    group.Status.SetLeaderInfo({MonsterSpecies::Golem, MonsterSpecies::Volk});
    EXPECT_TRUE(group.IsOrderableFollower(follower));

    EXPECT_EQ(AIMessageFactory::Create(AIMessageType::None), nullptr);
    const Ptr<AIMessage> cancel = AIMessageFactory::Create(AIMessageType::OrderReadyCancel);
    EXPECT_EQ(cancel->KeyMessage(), "OrderReadyCancel");
    EXPECT_EQ(cancel->Type(), AIMessageType::OrderReadyCancel);
    EXPECT_EQ(cancel->GetValue<bool>(), std::optional<bool>(true));
    // The value is held as a bool, and asking for another type gives nothing rather than a
    // converted 1.
    EXPECT_EQ(cancel->GetValue<int>(), std::nullopt);
}

TEST(LinkedRouteInfoTest, AFullTrailKeepsItsNewestPointsInOrder) {
    LinkedRouteInfo route(32);
    // A trail made with 32 holds 31 points, so of 0 to 39 the points 9 to 39 remain. The second
    // round shows that Reset leaves the trail fit for reuse.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 40; ++i) {
            route.Push({static_cast<float>(i), 0, 0}, i);
        }
        EXPECT_EQ(route.Count(), 31);
        EXPECT_EQ(route.GetFirst()->Position().x, 9);
        EXPECT_EQ(route.GetLast()->Position().x, 39);
        route.Reset();
        EXPECT_FALSE(route.IsValid());
    }
    route.Push({0, 0, 0}, 1);
    route.Push({10, 1.79f, 0}, 1);
    // Straight above the first query but 1.8 higher, which is already too much, so the point at x
    // 0 wins; 1.79 still counts.
    route.Push({1, 1.8f, 0}, 1);
    // The nearest node less than a step higher or lower, on a tie the newer one.
    EXPECT_EQ(route.GetNearestNode({1, 0, 0})->Position().x, 0);
    EXPECT_EQ(route.GetNearestNode({6, 0, 0})->Position().x, 10);
    EXPECT_EQ(route.GetNearestNode({0, 10, 0}), nullptr);

    LinkedNavigationGraph walk;
    Vector3 point;
    // Without a route the walk reports failure instead of faulting.
    EXPECT_EQ(walk.NextPoint(36, {}, point), NextPointResult::Failure);
    walk.Initialize(Ptr<LinkedRouteInfo>(&route));
    ASSERT_TRUE(walk.Start({0, 0, 0}));
    EXPECT_EQ(walk.NextPoint(36, {5.9f, 0, 0}, point), NextPointResult::Continue);
    EXPECT_EQ(walk.NextPoint(36, {6, 0, 0}, point), NextPointResult::Continue);
    EXPECT_EQ(point.x, 10);
    EXPECT_EQ(walk.NextPoint(36, {10, 0, 0}, point), NextPointResult::Continue);
    // The walk follows the order of pushing, x 0, 10, then 1, and reaches its goal at the newest
    // point.
    EXPECT_EQ(walk.NextPoint(36, {1, 1.8f, 0}, point), NextPointResult::Goal);
}

} // namespace
} // namespace Velk::AI
