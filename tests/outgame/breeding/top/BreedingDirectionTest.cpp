#include "outgame/breeding/top/BreedingViewController.h"

#include "assets/resources/ResourceManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/content/JsonSerializer.h"
#include "engine/content/Resources.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "ingame/map/MapSetting.h"
#include "outgame/breeding/friend/UIFriendBreeding.h"
#include "outgame/breeding/top/BreedingAssetData.h"
#include "outgame/breeding/top/BreedingBgController.h"
#include "outgame/breeding/top/BreedingBgViewModel.h"
#include "outgame/breeding/top/BreedingCutSceneController.h"
#include "outgame/breeding/top/BreedingScene.h"
#include "outgame/breeding/top/FarmBreedingDirectionLightController.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/VelkLensFlare.h"
#include "presentation/uimodel/SimpleCharacterCreator.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

/// Clips by mount type, their lengths telling them apart: the left side's idles last 1 to 3 seconds by mount type 0
/// to 2, the right side's 11 to 13, and the walks 21 to 23 and 31 to 33.
Ptr<BreedingAssetData> AssetData() {
    const auto table = [](int first) {
        Json::Elements clips;
        for (int index = 0; index < 3; ++index)
            clips.push_back(Json(Json::Members{{"length", first + index}}));
        return Json(Json::Members{{"clips", Json(std::move(clips))}});
    };
    const auto data = Make<BreedingAssetData>();
    ReadJson(Json(Json::Members{{"typeIdleAnimationLeft", table(1)},
                                {"typeIdleAnimationRight", table(11)},
                                {"typeWalkAnimationLeft", table(21)},
                                {"typeWalkAnimationRight", table(31)},
                                {"breedingBgmDelay", 2.5}}),
             *data);
    return data;
}

Ptr<MountMonsterModel> Kind(MountType mountType) {
    const auto kind = Make<MountMonsterModel>();
    kind->MountType = mountType;
    return kind;
}

float LengthOf(const Ptr<AnimationClip>& clip) {
    return clip ? clip->Length() : 0;
}

// Each side idles and walks by its own mount type; clearing one side resets only its type and clip.
TEST(BreedingViewControllerTest, EachSideTakesTheClipsOfItsOwnMountType) {
    const auto controller = Make<BreedingViewController>();
    controller->SetAssetData(AssetData());
    EXPECT_EQ(controller->AssetData()->BreedingBgmDelay(), 2.5f);
    EXPECT_EQ(controller->LeftMonster()->Name(), "Left");
    EXPECT_EQ(controller->RightMonster()->Name(), "Right");

    controller->ChangeLeftMonster(Kind(static_cast<MountType>(2)));
    controller->ChangeRightMonster(Kind(static_cast<MountType>(1)));
    EXPECT_EQ(LengthOf(controller->LeftMonster()->Clip()), 3);
    EXPECT_EQ(LengthOf(controller->RightMonster()->Clip()), 12);
    EXPECT_EQ(LengthOf(controller->GetLeftMonsterWalkMotionClip()), 23);
    EXPECT_EQ(LengthOf(controller->GetRightMonsterWalkMotionClip()), 32);

    controller->ChangeRightMonster(Ptr<MountMonsterModel>());
    EXPECT_EQ(controller->RightMountType(), MountType::None);
    EXPECT_FALSE(controller->RightMonster()->CurrentCharacter());
    EXPECT_EQ(LengthOf(controller->RightMonster()->Clip()), 11) << "the idle of no mount type";
    EXPECT_EQ(controller->LeftMountType(), static_cast<MountType>(2)) << "the left side stays";
    EXPECT_EQ(LengthOf(controller->GetLeftMonsterIdleMotionClip()), 3);

    controller->ChangeLeftMonster(Kind(static_cast<MountType>(9)));
    EXPECT_FALSE(controller->LeftMonster()->Clip()) << "a mount type beyond the table has no clip";
}

