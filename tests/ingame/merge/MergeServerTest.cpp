/*
 * Runs merges that are set to succeed against a development server and follows the pairing answer
 * into the account's records, the quest's list of obtained monsters, the result screens and the
 * boot of a tutorial. The base fixture enters the boss quest by request and hands the answer to a
 * quest manager, and points are built after that. One derived fixture prepares screens, assets and
 * effects before the quest is entered; another leaves the entry to its test, so that the stage's
 * tutorials can differ from case to case. Altered server answers stand for failures, unknown
 * monsters and mission states.
 */
#include "actors/character/Character.h"
#include "actors/enemies/EnemyParameter.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/monsters/MonsterRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/scene/SceneObject.h"
#include "ingame/flow/InGameScene.h"
#include "ingame/gimmicks/hud/MergeMountMonsterGimmickResultScene.h"
#include "ingame/gimmicks/hud/MergeMountMonsterSequenceData.h"
#include "ingame/merge/DeadMountMonsterGimmickObject.h"
#include "ingame/merge/GetMountMonsterPopupScene.h"
#include "ingame/quests/QuestManager.h"
#include "net/endpoints/quests/QuestApis.h"
#include "presentation/effects/EffectManager.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/game/SeenFirstTimeDialogs.h"
#include "support/services/Assets.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

/// The sample boss quest's strider, map enemy 903, carries one pairing drop: mount monster 1.
constexpr int BOSS_QUEST = 100200901;
// Point() repeats this number inside its JSON text, so the two have to change together.
constexpr int32_t STRIDER = 903;

/// The boss quest as the server enters it, with the quest runtime that keeps its progress.
class MergeServerTest : public NetworkTest {
public:
    void SetUp() override { Enter({}); }

    /// Enters the quest, whose stage lists those tutorials.
    void Enter(const std::vector<TutorialType>& tutorials) {
        Register();
        MarkFirstTimeDialogsSeen();
        const auto enter = Make<QuestEnterApi>();
        enter->Param->QuestId = BOSS_QUEST;
        const Ptr<QuestEnterResponse> entered = Await(network->Request(enter, true));
        ASSERT_TRUE(entered);
        // Replaces the stage's own list, and does so before the quest manager receives the stage
        // below. An empty argument therefore gives a stage without tutorials.
        entered->QuestStage->TutorialTypes = WireArray<TutorialType>(tutorials);
        // Every call creates a new manager, so a test that enters the quest repeatedly has to
        // destroy the previous one itself.
        quests = SceneObject::Create("Play")->AddComponent<QuestManager>();
        quests->InitalizeQuest(entered->QuestStage, entered->QuestCurrentFloor, entered->QuestProgress,
                               entered->QuestOtherData);
    }

    /// A successful merge point over a plain body of the strider.
    Handle<DeadMountMonsterGimmickObject> Point() {
        const Handle<SceneObject> object = SceneObject::Create("MergeGimmick");
        const Handle<Character> monster =
            SceneObject::Create("Strider", object->GetTransform())->AddComponent<Character>();
        monster->InitFields();
        monster->SetParameter(nullptr, EnemyParameter::CreateFrom(Record<EnemyUnitModel>(R"({"MapEnemyId": 903})")),
                              nullptr);
        const Handle<DeadMountMonsterGimmickObject> point = object->AddComponent<DeadMountMonsterGimmickObject>();
        // The true makes the merge succeed, which leads to the pairing request; the monster's unit
        // carries the same map enemy id as the first argument.
        point->Initialize(STRIDER, true, nullptr, monster, Make<MergeMountMonsterSequenceData>());
        return point;
    }

    /// Merges and waits for the point to finish.
    void Merge(const Handle<DeadMountMonsterGimmickObject>& point) {
        // A request is sent only once the point is ready. The second wait has the larger limit
        // because it spans the whole merge, including the exchange with the server.
        ASSERT_TRUE(RunUntilWithNetwork([&] { return point->IsReady(); }, 10));
        point->RunMergeByOutside();
        ASSERT_TRUE(RunUntilWithNetwork(
            [&] { return point->CurrentState() == DeadMountMonsterGimmickObject::State::Finished; }, 40));
    }

    // Points to the manager made by the latest Enter().
    Handle<QuestManager> quests;
};

/// Play's merge success screen, as the in-game HUD opens it.
struct MergeResultStand : AppGameScene {
    // The event's value is the action to call when the result is over. It is handed on as
    // onFinish, so the merge resumes only after the result screen has called it.
    bool OnShowMergeSuccess(const Value& param) {
        const auto result = Make<MergeMountMonsterGimmickResultScene::Parameter>();
        result->onFinish = param.As<Action<Handle<SceneManagement::GameScene>>>();
        Push<MergeMountMonsterGimmickResultScene>(Value(result));
        return true;
    }
};

