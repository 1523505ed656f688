/*
 * Checks behaviour-tree conditions by ticking a small tree against an owner whose state the test
 * controls. The fixture builds the owner, its status and its controller once per test; a case then
 * registers a JSON tree under a fresh name, puts owner and controller on a new blackboard and
 * ticks an evaluator. Changes made through the owner or controller, such as HP, a slot lock or a
 * stopwatch, last across trees, while blackboard keys are lost at the next Start. Extra keys
 * therefore have to be written after Start and before the tick that reads them.
 */
#include "actors/ai/conditions/StateConditions.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/TimeWatch.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/director/AIMessage.h"
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/map/MapManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

namespace Velk::AI {
namespace {

using namespace Testing;

/// A controller with one skill slot, of attack index 5.
class OneSkillController final : public AIController {
protected:
    void OnInitialize() override {
        // The two ids differ on purpose of the lookup: 5 finds this slot through its attack index,
        // while 9 is the action's own id. Index 6 has no slot and serves as the failing case.
        m_ActionInfo = {Make<AISkillInfo>(Record<EnemyActionModel>(R"({"EnemyActionId": 9, "AttackId": 5})"), 0)};
    }

private:
    VELK_REFLECT(OneSkillController);
};

VELK_REGISTER(OneSkillController) {}

// With 1000 HP the ratios are easy to trace: 0.5 is 500 HP, 0.2 is 200 HP, and one percent is 10
// HP.
constexpr int MAX_HP = 1000;

/// An owner of 1000 HP with that controller.
class StateConditionsTest : public testing::Test {
protected:
    StateConditionsTest() {
        owner->InitFields();
        owner->SetParameter(Make<CharacterStatus>(MAX_HP, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                            nullptr, nullptr);
        // This data gets a blackboard of its own, separate from the one Start creates, so keys
        // written to the `blackboard` member do not appear in it.
        const auto data = Make<AIData>();
        data->Set(owner, 7, 0, nullptr, Make<Nivora::VisualScripting::Blackboard>(), false);
        controller->Initialize(data);
    }

    /// A tree of that one node on a blackboard of its own, kept in `evaluator` and `blackboard`.
    void Start(const std::string& condition) {
        // The counter gives each tree a new name, so a load cannot pick up the tree of an earlier
        // case.
        const std::string name = "StateConditionTree" + std::to_string(++m_Files);
        // The resource is added with its extension but loaded below without it. The condition text
        // is pasted in as the root's child, so it has to be one complete JSON object.
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + condition + "}}");
        // Replaces the blackboard of the previous case; keys written before this call do not reach
        // the new tree.
        blackboard = Make<Nivora::VisualScripting::Blackboard>();
        blackboard->Set(AI_OWNER_KEY, owner);
        // The explicit conversion stores a handle to the base controller type instead of one to
        // this test's subclass.
        blackboard->Set(AI_CTRL_KEY, Handle<AIController>(controller));
        evaluator = Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    }

    // Ticks once, and Continue counts as not holding just as Failure does. Tests that must tell
    // the two apart, or need more keys, call Start and tick the evaluator themselves.
    bool Holds(const std::string& condition) {
        Start(condition);
        return evaluator->Tick() == Nivora::BT::State::Success;
    }

    /// Gives the owner enemy parameters whose behaviour changes at 50% and 20% of its 1000 HP.
    void BecomeEnemyChangingAtHalfAndFifth() {
        const auto parameter = EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"Hp": 1000})"));
        // Ratios of the maximum HP: 0.5 and 0.2 of 1000 put the changes at 500 and 200 HP.
        parameter->CalcBTParameter(BTParameter{std::vector<float>{0.5F, 0.2F}});
        // The current status is handed back, so only the enemy parameter is new and later SetHp
        // calls act on the same status.
        owner->SetParameter(owner->Status(), parameter, nullptr);
    }

