/*
 * Checks the tools that show a monster, change its pose and pattern, and probe the ground below. A
 * viewer owns the character's end of life and creates controllers for it; a controller holds a
 * Param that is read from the model and written back by Apply. Pattern changes may need an asset,
 * so those tests start the asset service and step frames until loading ends. The ground test
 * builds its own floors and fires a probe through them.
 */
#include "actors/assembly/MountMonsterPattern.h"
#include "actors/character/Character.h"
#include "app/utility/monsterviewer/GroundDebugger.h"
#include "app/utility/monsterviewer/MonsterDesignController.h"
#include "app/utility/monsterviewer/MonsterLoader.h"
#include "data/debug/DebugUnitRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/LineRenderer.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/World.h"
#include "ingame/LayerDefine.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/services/Assets.h"
#include "support/services/Texts.h"

#include <gmock/gmock.h>

namespace Velk::Debugs {
namespace {

using Design = MonsterDesignController::Parameter;
using Limit = MonsterDesignController::Limit;

Handle<Character> CreateCharacter() {
    return SceneObject::Create("Monster")->AddComponent<Character>();
}

/// A part of the model whose material draws a pattern when `isPattern`.
Ptr<Material> AddPart(const Handle<Character>& character, const std::string& name, bool isPattern) {
    const auto part = SceneObject::Create(name, character->GetTransform());
    // A clone for each part, since the keyword, texture and colours set below would otherwise
    // change the shared default material.
    const auto material = Material::DefaultUi()->Clone();
    material->SetKeyword("USE_MULTITEX_AS_PATTERN", isPattern);
    const auto texture = Make<Texture>(2, 2);
    // The prefix belongs to the texture's name only: the controller reports "stripe" for
    // "m_ptn_stripe".
    texture->SetName("m_ptn_" + name);
    material->SetTexture("_MultiTex", texture);
    material->SetColor("_MultiMulColor", Color(1, 0.5f, 0));
    material->SetTextureScale("_MultiTex", {2, 3});
    material->SetTextureOffset("_MultiTex", {0.25f, 0.5f});
    material->SetFloat("_MultiTexRotate", 0.5f);
    material->SetFloat("_AddAndMulPower", 0.75f);
    part->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return material;
}

TEST(MonsterViewer, MovesTheCharacterAndDestroysItAtTheEnd) {
    const Handle<Character> character = CreateCharacter();
    character->GetTransform()->SetLocalPosition({1, 2, 3});
    const auto viewer = Make<MonsterViewer>(character);
    const auto mover = viewer->CreateController<MonsterTransformController>();
    EXPECT_EQ(mover->Character, character);
    // Fills Param from the character's present pose, so that the edits below start from it and
    // keep the position that was read.
    mover->SetParameterFromInstance();
    EXPECT_EQ(mover->Param.Position, Vector3(1, 2, 3));
    EXPECT_EQ(mover->Param.Scale, Vector3::One());

    mover->Param.Scale = {2, 2, 2};
    mover->Param.Rotation = Quaternion::Euler({0, 90, 0});
    mover->Apply();
    EXPECT_EQ(character->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(Testing::IsNear(character->GetTransform()->LocalEulerAngles(), {0, 90, 0}));

    viewer->Dispose();
    // The character's handle is tested after a frame, which gives the destruction time to take
    // effect.
    Testing::RunFrames();
    EXPECT_FALSE(character);
}

TEST(MonsterDesignController, ReadsTheFirstPatternOfAShownPart) {
    const Handle<Character> character = CreateCharacter();
    // Four candidates in order: one without the pattern keyword, one inactive, then two that
    // qualify. Only "stripe" is both shown and first.
    AddPart(character, "plain", false);
    AddPart(character, "hidden", true);
    character->GetTransform()->Find("hidden")->GetSceneObject()->SetActive(false);
    AddPart(character, "stripe", true);
    AddPart(character, "spot", true);

    // The controller reads the model while it is being created; no other call comes before Param
    // is checked.
    const auto design = Make<MonsterViewer>(character)->CreateController<MonsterDesignController>();
    EXPECT_EQ(design->Param.TextureName, "stripe");
    EXPECT_EQ(design->Param.Color, Color(1, 0.5f, 0));
    EXPECT_EQ(design->Param.Tiling, Vector2(2, 3));
    EXPECT_EQ(design->Param.Offset, Vector2(0.25f, 0.5f));
    EXPECT_EQ(design->Param.Rotate, 0.5f);
    EXPECT_EQ(design->Param.Power, 0.75f);
    EXPECT_TRUE(design->Asset());

    const Ptr<MonsterDesignModel> record = design->Param.ToMonsterDesignModel();
    EXPECT_EQ(record->TextureName, "stripe");
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(record->Color, "FF8000");
    EXPECT_EQ(record->GetTiling(), Vector2(2, 3));
    EXPECT_EQ(record->Power, 0.75f);
}

TEST(MonsterDesignController, ALimitClampsEachValueOnceItNamesTextures) {
    // Each value lies outside the limits set further down, with the two-part ones breaking one
    // bound below and the other above.
    Design wild{.Tiling = {0, 20}, .Offset = {-1, 5}, .Rotate = 7, .Power = -2};
    // A default limit names no texture and so does nothing; the same wild values can serve again
    // for the valid limit.
    Limit().Apply(wild);
    EXPECT_EQ(wild.Tiling, Vector2(0, 20));

    DebugMountMonsterDesignGroupModel group;
    group.TextureName = "stripe";
    group.MinTilingX = group.MinTilingY = 1;
    group.MaxTilingX = group.MaxTilingY = 4;
    group.MinOffsetX = group.MinOffsetY = 0;
    group.MaxOffsetX = group.MaxOffsetY = 1;
    group.MinRotate = -0.5f;
    group.MaxRotate = 0.5f;
    group.MinPower = 0.25f;
    group.MaxPower = 1;
    const Limit limit = Limit::CreateFromDebugDesignModel(group);
    EXPECT_TRUE(limit.IsValid());
    // Tiling (0, 20) is clamped to (1, 4), offset (-1, 5) to (0, 1), rotation 7 to 0.5 and power
    // -2 to 0.25.
    limit.Apply(wild);
    EXPECT_EQ(wild.Tiling, Vector2(1, 4));
    EXPECT_EQ(wild.Offset, Vector2(0, 1));
    EXPECT_EQ(wild.Rotate, 0.5f);
    EXPECT_EQ(wild.Power, 0.25f);
}

TEST(MonsterDesignController, IgnoresRequestsWhileANewPatternLoads) {
    Testing::StartAssets();
    Testing::LoadTexts();
    const Handle<Character> character = CreateCharacter();
    const auto design = Make<MonsterViewer>(character)->CreateController<MonsterDesignController>();
    // The character has no parts, so there is no pattern to read and Param starts out invalid.
    EXPECT_FALSE(design->Param.IsValid());
    // Without a texture name there is nothing to load, and the values are taken over at once.
    design->Apply({.Power = 0.5f});
    EXPECT_EQ(design->Param.Power, 0.5f);
    EXPECT_FALSE(design->IsLoading());

    const auto stripe = Make<MountMonsterPatternTextureAsset>("stripe");
    // The caller's own asset is used rather than a new one, which lets the test follow its
    // progress from outside.
    design->Apply({.TextureName = "stripe", .Texture = stripe});
    EXPECT_TRUE(design->IsLoading());
    EXPECT_EQ(design->Asset(), stripe);
    // Comes during the load and is dropped, not queued: the name is still "stripe" afterwards.
    design->Apply({.TextureName = "spot"});
    EXPECT_EQ(design->Param.TextureName, "stripe");

    ASSERT_TRUE(Testing::RunUntil([&] { return !design->IsLoading(); }));
    EXPECT_TRUE(stripe->Completed());
    EXPECT_TRUE(stripe->GetAsset()) << "The sample content has the stripe pattern";
    // The same texture name with a new power needs no second load, and the asset already held is
    // kept although this request brings none.
    design->Apply({.TextureName = "stripe", .Power = 0.25f});
    EXPECT_FALSE(design->IsLoading());
    EXPECT_EQ(design->Asset(), stripe);
    // An empty request lets go of the asset.
    design->Apply({});
    EXPECT_FALSE(design->Asset());
}

TEST(MonsterDesignController, ACharacterThatGoesWhileItsPatternLoadsLeavesTheControllerAwake) {
    Testing::StartAssets();
    const Handle<Character> character = CreateCharacter();
    const auto design = Make<MonsterViewer>(character)->CreateController<MonsterDesignController>();
    design->Apply({.TextureName = "stripe"});
    // Makes sure the load is under way, or destroying the character would not exercise the
    // interruption.
    ASSERT_TRUE(design->IsLoading());
    Destroy(character->GetSceneObject());
    Testing::RunFrames();
    // Requests are ignored during a load, so a flag left set here would block the controller for
    // good.
    EXPECT_FALSE(design->IsLoading());
}

TEST(MonsterLoader, BuildsOnItsObject) {
    // The blank records name bundles that the sample content lacks, so the build ends with its errors.
    Testing::ExpectError("character/monster/model/m_0000000 is not in the manifest");
    Testing::ExpectError("character/player/sequence/pm_00_000000_seq_list is not in the manifest");
    const auto loader = SceneObject::Create()->AddComponent<MonsterLoader>();
    DebugMountMonsterModel mount;
    DebugMonsterModel monster;
    // No frame runs before the check: the load must report completion on return, even though both
    // bundles are missing.
    EXPECT_TRUE(loader->Load(mount, monster)->Completed());
}

TEST(GroundDebugger, ListsWhatLiesBelowOnlyOnWaterAndGround) {
    const auto floor = [](const std::string& name, float height, int layer, bool isTrigger) {
        const auto object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({0, height, 0});
        object->SetLayer(layer);
        const auto box = object->AddComponent<BoxCollider>();
        box->SetSize({10, 0.1f, 10});
        box->SetTrigger(isTrigger);
    };
    // The probe stands at the origin. "Wall" is on another layer, "Zone" is a trigger and "Above"
    // lies over the probe, so each is left out for a different reason.
    floor("Ground", -1, LayerDefine::Ground, false);
    floor("Lake", -2, LayerDefine::Water, false);
    floor("Wall", -3, LayerDefine::Obstacles, false);
    floor("Zone", -4, LayerDefine::Ground, true);
    floor("Above", 1, LayerDefine::Ground, false);

    const auto probe = SceneObject::Create("Probe")->AddComponent<GroundDebugger>();
    // A frame alone must not fill the list; that takes a call to Fire.
    Testing::RunFrames();
    EXPECT_TRUE(probe->InfoList().empty());
    probe->Fire();
    std::vector<std::string> names;
    for (const GroundDebugger::Info& info : probe->InfoList())
        names.push_back(info.sceneObject->Name());
    EXPECT_THAT(names, testing::ElementsAre("Ground", "Lake"));
    // Fire also draws one line, which removes itself within 0.2 seconds. Both checks count lines
    // in the whole world, so no other line may exist.
    EXPECT_EQ(World::FindComponents<LineRenderer>().size(), 1u);
    Testing::RunSeconds(0.2f);
    EXPECT_TRUE(World::FindComponents<LineRenderer>().empty());
}

} // namespace
} // namespace Velk::Debugs
