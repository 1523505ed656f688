#include "engine/render/Camera.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include "engine/render/ViewWatch.h"
#include "engine/render/pipeline/Frustum.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/window/Screen.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

using Testing::RunFrames;

MATCHER_P(IsNear, expected, "") {
    return Vector3::Distance(arg, expected) < 0.002f;
}

/// The unit cube skinned to two bones: its upper half to the first, its lower half to the second.
MeshData CubeOfTwoHalves() {
    MeshData data = Mesh::Cube()->Data();
    data.bindPoses = {Matrix4::Translate({0, -1, 0}), Matrix4::Translate({0, 1, 0})};
    data.boneWeights.clear();
    for (const Vector3& position : data.positions)
        data.boneWeights.push_back(position.y > 0 ? BoneWeights{{0}, {1}} : BoneWeights{{1}, {1}});
    return data;
}

/// A renderer whose test of what sees it throws.
struct ThrowingRenderer final : MeshRenderer {
    bool IsSeenByAny(std::span<const Frustum* const> /*views*/) const override {
        throw InvalidOperationException("no bounds to test");
    }
};

VELK_REGISTER(ThrowingRenderer) {}

/// Whether a box is in front of each of the view's six planes, or on one, as a frustum works it out, plane by plane.
bool IsInFrontOfEveryPlane(const Matrix4& viewProjection, const Bounds& box) {
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {1.f, -1.f}) {
            const Vector4 plane = viewProjection.Row(3) + viewProjection.Row(axis) * side;
            const Vector3 normal = plane.XYZ();
            const float reach = Vector3::Dot(Vector3::Max(normal, -normal), box.extents);
            if (Vector4::Dot(plane, Vector4(box.center, 1)) + reach < 0)
                return false;
        }
    return true;
}

TEST(Camera, LooksAlongItsForwardWithTheViewportsOriginAtTheBottomLeft) {
    Screen::SetResolution(200, 100);
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->fieldOfView = 90;
    EXPECT_THAT(camera->WorldToViewportPoint({-10, -5, 5}), IsNear(Vector3(0, 0, 5)));
    EXPECT_THAT(camera->WorldToScreenPoint({5, 5, 5}), IsNear(Vector3(150, 100, 5)));

    camera->GetTransform()->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
    camera->GetTransform()->SetLocalScale({3, 4, 5});
    EXPECT_THAT(camera->WorldToViewportPoint({3, 0, -4}), IsNear(Vector3(1, 0.5f, 2)));
    EXPECT_LT(camera->WorldToViewportPoint({-3, 0, 0}).z, 0);
}

TEST(Camera, ConversionsAgreeWithItsMatricesAndWithOneAnother) {
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->GetTransform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(20, 30, 10));
    camera->lensShift = {0.2f, -0.1f};
    camera->viewport = {0.25f, 0.5f, 0.5f, 0.25f};
    const Vector3 point(4, 1, 12);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 viewport = camera->WorldToViewportPoint(point);
        const Vector3 clip = (camera->ProjectionMatrix() * camera->ViewMatrix()).ProjectPoint(point);
        EXPECT_THAT(viewport, IsNear(Vector3(clip.XY() / 2 + Vector2(0.5f, 0.5f), viewport.z)));

        const Vector3 screen = camera->WorldToScreenPoint(point);
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(point));
        const Ray ray = camera->ScreenPointToRay(screen.XY());
        EXPECT_THAT((point - ray.origin).Normalized(), IsNear(ray.direction));
    }
}

TEST(Camera, AProjectionContainsWhatItsViewportPointsPlaceInsideTheViewport) {
    Screen::SetResolution(200, 100);
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->GetTransform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(20, 30, 10));
    camera->lensShift = {0.2f, -0.1f};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const ViewportProjection view(*camera);
        int seen = 0;
        // A grid around the camera that reaches past every side of the view, and behind it.
        for (int x = -12; x <= 12; x += 3)
            for (int y = -12; y <= 12; y += 3)
                for (int z = -12; z <= 24; z += 4) {
                    const Vector3 point(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
                    const Vector3 viewport = view.WorldToViewportPoint(point);
                    const bool inside =
                        viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
                    EXPECT_EQ(view.Contains(point), inside)
                        << point.x << ", " << point.y << ", " << point.z << (orthographic ? " orthographic" : "");
                    seen += inside ? 1 : 0;
                }
        EXPECT_GT(seen, 10) << "the grid reaches into the view";
    }
}

TEST(Camera, VisibilityFollowsFrustumAndLayersWithNoDevice) {
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    const Handle<MeshRenderer> cube = SceneObject::Create()->AddComponent<MeshRenderer>();
    cube->mesh = Mesh::Cube();
    std::vector<bool> notices;
    cube->onVisibilityChanged.Add([&](bool visible) { notices.push_back(visible); });
    const auto isSeenAt = [&](Vector3 position) {
        cube->GetTransform()->SetPosition(position);
        RunFrames(2);
        return cube->IsVisible();
    };
    EXPECT_FALSE(isSeenAt({0, 0, -5}));
    EXPECT_TRUE(isSeenAt({0, 3.4f, 5}));
    EXPECT_FALSE(isSeenAt({0, 4, 5}));
    camera->cullingMask = 1 << 20;
    EXPECT_FALSE(isSeenAt({0, 0, 5}));
    cube->GetSceneObject()->SetLayer(20);
    EXPECT_TRUE(isSeenAt({0, 0, 5}));
    cube->SetEnabled(false);
    EXPECT_EQ(notices, (std::vector{true, false, true, false}));
}

// Two cameras back to back, each seeing one layer: in the same frame, a renderer is seen only by a camera that both
// looks at it and sees its layer; one whose test throws is logged, and the others are seen all the same.
TEST(Camera, EachRendererIsSeenOnlyByTheCamerasThatSeeItsLayer) {
    constexpr int OTHER = 20;
    const Handle<Camera> ahead = SceneObject::Create()->AddComponent<Camera>();
    const Handle<Camera> behind = SceneObject::Create()->AddComponent<Camera>();
    ahead->cullingMask = 1;
    behind->cullingMask = 1 << OTHER;
    behind->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Testing::ExpectError("no bounds to test");
    SceneObject::Create()->AddComponent<ThrowingRenderer>();
    const struct {
        const char* where;
        float z;
        int layer;
        bool seen;
    } cases[] = {
        {"ahead, on the first layer", 5, 0, true},
        {"ahead, on the other layer", 5, OTHER, false},
        {"behind, on the first layer", -5, 0, false},
        {"behind, on the other layer", -5, OTHER, true},
    };
    std::vector<Handle<MeshRenderer>> cubes;
    for (const auto& each : cases) {
        cubes.push_back(SceneObject::Create()->AddComponent<MeshRenderer>());
        cubes.back()->mesh = Mesh::Cube();
        cubes.back()->GetTransform()->SetPosition({0, 0, each.z});
        cubes.back()->GetSceneObject()->SetLayer(each.layer);
    }
    RunFrames(2);
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(cubes[index]->IsVisible(), cases[index].seen) << cases[index].where;
}

