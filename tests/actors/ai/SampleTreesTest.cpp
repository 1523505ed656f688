/*
 * Checks that behaviour trees load from data and that their parts can be found by name. The first
 * two tests load bundled trees asynchronously, run until each load completes, then hand the result
 * to an Evaluator with a new Blackboard and expect a behaviour from it. The other two need no
 * bundles: one builds a tiny JSON tree around each node name and loads it, and the other looks up
 * slot names in the reflected type data. Both walk tables, so a new node or slot is covered by
 * adding a row.
 */
#include "actors/ai/AIBuilder.h"
#include "actors/ai/VelkBehaviourTree.h"
#include "actors/ai/flow/FlowNodes.h"
#include "actors/ai/targets/MoreTargetConditions.h"
#include "actors/ai/tasks/LookDirectionTask.h"
#include "actors/ai/tasks/MoveTask.h"
#include "actors/character/Character.h"
#include "assets/AssetPath.h"
#include "engine/content/Resources.h"
#include "framework/bt/runtime/Evaluator.h"
#include "framework/futures/Future.h"
#include "framework/visualscripting/Slots.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk::AI {
namespace {

using namespace Testing;

// Loads a tree by kind and id through the resource manager, where the tests otherwise go through
// AIBuilder. The result may be null, so the caller asserts on it before use.
Ptr<VelkBehaviourTree> LoadTree(const char* kind, int32_t aiId) {
    const auto loading = ResourceManager::I()->Load<VelkBehaviourTree>(AssetPath::AIBT::NameData(kind, aiId), true);
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and so
    // only compiles in a void function.
    EXPECT_TRUE(RunUntil([&] { return loading->Completed(); }));
    return loading->GetValue();
}

TEST(SampleTreesTest, TheSampleEnemyAndSearchTreesLoadFromTheirBundlesAndDerive) {
    StartAssets();
    const auto enemy = AIBuilder::LoadBehaviourTree(1, false);
    // Fatal, since the lines below read the value of the load and would have nothing valid to work
    // on if it had not completed.
    ASSERT_TRUE(RunUntil([&] { return enemy->Completed(); }));
    ASSERT_TRUE(enemy->GetValue());
    const Ptr<VelkBehaviourTree> search = LoadTree("cmn", 1);
    ASSERT_TRUE(search);
    for (const Ptr<VelkBehaviourTree>& tree : {enemy->GetValue(), search}) {
        // Each tree gets its own blackboard, so nothing one evaluator writes there can reach the
        // other.
        const auto evaluator = Make<Nivora::BT::Evaluator>(tree, Make<Nivora::VisualScripting::Blackboard>());
        ASSERT_TRUE(evaluator->Behaviour());
        EXPECT_FALSE(tree->GetAllNodes().empty());
    }
    // The opening parenthesis is part of the match: "(SuccessiveAttackTaskParam)" contains the
    // same ending but does not satisfy it. On failure the whole dump is printed, showing which
    // nodes the tree did get.
    EXPECT_NE(enemy->GetValue()->Dump().find("(AttackTaskParam)"), std::string::npos) << enemy->GetValue()->Dump();
}

TEST(SampleTreesTest, TheSampleCompanionTreeLoadsFromItsBundleAndDerives) {
    StartAssets();
    const auto companion = AIBuilder::LoadBehaviourTree(10001, true);
    ASSERT_TRUE(RunUntil([&] { return companion->Completed(); }));
    ASSERT_TRUE(companion->GetValue());
    EXPECT_TRUE(
        Make<Nivora::BT::Evaluator>(companion->GetValue(), Make<Nivora::VisualScripting::Blackboard>())->Behaviour());
}

// A downloaded tree names its nodes by their full names: each of the game's nodes is found under its own.
TEST(NodeNamesTest, EveryNodeLoadsUnderItsFullName) {
    // Full names include the namespace, and not all nodes share one: ChangeSpeedNodeParam and the
    // two SelectWarp nodes sit directly under Velk, the others under Velk.AI.
    const char* const names[] = {
        "Velk.AI.ActionTaskParam",
        "Velk.AI.AttackTaskParam",
        "Velk.AI.SuccessiveAttackTaskParam",
        "Velk.AI.PlayHealTaskParam",
        "Velk.AI.MoveTaskParam",
        "Velk.AI.MoveToPlayerNodeParam",
        "Velk.AI.MoveToTargetOpmonNodeParam",
        "Velk.AI.LookDirectionTaskParam",
        "Velk.AI.LookToTargetNodeParam",
        "Velk.ChangeSpeedNodeParam",
        "Velk.AI.WarpToPlayerNodeParam",
        "Velk.SelectWarpToRelativePositionNodeParam",
        "Velk.SelectWarpToWorldPositionNodeParam",
        "Velk.AI.SetTargetTaskParam",
        "Velk.AI.SetTargetRayHitTaskParam",
        "Velk.AI.SearchOperationTaskParam",
        "Velk.AI.ArithmeticTaskParam",
        "Velk.AI.ArithmeticFloatTaskParam",
        "Velk.AI.TimeWatchTaskParam",
        "Velk.AI.StateWaitTaskParam",
        "Velk.AI.GroupOrderTaskSendParam",
        "Velk.AI.SendSoundEventParam",
        "Velk.AI.ChangeSequenceSpeedParam",
        "Velk.AI.SetStatusTaskParam",
        "Velk.AI.ReturnHomeTaskParam",
        "Velk.AI.InitTypeTargetListParam",
        "Velk.AI.InitSkillTargetListParam",
        "Velk.AI.FilterTargetListByCanTargetParam",
        "Velk.AI.TargetListDistanceCondParam",
        "Velk.AI.TargetListHpCondParam",
        "Velk.AI.TargetListNearDistanceCondParam",
        "Velk.AI.TargetListSkillInfoCondParam",
        "Velk.AI.TargetAngleCondParam",
        "Velk.AI.TargetDistanceCondParam",
        "Velk.AI.TargetCharacterTypeCondParam",
        "Velk.AI.TargetEnchantCondParam",
        "Velk.AI.CheckEnchantCondParam",
        "Velk.AI.TargetOverStepCondParam",
        "Velk.AI.TargetSideCondParam",
        "Velk.AI.TargetingObjectCondParam",
        "Velk.AI.LeaderTargetCondParam",
        "Velk.AI.FieldOfViewCondParam",
        "Velk.AI.RayCastCondParam",
        "Velk.AI.CheckWallCondParam",
        "Velk.AI.InitialPositionDistanceCondParam",
        "Velk.AI.CheckDamageCondParam",
        "Velk.AI.CheckExistGroupCondParam",
        "Velk.AI.CheckExistGroupLeaderCondParam",
        "Velk.AI.CheckGroupLeaderCondParam",
        "Velk.AI.CheckGroupMessageCondParam",
        "Velk.AI.CheckHpConditionParam",
        "Velk.AI.CheckReserveOpmonSkillCondParam",
        "Velk.AI.CheckSkillTargetCondParam",
        "Velk.AI.CheckStateConditionParam",
        "Velk.AI.CheckSummonMonsterParam",
        "Velk.AI.ElapsedTimeCondParam",
        "Velk.AI.BehaviorChangeCountConditionParam",
        "Velk.AI.SkillLockCondParam",
        "Velk.AI.MapTypeCondParam",
        "Velk.AI.ExistsObjectCondParam",
        "Velk.AI.ThinkAccelerationParam",
        "Velk.AI.TargetScopeParam",
        "Velk.AI.LookScopeParam",
        "Velk.AI.LockCounterParam",
        "Velk.AI.LockCountSelectorParam",
        "Velk.AI.RepeatingSelectorParam",
        "Velk.AI.SubBehaviourTreeSelectorParam",
        "Velk.AI.SubBehaviourTreeWithArgParam",
        "Velk.AI.SubBehaviourTreeWithArgFloatParam",
    };
    int files = 0;
    for (const char* name : names) {
        // The counter gives each node its own resource, NamedNodeTree1, NamedNodeTree2 and so on,
        // so no load can be answered by the tree of an earlier name.
        const std::string file = "NamedNodeTree" + std::to_string(++files);
        // The node under test becomes the root's only child, as in "child": {"type":
        // "Velk.AI.MoveTaskParam"}. The three closing braces end the child, the root and the tree.
        // The line break inside the raw string is plain JSON whitespace.
        Resources::Add(file + ".json", std::string(R"({"type": "Velk.AI.VelkBehaviourTree", "root":
            {"type": "Nivora.BT.RootParam", "child": {"type": ")") +
                                           name + "\"}}}");
        // An unknown name may show as an exception or as a null tree, and either one fails here.
        // Neither stops the loop, so one run covers the whole table.
        EXPECT_NO_THROW(EXPECT_TRUE(Resources::Load<VelkBehaviourTree>(file))) << name;
    }
}

// A slot is its field's name without "m_", unless the field names another; a tree binds the slot by that name.
TEST(NodeNamesTest, SlotsAreTheFieldNamesWithoutThePrefixOrTheNamesTheFieldsGive) {
    using Nivora::VisualScripting::SlotAttributeCache;
    const struct {
        const TypeInfo& type;
        std::vector<std::string> slots;
        // Names that must not resolve: a field name with its prefix kept, one in different case
        // (isSequenceLock against IsSequenceLock), or one replaced by another name. An empty list
        // skips this half of the check.
        std::vector<std::string> notSlots;
    } cases[] = {
        {TypeOf<MoveTaskParam>(), {"LineType", "ControlPointInfo", "PlayMaxTime"}, {"Type"}},
        {TypeOf<LookDirectionTaskParam>(), {"IsSequenceLock", "Direction", "AngleFrame"}, {"isSequenceLock"}},
        {TypeOf<TargetSideCondParam>(), {"Side"}, {"SideSymbol"}},
        {TypeOf<LockCountSelectorParam>(), {"LockCounters"}, {"m_LockCounters"}},
        {TypeOf<SubBehaviourTreeSelectorParam>(), {"SubBehaviourTreeSelectorIdx", "BehaviourTreeList"}, {}},
        {TypeOf<SubBehaviourTreeWithArgParam>(), {"BehaviourTree", "SubTreeArg1", "SubTreeArg2", "SubTreeArg3"}, {}},
        {TypeOf<TargetingObjectCondParam>(), {"Key"}, {"m_Key"}},
    };
    for (const auto& c : cases) {
        const auto& slots = SlotAttributeCache::Get(c.type).NameToField;
        for (const std::string& slot : c.slots)
            EXPECT_TRUE(slots.contains(slot)) << c.type.Name() << " " << slot;
        for (const std::string& slot : c.notSlots)
            EXPECT_FALSE(slots.contains(slot)) << c.type.Name() << " " << slot;
    }
}

} // namespace
} // namespace Velk::AI
