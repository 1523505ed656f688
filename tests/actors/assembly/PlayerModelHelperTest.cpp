/*
 * Checks how PlayerModelHelper::AddSkin moves a costume's skin onto a body that has its own
 * skeleton. The bones are matched by name, the new skin becomes a sibling of the body's skin, and
 * the costume object is destroyed whether or not a skin was made.
 */
#include "actors/assembly/PlayerModelHelper.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Velk {
namespace {

/// A skeleton root → hip → spine under `parent`, and a skin object under `skinParent` bound to it.
struct Skinned {
    // The skeleton and the skin are created as two separate children, so a parent that receives
    // both ends up with exactly two. The last test counts on that number.
    Skinned(const std::string& skinName, const Handle<Transform>& parent, const Handle<Transform>& skinParent) {
        root = SceneObject::Create("root", parent)->GetTransform();
        hip = SceneObject::Create("j_hip", root)->GetTransform();
        spine = SceneObject::Create("j_spine", hip)->GetTransform();
        skin = SceneObject::Create(skinName, skinParent)->AddComponent<SkinnedMeshRenderer>();
        skin->rootBone = root;
        skin->bones = {root, hip, spine};
    }

    Handle<Transform> root, hip, spine;
    Handle<SkinnedMeshRenderer> skin;
};

TEST(PlayerModelHelperTest, ASkinMovesOntoTheBodysBonesOfTheSameNamesAndItsModelGoes) {
    const Handle<SceneObject> body = SceneObject::Create("Body");
    const Skinned bodySkin("body", body->GetTransform(), body->GetTransform());
    const Handle<SceneObject> costume = SceneObject::Create("Costume");
    const Skinned cape("cape", costume->GetTransform(), costume->GetTransform());
    const auto mesh = Make<Mesh>();
    // The mesh and the materials are also held in local variables, because the costume and its
    // renderer are gone by the time of the comparison.
    cape.skin->mesh = mesh;
    const std::vector<Ptr<Material>> materials{Make<Material>(Shader::Find("Unlit")),
                                               Make<Material>(Shader::Find("Unlit"))};
    cape.skin->SetSharedMaterials(materials);
    // This list leaves out the hip and is not in skeleton order. A helper that copied the body's
    // own list, or sorted the bones, would therefore fail the check on the order.
    cape.skin->bones = {cape.spine, cape.root};

    const Handle<Transform> moved = PlayerModelHelper::AddSkin(costume, bodySkin.skin, 5);
    ASSERT_TRUE(moved);
    EXPECT_FALSE(costume) << "the base model is destroyed at once";
    EXPECT_EQ(moved->GetSceneObject()->Name(), "cape");
    EXPECT_EQ(moved->Parent(), body->GetTransform()) << "beside the body's skin";
    EXPECT_EQ(moved->GetSceneObject()->Layer(), 5);
    const Handle<SkinnedMeshRenderer> renderer = moved->GetSceneObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->mesh, mesh);
    EXPECT_EQ(renderer->SharedMaterials(), materials);
    EXPECT_EQ(renderer->rootBone, bodySkin.root) << "a root bone may be the skeleton's own root";
    EXPECT_EQ(renderer->bones, (std::vector<Handle<Transform>>{bodySkin.spine, bodySkin.root})) << "in source order";
}

// Either skin may be absent: the bare model has none to move, and the second call gets no body
// skin to bind to. Both calls return an empty handle, and the caller loses the base model all the
// same, so it must not be used afterwards.
TEST(PlayerModelHelperTest, WithoutEitherSkinNoneIsMadeAndTheBaseModelStillGoes) {
    const Handle<SceneObject> body = SceneObject::Create("Body");
    const Skinned bodySkin("body", body->GetTransform(), body->GetTransform());
    const Handle<SceneObject> bare = SceneObject::Create("Bare");
    EXPECT_FALSE(PlayerModelHelper::AddSkin(bare, bodySkin.skin, -1));
    EXPECT_FALSE(bare);

    const Handle<SceneObject> costume = SceneObject::Create("Costume");
    const Skinned cape("cape", costume->GetTransform(), costume->GetTransform());
    EXPECT_FALSE(PlayerModelHelper::AddSkin(costume, nullptr, -1));
    EXPECT_FALSE(costume);
    EXPECT_EQ(body->GetTransform()->Children().size(), 2U) << "nothing was added beside the body's skin";
}

} // namespace
} // namespace Velk
