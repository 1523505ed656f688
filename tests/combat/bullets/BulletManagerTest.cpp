/*
 * Tests the manager that hands out bullet objects and loads their definitions: release, loading in
 * turn, pooling by trajectory kind and pausing. Loads run as routines on the global RoutineHost
 * and answer through callbacks, so those tests record the answers and compare their number or
 * order. The pool tests take bullets with Get, which counts them as live before they are shot, and
 * follow them through Shot, Return and ReleaseAll. A destroyed bullet is recognised by its handle
 * turning false, and a frame runs before that is checked.
 */
#include "combat/bullets/BulletManager.h"

#include "BulletRig.h"
#include "combat/bullets/BulletLauncher.h"
#include "combat/bullets/Trajectories.h"

#include "combat/bullets/BulletData.h"
#include "engine/scene/SceneObject.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace Testing;

TEST(BulletManagerTest, TheReleasePassesOfAMapChangeAndARebootLeaveNothing) {
    const Handle<BulletManager> manager = SceneObject::Create("Bullets")->AddComponent<BulletManager>();
    manager->Pause();
    EXPECT_TRUE(manager->IsPaused());
    manager->Resume();
    EXPECT_FALSE(manager->IsPaused());
    // Both passes run on a manager with nothing live or loaded, the forced one right after the
    // other, so a repeated release must also leave the counts at zero.
    for (const bool force : {false, true}) {
        manager->ReleaseAll(force);
        EXPECT_EQ(manager->LiveBulletCount(), 0u);
        EXPECT_EQ(manager->LoadedDefinitionCount(), 0u);
    }
    // Asking for an id that was not loaded logs this error and gives null, so callers have to
    // check the result.
    ExpectError("[BulletData] 1 is not loaded!");
    EXPECT_FALSE(manager->GetBulletData(1));
}

/// A manager that runs its loads; no asset host, so every definition fails to load.
struct BulletLoads : testing::Test {
    BulletLoads() {
        manager = SceneObject::Create("Bullets")->AddComponent<BulletManager>();
        // Gives the new component one frame before the first load is queued.
        RunFrames(1);
    }

    Handle<BulletManager> manager;
};

TEST_F(BulletLoads, AFailedDefinitionCountsAsDeliveredWithoutAHolderAndFreesTheSlot) {
    ExpectError("[BulletData] 7 could not be loaded");
    int answers = 0;
    // Starts out non-null, so the check at the end proves that the callback was handed a null
    // holder.
    Ptr<AssetHolderBase> holder = Make<AssetHolderBase>();
    RoutineHost::Global().Start(BulletManager::LoadBullet(7, {[&](Ptr<AssetHolderBase> given, Ptr<BulletData> data) {
                                                              ++answers;
                                                              holder = given;
                                                              EXPECT_FALSE(data);
                                                          }}));
    EXPECT_EQ(answers, 1) << "finished in its first step";
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(holder);
    // A failure has to clear the loading state too, or the loads queued behind it would not get
    // their turn.
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(BulletLoads, AListWithDuplicatesTriesEachIdOnceAndTheLoadsAfterItAnswerInTurn) {
    ExpectError("[BulletData] 7 could not be loaded");
    ExpectError("[BulletData] 8 could not be loaded");
    ExpectError("[BulletData] 9 could not be loaded");
    std::vector<std::string> order;
    RoutineHost& host = RoutineHost::Global();
    // None of these ids loads, and the answer is a list of 0 holders: failed ids are left out, not
    // filled in with nulls.
    host.Start(BulletManager::LoadBullet(std::vector<int32_t>{7, 7, 8},
                                         {[&](std::vector<Ptr<BulletManager::BulletDataHolder>> holders) {
                                             order.push_back("list of " + std::to_string(holders.size()));
                                         }}));
    host.Start(
        BulletManager::LoadBullet(9, {[&](Ptr<AssetHolderBase>, Ptr<BulletData>) { order.push_back("single"); }}));
    // There is nothing to load here, yet the request keeps its place in the queue and answers
    // after the two before it.
    host.Start(BulletManager::LoadBullet(std::vector<int32_t>{},
                                         {[&](std::vector<Ptr<BulletManager::BulletDataHolder>> holders) {
                                             order.push_back("empty " + std::to_string(holders.size()));
                                         }}));
    RunFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"list of 0", "single", "empty 0"}));
    EXPECT_FALSE(manager->IsLoading());
}

