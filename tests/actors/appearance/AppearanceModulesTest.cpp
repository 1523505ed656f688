/*
 * Checks how a character's looks follow its movement, state and models. Spring tails are moved
 * frame by frame to see when they settle and when they swing, and a rider's bones are given the
 * mount's colliders. Colour changes and counted body effects run on a character with one bound
 * model. The rest binds a mount and a rider, or a human with a face atlas, to the character
 * renderer and reads the resulting materials, springs and particles. Tests that use materials load
 * the shader properties first.
 */
#include "actors/appearance/RendererSetting.h"
#include "actors/appearance/ShaderProperties.h"
#include "actors/appearance/SpringBones.h"
#include "actors/assembly/CharacterAssets.h"
#include "actors/assembly/CharacterSetups.h"
#include "actors/character/BodyEffectModule.h"
#include "actors/character/ChangeColorModule.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/character/CharacterTransform.h"
#include "actors/character/OptionalModule.h"
#include "engine/animation/SpringBone.h"
#include "engine/core/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "presentation/facial/FacialData.h"
#include "support/engine/Frames.h"
#include "support/services/Assets.h"

namespace Velk {

namespace {

using namespace Testing;

/// A spring tail of length 1 pointing forward from height 1.
struct StabilizerTest : testing::Test {
    // Gravity and the ground are switched off so that only the model's own movement bends the
    // tail. The three frames at the end bring it to rest before a test moves anything.
    StabilizerTest() {
        model->GetTransform()->SetPosition({0, 1, 0});
        tip->SetLocalPosition({0, 0, 1});
        manager->gravity = {};
        manager->collideWithGround = false;
        model->AddComponent<SpringStabilizer>();
        RunFrames(3);
    }

    /// How far the tip trails behind the model along x.
    float Lag() const { return model->GetTransform()->Position().x - tip->Position().x; }

