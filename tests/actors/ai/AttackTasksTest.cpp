#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AISkillInfo.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/director/AIDirector.h"
#include "actors/ai/director/GroupAI.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/LinkedRouteInfo.h"
#include "actors/ai/tasks/AttackTask.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/DummyDead.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/targeting/Targeting.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/services/Records.h"

#include <functional>

namespace Velk::AI {
namespace {

using namespace Testing;

State TickOnce(const std::string& name, const std::string& node, const Ptr<Blackboard>& blackboard) {
    Resources::Add(name + ".json",
                   R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
    RunFrames(1);
    return Make<Evaluator>(Resources::Load<BehaviourTree>(name), blackboard)->Tick();
}

TEST(AttackTasksTest, AChainWithoutAttacksFailsAtOnce) {
    EXPECT_EQ(TickOnce("EmptyChain", R"({"type": "Velk.AI.SuccessiveAttackTaskParam"})", Make<Blackboard>()),
              State::Failure);
}

/// A controller with one skill slot, of attack index 5.
class SlotController final : public AIController {
protected:
    void OnInitialize() override {
        m_ActionInfo = {Make<AISkillInfo>(Record<EnemyActionModel>(R"({"EnemyActionId": 9, "AttackId": 5})"), 0)};
    }

private:
    VELK_REFLECT(SlotController);
};

VELK_REGISTER(SlotController) {}

/// An idle owner, free to move and attack, with its controller on a blackboard of the keys the controller writes.
class ActingTasksTest : public testing::Test {
protected:
    ActingTasksTest() {
        owner->InitFields();
        const auto data = Make<AIData>();
        data->Set(owner, 7, 1, nullptr, blackboard, false);
        controller->Initialize(data);
        controller->SetupAI();
    }

    Ptr<Evaluator> Evaluate(const std::string& node) {
        const std::string name = "ActingTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + node + "}}");
        // Seeded, so that a case whose time varies by its error leaves the next cases the same frames every run.
        return Make<Evaluator>(Resources::Load<BehaviourTree>(name), blackboard, Make<SharedRandom>(1));
    }

    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Handle<SlotController> controller = owner->GetSceneObject()->AddComponent<SlotController>();
    Ptr<Blackboard> blackboard = Make<Blackboard>();
    int m_Files = 0;
};

TEST_F(ActingTasksTest, AnAttackRequestsItsSlotAndAnIndexWithoutOneFailsWithoutStayingMarked) {
    const auto attack = Evaluate(R"({"type": "Velk.AI.AttackTaskParam", "attackNo": 5})");
    EXPECT_EQ(attack->Tick(), State::Continue);
    EXPECT_TRUE(controller->IsNextAttackAction());
    EXPECT_TRUE(controller->Data()->IsAttacking);
    attack->Restart();
    controller->VelkBT_AttackFailure();
    controller->Data()->IsAttacking = false;

    ExpectError("AttackID=6");
    EXPECT_EQ(Evaluate(R"({"type": "Velk.AI.AttackTaskParam", "attackNo": 6})")->Tick(), State::Failure);
    EXPECT_FALSE(controller->IsNextAttackAction());
    EXPECT_FALSE(controller->Data()->IsAttacking) << "an attack that never started leaves the AI not attacking";
}

// Each attack of a chain is requested once the one before it has started and the owner can attack again; after the
// last the chain lingers for its follow time, then succeeds.
TEST_F(ActingTasksTest, AChainRequestsItsAttacksOneAfterAnotherThenLingersAndSucceeds) {
    int started = 0;
    controller->onAttack.Add([&](const Ptr<ISkillModel>&) { ++started; });
    const auto chain = Evaluate(R"({"type": "Velk.AI.SuccessiveAttackTaskParam", "followTime": 0.5,
        "successiveAttackInfo": [{"attackNo": 5}, {"attackNo": 5, "sequenceIndex": 1},
                                 {"attackNo": 5, "sequenceIndex": 2}]})");
    for (int attack = 1; attack <= 3; ++attack) {
        EXPECT_EQ(chain->Tick(), State::Continue) << attack;
        ASSERT_TRUE(controller->IsNextAttackAction()) << "attack " << attack << " is requested";
        EXPECT_EQ(chain->Tick(), State::Continue) << "it waits for the attack to start";
        controller->OnPlayAction(MotionKey::Attack, 5);
        EXPECT_EQ(started, attack);
    }
    EXPECT_EQ(chain->Tick(), State::Continue) << "it lingers";
    EXPECT_FALSE(controller->Data()->IsAttacking);
    RunFrames(24);
    EXPECT_EQ(chain->Tick(), State::Continue) << "0.4 s on";
    RunFrames(12);
    EXPECT_EQ(chain->Tick(), State::Success) << "0.6 s on";
}