// Renderers come in runs of one layer and out of them, with two whose tests throw inside runs: each other is seen
// by just the cameras that see its own layer, before a throw and after it.
TEST(Camera, RenderersInRunsOfOneLayerAreEachSeenByTheirOwnLayersCameras) {
    constexpr int OTHER = 20;
    constexpr int THIRD = 7;
    const Handle<Camera> ahead = SceneObject::Create()->AddComponent<Camera>();
    const Handle<Camera> behind = SceneObject::Create()->AddComponent<Camera>();
    ahead->cullingMask = 1 | 1 << THIRD;
    behind->cullingMask = 1 << OTHER | 1 << THIRD;
    behind->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Testing::ExpectError("no bounds to test");
    const struct {
        float z;
        int layer;
        bool throws;
        bool seen;
    } cases[] = {
        {5, OTHER, false, false}, {-5, OTHER, false, true}, {5, 0, false, true},      {5, 0, true, false},
        {5, 0, false, true},      {-5, 0, false, false},    {-5, THIRD, false, true}, {5, THIRD, false, true},
        {5, OTHER, false, false}, {-5, OTHER, true, false}, {-5, OTHER, false, true}, {5, 0, false, true},
    };
    std::vector<Handle<MeshRenderer>> renderers;
    for (const auto& each : cases) {
        const Handle<SceneObject> object = SceneObject::Create();
        renderers.push_back(each.throws ? Handle<MeshRenderer>(object->AddComponent<ThrowingRenderer>())
                                        : object->AddComponent<MeshRenderer>());
        renderers.back()->mesh = Mesh::Cube();
        object->GetTransform()->SetPosition({0, 0, each.z});
        object->SetLayer(each.layer);
    }
    RunFrames(2);
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(renderers[index]->IsVisible(), cases[index].seen) << "renderer " << index;
}

// The visibility pass reads the listed renderers and their scene objects without testing their handles, so a
// renderer is listed just while it runs, however its run ends or starts again: after each change the list holds
// exactly the running renderers, once each, and a pass over them logs nothing.
TEST(Renderer, IsListedJustWhileItRunsHoweverItsRunEnds) {
    SceneObject::Create()->AddComponent<Camera>();
    const Handle<SceneObject> model = SceneObject::Create("Model");
    std::vector<Handle<Renderer>> made;
    const auto addTo = [&](const Handle<SceneObject>& object) {
        const Handle<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
        renderer->mesh = Mesh::Cube();
        object->GetTransform()->SetPosition({0, 0, 5});
        made.push_back(renderer);
        return renderer;
    };
    const Handle<MeshRenderer> body = addTo(SceneObject::Create("Body", model->GetTransform()));
    const Handle<MeshRenderer> face = addTo(SceneObject::Create("Face", model->GetTransform()));
    const Handle<SceneObject> prop = SceneObject::Create("Prop");
    addTo(prop);
    addTo(SceneObject::Create("Post"));
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the face disabled", [&] { face->SetEnabled(false); }},
        {"the body disabled", [&] { body->SetEnabled(false); }},
        {"the face enabled again", [&] { face->SetEnabled(true); }},
        {"the model deactivated", [&] { model->SetActive(false); }},
        {"the body enabled while its model is inactive", [&] { body->SetEnabled(true); }},
        {"the model activated", [&] { model->SetActive(true); }},
        {"a second renderer on the prop", [&] { addTo(prop); }},
        {"the body destroyed alone", [&] { DestroyImmediately(body); }},
        {"the prop destroyed with its renderers", [&] { DestroyImmediately(prop); }},
        {"a renderer on the model itself", [&] { addTo(model); }},
        {"the model destroyed at the end of the frame", [&] { Destroy(model); }},
    };
    for (const auto& each : changes) {
        each.make();
        RunFrames(1);
        std::vector<const Renderer*> running;
        for (const Handle<Renderer>& renderer : made)
            if (renderer && renderer->IsActiveAndEnabled())
                running.push_back(renderer.Get());
        std::vector<const Renderer*> listed;
        for (const Handle<Renderer>& renderer : Renderer::All()) {
            ASSERT_TRUE(renderer && renderer->GetSceneObject()) << each.change;
            listed.push_back(renderer.Get());
        }
        std::ranges::sort(running);
        std::ranges::sort(listed);
        EXPECT_EQ(listed, running) << each.change;
    }
    EXPECT_EQ(Renderer::All().size(), 1u) << "the post alone is left";
}

// Renderers of three models, one of them deep under its model, and two at the top of their own, shuffled by
// disabling and enabling: after each change the grouping holds what the list holds, each at its index there, each
// model's renderers next to one another in the order of the list, and the models in the order of their first.
TEST(Renderer, ByModelHoldsTheListWithEachModelsRenderersTogetherInItsOrder) {
    const Handle<SceneObject> stage = SceneObject::Create("Stage");
    std::map<const Renderer*, const SceneObject*> modelOf;
    std::vector<Handle<MeshRenderer>> made;
    const auto addTo = [&](const Handle<SceneObject>& object, const Handle<SceneObject>& model) {
        made.push_back(object->AddComponent<MeshRenderer>());
        modelOf[made.back().Get()] = model.Get();
    };
    for (const char* name : {"First", "Second", "Third"}) {
        const Handle<SceneObject> model = SceneObject::Create(name, stage->GetTransform());
        addTo(SceneObject::Create("Body", model->GetTransform()), model);
        addTo(SceneObject::Create("Face", model->GetTransform()), model);
    }
    const Handle<SceneObject> post = SceneObject::Create("Post");
    addTo(post, post);
    const Handle<SceneObject> hand = SceneObject::Create("Hand", made[0]->GetSceneObject()->GetTransform());
    addTo(SceneObject::Create("Blade", hand->GetTransform()), made[0]->GetSceneObject()->Parent());
    const Handle<SceneObject> lamp = SceneObject::Create("Lamp");
    addTo(SceneObject::Create("Lantern", lamp->GetTransform()), lamp);
    const int changes[] = {0, 3, 6, 0, 2, 7, 3, 8, 1, 6, 5, 0, 4};
    for (std::size_t step = 0; step <= std::size(changes); ++step) {
        if (step > 0) {
            const Handle<MeshRenderer>& changed = made.at(static_cast<std::size_t>(changes[step - 1]));
            changed->SetEnabled(!changed->IsEnabled());
        }
        const std::vector<Handle<Renderer>>& all = Renderer::All();
        const std::span<const Renderer::Listed> grouped = Renderer::ByModel();
        ASSERT_EQ(grouped.size(), all.size()) << "step " << step;
        std::vector<const SceneObject*> models;
        for (std::size_t at = 0; at < grouped.size(); ++at) {
            const Renderer::Listed& each = grouped[at];
            ASSERT_LT(each.index, all.size()) << "step " << step;
            EXPECT_EQ(all[each.index], each.renderer) << "step " << step << ", at " << at;
            const SceneObject* model = modelOf.at(each.renderer.Get());
            if (models.empty() || models.back() != model) {
                EXPECT_EQ(std::ranges::count(models, model), 0) << "step " << step << ": a model comes apart";
                models.push_back(model);
            } else {
                EXPECT_LT(grouped[at - 1].index, each.index) << "step " << step << ": out of the list's order";
            }
        }
        for (std::size_t model = 1; model < models.size(); ++model) {
            const auto firstOf = [&](const SceneObject* wanted) {
                return std::ranges::find_if(
                           all, [&](const Handle<Renderer>& each) { return modelOf.at(each.Get()) == wanted; }) -
                       all.begin();
            };
            EXPECT_LT(firstOf(models[model - 1]), firstOf(models[model])) << "step " << step;
        }
    }
}