    Ptr<AISkillInfo> Slot() { return controller->GetActionInfo(5); }

    Ptr<Nivora::VisualScripting::Blackboard> blackboard;
    Ptr<Nivora::BT::Evaluator> evaluator;

    // Declared before the controller, whose initialiser adds a component to this owner's scene
    // object. Both exist before the constructor body runs.
    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Handle<OneSkillController> controller = owner->GetSceneObject()->AddComponent<OneSkillController>();
    int m_Files = 0;
};

std::string SkillLock(int attackNo) {
    return R"({"type": "Velk.AI.SkillLockCondParam", "attackNo": )" + std::to_string(attackNo) + "}";
}

std::string SkillTarget(int attackNo) {
    return R"({"type": "Velk.AI.CheckSkillTargetCondParam", "attackNo": )" + std::to_string(attackNo) + "}";
}

std::string Hp(int ratio, int symbol) {
    return R"({"type": "Velk.AI.CheckHpConditionParam", "ratio": )" + std::to_string(ratio) +
           R"(, "mathematicalSymbol": )" + std::to_string(symbol) + "}";
}

// Still running at each tick of the cases that use it, so Continue shows that the condition let
// its child live.
const std::string WAITING = R"({"type": "WaitParam", "duration": 1000})";
// Ends within the tick that starts it, so the condition has no later chance to abort it.
const std::string INSTANT = R"({"type": "Velk.AI.ArithmeticTaskParam", "leftValue": 1, "rightValue": 1, "key": "N"})";

// The node is abortable in each use, so its condition is evaluated again while the child runs.
// `clearOrderKey` decides whether a matching order is consumed.
std::string GroupMessage(int messageType, bool clearOrderKey, const std::string& child = WAITING) {
    return R"({"type": "Velk.AI.CheckGroupMessageCondParam", "abortable": true, "messageType": )" +
           std::to_string(messageType) + R"(, "clearOrderKey": )" + (clearOrderKey ? "true" : "false") +
           R"(, "child": )" + child + "}";
}

// The index 4 is fixed and must match the stopwatch that the test starts, stops and resets.
std::string ElapsedTime(float time, int symbol) {
    return R"({"type": "Velk.AI.ElapsedTimeCondParam", "time": )" + std::to_string(time) +
           R"(, "mathematicalSymbol": )" + std::to_string(symbol) + R"(, "indexKey": 4})";
}

std::string BehaviorChangeCount(int count, int symbol) {
    return R"({"type": "Velk.AI.BehaviorChangeCountConditionParam", "behaviorChangeCount": )" + std::to_string(count) +
           R"(, "mathematicalSymbol": )" + std::to_string(symbol) + "}";
}

// Numeric values of `mathematicalSymbol`. The condition decides which operand stands on the left:
// the HP condition puts the measured percentage there, the behaviour change count puts the setting
// there.
constexpr int EQUAL = 0;
constexpr int LESS = 2;
constexpr int LESS_EQ = 4;
constexpr int GREATER_EQ = 5;
constexpr int ATTACK = static_cast<int>(AIMessageType::Attack);
constexpr int NONE = static_cast<int>(AIMessageType::None);

