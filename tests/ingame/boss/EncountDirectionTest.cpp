/*
 * Checks how a fight with a boss is introduced: the camera framing as pure calculations, the
 * direction routines over a scripted rig, the layout with its animations, and finally the whole
 * screen opened by a request. The rig holds the managers, a player and two hidden bosses, and
 * counts the started and finished callbacks, so a test can tell whether each ran exactly once.
 * Directions advance only as frames are run, and skips or taps are placed by running a chosen
 * number of seconds first. Characters that a test adds beyond the rig's own must be destroyed by
 * that test.
 */
#include "ingame/boss/EncountDirectionController.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/character/CharacterRenderer.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/players/PlayerParameter.h"
#include "app/animation/SimpleAnimationController.h"
#include "app/root/GameCommonScene.h"
#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/registry/Database.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "ingame/boss/BossEncountDirectionScene.h"
#include "ingame/boss/CoroutineHandler.h"
#include "ingame/boss/EpisodeEncountDirectionParam.h"
#include "ingame/boss/EpisodeEncountDirectionPostProcessParam.h"
#include "ingame/boss/GeneralBossDirectionData.h"
#include "ingame/boss/UIBossEncountController.h"
#include "ingame/boss/UIEncountDirection.h"
#include "ingame/quests/QuestManager.h"
#include "outgame/breeding/hatching/UnidentifiedCommentVoiceController.h"
#include "presentation/camera/CameraManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/engine/NearVectors.h"
#include "support/engine/OffScreen.h"
#include "support/engine/Player.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/ScreenTest.h"
#include "support/game/SoundStage.h"
#include "support/services/Assets.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using Type = BossBattle::EncountDirectionType;

// ---- Framing ----

