/*
 * Places a target relative to an owner, builds a behaviour tree from JSON and compares the outcome
 * of a tick with the expected one. One fixture gives each evaluation a new blackboard and needs no
 * rays; it covers geometry, character kind, enchants and the target scope. The other shares a
 * single blackboard between the controller's data and its trees, starts the AI and updates the
 * view before the tick that counts, for walls, rays and targets with large bodies. There the
 * initial scene has to be set up before the AI starts, and a changed target key carries over to
 * the next evaluation.
 */
#include "actors/ai/targets/TargetConditions.h"
#include "actors/ai/AIController.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/routes/WayPoint.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterStateModules.h"
#include "actors/targeting/Targeting.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "engine/content/Resources.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"
#include "support/services/Records.h"

#include <cmath>
#include <functional>

namespace Velk::AI {
namespace {

/// Where the retarget probe points the AI.
Handle<Character> retarget;

// Declared ahead because the task and its parameter type name each other as template arguments.
struct RetargetProbeParam;

/// Makes `retarget` the AI's target and succeeds, as a sub-tree that picks another target would.
class RetargetProbe final : public InstantTask<RetargetProbeParam> {
    bool DoTask() override {
        // The tree is built from JSON, which cannot carry an object, so the new target comes
        // through the namespace-level handle. It is read when the task runs and has to be set
        // before the tick.
        m_Target.Set(*this, ToTargetRef(retarget.Get()));
        return true;
    }

    // Bound to the AI's target key, the same entry that Holds fills before the tick and copies
    // into `after` afterwards.
    TargetAccessor m_Target = std::string(AI_TARGET_KEY);
};

struct RetargetProbeParam final : ParamOf<RetargetProbe, TaskParam> {};

// Registers the parameter type so that a JSON node can name it as "RetargetProbeParam".
VELK_REGISTER(RetargetProbeParam) {
    RegisterBehaviour(type, {"Test/RetargetProbe"});
}

/// An owner at the origin facing +z, with its controller, and a target the test places.
class TargetConditionsTest : public testing::Test {
protected:
    TargetConditionsTest() {
        // The data's blackboard is not the one the trees run on; Holds creates a separate one for
        // each evaluation.
        const auto data = Make<AIData>();
        data->Set(owner, 7, 0, nullptr, Make<Nivora::VisualScripting::Blackboard>(), false);
        controller->Initialize(data);
    }

    // Called from the member initialisers below, while the fixture is still being built, so it
    // touches no member.
    static Handle<Character> Spawn(const std::string& name) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        return character;
    }

    /// Whether the condition holds for the target at the position: it has no child, so it succeeds or fails at once.
    bool Holds(const std::string& condition, Vector3 position) {
        // The target is shared between calls and stays where the last one put it.
        target->GetTransform()->SetPosition(position);
        const std::string name = "TargetConditionTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + condition + "}}");
        const auto blackboard = Make<Nivora::VisualScripting::Blackboard>();
        blackboard->Set(AI_OWNER_KEY, owner);
        blackboard->Set(AI_CTRL_KEY, controller);
        // Without a target the key holds an empty reference; it is written in both cases.
        blackboard->Set<TargetRef>(AI_TARGET_KEY, hasTarget ? ToTargetRef(target.Get()) : TargetRef());
        // Runs after the standard keys are set and before the evaluator exists, so a test can add
        // keys or replace these.
        if (setUp)
            setUp(*blackboard);
        const auto evaluator =
            Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
        const Nivora::BT::State state = evaluator->Tick();
        // One tick has to settle the result. Continue would otherwise pass for a condition that
        // does not hold.
        EXPECT_NE(state, Nivora::BT::State::Continue) << condition;
        // Copied out whether the tree succeeded or failed, because the blackboard is local to this
        // call.
        after = blackboard->Get<TargetRef>(AI_TARGET_KEY);
        return state == Nivora::BT::State::Success;
    }

    // Keeps its default position and rotation, which is why the cases can give target positions as
    // offsets from the owner. It must come before the controller, which is added to its scene
    // object.
    Handle<Character> owner = Spawn("Owner");
    Handle<AIController> controller = owner->GetSceneObject()->AddComponent<AIController>();
    Handle<Character> target = Spawn("Target");
    bool hasTarget = true;
    /// Writes what a case needs on the blackboard.
    std::function<void(Nivora::VisualScripting::Blackboard&)> setUp;
    /// The target the blackboard held when the tree ended.
    TargetRef after;
    int m_Files = 0;
};