// Renderers of two models, whose list and grouping differ after a shuffle, come into view in one frame and leave it in
// the next: each is told as it is seen, and they are told in the order of the list.
TEST(Renderer, AllComingIntoViewAtOnceAreToldInTheOrderOfTheList) {
    SceneObject::Create()->AddComponent<Camera>();
    std::vector<Handle<MeshRenderer>> made;
    std::vector<const Renderer*> told;
    for (const char* name : {"First", "Second"}) {
        const Handle<SceneObject> model = SceneObject::Create(name);
        for (int part = 0; part < 3; ++part) {
            made.push_back(SceneObject::Create("Part", model->GetTransform())->AddComponent<MeshRenderer>());
            made.back()->mesh = Mesh::Cube();
            made.back()->onVisibilityChanged.Add([&, renderer = made.back().Get()](bool) { told.push_back(renderer); });
        }
        model->GetTransform()->SetPosition({0, 0, -5});
    }
    made[0]->SetEnabled(false);
    made[1]->SetEnabled(false);
    made[0]->SetEnabled(true);
    made[1]->SetEnabled(true);
    std::vector<const Renderer*> listed;
    for (const Handle<Renderer>& each : Renderer::All())
        listed.push_back(each.Get());
    std::vector<const Renderer*> grouped;
    for (const Renderer::Listed& each : Renderer::ByModel())
        grouped.push_back(each.renderer.Get());
    ASSERT_NE(grouped, listed) << "the shuffle leaves the list and the grouping alike";
    RunFrames(1);
    for (const Handle<MeshRenderer>& each : made)
        each->GetTransform()->Parent()->SetPosition({0, 0, 5});
    RunFrames(1);
    EXPECT_EQ(told, listed);
    for (const Handle<MeshRenderer>& each : made)
        EXPECT_TRUE(each->IsVisible());
    told.clear();
    for (const Handle<MeshRenderer>& each : made)
        each->GetTransform()->Parent()->SetPosition({0, 0, -5});
    RunFrames(1);
    EXPECT_EQ(told, listed);
}

// The planes are tested side by side: each box counts as seen just where it is in front of every plane, worked out
// one plane after another, for views that look every way, near and far, at boxes of every size and at a box that
// is nowhere.
TEST(Frustum, SeesABoxJustWhereItIsInFrontOfEveryPlane) {
    const Matrix4 turned = Matrix4::Rotate(Quaternion::Euler(20, 135, 5)) * Matrix4::Translate({1, -2, 3});
    const struct {
        const char* view;
        Matrix4 viewProjection;
    } views[] = {
        {"a perspective", Matrix4::Perspective(60, 16.f / 9, 0.3f, 50)},
        {"a narrow perspective, turned and moved", Matrix4::Perspective(10, 1, 1, 500) * turned},
        {"an orthographic view", Matrix4::Orthographic(-4, 6, -2, 3, 0.1f, 20)},
        {"an orthographic view, turned and moved", Matrix4::Orthographic(-1, 1, -1, 1, -5, 5) * turned},
    };
    for (const auto& [view, viewProjection] : views) {
        const Frustum frustum(viewProjection);
        int seen = 0, unseen = 0;
        for (float x = -30; x <= 30; x += 2.5f)
            for (float y = -30; y <= 30; y += 5)
                for (float z = -60; z <= 60; z += 3.75f)
                    for (const Vector3 size : {Vector3::Zero(), Vector3(0.5f, 4, 1), Vector3(9, 0.25f, 20)}) {
                        const Bounds box({x, y, z}, size);
                        const bool expected = IsInFrontOfEveryPlane(viewProjection, box);
                        ASSERT_EQ(frustum.Sees(box), expected) << view << " at " << x << ", " << y << ", " << z;
                        ++(expected ? seen : unseen);
                    }
        EXPECT_GT(seen, 20) << view;
        EXPECT_GT(unseen, 20) << view;
        EXPECT_FALSE(frustum.Sees(Bounds({std::nanf(""), 0, 5}, Vector3::One()))) << view;
    }
}