TEST(EncountDirectionFraming, SeveralBossesAreFramedFromThePlayersSideAtTheDistanceTheViewNeeds) {
    struct Case {
        const char* name;
        std::vector<Vector3> bosses;
        Vector3 player;
        float fov;
        Vector3 position, look;
    };
    const Vector3 up(0, 2, 0); // the status point stands 2 above each boss
    // Half of the 60 degree field of view, turned into radians for std::tan.
    const float tan30 = std::tan(30 * 0.017453292f);
    // Half the distance between the outer bosses of the diagonal case: from (0, 10) to (8, 18) is
    // the root of 128, and half of that is the root of 32, about 5.66.
    const float diagonalHalf = std::sqrt(32.0f);
    // The expected camera stands (half width + 5) / tan(half the field of view) away from the
    // middle of the bosses. For the first case that is 8 / 0.577, about 13.86, so z is 12 - 13.86
    // = -1.86; at 90 degrees the tangent is 1 and z is 4. Its height of 1 lies midway between the
    // bosses at 0 and their status points at 2.
    const Case cases[] = {
        // On a line along x (Sxz 0): the facing (0, 0, -1) is turned to the player's side; the half width is 3.
        {"two on a line along x", {{-3, 0, 12}, {3, 0, 12}}, {0, 0, 0}, 60, {0, 1, 12 - 8 / tan30}, {0, 0, 1}},
        // From beyond the line the camera stands beyond it too.
        {"the player beyond the line", {{-3, 0, 12}, {3, 0, 12}}, {0, 0, 30}, 60, {0, 1, 12 + 8 / tan30}, {0, 0, -1}},
        // A wider view stands closer: the half field of view is taken in degrees.
        {"a wide view", {{-3, 0, 12}, {3, 0, 12}}, {0, 0, 0}, 90, {0, 1, 12 - 8}, {0, 0, 1}},
        // Three on the diagonal z = x + 10, the player below it.
        {"three on a diagonal",
         {{0, 0, 10}, {4, 0, 14}, {8, 0, 18}},
         {0, 0, 0},
         60,
         Vector3(4, 1, 14) - Vector3(-1, 0, 1).Normalized() * ((diagonalHalf + 5) / tan30),
         Vector3(-1, 0, 1).Normalized()},
        // One behind the other along z leaves the least-squares normal undefined: they are faced along x.
        {"two on a line along z", {{0, 0, 10}, {0, 0, 14}}, {-5, 0, 12}, 60, {-7 / tan30, 1, 12}, {1, 0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Vector3> statusPoints;
        for (const Vector3& boss : each.bosses)
            statusPoints.push_back(boss + up);
        // Positions and status points are passed as parallel lists, one status point for each boss
        // in the same order.
        const auto [position, look] =
            EncountDirectionController::CalcMultiBossFraming(each.bosses, statusPoints, each.player, each.fov);
        EXPECT_TRUE(IsNear(position, each.position, 1e-2f));
        EXPECT_TRUE(IsNear(look, each.look));
    }
    // With no bosses there is no line to face, and the result is the zero vector rather than a
    // normalised direction.
    EXPECT_TRUE(IsNear(EncountDirectionController::CalcEnemysDirection({}, {1, 0, 0}), Vector3::Zero()));
}

// The two trailing arguments are the distance and the angle in degrees. With no bounds the angle
// has no effect: (1, 0, 2) plus 3 along z gives (1, 0, 5), although 30 degrees is passed.
TEST(EncountDirectionFraming, ALoneBossIsFramedAboveItsBoundsOrStraightAlongItsForward) {
    const Vector3 position(1, 0, 2);
    const Vector3 forward(0, 0, 1);
    // Without a skinned mesh: the distance along its forward.
    EXPECT_TRUE(IsNear(EncountDirectionController::CalcWholeVisibleCameraPosition(position, forward, Vector3::One(),
                                                                                  std::nullopt, 3, 30),
                       {1, 0, 5}));
    // Bounds of half size (1, 1.5, 2): radius 2, height 1.5, reach |(0, 1.5, 5)| at 30 degrees up.
    const float reach = std::sqrt(1.5f * 1.5f + 25);
    // Bounds take a centre and a full size, so (2, 3, 4) has the half size (1, 1.5, 2). The reach
    // is the root of 1.5² + (3 + 2)², about 5.22, which at 30 degrees puts the camera at a height
    // of about 4.11 and a z of about 6.52.
    const Bounds bounds(position, {2, 3, 4});
    EXPECT_TRUE(IsNear(
        EncountDirectionController::CalcWholeVisibleCameraPosition(position, forward, Vector3::One(), bounds, 3, 30),
        {1, 1.5f + reach * 0.5f, 2 + reach * std::cos(30 * 0.017453292f)}));
    // A boss scaled by 2 measures its bounds in its own units.
    EXPECT_TRUE(IsNear(EncountDirectionController::CalcWholeVisibleCameraPosition(position, forward, {2, 2, 2},
                                                                                  Bounds(position, {4, 6, 8}), 3, 0),
                       {1, 1.5f, 2 + reach}));
}

// ---- The routines over scripted characters ----

struct Count final : Object {
    int value = 0;
};

/// The game's clock, the cameras, a player and two bosses; a camera flight of two fixed views of 0.2 s, 0.2 s onto
/// the bosses and 0.2 s on them.
struct EncountRig {
    // The camera is pointed at the player and put into its follow mode last, so FollowsThePlayer
    // is true before a direction begins and a later false means that the direction took the
    // camera.
    EncountRig() {
        LoadTexts();
        RunFrames();
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7}]})"));
        player = Character("Player", Make<PlayerParameter>(), {0, 0, 0});
        // The bosses stand 6 apart on a line along x, 12 in front of the player, the same
        // arrangement as the first framing case.
        bosses = {Boss({-3, 0, 12}), Boss({3, 0, 12})};
        ui = Instantiate(Resources::Load<SceneObject>("UI/New/InGameMain/UIEncountDirection"))
                 ->GetComponent<UIEncountDirection>();
        owner = SceneObject::Create("Owner")->AddComponent<Component>();
        data = Make<GeneralBossDirectionData>();
        GeneralBossDirectionData::FixCameraDirection view;
        view.Pos_Offset = {1, 1.5f, -2};
        view.Fov = 50;
        view.Duration = 0.2f;
        // The same view is used twice, copied into both places. With the times below, the flight
        // proper lasts 0.2 + 0.2 + 0.2 + 0.2 = 0.8 s before the camera goes back to the player.
        data->Directions = {view, view};
        data->ToBossDuration = 0.2f;
        data->FaceBossDuration = 0.2f;
        data->ToPlayerDuration = 0.1f;
        data->BossFadeInTime = 0.1f;
        cameras->ChangeTargetCharacter(player);
        cameras->ChangeFollowCamera(0);
    }
    ~EncountRig() {
        // Just the rig's two bosses are listed; the vector is indexed directly, so a test must
        // leave both entries in place.
        for (const Handle<Component>& each :
             std::initializer_list<Handle<Component>>{game, cameras, registry, player, bosses[0], bosses[1], ui, owner})
            if (each)
                Destroy(each->GetSceneObject());
        RunFrames();
    }

    Handle<Velk::Character> Character(const std::string& name, const Ptr<CharacterParameter>& parameter,
                                      Vector3 position) {
        const Handle<Velk::Character> character = SceneObject::Create(name)->AddComponent<Velk::Character>();
        character->InitFields();
        character->SetParameter(nullptr, parameter, nullptr);
        character->GetTransform()->SetPosition(position);
        registry->Add(character);
        return character;
    }
    Handle<Velk::Character> Boss(Vector3 position) {
        const Handle<Velk::Character> boss = Character(
            "Boss", EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"EnemyId": 7, "Hp": 100, "Name": "Twin"})")),
            position);
        // Starts hidden, so that BossesShown turning true proves that the direction revealed the
        // boss.
        boss->GetCharacterRenderer()->SetVisible(false);
        return boss;
    }

    // The controller takes the finished callback before the bosses to show and the started one
    // last, the reverse of CreateBossDirection in the screen tests. The callbacks capture this, so
    // the rig must outlive the direction. The controller is kept in a member so that a test can
    // call Skip on it, while the returned handler tells whether the routine has completed.
    Ptr<CoroutineHandler> Play(Type type, const Ptr<GeneralBossDirectionData>& settings) {
        direction = Make<EncountDirectionController>(
            bosses, ui, nullptr, settings, Action<>{finished, [this] { ++finished->value; }}, std::optional(bosses),
            Action<>{started, [this] { ++started->value; }});
        return direction->CreateAndPlayDirectionHandler(owner, type, "", false);
    }
    bool BossesShown() const {
        return std::ranges::all_of(
            bosses, [](const Handle<Velk::Character>& boss) { return boss->GetCharacterRenderer()->IsVisible(); });
    }
    bool FollowsThePlayer() const { return cameras->CurrentBehaviourType() == CameraBehaviourType::Follow; }

    Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
    Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
    Handle<Velk::Character> player;
    std::vector<Handle<Velk::Character>> bosses;
    Handle<UIEncountDirection> ui;
    Handle<Component> owner;
    Ptr<GeneralBossDirectionData> data;
    Ptr<EncountDirectionController> direction;
    Ptr<Count> started = Make<Count>();
    Ptr<Count> finished = Make<Count>();
};

