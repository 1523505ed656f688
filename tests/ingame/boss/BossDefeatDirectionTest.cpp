/*
 * Checks what happens when a boss falls: time slows, a camera setting is pushed, a banner shows
 * and a zoom blur may play, and the first three must be undone by the end. The first tests drive
 * the direction controller and the banner directly over a rig of managers, running frames by hand
 * and sampling shared state such as the clock's scale in between. The last two send a request
 * through the UI controller and follow the screen stack until the caller's callback has run. A
 * setting must be written before the direction loads it, because enemy 7 refers to it by name.
 */
#include "ingame/boss/BossDefeatDirectionController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "app/root/GameCommonScene.h"
#include "app/shell/GameManager.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/content/Resources.h"
#include "engine/core/Clock.h"
#include "engine/scene/Instantiate.h"
#include "ingame/boss/BossDefeatScene.h"
#include "ingame/boss/UIBossDefeat.h"
#include "ingame/flow/InGameScene.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/graphics/PostEffects.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using AnimType = UIBossDefeatController::BossDefeatAnimType;

/// The game's clock, the cameras, the graphics volumes and the banner layout; enemy 7's defeat performance is
/// "Scripted", a setting each test writes.
struct DefeatRig {
    // The member initialisers at the end of the struct have already created the managers when this
    // body runs, so the first RunFrames gives them a frame before the enemy table, the banner and
    // the player are added. The banner is switched off so that BannerShown starts false, and
    // settingsBefore is read last as the baseline for CameraPushed.
    DefeatRig() {
        LoadTexts();
        RunFrames();
        // Enemy 8 has a record but no performance name, so it falls through to the default of its
        // kind in the setting test.
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
            R"({"Enemies": [{"EnemyId": 7, "DefeatedPerformanceName": "Scripted"}, {"EnemyId": 8}]})"));
        banner =
            Instantiate(Resources::Load<SceneObject>("UI/New/InGameMain/UIBossDefeat"))->GetComponent<UIBossDefeat>();
        banner->GetSceneObject()->SetActive(false);
        player = Character("Player", Make<PlayerParameter>());
        settingsBefore = cameras->ParameterSettings().size();
    }
    /// The managers go, so that the next rig's register.
    ~DefeatRig() {
        // The null check skips a handle that holds nothing. The frame afterwards gives the
        // destruction time to take effect, which matters because the timing test builds a new rig
        // for each case.
        for (const Handle<Component>& each :
             std::initializer_list<Handle<Component>>{game, cameras, graphics, registry, banner, player})
            if (each)
                Destroy(each->GetSceneObject());
        RunFrames();
    }

    // Has to run before LoadController, which looks the setting up by enemy 7's performance name.
    // Times are in seconds, and the slow motion scale of 0.25 lies below the 1 that SlowedDown
    // compares with. The blur is kept for 5 s, longer than the longest part in these tests (1.5
    // s), so once begun it does not run out by itself while the parts last.
    static void WriteSetting(float slowMotion, float camera, float banner, float blurDelay) {
        Resources::Add(std::string(BossDefeatDirectionController::DEFEAT_CAMERA_SETTING_PATH) + "Scripted.json",
                       R"({"type": "DefeatCameraParameterSetting", "FollowCameraParameterSetting": {},
                           "SlowMotionTimeScale": 0.25, "SlowMotionTime": )" +
                           std::to_string(slowMotion) + R"(, "DefeatCameraTime": )" + std::to_string(camera) +
                           R"(, "DefeatUIShowTime": )" + std::to_string(banner) +
                           R"(, "ZoomBlurCtrlData": {"Delay": )" + std::to_string(blurDelay) +
                           R"(, "Power": 3, "StartDulation": 0.01, "KeepDulation": 5, "EndDulation": 0.01}})");
    }

    // This method's name hides the type of the same name inside the struct, which is why the type
    // is written Velk::Character here. The character gets its parameter before it is added to the
    // registry.
    Handle<Velk::Character> Character(const std::string& name, const Ptr<CharacterParameter>& parameter) {
        const Handle<Velk::Character> character = SceneObject::Create(name)->AddComponent<Velk::Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        registry->Add(character);
        return character;
    }

    Handle<Velk::Character> Enemy(int enemyId) {
        return Character("Boss", EnemyParameter::CreateFrom(Record<EnemyUnitModel>(
                                     R"({"EnemyId": )" + std::to_string(enemyId) + R"(, "Hp": 100})")));
    }

    bool SlowedDown() const { return Clock::TimeScale() < 1; }
    // Compares sizes instead of looking for a particular setting: one pushed setting makes the
    // size settingsBefore + 1, and removing it makes the two equal again.
    bool CameraPushed() const { return cameras->ParameterSettings().size() > settingsBefore; }
    bool BannerShown() const { return banner->GetSceneObject()->IsActiveSelf(); }
    // Reads the flag as it stands at this moment. To learn whether the blur played at all, a
    // caller has to accumulate the result over the frames.
    bool Blurred() const {
        return graphics->GetTransform()
            ->Find("Global")
            ->GetComponent<PostProcessVolume>()
            ->profile->GetSetting<VelkZoomBlur>()
            ->active;
    }

    Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
    Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    Handle<GraphicsManager> graphics =
        Instantiate(Resources::Load<SceneObject>("Graphics/GraphicsManager"))->GetComponent<GraphicsManager>();
    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<UIBossDefeat> banner;
    Handle<Velk::Character> player;
    std::size_t settingsBefore = 0;
};

