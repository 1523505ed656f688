/*
 * Drives quest events over one-floor quests built from JSON records and checks what they leave in
 * the scene: check points, hidden or shown bosses, the player's pose and the episodes played. The
 * fixture's constructor builds the managers, Play turns an event type and its parameters into
 * stage and floor records, starts the enemies and sets the event up, and Reach or Defeat then push
 * the event on. Boss tests write the enemy's record with BossRecord before Play. The tests that
 * play an episode also start the screens and push a scene first.
 */
#include "ingame/questevents/BossQuestEvents.h"
#include "ingame/questevents/TalkQuestEvents.h"

#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/population/EnemyPopState.h"
#include "actors/movement/CharacterPhysics.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "app/systemui/UIFade.h"
#include "app/systemui/UIManager.h"
#include "combat/attack/AttackCollider.h"
#include "combat/attack/AttackCollision.h"
#include "combat/status/CharacterStatus.h"
#include "data/enemies/EnemyModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/registry/Database.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/content/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "episode/EpisodeManager.h"
#include "framework/futures/Future.h"
#include "ingame/flow/InGameManager.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/talk/TalkGimmicks.h"
#include "ingame/map/MapManager.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestManager.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/BareInGameScene.h"
#include "support/game/EpisodeStage.h"
#include "support/game/RegisteredCharacters.h"
#include "support/game/SampleMap.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Has to agree with the literal 4 in the floor record of Play and in the BossGroupId of the event
// parameters, since Bosses filters the enemy slots by it.
constexpr int BOSS_GROUP = 4;
// The id and name repeat the single entry of Episodes in Play's stage record. Change them
// together, or the talk tests will wait for an episode the quest does not list.
constexpr int64_t EPISODE = 5;
constexpr const char* EPISODE_NAME = "ep_boss_sample";
/// Long enough for an episode's fades.
constexpr double EPISODE_SECONDS = 3;

