#include "combat/bullets/BulletManager.h"
#include "engine/scene/SceneObject.h"

namespace Velk {
namespace {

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
    EXPECT_FALSE(manager->GetBulletData(1));
}

} // namespace
} // namespace Velk