struct Flag final : Object {
    bool value = false;
};

// The arguments are taken by value because a coroutine outlives the call that starts it;
// references to the caller's temporaries would dangle after the first suspension. Loading is
// awaited before Initialize, and the flag is set only once ShowDirection has run to its end.
Routine Play(Ptr<BossDefeatDirectionController> direction, Handle<Character> boss, Handle<UIBossDefeat> banner,
             Ptr<Flag> ended) {
    co_await direction->LoadController(boss, AnimType::Boss);
    direction->Initialize(banner, boss, AnimType::Boss);
    co_await direction->ShowDirection();
    ended->value = true;
}

TEST(BossDefeatDirection, EachPartEndsAtItsOwnTimeAndTheBlurOnlyWhileOneStillRuns) {
    struct Case {
        // The four times are seconds and the expected ends below are frames, at 60 frames to the
        // second: 0.5 s of slow motion ends at frame 30 and a banner of 1.5 s at frame 90.
        float slowMotion, camera, banner, blurDelay;
        // Frames after the start at which slow motion, camera and banner have ended, and whether the blur played.
        int slowEnds, cameraEnds, bannerEnds;
        bool blurred;
    };
    const Case cases[] = {
        {0.5f, 1.0f, 1.5f, 0.2f, 30, 60, 90, true},
        // Slow motion of 0 is reset in the first frame.
        {0, 0.5f, 0.5f, 0.1f, 1, 30, 30, true},
        // The blur's delay outlasts all three: it never plays.
        {0.2f, 0.2f, 0.2f, 1.0f, 12, 12, 12, false},
        // All three spent at once: everything is reset straight away, without a blur.
        {0, 0, -1, 0, 0, 0, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.slowMotion << " " << each.camera << " " << each.banner);
        DefeatRig rig;
        DefeatRig::WriteSetting(each.slowMotion, each.camera, each.banner, each.blurDelay);
        const Handle<Character> boss = rig.Enemy(7);
        const auto direction = Make<BossDefeatDirectionController>();
        const auto ended = Make<Flag>();
        RoutineHost::Global().Start(Play(direction, boss, rig.banner, ended));
        int slowEnded = -1, cameraEnded = -1, bannerEnded = -1;
        bool blurred = false;
        // Each part's first frame back to normal is kept, with -1 meaning not seen yet. The state
        // is sampled before the frame is run, so index 0 is the state right after Start. If the
        // direction has already ended by then, the loop body never runs and the counters stay at
        // -1, which the tolerance of 1 accepts for an expected 0. The bound of 120 frames leaves
        // 30 beyond the longest case.
        for (int frame = 0; frame <= 120 && !ended->value; ++frame) {
            if (slowEnded < 0 && !rig.SlowedDown())
                slowEnded = frame;
            if (cameraEnded < 0 && !rig.CameraPushed())
                cameraEnded = frame;
            if (bannerEnded < 0 && !rig.BannerShown())
                bannerEnded = frame;
            blurred = blurred || rig.Blurred();
            RunFrames();
        }
        EXPECT_TRUE(ended->value);
        EXPECT_NEAR(slowEnded, each.slowEnds, 1);
        EXPECT_NEAR(cameraEnded, each.cameraEnds, 1);
        EXPECT_NEAR(bannerEnded, each.bannerEnds, 1);
        EXPECT_EQ(blurred, each.blurred);
        EXPECT_EQ(Clock::TimeScale(), 1) << "time runs normally again";
        EXPECT_FALSE(rig.CameraPushed());
        EXPECT_FALSE(rig.BannerShown());
    }
}