TEST(EncountDirection, TheCameraFlightEndsOnceWithPlayBackWhetherSkippedAtAnyWaitOrNot) {
    // Seconds into the flight at which the skip comes: during each fixed view, the move onto the bosses, the stay on
    // them and the closing fade; or never.
    const double skips[] = {0.1, 0.3, 0.5, 0.7, 0.85, -1};
    for (const double skipAt : skips) {
        SCOPED_TRACE(skipAt);
        EncountRig rig;
        const Ptr<CoroutineHandler> handler = rig.Play(Type::DungeonBoss, rig.data);
        RunFrames();
        EXPECT_EQ(rig.started->value, 1);
        EXPECT_FALSE(rig.FollowsThePlayer()) << "the camera flies";
        if (skipAt >= 0) {
            RunSeconds(skipAt);
            // Shows that the skip really lands in the middle of the direction; were it already
            // complete, the case would prove nothing about skipping.
            EXPECT_FALSE(handler->IsCompleted());
            EXPECT_EQ(rig.finished->value, 0);
            rig.direction->Skip();
        }
        ASSERT_TRUE(RunUntil([&] { return handler->IsCompleted(); }));
        // Running on after completion gives a second finished callback the chance to arrive, which
        // the count of 1 would then reveal.
        RunSeconds(0.3);
        EXPECT_EQ(rig.started->value, 1);
        EXPECT_EQ(rig.finished->value, 1) << "control returns to the player exactly once";
        EXPECT_TRUE(rig.FollowsThePlayer());
        EXPECT_TRUE(rig.BossesShown());
    }
}