constexpr int LESS_EQ = 4;

/// A point on the ground `degrees` off the owner's facing, toward +x, at a distance.
Vector3 Off(float degrees, float distance) {
    // The angle is measured from +z, so sine gives x and cosine gives z: 0 degrees at 10 is (0, 0,
    // 10), 90 degrees is about (10, 0, 0), and 180 degrees at 3 is about (0, 0, -3).
    const float radians = degrees * 3.14159265f / 180;
    return {std::sin(radians) * distance, 0, std::cos(radians) * distance};
}

TEST_F(TargetConditionsTest, EachTargetConditionAgainstItsCases) {
    const std::string distance8 = R"({"type": "Velk.AI.TargetDistanceCondParam", "range": 8, "mathematicalSymbol": 4})";
    const std::string left = R"({"type": "Velk.AI.TargetSideCondParam", "sideSymbol": 0})";
    const std::string right = R"({"type": "Velk.AI.TargetSideCondParam", "sideSymbol": 1})";
    const std::string overStep = R"({"type": "Velk.AI.TargetOverStepCondParam"})";
    // The angle is the full opening, so 90 allows 45 degrees to either side: 44 passes and 46
    // fails.
    const std::string cone90 = R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 90, "radius": 20})";
    const std::string cone180 = R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 180, "radius": 20})";
    const std::string fromHome = R"({"type": "Velk.AI.InitialPositionDistanceCondParam", "range": 3,
                                     "mathematicalSymbol": )" +
                                 std::to_string(LESS_EQ) + "}";
    // Home lies 20 ahead of the owner, so the distance from home cannot be mistaken for the
    // distance from the owner: a target at z = 17 is 3 from home but 17 from the owner.
    controller->InitialWayPoint = Make<WayPoint>(Vector3(0, 0, 20));
    // The cases sit close to the limits. Height counts in the distance: 0.5 up and 7.99 ahead give
    // a square of 64.09, just over 64. Straight ahead is neither left nor right, and a target
    // behind still has a side. The step needs 1.8 upward; 1.7 is too little and 1.8 downward does
    // not count. A target straight above is 90 degrees off the facing, which half of 180 still
    // includes and half of 90 does not.
    const struct {
        const char* name;
        const std::string& condition;
        Vector3 target;
        bool holds;
    } cases[] = {
        {"at the range exactly", distance8, {0, 0, 8}, true},
        {"just beyond it, in 3D", distance8, {0, 0.5f, 7.99f}, false},
        {"diagonally within", distance8, {4.8f, 0, 6.4f}, true},
        {"on the left", left, {-3, 0, 5}, true},
        {"on the left, asked for the right", right, {-3, 0, 5}, false},
        {"on the right", right, {3, 0, -5}, true},
        {"straight ahead, left", left, {0, 0, 5}, false},
        {"straight ahead, right", right, {0, 0, 5}, false},
        {"a step higher exactly", overStep, {2, 1.8f, 2}, true},
        {"less than a step higher", overStep, {2, 1.7f, 2}, false},
        {"a step lower", overStep, {2, -1.8f, 2}, false},
        {"44 degrees off a 90 degree cone", cone90, Off(44, 10), true},
        {"46 degrees off it", cone90, Off(46, 10), false},
        {"behind, in reach", cone90, Off(180, 3), false},
        {"straight above, a 90 degree cone", cone90, {0, 5, 0}, false},
        {"straight above, a 180 degree cone", cone180, {0, 5, 0}, true},
        {"3 from home", fromHome, {0, 0, 17}, true},
        {"4 from home, next to the owner", fromHome, {0, 0, 16}, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Holds(each.condition, each.target), each.holds) << each.name;
}