TEST(BreedingViewControllerTest, TheDirectionsStatusIsToldAsItStartsAndEnds) {
    const auto controller = Make<BreedingViewController>();
    std::vector<std::string> told;
    controller->OnChangeDirectionStatus.Add([&](const Ptr<BreedingViewController>& changed) {
        told.push_back(changed->IsDirectionPlaying() ? "playing" : "still");
    });
    controller->OnCompleteTimeLine.Add([&] { told.push_back("ended"); });
    controller->PlayDirection();
    controller->OnCompleteTimelineAnimation();
    EXPECT_EQ(told, (std::vector<std::string>{"playing", "ended", "still"}));
}

// The stage's setting goes over the field's while the controller is enabled, and disabling it takes back exactly
// the one it pushed, leaving another screen's in place.
TEST(FarmBreedingDirectionLightControllerTest, ItTakesBackOnlyTheSettingItPushed) {
    const auto manager =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    const auto field = SceneObject::Create()->AddComponent<MapSetting>();
    manager->SetCurrentMapSetting(field);
    const auto other = SceneObject::Create()->AddComponent<MapSetting>();
    const auto stage = SceneObject::Create("Stage");
    stage->SetActive(false);
    const auto own = stage->AddComponent<MapSetting>();
    for (const Handle<MapSetting>& outGame : {other, own})
        ReadJson(Json(Json::Members{{"isOutGame", true}}), *outGame);
    const auto light = stage->AddComponent<FarmBreedingDirectionLightController>();
    light->SetDefaultMapSetting(own);

    stage->SetActive(true);
    EXPECT_TRUE(light->IsActive());
    EXPECT_FALSE(field->IsEnabled()) << "the field's setting pauses";
    const auto others = manager->PushOutGameMapSetting(other);
    light->SetEnabled(false);
    EXPECT_FALSE(light->IsActive());
    EXPECT_TRUE(other->IsEnabled()) << "another screen's setting stays on top";
    EXPECT_FALSE(field->IsEnabled());
    light->SetEnabled(false);
    manager->PopOutGameMapSetting(others);
    EXPECT_TRUE(field->IsEnabled()) << "nothing of the stage's is left on the stack";
}

// The sample direction's data loads from the content: each mount type idles and walks on clips of its own.
TEST(BreedingAssetDataTest, TheSampleDataHasAnIdleAndAWalkForEachMountTypeOnEitherSide) {
    Testing::StartAssets();
    const auto loading = ResourceManager::I()->TryLoad<BreedingAssetData>(
        AssetPath::FarmBreeding::NameData(BreedingScene::ASSET_DATA_NAME));
    ASSERT_TRUE(Testing::RunUntil([&] { return loading->Completed(); }));
    const Ptr<BreedingAssetData> data = loading->Succeeded() ? loading->GetValue() : nullptr;
    ASSERT_TRUE(data) << loading->GetError().ToString();
    EXPECT_GT(data->BreedingBgmDelay(), 0);
    for (const MountType mountType : {MountType::Strike, MountType::Power, MountType::Wide})
        for (const bool left : {true, false}) {
            const Ptr<AnimationClip> idle = data->IdleClip(left, mountType);
            const Ptr<AnimationClip> walk = data->WalkClip(left, mountType);
            ASSERT_TRUE(idle && walk) << static_cast<int>(mountType);
            EXPECT_NE(idle, walk);
        }
    EXPECT_FALSE(data->IdleClip(true, MountType::None));
}