    // The order of these members matters: each is built from one declared above it, and members
    // are initialised in the order they are declared.
    Handle<SceneObject> model = SceneObject::Create("Model");
    Handle<SpringManager> manager = model->AddComponent<SpringManager>();
    Handle<SpringBone> bone = SceneObject::Create("Tail", model->GetTransform())->AddComponent<SpringBone>();
    Handle<Transform> tip = SceneObject::Create("Tip", bone->GetTransform())->GetTransform();
};

TEST_F(StabilizerTest, AJumpSettlesTheBonesWhileASlowMoveLetsThemTrail) {
    // A step of 0.2 in one frame is over the limit and counts as a jump, while the 0.05 steps
    // further down stay under it.
    model->GetTransform()->SetPosition({0.2f, 1, 0});
    RunFrames(1);
    EXPECT_NEAR(Lag(), 0, 1e-4f) << "settled at the jump";
    // Quiet frames part the two movements, so that nothing left of the jump is measured as part of
    // the slow move.
    RunFrames(5);
    for (int frame = 0; frame < 4; ++frame) {
        model->GetTransform()->SetPosition(model->GetTransform()->Position() + Vector3(0.05f, 0, 0));
        RunFrames(1);
    }
    EXPECT_GT(Lag(), 0.01f) << "0.05 a frame is under the limit: the tail swings";
}

TEST_F(StabilizerTest, ALongFastMoveSettlesOnlyAtItsTwoEnds) {
    // One frame of fast movement. Calls without a frame between them make one long move, which
    // goes on until a frame passes with the model still.
    const auto step = [&] {
        model->GetTransform()->SetPosition(model->GetTransform()->Position() + Vector3(0.3f, 0, 0));
        RunFrames(1);
    };
    step();
    EXPECT_NEAR(Lag(), 0, 1e-4f) << "settled as the move begins";
    step();
    step();
    EXPECT_GT(Lag(), 0.01f) << "not settled again while the move goes on";
    // The model does not move in this frame, and that ends the move and triggers the second
    // settling.
    RunFrames(1);
    EXPECT_NEAR(Lag(), 0, 1e-4f) << "settled once more as it comes to rest";
}

TEST_F(StabilizerTest, ASharpTurnSettlesOnlyWithTheAngleCheck) {
    // The pass without the check must come first, because the loop switches it on and never off.
    for (const bool angleCheck : {false, true}) {
        if (angleCheck)
            model->GetComponent<SpringStabilizer>()->ActivateAngleStable();
        // The turn adds to the current rotation, so the second pass goes from 45 to 90 degrees and
        // is again a sharp turn.
        const Quaternion turned = model->GetTransform()->Rotation() * Quaternion::Euler(0, 45, 0);
        model->GetTransform()->SetRotation(turned);
        RunFrames(1);
        // Distance from the tip to where a straight tail of length 1 would end. A tail left
        // pointing the old way after 45 degrees would be about 0.77 off; a settled one is 0 off.
        const float offAxis =
            Vector3::Distance(tip->Position(), model->GetTransform()->Position() + model->GetTransform()->Forward());
        if (angleCheck)
            EXPECT_NEAR(offAxis, 0, 1e-4f) << "the turn settles the tail on the new forward";
        else
            EXPECT_GT(offAxis, 0.01f) << "without the check a turn on the spot swings the tail";
        // Gives the swing of the first pass time to fade before the next turn is judged.
        RunFrames(10);
    }
}

TEST(SpringBoneSetupTest, TheRidersBonesGainTheMountsColliders) {
    const Handle<SceneObject> root = SceneObject::Create("Root");
    const Handle<Character> character = root->AddComponent<Character>();
    root->AddComponent<CharacterController>();
    character->InitFields();
    const Handle<SceneObject> mount = SceneObject::Create("Mount", root->GetTransform());
    const auto body = SceneObject::Create("Body", mount->GetTransform())->AddComponent<SpringCapsuleCollider>();
    const auto head = SceneObject::Create("Head", mount->GetTransform())->AddComponent<SpringSphereCollider>();
    SceneObject::Create("Seat", mount->GetTransform());
    const Handle<SceneObject> rider = SceneObject::Create("Rider");
    const Handle<SpringManager> manager = rider->AddComponent<SpringManager>();
    const Handle<SpringBone> hair = SceneObject::Create("Hair", rider->GetTransform())->AddComponent<SpringBone>();
    const auto own = SceneObject::Create("Own", rider->GetTransform())->AddComponent<SpringSphereCollider>();
    // The bone starts with a collider of its own, which shows that the set-up adds to the list and
    // does not replace it.
    hair->sphereColliders = {own};
    character->Transforms()->SetMain(mount->GetTransform());
    // The rider has been a separate object so far; this ties it to the mount's node named "Seat".
    // Both models have to be set before Process runs.
    character->Transforms()->SetSub(rider->GetTransform(), "Seat");

    SpringBoneSetup(true, false).Process(character);
    // One it had, plus one from the mount, plus its own a second time: duplicates are not filtered
    // out.
    ASSERT_EQ(hair->sphereColliders.size(), 3u) << "its own, the mount's head and the rider's own again";
    EXPECT_EQ(hair->sphereColliders.front(), own) << "its own first";
    EXPECT_EQ(hair->capsuleColliders.size(), 1u);
    EXPECT_EQ(hair->capsuleColliders.front(), body);
    // The component goes to the model that has the spring manager, here the rider and not the
    // mount.
    EXPECT_TRUE(rider->GetComponent<SpringBoneGroundUpdater>());
    EXPECT_FALSE(mount->GetComponent<SpringBoneGroundUpdater>());
}

/// A character whose one renderer has a material with an emission colour.
struct LookModulesTest : testing::Test {
    // Time advances a tenth of a second a frame, so the frame counts in the tests stand for fixed
    // times: 5 frames are half a second. The model is bound after InitFields, and the modules are
    // attached once the character is complete.
    LookModulesTest() {
        ShaderProperties::OnLoaded();
        Clock::UseVirtualTime(1.0 / 10);
        RunFrames(1);
        const Handle<SceneObject> root = SceneObject::Create("Root");
        root->AddComponent<CharacterController>();
        character = root->AddComponent<Character>();
        character->InitFields();
        const Handle<SceneObject> model = SceneObject::Create("Model", root->GetTransform());
        model->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Velk/Character/Standard"));
        character->GetCharacterRenderer()->SetModel(model, nullptr);
        character->Optional().ChangeColorModule.Attach(Make<ChangeColorModule>());
        character->Optional().BodyEffectModule.Attach(Make<BodyEffectModule>());
        color = character->Optional().ChangeColorModule.Module();
    }

    // Reads the material the renderer shows, so the tests see what reached the model and not what
    // the module believes it set.
    Color Emission() const {
        return character->GetCharacterRenderer()->GetMainFirstMaterial()->GetColor(ShaderProperties::EmissionColor());
    }