// The flight frames the player and the bosses where they stand: points that stand in for them as targets elsewhere,
// turned another way, leave each view of it as it is without them.
TEST(EncountDirection, TheFlightFramesThePlayerAndTheBossesNotTheirStandIns) {
    // Each call builds and tears down a rig of its own, so the two runs differ in nothing but the
    // added points.
    const auto views = [](bool withStandIns) {
        EncountRig rig;
        if (withStandIns) {
            StandIn(*rig.player, {30, 4, -20})->GetTransform()->SetRotation(Quaternion::Euler(0, 120, 0));
            for (const Handle<Velk::Character>& boss : rig.bosses)
                StandIn(*boss, {-25, 6, 40})->GetTransform()->SetRotation(Quaternion::Euler(0, 200, 0));
        }
        rig.Play(Type::DungeonBoss, rig.data);
        std::vector<Vector3> positions;
        double elapsed = 0;
        // The times are measured from the start of the flight, while RunSeconds takes a step.
        // std::exchange returns the previous time and stores the new one, so the steps are 0.1,
        // 0.2 and 0.2 s.
        for (const double at : {0.1, 0.3, 0.5}) {
            RunSeconds(at - std::exchange(elapsed, at));
            positions.push_back(rig.cameras->Behaviour(CameraBehaviourType::Operating)->Property()->position);
        }
        return positions;
    };
    const std::vector<Vector3> plain = views(false);
    const std::vector<Vector3> standingIn = views(true);
    ASSERT_EQ(plain.size(), standingIn.size());
    for (std::size_t view = 0; view < plain.size(); ++view)
        EXPECT_TRUE(IsNear(standingIn[view], plain[view])) << "view " << view;
    // Guards the comparison above: a camera that never moved would give equal positions in both
    // runs and pass without proving anything.
    EXPECT_FALSE(IsNear(plain[0], plain[2])) << "the fixed views and the one on the bosses differ";
}

// A flight needs its settings; given null, the routine completes without calling started or
// finished and leaves the camera following the player. A caller waiting for finished would
// therefore not be called in this case.
TEST(EncountDirection, AFlightWithoutItsSettingsEndsAtOnceAndTouchesNothing) {
    EncountRig rig;
    const Ptr<CoroutineHandler> handler = rig.Play(Type::DungeonBoss, nullptr);
    RunFrames();
    EXPECT_TRUE(handler->IsCompleted());
    EXPECT_EQ(rig.started->value, 0);
    EXPECT_EQ(rig.finished->value, 0);
    EXPECT_TRUE(rig.FollowsThePlayer());
}

TEST(EncountDirection, ACutInPlaysOverRunningPlayAndEndsWithItsAnimation) {
    for (const Type type : {Type::FieldBoss, Type::SuddenPop}) {
        SCOPED_TRACE(static_cast<int>(type));
        EncountRig rig;
        const Ptr<CoroutineHandler> handler = rig.Play(type, rig.data);
        RunFrames();
        EXPECT_EQ(rig.started->value, 1);
        EXPECT_TRUE(rig.BossesShown());
        EXPECT_TRUE(rig.FollowsThePlayer()) << "the camera is left alone";
        // A full second exceeds all of the rig's flight times together, so the routine still
        // running shows that the cut-in is timed by its own animation and not by the settings.
        RunSeconds(1);
        EXPECT_FALSE(handler->IsCompleted()) << "the banner still sweeps";
        ASSERT_TRUE(RunUntil([&] { return handler->IsCompleted(); }));
        EXPECT_EQ(rig.finished->value, 1);
    }
}

// Null settings are passed here too, but with Type::None both callbacks run once and the bosses
// show, in contrast to the flight without settings.
TEST(EncountDirection, WithoutADirectionTheFightsEnemiesShowAtOnce) {
    EncountRig rig;
    const Ptr<CoroutineHandler> handler = rig.Play(Type::None, nullptr);
    RunFrames();
    EXPECT_TRUE(handler->IsCompleted());
    EXPECT_TRUE(rig.BossesShown());
    EXPECT_EQ(rig.started->value, 1);
    EXPECT_EQ(rig.finished->value, 1);
}

// ---- The layout and the screen ----