// An owner whose model names a point behind it that stands in for it as a target still measures and faces from where
// it stands.
TEST_F(TargetConditionsTest, AnOwnerThatStandsInElsewhereAsATargetMeasuresFromWhereItStands) {
    const Handle<Character> standIn = Spawn("StandIn");
    standIn->GetTransform()->SetPosition({0, 3, -10});
    // Turned round as well as moved, so that borrowing its facing would swap left with right and
    // ahead with behind.
    standIn->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    const auto setting = Make<TargetableSettingModule>();
    owner->Optional().TargetableSettingModule.Attach(setting);
    setting->SetCamouflageTargetPosition(Handle<ITargetable>(standIn));
    ASSERT_EQ(owner->GetPosition(), Vector3(0, 3, -10));
    const struct {
        const char* name;
        std::string condition;
        Vector3 target;
        bool holds;
    } cases[] = {
        {"within 8 of the owner",
         R"({"type": "Velk.AI.TargetDistanceCondParam", "range": 8, "mathematicalSymbol": 4})",
         {0, 0, 8},
         true},
        {"on its left", R"({"type": "Velk.AI.TargetSideCondParam", "sideSymbol": 0})", {-3, 0, 5}, true},
        {"ahead of it", R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 90, "radius": 20})", {0, 0, 5}, true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Holds(each.condition, each.target), each.holds) << each.name;
}

// The target has no character parameter and counts as a player; the owner has neither a view nor a leader.
TEST_F(TargetConditionsTest, TheKindTheViewAndTheLeaderConditions) {
    // Holds calls this for each case, on that case's new blackboard. "Aimed" and "Elsewhere" hold
    // transforms, so the object condition has one entry that matches and one that does not.
    setUp = [this](Nivora::VisualScripting::Blackboard& blackboard) {
        blackboard.Set("Kind", CharacterParameter::CharacterType::Player);
        blackboard.Set("Aimed", target->GetTransform());
        blackboard.Set("Elsewhere", owner->GetTransform());
    };
    // The owner's targeting is separate from the AI's target key, and Holds fills only the key.
    owner->GetTargeting()->SetTarget(target.Get());
    // Missing data is not handled alike: with no view, the default view type still passes while
    // type 10 fails. With no leader the condition fails, and `reverse` turns that failure into
    // success too.
    const struct {
        const char* name;
        std::string condition;
        bool holds;
    } cases[] = {
        {"a player, asked for one", R"({"type": "Velk.AI.TargetCharacterTypeCondParam", "characterType": "Player"})",
         true},
        {"a player, asked for an enemy",
         R"({"type": "Velk.AI.TargetCharacterTypeCondParam", "characterType": "Enemy"})", false},
        {"the kind bound to the blackboard", R"({"type": "Velk.AI.TargetCharacterTypeCondParam", "characterType": 1,
             "overridables": [{"slot": "CharacterType", "key": "Kind"}]})",
         true},
        {"the targeted object under its key", R"({"type": "Velk.AI.TargetingObjectCondParam", "key": "Aimed"})", true},
        {"another object under the key", R"({"type": "Velk.AI.TargetingObjectCondParam", "key": "Elsewhere"})", false},
        {"a view left at its default type", R"({"type": "Velk.AI.FieldOfViewCondParam"})", true},
        {"the narrow view of an AI without a view", R"({"type": "Velk.AI.FieldOfViewCondParam", "viewType": 10})",
         false},
        {"no leader, asked whether it has a target", R"({"type": "Velk.AI.LeaderTargetCondParam", "isExist": true})",
         false},
        {"no leader, reversed", R"({"type": "Velk.AI.LeaderTargetCondParam", "isExist": true, "reverse": true})", true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Holds(each.condition, {0, 0, 5}), each.holds) << each.name;
}

