#include "outgame/breeding/hatching/NewHatchingBirthScene.h"

#include "app/scenes/AppGameSceneManager.h"
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "engine/audio/Audio.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "outgame/breeding/hatching/HatchingBirth.h"
#include "outgame/breeding/hatching/HatchingBirthViewModel.h"
#include "outgame/breeding/hatching/StackHatchingBirthScene.h"
#include "outgame/breeding/result/BreedingAbilityScene.h"
#include "outgame/breeding/result/BreedingResultViewModel.h"
#include "outgame/breeding/top/FarmBreedingDirectionLightController.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sound/MountMonsterVoice.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Sounds.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// The layout's clips: the egg's fade-in, the birth, and the walk-off, each calling its step at its end.
constexpr double FADE_IN = 0.5;
constexpr double BIRTH = 2.4;
constexpr double MOVE = 0.8;
constexpr double FRAME = 1.0 / 60;
// The birth clip's cues for the cry, the result's jingle and the element's effect, and the sample set-up's delay of a
// strike monster of the beasts' voice family.
constexpr double CRY_CUE = 1.2;
constexpr double JINGLE_CUE = 1.6;
constexpr double EFFECT_CUE = 1.1;
constexpr double BEAST_CRY_DELAY = 1.3;

/// Stands under the birth, as the stack does: how often a skip is reported.
struct BelowBirth : AppGameScene {
    bool OnHatchingSkip() {
        ++skips;
        return true;
    }
    int skips = 0;
};

VELK_REGISTER(BelowBirth) {
    VELK_SCENE_EVENT(StackHatchingBirthScene::Events::ClickSkip, OnHatchingSkip);
}

/// How far the rig that the egg stands in has rocked it from upright, in degrees; 0 before the egg has loaded or
/// without the rig.
float EggRock(const HatchingBirthViewModel& birth) {
    for (Handle<Transform> node = birth.EggNode(); node; node = node->Parent())
        if (node->GetSceneObject()->Name() == "Shake") {
            const float roll = node->LocalEulerAngles().z;
            return std::min(roll, 360 - roll);
        }
    return 0;
}

/// When a sound of this level, alone or over others, is first heard in the recording, in seconds from its start; -1
/// if never. Every level is a power of two, so that each sum tells which sounds play.
double FirstHeard(const std::vector<float>& heard, float level) {
    for (std::size_t sample = 0; sample < heard.size(); ++sample) {
        const float rest = std::fmod(heard[sample] + 0.005f, 2 * level);
        if (rest >= level)
            return static_cast<double>(sample) / Audio::SampleRate();
    }
    return -1;
}

/// A clip that the birth named, and when.
struct Shown {
    std::string clip;
    double at = 0;
};

/// One hatched egg of a strike monster of fire, born in its screen with the built layout and the sample set-up, on the
/// virtual clock.
struct NewHatchingBirthSceneTest : testing::Test {
    NewHatchingBirthSceneTest() {
        StartScreens();
        StartAssets();
        SignIn("hatcher");
        Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1})");
        Store<MountMonsterModel>(
            R"({"MountMonsterId": 1, "MonsterId": 1, "Name": "Meadow Runner", "Grade": 1, "MountType": 1,
                "ElementalType": 1})");
        Store<UserMountMonsterModel>(R"({"UserMountMonsterId": "born", "MountMonsterId": 1})");
        below = PushScreen<BelowBirth>();
    }

    /// Pushes the birth of "born" without settling, so that it is watched from its first clip, and keeps its screen in
    /// `scene` and its birth in `birth`: whether it began.
    bool Open() {
        Push("born");
        const bool begun = RunUntil(
            [&] {
                scene = TopScreen() ? TopScreen().As<NewHatchingBirthScene>() : nullptr;
                return scene && scene->ViewModel() && scene->ViewModel()->Hatching();
            },
            10);
        EXPECT_TRUE(begun) << "the set-up, the layout and the effects load, and the birth begins";
        if (begun)
            birth = scene->ViewModel()->Hatching();
        return begun;
    }

    /// Opens the birth and follows it to its birth clip: whether it came.
    bool OpenToTheBirthClip() {
        return Open() && Follow(birth, [&] { return birth->BirthAnimation() == "birth_strike"; }, 10);
    }

    static void Push(const std::string& userMountMonsterId) {
        const auto param = Make<BreedingResultSceneParameter>();
        param->Result = Make<MountMonsterBornResultModel>();
        param->Result->UserMountMonsterId = userMountMonsterId;
        param->Result->Egg = Make<MonsterEggModel>();
        param->RenderTexture = Make<Engine::RenderTexture>(640, 360, 32);
        AppGameSceneManager::I()->Push<NewHatchingBirthScene>(Value(param));
    }

    /// Runs until the condition holds, noting each clip that the birth names as it changes.
    bool Follow(const Ptr<HatchingBirthViewModel>& birth, const std::function<bool()>& until, double seconds) {
        return RunUntil(
            [&] {
                if (shown.empty() || shown.back().clip != birth->BirthAnimation())
                    shown.push_back({birth->BirthAnimation(), Clock::UnscaledTime()});
                return until();
            },
            seconds);
    }

    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const Shown& entry : shown)
            clips.push_back(entry.clip);
        return clips;
    }

    Handle<BelowBirth> below;
    Handle<NewHatchingBirthScene> scene;
    Ptr<HatchingBirthViewModel> birth;
    std::vector<Shown> shown;
    OffScreen screen;
};