TEST(UIEncountDirection, TheLayoutHoldsEveryAnimationARoutineWaitsForInBothLanguages) {
    LoadTexts();
    for (const char* path : {"UI/New/InGameMain/UIEncountDirection", "UI/New/InGameMain/UIEncountDirection_en"}) {
        SCOPED_TRACE(path);
        const Handle<SceneObject> layout = Instantiate(Resources::Load<SceneObject>(path));
        ASSERT_TRUE(layout && layout->GetComponent<UIEncountDirection>());
        // Looks the clip up by name in the animation player on the given node. Fade and Direction
        // each have a player of their own, so a clip stored on the wrong node counts as missing.
        const auto has = [&](const char* node, const char* name) {
            const Handle<SimpleAnimationController> player =
                layout->GetTransform()->Find(node)->GetComponent<SimpleAnimationController>();
            return player && SimpleAnimationEntry::Find(player->Entries(), name) != nullptr;
        };
        for (const char* name : {UIEncountDirection::FADE_IN_ANIMATION, UIEncountDirection::FADE_OUT_ANIMATION})
            EXPECT_TRUE(has("Fade", name)) << name;
        for (const char* name :
             {UIEncountDirection::SHOW_INFO_ANIMATION, UIEncountDirection::SHOW_FIELD_CUTIN_ANIMATION,
              UIEncountDirection::SHOW_SUDDEN_POP_CUTIN_ANIMATION, UIEncountDirection::SHOW_RAREBOSS_CUTIN_ANIMATION,
              UIEncountDirection::SHOW_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION,
              UIEncountDirection::HIDE_UNIDENTIFIED_RAREBOSS_CUTIN_ANIMATION})
            EXPECT_TRUE(has("Direction", name)) << name;
        // The touch area must start switched off in the layout, since the tests further down take
        // its appearance as the sign that a tap is now accepted.
        EXPECT_FALSE(layout->GetTransform()->Find("TouchScreen")->GetSceneObject()->IsActiveSelf());
        Destroy(layout);
    }
    RunFrames();
}

TEST(UIEncountDirection, TheNameTextPutsAnAmpersandLineBetweenTheBosses) {
    EncountRig rig;
    // Made through the rig but not part of its bosses, so it is destroyed by hand at the end of
    // the test.
    const Handle<Character> third = rig.Boss({0, 0, 15});
    using Names = std::vector<Handle<Character>>;
    EXPECT_EQ(UIEncountDirection::CreateBossNameText(Names{rig.bosses[0]}), "Twin");
    EXPECT_EQ(UIEncountDirection::CreateBossNameText(rig.bosses), "Twin\n&\nTwin");
    // The separator stands between names and not after the last: three bosses give two ampersand
    // lines, one boss gives none, and an empty list gives an empty text.
    EXPECT_EQ(UIEncountDirection::CreateBossNameText(Names{rig.bosses[0], rig.bosses[1], third}),
              "Twin\n&\nTwin\n&\nTwin");
    EXPECT_EQ(UIEncountDirection::CreateBossNameText({}), "");
    Destroy(third->GetSceneObject());
}

TEST(UIEncountDirection, AnEpisodesRareBossCutInNamesTheBossAndClosesAfterATapOnlyForAFirstMetMonster) {
    for (const bool firstMet : {false, true}) {
        SCOPED_TRACE(firstMet);
        EncountRig rig;
        const Handle<SceneObject> touchArea = rig.ui->GetTransform()->Find("TouchScreen")->GetSceneObject();
        // The monster panel is filled before the cut-in is shown, and having been filled is what
        // makes PostProcess wait for a tap. Its name comes from the record, Emberwing, while the
        // boss info takes its name from the parameter, Gorath.
        if (firstMet) {
            rig.ui->SetupNewMountMonsterUi(Record<NewMountMonsterEncounterModel>(
                R"({"MonsterId": 9, "Name": "Emberwing", "Rarity": 3, "Text": "Seen for the first time."})"));
            RunFrames();
            EXPECT_EQ(rig.ui->GetTransform()->Find("Direction/NewMountMonster/Name")->GetComponent<Text>()->GetText(),
                      "Emberwing");
        }
        const auto show = Make<EpisodeEncountDirectionParam>();
        show->CharaName = "Gorath";
        rig.ui->ShowRareBossDirection(show);
        RunFrames();
        EXPECT_EQ(rig.ui->GetTransform()->Find("Direction/Info/Body/Name")->GetComponent<Text>()->GetText(), "Gorath");

        const Ptr<Count> taps = Make<Count>();
        const Ptr<Count> completed = Make<Count>();
        // Takes a function that returns the number of taps so far and a callback for the end. Both
        // capture their counter by Ptr value, so they stay usable however long the layout holds
        // them.
        rig.ui->PostProcess(Make<EpisodeEncountDirectionPostProcessParam>([taps] { return taps->value; },
                                                                          [completed] { ++completed->value; }));
        if (!firstMet) {
            ASSERT_TRUE(RunUntil([&] { return completed->value == 1; })) << "no tap is waited for";
            EXPECT_FALSE(touchArea->IsActiveSelf());
            continue;
        }
        ASSERT_TRUE(RunUntil([&] { return touchArea->IsActiveSelf(); })) << "once the panel's clip has played";
        // Two seconds with the touch area shown and no tap must not close the cut-in; the raised
        // count afterwards is the only change before completion is expected.
        RunSeconds(2);
        EXPECT_EQ(completed->value, 0) << "waiting for a tap";
        ++taps->value;
        ASSERT_TRUE(RunUntil([&] { return completed->value == 1; }));
    }
}