/// Play on a map with its check point templates, a player at the origin, and one event of the floor, whose boss
/// group (4, enemy 7, two bosses) pops on request.
struct StagedEventTest : testing::Test {
    // Builds the managers before any quest data exists; a test adds the data through Play. The
    // player is registered both as a character and as the sole party unit.
    StagedEventTest() {
        StartSampleMap();
        SceneObject::Create("Attacks")->AddComponent<AttackColliderCache>();
        inGame = SceneObject::Create("InGame")->AddComponent<InGameManager>();
        inGame->SetIsPlayState(true);
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
        episodes = SceneObject::Create("Episodes")->AddComponent<EpisodeManager>();
        PlayEveryEpisodeAsHeaderOnly(episodes);
        // The template paths are registered under the resource name before it is loaded and
        // instantiated, so the event manager comes up with both check point templates named.
        Resources::Add("Test/QuestEvents.json", R"({"QuestEventManager": {
            "sphereCheckPointTemplate": "Gimmick/CheckPointSphere", "boxCheckPointTemplate": "Gimmick/CheckPointBox"}})");
        events = Instantiate(Handle<SceneObject>(Resources::Load<SceneObject>("Test/QuestEvents")))
                     ->GetComponent<QuestEventManager>();
        // Replaces the pool's source of enemies with one that ignores the unit model and hands
        // back a bare character in a future that already has its value. No enemy asset is needed,
        // and both bosses of the group are built the same way.
        EnemyInstancePool::BuildSource = [](const Ptr<EnemyUnitModel>&) {
            return Future<Handle<Character>>::FromValue(SceneObject::Create("Boss")->AddComponent<Character>());
        };
        enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        player->SetParameter(nullptr, Make<PlayerParameter>(), nullptr);
        characters->Add(player);
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
    }

    /// The boss enemy's own record: with a performance name its encounter direction shows it.
    static void BossRecord(const std::string& performanceName) {
        // Writes the record of enemy 7, the kind Play puts into the boss group. The name is pasted
        // into the JSON unescaped, so it must hold no quote or backslash.
        Database::I().UpdateEnemyActionDataSet(Record<EnemyDataSetModel>(
            R"({"Enemies": [{"EnemyId": 7, "PerformanceName": ")" + performanceName + "\"}]}"));
    }

    // Plays a floor whose one event has the given type and parameters. It can be called repeatedly
    // within a test, as the loops below do. The ASSERT inside needs a void function and leaves
    // just Play, not the calling test.
    void Play(QuestEventType type, const std::string& param, MapType mapType = MapType::Dungeon, bool cleared = false) {
        // Param is JSON carried as a string inside the floor's JSON. Quotes are therefore escaped
        // and line breaks dropped, as a raw line break is not allowed in a JSON string: {"Count":
        // 2} becomes {\"Count\": 2}. Backslashes pass unchanged, so param must not contain any.
        std::string escaped;
        for (const char c : param)
            if (c != '\n')
                escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        // A cleared quest differs from an open one by State 7 instead of 6. Episode 5 is the only
        // one listed, so any other id in an event's parameters names an episode this quest lacks.
        const auto stage = Record<QuestStageModel>(
            R"({"QuestId": 3, "StageType": 1, "FloorCount": 1, "MapType": )" +
            std::to_string(static_cast<int>(mapType)) + ", \"State\": " + (cleared ? "7" : "6") +
            R"(, "Episodes": [{"QuestEpisodeId": 5, "AssetName": "ep_boss_sample"}]})");
        // The one unit of group 4 has PopCount 2 and two unique ids, which gives the two bosses
        // the tests count on. Its Hp of 100 lets HP values be read directly as percentages.
        const auto floor = Record<QuestCurrentFloorModel>(
            R"({"Floor": 1, "MapEnemyGroups": [{"No": 4, "PopType": 2, "MapEnemyPopPoints": [{"EnemyUnits": [
                {"MapEnemyId": 41, "EnemyId": 7, "GroupNo": 4, "PopCount": 2, "Hp": 100, "EnemyUniqueIds": [1, 2]}]}]}],
               "QuestEventDataSet": {"QuestEvents": [{"QuestEventId": 1, "QuestEventType": )" +
            std::to_string(static_cast<int>(type)) + R"(, "IsActive": true, "NextQuestEventId": 0, "Param": ")" +
            escaped + "\"}]}}");
        quest->InitalizeQuest(stage, floor, nullptr, nullptr);
        // Cleared by hand because a previous Play in the same test leaves it true, and the wait
        // below would then end before the new groups are initialized.
        enemies->IsInitalized = false;
        std::vector<Ptr<MapEnemyGroupModel>> groups(floor->MapEnemyGroups.begin(), floor->MapEnemyGroups.end());
        enemies->StartRoutine(enemies->Initialize(std::move(groups), {}, true, true));
        enemies->StartRoutine(enemies->InitialPop());
        ASSERT_TRUE(RunUntil([this] { return enemies->IsInitalized; }));
        // Set up after the wait, so that the event asks for its boss group when the enemy manager
        // already knows the floor's groups. The frames that follow let the event get going before
        // a test looks at it.
        events->SetupQuestEvent(stage, floor);
        RunFrames(3);
    }

    // Gives the first running event that casts to TEvent, or null if there is none, which is why
    // the tests assert the result before using it.
    template <class TEvent>
    Ptr<TEvent> Current() const {
        for (const Ptr<QuestEventBase>& each : events->CurrentQuestEvents())
            if (const Ptr<TEvent> event = each.As<TEvent>())
                return event;
        return nullptr;
    }
    // Searches the world anew on each call, so a result kept from earlier does not show check
    // points that have come or gone since.
    static std::vector<Handle<CheckPoint>> CheckPoints() { return World::FindComponents<CheckPoint>(); }
    /// The player reaches the one check point.
    void Reach() {
        // Executes the check point's talk gimmick directly instead of walking the player into its
        // collider, so the collider's type and size play no part. With no check point, or with
        // several, the assertion stops here before anything is triggered.
        const std::vector<Handle<CheckPoint>> points = CheckPoints();
        ASSERT_EQ(points.size(), 1U);
        points.front()->TalkableGimmickObject()->ExecuteAction(player);
        RunFrames(3);
    }
    // Slots without a character are passed over before their unit model is read, and enemies of
    // other groups are left out.
    std::vector<Ptr<EnemyPopState>> Bosses() const {
        std::vector<Ptr<EnemyPopState>> bosses;
        for (const Ptr<EnemyPopState>& slot : enemies->EnemyList())
            if (slot->Enemy && slot->EnemyUnitModel()->GroupNo == BOSS_GROUP)
                bosses.push_back(slot);
        return bosses;
    }
    // Goes through a death in steps: HP to zero, the notice of empty HP, then the release. IsDead
    // has to be set before the release, because a release without it is not counted as a defeated
    // boss.
    void Defeat(const Ptr<EnemyPopState>& boss) {
        boss->Enemy->Status()->SetHp(0);
        enemies->onHpEmptyEnemy(boss);
        boss->IsDead = true;
        enemies->onReleaseEnemy(boss, nullptr);
    }

    Handle<InGameManager> inGame;
    Handle<QuestManager> quest;
    Handle<EpisodeManager> episodes;
    Handle<QuestEventManager> events;
    Handle<EnemyManager> enemies;
    Handle<Character> player;
};