struct BulletPools : BulletRig {};

TEST_F(BulletPools, EachKindHasItsPoolAndABulletReturnedTwiceIsPooledOnce) {
    EXPECT_FALSE(manager->Get(nullptr));
    EXPECT_FALSE(manager->Get(Make<BulletData>())) << "a plain definition has no trajectory";
    const auto linear = Definition<LinearBulletData>();
    // The id becomes part of the object's name, padded to six digits: 12 gives bt_000012.
    linear->Id = 12;
    const Handle<BulletObject> first = manager->Get(linear);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSceneObject()->Name(), "bt_000012");
    EXPECT_TRUE(first->GetSceneObject()->GetComponent<LinearTrajectory>());
    EXPECT_FALSE(first->GetSceneObject()->IsActiveSelf()) << "inactive until shot";
    EXPECT_EQ(manager->LiveBulletCount(), 1u);
    manager->Return(first);
    // The second return must change nothing. With two entries for one object, two later calls of
    // Get would hand out the same bullet.
    manager->Return(first);
    EXPECT_EQ(manager->PooledCount(BulletTrajectoryKind::Linear), 1u);
    EXPECT_EQ(manager->Get(linear), first) << "the idle one is taken again";
    const auto parabolic = manager->Get(Definition<ParabolicBulletData>());
    EXPECT_TRUE(parabolic->GetSceneObject()->GetComponent<ParabolicTrajectory>());
    EXPECT_NE(parabolic, first);
}

TEST_F(BulletPools, AReleaseKeepingNodeAttachedBulletsLeavesThemFlyingAndDestroysTheRest) {
    const auto attach = Definition<NodeAttachBulletData>(0, 10);
    const auto status = Status();
    status->SetAttachTransform(shooter->GetTransform());
    // Taken and shot by hand, because Shoot makes its own status and this kind needs one with the
    // attach transform already set.
    const auto held = manager->Get(attach);
    held->Shot(status, attach, {}, Quaternion::Identity());
    // Taken while the other is in use, so it is a second object. Returning it leaves one live and
    // one pooled bullet of the kind to be kept.
    const auto idleHeld = manager->Get(attach);
    manager->Return(idleHeld);
    const auto flying = Shoot(Definition<LinearBulletData>(1, 10));
    const auto idle = Shoot(Definition<HomingBulletData>(1, 10));
    idle->Vanish();
    RunFrames(1);

    // The listed kinds are spared, in flight and pooled alike. The others are destroyed rather
    // than sent to their pools.
    manager->ReleaseAll({BulletTrajectoryKind::NodeAttach}, false);
    RunFrames(1);
    EXPECT_EQ(manager->LiveBulletCount(), 1u);
    EXPECT_TRUE(held && held->GetBulletData()) << "still flying";
    EXPECT_EQ(manager->PooledCount(BulletTrajectoryKind::NodeAttach), 1u);
    EXPECT_FALSE(flying) << "destroyed";
    EXPECT_FALSE(idle);
    EXPECT_EQ(manager->PooledCount(BulletTrajectoryKind::Homing), 0u);

    // No kind is excepted this time, so the attached bullet goes as well.
    manager->ReleaseAll(true);
    RunFrames(1);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    EXPECT_FALSE(held);
    const auto after =
        shooter->Bullet()->Shot(Status(), Definition<LinearBulletData>(1, 10), {}, Quaternion::Identity());
    ASSERT_TRUE(after) << "a shot after a release makes a new bullet";
    EXPECT_TRUE(after->GetSceneObject()->IsActiveSelf());
}

TEST_F(BulletPools, PausingStopsEveryLiveBulletAndResumingGoesOn) {
    const auto bullet = Shoot(Definition<LinearBulletData>(10, 10));
    RunFrames(1);
    manager->Pause();
    const Vector3 paused = bullet->GetTransform()->Position();
    const float age = bullet->Timer();
    RunSeconds(0.5);
    EXPECT_EQ(bullet->GetTransform()->Position(), paused);
    EXPECT_EQ(bullet->Timer(), age);
    manager->Resume();
    RunSeconds(0.5);
    // Half a second at speed 10 is 5 units; the bound of 4 leaves room for frame rounding.
    EXPECT_GT(bullet->GetTransform()->Position().z, paused.z + 4);
}

} // namespace
} // namespace Velk
