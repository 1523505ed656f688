/*
 * Checks what the manager does around the sounds themselves: ids and asset paths, stored volumes,
 * the stack of scene types with its mixer snapshots, preloading, the life of loaded data and the
 * fades. Tests that need a manager build a local SoundStage, so that one can store settings before
 * it starts and others can do without it. Where something is audible the recorded level decides,
 * elsewhere the returned objects and counts.
 */
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/core/storage/Preferences.h"
#include "presentation/sound/AudioMixerController.h"
#include "presentation/sound/SoundResourceManager.h"
#include "presentation/sound/SoundUtils.h"
#include "presentation/sound/field/AmbiencePlayer.h"
#include "presentation/sound/library/AudioAttenuator.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/Sounds.h"
#include "support/game/SoundStage.h"

namespace Velk {
namespace {

using namespace Testing;
using SoundDef::PREFS_TYPE;
using SoundDef::SCENE_TYPE;
using SoundDef::TYPE;

TEST(SoundIds, ListsNameEachIdOnceAndPathsFollowTheCategory) {
    EXPECT_EQ(SE_ID::GetPredownloadIds().size(), 148u);
    EXPECT_TRUE(SE_ID::IsInternalSE(SE_ID::CLICK));
    EXPECT_FALSE(SE_ID::IsInternalSE(SE_ID::TAP));
    EXPECT_EQ(SoundUtils::AssetPath(TYPE::SystemSE, SE_ID::CLICK), "Sound/SE/se_90000001");
    // Ids are padded to eight digits; a jingle has no prefix before the underscore.
    EXPECT_EQ(SoundUtils::AssetName(TYPE::Jingle, 5), "_00000005");
}

TEST(SoundManager, CallsAreHarmlessWithoutAManager) {
    EXPECT_FALSE(SoundManager::PlaySEforUX(SE_ID::OK, 1, 1, false, nullptr, true));
    EXPECT_FALSE(SoundManager::TryPushFieldSound(FieldMusicPlayer::States::Explore, 4));
    SoundManager::PreloadVoice(1, 1, [](const auto&, const auto&) { FAIL(); });
    SoundManager::ExitFieldSoundState();
}

TEST(SoundManager, EveryBuiltInSoundIsHeardWithoutBundles) {
    const SoundStage stage;
    stage.Manager->PreloadCommonSE();
    Audio::StartRecording();
    for (const int32_t id : SE_ID::GetInternalIds()) {
        SoundManager::PlaySEforUX(id);
        RunSeconds(1);
        // The highest sample of one second per sound: above 0.05 it counts as heard, below 1 it
        // stays short of full scale.
        const float peak = std::ranges::max(TakeLeftChannel());
        EXPECT_TRUE(peak > 0.05f && peak < 1) << id << " peaks at " << peak;
    }
}

TEST(SoundManager, StoredVolumesApplyFromTheStartAndChangesAreStoredClamped) {
    // Has to come before the stage, whose manager takes it up on starting: 0.5 * 0.5 gives the
    // 0.25 below.
    Preferences::SetFloat("VolumeBGM", 0.5f);
    SoundStage stage;
    stage.AddMusic(1, 0.5f);
    SoundManager::PlayMusic(1);
    EXPECT_NEAR(LevelAfter(1), 0.25f, 1e-3f);

    stage.Manager->UpdatePrefsVolume(PREFS_TYPE::BGM, -3);
    EXPECT_EQ(LevelAfter(0.1), 0);
    EXPECT_EQ(Preferences::GetFloat("VolumeBGM", 1), 0);
    EXPECT_EQ(stage.Manager->GetPrefsVolume(PREFS_TYPE::SE), 1);
}

TEST(SoundManager, SceneTypesStackAndTheTopIsHeard) {
    SoundStage stage;
    stage.AddMusic(1, 0.5f);
    SoundManager::PlayMusic(1);
    const auto stack = [&] { return stage.Manager->GetAudioMixerController()->GetStackContents(); };

    SoundManager::PushSceneType(SCENE_TYPE::Movie);
    // Pushed twice, Movie still lies on the stack once, above Normal; leaving Gacha, which is not
    // on it, changes nothing.
    SoundManager::PushSceneType(SCENE_TYPE::Movie);
    SoundManager::ExitSceneType(SCENE_TYPE::Gacha);
    EXPECT_EQ(stack(), (std::vector{SCENE_TYPE::Movie, SCENE_TYPE::Normal}));
    EXPECT_EQ(LevelAfter(1.3), 0);
    SoundManager::ExitSceneType(SCENE_TYPE::Movie);
    // Normal is the floor of the stack and stays even when it is left.
    SoundManager::ExitSceneType(SCENE_TYPE::Normal);
    EXPECT_EQ(LevelAfter(1.3), 0.5f);

    SoundManager::InitializeSceneType(SCENE_TYPE::Menu);
    SoundManager::ExitSceneType(SCENE_TYPE::Menu);
    EXPECT_EQ(stack(), std::vector{SCENE_TYPE::Normal});
}

TEST(SoundManager, TheMainMixerHasEveryGroupAndSnapshot) {
    const SoundStage stage;
    for (const auto group : EnumValues<AudioMixerController::GroupTypes>())
        EXPECT_TRUE(stage.Manager->GetAudioMixerController()->GetGroup(group)) << EnumName(group);
    // Num is among the values and the one for which no snapshot may exist; a new scene type needs
    // its own in the mixer.
    for (const SCENE_TYPE type : EnumValues<SCENE_TYPE>()) {
        EXPECT_EQ(Resources::Load<AudioMixer>("Sound/MainMixer")->TransitionTo(EnumName(type), 0),
                  type != SCENE_TYPE::Num);
    }
}

TEST(SoundManager, PreloadsLeaveOutWhatFailedOrIsBuiltIn) {
    SoundStage stage;
    stage.AddEffect(500, 0.5f);
    stage.AddVoice(7, 1, 0.5f);
    std::vector<size_t> counts;
    const auto count = [&](const std::vector<Ptr<SoundHolder>>& holders) { counts.push_back(holders.size()); };
    const Handle<SoundManager> manager = stage.Manager;

    ExpectError("voice/00000007/v0000002");
    manager->StartRoutine(manager->PreloadSoundDataSet(TYPE::SE, {SE_ID::OK, SE_ID::CLICK}, true, count));
    // The id 999 has no data and is left out, while 500 given twice yields two holders; the
    // built-in pair above yields none.
    manager->StartRoutine(manager->PreloadSoundDataSet(TYPE::SE, {999, 500, 500}, false, count));
    RunFrames(5);
    manager->StartRoutine(manager->PreloadVoices({{7, 1}, {7, 2}}, count));
    RunFrames(5);
    EXPECT_EQ(counts, (std::vector<size_t>{0, 2, 1}));
}

TEST(SoundResourceManager, DataStaysUntilItIsReleasedWithNoHolderLeft) {
    SoundStage stage;
    const auto data = stage.AddEffect(500, 0.5f);
    SoundResourceManager& resources = *stage.Manager->GetResourceManager();
    auto first = resources.Load(TYPE::SE, 500);
    // Another type with the same id leads to the same data, which now has two holders.
    const auto second = resources.Load(TYPE::SystemSE, 500);
    RunFrames();
    EXPECT_EQ(data->RefCount(), 2);

    first = nullptr;
    // One holder is left, so the bundle stays open; the same call closes it after the second has
    // let go.
    resources.Release(data);
    EXPECT_EQ(stage.OpenBundleCount(), 1);
    second->GetValue().Holder->Release();
    resources.Release(data);
    EXPECT_EQ(stage.OpenBundleCount(), 0);

    EXPECT_EQ(resources.Load(TYPE::Num, 1)->GetError().Message(), "Num");
    EXPECT_EQ(resources.Load(TYPE::SE, -5)->GetError().Message(), "-5");
}

TEST(AudioAttenuator, FadeOutsFallAndTakeTheLongCurveFromTheThreshold) {
    const SoundStage stage;
    const Sound::AudioAttenuator& attenuator = *stage.Manager->Attenuator;
    EXPECT_FLOAT_EQ(attenuator.FadeOut(0, 1, 1, 2), 1);
    EXPECT_FLOAT_EQ(attenuator.FadeOut(1, 1, 1, 2), 0.5f);
    // A fade of 3 s already takes the long curve, 0.5 * 0.5 = 0.25 at its middle. A new attenuator
    // without the manager's settings keeps the straight line even at 4 s: 1 - 3 / 4 = 0.25.
    EXPECT_FLOAT_EQ(attenuator.FadeOut(1.5f, 1, 1, 3), 0.25f);
    EXPECT_FLOAT_EQ(Make<Sound::AudioAttenuator>()->FadeOut(3, 1, 1, 4), 0.25f);
}

TEST(AmbiencePlayer, FadesInFromSilenceToItsAuthoredVolume) {
    const SoundStage stage;
    const Handle<AudioSource> source = SceneObject::Create()->AddComponent<AudioSource>();
    source->SetClip(SteadyClip(0.5f, 2));
    // Set before the player is added, which fades up to it: 0.5 * 0.5 = 0.25 at the end.
    source->SetVolume(0.5f);
    source->GetSceneObject()->AddComponent<AmbiencePlayer>();
    Audio::StartRecording();
    RunSeconds(1);
    const std::vector<float> heard = TakeLeftChannel();
    // The margin lets a sample fall by up to 1e-5, as rounding may cause, without counting as a
    // drop.
    EXPECT_TRUE(std::ranges::is_sorted(heard, [](float a, float b) { return a < b - 1e-5f; }));
    EXPECT_LT(heard.at(4800), 0.1f);
    EXPECT_EQ(heard.back(), 0.25f);
}

} // namespace
} // namespace Velk
