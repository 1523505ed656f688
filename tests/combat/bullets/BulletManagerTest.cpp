#include "combat/bullets/BulletManager.h"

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
    for (const bool force : {false, true}) {
        manager->ReleaseAll(force);
        EXPECT_EQ(manager->LiveBulletCount(), 0u);
        EXPECT_EQ(manager->LoadedDefinitionCount(), 0u);
    }
    ExpectError("[BulletData] 1 is not loaded!");
    EXPECT_FALSE(manager->GetBulletData(1));
}

/// A manager that runs its loads; no asset host, so every definition fails to load.
struct BulletLoads : testing::Test {
    BulletLoads() {
        manager = SceneObject::Create("Bullets")->AddComponent<BulletManager>();
        RunFrames(1);
    }

    Handle<BulletManager> manager;
};

TEST_F(BulletLoads, AFailedDefinitionCountsAsDeliveredWithoutAHolderAndFreesTheSlot) {
    ExpectError("[BulletData] 7 could not be loaded");
    int answers = 0;
    Ptr<AssetHolderBase> holder = Make<AssetHolderBase>();
    RoutineHost::Global().Start(BulletManager::LoadBullet(7, {[&](Ptr<AssetHolderBase> given, Ptr<BulletData> data) {
                                                              ++answers;
                                                              holder = given;
                                                              EXPECT_FALSE(data);
                                                          }}));
    EXPECT_EQ(answers, 1) << "finished in its first step";
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(BulletLoads, AListWithDuplicatesTriesEachIdOnceAndTheLoadsAfterItAnswerInTurn) {
    ExpectError("[BulletData] 7 could not be loaded");
    ExpectError("[BulletData] 8 could not be loaded");
    ExpectError("[BulletData] 9 could not be loaded");
    std::vector<std::string> order;
    RoutineHost& host = RoutineHost::Global();
    host.Start(BulletManager::LoadBullet(std::vector<int32_t>{7, 7, 8},
                                         {[&](std::vector<Ptr<BulletManager::BulletDataHolder>> holders) {
                                             order.push_back("list of " + std::to_string(holders.size()));
                                         }}));
    host.Start(
        BulletManager::LoadBullet(9, {[&](Ptr<AssetHolderBase>, Ptr<BulletData>) { order.push_back("single"); }}));
    host.Start(BulletManager::LoadBullet(std::vector<int32_t>{},
                                         {[&](std::vector<Ptr<BulletManager::BulletDataHolder>> holders) {
                                             order.push_back("empty " + std::to_string(holders.size()));
                                         }}));
    RunFrames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"list of 0", "single", "empty 0"}));
    EXPECT_FALSE(manager->IsLoading());
}

} // namespace
} // namespace Velk