constexpr auto BATTLE_BOSS = QuestEventType::BattleBoss;
constexpr auto TALK_CHECK_POINT = QuestEventType::TalkCheckPoint;

// The check point position differs from the player's, so the two cannot be confused. The rotation
// has pitch 30 and roll 10 besides yaw 90, which lets a test see that yaw alone is taken over.
// Count 2 matches the two bosses Play pops.
const char* const BATTLE = R"({"Pos": {"x": 10, "y": 0, "z": 20}, "CollisionType": 0,
    "ColliderSize": {"x": 3, "y": 3, "z": 3}, "BossGroupId": 4, "Count": 2,
    "PlayerPosition": {"x": 4, "y": 0, "z": 6}, "PlayerRotate": {"x": 30, "y": 90, "z": 10}})";

TEST_F(StagedEventTest, ABossComesInHiddenBehindACheckPointAndTheEncounterPutsThePlayerBeforeIt) {
    BossRecord("");
    Play(BATTLE_BOSS, BATTLE);
    const Ptr<BattleBossQuestEvent> event = Current<BattleBossQuestEvent>();
    ASSERT_TRUE(event);
    // Kept from before the encounter and used again after it, so the same two characters are seen
    // first hidden and then active.
    const std::vector<Handle<Character>> targets = event->Staging()->TargetEnemyList();
    ASSERT_EQ(targets.size(), 2U);
    for (const Handle<Character>& boss : targets)
        EXPECT_FALSE(boss->GetSceneObject()->IsActiveSelf()) << "the bosses wait hidden";
    const std::vector<Handle<CheckPoint>> points = CheckPoints();
    ASSERT_EQ(points.size(), 1U);
    EXPECT_EQ(points.front()->GetTransform()->Position(), Vector3(10, 0, 20));
    EXPECT_FALSE(event->Staging()->IsSetPlayerTransform());

    Reach();
    EXPECT_TRUE(CheckPoints().empty()) << "the encounter takes the check point away";
    EXPECT_TRUE(event->Staging()->IsSetPlayerTransform());
    for (const Handle<Character>& boss : targets)
        EXPECT_TRUE(boss->GetSceneObject()->IsActiveSelf()) << "a boss of no performance shows before the direction";
    EXPECT_EQ(player->GetTransform()->Position(), Vector3(4, 0, 6));
    EXPECT_NEAR(player->GetTransform()->EulerAngles().y, 90, 1e-3) << "only the yaw of the player's rotation";
    EXPECT_NEAR(player->GetTransform()->EulerAngles().x, 0, 1e-3);
    EXPECT_TRUE(events->IsExistQuestEvents()) << "the fight goes on";
}