TEST_F(ActingTasksTest, AnActionWithoutAnEndConditionRequestsItsMotionAndSucceeds) {
    EXPECT_EQ(
        Evaluate(R"({"type": "Velk.AI.ActionTaskParam", "sequenceType": "Run", "lostTargetFailure": false})")->Tick(),
        State::Success);
    EXPECT_EQ(controller->WaitingPlayMotionKey(), MotionKey::Run);
    controller->VelkBT_ActionFailure();
    // Lost at its start, the action succeeds without asking for the motion.
    EXPECT_EQ(Evaluate(R"({"type": "Velk.AI.ActionTaskParam", "sequenceType": "Run"})")->Tick(), State::Success);
    EXPECT_EQ(controller->WaitingPlayMotionKey(), MotionKey::None);
}

TEST_F(ActingTasksTest, AHealCountsItsStepsOnePerIntervalAndSucceedsAtItsCount) {
    const struct {
        int count;
        int ticksToSuccess;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}};
    for (const auto& c : cases) {
        const auto heal = Evaluate(R"({"type": "Velk.AI.PlayHealTaskParam", "healType": "HpHeal", "value": 10,
                                       "count": )" +
                                   std::to_string(c.count) + "}");
        int ticks = 1;
        for (RunFrames(1); heal->Tick() == State::Continue && ticks < 10; RunFrames(1))
            ++ticks;
        EXPECT_EQ(ticks, c.ticksToSuccess) << "count " << c.count;
    }
}

// The share is worked out in single precision and truncated: 15 % of 1000 comes to 149.
TEST_F(ActingTasksTest, AHealStepGivesAShareOfTheMaximumHpToAWoundedOwnerOnly) {
    owner->SetParameter(Make<CharacterStatus>(1000, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                              0, 0, 0, 0, 0, 0, 0, 0, 0),
                        nullptr, nullptr);
    const Ptr<CharacterStatus> status = owner->Status();
    const struct {
        int value;
        int hp;
        int healed;
    } cases[] = {{50, 400, 900}, {15, 500, 649}, {50, 1000, 1000}};
    for (const auto& c : cases) {
        status->SetHp(c.hp);
        const auto heal = Evaluate(R"({"type": "Velk.AI.PlayHealTaskParam", "healType": "HpHeal", "value": )" +
                                   std::to_string(c.value) + R"(, "count": 1})");
        for (int tick = 0; tick < 5 && heal->Tick() == State::Continue; ++tick)
            RunFrames(1);
        RunFrames(2);
        EXPECT_EQ(status->Hp(), c.healed) << c.value << " % from " << c.hp;
    }
}