// The egg hides while it loads, fades in once it has, and is born once the fade has ended and the monster has loaded;
// the birth clip shakes the egg, shows the element's glow at its cue and its end clears the clip for a frame, and the
// walk-off's end opens the abilities.
TEST_F(NewHatchingBirthSceneTest, TheClipsFollowOneAnotherFromTheHiddenEggToTheWalkOff) {
    ASSERT_TRUE(Open());
    shown.push_back({birth->BirthAnimation(), Clock::UnscaledTime()});
    bool shownInBirth = false;
    float rocked = 0;
    double glowAt = -1;
    ASSERT_TRUE(Follow(
        birth,
        [&] {
            if (glowAt < 0 && FindUI("ElementEffect/Fire")) {
                glowAt = Clock::UnscaledTime();
                screen.Screenshot("hatching-birth-fire");
            }
            shownInBirth = shownInBirth || (birth->BirthAnimation() == "birth_strike" && birth->IsShowMonster());
            if (birth->BirthAnimation() == "fadein_egg")
                EXPECT_EQ(EggRock(*birth), 0) << "the egg stands still as it fades in";
            rocked = std::max(rocked, EggRock(*birth));
            return TopScreen() && TopScreen().As<BreedingAbilityScene>();
        },
        20))
        << "the walk-off ends in the abilities";
    const double ended = Clock::UnscaledTime();

    ASSERT_EQ(Clips(), (std::vector<std::string>{"hide_egg", "fadein_egg", "birth_strike", "", "move_strike"}));
    EXPECT_GE(shown[2].at - shown[1].at, FADE_IN - 1.5 * FRAME) << "the birth waits for the fade-in's end";
    EXPECT_NEAR(shown[3].at - shown[2].at, BIRTH, 2 * FRAME) << "the birth clip plays to its end";
    EXPECT_NEAR(shown[4].at - shown[3].at, FRAME, FRAME / 2) << "one frame without a clip";
    EXPECT_NEAR(ended - shown[4].at, MOVE, 3 * FRAME) << "the walk-off's end opens the abilities";
    EXPECT_TRUE(shownInBirth) << "the birth clip switches the egg for the monster";
    EXPECT_GT(rocked, 5) << "the birth clip shakes the egg in its rig";
    EXPECT_NEAR(glowAt - shown[2].at, EFFECT_CUE, 2 * FRAME) << "the fire's glow at the birth clip's effect cue";
    for (const char* other : {"Wind", "Thunder", "Water", "Light", "Dark"})
        EXPECT_FALSE(FindUI(std::string("ElementEffect/") + other)) << other;
    EXPECT_EQ(below->skips, 0);
}