// The stage binds two creators that follow the view controller's sides: a change of a side reaches its own alone.
TEST(BreedingBgViewModelTest, EachSideFollowsItsOwnStageCharacter) {
    const auto controller = Make<BreedingViewController>();
    controller->SetAssetData(AssetData());
    const auto model = Make<BreedingBgViewModel>();
    model->Setup(controller);
    ASSERT_TRUE(model->LeftMonster() && model->RightMonster());
    controller->ChangeLeftMonster(Kind(static_cast<MountType>(2)));
    EXPECT_EQ(LengthOf(model->LeftMonster()->CurrentClip()), 3);
    EXPECT_FALSE(model->RightMonster()->CurrentClip()) << "the right side has nobody yet";
    controller->ChangeRightMonster(Kind(static_cast<MountType>(1)));
    EXPECT_EQ(LengthOf(model->RightMonster()->CurrentClip()), 12);
    EXPECT_TRUE(model->LeftMonster()->Model());
    EXPECT_FALSE(model->UICamera());
    model->Dispose();
}

// The direction's window over the sample stage, with the breeding music at a level of its own.
struct BreedingCutSceneControllerTest : testing::Test {
    static constexpr float MUSIC_LEVEL = 0.5f;

    BreedingCutSceneControllerTest() {
        Testing::StartAssets();
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"));
        sounds.AddMusic(BreedingCutSceneController::BREEDING_BGM_ID, MUSIC_LEVEL);
        viewController->SetAssetData(AssetData());
        window = Instantiate(Resources::Load<SceneObject>("UI/New/Farm/Breeding/BreedingDirectionScene_TW"));
        cutScene = window->GetComponent<BreedingCutSceneController>();
        cutScene->SetupScene(viewController, nullptr, [this] { ++setUp; }, BreedingScene::DIRECTION_STAGE);
        EXPECT_TRUE(Testing::RunUntil([&] { return setUp == 1; }, 10));
    }

    /// A result whose egg is of that rarity.
    static Ptr<MountMonsterBornResultModel> Born(int rarity) {
        const auto result = Make<MountMonsterBornResultModel>();
        result->Egg = Make<MonsterEggModel>();
        result->Egg->Rarity = static_cast<Rarity>(rarity);
        return result;
    }

    Ptr<Texture> EggTexture() const {
        return cutScene->EggRenderer()->GetPropertyBlock().GetTexture(
            PropertyId(BreedingCutSceneController::EGG_TEXTURE_PROPERTY));
    }

    Testing::SoundStage sounds;
    Ptr<BreedingViewController> viewController = Make<BreedingViewController>();
    Handle<SceneObject> window;
    Handle<BreedingCutSceneController> cutScene;
    int setUp = 0;
};

// The stage comes far from the field with the direction's camera under it, the stage's light, lens flare and egg,
// and the breeding music held.
TEST_F(BreedingCutSceneControllerTest, TheStageLoadsFarAwayWithTheDirectionsCameraAndItsParts) {
    const Handle<SceneObject> stage = cutScene->BreedingMapRoot();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->GetTransform()->Position(), BreedingCutSceneController::STAGE_POSITION);
    ASSERT_TRUE(cutScene->CutSceneCamera());
    EXPECT_TRUE(cutScene->CutSceneCamera()->GetTransform()->IsChildOf(stage->GetTransform()));
    EXPECT_TRUE(cutScene->CutSceneCamera()->IsEnabled());
    EXPECT_TRUE(cutScene->EggRenderer());
    ASSERT_TRUE(cutScene->LensFlare());
    EXPECT_EQ(cutScene->LensFlare()->targetCamera, cutScene->CutSceneCamera());
    EXPECT_TRUE(cutScene->BgmDataHolder()) << "the breeding music is held";
    ASSERT_TRUE(cutScene->MapSetting());
    EXPECT_FALSE(cutScene->MapSetting()->IsEnabled()) << "the stage's light waits for the screen";
    cutScene->EnableMapSetting();
    EXPECT_TRUE(cutScene->MapSettingEnable());
    cutScene->DisableMapSettings();
    EXPECT_FALSE(cutScene->MapSettingEnable());

    cutScene->Dispose();
    EXPECT_FALSE(stage) << "the stage goes at once";
    EXPECT_FALSE(cutScene->BgmDataHolder());
}