// The owner plays the action's motion once it is requested, and then what each case has it play; the action ends as
// its end conditions say, with the motion's interruption, a terminating motion or the loss of its target.
TEST_F(ActingTasksTest, AnActionEndsByItsConditionsItsInterruptionOrItsTarget) {
    const Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    target->InitFields();
    target->AttachDead(Make<DummyDead>());
    // On a layer that the opponents of either side include.
    target->GetSceneObject()->SetLayer(LayerDefine::Object);
    target->GetSceneObject()->AddComponent<BoxCollider>()->SetSize({2, 4, 3});
    // The owner's view casts its rays towards the target, which stands that far ahead.
    const auto seeTargetAt = [&](float z) {
        target->GetTransform()->SetPosition({0, 0, z});
        RunFrames(1);
        owner->GetTargeting()->SetTarget(target.Get());
        controller->ViewInfo->Update(true);
    };
    const struct {
        const char* name;
        std::string settings;
        /// What happens after the given tick of the run.
        std::function<void(int)> during;
        State result;
        /// The ticks it takes, at 60 a second: a state a tick once the run is over.
        int ticks;
        int mostTicks = 0;
    } cases[] = {
        {"a time of 2 s plays on through its motion",
         R"("waitTime": 2, "lostTargetFailure": false)",
         {},
         State::Success,
         125},
        {"the same with up to a second more",
         R"("waitTime": 2, "timeValueError": 1, "lostTargetFailure": false)",
         {},
         State::Success,
         125,
         185},
        {"the motion's end, with a motion to wait for", R"("waitMotion": true, "lostTargetFailure": false)",
         [&](int tick) { owner->SetCurrentSequenceType(tick == 4 ? MotionKey::Idle : owner->CurrentSequenceType()); },
         State::Success, 8},
        {"another motion interrupts it", R"("waitTime": 10, "lostTargetFailure": false)",
         [&](int tick) { owner->SetCurrentSequenceType(tick == 4 ? MotionKey::Idle : owner->CurrentSequenceType()); },
         State::Failure, 7},
        {"a damage motion ends it at once", R"("waitTime": 10, "lostTargetFailure": false)",
         [&](int tick) {
             owner->SetCurrentSequenceType(tick == 4 ? MotionKey::DamageSmall : owner->CurrentSequenceType());
         },
         State::Failure, 5},
        {"its target reached", R"("waitTargetRange": 5, "lostTargetFailure": false)",
         [&](int tick) { target->GetTransform()->SetPosition({0, 0, tick >= 4 ? 4.9f : 20.0f}); }, State::Success, 8},
        {"its target dying", R"("waitTime": 10)", [&](int tick) { target->GetDead()->SetActive(tick >= 4); },
         State::Success, 6},
        // Its body, a box 3 m deep, beyond the range from its centre: the ray towards it meets the box's face.
        {"its target's body met by the ray within the range less half a metre",
         R"("waitTargetRange": 5, "lostTargetFailure": false)", [&](int tick) { seeTargetAt(tick >= 4 ? 5.5f : 20); },
         State::Success, 8},
        {"its target's body met by the ray only beyond that", R"("waitTargetRange": 5, "lostTargetFailure": false)",
         [&](int /*tick*/) { seeTargetAt(6.3f); }, State::Continue, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner->SetCurrentSequenceType(MotionKey::Idle);
        target->GetDead()->SetActive(false);
        target->GetTransform()->SetPosition({0, 0, 20});
        blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
        blackboard->Set(AI_IS_DISCOVERED_KEY, true);
        const auto action =
            Evaluate(R"({"type": "Velk.AI.ActionTaskParam", "sequenceType": "Run", )" + c.settings + "}");
        State state = action->Tick();
        ASSERT_EQ(state, State::Continue);
        EXPECT_EQ(controller->WaitingPlayMotionKey(), MotionKey::Run) << "the motion is requested at once";
        // The thinking frame ends and the motion starts.
        controller->VelkBT_ActionFailure();
        owner->SetCurrentSequenceType(MotionKey::Run);
        int ticks = 1;
        for (; state == State::Continue && ticks < 200; ++ticks) {
            RunFrames(1);
            if (c.during)
                c.during(ticks);
            state = action->Tick();
        }
        EXPECT_EQ(state, c.result);
        if (c.mostTicks) {
            EXPECT_GE(ticks, c.ticks);
            EXPECT_LE(ticks, c.mostTicks);
        } else {
            EXPECT_EQ(ticks, c.ticks);
        }
        EXPECT_EQ(controller->WaitingPlayMotionKey(), MotionKey::None);
    }
}

/// The player 20 m ahead behind a wall across the way, 40 m wide, and the player's trail on its left. The owner's view
/// casts its rays far enough to meet the wall.
class WalledRunTest : public ActingTasksTest {
protected:
    WalledRunTest() {
        player->InitFields();
        player->AttachDead(Make<DummyDead>());
        player->GetTransform()->SetPosition({0, 0, 20});
        characters->Add(player);
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        wall->SetLayer(LayerDefine::Obstacles);
        wall->GetTransform()->SetPosition({0, 1.5f, 10});
        wall->AddComponent<BoxCollider>()->SetSize({40, 3, 0.5f});
        for (const DirectionType direction : {DirectionType::Forward, DirectionType::Target})
            controller->ViewInfo->RegisterRayCheck(30, {}, ViewInfo::WALL_LAYER | ViewInfo::THROUGH_WALL_LAYER,
                                                   direction);
    }

    /// Starts a run at the player with those settings over the trail, and lets its motion start.
    Ptr<Evaluator> Run(const std::string& settings) {
        wall->SetActive(true);
        enemies->GetAIDirector()->RouteInfo()->Reset();
        for (const Vector3& point : trail)
            enemies->GetAIDirector()->RouteInfo()->Push(point, 20);
        blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(player.Get()));
        blackboard->Set(AI_IS_DISCOVERED_KEY, true);
        owner->GetTargeting()->SetTarget(player.Get());
        owner->SetCurrentSequenceType(MotionKey::Idle);
        const auto action = Evaluate(R"({"type": "Velk.AI.ActionTaskParam", "sequenceType": "Run",
            "lostTargetFailure": false, )" +
                                     settings + "}");
        EXPECT_EQ(action->Tick(), State::Continue);
        controller->VelkBT_ActionFailure();
        owner->SetCurrentSequenceType(MotionKey::Run);
        return action;
    }

    /// One frame, a full look of the view, and one tick.
    State Tick(const Ptr<Evaluator>& action) {
        RunFrames(1);
        controller->ViewInfo->Update(true);
        return action->Tick();
    }

    Handle<EnemyManager> enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
    Handle<SceneObject> wall = SceneObject::Create("Wall");
    const std::vector<Vector3> trail = {{-6, 0, -10}, {-6, 0, 5}, {-6, 0, 15}, {0, 0, 20}};
};