    Handle<Character> character;
    Ptr<ChangeColorModule> color;
};

TEST_F(LookModulesTest, AColourChangeRunsItsTimeAndWritesTheStartBackWhenAsked) {
    color->SetColorChanger(Color::Black(), Color::Red(), ShaderProperties::EmissionColor());
    // The arguments are the length in seconds, whether the start colour is written back at the
    // end, and whether a change of motion ends the run.
    color->Start(1, false, false);
    RunFrames(5);
    // Half of the 1 second has passed, so red is near 0.5. The tolerance of 0.11 allows for one
    // frame, a step of 0.1, either way.
    EXPECT_NEAR(Emission().r, 0.5f, 0.11f);
    RunFrames(6);
    EXPECT_FALSE(color->IsActive());
    EXPECT_EQ(Emission(), Color::Red()) << "no reset asked";

    // The colours set above are still in place, so the change can be started again without setting
    // them.
    color->Start(0, true, false);
    RunFrames(1);
    EXPECT_FALSE(color->IsActive()) << "a length of 0 ends in its first frame";
    EXPECT_EQ(Emission(), Color::Black()) << "and writes the start colour back";
}

TEST_F(LookModulesTest, AChangeOfMotionEndsAColourChangeAndRestoresTheStart) {
    color->SetColorChanger(Color::Blue(), Color::Red(), ShaderProperties::EmissionColor());
    // No write-back is asked for here, yet the start colour returns when the motion changes: an
    // interrupted run restores it by that route.
    color->Start(5, false, true);
    // Two frames are 0.2 of 5 seconds, about 4 percent of the way, which is enough to have left
    // pure blue.
    RunFrames(2);
    EXPECT_NE(Emission(), Color::Blue());
    character->onChangeCurrentSequence.Invoke();
    EXPECT_FALSE(color->IsActive());
    EXPECT_EQ(Emission(), Color::Blue());
}

// Each change that runs ends at a death, the second as the first; a death while none runs changes nothing.
TEST_F(LookModulesTest, ADeathEndsTheColourChangeThatRuns) {
    color->SetColorChanger(Color::Blue(), Color::Red(), ShaderProperties::EmissionColor());
    // Colours are set but nothing was started, so this death has no run to end.
    character->onDied.Invoke();
    EXPECT_FALSE(color->IsActive());
    // The second pass shows that ending one run at a death does not stop the module from answering
    // the next death.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        color->Start(5, true, false);
        RunFrames(2);
        EXPECT_NE(Emission(), Color::Blue());
        character->onDied.Invoke();
        EXPECT_FALSE(color->IsActive());
        EXPECT_EQ(Emission(), Color::Blue()) << "the start colour, as asked";
    }
}

TEST_F(LookModulesTest, BodyEffectsAreCountedAndAResetForgetsThem) {
    const Ptr<BodyEffectModule>& body = character->Optional().BodyEffectModule.Module();
    // The count follows the requests, not what is on screen: two adds make 2 even though the node
    // does not exist and nothing plays.
    body->AddEffect(7, "NoSuchNode", false);
    body->AddEffect(7, "NoSuchNode", false);
    EXPECT_EQ(body->EffectCount(7), 2);
    EXPECT_FALSE(body->IsPlaying(7)) << "a missing node shows nothing";
    body->SubEffect(7);
    EXPECT_EQ(body->EffectCount(7), 1);
    body->ForceReleaseAllEffect();
    EXPECT_EQ(body->EffectCount(7), 0);
    // Effect 7 is already at 0 after the release and 8 was never added. Neither call may push a
    // count below 0.
    body->SubEffect(7);
    body->SubEffect(8);
    EXPECT_EQ(body->EffectCount(7), 0) << "removals of unknown effects are ignored";
}

TEST(CharacterRendererBindingTest, AFlashAndAnAuraAskedForBeforeTheModelsAreBoundReachEveryFreshBinding) {
    ShaderProperties::OnLoaded();
    const Handle<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<CharacterController>();
    const Handle<Character> character = root->AddComponent<Character>();
    character->InitFields();
    const Handle<SceneObject> mount = SceneObject::Create("Mount", root->GetTransform());
    mount->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Velk/Character/Standard"));
    // The rider hangs under the mount, so a plain search of the mount's children would meet its
    // renderer too.
    const Handle<SceneObject> rider = SceneObject::Create("Rider", mount->GetTransform());
    rider->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create("Velk/Character/Standard"));
    const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer();
    // A character's parameters are set before its set-up step binds the models, and the set-up asks again.
    renderer->SetAura(true);
    renderer->SetOpmonFlash(true);
    // The materials are fetched anew at each call, because binding again can put others in place
    // of those seen before.
    const auto expectShown = [&](std::string_view when) {
        const Ptr<Material> main = renderer->MainSetting()->Materials().at(0).at(0);
        const Ptr<Material> sub = renderer->SubSetting()->Materials().at(0).at(0);
        EXPECT_TRUE(main->IsKeywordEnabled("AURA")) << when;
        EXPECT_TRUE(main->IsPassEnabled(RendererSetting::AuraPass)) << when;
        EXPECT_FALSE(sub->IsKeywordEnabled("AURA")) << when << ": the aura is the mount's alone";
        EXPECT_TRUE(main->IsKeywordEnabled("OPMON_FLASH")) << when;
        EXPECT_TRUE(sub->IsKeywordEnabled("OPMON_FLASH")) << when;
    };
    renderer->SetModel(mount, rider);
    expectShown("bound after the request");
    // Asking for what is already on must leave it on.
    renderer->SetAura(true);
    renderer->SetOpmonFlash(true);
    expectShown("the set-up asking again");
    renderer->ResetModel();
    expectShown("bound afresh");
}