// A ball well inside a view is surely held, and one of whose values any is not finite, or whose sizes are negative, is
// not, by views with and without a far plane and by one that reaches to every point far enough ahead of it. A center
// that is not finite comes with an extent that is not finite either, as a ball's walk gives them.
TEST(Frustum, SurelyHoldsNoBallThatIsNotFiniteNorOneWithANegativeSize) {
    const Matrix4 perspective = Matrix4::Perspective(60, 1, 0.3f, 50);
    // The far plane's normal is zero, and it holds every point.
    Matrix4 unbounded = perspective;
    // The far plane faces ahead, so that every point far enough ahead is in front of every plane.
    Matrix4 endless = perspective;
    for (int column = 0; column < 4; ++column) {
        unbounded(2, column) = perspective(3, column);
        endless(2, column) = perspective(3, column) - (column == 2 ? 0.01f : column == 3 ? 1.f : 0.f);
    }
    const struct {
        const char* view;
        Frustum frustum;
        /// Where a ball is well inside it, and the way along which it reaches to infinity, if it does.
        Vector3 inside, onward;
    } views[] = {
        {"a perspective", Frustum(perspective), {0, 0, 10}, {}},
        {"an orthographic view", Frustum(Matrix4::Orthographic(-4, 6, -2, 3, 0.1f, 20)), {1, 0, 5}, {}},
        {"a perspective without a far plane", Frustum(unbounded), {0, 0, 10}, {0, 0, 1}},
        {"a perspective that reaches onward", Frustum(endless), {0, 0, 1000}, {0, 0, 1}},
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    const struct {
        const char* ball;
        /// Replaces the center's part, if any, with `value`; else the radius or the extent.
        int part;
        float value;
    } balls[] = {
        {"a finite ball", -1, 0},
        {"a center endless along x", 0, infinity},
        {"a center endless back along x", 0, -infinity},
        {"a center endless along y", 1, infinity},
        {"a center endless ahead", 2, infinity},
        {"a center not a number along z", 2, nan},
        {"an endless radius", 3, infinity},
        {"a radius not a number", 3, nan},
        {"a negative radius", 3, -0.25f},
        {"an endless extent", 4, infinity},
        {"an extent not a number", 4, nan},
        {"an extent endless below zero", 4, -infinity},
        {"a negative extent", 4, -2000},
    };
    for (const auto& [view, frustum, inside, onward] : views) {
        const Frustum* const seeing[] = {&frustum};
        for (const auto& [ball, part, value] : balls) {
            Vector3 center = inside;
            float radius = 0.5f;
            float extent = 20;
            if (part >= 0 && part < 3) {
                center[part] = value;
                extent = std::abs(value);
            } else if (part == 3) {
                radius = value;
            } else if (part == 4) {
                extent = value;
            }
            EXPECT_EQ(Frustum::AnySurelyHolds(seeing, center, radius, extent), part < 0) << ball << " in " << view;
        }
        // Far enough ahead, a finite ball is held where the view reaches onward.
        if (onward != Vector3::Zero())
            EXPECT_TRUE(Frustum::AnySurelyHolds(seeing, onward * 1e20f, 0.5f, 1e20f)) << view;
    }
}

// A far plane whose normal is zero holds every point or none, as its offset is at least zero or below it: a view that
// has one of each kind sees and surely holds a box well inside its other planes just where the offset holds it.
TEST(Frustum, AFarPlaneWithoutANormalHoldsEveryPointOrNoneByItsOffset) {
    const Matrix4 perspective = Matrix4::Perspective(60, 1, 0.3f, 50);
    for (const float offset : {0.f, 0.5f, -0.f, -0.5f, -1e-30f}) {
        // The far plane is the last row less the third: their difference is the offset alone.
        Matrix4 flat = perspective;
        for (int column = 0; column < 4; ++column)
            flat(2, column) = perspective(3, column) - (column == 3 ? offset : 0.f);
        const Frustum frustum(flat);
        const Frustum* const seeing[] = {&frustum};
        const bool holds = offset >= 0;
        EXPECT_EQ(frustum.Sees(Bounds({0, 0, 10}, {1, 1, 1})), holds) << "offset " << offset;
        EXPECT_EQ(Frustum::AnySurelyHolds(seeing, {0, 0, 10}, 0.5f, 20), holds) << "offset " << offset;
    }
}

/// A view's planes for the sure test as a plane at a time works them out: each divided by its normal's length, and one
/// whose normal is zero left zero, with an offset that holds or fails every point as its own does.
Vector4 SurePlaneOneByOne(const Matrix4& viewProjection, int lane) {
    const int axis = lane / 2 % 3;
    const Vector4 plane = lane % 2 == 0 ? viewProjection.Row(3) + viewProjection.Row(axis)
                                        : viewProjection.Row(3) - viewProjection.Row(axis);
    const float length = plane.XYZ().Magnitude();
    const float kept = plane.w - 1.0f / 1024 * std::abs(plane.w);
    if (length > 0)
        return {plane.x / length, plane.y / length, plane.z / length, kept / length};
    const float infinity = std::numeric_limits<float>::infinity();
    return {0, 0, 0, kept >= 0 ? infinity : -infinity};
}

// A view's planes for the sure test hold the bits that working them out a plane at a time gives: of views of every
// kind, of planes whose normals are zero with offsets of either sign or none, and of parts so large that their squares
// add up to infinity, so small that they add up to zero, or not numbers.
TEST(Frustum, DividesEachPlaneByItsNormalsLengthAsAPlaneAtATimeDoes) {
    const Matrix4 perspective = Matrix4::Perspective(60, 16.f / 9, 0.3f, 50);
    const Matrix4 orthographic = Matrix4::Orthographic(-4, 6, -2, 3, 0.1f, 20);
    const auto withRow = [](Matrix4 matrix, int row, Vector4 value) {
        for (int column = 0; column < 4; ++column)
            matrix(row, column) = value[column];
        return matrix;
    };
    const auto scaled = [](const Matrix4& matrix, float by) {
        Matrix4 result = matrix;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                result(row, column) = matrix(row, column) * by;
        return result;
    };
    const float nan = std::nanf("");
    const struct {
        const char* view;
        Matrix4 viewProjection;
    } views[] = {
        {"a perspective", perspective},
        {"a narrow perspective, turned and moved", Matrix4::Perspective(10, 1, 1, 500) *
                                                       Matrix4::Rotate(Quaternion::Euler(20, 135, 5)) *
                                                       Matrix4::Translate({1, -2, 3})},
        {"an orthographic view", orthographic},
        {"a perspective without a far plane", withRow(perspective, 2, perspective.Row(3))},
        {"near and far planes of zero normals, one behind", withRow(orthographic, 2, {0, 0, 0, 2})},
        {"left and right planes of zero normals, one on its offset", withRow(orthographic, 0, {0, 0, 0, 1})},
        {"no view at all", scaled(perspective, 0)},
        {"parts whose squares add up to infinity", scaled(perspective, 1e30f)},
        {"parts whose squares add up to zero", scaled(perspective, 1e-30f)},
        {"parts whose squares are below the smallest normal float", scaled(perspective, 1e-20f)},
        {"a part not a number", withRow(perspective, 1, {nan, 1, 0, 0})},
        {"an offset not a number", withRow(perspective, 3, {0, 0, -1, nan})},
    };
    for (const auto& [view, viewProjection] : views) {
        const Frustum frustum(viewProjection);
        for (int lane = 0; lane < Frustum::LANES; ++lane) {
            const Vector4 expected = SurePlaneOneByOne(viewProjection, lane);
            const Vector4 plane = frustum.SurePlane(static_cast<std::size_t>(lane));
            for (int part = 0; part < 4; ++part)
                EXPECT_EQ(std::bit_cast<std::uint32_t>(plane[part]), std::bit_cast<std::uint32_t>(expected[part]))
                    << view << ", lane " << lane << ", part " << part << ": " << plane[part] << " for "
                    << expected[part];
        }
    }
}

TEST(Camera, MaySwitchItselfOffWhenItHasRendered) {
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    int frames = 0;
    camera->onRendered.Add([&] {
        ++frames;
        camera->GetSceneObject()->SetActive(false);
    });
    RunFrames(3);
    EXPECT_EQ(frames, 1);
}

TEST(ViewWatch, SeesEveryChangeThatMovesAPointOnTheScreenAndNothingElse) {
    Screen::SetResolution(200, 100);
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    ViewWatch watch;
    EXPECT_TRUE(watch.HasChanged(*camera)) << "the first look";
    EXPECT_FALSE(watch.HasChanged(*camera));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a step", [&] { camera->GetTransform()->SetPosition({0, 0, 1}); }},
        {"a turn", [&] { camera->GetTransform()->SetEulerAngles({0, 10, 0}); }},
        {"a zoom", [&] { camera->fieldOfView = 40; }},
        {"a lens shift", [&] { camera->lensShift = {0.1f, 0}; }},
        {"an orthographic view", [&] { camera->orthographic = true; }},
        {"its size", [&] { camera->orthographicSize = 3; }},
        {"a viewport", [&] { camera->viewport = {0, 0, 0.5f, 1}; }},
        {"a screen", [] { Screen::SetResolution(300, 100); }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        EXPECT_TRUE(watch.HasChanged(*camera)) << change;
        EXPECT_FALSE(watch.HasChanged(*camera)) << change;
    }
    camera->nearClip = 1;
    EXPECT_FALSE(watch.HasChanged(*camera)) << "the near plane moves no point";
}

TEST(SkinnedMeshRenderer, BoundsFollowTheBonesItIsReboundTo) {
    MeshData data = Mesh::Cube()->Data();
    data.bindPoses = {Matrix4::Translate({0, -1, 0})};
    data.boneWeights.assign(data.positions.size(), {{0}, {1}});
    const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->mesh = Make<Mesh>(data);
    EXPECT_THAT(skin->WorldBounds().center, IsNear(Vector3())) << "without its bone";

    skin->bones = {SceneObject::Create("Hips")->GetTransform()};
    const Handle<Transform> skeleton = SceneObject::Create("Other")->GetTransform();
    SceneObject::Create("Hips", skeleton)->GetTransform()->SetPosition({7, 1, 0});
    skin->RebindBones(skeleton);
    EXPECT_THAT(skin->WorldBounds().Max(), IsNear(Vector3(7.5f, 0.5f, 0.5f)));
}

// A cube whose upper half the first bone moves and whose lower half the third moves; the second moves nothing.
// However the bones are posed, and with a bone missing, every vertex as skinned lies within the bounds, which reach
// each of the two halves.
TEST(SkinnedMeshRenderer, BoundsHoldEveryVertexAsSkinnedInAnyPose) {
    MeshData data = Mesh::Cube()->Data();
    data.bindPoses = {Matrix4::Translate({0, -1, 0}), Matrix4::Translate({0, 5, 0}), Matrix4::Translate({0, 1, 0})};
    data.boneWeights.clear();
    for (const Vector3& position : data.positions)
        data.boneWeights.push_back(position.y > 0 ? BoneWeights{{0}, {1}} : BoneWeights{{2}, {1}});
    const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->GetTransform()->SetPosition({0, 0, -4});
    skin->mesh = Make<Mesh>(data);
    const Handle<Transform> upper = SceneObject::Create("Upper")->GetTransform();
    const Handle<Transform> unused = SceneObject::Create("Unused")->GetTransform();
    const Handle<Transform> lower = SceneObject::Create("Lower")->GetTransform();
    unused->SetPosition({100, 100, 100});
    skin->bones = {upper, unused, lower};

    const auto skinned = [&](std::size_t vertex) {
        const std::size_t bone = data.boneWeights[vertex].bones[0];
        const Matrix4 toWorld = skin->bones[bone]
                                    ? skin->bones[bone]->LocalToWorld()
                                    : skin->GetTransform()->LocalToWorld() * data.bindPoses[bone].Inverse();
        return toWorld.TransformPoint(data.bindPoses[bone].TransformPoint(data.positions[vertex]));
    };
    const auto expectHeld = [&](const char* pose) {
        const Bounds bounds = skin->WorldBounds();
        for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            const Vector3 at = skinned(vertex);
            EXPECT_TRUE(Bounds(bounds.center, bounds.extents * 2 + Vector3::One() * 0.002f).Contains(at))
                << pose << ": vertex " << vertex;
        }
        EXPECT_LT(bounds.Max().x, 50) << pose << ": the bone that moves nothing is not in them";
    };
    const struct {
        const char* pose;
        Vector3 upperAt, upperAngles, lowerAt, lowerAngles;
    } poses[] = {
        {"at rest", {0, 1, 0}, {}, {0, -1, 0}, {}},
        {"apart and turned", {3, 2, 1}, {30, 45, 0}, {-2, -3, 4}, {0, 0, 80}},
        {"crossed", {0, -2, 0}, {180, 0, 0}, {1, 3, -1}, {10, 20, 30}},
    };
    for (const auto& [pose, upperAt, upperAngles, lowerAt, lowerAngles] : poses) {
        upper->SetPositionAndRotation(upperAt, Quaternion::Euler(upperAngles));
        lower->SetPositionAndRotation(lowerAt, Quaternion::Euler(lowerAngles));
        expectHeld(pose);
    }
    upper->SetPositionAndRotation({0, 1, 0}, Quaternion::Identity());
    skin->bones[2] = nullptr;
    expectHeld("the lower bone missing");
    EXPECT_THAT(skin->WorldBounds().Min(), IsNear(Vector3(-0.5f, -0.5f, -4.5f)))
        << "the missing bone's half where the renderer places it";
}