VELK_REGISTER(MergeResultStand) {
    VELK_SCENE_EVENT(InGameScene::MergeEvent::ShowMergeSuccess, OnShowMergeSuccess);
}

/// The quest over the scene stack and play's success screen.
class MergeScreensTest : public MergeServerTest {
public:
    // Screens, assets and the effect manager are set up before the base fixture enters the quest.
    // The stand is pushed last, so it is the top screen again whenever the result screens have
    // closed.
    void SetUp() override {
        StartScreens();
        StartAssets();
        SceneObject::Create("Effects")->AddComponent<EffectManager>();
        MergeServerTest::SetUp();
        // The two records form a chain: mount monster 1 names monster 1, which names model 1. The
        // pairing drop of the strider leads to the first link.
        Store<MonsterModel>(R"({"MonsterId": 1, "ModelId": 1})");
        Store<MountMonsterModel>(R"({"MountMonsterId": 1, "MonsterId": 1, "Name": "Meadow Runner", "MountType": 1})");
        PushScreen<MergeResultStand>();
    }
};

// A success shows the success screen, which becomes the popup of the monster the server named; closing it lets the
// point finish. An answer naming a monster the registry does not hold closes the success screen without a popup.
TEST_F(MergeScreensTest, TheSuccessScreenBecomesThePopupOfTheNamedMonsterAndAnUnknownOneOpensNone) {
    const Handle<DeadMountMonsterGimmickObject> point = Point();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return point->IsReady(); }, 10));
    point->RunMergeByOutside();
    ASSERT_TRUE(RunUntilWithNetwork([] { return TopScreen().Is<GetMountMonsterPopupScene>(); }, 40));
    const Handle<GetMountMonsterPopupScene> popup = TopScreen().As<GetMountMonsterPopupScene>();
    // The popup can be on top of the stack before it has a view model, so the test waits for one
    // before reading the monster from it.
    ASSERT_TRUE(RunUntilWithNetwork([&] { return popup->ViewModel() != nullptr; }, 10));
    ASSERT_TRUE(popup->ViewModel()->CurrentUserMountMonster());
    EXPECT_EQ(popup->ViewModel()->CurrentUserMountMonster()->MountMonsterId, 1);
    EXPECT_NE(point->CurrentState(), DeadMountMonsterGimmickObject::State::Finished) << "the point waits for the popup";
    // Escape is pressed only after the popup's performance is complete; the point is then expected
    // to reach its end.
    ASSERT_TRUE(RunUntilWithNetwork([&] { return popup->IsCompletePerformance(); }, 20));
    PressKey(Key::Escape);
    ASSERT_TRUE(RunUntilWithNetwork(
        [&] { return point->CurrentState() == DeadMountMonsterGimmickObject::State::Finished; }, 40));
    EXPECT_TRUE(TopScreen().Is<MergeResultStand>());

    // The replaced answer names a user monster that was never registered, which is the case where
    // no popup may open.
    server->Misbehave("/api/quest/pairing", Fault::Replace(DevServer::Answer::FromJson(
                                                R"({"userMountMonsterId": "nobody", "isNew": true})")));
    const Handle<DeadMountMonsterGimmickObject> unknown = Point();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return unknown->IsReady(); }, 10));
    unknown->RunMergeByOutside();
    // Collected on every check of the wait, since a popup that opened and closed again before the
    // point finished would be missed by a single look at the end.
    bool popped = false;
    ASSERT_TRUE(RunUntilWithNetwork(
        [&] {
            popped = popped || TopScreen().Is<GetMountMonsterPopupScene>();
            return unknown->CurrentState() == DeadMountMonsterGimmickObject::State::Finished;
        },
        40));
    EXPECT_FALSE(popped);
    EXPECT_TRUE(TopScreen().Is<MergeResultStand>()) << "the success screen has closed";
}

/// The same quest entered anew with its stage's tutorials as a test gives them.
class MergeTutorialTest : public MergeServerTest {
public:
    // The base version does nothing but enter the quest without tutorials, so leaving it out lets
    // each case call Enter() with its own list.
    void SetUp() override {}
};

