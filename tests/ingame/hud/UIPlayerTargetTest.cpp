/*
 * Checks that the ring under a player's target appears, moves, scales and vanishes with the target
 * held by that player's targeting. The fixture loads the HUD's real ring layout, registers one
 * character with it and keeps a second one as the target. The tests change the targeting or the
 * target's position, let frames run so that the ring can react, and then read its marker.
 */
#include "ingame/hud/UIPlayerTarget.h"

#include "actors/character/Character.h"
#include "actors/targeting/Targeting.h"
#include "engine/content/Resources.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"

namespace Velk {
namespace {

using namespace Testing;

/// The HUD's target-ring layout following a player whose targeting the test sets by hand.
struct UIPlayerTargetTest : testing::Test {
    void SetUp() override {
        ring = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("UI/New/InGameMain/UIPlayerTarget")))
                   ->GetComponent<UIPlayerTarget>();
        // The player stands at the origin and the target away from it, so a ring placed under the
        // wrong character would fail the position checks.
        player = Make("Player", {0, 0, 0});
        target = Make("Target", {4, 0, 6});
        ring->Register(player);
        RunFrames();
    }
    void TearDown() override {
        // A handle is tested before use because it may be empty, for instance when the layout did
        // not load in SetUp.
        for (const Handle<Component>& each : std::initializer_list<Handle<Component>>{ring, player, target})
            if (each)
                Destroy(each->GetSceneObject());
        RunFrames();
    }

    static Handle<Character> Make(const std::string& name, Vector3 position) {
        const Handle<Character> character = SceneObject::Create(name)->AddComponent<Character>();
        character->InitFields();
        character->GetTransform()->SetPosition(position);
        return character;
    }
    // The marker handle is checked before it is followed, so a ring without a marker counts as
    // off.
    bool RingOn() const { return ring->TargetMarker() && ring->TargetMarker()->IsActiveSelf(); }
    // Stricter than RingOn: the marker may be active while its renderer is disabled or has no
    // mesh, which is how a hidden ring differs from one that is off.
    bool RingDrawn() const {
        const Handle<MeshRenderer> mesh = ring->TargetMarker()->GetComponent<MeshRenderer>();
        return RingOn() && mesh && mesh->IsEnabled() && mesh->mesh;
    }

    Handle<UIPlayerTarget> ring;
    Handle<Character> player;
    Handle<Character> target;
};

TEST_F(UIPlayerTargetTest, TheRingLiesUnderTheTargetScaledByItsRadiusAndGoesWithIt) {
    EXPECT_FALSE(RingOn()) << "no target yet";
    player->GetTargeting()->SetTarget(Handle<ITargetable>(target));
    RunFrames();
    ASSERT_TRUE(RingDrawn());
    const Handle<Transform> marker = ring->TargetMarker()->GetTransform();
    EXPECT_TRUE(IsNear(marker->Position(), {4, UIPlayerTarget::HEIGHT_OFFSET, 6})) << "on the ground, a little above";
    const float scale = target->GetTargetUIRadius() * UIPlayerTarget::SCALE_OFFSET;
    EXPECT_TRUE(IsNear(marker->LocalScale(), {scale, scale, scale}));

    // Only the target moves here and the targeting is left alone, so the ring has to follow the
    // position over the frames, not just when a target is set.
    target->GetTransform()->SetPosition({-2, 0, 3});
    RunFrames();
    EXPECT_TRUE(IsNear(marker->Position(), {-2, UIPlayerTarget::HEIGHT_OFFSET, 3}));

    player->GetTargeting()->SetTarget(Handle<ITargetable>());
    RunFrames();
    EXPECT_FALSE(RingOn());
}

TEST_F(UIPlayerTargetTest, AHideOrShowWhileTheRingIsOffWaitsUntilItTurnsOn) {
    // Two hides are later undone by a single Show, so requests held while the ring is off do not
    // add up.
    ring->Hide();
    ring->Hide();
    EXPECT_FALSE(ring->IsHide()) << "held while off";
    player->GetTargeting()->SetTarget(Handle<ITargetable>(target));
    RunFrames();
    EXPECT_TRUE(RingOn());
    EXPECT_TRUE(ring->IsHide());
    EXPECT_FALSE(RingDrawn()) << "on, but hidden";
    ring->Show();
    RunFrames();
    EXPECT_FALSE(ring->IsHide());
    EXPECT_TRUE(RingDrawn());

    // A registration elsewhere leaves the old player's targeting alone.
    const Handle<Character> other = Make("Other", {0, 0, 0});
    ring->Register(other);
    player->GetTargeting()->SetTarget(Handle<ITargetable>());
    RunFrames();
    EXPECT_FALSE(RingOn()) << "the new player has no target";
    player->GetTargeting()->SetTarget(Handle<ITargetable>(target));
    RunFrames();
    EXPECT_FALSE(RingOn()) << "the old player's target no longer counts";
    // The fixture holds no handle to this character, so TearDown would not destroy it.
    Destroy(other->GetSceneObject());
}

} // namespace
} // namespace Velk
