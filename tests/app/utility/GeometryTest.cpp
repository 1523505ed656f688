/*
 * Checks the geometry helpers against results that can be worked out by hand. The number tests
 * compare generators, rounding and angles with fixed values, while the collider tests place real
 * components on a scene object and query them. Inputs are chosen on borders, such as ties, exact
 * radii and points on an axis, where a small change in a formula shows first.
 */
#include "app/utility/colliders/ColliderExtension.h"
#include "app/utility/colliders/MeshColliderUtility.h"
#include "app/utility/math/MathUtility.h"
#include "app/utility/math/MatrixExtensions.h"
#include "app/utility/math/VectorExtensions.h"
#include "app/utility/math/Xorshift32.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Velk {

namespace {

TEST(Xorshift32, FollowsTheKnownSequence) {
    // From state 1, the shifts by 13, 17 and 5 give 8193, 8193 and 270369. NextFloat takes the
    // following step and scales it by 2^-32, about 0.0157.
    Xorshift32 random(1);
    EXPECT_EQ(random.Next(), 270369u);
    EXPECT_EQ(random.NextFloat(), static_cast<float>(67634689) * 0x1p-32f);
}

TEST(MathUtility, TurnsUpIntoADirectionAndShufflesFromTheBack) {
    EXPECT_TRUE(Vector3::Approximately(MathUtility::ConvertAngleTo2D(0.6f, -0.8f) * Vector3::Up(), {0.6f, -0.8f, 0}));
    // On the ground plane (3, 4) lies exactly 5 from the centre, so the border counts as inside
    // and the height of 50 is ignored.
    EXPECT_TRUE(MathUtility::IsPointInCircleXZ({3, 50, 4}, {}, 5));
    // With a source of 0 each swap partner is index 0: {1, 2, 3} becomes {3, 2, 1}, then {2, 3,
    // 1}.
    Random::SetSource([] { return 0.0; });
    EXPECT_THAT(MathUtility::CopyShuffle(std::vector{1, 2, 3}), testing::ElementsAre(2, 3, 1));
    // The uneven scale must be divided out of the axes before a rotation can be read from them.
    const Matrix4 matrix = Matrix4::Compose({}, Quaternion::Euler(10, 20, 30), {1, 2, 3});
    EXPECT_TRUE(Quaternion::Approximately(MatrixExtensions::ToRotation(matrix), Quaternion::Euler(10, 20, 30)));
}

TEST(Vector3Extension, RoundsHalvesToEvenAndWrapsAngles) {
    using namespace Vector3Extension;
    // 1.25 is exact in binary, so this is a true tie: 12.5 tenths go to the even 12.
    EXPECT_EQ(Round({1.25f, 0, -0.5f}, 1), Vector3(1.2f, 0, -0.5f));
    // The pairs agree once cut toward zero: 0, 1, 0 on both sides.
    EXPECT_TRUE(Approximately({0.9f, 1.2f, -0.7f}, {-0.9f, 1.9f, 0}));
    EXPECT_EQ(WrapRotation180({190, -190, 180}), Vector3(-170, 170, 180));
    EXPECT_EQ(WrapRotation180({540, 700, 800}), Vector3(180, 340, 80));
}

TEST(ColliderExtension, FindsTheSurfaceFromOutsideAndInside) {
    const auto object = SceneObject::Create();
    const Vector3 origin(10, 0, 0);
    object->GetTransform()->SetPosition(origin);
    const auto sphere = object->AddComponent<SphereCollider>();
    const auto capsule = object->AddComponent<CapsuleCollider>();
    const auto box = object->AddComponent<BoxCollider>();
    sphere->SetRadius(1);
    capsule->SetRadius(1);
    capsule->SetHeight(4);
    box->SetSize({2, 2, 2});
    // The object stands at x = 10, which shows that world points are converted both ways. The
    // capsule's axis runs from -1 to 1 with caps reaching 2; a point on that axis has no outward
    // direction and comes back unchanged. In the last box case the x and y faces are equally near,
    // and x wins.
    const std::tuple<Handle<Collider>, Vector3, Vector3> cases[] = {
        {sphere, {0, 3, 0}, {0, 1, 0}},         {sphere, {0, 0.5f, 0}, {0, 1, 0}},
        {capsule, {3, 0.5f, 0}, {1, 0.5f, 0}},  {capsule, {0, -5, 0}, {0, -2, 0}},
        {capsule, {0, 0.5f, 0}, {0, 0.5f, 0}},  {box, {3, 0.5f, -2}, {1, 0.5f, -1}},
        {box, {0.2f, -0.9f, 0}, {0.2f, -1, 0}}, {box, {0.5f, 0.5f, 0}, {1, 0.5f, 0}},
    };
    for (const auto& [collider, point, expected] : cases)
        EXPECT_TRUE(Vector3::Approximately(ColliderExtension::ClosestPointOnCollider(*collider, origin + point),
                                           origin + expected));
}

TEST(MeshColliderUtility, GivesTheMaterialOfTheStruckSubMesh) {
    MeshData data = Mesh::Quad()->Data();
    // A quad has two triangles, so each sub-mesh gets three indices and triangle 1 belongs to the
    // second. With a single material that sub-mesh has none, hence the empty result first.
    data.subMeshes = {{0, 3}, {3, 3}};
    const auto object = SceneObject::Create();
    const auto renderer = object->AddComponent<MeshRenderer>();
    const auto collider = object->AddComponent<MeshCollider>();
    collider->SetSharedMesh(Make<Mesh>(data));
    const std::array materials{Make<Material>(Shader::Find("Unlit")), Make<Material>(Shader::Find("Unlit"))};
    const RaycastHit hit{.collider = collider, .triangleIndex = 1};
    renderer->SetSharedMaterial(materials[0]);
    EXPECT_FALSE(MeshColliderUtility::GetMaterialByRaycastHit(hit));
    renderer->SetSharedMaterials(materials);
    EXPECT_EQ(MeshColliderUtility::GetMaterialByRaycastHit(hit), materials[1]);
}

} // namespace

} // namespace Velk
