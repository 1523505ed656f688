/*
 * Follows boss fights from queueing to their end and checks the order of events, the count of
 * requests for boss music and the list of running fights. BossRig extends the monitor rig with its
 * own group and writes the controller's events, and after Follow also one fight's, as words into a
 * single log. Tests drive it by hand: start a fight with Encount, fetch it from CurrentBattles,
 * kill bosses or set battles pending, and compare what Take returns after a step. The last test
 * works on a BossBattleSequence alone, with a camera manager and no rig.
 */
#include "combat/boss/BossBattle.h"
#include "combat/boss/Battle.h"
#include "combat/boss/BossBattleController.h"
#include "combat/boss/BossBattleSituation.h"

#include "BattleRig.h"
#include "actors/enemies/EnemyManager.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraSettings.h"

#include <gtest/gtest.h>

namespace Velk {
namespace {

using namespace BattleTests;

/// The battle monitor's rig with a group of two bosses of the given behaviour spawning from one point, and a log of
/// the boss battle controller's events.
struct BossRig : MonitorRig {
    // The base constructor has already made a group and a point; both are replaced here, so that
    // enemies made later belong to the new ones. The behaviour is pasted into the JSON unquoted
    // and must be valid JSON, such as a number. popCount is how many bosses the group expects, not
    // how many exist: tests make them with Boss().
    explicit BossRig(const char* behaviour, int popCount = 2) {
        group = Velk::Make<EnemyGroupState>(
            Record<MapEnemyGroupModel>(std::string(R"({"No": 1, "Behavior": )") + behaviour + "}"));
        point = Velk::Make<EnemyPopPointState>(
            Record<MapEnemyPopPointModel>(R"({"No": 1, "EnemyUnits": [{"EnemyId": 7, "PopCount": )" +
                                          std::to_string(popCount) + "}]}"),
            group);
        group->PopPointList.push_back(point);
        const Ptr<BossBattleController>& c = controller();
        // The handlers hold this, so a rig has to stay where it was built: in a copy they would
        // still write to the first rig's log.
        c->OnEncountSomeBattle.Add([this] { log.push_back("encounter"); });
        c->OnActiveSomeOne.Add([this] { log.push_back("some active"); });
        c->onStartBossBattle.Add([this](const BossBattleSituation*) { log.push_back("started"); });
        c->OnAddBoss.Add(
            [this](const Handle<Character>& boss) { log.push_back("add " + boss->GetSceneObject()->Name()); });
        c->OnMergeBoss.Add([this](const Handle<Character>& boss, const BossBattleSituation*) {
            log.push_back("merge " + boss->GetSceneObject()->Name());
        });
        c->OnInActiveAll.Add([this] { log.push_back("all inactive"); });
    }
    const Ptr<BossBattleController>& controller() const { return situation->BossBattle(); }