// A run at the player heads for the trail's points while the wall stands between them, and with its wait time passing
// through that, ends only once it heads for the player again; without that setting, the wait time ends it behind the
// wall.
TEST_F(WalledRunTest, ARunRoundAWallFollowsThePlayersTrailAndItsWaitTimeWaitsForTheTarget) {
    for (const bool through : {true, false}) {
        SCOPED_TRACE(through ? "its wait time passing through the orbit" : "its wait time applying throughout");
        const auto action =
            Run(std::string(R"("waitTime": 0.5, "throughWaitTimeInOrbit": )") + (through ? "true" : "false"));
        State state = Tick(action);
        EXPECT_EQ(owner->GetTargeting()->TargetCharacter(), nullptr) << "it heads for a point of the trail";
        EXPECT_TRUE(IsNear(owner->GetTargeting()->TargetPoint(), trail.at(1))) << "the point nearest it";
        for (int ticks = 0; ticks < 60 && state == State::Continue; ++ticks)
            state = Tick(action);
        EXPECT_EQ(state, through ? State::Continue : State::Success) << "a second after its start, behind the wall";
        if (!through)
            continue;
        wall->SetActive(false);
        for (int ticks = 0; ticks < 5 && state == State::Continue; ++ticks)
            state = Tick(action);
        EXPECT_EQ(state, State::Success) << "it heads for the player again";
        EXPECT_EQ(owner->GetTargeting()->TargetCharacter(), player);
    }
}

// With a wall right ahead of it, the run starts its way along the trail again from where it stands: at once on the
// first such tick, and after that only once 3 s of frames have passed on such ticks.
TEST_F(WalledRunTest, AWallRightAheadRestartsTheWayAtOnceThenEveryThreeSeconds) {
    const Handle<SceneObject> ahead = SceneObject::Create("Ahead");
    ahead->SetLayer(LayerDefine::Obstacles);
    ahead->AddComponent<BoxCollider>()->SetSize({1, 2, 0.2f});
    ahead->SetActive(false);
    const auto standAt = [&](const Vector3& at) {
        owner->GetTransform()->SetPosition(at);
        ahead->GetTransform()->SetPosition(at + Vector3{0, 1, 0.35f});
        ahead->SetActive(true);
    };
    const auto action = Run(R"("waitTime": 100)");
    Tick(action);
    ASSERT_TRUE(IsNear(owner->GetTargeting()->TargetPoint(), trail.at(1))) << "the point nearest its start";
    standAt({-14, 0, -14});
    Tick(action);
    EXPECT_TRUE(IsNear(owner->GetTargeting()->TargetPoint(), trail.at(0))) << "started again at once";
    standAt({-14, 0, 8});
    int ticks = 1;
    for (; ticks < 200 && IsNear(owner->GetTargeting()->TargetPoint(), trail.at(0)); ++ticks)
        Tick(action);
    EXPECT_TRUE(IsNear(owner->GetTargeting()->TargetPoint(), trail.at(1))) << "started again from its new place";
    EXPECT_GE(ticks, 175);
    EXPECT_LE(ticks, 185);
}

// A group that lets one member attack at a time: while another attacks, an attack fails, waits with its setting to
// wait, or goes ahead when forced.
TEST_F(ActingTasksTest, WhileAnotherMemberAttacksAnAttackFailsWaitsOrIsForced) {
    const auto group = Make<GroupAI>(1);
    group->Initialize();
    group->Assign(controller->Data());
    const auto other = Make<AIData>();
    group->Assign(other);
    const struct {
        const char* name;
        bool onlyOne;
        const char* settings;
        State first;
        bool requested;
    } cases[] = {
        {"any number may attack", false, "", State::Continue, true},
        {"one at a time", true, "", State::Failure, false},
        {"one at a time, waiting", true, R"(, "waitAttack": true)", State::Continue, false},
        {"one at a time, forced", true, R"(, "forceAttack": true)", State::Continue, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        group->Status.Constraint.OnlySingleAttack = c.onlyOne;
        other->IsAttacking = true;
        const auto attack =
            Evaluate(std::string(R"({"type": "Velk.AI.AttackTaskParam", "attackNo": 5)") + c.settings + "}");
        EXPECT_EQ(attack->Tick(), c.first);
        EXPECT_EQ(controller->IsNextAttackAction(), c.requested);
        if (c.first == State::Continue && !c.requested) {
            EXPECT_EQ(attack->Tick(), State::Continue) << "it waits";
            other->IsAttacking = false;
            EXPECT_EQ(attack->Tick(), State::Continue);
            EXPECT_TRUE(controller->IsNextAttackAction()) << "the other has done";
        }
        attack->Restart();
        controller->VelkBT_AttackFailure();
        controller->Data()->IsAttacking = false;
    }
}

} // namespace
} // namespace Velk::AI