// While a point of its model stands in for the player elsewhere as a target, the encounter places and turns the
// player itself and leaves the point as it was.
TEST_F(StagedEventTest, TheEncounterTurnsThePlayerItselfNotItsStandIn) {
    BossRecord("");
    Play(BATTLE_BOSS, BATTLE);
    // Made before the encounter runs. Its position (-8, 1, -8) and yaw 0 are far from the goal of
    // (4, 0, 6) and yaw 90, so turning or moving the wrong transform would show in the checks.
    const Handle<Character> standIn = StandIn(*player, {-8, 1, -8});
    Reach();
    EXPECT_EQ(player->RootTransform()->Position(), Vector3(4, 0, 6));
    EXPECT_NEAR(player->RootTransform()->EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(standIn->GetTransform()->Position(), Vector3(-8, 1, -8));
    EXPECT_NEAR(standIn->GetTransform()->EulerAngles().y, 0, 1e-3);
}

// Same course as the first test apart from the performance name in the boss's record, so the name
// accounts for the bosses staying inactive after the encounter.
TEST_F(StagedEventTest, ABossWithAPerformanceStaysHiddenForItsOwnDirection) {
    BossRecord("pf_boss_sample");
    Play(BATTLE_BOSS, BATTLE);
    const Ptr<BattleBossQuestEvent> event = Current<BattleBossQuestEvent>();
    ASSERT_TRUE(event);
    const std::vector<Handle<Character>> targets = event->Staging()->TargetEnemyList();
    Reach();
    ASSERT_EQ(targets.size(), 2U);
    for (const Handle<Character>& boss : targets)
        EXPECT_FALSE(boss->GetSceneObject()->IsActiveSelf()) << "the boss direction, not the event, shows it";
}

TEST_F(StagedEventTest, TheFightEndsWithTheCountOfItsBossesAndOnlyOfThem) {
    BossRecord("");
    Play(BATTLE_BOSS, BATTLE);
    Reach();
    const Ptr<BattleBossQuestEvent> event = Current<BattleBossQuestEvent>();
    ASSERT_TRUE(event);
    const std::vector<Ptr<EnemyPopState>> bosses = Bosses();
    ASSERT_EQ(bosses.size(), 2U);

    // IsDead is still false here, so this release must leave the count at 0. The two calls of
    // Defeat that follow bring it to the event's Count of 2: after the first the event goes on,
    // after the second it is gone.
    enemies->onReleaseEnemy(bosses[0], nullptr);
    EXPECT_EQ(event->ReleaseEnemyCount(), 0) << "a release that is no death";
    Defeat(bosses[0]);
    EXPECT_EQ(event->HpEmptyBossCount(), 1);
    EXPECT_TRUE(events->IsExistQuestEvents());
    Defeat(bosses[1]);
    EXPECT_FALSE(events->IsExistQuestEvents());
    EXPECT_FALSE(quest->IsSetCompleteQuestStatus()) << "no merge to wait for";
}

// Hints are due at 70 and 30 percent. Stepwise, HP goes 80, 50, 20 and passes one threshold at a
// time; otherwise it drops from 80 to 20, and a single check has to show both. Episodes 8 and 9
// are not in the stage record, yet the hints still count as shown.
TEST_F(StagedEventTest, HintsTalkAsTheBossFallsAndBothAtOnceWhenItFallsPastThem) {
    BossRecord("");
    const std::string withHints = R"({"CollisionType": 0, "ColliderSize": {"x": 3, "y": 3, "z": 3}, "BossGroupId": 4,
        "Count": 2, "HintDatas": [{"Value": 70, "QuestEpisodeId": 8}, {"Value": 30, "QuestEpisodeId": 9}]})";
    for (const bool stepwise : {true, false}) {
        Play(BATTLE_BOSS, withHints);
        Reach();
        const Ptr<BattleBossQuestEvent> event = Current<BattleBossQuestEvent>();
        ASSERT_TRUE(event);
        const auto& hints = event->Param->HintDatas;
        const std::vector<Ptr<EnemyPopState>> bosses = Bosses();
        ASSERT_EQ(bosses.size(), 2U);
        // Just the second boss is hurt while the first keeps its full HP, so one boss below a
        // threshold is enough for a hint. The wait after each change gives the event time to look
        // at the HP again.
        bosses[1]->Enemy->Status()->SetHp(80);
        RunSeconds(0.4);
        EXPECT_FALSE(hints[0]->IsShowHint || hints[1]->IsShowHint) << "80 % is above both";
        if (stepwise) {
            bosses[1]->Enemy->Status()->SetHp(50);
            RunSeconds(0.4);
            EXPECT_TRUE(hints[0]->IsShowHint);
            EXPECT_FALSE(hints[1]->IsShowHint);
            EXPECT_FALSE(event->Staging()->TargetEnemyList().empty()) << "a hint is left to watch for";
        }
        bosses[1]->Enemy->Status()->SetHp(20);
        RunSeconds(0.4);
        EXPECT_TRUE(hints[0]->IsShowHint && hints[1]->IsShowHint) << (stepwise ? "stepwise" : "in one check");
        EXPECT_TRUE(event->Staging()->TargetEnemyList().empty()) << "the watch ends with the last hint";
        // Ends the unfinished fight, as both bosses are still alive. Without this the next pass
        // would start with the old event still running.
        events->ReleaseQuestEvent();
    }
}