TEST(CharacterRendererBindingTest, TheMainModelKeepsItsOwnRenderersAndTheSpringsAndParticlesOfItsActivePart) {
    ShaderProperties::OnLoaded();
    const Handle<SceneObject> mount = SceneObject::Create("Mount");
    const Handle<MeshRenderer> body = mount->AddComponent<MeshRenderer>();
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden", mount->GetTransform());
    const Handle<MeshRenderer> hiddenBody = hidden->AddComponent<MeshRenderer>();
    hidden->AddComponent<SpringManager>();
    const Handle<ParticleSystem> hiddenSparks = hidden->AddComponent<ParticleSystem>();
    // Deactivated only after its components are added, so the part has a renderer, springs and
    // particles that the binding must treat differently.
    hidden->SetActive(false);
    // The rider is made before the tail and so comes first among the mount's children. Its spring
    // manager is met first and has to be passed over.
    const Handle<SceneObject> rider = SceneObject::Create("Rider", mount->GetTransform());
    const Handle<MeshRenderer> riderBody = rider->AddComponent<MeshRenderer>();
    rider->AddComponent<SpringManager>();
    const Handle<ParticleSystem> riderSparks = rider->AddComponent<ParticleSystem>();
    const Handle<SceneObject> tail = SceneObject::Create("Tail", mount->GetTransform());
    const Handle<SpringManager> tailSprings = tail->AddComponent<SpringManager>();
    const Handle<ParticleSystem> tailSparks = tail->AddComponent<ParticleSystem>();
    const auto renderer = Make<CharacterRenderer>();

    renderer->SetModel(mount, rider);
    EXPECT_EQ(renderer->MainSetting()->Renderers(), (std::vector<Handle<Renderer>>{body, hiddenBody}))
        << "inactive ones too, the rider's left to it";
    EXPECT_EQ(renderer->SubSetting()->Renderers(), std::vector<Handle<Renderer>>{riderBody});
    EXPECT_EQ(renderer->MainSpringManager(), tailSprings) << "the first active one past the rider's";
    // Hiding the model stops the emission of active particles under it, the rider's included. The
    // inactive part is left as it was.
    renderer->SetVisible(false);
    EXPECT_FALSE(tailSparks->IsEmissionEnabled());
    EXPECT_FALSE(riderSparks->IsEmissionEnabled()) << "the rider's particles hang under the main model";
    EXPECT_TRUE(hiddenSparks->IsEmissionEnabled()) << "an inactive part's particles are not the model's";
}

TEST(CharacterRendererSetupTest, AHumanWithAHighResolutionAtlasShowsItsFirstFaceFromTheAtlas) {
    ShaderProperties::OnLoaded();
    const Handle<ResourceManager> assets = StartAssets();
    const auto atlas = Make<HumanFaceAtlasAsset>(1, true);
    const RoutineHandle load = assets->StartRoutine(atlas->Execute());
    ASSERT_TRUE(RunUntil([&] { return atlas->Completed(); }));
    // A finished load may still have brought nothing. Stopping here keeps the call to front()
    // below from reading an empty list.
    ASSERT_TRUE(atlas->GetAsset() && !atlas->GetAsset()->Albedos.empty());
    const Handle<Character> character = SceneObject::Create("Human")->AddComponent<Character>();
    character->InitFields();
    const Handle<SceneObject> model = SceneObject::Create("Model", character->Component::GetTransform());
    const auto face = Material::Create("Velk/Character/Standard");
    face->SetName("h_000001_Face_mat02");
    // The model's own sheet is a separate texture, so the check at the end can tell it from the
    // atlas image.
    face->SetTexture(ShaderProperties::MainTex(), Make<Texture>(512, 512));
    model->AddComponent<MeshRenderer>()->SetSharedMaterial(face);
    character->Transforms()->SetMain(model->GetTransform());

    // The atlas is handed over before Process, which uses it as it picks the first face.
    Make<CharacterRendererSetup>(true)->SetHighResFaceAtlas(atlas)->Process(character);
    const Ptr<CharacterRenderer> renderer = character->GetCharacterRenderer();
    EXPECT_EQ(renderer->CurrentFace(), CharacterFaceType::BlinkEye);
    EXPECT_EQ(renderer->MainSetting()->FaceMaterial()->GetTexture(ShaderProperties::MainTex()),
              atlas->GetAsset()->Albedos.front())
        << "the normal face of the atlas, not of the model's own sheet";
    // Index 0 matches the front image expected above; the face type, BlinkEye, is tracked apart
    // from it.
    EXPECT_EQ(renderer->MainSetting()->AtlasIndex(), 0);
}

} // namespace
} // namespace Velk
