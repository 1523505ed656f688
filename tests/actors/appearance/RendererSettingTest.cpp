/*
 * Checks how a RendererSetting changes a model's look and gives it back: it works on copies of the
 * shared materials, moves a window over face sheets, and switches keywords, passes and temporary
 * flash materials. The fixture builds the model but leaves Init to each test, because shared
 * materials have to be prepared before they are copied. The last tests let two animators write to
 * those copies over virtual time and check what remains after they end or are stopped.
 */
#include "actors/appearance/RendererSetting.h"
#include "actors/appearance/ShaderProperties.h"
#include "actors/appearance/ShaderPropertyAnimators.h"
#include "actors/assembly/MountMonsterPattern.h"
#include "data/monsters/MonsterRecords.h"
#include "engine/core/Clock.h"
#include "engine/render/Shader.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "presentation/facial/FacialData.h"
#include "presentation/sequences/events/EffectEvents.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"

namespace Velk {
namespace {

using namespace Testing;

constexpr float W = RendererSetting::FACE_WIDTH;
constexpr std::string_view CHARACTER_SHADER = "Velk/Character/Standard";

TEST(ShaderPropertiesTest, NamesEveryInputWithItsUnderscoreButTheFourExceptions) {
    // Has to stay ahead of OnLoaded, which gives the ids their names.
    EXPECT_FALSE(ShaderProperties::MainTex()) << "nothing is named before the start";
    ShaderProperties::OnLoaded();
    EXPECT_EQ(ShaderProperties::Names().size(), 96u);
    // The next four ids break the rule that an input's name is its accessor's name behind an
    // underscore; Chroma, after them, follows it.
    EXPECT_EQ(ShaderProperties::AddColor(), PropertyId("_AmbientColor"));
    EXPECT_EQ(ShaderProperties::UseUV(), PropertyId("_USE_UV"));
    EXPECT_EQ(ShaderProperties::MainTexST(), PropertyId("_MainTex_ST"));
    EXPECT_EQ(ShaderProperties::MultiTexST(), PropertyId("_MultiTex_ST"));
    EXPECT_EQ(ShaderProperties::Chroma(), PropertyId("_Chroma"));
    // OnLoaded also writes starting values for these two global inputs, so they are readable
    // before any scene code sets them.
    EXPECT_EQ(Shader::Globals().GetVector(ShaderProperties::ScreenBrightness()), Vector4(0, 1, 0, 0));
    EXPECT_EQ(Shader::Globals().GetFloat(ShaderProperties::AdjustRate()), 0);
}

/// A model of one body renderer with `slots` standard materials and a face renderer with its sheet.
struct RendererSettingTest : testing::Test {
    void SetUp() override {
        ShaderProperties::OnLoaded();
        root = SceneObject::Create("Model");
        body = SceneObject::Create("Body", root->GetTransform())->AddComponent<MeshRenderer>();
        face = SceneObject::Create("Face", root->GetTransform())->AddComponent<MeshRenderer>();
        SetBodySlots(2);
        const auto faceMaterial = Material::Create(CHARACTER_SHADER);
        faceMaterial->SetName("h_000001_Face_mat02");
        faceMaterial->SetTexture(ShaderProperties::MainTex(), ownSheet);
        face->SetSharedMaterial(faceMaterial);
        // The three lists run in parallel, one entry per sheet. With nine faces to a sheet, two
        // sheets cover faces 9 to 26 beside the model's own sheet.
        atlas->Albedos = {sheet0, sheet1};
        atlas->Masks = {Make<Texture>(512, 512), Make<Texture>(512, 512)};
        atlas->AOs = {Make<Texture>(512, 512), Make<Texture>(512, 512)};
    }

    // Call before Init to change the slot count, since Init copies the materials it finds on the
    // renderers.
    void SetBodySlots(int count) {
        std::vector<Ptr<Material>> materials;
        for (int slot = 0; slot < count; ++slot) {
            materials.push_back(Material::Create(CHARACTER_SHADER));
            materials.back()->SetName("Body_mat01");
        }
        body->SetSharedMaterials(materials);
    }

