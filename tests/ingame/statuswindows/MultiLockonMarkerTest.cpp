/*
 * Locks enemies through a MultiLockon and checks which aims the marker shows for them. Enemies are
 * placed first, then FindEnemy looks for them and LockOnEnemy takes them one at a time, while the
 * marker follows the lock-on registered with it. Making or resetting a lock shows or hides the
 * marker without a frame in between; a change of the camera is checked after a frame has run.
 */
#include "ingame/statuswindows/UIMultiLockonMarker.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "actors/skills/MultiLockon.h"
#include "actors/targeting/EnemyDistanceCache.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "support/engine/Frames.h"
#include "support/game/RegisteredCharacters.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's lock-on aims over a multi-lock-on of three held by a player at the origin facing +z, with the camera
/// behind it.
struct MultiLockonMarkerTest : testing::Test {
    void SetUp() override {
        eye->GetTransform()->SetPosition({0, 2, -6});
        eye->AddComponent<Camera>()->isMain = true;
        marker = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIMultiLockonMarker")))
                     ->GetComponent<UIMultiLockonMarker>();
        ASSERT_TRUE(marker);
        const Handle<Character> player = RegisteredCharacter(*registry, "Player", {0, 0, 0}, Make<PlayerParameter>());
        // The player joins the registry's unit set before the lock-on gets it, so both refer to
        // the same character.
        registry->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        lockon->RegisterCharacter(player);
    }
    void Enemy(Vector3 position) {
        RegisteredCharacter(*registry, "Enemy", position, Make<EnemyParameter>());
        // Refreshed after the enemy is registered, so the distances include it by the time a test
        // calls FindEnemy.
        EnemyDistanceCache::Current()->Refresh();
    }
    std::vector<bool> AimsShown() const {
        std::vector<bool> shown;
        // The result has one entry for each pooled aim, hidden ones included, so its length is the
        // size of the pool and its order that of the aims.
        for (const Handle<RectTransform>& aim : marker->AimObjects())
            shown.push_back(aim->GetSceneObject()->IsActiveSelf());
        return shown;
    }
    bool MarkerShown() const { return marker->GetSceneObject()->IsActiveSelf(); }

    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<SceneObject> eye = SceneObject::Create("Eye");
    Handle<UIMultiLockonMarker> marker;
    // The first argument is the number of locks, and the marker makes as many aims: 3 here, and 2
    // and 5 in the last test.
    Ptr<MultiLockon> lockon = Make<MultiLockon>(3, 0.1f, 90, 30, false);
};

TEST_F(MultiLockonMarkerTest, EachLockedEnemyInFrontOfTheCameraHasATurningAim) {
    EXPECT_FALSE(MarkerShown()) << "hidden from the start";
    marker->RegisterMultiLockon(lockon);
    EXPECT_EQ(marker->AimObjects().size(), 3u);
    RunFrames();
    EXPECT_FALSE(MarkerShown()) << "nothing locked yet";

    Enemy({0, 0, 5});
    Enemy({1, 0, 8});
    lockon->FindEnemy(Vector3::Forward());
    // One search serves both locks: each LockOnEnemy takes one more of the enemies found, which
    // leaves the third aim without a target.
    lockon->LockOnEnemy();
    lockon->LockOnEnemy();
    // No frame has run since the locks were made, so it is the lock itself that shows the marker
    // and not the next update.
    EXPECT_TRUE(MarkerShown());
    RunFrames(5);
    EXPECT_EQ(AimsShown(), (std::vector{true, true, false})) << "the third aim has no enemy";
    // Five frames make five steps of AIM_TURN_PER_FRAME, counted from a full turn of 360 degrees.
    EXPECT_NEAR(marker->AimObjects()[0]->LocalEulerAngles().z, 360 + 5 * UIMultiLockonMarker::AIM_TURN_PER_FRAME,
                1e-3f);

    // The camera moves from z = -6 to z = 6 and still looks along +z. The enemy at z = 5 is now
    // behind it and the one at z = 8 still in front, and the second enemy keeps the second aim
    // instead of moving up to the first.
    eye->GetTransform()->SetPosition({0, 2, 6});
    RunFrames();
    EXPECT_EQ(AimsShown(), (std::vector{false, true, false})) << "the nearer enemy is now behind the camera";

    lockon->Reset();
    EXPECT_FALSE(MarkerShown()) << "no lock left";
    EXPECT_EQ(AimsShown(), (std::vector{false, false, false}));
}

TEST_F(MultiLockonMarkerTest, AnUnregisteredLockOnLeavesNoAimAndThePoolNeverShrinks) {
    marker->RegisterMultiLockon(lockon);
    Enemy({0, 0, 5});
    lockon->FindEnemy(Vector3::Forward());
    lockon->LockOnEnemy();
    RunFrames();
    ASSERT_EQ(AimsShown(), (std::vector{true, false, false}));
    marker->UnregisterMultiLockon(lockon);
    RunFrames();
    EXPECT_FALSE(MarkerShown());
    EXPECT_EQ(AimsShown(), (std::vector{false, false, false}));

    // The pool keeps the larger of its size and the new lock count: 3 stays for a lock-on of 2,
    // and grows to 5 for one of 5.
    marker->RegisterMultiLockon(Make<MultiLockon>(2, 0.1f, 90, 30, false));
    EXPECT_EQ(marker->AimObjects().size(), 3u);
    marker->RegisterMultiLockon(Make<MultiLockon>(5, 0.1f, 90, 30, false));
    EXPECT_EQ(marker->AimObjects().size(), 5u);
    // Reset drops the locks but not the enemies found, so LockOnEnemy can lock again without
    // another FindEnemy. The assertion that follows makes sure there is a lock the marker could
    // have reacted to.
    lockon->Reset();
    lockon->LockOnEnemy();
    ASSERT_TRUE(lockon->HasLockedEnemy());
    EXPECT_FALSE(MarkerShown()) << "the lock-on registered before is no longer followed";
}

} // namespace
} // namespace Velk
