/*
 * Checks what an AI character's view makes of its field of view, its target and the walls around
 * it. The tests build an owner, its AI data with a blackboard, and a view over that data and an
 * enemy record. Target tests then set the target, move it and read the flags after an update. Ray
 * tests place walls, run a frame, register a ray and make it cast before they ask about its hits.
 * The last test takes one view through a second life.
 */
#include "actors/ai/perception/ViewInfo.h"
#include "actors/ai/AIData.h"
#include "actors/ai/AITarget.h"
#include "actors/ai/BlackboardKeys.h"
#include "actors/character/Character.h"
#include "actors/targeting/Targeting.h"
#include "data/enemies/EnemyModel.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/visualscripting/Blackboard.h"
#include "ingame/LayerDefine.h"
#include "support/engine/Frames.h"
#include "support/services/Records.h"

#include <cmath>
#include <limits>

namespace Velk::AI {
namespace {

using namespace Testing;

/// An owner at the origin facing +z, and the view of an AI record with that field of view.
struct Viewer {
    // The member initializers below have already made the owner and the data when this body runs.
    // The view comes last because it is built over data that must already hold its owner and
    // blackboard.
    explicit Viewer(int fieldOfView) {
        owner->InitFields();
        data->Set(owner, 7, 1, nullptr, Make<Nivora::VisualScripting::Blackboard>(), false);
        view = Make<ViewInfo>(data, Record<EnemyAiModel>(R"({"EnemyAiId": 1, "BattleRange": 24, "PersonalSpace": 2,
                                                             "FieldOfView": )" +
                                                         std::to_string(fieldOfView) + "}"));
    }

    Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    Ptr<AIData> data = Make<AIData>();
    Ptr<ViewInfo> view;
};

TEST(ViewInfoTest, TheConesAreAQuarterHalfAndTheWholeOfTheFieldOfViewAtMostHalfARound) {
    const Viewer narrow(120);
    // The cones are kept as cosines, so a wider cone has a smaller value. For 120 degrees the half
    // is 60 (0.5), the quarter 30 (about 0.866) and the whole 120 (-0.5).
    EXPECT_NEAR(narrow.view->LimitedView(), 0.5f, 1e-6f);
    EXPECT_NEAR(narrow.view->NarrowView(), std::cos(3.14159265f / 6), 1e-6f);
    EXPECT_NEAR(narrow.view->WideView(), -0.5f, 1e-6f);
    const Viewer wide(270);
    // 270 degrees is held to 180, whose cosine is -1. Uncapped, the cosine of 270 would be 0, a
    // narrower cone than the one 120 degrees gives.
    EXPECT_NEAR(wide.view->WideView(), -1, 1e-6f);
}

TEST(ViewInfoTest, ARayCheckIsSharedByMaskAndDirectionAndOnlyALongerRangeWidensIt) {
    const Viewer viewer(160);
    // The view can hold rays from its own construction, so the count below is relative to this
    // one.
    const std::size_t own = viewer.view->RayList().size();
    constexpr int32_t WALLS = 1 << 14;
    const Ptr<ViewInfo::RayInfo> ray = viewer.view->RegisterRayCheck(10, {}, WALLS, DirectionType::Forward);
    EXPECT_EQ(viewer.view->RayList().size(), own + 1) << "another mask, another ray";
    // The same object comes back, so the first caller sees its range grow from 10 to 20 when
    // another asks for more.
    EXPECT_EQ(viewer.view->RegisterRayCheck(20, {}, WALLS, DirectionType::Forward), ray);
    EXPECT_EQ(ray->Range, 20);
    EXPECT_EQ(viewer.view->RegisterRayCheck(5, {}, WALLS, DirectionType::Forward), ray);
    EXPECT_EQ(ray->Range, 20) << "a shorter range leaves it";
    EXPECT_NE(viewer.view->RegisterRayCheck(10, {}, WALLS, DirectionType::Back), ray) << "another direction";
}

// A field of view of 120 degrees: the narrow cone reaches 30 degrees off the facing, the view 60, the wide cone 120;
// the battle range is 24 and the personal space 2.
TEST(ViewInfoTest, TheViewFlagsFollowTheTargetWithinTheBattleRangeAndKeepTheirValuesBeyondIt) {
    const Viewer viewer(120);
    const Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    target->InitFields();
    viewer.owner->GetTargeting()->SetTarget(target.Get());
    viewer.data->Blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
    // Turns an angle off the facing, from +z towards +x, and a distance into a position level with
    // the owner: 90 degrees at 1.5 gives x 1.5 and z 0.
    const auto off = [](float degrees, float distance) {
        const float radians = degrees * 3.14159265f / 180;
        return Vector3{std::sin(radians) * distance, 0, std::cos(radians) * distance};
    };
    // The rows share one view and must stay in order. The last puts the target 30 m behind, past
    // the range of 24, and expects the flags of the row before it; without that row they would be
    // those of "behind".
    const struct {
        const char* name;
        Vector3 position;
        // Personal space needs the view as well as the distance: at 1.5 m, within the 2 m, it
        // holds straight ahead but not at 90 degrees.
        bool narrow, view, wide, personal;
    } cases[] = {
        {"straight ahead", off(0, 10), true, true, true, false},
        {"straight ahead, close", off(0, 1.5f), true, true, true, true},
        {"45 degrees off", off(45, 10), false, true, true, false},
        {"just inside the view", off(59.5f, 10), false, true, true, false},
        {"just outside it", off(60.5f, 10), false, false, true, false},
        {"close but outside the view", off(90, 1.5f), false, false, true, false},
        {"behind", off(180, 10), false, false, false, false},
        {"ahead, then beyond the battle range", off(0, 10), true, true, true, false},
        {"beyond the battle range behind", off(180, 30), true, true, true, false},
    };
    for (const auto& c : cases) {
        target->GetTransform()->SetPosition(c.position);
        // Forced, so that each row is judged at once and not on a later call.
        viewer.view->Update(true);
        EXPECT_EQ(viewer.view->IsTargetInNarrowView(), c.narrow) << c.name;
        EXPECT_EQ(viewer.view->IsTargetInView(), c.view) << c.name;
        EXPECT_EQ(viewer.view->IsTargetInWideView(), c.wide) << c.name;
        EXPECT_EQ(viewer.view->IsTargetInPersonalSpace(), c.personal) << c.name;
    }
    // The distance is still measured beyond the battle range, where the flags stand still.
    EXPECT_NEAR(viewer.view->TargetMagnitude(), 30, 1e-3f);
    // Only the targeting is told; the test leaves its blackboard entry alone. The distance then
    // becomes the largest float, so a check for a near target fails.
    viewer.owner->GetTargeting()->UnsetTarget();
    viewer.view->Update(true);
    EXPECT_FALSE(viewer.view->IsTargetInView()) << "without a target the view sees nothing";
    EXPECT_EQ(viewer.view->TargetMagnitude(), std::numeric_limits<float>::max());
}

// A new view does its first full update on its fourth unforced call; the target then walks behind the owner, which
// the view sees four calls later.
TEST(ViewInfoTest, UnforcedUpdatesDoTheFullWorkOnEveryFourthCall) {
    const Viewer viewer(120);
    const Handle<Character> target = SceneObject::Create("Target")->AddComponent<Character>();
    target->InitFields();
    target->GetTransform()->SetPosition({0, 0, 5});
    viewer.owner->GetTargeting()->SetTarget(target.Get());
    viewer.data->Blackboard->Set<TargetRef>(AI_TARGET_KEY, ToTargetRef(target.Get()));
    std::string seen;
    for (int call = 0; call < 8; ++call) {
        viewer.view->Update(false);
        seen += viewer.view->IsTargetInView() ? "+" : "-";
        // The target moves after the mark for call 3 is written. Calls 4 to 6 therefore still
        // report the old place, and call 7 is the first to notice.
        if (call == 3)
            target->GetTransform()->SetPosition({0, 0, -5});
    }
    EXPECT_EQ(seen, "---++++-");
}

// A see-through wall 3 m ahead of the owner and a wall 5 m ahead, both in the ray's mask.
TEST(ViewInfoTest, AHitCountsWithinItsLengthAndOffTheIgnoredLayers) {
    const Viewer viewer(160);
    for (const auto& [layer, z] : {std::pair{LayerDefine::ThroughWall, 3.0f}, std::pair{LayerDefine::AreaWall, 5.0f}}) {
        const Handle<SceneObject> wall = SceneObject::Create("Wall");
        wall->SetLayer(layer);
        // The box is 0.5 thick about its centre, so a quarter metre more puts its near face
        // exactly at z.
        wall->GetTransform()->SetPosition({0, 0, z + 0.25f});
        wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
    }
    RunFrames(1);
    const Ptr<ViewInfo::RayInfo> ray =
        viewer.view->RegisterRayCheck(20, {}, ViewInfo::THROUGH_WALL_LAYER | (1 << 14), DirectionType::Forward);
    ray->Calculation(nullptr, nullptr, true);
    ASSERT_EQ(ray->HitCount(), 2);
    // The one cast above serves all rows: each call only sifts the stored hits, at 3 m and 5 m.
    // With the see-through layer ignored, a length of 4 finds nothing and a length of 6 finds the
    // wall at 5.
    const struct {
        float length;
        int32_t ignored;
        bool hit;
    } cases[] = {
        {4, 0, true},
        {4, ViewInfo::THROUGH_WALL_LAYER, false},
        {6, ViewInfo::THROUGH_WALL_LAYER, true},
        {2.9f, 0, false},
        {6, ViewInfo::THROUGH_WALL_LAYER | (1 << 14), false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ray->IsHit(each.length, each.ignored), each.hit) << each.length << " " << each.ignored;
    Engine::RaycastHit nearest;
    EXPECT_TRUE(ray->TryGetShortestRayHit(10, nearest));
    EXPECT_NEAR(nearest.distance, 3, 1e-3f);
    EXPECT_FALSE(ray->TryGetShortestRayHit(2, nearest)) << "not within 2";
}

// Two walls in one place, 3 m ahead: of equally near hits the later in the cast's order is the nearest.
TEST(ViewInfoTest, OfEquallyNearHitsTheLaterIsTheNearest) {
    const Viewer viewer(160);
    for (const char* name : {"Wall", "Twin"}) {
        const Handle<SceneObject> wall = SceneObject::Create(name);
        wall->SetLayer(LayerDefine::AreaWall);
        wall->GetTransform()->SetPosition({0, 0, 3.25f});
        wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
    }
    RunFrames(1);
    const Ptr<ViewInfo::RayInfo> ray = viewer.view->RegisterRayCheck(20, {}, 1 << 14, DirectionType::Forward);
    ray->Calculation(nullptr, nullptr, true);
    ASSERT_EQ(ray->HitCount(), 2);
    // An exact tie is what the test rests on; with unequal distances the check below would say
    // nothing about order.
    ASSERT_EQ(ray->Hits()[0].distance, ray->Hits()[1].distance);
    Engine::RaycastHit nearest;
    EXPECT_TRUE(ray->TryGetShortestRayHit(10, nearest));
    // The winner is named by its index among the hits, so it does not matter which of the two
    // walls the cast lists first.
    EXPECT_EQ(nearest.collider, ray->Hits()[1].collider);
}

// The owner's next life renews the view its tree's rays were registered with, back to how it stood once the tree was
// made; another AI record needs a new view.
TEST(ViewInfoTest, ARenewedViewForgetsItsLastLifeAndKeepsOnlyTheRaysOfItsTree) {
    const Handle<Character> owner = SceneObject::Create("Owner")->AddComponent<Character>();
    owner->InitFields();
    const auto data = Make<AIData>();
    data->Set(owner, 7, 1, nullptr, Make<Nivora::VisualScripting::Blackboard>(), false);
    const auto record = Record<EnemyAiModel>(R"({"EnemyAiId": 1, "BattleRange": 24, "FieldOfView": 160})");
    const auto view = Make<ViewInfo>(data, record);
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetLayer(LayerDefine::AreaWall);
    wall->GetTransform()->SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
    RunFrames(1);
    constexpr int32_t WALLS = 1 << 14;
    // Rays registered before MarkPrepared belong to the tree, with the range they have at that
    // moment. Those added later are dropped by a renewal.
    const Ptr<ViewInfo::RayInfo> prepared = view->RegisterRayCheck(10, {}, WALLS, DirectionType::Forward);
    view->MarkPrepared();
    const std::size_t rays = view->RayList().size();

    // The last life widened the tree's ray, added one of its own and saw the wall.
    view->RegisterRayCheck(30, {}, WALLS, DirectionType::Forward);
    // The other direction makes this a ray of its own, where the call above only widened the
    // prepared one.
    view->RegisterRayCheck(10, {}, WALLS, DirectionType::Back);
    prepared->Calculation(nullptr, nullptr, true);
    ASSERT_TRUE(prepared->IsHit());
    for (int i = 0; i < 3; ++i)
        view->Update(false);

    // The renewal restores the prepared ray in place: the pointer taken before it still shows the
    // range going from 30 back to 10 and the hit cleared.
    ASSERT_TRUE(view->Renew(data, record));
    EXPECT_EQ(view->RayList().size(), rays) << "a ray registered while it ran goes";
    EXPECT_EQ(prepared->Range, 10) << "as the tree left it";
    EXPECT_FALSE(prepared->IsHit()) << "no cast yet";
    EXPECT_EQ(view->TargetSqrMagnitude(), std::numeric_limits<float>::max());

    EXPECT_FALSE(view->Renew(data, Record<EnemyAiModel>(R"({"EnemyAiId": 2, "BattleRange": 12})"))) << "another record";
    const auto unprepared = Make<ViewInfo>(data, record);
    EXPECT_FALSE(unprepared->Renew(data, record)) << "a view whose tree was never made has nothing to go back to";
}

} // namespace
} // namespace Velk::AI