    // The body goes first, so Materials().front() is the body's slot list and the face's comes
    // second. Nothing passed here says which renderer is the face.
    void Init() { setting->Init(std::vector<Handle<Renderer>>{body, face}); }

    // The first two numbers are the window's size and the last two its offset, as fractions of the
    // sheet.
    Vector4 Window() const { return setting->FaceMaterial()->GetVector(ShaderProperties::MainTexST()); }
    Ptr<Texture> Shown() const { return setting->FaceMaterial()->GetTexture(ShaderProperties::MainTex()); }

    Handle<SceneObject> root;
    Handle<MeshRenderer> body;
    Handle<MeshRenderer> face;
    Ptr<Texture> ownSheet = Make<Texture>(512, 512);
    Ptr<Texture> sheet0 = Make<Texture>(512, 512);
    Ptr<Texture> sheet1 = Make<Texture>(512, 512);
    Ptr<CharacterFaceAtlas> atlas = Make<CharacterFaceAtlas>();
    Ptr<RendererSetting> setting = Make<RendererSetting>();
};

TEST_F(RendererSettingTest, WorksOnItsOwnCopiesAndFindsTheFace) {
    // Kept from before Init, to compare the original with the copy afterwards.
    const Ptr<Material> shared = body->SharedMaterials().front();
    Init();
    ASSERT_EQ(setting->Renderers().size(), 2u);
    EXPECT_NE(setting->Materials().front().front(), shared);
    EXPECT_EQ(setting->Materials().front().front()->Name(), "Body_mat01 (Instance)");
    ASSERT_TRUE(setting->FaceMaterial());
    setting->SetMainMulColor(Color::Red());
    EXPECT_EQ(shared->GetColor(ShaderProperties::MainMulColor()), Color::White()) << "the shared one is untouched";
    // The last slot is read to show that the colour reaches more than the first material.
    EXPECT_EQ(setting->Materials().front().back()->GetColor(ShaderProperties::MainMulColor()), Color::Red());
}

TEST_F(RendererSettingTest, ShowsFacesFromItsOwnSheetAndTheAtlasSheets) {
    Init();
    setting->SetFaceAtlas(atlas, false);
    struct Case {
        int face;
        Ptr<Texture> sheet;
        int atlasIndex;
        Vector4 window;
    };
    // A sheet is a grid of three by three, with offset (face % 3, face / 3) times W. Face 8 is
    // column 2, row 2 of the model's own sheet. From 9 on, the atlas takes over: 17 - 9 = 8 gives
    // sheet 0, cell 8, and 18 - 9 = 9 gives sheet 1, cell 0. The closing face 4 proves the way
    // back, with the own texture restored and the index at -1 again.
    for (const Case& step : std::vector<Case>{{8, ownSheet, -1, {W, W, 2 * W, 2 * W}},
                                              {9, sheet0, 0, {W, W, 0, 0}},
                                              {17, sheet0, 0, {W, W, 2 * W, 2 * W}},
                                              {18, sheet1, 1, {W, W, 0, 0}},
                                              {4, ownSheet, -1, {W, W, W, W}}}) {
        SCOPED_TRACE(step.face);
        setting->SetFace(step.face);
        EXPECT_EQ(Shown(), step.sheet);
        EXPECT_EQ(setting->AtlasIndex(), step.atlasIndex);
        EXPECT_EQ(Window(), step.window);
        EXPECT_EQ(face->GetPropertyBlock(0).GetVector(ShaderProperties::MainTexST()), step.window)
            << "the face slot's block carries the window too";
    }
    // The tolerance is zero because the value is exact in binary: W is 170 / 512, so two cells
    // make 340 / 512.
    EXPECT_NEAR(W * 2, 0.6640625f, 0);
}

TEST_F(RendererSettingTest, AHighResolutionAtlasShowsEvenTheFirstFaces) {
    Init();
    // With true, the atlas counts from face 0 instead of 9: face 4 is sheet 0, cell 4, and 13 = 9
    // + 4 is sheet 1, cell 4.
    setting->SetFaceAtlas(atlas, true);
    setting->SetFace(4);
    EXPECT_EQ(Shown(), sheet0);
    EXPECT_EQ(Window(), Vector4(W, W, W, W));
    setting->SetFace(13);
    EXPECT_EQ(Shown(), sheet1);
}

TEST_F(RendererSettingTest, FacesItCannotShowChangeNothing) {
    Init();
    setting->SetFace(2);
    const Vector4 before = Window();
    // Expected errors are announced before the call that raises them. This message says that a
    // face ID other than a default one was set while no FaceAtlas is set; face 10 is the first
    // kind that needs the atlas.
    ExpectError("FaceAtlasが設定されていないのにデフォルト以外の顔IDが設定されています。");
    setting->SetFace(10);
    // These lie outside 0 to 26 and have no expected error of their own, unlike a face whose sheet
    // is absent.
    for (const int outside : {-2, -1, 27})
        setting->SetFace(outside);
    EXPECT_EQ(Window(), before);
    EXPECT_EQ(Shown(), ownSheet);

    atlas->Albedos = {sheet0};
    setting->SetFaceAtlas(atlas, false);
    ExpectError("no sheet 1");
    // 26 - 9 = 17 falls on sheet 1, and the list now ends at sheet 0.
    setting->SetFace(26);
    EXPECT_EQ(Shown(), ownSheet);
    // The atlas is changed in place without a second SetFaceAtlas, so the setting must look at the
    // list when a face is set, not keep its own copy of it.
    atlas->Albedos = {nullptr};
    ExpectError("no sheet 0");
    setting->SetFace(9);
    EXPECT_EQ(Shown(), ownSheet) << "a sheet without its picture is no sheet";
    setting->SetFace(3);
    EXPECT_EQ(Window(), Vector4(W, W, 0, W)) << "the own sheet still shows faces";

    setting->FaceMaterial()->SetTexture(ShaderProperties::MainTex(), Make<Texture>(256, 256));
    // Face 1 would have the window (W, W, W, 0); the window of face 3 staying in place shows that
    // the call was refused.
    setting->SetFace(1);
    EXPECT_EQ(Window(), Vector4(W, W, 0, W)) << "a sheet under 512 x 512 shows no face";
}

// SetTransparency acts on the keyword when the value passes from full opacity to below 1 or back,
// not on every call. The test flips the keyword by hand between calls, so an extra switch would be
// visible.
TEST_F(RendererSettingTest, SwitchesTransparentOnlyWhenCrossingFullOpacity) {
    Init();
    const Ptr<Material>& material = setting->Materials().front().front();
    const PropertyId transparent("TRANSPARENT");
    setting->SetTransparency(0.5f);
    EXPECT_TRUE(material->IsKeywordEnabled(transparent));
    material->DisableKeyword(transparent);
    setting->SetTransparency(0.4f);
    EXPECT_FALSE(material->IsKeywordEnabled(transparent)) << "no second switch below 1";
    EXPECT_EQ(material->GetFloat(ShaderProperties::Transparency()), 0.4f);
    material->EnableKeyword(transparent);
    setting->SetTransparency(1);
    EXPECT_FALSE(material->IsKeywordEnabled(transparent));
    // The stored number is therefore no sign of opacity by itself: after a return to 1 it still
    // holds the last value below 1, and the keyword tells which state applies.
    EXPECT_EQ(material->GetFloat(ShaderProperties::Transparency()), 0.4f) << "full opacity leaves the value";
}

TEST_F(RendererSettingTest, TheAuraSwitchesItsKeywordAndPass) {
    Init();
    setting->SetAura(true);
    // Covers the face's materials as well as the body's; the keyword and the pass have to go on
    // together.
    for (const auto& slots : setting->Materials())
        for (const Ptr<Material>& material : slots) {
            EXPECT_TRUE(material->IsKeywordEnabled("AURA"));
            EXPECT_TRUE(material->IsPassEnabled(RendererSetting::AuraPass));
        }
    setting->SetAura(false);
    EXPECT_FALSE(setting->Materials().front().front()->IsPassEnabled(RendererSetting::AuraPass));
}

TEST_F(RendererSettingTest, AFlashMaterialKeepsTheModelsTexturesAndGoesAgain) {
    const auto texture = Make<Texture>(4, 4);
    // Set on the shared material before Init, so that the setting's copy carries it.
    body->SharedMaterials().front()->SetTexture(ShaderProperties::MainTex(), texture);
    Init();
    const auto flash = Material::Create("Unlit");
    setting->SetMaterialWithoutTexture(flash);
    EXPECT_EQ(body->SharedMaterials().front(), flash);
    // The flash material is used as it is, so the model's own texture travels in the slot's
    // property block instead of being written into a material that others may use.
    EXPECT_EQ(body->GetPropertyBlock(0).GetTexture(ShaderProperties::MainTex()), texture);
    EXPECT_EQ(setting->TemporaryMaterialCount(), 0u);
    setting->ResetMaterial();
    EXPECT_EQ(body->SharedMaterials().front(), setting->Materials().front().front());
    // Resetting must clear the block as well as put the copies back, or the texture of the flash
    // would stay on the slot.
    EXPECT_FALSE(body->GetPropertyBlock(0).HasProperty(ShaderProperties::MainTex()));
}

TEST_F(RendererSettingTest, APatternedMountGetsAMadeFlashMaterialThatTheResetDestroys) {
    Init();
    const Ptr<Material>& coat = setting->Materials().front().front();
    coat->EnableKeyword("USE_MULTITEX_AS_PATTERN");
    coat->EnableKeyword("MUL_MULTITEX");
    // The second slot is patterned too, but without MUL_MULTITEX. It serves two checks:
    // SetPatternTexture stops after one material of a renderer, while the flash makes a material
    // for both slots.
    setting->Materials().front().back()->EnableKeyword("USE_MULTITEX_AS_PATTERN");
    const auto design = Make<MonsterDesignModel>();
    design->Color = "FF8000";
    design->Power = 0.7f;
    design->TilingX = 2;
    design->TilingY = 3;
    setting->SetPatternTexture(MountMonsterPatternParameter(Make<Texture>(4, 4), design));
    EXPECT_EQ(coat->GetFloat(ShaderProperties::AddAndMulPower()), 0.7f);
    EXPECT_EQ(coat->GetTextureScale(ShaderProperties::MultiTex()), Vector2(2, 3));
    EXPECT_EQ(setting->Materials().front().back()->GetTextureScale(ShaderProperties::MultiTex()), Vector2(1, 1))
        << "one material a renderer";

    setting->SetMaterialWithoutTexture(Material::Create("Unlit"));
    ASSERT_EQ(setting->TemporaryMaterialCount(), 2u) << "one for each patterned slot";
    const Ptr<Material> made = body->SharedMaterials().front();
    // The keyword has to sit on a material, which is why a patterned slot gets one of its own; the
    // numbers, such as the power of 0.7, still go through the property block.
    EXPECT_TRUE(made->IsKeywordEnabled("MUL_MULTITEX"));
    EXPECT_EQ(body->GetPropertyBlock(0).GetFloat(ShaderProperties::AddAndMulPower()), 0.7f);
    setting->ResetMaterial();
    EXPECT_EQ(setting->TemporaryMaterialCount(), 0u);
    EXPECT_FALSE(body->GetPropertyBlock(0).HasProperty(ShaderProperties::MultiTex()));
}

TEST_F(RendererSettingTest, SharesSlotListsUpToFive) {
    SetBodySlots(5);
    Init();
    setting->SetMaterialWithoutTexture(Material::Create("Unlit"));
    // Lists of up to five slots are handed out from a shared set, and a sixth slot brings a list
    // of its own. The flash on a five-slot body runs the largest shared case first.
    EXPECT_TRUE(RendererSetting::MaterialArray::IsShared(RendererSetting::MaterialArray::Get(5)));
    EXPECT_FALSE(RendererSetting::MaterialArray::IsShared(RendererSetting::MaterialArray::Get(6)));
}

TEST_F(RendererSettingTest, NoRenderersIsNeverOnCamera) {
    setting->Init({});
    EXPECT_FALSE(setting->IsOnCamera());
    EXPECT_FALSE(setting->GetFirstMaterial());
    // Nothing to assert: with no slots to fill, the call just has to return.
    setting->SetMaterialWithoutTexture(Material::Create("Unlit"));
}

TEST_F(RendererSettingTest, TheBreakPulseSwingsUntilStoppedAndLeavesWhite) {
    // A fixed step of 1/20 second makes the run repeatable: 0.25 seconds are five frames, and the
    // five seconds after them a hundred.
    Clock::UseVirtualTime(1.0 / 20);
    Init();
    const auto animator = Make<ShaderPropertyAnimator>();
    animator->Initialize(setting, nullptr);
    animator->Play(ShaderPropertyAnimator::PropertyAnimType::Break);
    const Ptr<Material>& material = setting->Materials().front().front();
    RunSeconds(0.25f);
    EXPECT_NE(material->GetColor(ShaderProperties::MainMulColor()), Color::White());
    RunSeconds(5);
    EXPECT_TRUE(animator->IsPlaying()) << "it never ends by itself";
    animator->Play(ShaderPropertyAnimator::PropertyAnimType::Incineration);
    EXPECT_TRUE(animator->IsPlaying());
    animator->Stop();
    EXPECT_FALSE(animator->IsPlaying());
    // White has to come back even though a second animation took over from the pulse before the
    // stop.
    EXPECT_EQ(material->GetColor(ShaderProperties::MainMulColor()), Color::White());
}

TEST_F(RendererSettingTest, AShaderChangeRisesHoldsAndFallsBackOrIsRestoredWhenStopped) {
    Clock::UseVirtualTime(1.0 / 20);
    Init();
    const std::vector<Ptr<Material>> materials{setting->Materials().front().begin(),
                                               setting->Materials().front().end()};
    const auto change = Make<ShaderParamChangeEvent>();
    change->SetShaderFloatType(ShaderPropertyFloatType::BlendValue);
    change->SetFloatValue(1);
    change->SetShaderColorType(ShaderPropertyColorType::AdjustColor);
    change->SetColorValue(Color::Red());
    const auto animator = Make<ShaderMultiPropertyAnimator>();
    animator->Play(materials, *change);
    // The middle of the three seconds that the whole change takes, so the value has risen and is
    // being held.
    RunSeconds(1.5f);
    EXPECT_EQ(materials.front()->GetFloat(ShaderProperties::BlendValue()), 1) << "held";
    EXPECT_EQ(materials.back()->GetColor(ShaderProperties::AdjustColor()), Color::Red());
    animator->Stop();
    // Stopping halfway writes the starting values back without playing the fall.
    EXPECT_EQ(materials.front()->GetFloat(ShaderProperties::BlendValue()), 0) << "restored at once";

    animator->Play(materials, *change);
    RunSeconds(3.2f);
    EXPECT_FALSE(animator->IsPlaying()) << "start, keep and end: three seconds";
    EXPECT_EQ(materials.front()->GetFloat(ShaderProperties::BlendValue()), 0);
    // A marker value: once the change has run out, a later Stop has nothing to restore and must
    // not overwrite what others have written since.
    materials.front()->SetFloat(ShaderProperties::BlendValue(), 0.3f);
    animator->Stop();
    EXPECT_EQ(materials.front()->GetFloat(ShaderProperties::BlendValue()), 0.3f) << "nothing written once finished";

    // Clearing the first material takes the property away from it. The second still has it and is
    // the one read below, so a partial animation would be noticed; after half a second its value
    // would be above 0.
    materials.front()->Clear();
    animator->Play(materials, *change);
    RunSeconds(0.5f);
    EXPECT_EQ(materials.back()->GetFloat(ShaderProperties::BlendValue()), 0) << "one lacks it: nothing animates";
}

} // namespace
} // namespace Velk