// The target carries a defence buff of effect id 777; the owner carries nothing.
TEST_F(TargetConditionsTest, TheStatusEffectConditionsTestTheIdOrWithoutOneTheType) {
    // Gives the target a status before the buff is applied to it; the owner's own parameters are
    // left alone.
    target->SetParameter(Make<CharacterStatus>(100, 10, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0),
                         nullptr, nullptr);
    const auto buff = Make<EnchantEffectParameter>();
    buff->EffectType = AdditionalEffectType::DefenseBuff;
    buff->ID = 777;
    buff->DurationTime = 60;
    // Both assertions make sure the buff is really on the target, since the cases that expect
    // failure would also pass on a target without any effect.
    ASSERT_TRUE(target->GetEnchantStatus()->Apply(buff, nullptr));
    ASSERT_TRUE(target->GetEnchantStatus()->IsEnchant(777));
    setUp = [](Nivora::VisualScripting::Blackboard& blackboard) { blackboard.Set("Effect", 777); };
    // An id takes precedence over a type: 778 with DefenseBuff fails although the type matches. A
    // bound blackboard key in turn replaces the id in the record, so 778 bound to "Effect" is
    // tested as 777 and holds. The last case asks the owner, which shows that the two conditions
    // look at different characters.
    const struct {
        const char* name;
        std::string condition;
        bool holds;
    } cases[] = {
        {"its id", R"({"type": "Velk.AI.TargetEnchantCondParam", "additionalEffectId": 777})", true},
        {"another id", R"({"type": "Velk.AI.TargetEnchantCondParam", "additionalEffectId": 778})", false},
        {"its type", R"({"type": "Velk.AI.TargetEnchantCondParam", "effectType": "DefenseBuff"})", true},
        {"another type", R"({"type": "Velk.AI.TargetEnchantCondParam", "effectType": "Poison"})", false},
        {"another id and its type",
         R"({"type": "Velk.AI.TargetEnchantCondParam", "additionalEffectId": 778, "effectType": "DefenseBuff"})",
         false},
        {"the id bound to the blackboard", R"({"type": "Velk.AI.TargetEnchantCondParam", "additionalEffectId": 778,
             "overridables": [{"slot": "AdditionalEffectId", "key": "Effect"}]})",
         true},
        {"the owner, by the id", R"({"type": "Velk.AI.CheckEnchantCondParam", "additionalEffectId": 777})", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Holds(each.condition, {0, 0, 5}), each.holds) << each.name;
}

TEST_F(TargetConditionsTest, WithoutATargetEveryTargetConditionFails) {
    hasTarget = false;
    // One metre ahead, a real target would satisfy the distance and the 360 degree cone, so for
    // those two the failure comes from the empty reference alone.
    for (const char* condition : {R"({"type": "Velk.AI.TargetDistanceCondParam", "range": 8, "mathematicalSymbol": 4})",
                                  R"({"type": "Velk.AI.TargetSideCondParam", "sideSymbol": 0})",
                                  R"({"type": "Velk.AI.TargetOverStepCondParam"})",
                                  R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 360, "radius": 20})"})
        EXPECT_FALSE(Holds(condition, {0, 0, 1})) << condition;
}

