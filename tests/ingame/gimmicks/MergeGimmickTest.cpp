/*
 * Checks the points where a fallen mount monster can be merged with, from their creation to their
 * removal. GimmickController creates a point at the monster's place and puts the monster under it;
 * DeadMountMonsterGimmickObjectSet tracks points through their end events and tells the in-game
 * scene when battles begin and end. MergeEventLog stands on the screen stack to catch those scene
 * events, so the tests count what it received. The last test covers the settings that are looked
 * up by enemy size.
 */
#include "actors/character/Character.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/Transform.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/GimmickController.h"
#include "ingame/gimmicks/hud/MergeMountMonsterSequenceData.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/merge/DeadMountMonsterGimmickObjectSet.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"

namespace Velk {
namespace {

using namespace Testing;

/// Notes the merge events that reach the in-game scene.
struct MergeEventLog : AppGameScene {
    bool OnToggleVisibleUI(const Value& param) {
        toggles.push_back(param.As<bool>());
        return true;
    }
    bool OnShowMergeChance(const Value&) {
        ++chances;
        return true;
    }

    std::vector<bool> toggles;
    int chances = 0;
};

// Ties the two scene events to the methods above. Without it the log would stay empty, and the
// checks that nothing was announced would pass for no reason.
VELK_REGISTER(MergeEventLog) {
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ToggleVisibleUI, OnToggleVisibleUI);
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeChance, OnShowMergeChance);
}

struct MergePointSetTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        // Pushed after the base set-up, so the log is on the stack before a test makes the set
        // send its events.
        log = PushScreen<MergeEventLog>();
    }

    Handle<MergeEventLog> log;
    Ptr<DeadMountMonsterGimmickObjectSet> set = Make<DeadMountMonsterGimmickObjectSet>();
};

TEST_F(MergePointSetTest, ABattleStateHidesTheMergeHudOnceAndItsEndAnnouncesABossWhosePointHasNotCome) {
    // Enemy 7 is announced in advance but no point is added for it, which is what leads to the
    // merge chance when the battle ends.
    set->NotifyScheduledMergeMapEnemyId(7);
    set->OnUpdateBattle(false);
    EXPECT_TRUE(log->toggles.empty()) << "no change from the state at the start";
    set->OnUpdateBattle(true);
    set->OnUpdateBattle(true);
    EXPECT_EQ(log->toggles, std::vector<bool>{false});
    EXPECT_EQ(log->chances, 0) << "not during the battle";

    set->OnUpdateBattle(false);
    EXPECT_EQ(log->toggles, (std::vector<bool>{false, true}));
    EXPECT_EQ(log->chances, 1);
    EXPECT_TRUE(set->NotNotifiedGimmickList().empty());

    // A second battle with nothing scheduled: id 7 was used up by the first one, so the count of
    // chances stays at 1.
    set->OnUpdateBattle(true);
    set->OnUpdateBattle(false);
    EXPECT_EQ(log->chances, 1) << "the announcements were dropped";
}

TEST_F(MergePointSetTest, APointLeavesOnItsFirstEndAndTheSecondFindsNothingToDo) {
    const Handle<SceneObject> first = SceneObject::Create("First");
    const Handle<DeadMountMonsterGimmickObject> finished = first->AddComponent<DeadMountMonsterGimmickObject>();
    const Handle<DeadMountMonsterGimmickObject> destroyed =
        SceneObject::Create("Second")->AddComponent<DeadMountMonsterGimmickObject>();
    set->Add(finished);
    set->Add(destroyed);
    EXPECT_TRUE(set->IsExistMergeGimmick(finished));
    EXPECT_FALSE(set->IsExistMergeGimmick(nullptr));

    // The first end event removes the point and also drops the set's listener on the other event,
    // so a point that finishes and is destroyed later is not handled twice. The second point takes
    // the same path from the other side.
    finished->onFinished.Invoke();
    EXPECT_FALSE(set->IsExistMergeGimmick(finished));
    EXPECT_TRUE(set->IsExistMergeGimmick(destroyed));
    EXPECT_FALSE(static_cast<bool>(finished->onDestroyEvent)) << "the set let go of both events";

    destroyed->onDestroyEvent.Invoke();
    EXPECT_TRUE(set->GimmickList().empty());
    EXPECT_FALSE(static_cast<bool>(destroyed->onFinished));

    // A point that has left can be added again, and Clear then removes it without an end event.
    set->Add(finished);
    set->Clear();
    EXPECT_TRUE(set->GimmickList().empty());
}

struct MergePointCreationTest : MergePointSetTest {
    Handle<Character> Monster(const Vector3& position) {
        const Handle<Character> monster = SceneObject::Create("Monster")->AddComponent<Character>();
        monster->GetTransform()->SetPosition(position);
        // The collider sits on a child, so switching colliders off only on the monster's own
        // object would not be enough.
        const Handle<SceneObject> body = SceneObject::Create("Body", monster->GetTransform());
        body->AddComponent<SphereCollider>();
        return monster;
    }