    // Enemy() leaves the status null, so SetParameter is called a second time with a status of 100
    // hit points, which Kill needs to set them to 0. The name tells bosses apart in the log.
    Handle<Character> Boss(const std::string& name) {
        const Handle<Character> boss = Enemy(30, nullptr);
        boss->GetSceneObject()->SetName(name);
        const Ptr<EnemyParameter> parameter = EnemyParameter::Of(*boss);
        parameter->IsBoss = true;
        boss->SetParameter(Velk::Make<CharacterStatus>(100, 0, 10, 10, ElementalType::None, 10, 10, 0, 0, 0, 0, 0, 0, 0,
                                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
                           parameter, nullptr);
        boss->AttachDead(Velk::Make<Dead>());
        return boss;
    }
    // A death comes in two parts: Kill empties the hit points and raises onDied, EndDeathMotion
    // reports the end of the motion. Keeping them apart lets a test look at the fight in between.
    static void Kill(const Handle<Character>& boss) {
        boss->Status()->SetHp(0);
        boss->onDied();
    }
    static void EndDeathMotion(const Handle<Character>& boss) { boss->GetDead()->InvokeOnEndMotion(boss); }
    /// The fight's state changes from now on, into the log.
    void Follow(const Ptr<BossBattleSituation>& fight) {
        // A test gets hold of the fight through CurrentBattles after Encount has returned, so what
        // the fight raised during Encount is missing from the log.
        fight->OnEncount.Add([this] { log.push_back("fight encounter"); });
        fight->OnBattleActive.Add([this] { log.push_back("fight active"); });
        fight->OnBattlePending.Add([this] { log.push_back("fight pending"); });
        fight->OnAnnihilation.Add([this] { log.push_back("fight annihilated"); });
        fight->OnBattleInActive.Add([this] { log.push_back("fight over"); });
    }
    // Hands out the log and leaves it empty, so each comparison covers what happened since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

constexpr const char* BOSS = "100";
constexpr const char* WAVE_BOSS = "103";

TEST(BossBattleTest, ATwoBossFightRunsFromItsEncounterToItsEndWithTheMusicCountedOnce) {
    BossRig rig(BOSS);
    const Handle<Character> first = rig.Boss("First");
    const Handle<Character> second = rig.Boss("Second");
    const Ptr<BossBattleController>& controller = rig.controller();

    controller->Add(first);
    controller->Add(first);
    EXPECT_EQ(controller->QueueingCharacters().size(), 1U) << "a boss is queued once";
    controller->Encount(false);
    ASSERT_EQ(controller->CurrentBattles().size(), 1U);
    const Ptr<BossBattleSituation> fight = controller->CurrentBattles().front();
    rig.Follow(fight);
    // A group without a performance meets its bosses without a direction, so the fight is active before the
    // controller registers it and the activation is not counted.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"encounter", "started", "add First"}));
    EXPECT_EQ(fight->CurrentSituation(), Situation::IsActive);
    EXPECT_EQ(controller->BgmRefCount(), 1) << "the field boss asks for the boss music";

    // The second boss of the group joins the running fight instead of a new encounter.
    controller->Add(first);
    EXPECT_TRUE(controller->QueueingCharacters().empty()) << "a fighting boss is not queued again";
    EXPECT_TRUE(controller->TryMergeBossGroup(second, EnemyParameter::Of(*second)));
    // A merge raises its own event: neither started nor add comes a second time, though the fight
    // now holds two bosses.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"merge Second"}));
    EXPECT_EQ(fight->GetBattleBoss().size(), 2U);
    EXPECT_EQ(controller->Find(second), fight);

    // The first falls: the fight goes on while the second stands.
    RunFrames();
    BossRig::Kill(first);
    BossRig::EndDeathMotion(first);
    EXPECT_EQ(fight->CurrentSituation(), Situation::IsActive);
    EXPECT_EQ(fight->PeekBossCharacter(), second) << "the living boss leads";
    EXPECT_TRUE(rig.Take().empty());

    // Both down: annihilated, the music handed back, and over when the last death motion ends.
    BossRig::Kill(second);
    // Annihilation comes with the second death itself, because both expected bosses have fallen.
    // The music is handed back at this point, while the end of the fight waits for the motion.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"fight annihilated"}));
    EXPECT_EQ(controller->BgmRefCount(), 0);
    BossRig::EndDeathMotion(second);
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"fight over"}));
    EXPECT_TRUE(controller->CurrentBattles().empty()) << "an ended fight leaves the registry";
}

TEST(BossBattleTest, AFightWhoseBossesAllGiveUpWaitsPendingAndMeetsThemAgainOnTheirReturn) {
    BossRig rig(BOSS);
    const Handle<Character> boss = rig.Boss("Boss");
    const Ptr<BossBattleController>& controller = rig.controller();
    controller->Add(boss);
    controller->Encount(false);
    const Ptr<BossBattleSituation> fight = controller->CurrentBattles().front();
    rig.Follow(fight);
    rig.Take();

    // The fight has one battle, so one pending battle already means that everyone has given up.
    fight->Battles().front()->SetIsPending(true);
    EXPECT_EQ(fight->CurrentSituation(), Situation::IsPending);
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"fight pending"}));
    EXPECT_EQ(controller->BgmRefCount(), 0) << "the music stops while nobody fights";

    fight->Battles().front()->SetIsPending(false);
    EXPECT_EQ(fight->CurrentSituation(), Situation::IsActive);
    // Coming back raises the encounter again, and the controller reports the activation before the
    // fight's own listener hears of it. This time the controller already has the fight registered,
    // so "some active" appears, unlike at the first encounter.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"fight encounter", "some active", "fight active"}));
    EXPECT_EQ(controller->BgmRefCount(), 1);

    // A reset ends the fight of a group that never came whole.
    controller->ResetAllBattle();
    // The controller reports that nobody is active before the fight reports its end. No
    // annihilation is logged: the group expects two bosses and had one.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"all inactive", "fight over"}));
    EXPECT_TRUE(controller->CurrentBattles().empty());
    EXPECT_EQ(controller->BgmRefCount(), 0);
}