// Played out, the direction walks the parents in, starts the breeding music after its delay and stops it at the end;
// the egg takes the texture of its rarity, and a rarity without one leaves the egg as it was.
TEST_F(BreedingCutSceneControllerTest, ThePlayStartsTheMusicAfterItsDelayAndTheEggTakesItsRaritysTexture) {
    Audio::StartRecording();
    int ended = 0;
    cutScene->Play(Born(2), [&] { ++ended; }, false);
    EXPECT_TRUE(viewController->IsDirectionPlaying());
    const Ptr<Texture> rare = EggTexture();
    EXPECT_TRUE(rare);
    EXPECT_LT(Testing::LevelAfter(1.2), 0.01f) << "the music waits for its delay of 2.5 seconds";
    EXPECT_NEAR(Testing::LevelAfter(1.6), MUSIC_LEVEL, 0.05f);
    ASSERT_TRUE(Testing::RunUntil([&] { return ended == 1; }, 10));
    EXPECT_LT(Testing::LevelAfter(2), 0.01f) << "the end stops the music";

    cutScene->Play(Born(9), [&] { ++ended; }, true);
    EXPECT_EQ(EggTexture(), rare) << "no texture for that rarity: the egg keeps its own";
    cutScene->DirectionSkip();
    ASSERT_TRUE(Testing::RunUntil([&] { return ended == 2; }, 1));
}

// A skip before the music's delay ends the direction at once, and the breeding music never starts.
TEST_F(BreedingCutSceneControllerTest, ASkipBeforeTheMusicsDelayKeepsTheMusicFromStarting) {
    Audio::StartRecording();
    int ended = 0;
    cutScene->Play(Born(0), [&] { ++ended; }, true);
    Testing::RunSeconds(0.5);
    EXPECT_TRUE(cutScene->IsMusicPending());
    cutScene->DirectionSkip();
    ASSERT_TRUE(Testing::RunUntil([&] { return ended == 1; }, 1));
    EXPECT_FALSE(cutScene->IsMusicPending());
    EXPECT_LT(Testing::LevelAfter(3), 0.01f);
}

// The window's tear-down takes the stage's light setting back, shows the field's camera again and destroys the stage.
TEST_F(BreedingCutSceneControllerTest, TheWindowsTearDownPutsTheLightOffAndTheStageAway) {
    cutScene->EnableMapSetting();
    cutScene->ShowScene();
    const Handle<SceneObject> stage = cutScene->BreedingMapRoot();
    const auto done = Make<Future<>>();
    cutScene->StartRoutine([](Handle<BreedingCutSceneController> controller, Ptr<Future<>> finished) -> Routine {
        co_await controller->Deinit();
        finished->Success();
    }(cutScene, done));
    ASSERT_TRUE(Testing::RunUntil([&] { return done->Completed(); }, 1));
    EXPECT_FALSE(stage);
    EXPECT_FALSE(cutScene->MapSettingEnable());
}

// Both breeding screens show the stage over the field and leave it through the window: the field's graphics setting is
// paused once and taken back once however often either is asked, the home field is captured once, and the stage stays
// in front after the capture.
TEST_F(BreedingCutSceneControllerTest, TheFieldsSettingIsPausedAndTakenBackOnceAndTheHomeIsCapturedOnce) {
    const Handle<GraphicsManager> graphics = GraphicsManager::I();
    const int paused = graphics->InGameSettingPauseCount();
    cutScene->LeaveField();
    EXPECT_EQ(graphics->InGameSettingPauseCount(), paused) << "nothing to take back before the stage was shown";
    // The stage's light pauses the field's setting too, while it is on.
    cutScene->ShowOverField();
    const int shown = graphics->InGameSettingPauseCount();
    EXPECT_GT(shown, paused);
    cutScene->ShowOverField();
    EXPECT_EQ(graphics->InGameSettingPauseCount(), shown);
    EXPECT_TRUE(cutScene->MapSettingEnable());
    EXPECT_TRUE(cutScene->CutSceneCamera()->IsEnabled());

    cutScene->LeaveField();
    cutScene->LeaveField();
    EXPECT_EQ(graphics->InGameSettingPauseCount(), shown - 1);
    EXPECT_TRUE(cutScene->MapSettingEnable()) << "the stage is back in front after the home's capture";
    EXPECT_TRUE(cutScene->CutSceneCamera()->IsEnabled());
}