// The same cube with its halves far apart: a renderer to be updated off screen counts as seen where a view sees its
// whole bounds, whether the view sees the first bone's box, only the other's, or only the gap between them that the
// bounds span, and whichever of the bones hangs deeper in its skeleton, whose placement follows its ancestors'.
TEST(SkinnedMeshRenderer, IsSeenWhereAViewSeesItsWholeBounds) {
    // Looking along z from the origin, over x from `left` to `right`.
    const auto across = [](float left, float right) {
        return Frustum(Matrix4::Orthographic(left, right, -2, 2, 0.1f, 100));
    };
    const Frustum upper = across(5, 7), lower = across(-7, -5), gap = across(-1, 1), beside = across(20, 22);
    const struct {
        const char* views;
        std::vector<const Frustum*> frusta;
        bool seen;
    } cases[] = {
        {"the upper half's", {&upper}, true},
        {"the lower half's", {&lower}, true},
        {"the gap's", {&gap}, true},
        {"beside", {&beside}, false},
        {"beside, then the lower half's", {&beside, &lower}, true},
        {"none", {}, false},
    };
    for (const int deeper : {-1, 0, 1}) {
        const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = Make<Mesh>(CubeOfTwoHalves());
        skin->updateWhenOffscreen = true;
        // The deeper bone, if either is, under three turned and moved ancestors.
        Handle<Transform> chain = nullptr;
        for (int depth = 0; depth < 3 && deeper >= 0; ++depth) {
            chain = SceneObject::Create("Chain", chain)->GetTransform();
            chain->SetLocalPosition({1, 2, 0});
            chain->SetLocalRotation(Quaternion::Euler({0, 0, 30}));
        }
        for (const char* name : {"Upper", "Lower"})
            skin->bones.push_back(
                SceneObject::Create(name, std::ssize(skin->bones) == deeper ? chain : nullptr)->GetTransform());
        skin->bones[0]->SetPositionAndRotation({6, 0, 4}, Quaternion::Identity());
        skin->bones[1]->SetPositionAndRotation({-6, 0, 4}, Quaternion::Identity());
        for (const auto& [views, frusta, seen] : cases) {
            EXPECT_EQ(skin->IsSeenByAny(frusta), seen) << views << ", the deeper bone " << deeper;
            EXPECT_EQ(std::ranges::any_of(frusta, [&](const Frustum* view) { return view->Sees(skin->WorldBounds()); }),
                      seen)
                << views << ", the deeper bone " << deeper << ": as its bounds are";
        }
        // The deeper bone moved through its chain, beyond the views: they see the renderer where they see its bounds.
        if (chain) {
            chain->SetPosition(chain->Position() + Vector3{0, -40, -50});
            for (const auto& each : cases)
                EXPECT_EQ(skin->IsSeenByAny(each.frusta),
                          std::ranges::any_of(each.frusta,
                                              [&](const Frustum* view) { return view->Sees(skin->WorldBounds()); }))
                    << each.views << ", the deeper bone " << deeper << " moved";
        }
    }
}