TEST_F(StateConditionsTest, AnAbortableGroupMessageConditionConsumesTheOrderOrHoldsWhileItStays) {
    using Nivora::BT::State;
    // `ticks` lists the expected state of each tick in order, so its length also sets how many
    // ticks are made. `orderAfter` tells a consumed order from one left alone: Move does not match
    // Attack, so it stays even with clearing on.
    const struct {
        std::string condition;
        AIMessageType order;
        std::vector<State> ticks;
        AIMessageType orderAfter;
    } cases[] = {
        // Consumed at the evaluation that starts the node, so a child that ends at once runs; an abortable conditional
        // is evaluated again in the tick that started it, finds None, aborts the waiting child and fails.
        {GroupMessage(ATTACK, true, INSTANT), AIMessageType::Attack, {State::Success}, AIMessageType::None},
        {GroupMessage(ATTACK, true), AIMessageType::Attack, {State::Failure}, AIMessageType::None},
        {GroupMessage(ATTACK, false),
         AIMessageType::Attack,
         {State::Continue, State::Continue, State::Continue},
         AIMessageType::Attack},
        {GroupMessage(ATTACK, true), AIMessageType::Move, {State::Failure}, AIMessageType::Move},
        {GroupMessage(NONE, true), AIMessageType::None, {State::Continue, State::Continue}, AIMessageType::None},
        {GroupMessage(NONE, true), AIMessageType::OrderReadyCancel, {State::Failure}, AIMessageType::OrderReadyCancel},
    };
    for (const auto& each : cases) {
        Start(each.condition);
        // A None order is not written at all, so the case of None against None also shows that a
        // missing key counts as no order.
        if (each.order != AIMessageType::None) {
            blackboard->Set(AIMessage::ORDER_KEY, each.order);
        }
        std::vector<State> ticks;
        for (std::size_t tick = 0; tick < each.ticks.size(); ++tick) {
            ticks.push_back(evaluator->Tick());
        }
        EXPECT_EQ(ticks, each.ticks) << each.condition << " with order " << static_cast<int>(each.order);
        EXPECT_EQ(blackboard->Get<AIMessageType>(AIMessage::ORDER_KEY), each.orderAfter) << each.condition;
    }

    // Without consuming, the child runs until the order goes.
    Start(GroupMessage(ATTACK, false));
    blackboard->Set(AIMessage::ORDER_KEY, AIMessageType::Attack);
    EXPECT_EQ(evaluator->Tick(), State::Continue);
    // Withdraws the order while the child is still running; the next tick evaluates the condition
    // again and ends the branch.
    blackboard->Set(AIMessage::ORDER_KEY, AIMessageType::None);
    EXPECT_EQ(evaluator->Tick(), State::Failure);
}

TEST_F(StateConditionsTest, TheElapsedTimeConditionReadsItsStopwatchWhichOnlyAdvancesWhileStarted) {
    // One evaluator serves all the steps, so a result from an earlier tick must not stick: the
    // condition is read anew at each tick.
    Start(ElapsedTime(3, GREATER_EQ));
    const Ptr<TimeWatch> watch = controller->TimeWatch();
    // Each step: what is done to watch 4 before the tick, then whether the condition holds at that tick.
    const struct {
        const char* step;
        bool holds;
    } steps[] = {
        {"advance 5 unstarted", false},
        {"start", false},
        {"advance 1", false},
        {"advance 1.5", false},
        {"stop", false},
        {"advance 9", false},
        {"start", false},
        {"advance 0.5", true},
        {"advance 1", true},
        {"reset", false},
    };
    // Elapsed time through the steps: 0 while unstarted, then 1 and 2.5, still 2.5 across the stop
    // and the 9 seconds after it, 3 once restarted, then 4, and 0 after the reset. Starting again
    // therefore resumes the count, and exactly 3 satisfies the comparison.
    for (const auto& each : steps) {
        const std::string step = each.step;
        if (step == "start") {
            watch->Start(4);
        } else if (step == "stop") {
            watch->Stop(4);
        } else if (step == "reset") {
            watch->Reset(4);
        } else {
            // Takes the number after the first space; `stof` stops at the first character that
            // does not fit, so "advance 5 unstarted" yields 5.
            watch->Update(std::stof(step.substr(step.find(' ') + 1)));
        }
        EXPECT_EQ(evaluator->Tick() == Nivora::BT::State::Success, each.holds) << step;
    }
    EXPECT_EQ(watch->ElapsedSeconds(4), 0);

    // The watch is the controller's: a new tree instance finds the time it has run.
    watch->Start(4);
    watch->Update(2);
    EXPECT_TRUE(Holds(ElapsedTime(2, EQUAL)));
    EXPECT_FALSE(Holds(ElapsedTime(3, GREATER_EQ)));
}