TEST_F(StagedEventTest, ABossGroupThatYieldsNoEnemyPlacesNothingAndTheEventStays) {
    BossRecord("");
    // Announced before Play, since the error is raised while the event is being set up. Enemy 99
    // is not in group 4, which holds enemy 7 alone, so the request finds nothing to pop.
    ExpectError("[Velk.BattleBossQuestEvent] ボスを生成できませんでした");
    Play(BATTLE_BOSS, R"({"BossGroupId": 4, "EnemyId": 99, "Count": 1})");
    EXPECT_TRUE(CheckPoints().empty());
    EXPECT_TRUE(events->IsExistQuestEvents());
}

TEST_F(StagedEventTest, TheOpeningEventLeavesNoCheckPointOrListenerWhenTheFloorGoes) {
    BossRecord("");
    Play(QuestEventType::BattleBossStart, BATTLE);
    ASSERT_EQ(CheckPoints().size(), 1U);
    // The floor goes while the check point is still unreached, so the event itself has to take it
    // away. The check waits two frames for the removal to show.
    events->ReleaseQuestEvent();
    RunFrames(2);
    EXPECT_TRUE(CheckPoints().empty());
    EXPECT_FALSE(events->IsExistQuestEvents());
}

// The check point talk

const char* const CHECK_POINT = R"({"Pos": {"x": -5, "y": 0, "z": 8}, "CollisionType": 1,
    "ColliderSize": {"x": 2, "y": 2, "z": 2}, "QuestEpisodeId": %EPISODE%})";

// Puts the id in place of the nine characters of %EPISODE%, so 42 yields "QuestEpisodeId": 42. The
// placeholder must stay in the text: if find fails, replace throws std::out_of_range.
std::string CheckPointWith(int64_t episode) {
    std::string param = CHECK_POINT;
    param.replace(param.find("%EPISODE%"), 9, std::to_string(episode));
    return param;
}

