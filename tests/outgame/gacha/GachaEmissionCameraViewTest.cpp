/*
 * Drives the camera test view through its life: booting beside a model renderer, placing the
 * camera, loading a character with its motion, and cleaning up. The fixture builds the game, the
 * assets and the renderer first, then the view, and waits until it is ready. Loading runs over
 * several frames, so the tests step frames until a condition holds instead of checking straight
 * after a call. The managers are shared through their I() accessors, which is why the handles
 * taken before the view exists are kept for comparison.
 */
#include "outgame/gacha/UIGachaEmissionCameraTest.h"

#include "actors/character/Character.h"
#include "app/boot/BootScene.h"
#include "app/shell/GameManager.h"
#include "assets/resources/ResourceManager.h"
#include "data/characters/CharacterRecords.h"
#include "data/characters/PlayableCharacterModel.h"
#include "data/characters/UserCharacterModel.h"
#include "data/registry/Database.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "net/session/NetworkManager.h"
#include "outgame/gacha/GachaEmissionAssets.h"
#include "platform/billing/BillingManager.h"
#include "presentation/animation/AnimationSet.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

using namespace Testing;

/// The development scene of the view: the model renderer it looks for, and the view beside it.
struct GachaEmissionCameraViewTest : testing::Test {
    // A minimal record made from JSON: the id is the caller's, the ModelId is 1 in both uses, and
    // no other field is given.
    static Ptr<CharacterModel> SampleCharacter(int32_t characterId) {
        return Record<CharacterModel>(R"({"CharacterId": )" + std::to_string(characterId) + R"(, "ModelId": 1})");
    }

    // The order matters. The managers and assets are noted before the view is made, so a test can
    // tell whether booting replaced them, and the renderer is in place under the expected object
    // name before the view looks for it. The renderer's image and camera are wired by hand before
    // it is attached. If the view never gets ready, the assertion fails here and the test body
    // does not run.
    void SetUp() override {
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        assets = StartAssets();
        harnessGame = GameManager::I();
        harnessNetwork = NetworkManager::I();
        const Handle<SceneObject> holder = SceneObject::Create(UIGachaEmissionCameraTest::MODEL_RENDERER_OBJECT_NAME);
        holder->AddComponent<RectTransform>()->SetSizeDelta({500, 300});
        const auto renderer = Make<UIModelRenderer>();
        renderer->m_Image = holder->AddComponent<RawImage>();
        renderer->m_UI3DCamera = SceneObject::Create("Camera", holder->GetTransform())->AddComponent<Camera>();
        holder->Attach(renderer);
        view = SceneObject::Create("CameraTest")->AddComponent<UIGachaEmissionCameraTest>();
        ASSERT_TRUE(RunUntil([&] { return view->IsReady(); }));
    }

    // Declared first, so it is there before SetUp signs in and is the last of these members to be
    // destroyed.
    TestServer server;
    Handle<GameManager> harnessGame;
    Handle<NetworkManager> harnessNetwork;
    Handle<ResourceManager> assets;
    Handle<UIGachaEmissionCameraTest> view;
};

// Covers both ways a view can disturb shared managers: by replacing them as it boots, and by
// taking them away as it is destroyed.
TEST_F(GachaEmissionCameraViewTest, ItBootsBesideTheScenesRendererAndLeavesTheManagersItFoundAsTheyWere) {
    ASSERT_TRUE(view->ModelRenderer());
    EXPECT_TRUE(view->ModelRenderer()->IsSetup());
    ASSERT_TRUE(view->Boot());
    EXPECT_EQ(view->Boot()->GetSceneObject()->Name(), UIGachaEmissionCameraTest::BOOT_OBJECT_NAME);
    EXPECT_EQ(view->Boot()->GetTransform()->Parent(), view->GetTransform()->Parent()) << "beside the view";
    EXPECT_EQ(ResourceManager::I(), assets) << "the assets the scene already had";
    // Makes sure the noted handles still point at something, so that the comparisons below can't
    // pass on two empty handles.
    ASSERT_TRUE(harnessGame && harnessNetwork);
    EXPECT_EQ(GameManager::I(), harnessGame);
    EXPECT_EQ(NetworkManager::I(), harnessNetwork);

    // A second view alongside the first makes its own managers, and takes none of the registered ones away.
    const Handle<GameManager> game = GameManager::I();
    const Handle<NetworkManager> network = NetworkManager::I();
    const Handle<BillingManager> billing = BillingManager::I();
    ASSERT_TRUE(game && network && billing);
    const Handle<UIGachaEmissionCameraTest> second =
        SceneObject::Create("SecondCameraTest")->AddComponent<UIGachaEmissionCameraTest>();
    ASSERT_TRUE(RunUntil([&] { return second->IsReady(); }));
    Destroy(second->GetSceneObject());
    // Gives the destruction time to run its course before the registered managers are compared
    // with those noted earlier.
    RunFrames(2);
    EXPECT_EQ(GameManager::I(), game);
    EXPECT_EQ(NetworkManager::I(), network);
    EXPECT_EQ(BillingManager::I(), billing);
    EXPECT_EQ(ResourceManager::I(), assets);
}