// A target scope whose sub-tree chose another target gives the old one back when it ends, also when there was none.
TEST_F(TargetConditionsTest, ATargetScopeRestoresTheTargetItsSubTreeChanged) {
    const std::string scope = R"({"type": "Velk.AI.TargetScopeParam", "child": {"type": "RetargetProbeParam"}})";
    // Has to be set before the first evaluation, as the probe reads it during the tick.
    retarget = Spawn("Other");
    EXPECT_TRUE(Holds(scope, {0, 0, 1}));
    // The scope reports its child's success but puts back the reference that was there before,
    // here the fixture's target.
    EXPECT_EQ(after, ToTargetRef(target.Get()));
    hasTarget = false;
    EXPECT_TRUE(Holds(scope, {0, 0, 1}));
    // An empty target is restored as empty; the probe's choice does not leak out just because
    // there was nothing to give back.
    EXPECT_FALSE(after);
    // The counter-check: run alone, the probe does change the key, so the restored values above
    // are the scope's doing.
    EXPECT_TRUE(Holds(R"({"type": "RetargetProbeParam"})", {0, 0, 1}));
    EXPECT_EQ(after, ToTargetRef(retarget.Get())) << "without the scope the new target stays";
    // The handle lives outside the fixture and would otherwise carry this test's character into
    // later tests.
    retarget = nullptr;
}

/// A controller whose record gives a battle range of 24, so that its view casts its rays that far.
class RangedController final : public AIController {
protected:
    void OnInitialize() override {
        // A range of 24 reaches well past what these scenes contain: the wall at 3, the target at
        // 10 and the large body at 5.
        m_AIParameter =
            Testing::Record<EnemyAiModel>(R"({"EnemyAiId": 1, "AiId": 1, "BattleRange": 24, "FieldOfView": 120})");
    }

private:
    VELK_REFLECT(RangedController);
};

VELK_REGISTER(RangedController) {}

/// An owner at the origin facing +z with its view, and a target that the test places: the conditions' trees run on
/// the owner's blackboard, which holds that target.
class ViewedTargetTest : public testing::Test {
protected:
    // Only the fields are set up here. Derived fixtures place their objects first and then call
    // StartAI themselves.
    ViewedTargetTest() {
        owner->InitFields();
        target->InitFields();
    }

    /// Once the scene is set: the owner's AI starts, aimed at the target.
    void StartAI() {
        const auto data = Make<AIData>();
        // Passes the same blackboard that the trees use, so the controller, its view and the
        // conditions work on one set of keys.
        data->Set(owner, 7, 1, nullptr, blackboard, false);
        controller->Initialize(data);
        controller->SetupAI();
        // The target is kept in two places, under the blackboard key and in the owner's targeting,
        // and both are pointed at it.
        blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
        owner->GetTargeting()->SetTarget(target.Get());
        // Runs a frame with the scene in place before any condition is evaluated. A test that adds
        // colliders later runs another frame of its own.
        Testing::RunFrames(1);
    }

    /// Whether the condition holds once the view has cast its rays, after as many ticks as come before that.
    bool Holds(const std::string& condition) {
        const auto evaluator = Evaluate(condition);
        // The results of these early ticks are dropped; they only let the tree register what the
        // view should cast.
        for (int tick = 0; tick < m_TicksBeforeTheView; ++tick)
            evaluator->Tick();
        // Updates the view by hand between the early ticks and the last one, so the outcome does
        // not depend on when a frame would have done it.
        controller->ViewInfo->Update(true);
        return evaluator->Tick() == Nivora::BT::State::Success;
    }

    struct Case {
        const char* name;
        std::string condition;
        bool holds;
    };
    // Cases run in order on the shared blackboard, so a condition that changed a key would affect
    // the ones after it.
    void ExpectEach(std::initializer_list<Case> cases) {
        for (const Case& each : cases)
            EXPECT_EQ(Holds(each.condition), each.holds) << each.name;
    }

    // Each call gets a new tree name but the same blackboard; nothing is reset between
    // evaluations.
    Ptr<Nivora::BT::Evaluator> Evaluate(const std::string& condition) {
        const std::string name = "ViewedTargetTree" + std::to_string(++m_Files);
        Resources::Add(name + ".json",
                       R"({"type": "BehaviourTree", "root": {"type": "RootParam", "child": )" + condition + "}}");
        return Make<Nivora::BT::Evaluator>(Resources::Load<Nivora::BT::BehaviourTree>(name), blackboard);
    }