// Not to be updated off screen, a renderer is seen where a view sees the mesh's bounds over its bind pose as the root
// bone places them, wherever the bones are posed; to be updated off screen, or with a root bone that is none of its
// bones, where a view sees its bones' boxes. Without a root bone its own transform places those bounds. The bounds
// follow the mesh's data and the root bone named.
TEST(SkinnedMeshRenderer, IsCulledByTheBindPosesBoundsAboutItsRootUnlessUpdatedOffScreen) {
    // A unit cube on an arm a unit right of the root in the bind pose; the root moves no vertex.
    MeshData data = Mesh::Cube()->Data();
    data.bindPoses = {Matrix4::Identity(), Matrix4::Translate({-1, 0, 0})};
    data.boneWeights.assign(data.positions.size(), {{1}, {1}});
    // Looking along z from the origin, over x from -3 to 3.
    const Frustum view(Matrix4::Orthographic(-3, 3, -2, 2, 0.1f, 100));
    const Frustum* const views[] = {&view};
    enum class Root {
        Bone,
        None,
        Outsider
    };
    const struct {
        const char* pose;
        Root root;
        /// Where the root and the renderer stand, and where the arm is swung to from the root.
        float rootX, armX;
        bool seenByRoot, seenByBones;
    } cases[] = {
        {"the root out of view, the arm swung into it", Root::Bone, 10, -10, false, true},
        {"the root in view, the arm swung out of it", Root::Bone, 0, 20, true, false},
        {"both in view", Root::Bone, 0, 1, true, true},
        {"both out of view", Root::Bone, 10, 1, false, false},
        {"no root bone, the renderer out of view, the arm in it", Root::None, 10, -10, false, true},
        {"no root bone, the renderer in view, the arm out of it", Root::None, 0, 20, true, false},
        {"a root that is no bone, out of view, the arm in it", Root::Outsider, 10, -10, true, true},
        {"a root that is no bone, in view, the arm out of it", Root::Outsider, 0, 20, false, false},
    };
    for (const auto& [pose, root, rootX, armX, seenByRoot, seenByBones] : cases) {
        const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
        skin->mesh = Make<Mesh>(data);
        const Handle<Transform> hip = SceneObject::Create("Hip")->GetTransform();
        const Handle<Transform> arm = SceneObject::Create("Arm", hip)->GetTransform();
        skin->bones = {hip, arm};
        if (root == Root::Bone)
            skin->rootBone = hip;
        else if (root == Root::Outsider)
            skin->rootBone = SceneObject::Create("Outsider")->GetTransform();
        hip->SetPosition({rootX, 0, 6});
        skin->GetTransform()->SetPosition({rootX, 0, 6});
        arm->SetLocalPosition({armX, 0, 0});
        for (const bool update : {false, true}) {
            skin->updateWhenOffscreen = update;
            EXPECT_EQ(skin->IsSeenByAny(views), update ? seenByBones : seenByRoot)
                << pose << (update ? ", updated off screen" : "");
        }
        DestroyImmediately(skin->GetSceneObject());
        DestroyImmediately(hip->GetSceneObject());
    }

    // Other bind poses, and another root bone, move the bounds.
    const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->mesh = Make<Mesh>(data);
    const Handle<Transform> hip = SceneObject::Create("Hip")->GetTransform();
    const Handle<Transform> arm = SceneObject::Create("Arm", hip)->GetTransform();
    skin->bones = {hip, arm};
    skin->rootBone = hip;
    hip->SetPosition({0, 0, 6});
    arm->SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(skin->IsSeenByAny(views));
    data.bindPoses[0] = Matrix4::Translate({10, 0, 0});
    skin->mesh->SetData(data);
    EXPECT_FALSE(skin->IsSeenByAny(views)) << "the mesh ten units right of the root in its bind pose";
    skin->rootBone = arm;
    EXPECT_TRUE(skin->IsSeenByAny(views)) << "about the arm";
    arm->SetLocalPosition({20, 0, 0});
    EXPECT_FALSE(skin->IsSeenByAny(views)) << "the arm, now the root, moved out";
    skin->GetTransform()->SetPosition({0, 0, 6});
    EXPECT_FALSE(skin->IsSeenByAny(views)) << "the renderer in view, its root bone out";
    DestroyImmediately(arm->GetSceneObject());
    EXPECT_TRUE(skin->IsSeenByAny(views)) << "the root bone gone: the renderer places the bounds";
}