    Ptr<GimmickController> gimmicks = Make<GimmickController>();
    Handle<SceneObject> map = SceneObject::Create("Map");
};

TEST_F(MergePointCreationTest, AMergePointStandsWhereTheMonsterFellWithTheMonsterUnderItAndItsCollidersOff) {
    // Initialize comes first, as it ties the controller to the map and the new point is expected
    // under GimmickRoot.
    gimmicks->Initialize(map->GetTransform());
    const Handle<Character> monster = Monster({3, 0, -2});
    gimmicks->SetMergeSequenceData(nullptr);
    EXPECT_FALSE(gimmicks->CreateMergeGimmickObject(monster, 41, true, nullptr)) << "no merge settings, no point";

    gimmicks->SetMergeSequenceData(Make<MergeMountMonsterSequenceData>());
    const Handle<DeadMountMonsterGimmickObject> point = gimmicks->CreateMergeGimmickObject(monster, 41, true, nullptr);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->GetTransform()->Parent(), gimmicks->GimmickRoot());
    EXPECT_EQ(point->GetTransform()->Position(), (Vector3{3, 0, -2}));
    EXPECT_EQ(monster->GetTransform()->Parent(), point->GetTransform());
    // The monster keeps its world position when it goes under the point. Had (3, 0, -2) been kept
    // as a local position under an unrotated point at the same place, it would stand at (6, 0,
    // -4).
    EXPECT_EQ(monster->GetTransform()->Position(), (Vector3{3, 0, -2}));
    for (const Handle<Collider>& collider : monster->GetSceneObject()->GetComponentsInChildren<Collider>())
        EXPECT_FALSE(collider->IsEnabled());
    EXPECT_TRUE(gimmicks->IsExistMergeMoumonGimmick(point));
    EXPECT_EQ(log->chances, 0) << "a monster that is no threat announces nothing";

    gimmicks->Initialize(map->GetTransform());
    EXPECT_FALSE(gimmicks->IsExistMergeMoumonGimmick(point)) << "a new map forgets the points";
}

// While a point of its model stands in for the monster elsewhere as a target, the merge point stands where the monster
// itself fell, and the monster itself goes under it.
TEST_F(MergePointCreationTest, AMergePointTakesTheMonsterItselfNotItsStandIn) {
    gimmicks->Initialize(map->GetTransform());
    gimmicks->SetMergeSequenceData(Make<MergeMountMonsterSequenceData>());
    const Handle<Character> monster = Monster({3, 0, -2});
    monster->InitFields();
    const Handle<Character> standIn = Testing::StandIn(*monster, {20, 4, 20});
    const Handle<DeadMountMonsterGimmickObject> point = gimmicks->CreateMergeGimmickObject(monster, 41, true, nullptr);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->GetTransform()->Position(), (Vector3{3, 0, -2}));
    EXPECT_EQ(monster->RootTransform()->Parent(), point->GetTransform());
    EXPECT_EQ(monster->RootTransform()->Position(), (Vector3{3, 0, -2}));
    EXPECT_FALSE(standIn->GetTransform()->Parent());
    EXPECT_EQ(standIn->GetTransform()->Position(), (Vector3{20, 4, 20}));
}

TEST(MergeSequenceData, ATableByEnemySizeStartsAtSizeOneAndSizeZeroTakesTheFirstEntry) {
    MountTypePopUIOffset offsets;
    // Size n takes entry n - 1: Small the first (0.5), Medium the second (1), Giant the fifth (4).
    // Random is size zero and would give index -1, so it is held to the first entry.
    offsets.EnemySizeOffsets = {0.5f, 1, 2, 3, 4};
    const std::pair<EnemySize, float> cases[] = {
        {EnemySize::Random, 0.5f}, {EnemySize::Small, 0.5f}, {EnemySize::Medium, 1}, {EnemySize::Giant, 4}};
    for (const auto& [size, offset] : cases)
        EXPECT_EQ(MergeMountMonsterSequenceData::GetEnemySizeOffset(offsets, size), offset) << static_cast<int>(size);

    const MergeMountMonsterSequenceData data;
    // Compares addresses, so it checks which curve is picked and not what the curve holds: Random
    // shares Small's, while Giant has one apart from ExtraLarge's.
    EXPECT_EQ(&data.GetScalingCurve(EnemySize::Random), &data.GetScalingCurve(EnemySize::Small));
    EXPECT_NE(&data.GetScalingCurve(EnemySize::Giant), &data.GetScalingCurve(EnemySize::ExtraLarge));
    EXPECT_EQ(data.MountTypePopUIOffsets().size(), 4u);
    EXPECT_FLOAT_EQ(data.ScalingTarget(), 1.2f);
}

} // namespace
} // namespace Velk