// The cry comes its family's delay after the birth clip's cue for it, the jingle of the egg's rarity at its cue, and
// the commentator's line for a kind met before as the birth clip ends, with the walk-off.
TEST_F(NewHatchingBirthSceneTest, TheCryWaitsItsFamilysDelayAfterItsCueAndTheCommentatorSpeaksAsTheBirthEnds) {
    SoundStage sounds;
    constexpr float CRY_LEVEL = 0.25f;
    constexpr float LINE_LEVEL = 0.125f;
    constexpr float JINGLE_LEVEL = 0.0625f;
    // The egg's cracks and the monster's showing, short so that they end before the rest.
    for (const int32_t effect : {UIModelHatchingBirthEggViewModel::FIRST_SE,
                                 UIModelHatchingBirthEggViewModel::SECOND_SE, HatchingBirthViewModel::SE_SHOW_MONSTER})
        sounds.AddEffect(effect, 0.5f, 0.1);
    sounds.AddEffect(HatchingBirthViewModel::SE_RESULT, JINGLE_LEVEL, 0.1);
    Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1, "VoiceCategory": 10})");
    sounds.AddEffect(
        MountMonsterVoiceExtensions::GetVoiceId(MountMonsterVoice::Type::Birth, MonsterVoiceCategory::Beast), CRY_LEVEL,
        0.5);
    for (const int32_t line : HatchingBirth::ALREADY_OUT_VOICE_IDS)
        sounds.AddVoice(HatchingBirth::COMMENTATOR_ID, line, LINE_LEVEL);
    ASSERT_TRUE(OpenToTheBirthClip());
    Audio::StartRecording();
    ASSERT_TRUE(Follow(birth, [&] { return birth->BirthAnimation().starts_with("move_"); }, 5));
    RunSeconds(0.5);
    const std::vector<float> heard = TakeLeftChannel();
    EXPECT_NEAR(FirstHeard(heard, CRY_LEVEL), CRY_CUE + BEAST_CRY_DELAY, 3 * FRAME) << "the beast's cry";
    EXPECT_NEAR(FirstHeard(heard, LINE_LEVEL), BIRTH, 3 * FRAME) << "the commentator's line";
    EXPECT_NEAR(FirstHeard(heard, JINGLE_LEVEL), JINGLE_CUE, 3 * FRAME) << "the jingle of an egg of no rarity";
}

// A skip while the egg is still hidden ends nothing at once; when the loads arrive the birth ends, reporting the skip
// once, and neither the fade-in nor the birth clip plays.
TEST_F(NewHatchingBirthSceneTest, ASkipWhileTheEggLoadsEndsTheBirthOnceItHasLoaded) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(birth->BirthAnimation(), "hide_egg") << "the egg is still loading";
    scene->ViewModel()->ClickSkip();
    EXPECT_EQ(birth->BirthAnimation(), "hide_egg");
    EXPECT_EQ(below->skips, 0) << "nothing plays yet to be cut";
    EXPECT_TRUE(Follow(birth, [&] { return !scene; }, 10)) << "the egg's arrival ends the birth";
    SettleScreens();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"hide_egg"}));
    EXPECT_EQ(below->skips, 1);
    EXPECT_EQ(TopScreen().As<BelowBirth>(), below) << "no abilities after a skip";
}

// A skip in the birth clip clears it at once and ends the birth; the clip's later steps (the switch to the monster,
// its cry, the walk-off) never come.
TEST_F(NewHatchingBirthSceneTest, ASkipInTheBirthClipEndsItAtOnce) {
    ASSERT_TRUE(OpenToTheBirthClip());
    RunSeconds(0.3);
    ASSERT_FALSE(birth->IsShowMonster()) << "before the clip's switch";
    scene->ViewModel()->ClickSkip();
    EXPECT_EQ(birth->BirthAnimation(), "") << "cleared at once";
    EXPECT_EQ(below->skips, 1);
    EXPECT_TRUE(Follow(birth, [&] { return !scene; }, 2)) << "the birth ends";
    RunSeconds(BIRTH + MOVE);
    EXPECT_EQ(Clips(), (std::vector<std::string>{"hide_egg", "fadein_egg", "birth_strike", ""}));
    EXPECT_FALSE(birth->IsShowMonster()) << "the switch never came";
    EXPECT_EQ(below->skips, 1) << "reported once";
    EXPECT_EQ(TopScreen().As<BelowBirth>(), below) << "no abilities after a skip";
}