TEST_F(MergeServerTest, ASuccessfulMergeAsksForThePairingAndTheMonsterJoinsTheAccountAndTheQuestsProgress) {
    Merge(Point());
    // Exactly one request: a repeated pairing would already use up more than the unit's single
    // drop.
    ASSERT_EQ(server.Requests("/api/quest/pairing").size(), 1u);
    const std::vector<Ptr<UserMountMonsterModel>> obtained = quests->GetCurrentObtainMoumonList();
    ASSERT_EQ(obtained.size(), 1u);
    ASSERT_TRUE(obtained.front());
    EXPECT_EQ(obtained.front()->MountMonsterId, 1) << "the monster of the unit's pairing drop";
    // The account's record is looked up by its own UserMountMonsterId, not by the MountMonsterId
    // compared above, which names the kind of monster.
    EXPECT_TRUE(Database::I().UserMountMonsters().FindByKey(std::string(obtained.front()->UserMountMonsterId)));

    // The unit had one pairing drop: a second merge with it is refused with a notice, and play goes on.
    const Handle<DeadMountMonsterGimmickObject> again = Point();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return again->IsReady(); }, 10));
    again->RunMergeByOutside();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !shell->alerts.empty(); }, 40)) << "the notice";
    const NetworkAlert notice = TakeAlert();
    EXPECT_EQ(notice.message, "そのモンスターとはもうマージできません。") << "in the account's language";
    // A notice may come without a button action; then its cancel action is the one to run. Either
    // way it is answered before the wait for the point's end.
    notice.onButton ? notice.onButton() : notice.onCancel();
    ASSERT_TRUE(RunUntilWithNetwork(
        [&] { return again->CurrentState() == DeadMountMonsterGimmickObject::State::Finished; }, 40));
    EXPECT_EQ(quests->GetCurrentObtainMoumonList().size(), 1u) << "nothing more was obtained";
}

TEST_F(MergeServerTest, AFailedPairingEndsTheMergeAndPlayGoesOn) {
    // The server's error text "X" has to reach the player unchanged as the notice's message.
    server->Misbehave("/api/quest/pairing", Fault::Error(DevServer::ErrorType::Notification, "X"), 1);
    const Handle<DeadMountMonsterGimmickObject> point = Point();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return point->IsReady(); }, 10));
    point->RunMergeByOutside();
    ASSERT_TRUE(RunUntilWithNetwork([&] { return !shell->alerts.empty(); }, 40));
    const NetworkAlert notice = TakeAlert();
    EXPECT_EQ(notice.message, "X");
    notice.onButton ? notice.onButton() : notice.onCancel();
    ASSERT_TRUE(RunUntilWithNetwork(
        [&] { return point->CurrentState() == DeadMountMonsterGimmickObject::State::Finished; }, 40));
    // The point still reaches Finished, but a failed pairing adds nothing to the quest's progress.
    EXPECT_TRUE(quests->GetCurrentObtainMoumonList().empty());
}

// After a successful merge on a stage that lists the tutorial of a free walk's end, the breeder's first mission is
// asked for: when it is completed, the point boots that tutorial as its merge ends.
TEST_F(MergeTutorialTest, AStageWithTheFreeWalkEndTutorialAsksWhetherTheFirstBreederMissionIsCompleted) {
    // The first two fields are input: whether the stage lists the tutorial, and the mission array
    // as JSON, where null keeps the server's own answer. The last two are expected: the number of
    // mission requests and whether the tutorial boots.
    struct Case {
        bool listed;
        const char* missions;
        std::size_t asked;
        bool boots;
    };
    // An unlisted tutorial causes no request at all. With it listed, state 3 on mission 1 boots
    // the tutorial, while state 2 on mission 1 does not, even though mission 2 is at state 3: only
    // the first mission decides.
    for (const Case& each :
         {Case{false, nullptr, 0, false}, Case{true, nullptr, 1, false},
          Case{true, R"([{"breederMissionId": 1, "state": 3}])", 1, true},
          Case{true, R"([{"breederMissionId": 1, "state": 2}, {"breederMissionId": 2, "state": 3}])", 1, false}}) {
        SCOPED_TRACE(std::string(each.listed ? "listed, " : "not listed, ") + (each.missions ? each.missions : ""));
        Enter(each.listed ? std::vector{TutorialType::EndFreeWalkQuest} : std::vector<TutorialType>{});
        if (each.missions)
            server->Misbehave("/api/breeder-mission/list",
                              Fault::Replace(DevServer::Answer::FromJson(std::string(R"({"breederMissions": )") +
                                                                         each.missions + "}")));
        // The server's request log runs on through all cases, so the count before the merge is
        // subtracted to get this case's share.
        const std::size_t before = server.Requests("/api/breeder-mission/list").size();
        const Handle<DeadMountMonsterGimmickObject> point = Point();
        std::optional<DeadMountMonsterGimmickObject::State> atFinish;
        // The state is read inside the callback because Merge() returns only at Finished, when
        // BootTutorial has already passed. An empty optional afterwards means the callback never
        // ran.
        point->onFinished.Add(point, [&] { atFinish = point->CurrentState(); });
        Merge(point);
        EXPECT_EQ(server.Requests("/api/breeder-mission/list").size() - before, each.asked);
        ASSERT_TRUE(atFinish);
        // Compares in both directions, so a tutorial that boots when it should not fails the case
        // as well.
        EXPECT_EQ(*atFinish == DeadMountMonsterGimmickObject::State::BootTutorial, each.boots);
        // Removes this round's quest manager before the next Enter() creates another.
        DestroyImmediately(quests->GetSceneObject());
    }
}

} // namespace
} // namespace Velk