// Sends each position and set of angles through SetCamera and back through GetCameraParam. The
// position is also read from the renderer's camera itself, so a mistake made the same way in both
// directions would still show.
TEST_F(GachaEmissionCameraViewTest, ACameraSetIsReadBackInWorldSpace) {
    const struct {
        const char* what;
        Vector3 position;
        Vector3 angles;
    } cases[] = {
        {"the default cut", {0, 1.5f, 5}, {0, 180, 0}},
        {"low and to the side", {-1.25f, 0.4f, 2}, {10, 135, 0}},
    };
    for (const auto& test : cases) {
        // Only the position and angles are filled in; the rest of the parameter keeps its
        // defaults, which is the case with no offset.
        GachaCameraCutTypeConfig::Param param;
        param.Position = test.position;
        param.EularAngle = test.angles;
        view->SetCamera(param);
        const GachaCameraCutTypeConfig::Param read = view->GetCameraParam();
        EXPECT_TRUE(IsNear(read.Position, test.position, 1e-4f)) << test.what;
        EXPECT_TRUE(IsNear(read.EularAngle, test.angles, 1e-3f)) << test.what;
        EXPECT_TRUE(IsNear(view->ModelRenderer()->GetCamera()->GetTransform()->Position(), test.position, 1e-4f))
            << test.what << ": with no offset";
    }
}

// Follows one character from request to removal. Two requests are made back to back with different
// ids and motion names, so the name reported later tells which of them was kept.
TEST_F(GachaEmissionCameraViewTest, ASecondCharacterAskedForWhileOneLoadsIsIgnoredAndCleanupTakesItOff) {
    view->SetupCharacter(SampleCharacter(7), "gc_01_00_1");
    ASSERT_TRUE(view->IsLoadingCharacter());
    view->SetupCharacter(SampleCharacter(8), "gc_02_00_1");
    EXPECT_EQ(view->MotionName(), "") << "nothing is asked for before the first character is there";
    // There are two waits because there are two loads: the character first, then its motion, which
    // is not yet playing when the character appears.
    ASSERT_TRUE(RunUntil([&] { return !view->IsLoadingCharacter(); }));
    const Handle<Character> shown = view->ShownCharacter();
    ASSERT_TRUE(shown);
    EXPECT_EQ(view->ModelRenderer()->LoadedObject(), shown->GetSceneObject());
    // Had the second request won or been queued, this would read gc_02_00_1.
    EXPECT_EQ(view->MotionName(), "gc_01_00_1") << "the first character's motion: the second was ignored";
    EXPECT_TRUE(view->ModelRenderer()->Image()->IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return view->IsPlayingMotion(); })) << "the motion plays once it has loaded";
    EXPECT_EQ(view->Motion()->Name(), "gc_01_00_1");

    view->Cleanup();
    // After this frame the handle taken earlier tests false, which shows that the character object
    // is gone and not merely detached from the view.
    RunFrames(1);
    EXPECT_FALSE(shown) << "the character is destroyed";
    EXPECT_FALSE(view->ShownCharacter());
    EXPECT_FALSE(view->ModelRenderer()->LoadedObject());
}

// Starts from a character the signed-in player holds, because the loop is chosen from the playable
// character and its profile, which a sample record doesn't bring.
TEST_F(GachaEmissionCameraViewTest, ACharacterAskedForWithNoMotionPlaysTheLoopOfItsKind) {
    using enum FixedDataType;
    // These tables have to be loaded before the held character is followed to its playable
    // character, character and profile below.
    LoadMasterData({PlayableCharacter, Character, CharacterProfile, Weapon});
    const Ptr<UserCharacterModel> held = *Database::I().UserCharacters().begin();
    const Ptr<PlayableCharacterModel> playable = held->PlayableCharacter();
    ASSERT_TRUE(playable && playable->Character() && playable->Character()->CharacterProfile());
    // With no motion name given, the view has to find the playable character and profile from the
    // character alone, then pick the loop by them.
    view->SetupCharacter(playable->Character());
    ASSERT_TRUE(RunUntil([&] { return view->IsPlayingMotion(); }));
    EXPECT_EQ(view->PlayableCharacter(), playable);
    EXPECT_EQ(view->CharacterProfile(), playable->Character()->CharacterProfile());
    // The expected name is worked out from the same two records, so the test holds for whichever
    // character comes first among those held.
    const std::string loop =
        GachaEmissionFilePath::GetCharacterLoopMotionName(*playable, *playable->Character()->CharacterProfile());
    EXPECT_EQ(view->MotionName(), loop);
    EXPECT_EQ(view->Motion()->Name(), loop);
    EXPECT_EQ(view->ShownCharacter()->MainAnimator()->CullingMode(), AnimatorCullingMode::AlwaysAnimate)
        << "it animates while the renderer is hidden too";
}

} // namespace
} // namespace Velk