TEST(BossBattleTest, AWaveBossFightTakesInEveryBossCreatedAndNoDeathCompletesIt) {
    BossRig rig(WAVE_BOSS);
    // Later bosses reach the wave through this manager's onCreateEnemy, raised by hand below, and
    // not through Add or TryMergeBossGroup.
    const Handle<EnemyManager> enemies = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
    const Handle<Character> first = rig.Boss("First");
    const Ptr<BossBattleController>& controller = rig.controller();
    controller->Add(first);
    controller->Encount(false);
    const Ptr<BossBattleSituation> fight = controller->CurrentBattles().front();
    EXPECT_TRUE(fight->IsWaveBoss());
    EXPECT_TRUE(controller->IsWaveBossBattlActive());

    const Handle<Character> next = rig.Boss("Next");
    enemies->onCreateEnemy(next);
    EXPECT_TRUE(fight->HasCharacter(next)) << "a created boss joins the wave";

    RunFrames();
    for (const Handle<Character>& boss : {first, next}) {
        BossRig::Kill(boss);
        BossRig::EndDeathMotion(boss);
    }
    // Two dead bosses match the group's count of two, which annihilates a fight of the other
    // behaviour, as in the first test.
    EXPECT_NE(fight->CurrentSituation(), Situation::Annihiation) << "wave bosses never complete a group";
    // With no death to end it, the fight has to be reset; this also takes it off the controller's
    // list.
    fight->ResetAllBattle();
    EXPECT_TRUE(controller->CurrentBattles().empty());
}

TEST(BossBattleTest, ADescribedFightStartsThroughTheControllerWithItsCallbacks) {
    BossRig rig(BOSS, 1);
    const Handle<Character> boss = rig.Boss("Boss");
    std::vector<std::string> calls;
    const Ptr<BossBattle> description =
        BossBattle::Create(boss)
            ->SetEncountDirectionType(BossBattle::EncountDirectionType::None)
            ->OnBattleActive([&] { calls.push_back("active"); })
            ->OnFinishEncountDirection([&](const BossBattleSituation*) { calls.push_back("direction done"); })
            ->OnBattleInActive([&] { calls.push_back("inactive"); });
    // A described fight goes in without the queue, and the log gets no encounter entry. Both
    // callbacks run inside this call: with no direction to play, the fight is active and the
    // direction counts as done at once.
    rig.controller()->Encount(description);
    ASSERT_EQ(rig.controller()->CurrentBattles().size(), 1U);
    EXPECT_EQ(calls, (std::vector<std::string>{"active", "direction done"}));
    // The fight ended before the controller knew it: the start events still come, the activation count does not.
    EXPECT_EQ(rig.Take(), (std::vector<std::string>{"started", "add Boss"}));
    EXPECT_EQ(rig.controller()->BgmRefCount(), 0) << "a described fight brings its own music";

    RunFrames();
    BossRig::Kill(boss);
    BossRig::EndDeathMotion(boss);
    EXPECT_EQ(calls.back(), "inactive");
    EXPECT_TRUE(rig.controller()->CurrentBattles().empty());
}

TEST(BossBattleTest, ADungeonBossPushesItsCameraOnceThoughTheFightResumesAndTakesItAwayAtTheEnd) {
    const Handle<CameraManager> cameras = SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    RunFrames();
    const auto setting = Velk::Make<FollowCameraParameterSetting>();
    // Counts how often this very setting is in the manager's list, so a second push would show as
    // 2.
    const auto pushed = [&] { return std::ranges::count(cameras->ParameterSettings(), setting); };
    BossBattleSequence sequence;
    sequence.SetCameraSetting(setting);
    sequence.OnEncount();
    sequence.OnBattleActive();
    EXPECT_EQ(pushed(), 1);
    // Pending, then met again: the encounter step runs a second time.
    sequence.OnBattlePending();
    sequence.OnEncount();
    sequence.OnBattleActive();
    EXPECT_EQ(pushed(), 1) << "once per fight";
    sequence.OnBattleFinish();
    EXPECT_EQ(pushed(), 0) << "the fight's camera does not outlive it";
}

} // namespace
} // namespace Velk