// A skeleton's two meshes, their bones under one turned joint: a pass tells both seen without placing the bones, the
// second from the way up that the first one's test walked; a later pass, after the joint has been moved out of view
// and with the first mesh disabled, does not take the way that the earlier pass kept, nor does a test outside a pass.
TEST(SkinnedMeshRenderer, APassTellsASkeletonsMeshesSeenFromOneWalkAndTheNextPassWalksAgain) {
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    MeshData data = Mesh::Cube()->Data();
    data.bindPoses = {Matrix4::Identity()};
    data.boneWeights.assign(data.positions.size(), {{0}, {1}});
    const Ptr<Mesh> mesh = Make<Mesh>(data);
    const Handle<Transform> top = SceneObject::Create("Top")->GetTransform();
    top->SetPosition({0, 0, 10});
    const Handle<Transform> joint = SceneObject::Create("Joint", top)->GetTransform();
    std::vector<Handle<SkinnedMeshRenderer>> skins;
    std::vector<Handle<Transform>> bones;
    for (const float offset : {-0.5f, 0.5f}) {
        bones.push_back(SceneObject::Create("Bone", joint)->GetTransform());
        bones.back()->SetLocalPosition({offset, 0.2f, 0});
        skins.push_back(SceneObject::Create()->AddComponent<SkinnedMeshRenderer>());
        skins.back()->mesh = mesh;
        skins.back()->bones = {bones.back()};
        skins.back()->rootBone = bones.back();
        skins.back()->updateWhenOffscreen = true;
    }
    (void)top->LocalToWorld();
    joint->SetLocalRotation(Quaternion::Euler({0, 30, 10}));
    RunFrames(1);
    EXPECT_TRUE(skins[0]->IsVisible());
    EXPECT_TRUE(skins[1]->IsVisible());
    EXPECT_FALSE(bones[0]->IsPlaced() || bones[1]->IsPlaced() || joint->IsPlaced()) << "told without placing";
    skins[0]->SetEnabled(false);
    joint->SetLocalPosition({0, 0, -30});
    RunFrames(1);
    EXPECT_FALSE(skins[1]->IsVisible()) << "seen where the earlier pass left the joint";
    // Nor does a test outside a pass take the way that the test before it walked.
    const Frustum view(camera->ProjectionMatrix() * camera->ViewMatrix());
    const Frustum* const seeing[] = {&view};
    joint->SetLocalPosition({0, 0, 0});
    joint->SetLocalRotation(Quaternion::Euler({0, 20, 10}));
    EXPECT_TRUE(skins[1]->IsSeenByAny(seeing));
    joint->SetLocalPosition({0, 0, -30});
    ASSERT_FALSE(joint->IsPlaced());
    EXPECT_FALSE(skins[1]->IsSeenByAny(seeing)) << "seen where the test before left the joint";
}

// A renderer whose first bone's box is well inside a view, or, not to be updated off screen, whose bounds about its
// root bone are, is told seen without placing its bones; everywhere else it places them. Either way it answers as it
// does with every bone placed beforehand, to the bit: for boxes swept across a view's edges, coarsely and then float
// by float about where the answer changes, hanging at the end of chains of every kind under a moved top or a stale
// one, before views of every kind.
TEST(SkinnedMeshRenderer, IsSeenWithItsBonesStaleAsWithThemPlaced) {
    const Matrix4 turned = Matrix4::Rotate(Quaternion::Euler(20, 135, 5)) * Matrix4::Translate({1, -2, 3});
    const Frustum views[] = {
        Frustum(Matrix4::Orthographic(-3, 3, -2, 2, 0.1f, 100)),
        Frustum(Matrix4::Perspective(40, 16.f / 9, 0.3f, 60)),
        Frustum(Matrix4::Perspective(25, 1, 1, 500) * turned),
    };
    const struct {
        const char* chain;
        int depth;
        bool turned;
        float scale;
        /// The bone's vertices: a point, or a box.
        bool point;
    } chains[] = {
        {"a point at the end of translations", 4, false, 1, true},
        {"a box at the end of translations", 4, false, 1, false},
        {"a point at the end of turns", 5, true, 1, true},
        {"a box at the end of turns", 5, true, 1, false},
        {"a box at the end of turns and a shrinking scale", 5, true, 0.5f, false},
        {"a box at the end of turns and a growing scale", 5, true, 2, false},
        {"a box on a bone alone", 0, false, 1, false},
    };
    int toldUnplaced[2] = {};
    for (const bool byRoot : {false, true})
        for (const auto& [chain, depth, turn, scale, point] : chains) {
            MeshData data = Mesh::Cube()->Data();
            if (point)
                std::ranges::fill(data.positions, Vector3(0.3f, 0.1f, -0.2f));
            data.bindPoses = {Matrix4::Translate({0.1f, -0.3f, 0.2f})};
            data.boneWeights.assign(data.positions.size(), {{0}, {1}});
            for (const bool topMoved : {true, false}) {
                const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
                skin->mesh = Make<Mesh>(data);
                const Handle<Transform> top = SceneObject::Create("Top")->GetTransform();
                top->SetRotation(Quaternion::Euler({3, 10, -2}));
                Handle<Transform> bone = top;
                for (int link = 0; link < depth; ++link) {
                    bone = SceneObject::Create("Link", bone)->GetTransform();
                    bone->SetLocalPosition({0.13f, link % 2 == 0 ? 0.71f : -0.63f, -0.07f});
                    if (turn)
                        bone->SetLocalRotation(Quaternion::Euler({5.f * static_cast<float>(link), 20, -11}));
                    if (link == 2)
                        bone->SetLocalScale(Vector3::One() * scale);
                }
                skin->bones = {bone};
                skin->rootBone = bone;
                skin->updateWhenOffscreen = !byRoot;
                // The top moved to `x` leaves the chain's placements stale; to the top's own placement too when it is
                // moved through a parent that is stale itself.
                const Handle<Transform> holder = SceneObject::Create("Holder")->GetTransform();
                if (!topMoved)
                    top->SetParent(holder, KeepPose::Local);
                const auto placeAt = [&](float x) {
                    holder->SetLocalPosition({x, 0, 0});
                    holder->SetLocalRotation(Quaternion::Euler({0, x, 0}));
                    top->SetPosition({x, 0.3f, 6});
                };
                const auto compare = [&](float x, std::span<const Frustum* const> seeing) {
                    placeAt(x);
                    const bool stale = !bone->IsPlaced();
                    const bool told = skin->IsSeenByAny(seeing);
                    if (stale && !bone->IsPlaced())
                        ++toldUnplaced[byRoot];
                    (void)bone->LocalToWorld();
                    const bool placed = skin->IsSeenByAny(seeing);
                    EXPECT_EQ(told, placed)
                        << chain << (topMoved ? ", its top moved" : ", its top stale")
                        << (byRoot ? ", by its root" : ", by its bones") << ", at " << std::setprecision(9) << x;
                    return placed;
                };
                for (const Frustum& view : views) {
                    const Frustum* seeing[] = {&view};
                    bool before = compare(-40, seeing);
                    for (float x = -40; x <= 40; x += 0.25f) {
                        const bool now = compare(x, seeing);
                        if (now == before)
                            continue;
                        // The floats about the edge, where placing the box rounds one way or the other.
                        float low = x - 0.25f, high = x;
                        while (std::nextafter(low, high) != high) {
                            const float middle = low + (high - low) / 2;
                            (compare(middle, seeing) == before ? low : high) = middle;
                        }
                        float near = high;
                        for (int step = 0; step < 64; ++step)
                            near = std::nextafter(near, -100.f);
                        for (int step = 0; step < 128; ++step, near = std::nextafter(near, 100.f))
                            compare(near, seeing);
                        before = now;
                    }
                }
                // Several views together tell without placing what any one of them tells so, and no views see
                // nothing.
                const Frustum* all[] = {&views[0], &views[1], &views[2]};
                const auto toldWithoutPlacing = [&](float x, std::span<const Frustum* const> seeing) {
                    placeAt(x + 1);
                    placeAt(x);
                    return skin->IsSeenByAny(seeing) && !bone->IsPlaced();
                };
                for (float x = -40; x <= 40; x += 0.5f) {
                    placeAt(x + 1);
                    compare(x, all);
                    placeAt(x + 1);
                    EXPECT_FALSE(compare(x, {})) << chain << ", by no views, at " << x;
                    const bool byAny = std::ranges::any_of(all, [&](const Frustum* view) {
                        return toldWithoutPlacing(x, std::span<const Frustum* const>(&view, 1));
                    });
                    EXPECT_EQ(toldWithoutPlacing(x, all), byAny) << chain << ", by all views, at " << x;
                }
                if (topMoved)
                    DestroyImmediately(top->GetSceneObject());
                DestroyImmediately(holder->GetSceneObject());
                DestroyImmediately(skin->GetSceneObject());
            }
        }
    for (const bool byRoot : {false, true})
        EXPECT_GT(toldUnplaced[byRoot], 100)
            << "boxes well inside a view are told seen without placing their bones" << (byRoot ? ", by the root" : "");
}