TEST_F(StateConditionsTest, TheBehaviourChangeCountPutsTheSettingOnTheLeftOfTheComparison) {
    // Without enemy parameters the condition fails even for a setting of 0, so a missing parameter
    // is not treated as a count of zero.
    EXPECT_FALSE(Holds(BehaviorChangeCount(0, EQUAL))) << "an owner without enemy parameters";
    BecomeEnemyChangingAtHalfAndFifth();
    // The count is the number of thresholds at or above the HP: 501 gives 0, 500 and 201 give 1,
    // 200 and 1 give 2. At 501, setting 1 <= count 0 fails; with the operands swapped, 0 <= 1
    // would hold.
    const struct {
        int hp;
        std::string condition;
        bool holds;
    } cases[] = {
        {1000, BehaviorChangeCount(0, EQUAL), true},
        {501, BehaviorChangeCount(1, LESS_EQ), false},
        {500, BehaviorChangeCount(1, LESS_EQ), true}, // a threshold equal to the HP is passed
        {500, BehaviorChangeCount(1, EQUAL), true},
        {500, BehaviorChangeCount(1, LESS), false}, // setting 1 < count 1
        {200, BehaviorChangeCount(1, LESS), true},
        {1, BehaviorChangeCount(2, EQUAL), true},
        {201, BehaviorChangeCount(2, GREATER_EQ), true},
        {200, BehaviorChangeCount(1, GREATER_EQ), false},
    };
    for (const auto& each : cases) {
        owner->Status()->SetHp(each.hp);
        EXPECT_EQ(Holds(each.condition), each.holds) << "HP " << each.hp << ": " << each.condition;
    }
}

TEST_F(StateConditionsTest, TheSkillConditionsAskTheSlotOfTheirAttackIndex) {
    // Stops the test here if the slot is missing, since the Lock call below goes through the
    // pointer.
    ASSERT_TRUE(Slot());
    EXPECT_FALSE(Holds(SkillLock(5))) << "a free slot";
    EXPECT_TRUE(Holds(SkillTarget(5))) << "a skill without an additional effect reaches everyone it must";
    // The lock sits on the controller's slot, so the new tree built by the next Holds sees it.
    Slot()->Lock();
    EXPECT_TRUE(Holds(SkillLock(5))) << "in use";

    // Announced before the lookup that reports it, once for each of the two conditions that ask
    // for index 6. A missing slot counts neither as locked nor as having a target.
    ExpectError("AttackID=6");
    EXPECT_FALSE(Holds(SkillLock(6))) << "no slot of that index";
    ExpectError("AttackID=6");
    EXPECT_FALSE(Holds(SkillTarget(6)));
}