TEST(UIEncountDirection, TheBossInfoSlidesInOntoItsPlaceAndHoldsThere) {
    // The clip moves the info's body about its rest, which must be where the layout puts the info.
    EncountRig rig;
    const auto show = Make<EpisodeEncountDirectionParam>();
    show->CharaName = "Gorath";
    rig.ui->ShowRareBossDirection(show);
    const Handle<Transform> info = rig.ui->GetTransform()->Find("Direction/Info");
    const Handle<Transform> body = info->Find("Body");
    RunFrames();
    // Checked after a single frame, while the clip has hardly moved. The offset of more than 100
    // makes sure that the match of the corners later is the result of a slide and was not there
    // from the beginning.
    EXPECT_LT(body->Position().x, info->Position().x - 100) << "it starts to the left";
    RunSeconds(1);
    // All corners are compared and not just the centre, so a wrong size or scale at the end of the
    // clip shows as well; 10 units of difference are allowed.
    const auto infoCorners = info->GetComponent<RectTransform>()->WorldCorners();
    const auto bodyCorners = body->GetComponent<RectTransform>()->WorldCorners();
    for (std::size_t corner = 0; corner < infoCorners.size(); ++corner)
        EXPECT_TRUE(IsNear(bodyCorners[corner], infoCorners[corner], 10)) << "corner " << corner;
}

TEST(UIEncountDirection, ATapBeforeTheTouchAreaShowsAlreadyClosesTheFirstMetCutIn) {
    EncountRig rig;
    rig.ui->SetupNewMountMonsterUi(Record<NewMountMonsterEncounterModel>(R"({"MonsterId": 9, "Name": "Emberwing"})"));
    const auto show = Make<EpisodeEncountDirectionParam>();
    show->CharaName = "Gorath";
    rig.ui->ShowRareBossDirection(show);
    const Ptr<Count> taps = Make<Count>();
    const Ptr<Count> completed = Make<Count>();
    rig.ui->PostProcess(Make<EpisodeEncountDirectionPostProcessParam>([taps] { return taps->value; },
                                                                      [completed] { ++completed->value; }));
    // One frame lets the routine begin before the tap comes. As taps are a running total and not a
    // momentary event, the raised count is still there when the routine reads it after the touch
    // area has shown.
    RunFrames();
    ++taps->value;
    ASSERT_TRUE(RunUntil([&] { return completed->value == 1; }));
    EXPECT_TRUE(rig.ui->GetTransform()->Find("TouchScreen")->GetSceneObject()->IsActiveSelf())
        << "it closed only after the touch area had shown";
}

TEST(BossEncountDirectionScene, OnlyALoneDungeonBossPlaysItsEpisodeAndOnlyTheFlightHidesTheHud) {
    EncountRig rig;
    // Writes the enemy table anew, as the rig's own has enemy 7 without a performance. Enemies 7
    // and 8 name the same episode and differ only in their skip behaviour, and enemy 9 names none.
    Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
        R"({"Enemies": [{"EnemyId": 7, "PerformanceName": "boss_intro", "PerformanceSkipBehavior": 2},
                        {"EnemyId": 8, "PerformanceName": "boss_intro", "PerformanceSkipBehavior": 1}, {"EnemyId": 9}]})"));
    const auto boss = [&](int enemyId) {
        return rig.Character("Boss",
                             EnemyParameter::CreateFrom(Record<EnemyUnitModel>(
                                 R"({"EnemyId": )" + std::to_string(enemyId) + R"(, "Hp": 100})")),
                             Vector3::Zero());
    };
    const Handle<Character> fade = boss(7), seamless = boss(8), plain = boss(9);
    struct Case {
        std::vector<Handle<Character>> targets;
        Type type;
        bool hide;
        const char* episode;
        bool immediate, hidesHud;
    };
    // The first two rows differ only in the enemy's skip behaviour, 2 against 1, and so in the
    // immediate skip. The fourth row has two targets that both name an episode and still yields
    // none. The last two ask for the HUD to be hidden, which is granted to DungeonBoss alone.
    const Case cases[] = {
        {{fade}, Type::DungeonBoss, true, "boss_intro", true, true},
        {{seamless}, Type::DungeonBoss, true, "boss_intro", false, true},
        {{plain}, Type::DungeonBoss, false, "", false, false},
        {{fade, seamless}, Type::DungeonBoss, true, "", false, true},
        {{fade}, Type::FieldBoss, true, "", false, false},
        {{fade}, Type::SuddenPop, true, "", false, false},
    };
    for (const Case& each : cases) {
        UIEncountDirectionSceneParam param;
        param.TargetEnemies = each.targets;
        param.DirectionType = each.type;
        param.m_ShouldUIHide = each.hide;
        const std::string episode = BossEncountDirectionScene::EpisodeNameOf(param);
        EXPECT_EQ(episode, each.episode);
        EXPECT_EQ(BossEncountDirectionScene::IsImmediatelySkip(param, episode), each.immediate);
        EXPECT_EQ(param.IsHideInGameUI(), each.hidesHud);
    }
    for (const Handle<Character>& each : {fade, seamless, plain})
        Destroy(each->GetSceneObject());
}