// Skinned once and drawn by several cameras, a renderer hands each the matrices of the pose there is at that moment,
// for every bone that a vertex names: after a bone or an ancestor of one moves, a bone is replaced or goes, or the mesh
// takes other bind poses or names other bones.
TEST(SkinnedMeshRenderer, EachSubmissionHasTheMatricesOfThePoseThereIsThen) {
    MeshData data = CubeOfTwoHalves();
    // A third bone that no vertex names, until the last change.
    data.bindPoses.push_back(Matrix4::Translate({0, 0, 1}));
    const Handle<SkinnedMeshRenderer> skin = SceneObject::Create()->AddComponent<SkinnedMeshRenderer>();
    skin->GetTransform()->SetPosition({0, 0, 3});
    skin->mesh = Make<Mesh>(data);
    EXPECT_EQ(skin->mesh->NamedBones(), (std::vector<std::size_t>{0, 1}));
    skin->SetSharedMaterial(Material::Create("Lit"));
    const Handle<Transform> body = SceneObject::Create("Body")->GetTransform();
    skin->bones = {SceneObject::Create("Upper", body)->GetTransform(),
                   SceneObject::Create("Lower", body)->GetTransform(),
                   SceneObject::Create("Tail", body)->GetTransform()};
    skin->bones[0]->SetLocalPosition({0, 1, 0});
    const Handle<Camera> camera = SceneObject::Create()->AddComponent<Camera>();

    const auto expectPose = [&](const char* after) {
        DrawList list;
        skin->Submit(*camera, list);
        ASSERT_EQ(list.Items().size(), 1u) << after;
        const std::span<const Matrix4> submitted = list.Items()[0].mesh.bones;
        const std::vector<Matrix4>& bindPoses = skin->mesh->Data().bindPoses;
        ASSERT_EQ(submitted.size(), bindPoses.size()) << after;
        for (const std::size_t bone : skin->mesh->NamedBones()) {
            const Matrix4 toWorld = skin->bones[bone]
                                        ? skin->bones[bone]->LocalToWorld()
                                        : skin->GetTransform()->LocalToWorld() * data.bindPoses[bone].Inverse();
            const Matrix4 expected = toWorld * bindPoses[bone];
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(submitted[bone].columns[column], expected.columns[column]) << after << ": bone " << bone;
        }
    };
    expectPose("the first submission");
    expectPose("a second with nothing moved");
    skin->bones[1]->SetLocalPosition({0, -2, 0});
    expectPose("a bone moved");
    body->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 90, 0));
    expectPose("the bones' parent moved");
    skin->bones[0] = SceneObject::Create("Elsewhere")->GetTransform();
    skin->bones[0]->SetPosition({5, 0, 0});
    expectPose("a bone replaced");
    Destroy(skin->bones[0]->GetSceneObject());
    RunFrames(1);
    expectPose("a bone destroyed");
    skin->GetTransform()->SetPosition({0, 4, 0});
    expectPose("the renderer moved, its first bone missing");
    data.bindPoses = {Matrix4::Translate({0, -3, 0}), Matrix4::Translate({0, 3, 0}), Matrix4::Translate({0, 0, 2})};
    skin->mesh->SetData(data);
    expectPose("other bind poses");
    skin->bones[2]->SetLocalPosition({0, 0, -2});
    data.boneWeights.front() = {{2, 0}, {0.5f, 0.5f}};
    skin->mesh->SetData(data);
    EXPECT_EQ(skin->mesh->NamedBones(), (std::vector<std::size_t>{0, 1, 2}));
    expectPose("a bone named by a vertex, moved while none was");
}

} // namespace
} // namespace Engine