    // Must be declared before the controller, whose initialiser adds it to this owner's scene
    // object.
    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Handle<RangedController> controller = owner->GetSceneObject()->AddComponent<RangedController>();
    Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    Ptr<Nivora::VisualScripting::Blackboard> blackboard = Make<Nivora::VisualScripting::Blackboard>();
    int m_Files = 0;
    // Zero means that the view is updated before the tree's first tick. A derived fixture raises
    // it for conditions that register their rays while ticking.
    int m_TicksBeforeTheView = 0;
};

// An area wall 3 m ahead, and the target 10 m ahead behind the wall.
class WallConditionsTest : public ViewedTargetTest {
protected:
    WallConditionsTest() {
        target->GetTransform()->SetPosition({0, 0, 10});
        const Handle<SceneObject> wall = SceneObject::Create("Wall");
        wall->SetLayer(LayerDefine::AreaWall);
        // The box is 0.5 deep, so its near face is at 3.25 - 0.25 = 3, between the ranges 2 and 5
        // that the cases use.
        wall->GetTransform()->SetPosition({0, 0, 3.25f});
        wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
        // Comes last, so that wall and target are already there in the frame it runs.
        StartAI();
    }
};

TEST_F(WallConditionsTest, TheWallAndRayConditionsReadTheViewsRaysPastTheLayersTheyIgnore) {
    // Area walls are ignored unless `isAttackThroughWall` is false, which is why the default and
    // the plain range of 5 both fail. Once they count, range 5 reaches the face at 3 and range 2
    // does not, and the default range is too short as well. The check before the target needs no
    // range: the wall at 3 stands between the owner and the target at 10. For the plain ray the
    // mask decides, and 16384 finds the wall while 1024 does not.
    ExpectEach({
        {"the defaults: the area wall is ignored", R"({"type": "Velk.AI.CheckWallCondParam"})", false},
        {"a wall within 5 ahead", R"({"type": "Velk.AI.CheckWallCondParam", "range": 5, "isAttackThroughWall": false})",
         true},
        {"the same, ignoring area walls", R"({"type": "Velk.AI.CheckWallCondParam", "range": 5})", false},
        {"a wall within 2 ahead", R"({"type": "Velk.AI.CheckWallCondParam", "range": 2, "isAttackThroughWall": false})",
         false},
        {"a wall right in front", R"({"type": "Velk.AI.CheckWallCondParam", "isAttackThroughWall": false})", false},
        {"a wall before the target",
         R"({"type": "Velk.AI.CheckWallCondParam", "isTargetWall": true, "isAttackThroughWall": false})", true},
        {"a ray hitting within its range", R"({"type": "Velk.AI.RayCastCondParam", "range": 5, "hitLayerMask": 16384})",
         true},
        {"a ray too short", R"({"type": "Velk.AI.RayCastCondParam", "range": 2, "hitLayerMask": 16384})", false},
        {"a ray of another mask", R"({"type": "Velk.AI.RayCastCondParam", "range": 5, "hitLayerMask": 1024})", false},
    });
}