/// The in-game root that answers the encounter request, over the rig, drawn.
struct BossEncountSceneTest : ScreenTest {
    OffScreen screen{1280, 720};
    // Play's HUD is not logged here; whether the screen hides it is read from IsPopup instead, a
    // popup leaving the HUD in place.
    void SetUp() override {
        ScreenTest::SetUp();
        StartAssets();
        PushScreen<GameCommonScene>();
    }
};

TEST_F(BossEncountSceneTest, APausedRequestOpensOnResumeShowsTheBannerAndEndsWithTheCallerCalledOnce) {
    EncountRig rig;
    const auto owner = Make<Count>();
    UIBossEncountController controller;
    controller.Pause();
    // The lambdas hold the rig by reference and count on its own counters; the rig is declared
    // before the controller and is therefore destroyed after it.
    controller.CreateBossDirection(rig.bosses, Type::FieldBoss, {owner, [&] { ++rig.started->value; }},
                                   {owner, [&] { ++rig.finished->value; }}, true, rig.bosses);
    RunFrames(10);
    EXPECT_TRUE(TopScreen().Is<GameCommonScene>()) << "waits while a first encounter plays";
    controller.Resume();
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<BossEncountDirectionScene>(); }));
    EXPECT_TRUE(TopScreen()->IsPopup()) << "a cut-in keeps the HUD";
    ASSERT_TRUE(RunUntil([] { return bool(FindUIText("A MIGHTY FOE APPEARS!")); }));
    // Gives the sweeping banner time to come into view before the picture is taken; the text
    // object can be found as soon as it is active.
    RunSeconds(0.6);
    screen.Screenshot("boss-encount-cutin");
    EXPECT_FALSE(FindUI("Skip")) << "no skip button for a cut-in";
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }));
    EXPECT_EQ(rig.started->value, 1);
    EXPECT_EQ(rig.finished->value, 1);
}

TEST_F(BossEncountSceneTest, TheCameraFlightShowsTheNamesAndItsSkipButtonEndsIt) {
    EncountRig rig;
    const auto owner = Make<Count>();
    UIBossEncountController controller;
    // The request carries no flight settings, so the rig's short durations do not apply here and
    // the scene has to supply its own. That is why the test waits for the names and the skip
    // button to appear and does not count on fixed times.
    controller.CreateBossDirection(rig.bosses, Type::DungeonBoss, {owner, [&] { ++rig.started->value; }},
                                   {owner, [&] { ++rig.finished->value; }}, true, rig.bosses);
    ASSERT_TRUE(RunUntil([] { return TopScreen().Is<BossEncountDirectionScene>(); }));
    EXPECT_FALSE(TopScreen()->IsPopup()) << "the flight hides the HUD";
    ASSERT_TRUE(RunUntil([] { return bool(FindUIText("Twin\n&\nTwin")); }));
    RunSeconds(0.5);
    screen.Screenshot("boss-encount-flight");
    ASSERT_TRUE(RunUntil([] { return bool(FindUI("Skip")); }));
    Tap(FindUI("Skip"));
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }));
    EXPECT_EQ(rig.started->value, 1);
    EXPECT_EQ(rig.finished->value, 1);
    EXPECT_TRUE(rig.FollowsThePlayer());
}