TEST(BossDefeatDirection, TakesTheEnemysOwnSettingElseTheDefaultOfItsKind) {
    DefeatRig rig;
    const Handle<Character> named = rig.Enemy(7);
    const Handle<Character> plain = rig.Enemy(8);
    const std::string boss = BossDefeatDirectionController::DEFAULT_DEFEAT_BOSS_CAMERA;
    const std::string midBoss = BossDefeatDirectionController::DEFAULT_DEFEAT_MIDBOSS_CAMERA;
    // A performance name wins whatever the kind, as both rows for the named enemy show. Without
    // one, Boss takes the boss default while MidBoss and Common share the mid-boss one. A target
    // that is the player, or null, has no enemy record and is treated like an unnamed enemy.
    const std::tuple<Handle<Character>, AnimType, std::string> cases[] = {
        {named, AnimType::Boss, "Scripted"},  {named, AnimType::Common, "Scripted"}, {plain, AnimType::Boss, boss},
        {plain, AnimType::MidBoss, midBoss},  {plain, AnimType::Common, midBoss},    {rig.player, AnimType::Boss, boss},
        {nullptr, AnimType::Common, midBoss},
    };
    for (const auto& [target, type, name] : cases)
        EXPECT_EQ(BossDefeatDirectionController::SettingName(target, type), name) << static_cast<int>(type);

    // Both defaults are content; a named setting that is missing falls back to its kind's.
    for (const AnimType type : {AnimType::Boss, AnimType::MidBoss}) {
        // No frame is run between Start and the checks, so LoadController has to complete within
        // Start when the setting is at hand.
        const auto direction = Make<BossDefeatDirectionController>();
        RoutineHost::Global().Start(direction->LoadController(plain, type));
        ASSERT_TRUE(direction->Setting());
        EXPECT_GT(direction->Setting()->DefeatUIShowTime, 0);
        EXPECT_TRUE(direction->Setting()->FollowCameraParameterSetting);
        EXPECT_TRUE(direction->Setting()->ZoomBlurCtrlData);
    }
    // This test writes no Scripted setting, so the load of enemy 7 has to report the miss. The
    // expectation is registered before the load that raises the error. The kind passed is MidBoss,
    // hence the comparison with the mid-boss default below.
    ExpectError("no defeat camera setting Scripted");
    const auto direction = Make<BossDefeatDirectionController>();
    RoutineHost::Global().Start(direction->LoadController(named, AnimType::MidBoss));
    ASSERT_TRUE(direction->Setting());
    const auto fallback = Resources::Load<DefeatCameraParameterSetting>(
        std::string(BossDefeatDirectionController::DEFEAT_CAMERA_SETTING_PATH) + midBoss);
    EXPECT_EQ(direction->Setting()->DefeatCameraTime, fallback->DefeatCameraTime);
    EXPECT_NE(direction->Setting(), fallback) << "a copy: the loaded setting is never changed";
}