// The first thing on the ray becomes the target: a wall, which is no character, leaves none, and the node succeeds.
TEST_F(WallConditionsTest, TheRayTargetTakesTheFirstCharacterOrNothingOnTheRay) {
    const auto aimAt = [this](float range) {
        // Restores the target first, because an earlier call may have cleared or replaced it on
        // the shared blackboard.
        blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
        // The mask 18432 is 16384 + 2048, so it still includes the bit with which the wall was
        // found in the test above.
        return Holds(R"({"type": "Velk.AI.SetTargetRayHitTaskParam", "range": )" + std::to_string(range) +
                     R"(, "hitLayerMask": 18432})");
    };
    // Range 2 ends before the wall at 3. The node then fails and leaves the key untouched, unlike
    // a hit on something that is no character, which succeeds and empties it.
    EXPECT_FALSE(aimAt(2)) << "nothing within 2";
    EXPECT_EQ(AsTargetable(blackboard->Get<TargetRef>(AI_TARGET_KEY)), target.Get()) << "the target stays";
    EXPECT_TRUE(aimAt(5));
    EXPECT_FALSE(blackboard->Get<TargetRef>(AI_TARGET_KEY)) << "the wall is no character";
    const Handle<Character> blocker = SceneObject::Create("Blocker")->AddComponent<Character>();
    blocker->InitFields();
    // With a body 0.5 deep, the near face is at 1.5 - 0.25 = 1.25, in front of the wall at 3, so
    // the ray meets the blocker first.
    blocker->GetTransform()->SetPosition({0, 0, 1.5f});
    const Handle<SceneObject> body = SceneObject::Create("Body");
    body->SetLayer(LayerDefine::Obstacles);
    // The collider sits on a child object, not on the character itself, so the hit has to be
    // traced from the body up to its character.
    body->GetTransform()->SetParent(blocker->GetTransform());
    // Set after parenting, so the body sits exactly at the blocker whatever offset the parenting
    // left.
    body->GetTransform()->SetLocalPosition({});
    body->AddComponent<BoxCollider>()->SetSize({1, 2, 0.5f});
    // A frame for the new collider, which was added after StartAI had run its own.
    Testing::RunFrames(1);
    EXPECT_TRUE(aimAt(5));
    EXPECT_EQ(AsTargetable(blackboard->Get<TargetRef>(AI_TARGET_KEY)), blocker.Get());
    // A hit on a character updates the owner's targeting along with the blackboard key.
    EXPECT_EQ(owner->GetTargeting()->TargetObject(), blocker.Get());
}

// An enemy at the origin facing +z with its view, and a player 7 m ahead whose body reaches 2 m toward it: the rays
// toward the target find the body 5 m away.
class LargeTargetTest : public ViewedTargetTest {
protected:
    LargeTargetTest() {
        owner->SetParameter(nullptr, Testing::GroupParameter(CharacterGroup::Enemy), nullptr);
        // The character stands at 7 and its body is 4 deep, so the near face is at 7 - 2 = 5. The
        // cases rely on the gap between these two distances.
        target->GetTransform()->SetPosition({0, 0, 7});
        const Handle<SceneObject> body = SceneObject::Create("Body", target->GetTransform());
        body->SetLayer(LayerDefine::Player);
        // Raised by half its height of 2, so the box stands on the ground and spans 0 to 2.
        body->GetTransform()->SetLocalPosition({0, 1, 0});
        body->AddComponent<BoxCollider>()->SetSize({2, 2, 4});
        // The condition's ray is registered by its first tick and cast by the view before the second.
        m_TicksBeforeTheView = 1;
        StartAI();
    }
};

TEST_F(LargeTargetTest, ATargetBeyondTheRangeWhoseBodyTheRayFindsWithinItPasses) {
    // Range 6 lies between the body at 5 and the character at 7, so the case passes only through
    // the ray's hit. Range 4 falls short of both. The cone applies the same rule to its radius,
    // with the target straight ahead.
    ExpectEach({
        {"distance 6: its body within it",
         R"({"type": "Velk.AI.TargetDistanceCondParam", "range": 6, "mathematicalSymbol": 4})", true},
        {"distance 4: its body beyond it",
         R"({"type": "Velk.AI.TargetDistanceCondParam", "range": 4, "mathematicalSymbol": 4})", false},
        {"a cone of radius 6: its body within it",
         R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 90, "radius": 6})", true},
        {"a cone of radius 4: its body beyond it",
         R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 90, "radius": 4})", false},
    });
    // The owner now faces +x, which puts the target 90 degrees off, beyond the 45 that the cone
    // allows. The body is still 5 away, so a hit within the radius does not excuse the angle.
    owner->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_FALSE(Holds(R"({"type": "Velk.AI.TargetAngleCondParam", "angle": 90, "radius": 6})"))
        << "its body within the radius but off the cone";
}

} // namespace
} // namespace Velk::AI