TEST_F(BossEncountSceneTest, AFirstMetLeadBossHoldsACommentatorLineOfItsRarityUntilTheScreenGoes) {
    SoundStage sounds;
    sounds.AddEffect(3000019, 0.1f);
    std::vector<Ptr<Sound::SoundData>> lines;
    // All lines of the rarity are registered because the choice among them is random and any one
    // of them may be asked for.
    for (const int32_t voice : UnidentifiedCommentVoiceController::GetIdArray(Rarity::Star3))
        lines.push_back(sounds.AddVoice(BossEncountDirectionScene::COMMENTATOR_ID, voice, 0.5f));
    EncountRig rig;
    const Handle<QuestManager> quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    // The link runs from the enemy to the encounter: enemy 12 has the original monster 77, and the
    // encounter for monster 77 has rarity 3, whose lines were registered above. It must be in
    // place before the request is made.
    quest->InitalizeQuest(Record<QuestStageModel>(R"({"StageType": 1, "EnemyDataSet": {
        "Enemies": [{"EnemyId": 12, "OriginalMonsterId": 77}],
        "NewMountMonsterEncounters": [{"MonsterId": 77, "Rarity": 3, "Name": "Fresh"}]}})"),
                          nullptr, nullptr, nullptr);
    const Handle<Character> fresh = rig.Character(
        "Fresh", EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"EnemyId": 12, "Hp": 100, "Name": "Fresh"})")),
        {0, 0, 12});
    // Counts the lines in use by their RefCount. The Ptrs in the vector are not part of that
    // count, since 0 is expected at the end while the vector still holds them.
    const auto held = [&] {
        return std::ranges::count_if(lines, [](const Ptr<Sound::SoundData>& line) { return line->RefCount() > 0; });
    };
    const auto owner = Make<Count>();
    UIBossEncountController controller;
    controller.CreateBossDirection({fresh}, Type::FieldBoss, {}, {owner, [&] { ++rig.finished->value; }}, true,
                                   std::vector{fresh});
    ASSERT_TRUE(RunUntil([] { return bool(FindUIText("A MIGHTY FOE APPEARS!")); }));
    EXPECT_EQ(held(), 1) << "one line of the rarity, loaded before the banner";
    ASSERT_TRUE(RunUntil([] { return !AppGameSceneManager::I()->IsBusy() && TopScreen().Is<GameCommonScene>(); }));
    // The screen is gone at this point; two more frames are allowed for the line to be released.
    RunFrames(2);
    EXPECT_EQ(held(), 0) << "given back with the screen";
    EXPECT_EQ(rig.finished->value, 1);
    // The quest and the extra enemy are not known to the rig's destructor and are removed here.
    Destroy(quest->GetSceneObject());
    Destroy(fresh->GetSceneObject());
}

TEST(UnidentifiedCommentVoiceController, EachRarityDrawsFromItsOwnLinesAndTheOthersFromTheFirstStars) {
    const UnidentifiedCommentVoiceController voices;
    struct Case {
        Rarity rarity;
        int32_t first;
        std::size_t count;
    };
    // Star0 and Star6 expect the same first line and count as Star1, which is the fallback for
    // rarities without lines of their own.
    for (const Case& each :
         {Case{Rarity::Star0, 600001, 5}, Case{Rarity::Star1, 600001, 5}, Case{Rarity::Star2, 600006, 5},
          Case{Rarity::Star3, 600011, 5}, Case{Rarity::Star4, 600016, 3}, Case{Rarity::Star5, 600019, 3},
          Case{Rarity::Star6, 600001, 5}}) {
        SCOPED_TRACE(static_cast<int>(each.rarity));
        const std::span<const int32_t> lines = UnidentifiedCommentVoiceController::GetIdArray(each.rarity);
        ASSERT_EQ(lines.size(), each.count);
        EXPECT_EQ(lines.front(), each.first);
        std::set<int32_t> drawn;
        // With five lines drawn evenly, the chance of one particular line being absent from 200
        // draws is 0.8 to the power of 200, about 4e-20, so the set comparison does not fail by
        // bad luck.
        for (int draw = 0; draw < 200; ++draw)
            drawn.insert(voices.RandomChoiceVoiceId(each.rarity));
        EXPECT_EQ(drawn, std::set<int32_t>(lines.begin(), lines.end())) << "every line comes up, and only those";
    }
}

} // namespace
} // namespace Velk