TEST_F(StagedEventTest, ACheckPointTalkEndsWhenThePlayerReachesItOrWithItsOwnEpisode) {
    struct Case {
        const char* name;
        int64_t episode;
    };
    // Id 0 and the unlisted 42 must end the talk with nothing played, while 5 must play
    // ep_boss_sample exactly once.
    const Case cases[] = {{"without an episode", 0}, {"with an episode the quest lacks", 42}, {"with its episode", 5}};
    StartScreens();
    PushScreen<EpisodeStageScene>();
    for (const Case& each : cases) {
        std::vector<std::string> played;
        // Declared after the list it writes to, so it is destroyed first at the end of each pass
        // and cannot outlive that list.
        const Subscription follow =
            episodes->onCompleteEpisode.Subscribe([&played](const std::string& name) { played.push_back(name); });
        Play(TALK_CHECK_POINT, CheckPointWith(each.episode));
        ASSERT_EQ(CheckPoints().size(), 1U) << each.name;
        EXPECT_EQ(CheckPoints().front()->GetTransform()->Position(), Vector3(-5, 0, 8)) << each.name;
        EXPECT_TRUE(events->IsExistQuestEvents()) << each.name;
        // Raised by hand with a foreign name. The subscription above records that name too, which
        // is why the list is cleared before the player reaches the check point.
        episodes->onCompleteEpisode(std::string("another_episode"));
        EXPECT_TRUE(events->IsExistQuestEvents()) << each.name << ": another episode's end is not its own";
        played.clear();
        Reach();
        // Waits the full time even where no episode is expected, so an episode wrongly started
        // would have time to finish and appear in the list.
        RunSeconds(EPISODE_SECONDS);
        EXPECT_FALSE(events->IsExistQuestEvents()) << each.name;
        EXPECT_EQ(played, each.episode == EPISODE ? std::vector<std::string>{EPISODE_NAME} : std::vector<std::string>{})
            << each.name;
        RunFrames(2);
        EXPECT_TRUE(CheckPoints().empty()) << each.name << ": the check point goes with the event";
    }
}

TEST_F(StagedEventTest, ACheckPointTalkOfAClearedQuestPlacesNothing) {
    // Uses episode 5, which the quest does list, so the missing check point cannot be put down to
    // an unknown episode. The map is a field and the quest cleared, in place of Play's defaults.
    Play(TALK_CHECK_POINT, CheckPointWith(EPISODE), MapType::Field, true);
    EXPECT_FALSE(events->IsExistQuestEvents());
    EXPECT_TRUE(CheckPoints().empty());
}

// The talk at the floor's start

/// A talk starts only while the in-game root is the top screen.
struct TalkStartTest : StagedEventTest {
    // Runs after the base fixture's constructor and before the test body, so the screen is already
    // on top when Play sets up the talk.
    void SetUp() override {
        StartScreens();
        PushScreen<BareInGameScene>();
    }
};

// While a point of its model stands in for the player elsewhere as a target, the talk's end places and turns the
// player itself and leaves the point as it was.
TEST_F(TalkStartTest, AfterItsEpisodeTheTalkTurnsThePlayerItselfNotItsStandIn) {
    const Handle<Character> standIn = StandIn(*player, {-8, 1, -8});
    std::vector<std::string> played;
    const Subscription follow =
        episodes->onCompleteEpisode.Subscribe([&played](const std::string& name) { played.push_back(name); });
    Play(QuestEventType::TalkStart, R"({"QuestEpisodeId": 5, "SetPositionPlayer": true,
        "PlayerPosition": {"x": 4, "y": 0, "z": 6}, "PlayerRotate": {"x": 30, "y": 90, "z": 10}})");
    ASSERT_TRUE(RunUntil([this] { return !events->IsExistQuestEvents(); })) << "the talk ends with its episode";
    EXPECT_EQ(played, std::vector<std::string>{EPISODE_NAME});
    EXPECT_NEAR(player->RootTransform()->EulerAngles().y, 90, 1e-3) << "only the yaw of the player's rotation";
    EXPECT_NEAR(player->RootTransform()->EulerAngles().x, 0, 1e-3);
    EXPECT_EQ(standIn->GetTransform()->Position(), Vector3(-8, 1, -8));
    EXPECT_NEAR(standIn->GetTransform()->EulerAngles().y, 0, 1e-3);
}

} // namespace
} // namespace Velk