TEST_F(StateConditionsTest, TheHpConditionComparesTheWholePercentage) {
    // 509 of 1000 is 50.9%, which is cut to 50. So 50 <= 50 holds and 50 < 50 does not; the
    // unrounded value would fail the first, and rounding up to 51 would also fail 51 < 51.
    owner->Status()->SetHp(509);
    const struct {
        std::string condition;
        bool holds;
    } cases[] = {
        {Hp(50, LESS_EQ), true},
        {Hp(50, LESS), false},
        {Hp(51, LESS), true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Holds(each.condition), each.holds) << each.condition;
}

// The owner stands idle, in no group and with no enemy slot.
TEST_F(StateConditionsTest, TheStateHitGroupSummonAndObjectConditions) {
    const Handle<SceneObject> thing = SceneObject::Create("Thing");
    const struct {
        const char* name;
        std::string condition;
        bool holds;
    } cases[] = {
        {"idle, asked for idle", R"({"type": "Velk.AI.CheckStateConditionParam", "stateType": "Idle"})", true},
        {"idle, asked for attacking", R"({"type": "Velk.AI.CheckStateConditionParam", "stateType": "Attack"})", false},
        {"not hit", R"({"type": "Velk.AI.CheckDamageCondParam"})", false},
        {"no group leader", R"({"type": "Velk.AI.CheckGroupLeaderCondParam"})", false},
        {"no group, so no leader in it", R"({"type": "Velk.AI.CheckExistGroupLeaderCondParam"})", false},
        {"no group, so no followers", R"({"type": "Velk.AI.CheckExistGroupCondParam"})", false},
        {"no enemy slot", R"({"type": "Velk.AI.CheckSummonMonsterParam"})", false},
        {"an object under the key", R"({"type": "Velk.AI.ExistsObjectCondParam", "key": "Thing"})", true},
        {"nothing under the key", R"({"type": "Velk.AI.ExistsObjectCondParam", "key": "Nothing"})", false},
    };
    for (const auto& each : cases) {
        Start(each.condition);
        // Written after Start, which has just replaced the blackboard. The key is there in each
        // case, though only the object conditions name it.
        blackboard->Set("Thing", thing);
        EXPECT_EQ(evaluator->Tick() == Nivora::BT::State::Success, each.holds) << each.name;
    }
    controller->IsHitDamage = true;
    EXPECT_TRUE(Holds(R"({"type": "Velk.AI.CheckDamageCondParam"})")) << "hit";
    controller->ResetSearchOperationParameter();
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.CheckDamageCondParam"})")) << "the search cleared the hit";
    // Leadership is read from the data alone; the owner still belongs to no group, so the follower
    // check below keeps failing.
    controller->Data()->IsLeader = true;
    EXPECT_TRUE(Holds(R"({"type": "Velk.AI.CheckGroupLeaderCondParam"})")) << "the data says it leads";
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.CheckExistGroupCondParam"})")) << "but it has no followers";
    Start(R"({"type": "Velk.AI.ExistsObjectCondParam", "key": "Thing"})");
    blackboard->Set("Thing", thing);
    // The key stays on the blackboard with its handle, so this covers an entry whose object is
    // gone, not a missing entry. The frame after it lets the destruction take effect before the
    // tick.
    Destroy(thing);
    RunFrames(1);
    EXPECT_NE(evaluator->Tick(), Nivora::BT::State::Success) << "a destroyed object is none";
}

// The skill filter keeps a list whole while the slot of its attack index is free, and empties it once the slot is
// locked.
TEST_F(StateConditionsTest, TheSkillFilterKeepsTheListWhileItsSlotIsFree) {
    const auto list = Make<AITargetList>();
    // Returns how many targets are left. The condition edits the shared list in place and succeeds
    // either way, so its effect shows in the list and not in the state.
    const auto filter = [&] {
        // Refilled on each call, because a locked slot empties this same list.
        list->Items = {owner};
        Start(R"({"type": "Velk.AI.TargetListSkillInfoCondParam", "attackNo": 5})");
        blackboard->Set(AI_TARGET_LIST_KEY, list);
        EXPECT_EQ(evaluator->Tick(), Nivora::BT::State::Success) << "it runs its child, or without one succeeds";
        return list->Items.size();
    };
    EXPECT_EQ(filter(), 1U);
    Slot()->Lock();
    EXPECT_EQ(filter(), 0U);
}

TEST_F(StateConditionsTest, TheMapTypeConditionNeedsItsTypeListed) {
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": [0]})")) << "without a map manager";
    // Added only after the check without a manager, since it stays in the scene for the rest of
    // the test. From here on the type reads as None, which matches a listed 0 but neither an empty
    // list nor 2 and 3.
    SceneObject::Create("Map")->AddComponent<MapManager>();
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": []})"));
    EXPECT_TRUE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": [0]})")) << "no map loaded is None";
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.MapTypeCondParam", "mapTypes": [2, 3]})"));
}

} // namespace
} // namespace Velk::AI