/// Whether the birth stage's own light is pushed over the screens below.
bool StageLightOn() {
    // The stage stands in the world, away from the canvas: it is looked up from the birth's skip button.
    const Handle<SceneObject> skip = FindUI("Skip");
    const Handle<Transform> layout = skip ? skip->GetTransform()->Parent() : nullptr;
    const std::vector<Handle<FarmBreedingDirectionLightController>> lights =
        layout
            ? layout->GetSceneObject()->GetComponentsInChildren<FarmBreedingDirectionLightController>(Inactive::Include)
            : std::vector<Handle<FarmBreedingDirectionLightController>>();
    const Handle<FarmBreedingDirectionLightController> light = lights.empty() ? nullptr : lights.front();
    return light && light->IsEnabled() && light->IsActive();
}

std::size_t MapSettings() {
    return GraphicsManager::I()->OutGameMapSettingCount();
}

void StartGraphics() {
    Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"));
}

// The stage's light is on from the birth's start through its walk-off; the background's burst shows from the birth
// clip's start until the element's effect, at its cue.
TEST_F(NewHatchingBirthSceneTest, TheStagesLightStaysOnThroughTheBirthAndTheBurstGivesWayToTheElementsEffect) {
    StartGraphics();
    const std::size_t before = MapSettings();
    ASSERT_TRUE(Open());
    EXPECT_TRUE(birth->EnableMapSetting());
    EXPECT_TRUE(StageLightOn()) << "on as the birth begins";
    EXPECT_FALSE(FindUI("Performance/BirthBG")) << "no burst while the egg loads";
    ASSERT_TRUE(Follow(birth, [&] { return birth->BirthAnimation() == "birth_strike"; }, 10));
    const double born = Clock::UnscaledTime();
    EXPECT_TRUE(FindUI("Performance/BirthBG")) << "the burst with the birth clip";
    double burstEnded = -1;
    bool lightThroughout = true;
    ASSERT_TRUE(Follow(
        birth,
        [&] {
            if (TopScreen() && TopScreen().As<BreedingAbilityScene>())
                return true;
            lightThroughout = lightThroughout && StageLightOn();
            if (burstEnded < 0 && !FindUI("Performance/BirthBG")) {
                burstEnded = Clock::UnscaledTime();
                EXPECT_TRUE(FindUI("ElementEffect/Fire")) << "the element's effect takes the burst's place";
            }
            return TopScreen() && TopScreen().As<BreedingAbilityScene>();
        },
        20));
    EXPECT_NEAR(burstEnded - born, EFFECT_CUE, 2 * FRAME) << "the burst ends at the effect cue";
    EXPECT_TRUE(lightThroughout) << "through the birth and the walk-off";
    EXPECT_GT(MapSettings(), before) << "the birth, below the abilities, keeps its light";
}

// A skip in the birth clip stops the burst at once, and the stage's light comes off with the screen.
TEST_F(NewHatchingBirthSceneTest, ASkipStopsTheBurstAndTakesTheStagesLightOffWithTheScreen) {
    StartGraphics();
    const std::size_t before = MapSettings();
    ASSERT_TRUE(OpenToTheBirthClip());
    RunSeconds(0.3);
    ASSERT_TRUE(FindUI("Performance/BirthBG"));
    scene->ViewModel()->ClickSkip();
    EXPECT_FALSE(birth->IsPlayEffectBirthBG());
    RunFrames(1);
    EXPECT_FALSE(FindUI("Performance/BirthBG")) << "the skip stops the burst at once";
    EXPECT_TRUE(Follow(birth, [&] { return !scene; }, 2));
    SettleScreens();
    EXPECT_EQ(MapSettings(), before) << "the stage's light came off with the screen";
    EXPECT_FALSE(FindUI("Performance/BirthBG"));
}

// A born monster that the registry lacks has nothing to show: its birth ends at once, with no abilities, and the stack
// goes on.
TEST_F(NewHatchingBirthSceneTest, ABirthOfAMonsterTheRegistryLacksEndsAtOnce) {
    Push("gone");
    bool opened = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            opened = opened || static_cast<bool>(TopScreen().As<NewHatchingBirthScene>());
            return opened && TopScreen().As<BelowBirth>() == below;
        },
        10))
        << "the birth opens and ends";
    SettleScreens();
    EXPECT_EQ(TopScreen().As<BelowBirth>(), below);
    EXPECT_EQ(below->skips, 0) << "an end, not a skip";
}

} // namespace
} // namespace Velk