// Back from a screen above, the stage rewinds to its start only once its light is on again, and never under a playing
// direction.
TEST_F(BreedingCutSceneControllerTest, TheStageRewindsOnceItsLightIsOnAndNotWhileADirectionPlays) {
    const Handle<Transform> camera = cutScene->CutSceneCamera()->GetTransform();
    const Vector3 start = camera->LocalPosition();
    int ended = 0;
    cutScene->Play(Born(0), [&] { ++ended; }, false);
    cutScene->DirectionSkip();
    ASSERT_TRUE(Testing::RunUntil([&] { return ended == 1; }, 1));
    const Vector3 end = camera->LocalPosition();
    ASSERT_NE(end, start) << "the direction moves its camera";

    cutScene->ResetSceneOnceLit();
    Testing::RunFrames(3);
    EXPECT_EQ(camera->LocalPosition(), end) << "the stage's light is still off";
    cutScene->ShowStage();
    Testing::RunFrames(2);
    EXPECT_EQ(camera->LocalPosition(), start);

    cutScene->DisableMapSettings();
    cutScene->ResetSceneOnceLit();
    cutScene->Play(Born(0), [&] { ++ended; }, false);
    Testing::RunSeconds(1);
    const Vector3 playing = camera->LocalPosition();
    cutScene->ShowStage();
    Testing::RunFrames(2);
    EXPECT_NE(camera->LocalPosition(), start) << "a playing direction is not rewound";
    EXPECT_NE(camera->LocalPosition(), playing) << "it plays on";
    cutScene->DirectionSkip();
    ASSERT_TRUE(Testing::RunUntil([&] { return ended == 2; }, 1));
}

// The stage's background takes the opacity that the animation writes, as the colour of its quad.
TEST(BreedingBgControllerTest, TheQuadsColourTakesTheAnimatedOpacity) {
    const auto quad = SceneObject::Create("Bg");
    const auto renderer = quad->AddComponent<MeshRenderer>();
    const auto bg = quad->AddComponent<BreedingBgController>();
    bg->SetBgRenderer(renderer);
    const auto animator = quad->AddComponent<Animator>();
    const auto mixer = animator->PlayClip(Make<AnimationClip>(
        ClipData{.fields = {{"", "BreedingBgController", "m_BgAlpha", Curve::Linear(0, 0, 1, 1)}}}));
    const PropertyId color(BreedingBgController::COLOR_PROPERTY);
    EXPECT_FALSE(renderer->GetPropertyBlock().HasProperty(color)) << "nothing until it is animated";
    mixer->Evaluate(0.25f);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetColor(color).a, 0.25f);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetColor(color).r, 1) << "over white";
    mixer->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(renderer->GetPropertyBlock().GetColor(color).a, 0.75f);
}

// The friend breeding window holds the direction's data from its set-up on.
TEST(UIFriendBreedingTest, ItsSetUpLoadsTheDirectionsData) {
    Testing::StartAssets();
    const auto window = SceneObject::Create("UIFriendBreeding")->AddComponent<UIFriendBreeding>();
    EXPECT_FALSE(window->AssetData());
    window->StartRoutine(window->Init());
    ASSERT_TRUE(Testing::RunUntil([&] { return window->AssetData() != nullptr; }, 5));
    EXPECT_GT(window->AssetData()->BreedingBgmDelay(), 0);
}

} // namespace
} // namespace Velk