TEST(BossDefeatDirection, TheBossBannerForABossAndTheMidBossBannerForTheOtherKinds) {
    DefeatRig rig;
    const auto shown = [&](const char* name) {
        return rig.banner->GetTransform()->Find(name)->GetSceneObject()->IsActiveSelf();
    };
    // Plain numbers are cast so that a value showing neither banner, 5, can be tried as well. All
    // rows play on the same banner object, so each Play must also hide what the previous one
    // showed: row 1 fails if the Boss node stays on after row 0.
    const std::tuple<int, bool, bool> cases[] = {
        {0, true, false}, {1, false, true}, {2, false, true}, {5, false, false}};
    for (const auto& [type, boss, midBoss] : cases) {
        rig.banner->Play(static_cast<AnimType>(type));
        EXPECT_EQ(shown("Boss"), boss) << type;
        EXPECT_EQ(shown("MidBoss"), midBoss) << type;
    }
}

/// Notes in order when play's HUD is hidden and shown again.
struct HudLog : AppGameScene {
    bool OnHideUI() {
        events += "hide ";
        return false;
    }
    bool OnShowUI() {
        events += "show ";
        return false;
    }

    std::string events;
};

VELK_REGISTER(HudLog) {
    VELK_SCENE_EVENT(InGameScene::Event::HideUI, OnHideUI);
    VELK_SCENE_EVENT(InGameScene::Event::ShowUI, OnShowUI);
}

/// The in-game root that answers the defeat request, over the rig, drawn, with play's HUD noted below it.
struct BossDefeatSceneTest : ScreenTest {
    OffScreen screen{1280, 720};
    Handle<HudLog> hud;
    // HudLog is pushed first so that GameCommonScene lies on top of it; the tests recognise the
    // return to play by GameCommonScene being the top screen again.
    void SetUp() override {
        ScreenTest::SetUp();
        StartAssets();
        hud = PushScreen<HudLog>();
        PushScreen<GameCommonScene>();
    }
};

TEST_F(BossDefeatSceneTest, APausedRequestOpensOnResumeAndTheScreenEndsWithTheCallerCalledOnce) {
    DefeatRig rig;
    DefeatRig::WriteSetting(0.3f, 0.4f, 0.5f, 0.1f);
    int finished = 0;
    const auto owner = Make<Flag>();
    UIBossDefeatController controller;
    // Pausing before the request is what makes it wait: ten frames pass with the top screen
    // unchanged, and Resume alone then opens the scene.
    controller.Pause();
    controller.PlayBossDefeatScene(rig.Enemy(7), AnimType::Boss, {owner, [&finished] { ++finished; }});
    RunFrames(10);
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>()) << "waits while a first encounter plays";
    controller.Resume();
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<BossDefeatScene>(); }));
    // The scene being on top does not yet mean the direction has begun, so the HUD is checked only
    // after time has slowed.
    ASSERT_TRUE(RunUntil([&] { return rig.SlowedDown(); }));
    EXPECT_EQ(hud->events, "hide ") << "the HUD goes for the direction";
    ASSERT_TRUE(RunUntil([] { return bool(FindUIText("BOSS DEFEATED!")); }));
    RunSeconds(0.3);
    screen.Screenshot("boss-defeat-banner");
    PressKey(Key::Escape);
    RunFrames();
    EXPECT_TRUE(TopScreen().Is<BossDefeatScene>()) << "Escape does nothing";
    // The top screen alone is not enough, since the scene manager may still be busy with the
    // change; the callback count and the HUD are read once both conditions hold.
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(rig.CameraPushed());
    EXPECT_EQ(hud->events, "hide show ") << "and comes back with play";
}

TEST_F(BossDefeatSceneTest, ASettingWithEveryTimeSpentStillGivesBackTimeCameraAndHud) {
    DefeatRig rig;
    // The same spent times as the last timing case, here through the whole screen. Slow motion and
    // banner are not waited for, as they may never be seen; what counts is that the scene opens,
    // closes and leaves nothing changed.
    DefeatRig::WriteSetting(0, 0, -1, 0);
    int finished = 0;
    const auto owner = Make<Flag>();
    UIBossDefeatController controller;
    controller.PlayBossDefeatScene(rig.Enemy(7), AnimType::Boss, {owner, [&finished] { ++finished; }});
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<BossDefeatScene>(); }));
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(rig.CameraPushed());
    EXPECT_FALSE(rig.BannerShown());
    EXPECT_EQ(hud->events, "hide show ");
}

} // namespace
} // namespace Velk
