/*
 * Checks cubic curves against the general form, samplers that walk joined curves by distance, and
 * a line drawn from scene nodes. STRAIGHT spaces its control points one unit apart, which makes x
 * equal to the distance travelled, so expected positions are plain sums of steps.
 */
#include "presentation/curves/BezierSamplers.h"
#include "presentation/curves/CurvedLineRenderer.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

/// Two straight segments of length 3 along x.
const std::vector<Vector3> STRAIGHT = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};

TEST(BezierTest, TheGeneralCurveAgreesWithTheCubic) {
    const BezierCurve3D cubic{{0, 0, 0}, {1, 4, 0}, {5, -2, 3}, {6, 1, 1}};
    const BezierCurve general{{cubic.P1, cubic.P2, cubic.P3, cubic.P4}};
    for (const float t : {0.0f, 0.3f, 1.0f})
        EXPECT_LT(Vector3::Distance(general.Evaluate(t), cubic.Evaluate(t)), 1e-5);
    // A central difference over 0.01 either side of 0.4 misses this cubic's true slope by about
    // 0.002, inside the 0.01 allowed.
    const Vector3 slope = (cubic.Evaluate(0.41f) - cubic.Evaluate(0.39f)) / 0.02f;
    EXPECT_LT(Vector3::Distance(slope, cubic.Derivative(0.4f)), 0.01);
}

TEST(BezierTest, ASamplerCarriesItsStepOverAJointAndStopsAtTheEnd) {
    BezierSampler sampler(STRAIGHT);
    // The second step uses 0.5 to reach the joint at 3 and carries the other 2 into the next
    // segment, ending at 5.
    for (const float expected : {2.5f, 5.0f}) {
        EXPECT_TRUE(sampler.Next(2.5f));
        EXPECT_NEAR(sampler.Current().x, expected, 1e-5);
    }
    EXPECT_FALSE(sampler.Next(2.5f));
    EXPECT_EQ(sampler.Current().x, 6);
    // Two whole steps of 2.5 fit in the length 6, so each stretches to 3; a step longer than the
    // curve comes back unchanged.
    EXPECT_FLOAT_EQ(sampler.GetEquidistantLength(2.5f), 3);
    EXPECT_FLOAT_EQ(sampler.GetEquidistantLength(10), 10);
}

TEST(BezierTest, AnInversePathSamplerStartsAtTheFarEndAndLoops) {
    const Handle<Transform> base = SceneObject::Create()->GetTransform();
    base->SetPosition({0, 7, 0});
    const auto sampler = Make<BezierPathSampler>(Make<BezierPath>(STRAIGHT), 0, base, true);
    EXPECT_EQ(sampler->Current(), Vector3(6, 7, 0));
    sampler->Next(4);
    EXPECT_NEAR(sampler->Current().x, 2, 1e-5);
    // Two units reach x 0 and the loop restarts at 6; the third unit is dropped, or x would be 5.
    sampler->Next(3);
    EXPECT_NEAR(sampler->Current().x, 6, 1e-5);
}

TEST(BezierTest, HandlesThatLieOnTheirEndsNeverGiveNaN) {
    // A point equal to its handle has a zero derivative there, so dividing by the speed would not
    // give a finite number.
    const std::vector<Vector3> points = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    const auto sampler = Make<BezierPathSampler>(Make<BezierPath>(points), 0, nullptr, false);
    sampler->ApproximateCount = 3;
    for (const float length : {0.0f, 2.0f, 2.0f, 0.1f}) {
        sampler->Next(length);
        EXPECT_TRUE(std::isfinite(sampler->Current().x));
    }
}

TEST(CurvedLineRendererTest, FollowsTheNodesThatExist) {
    const auto line = SceneObject::Create()->AddComponent<LineRenderer>();
    std::vector<Handle<Transform>> nodes{nullptr};
    for (const Vector3& position : {Vector3(0, 0, 0), Vector3(5, 10, 0), Vector3(10, 0, 0)})
        nodes.emplace_back(SceneObject::Create()->GetTransform())->SetPosition(position);
    line->GetSceneObject()->AddComponent<CurvedLineRenderer>()->SetNodeList(nodes);
    Testing::RunFrames();
    ASSERT_EQ(line->positions.size(), 13u);
    // The null node is skipped and the middle one only pulls the curve: halfway, y is 0.5 * 10 =
    // 5.
    EXPECT_LT(Vector3::Distance(line->positions[6], {5, 5, 0}), 1e-4);
}

} // namespace
} // namespace Velk
