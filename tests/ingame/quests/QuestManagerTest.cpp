/*
 * Drives the quest manager through starting, pausing, changing floors, clearing, retiring and
 * continuing quests. The tests without a server hand stage and floor records straight to the
 * manager; the others enter sample quests on the development server, then compare the manager's
 * state with the requests the server received and with what it holds for the user. Manager calls
 * that talk to the server run as routines or requests, so a test pumps the client until they end
 * before it checks a result. Pick-ups, defeats and reserved events gather in the managers and
 * travel with the next floor or clear request.
 */
#include "ingame/quests/QuestManager.h"
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "actors/players/PlayerParameter.h"
#include "app/shell/GameManager.h"
#include "data/account/UserAttributeModel.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordWire.h"
#include "data/stages/QuestFloorRecords.h"
#include "data/stages/QuestLogRecords.h"
#include "data/stages/QuestResultRecords.h"
#include "data/stages/QuestStageRecords.h"
#include "engine/crypto/Bytes.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/MapManager.h"
#include "ingame/map/MapTransitionInfo.h"
#include "ingame/questevents/QuestEventBase.h"
#include "ingame/questevents/QuestEventManager.h"
#include "ingame/quests/QuestRewardRecords.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/store/SaveData.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/Frames.h"
#include "support/game/SampleMap.h"
#include "support/services/NetworkTest.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

using namespace Testing;

// Ids of sample quests on the development server. As used below, A is cleared on its first floor
// and places three enemies, B needs one step to a second floor, and C has a time limit of 60
// seconds.
constexpr int QUEST_A = 100200001;
constexpr int QUEST_B = 100200002;
constexpr int QUEST_C = 100200003;

/// The quest manager with the event manager on an initialised map, and no in-game flow around them.
struct QuestPlay {
    // The map is started before either manager is created. Kept apart from the test fixtures, this
    // set-up can also be built a second time inside a test, after the client has restarted.
    QuestPlay() {
        StartSampleMap();
        events = SceneObject::Create("QuestEvents")->AddComponent<QuestEventManager>();
        quest = SceneObject::Create("Quest")->AddComponent<QuestManager>();
    }

    // Handles to the current managers. Tests that restart the client must replace them with those
    // of a fresh QuestPlay before going on.
    Handle<QuestEventManager> events;
    Handle<QuestManager> quest;
};

struct QuestManagerTest : testing::Test, QuestPlay {};

// The limit counts down through one listener on the event manager's timer, so the listener count
// shows whether pausing, resuming or running out leaves one too many behind.
TEST_F(QuestManagerTest, APauseLeavesTheTimeLimitAsItWasAndItsEndRetiresOnce) {
    quest->StartQuest(Record<QuestStageModel>(R"({"QuestId": 3, "TimeLimit": 60, "StageType": 1})"),
                      Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    events->SetupQuestEvent(quest->QuestStage(), quest->QuestFloor());
    quest->StartTimeLimitTimer();
    RunSeconds(10);
    // 60 seconds less the 10 just run leaves about 50. The exact value is kept, because the paused
    // clock must later equal it to the last bit.
    const float before = quest->TimeLimitRemainingTime();
    EXPECT_NEAR(before, 50, 0.1);

    // Pausing twice must act like pausing once: the 30 seconds that follow take nothing off, a
    // single resume is enough to go on, and the timer still has one listener rather than two.
    quest->PauseQuest();
    quest->PauseQuest();
    RunSeconds(30);
    EXPECT_EQ(quest->TimeLimitRemainingTime(), before);
    quest->ResumeQuest();
    EXPECT_NEAR(quest->TimeLimitRemainingTime(), before, 1e-3);
    EXPECT_EQ(events->onTimerInterval().Count(), 1u);

    // Half a second beyond the remaining time makes sure the limit is passed. The remaining time
    // then stops at 0 instead of going negative.
    RunSeconds(before + 0.5);
    EXPECT_EQ(quest->TimeLimitRemainingTime(), 0);
    EXPECT_EQ(events->onTimerInterval().Count(), 0u) << "the listener that retires has gone after its one call";
}

// Even an explicit start of the timer must add no listener when the stage has no limit.
TEST_F(QuestManagerTest, AQuestWithoutATimeLimitNeverListensToTheClock) {
    quest->StartQuest(Record<QuestStageModel>(R"({"QuestId": 1, "TimeLimit": -5, "StageType": 1})"),
                      Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    quest->StartTimeLimitTimer();
    EXPECT_FALSE(quest->IsTimeLimitQuest()) << "a negative limit means none";
    EXPECT_EQ(events->onTimerInterval().Count(), 0u);
}

// The clear condition asks for 3 of material 1. A drop of 2 gives a progress of 2 out of 3, and
// the count belongs to the floor's event rather than to the quest as a whole.
TEST_F(QuestManagerTest, TheProgressOfAGatheringQuestFollowsTheFloorsOwnEvent) {
    quest->StartQuest(Record<QuestStageModel>(R"({"QuestId": 5, "StageType": 1, "FloorCount": 2, "ClearAction": 5,
        "ClearActionDetail": {"GeneralItems": [{"Type": 10, "Id": 1, "Count": 3}]}})"),
                      Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    quest->OnInGameStart();
    RunFrames(1);
    // Raises the drop signal directly, so only the gathering event hears of it and nothing is
    // recorded as an interaction.
    quest->onDropItem({GeneralItemModel::Create(GeneralItemType::Material, 1, 2)});
    EXPECT_EQ(quest->GetQuestProgressTotal(), 3);
    EXPECT_EQ(quest->GetQuestProgressCount(), 2);

    // The next floor brings a gathering event of its own, which starts again from nothing.
    quest->OnInGameEnd();
    // The old floor is ended before the new one starts. If the first floor's event were still
    // listening or still counted, the drop of 1 below would not give a progress of exactly 1.
    quest->StartQuestNextFloor(Record<QuestCurrentFloorModel>(R"({"Floor": 2})"), nullptr);
    quest->OnInGameStart();
    RunFrames(1);
    EXPECT_EQ(quest->GetQuestProgressCount(), 0);
    quest->onDropItem({GeneralItemModel::Create(GeneralItemType::Material, 1, 1)});
    EXPECT_EQ(quest->GetQuestProgressCount(), 1);
}

// Follows items from single interactions to the settled totals. Interactions are what is still to
// be reported; settling empties them but keeps the items in the quest's progress.
TEST_F(QuestManagerTest, PickUpsAreCountedByItemAndSettledIntoTheProgress) {
    quest->StartQuest(Record<QuestStageModel>(R"({"QuestId": 1, "StageType": 1})"),
                      Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
    int drops = 0;
    quest->onDropItem.Add([&](const std::vector<Ptr<GeneralItemModel>>&) { ++drops; });
    // Recording a defeat does not raise onDropItem: the one call counted below comes from gimmick
    // 8.
    quest->AddGetItemList(QuestInGameInteractionType::DefeatEnemy, 101,
                          {GeneralItemModel::Create(GeneralItemType::Money, 1, 30)});
    // Three cases of a gimmick: 7 is empty, so it is recorded but not announced; 0 is ignored
    // together with its 5 money; 8 is both recorded and announced. With the defeat of enemy 101
    // that makes three interactions.
    quest->OnDropItemGimmick(7, {});
    quest->OnDropItemGimmick(0, {GeneralItemModel::Create(GeneralItemType::Money, 2, 5)});
    quest->OnDropItemGimmick(8, {GeneralItemModel::Create(GeneralItemType::Money, 2, 5),
                                 GeneralItemModel::Create(GeneralItemType::Material, 1, 1)});
    EXPECT_EQ(drops, 1) << "an empty treasure tells nobody, and gimmick 0 records nothing";
    const auto interactions = quest->GetItemInteractions();
    ASSERT_EQ(interactions.size(), 3u);
    EXPECT_EQ(interactions[1]->Type, QuestInGameInteractionType::ObtainTreasure);
    EXPECT_EQ(interactions[1]->Id, 7u);
    const auto money = GeneralItemModel::Create(GeneralItemType::Money, 99, 0);
    // 30 from the enemy and 5 from gimmick 8 make 35, although their ids are 1 and 2 and the
    // question is asked with id 99. Materials are told apart by id, so asking for material 2 finds
    // nothing of the material 1 picked up.
    EXPECT_EQ(quest->GetObtainItemListCount(*money, false), 35) << "money is money whatever its id";
    EXPECT_EQ(quest->GetObtainItemListCount(*GeneralItemModel::Create(GeneralItemType::Material, 2, 0), false), 0);

    quest->UpdateFreeWalkQuestObtainRewards();
    EXPECT_TRUE(quest->GetItemInteractions().empty());
    // With true the count takes in what has been settled, so the 35 is still found after the
    // interactions are gone. The list keeps three entries, two of money and one of material,
    // without merging the money.
    EXPECT_EQ(quest->GetObtainItemListCount(*money, true), 35);
    EXPECT_EQ(quest->GetCurrentObtainGeneralItemList().size(), 3u);
}

/// The quest manager against the development server, on its sample quests.
struct QuestManagerServerTest : NetworkTest, QuestPlay {
    // NetworkTest is the first base, so the network stands before QuestPlay creates the managers,
    // and the user is registered after both.
    QuestManagerServerTest() { Register(); }

    template <class TApi>
    auto Send(const Ptr<TApi>& api) {
        // Sends a request past the quest manager and waits for its answer. The manager does not
        // take part, so its own state stays as it was.
        return Await(network->Request(api));
    }
    // Plays a quest through on the server alone: enter, one next-floor request per floor after the
    // first, then clear. Two floors therefore send one next-floor request. These requests also
    // appear in the server's list, which matters to tests that count them.
    void Play(int questId, int floors) {
        const auto enter = Make<QuestEnterApi>();
        enter->Param->QuestId = questId;
        Send(enter);
        for (int floor = 1; floor < floors; ++floor)
            Send(Make<QuestNextFloorApi>());
        Send(Make<QuestClearApi>());
    }
    /// What the server holds for the user.
    int32_t Money() { return Send(Make<BootRegisteredInfoApi>())->UserDataSet->UserAttribute->Money; }
    /// What goes wrong with the first answers to the clear.
    enum class ClearFault {
        // The clear is answered normally at the first attempt.
        None,
        AnswerLost,
        // One busy answer, which the request layer gets past by itself.
        BusyOnce,
        BusyPastTheResends,
    };
    void ClearQuestA(ClearFault fault);
    /// Enters the time-limited quest C afresh, after another quest left 0 s in the store.
    void EnterQuestC() {
        Play(QUEST_A, 1);
        Play(QUEST_B, 2);
        // Plants a leftover of 0 seconds. Entering quest C afresh has to replace it with the
        // quest's own 60, or the quest would continue with no time left.
        SaveData::SetFloat(SaveData::Key::DungeonTimeLimitTime, "", 0);
        bool isEntered = false;
        quest->StartQuest(QUEST_C, [&] { isEntered = true; }, false, false);
        ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
        EXPECT_TRUE(isEntered);
    }
    /// The client starts again, and the start-up continues the quest in progress.
    Ptr<MapTransitionInfo> Continue() {
        // The restart comes first and the managers are built after it, then the fixture's handles
        // are pointed at the new ones. What the new manager knows of the quest can come only from
        // saved data and the server.
        RestartClient();
        QuestPlay restarted;
        quest = restarted.quest;
        events = restarted.events;
        // The callback writes into an object reached through a copied pointer and not into a local
        // variable by reference, so it does not depend on this function's stack frame.
        struct Holder final : Object {
            Ptr<MapTransitionInfo> value;
        };
        const auto transition = Make<Holder>();
        const RoutineHandle continuing = quest->StartRoutine(quest->ContinueQuest(
            QUEST_C, [transition](const Ptr<MapTransitionInfo>& info) { transition->value = info; }));
        // A non-fatal check, because gtest's fatal assertions cannot be used in a function that
        // returns a value. The result stays null when the quest opens no map, and callers test for
        // that.
        EXPECT_TRUE(RunUntilInRealTime([&] { return !continuing.IsRunning(); }));
        return transition->value;
    }
};

/// Enters quest A, reports each enemy's defeat as the drop controller does (and a second defeat of the first enemy,
/// beyond its drop list), and clears it; when the first answer never arrives, or the server stays busy past the
/// request layer's resends, the player retries.
void QuestManagerServerTest::ClearQuestA(ClearFault fault) {
    // Shared by the four clear tests, which differ only in the fault. A fatal assertion in here
    // leaves this function but not the test that called it.
    quest->StartQuest(QUEST_A, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    // Read after entering and before clearing, so the difference found at the end comes from the
    // clear alone.
    const int32_t moneyBefore = Money();
    // Expected drops, summed by type and id: two drops of 10 of the same item become one entry of
    // 20. The server's rewards are summed the same way, so it does not matter how either side
    // splits its stacks.
    std::map<std::pair<GeneralItemType, int64_t>, int64_t> dropped;
    int32_t firstEnemy = 0;
    for (const auto& group : quest->QuestFloor()->MapEnemyGroups)
        for (const auto& point : group->MapEnemyPopPoints)
            for (const auto& unit : point->EnemyUnits) {
                ASSERT_EQ(unit->DefeatDropItems.size(), 1u) << "one entry per expected death";
                const auto& drop = unit->DefeatDropItems.front();
                quest->AddGetItemList(QuestInGameInteractionType::DefeatEnemy, unit->MapEnemyId, drop->Contents);
                for (const auto& item : drop->Contents)
                    dropped[{item->Type, item->Id}] += item->Count;
                // Keeps the id of the first enemy met; later enemies leave it unchanged.
                firstEnemy = firstEnemy ? firstEnemy : unit->MapEnemyId;
            }
    ASSERT_EQ(quest->GetItemInteractions().size(), 3u);
    ASSERT_FALSE(dropped.empty());
    // Comes after the check for three interactions because it reports one defeat more. It has no
    // contents and must add nothing to the rewards credited below.
    quest->AddGetItemList(QuestInGameInteractionType::DefeatEnemy, firstEnemy, {});

    // The busy fault is set for 4 + 1 = 5 answers: the first attempt and all four resends. The
    // sixth request, sent after the player's retry, is the first to get through.
    constexpr int RESENDS = 4;
    if (fault == ClearFault::AnswerLost)
        server->Misbehave("/api/quest/clear", Fault::Drop());
    if (fault == ClearFault::BusyOnce || fault == ClearFault::BusyPastTheResends)
        server->Misbehave("/api/quest/clear", Fault::Error(DevServer::ErrorType::Retryable, "Busy"),
                          fault == ClearFault::BusyOnce ? 1 : RESENDS + 1);
    int completions = 0;
    bool isValid = false;
    const RoutineHandle clearing = quest->StartRoutine(quest->ExecuteQuestClear(
        [&](bool valid) {
            ++completions;
            isValid = valid;
        },
        0));
    // Only these two faults end in an alert, and the clear goes on once its button is pressed. A
    // single busy answer is resent with no alert to take.
    if (fault == ClearFault::AnswerLost || fault == ClearFault::BusyPastTheResends)
        TakeAlert().onButton();
    ASSERT_TRUE(RunUntilInRealTime([&] { return !clearing.IsRunning(); }));
    // However often the request was sent, the caller hears of the result once.
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(isValid);
    ASSERT_TRUE(quest->ResultData() && quest->ResultData()->QuestReward);
    // The quest's clear rewards come with the drops; taken off, the drops remain, each once.
    std::map<std::pair<GeneralItemType, int64_t>, int64_t> credited;
    for (const auto& item : quest->ResultData()->QuestReward->OtherRewards)
        credited[{item->Type, item->Id}] += item->Count;
    int64_t money = 0;
    for (const auto& item : quest->ResultData()->QuestReward->StageFirstClearRewards)
        money += item->Type == GeneralItemType::Money ? item->Count : 0;
    // The money total is taken before the next line removes the clear reward, because the user
    // receives both. With 30 dropped, OtherRewards holds 130: all 130 count towards the balance,
    // while 30 remain to compare with the drops.
    money += credited[{GeneralItemType::Money, 0}];
    credited[{GeneralItemType::Money, 0}] -= 100;
    credited[{GeneralItemType::CharacterExp, 0}] -= 50;
    // Indexing the map creates missing entries, and a reward that was no drop comes out at 0 after
    // the subtraction. Such entries have to go, or the maps would differ although the drops agree.
    std::erase_if(credited, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(credited, dropped);
    EXPECT_EQ(Money(), moneyBefore + money) << "credited exactly once";
    ASSERT_TRUE(quest->ResultData()->QuestResult);
    // Quest id 0 means that no quest is in progress.
    EXPECT_EQ(quest->ResultData()->QuestResult->UserCurrentQuest->QuestId, 0);
}

TEST_F(QuestManagerServerTest, AClearSendsEachDefeatOfAPlacedEnemyAndGetsBackWhatItDropped) {
    ClearQuestA(ClearFault::None);
}

TEST_F(QuestManagerServerTest, AClearWhoseAnswerIsLostIsRetriedAndCreditedOnce) {
    // The first clear reaches the server but its answer does not come back, so the retry asks for
    // a quest that may already be settled. The balance check in the helper shows a double credit.
    ClearQuestA(ClearFault::AnswerLost);
}

TEST_F(QuestManagerServerTest, AClearThatTheServerIsTooBusyForIsSentAgainAndCreditedOnce) {
    ClearQuestA(ClearFault::BusyOnce);
    // One request answered as busy and one accepted.
    EXPECT_EQ(server.Requests("/api/quest/clear").size(), 2u);
    EXPECT_TRUE(shell->alerts.empty()) << "sent again without a word";
}

TEST_F(QuestManagerServerTest, AClearBusyPastTheResendsIsOfferedAgainAndCreditedOnce) {
    ClearQuestA(ClearFault::BusyPastTheResends);
    // Five busy answers, then the request the player's retry sends.
    EXPECT_EQ(server.Requests("/api/quest/clear").size(), 6u);
}

TEST_F(QuestManagerServerTest, AContinuedQuestKeepsItsOwnTimeLimitAndNotAnotherQuestsLeftover) {
    EnterQuestC();
    // The planted 0 has been overwritten before the restart, so the continued quest reads its own
    // value.
    EXPECT_EQ(SaveData::GetFloat(SaveData::Key::DungeonTimeLimitTime, "", -1), 60) << "saved on entering afresh";
    const Ptr<MapTransitionInfo> transition = Continue();
    ASSERT_TRUE(transition);
    EXPECT_EQ(transition->QuestStage->QuestId, QUEST_C);
    EXPECT_TRUE(quest->IsTimeLimitQuest());
    // The timer is started only now, so the full 60 seconds remain, within the tolerance.
    quest->StartTimeLimitTimer();
    EXPECT_NEAR(quest->TimeLimitRemainingTime(), 60, 0.1);
}

/// A story stage left as the current quest: in the prologue it is the stage still to be watched, whose story is kept
/// for the map that comes up in the dark; elsewhere it cannot go on, is retired and opens no map.
TEST_F(QuestManagerServerTest, AStoryStageToContinuePlaysItsStoryInThePrologueAndIsRetiredElsewhere) {
    constexpr int STORY_STAGE = 100590001;
    // Both rounds run against the same server, so the first has to leave no quest in progress
    // before the second enters the stage again.
    for (const bool inPrologue : {true, false}) {
        SCOPED_TRACE(inPrologue ? "in the prologue" : "after it");
        const auto enter = Make<QuestEnterApi>();
        enter->Param->QuestId = STORY_STAGE;
        Send(enter);
        RestartClient();
        QuestPlay restarted;
        quest = restarted.quest;
        const Handle<GameManager> game = SceneObject::Create("Game")->AddComponent<GameManager>();
        if (inPrologue)
            game->SetPrologueSetting();
        // Counted anew in each round, as the server's list spans the whole test and already holds
        // the retire sent at the end of the first round.
        const std::size_t retires = server.Requests("/api/quest/retire").size();
        struct Holder final : Object {
            Ptr<MapTransitionInfo> value;
        };
        const auto transition = Make<Holder>();
        const RoutineHandle continuing = quest->StartRoutine(quest->ContinueQuest(
            STORY_STAGE, [transition](const Ptr<MapTransitionInfo>& info) { transition->value = info; }));
        ASSERT_TRUE(RunUntilInRealTime([&] { return !continuing.IsRunning(); }));
        if (inPrologue) {
            ASSERT_TRUE(transition->value);
            EXPECT_EQ(transition->value->QuestStage->QuestId, STORY_STAGE);
            EXPECT_TRUE(quest->IsInGameStartPlayEpisode()) << "its story waits for the map";
            EXPECT_EQ(server.Requests("/api/quest/retire").size(), retires);
            // The prologue case leaves the stage in progress, so the test retires it itself.
            Send(Make<QuestRetireApi>());
        } else {
            EXPECT_FALSE(transition->value);
            EXPECT_FALSE(quest->IsQuestStart());
            EXPECT_EQ(server.Requests("/api/quest/retire").size(), retires + 1);
        }
    }
}

/// A quest that goes back to the title on its way into play is kept as failed to load, and no other; one that reached
/// play is not, and play on its map forgets it. Its retire from the start-up ends it on the server once, with the
/// quest's answer, and forgets it too.
TEST_F(QuestManagerServerTest, AQuestBackAtTheTitleBeforePlayIsKeptAsFailedToLoadUntilPlayedOrRetired) {
    quest->StartQuest(QUEST_A, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    // Reaching play before going back to the title is what keeps this first attempt from being
    // marked as failed.
    quest->OnInGameStart();
    quest->OnBackToTitle();
    EXPECT_FALSE(QuestManager::FailedToLoadLastTime(QUEST_A)) << "it was played";
    // StopQuest ends the quest in the client and the retire ends it on the server, so the next
    // attempt starts with neither side holding the old one.
    quest->StopQuest();
    Send(Make<QuestRetireApi>());

    quest->StartQuest(QUEST_A, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    // The same return to the title, this time without OnInGameStart, sets the mark. It holds the
    // quest's id, so neither another quest nor id 0 matches it.
    quest->OnBackToTitle();
    EXPECT_TRUE(QuestManager::FailedToLoadLastTime(QUEST_A));
    EXPECT_FALSE(QuestManager::FailedToLoadLastTime(QUEST_B));
    EXPECT_FALSE(QuestManager::FailedToLoadLastTime(0));

    // Tried again, it plays: forgotten.
    quest->OnInGameStart();
    EXPECT_FALSE(QuestManager::FailedToLoadLastTime(QUEST_A));
    quest->StopQuest();
    quest->StartQuest(QUEST_A, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    quest->OnBackToTitle();

    // Stopping the quest does not remove the mark; only play or the retire below does.
    quest->StopQuest();
    ASSERT_TRUE(QuestManager::FailedToLoadLastTime(QUEST_A));
    const std::size_t retires = server.Requests("/api/quest/retire").size();
    struct Holder final : Object {
        // Every answer is kept, so a callback that ran twice would show up as two entries.
        std::vector<bool> answers;
    };
    const auto retired = Make<Holder>();
    const RoutineHandle retiring = quest->StartRoutine(quest->RetireQuestThatFailedToLoad(
        QUEST_A, [retired](bool isRetired) { retired->answers.push_back(isRetired); }));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !retiring.IsRunning(); }));
    EXPECT_EQ(retired->answers, std::vector<bool>{true});
    EXPECT_EQ(server.Requests("/api/quest/retire").size(), retires + 1);
    EXPECT_FALSE(quest->IsQuestStart());
    EXPECT_FALSE(QuestManager::FailedToLoadLastTime(QUEST_A));
    // Asks the server again instead of relying on the client's copy of the current quest.
    const auto info = Send(Make<BootRegisteredInfoApi>());
    ASSERT_TRUE(info->UserDataSet->UserCurrentQuest);
    EXPECT_EQ(info->UserDataSet->UserCurrentQuest->QuestId, 0) << "no longer in progress";
}

TEST_F(QuestManagerServerTest, ASavedTimeThatIsNoTimeGivesTheStagesLimit) {
    EnterQuestC();
    // NaN makes every ordered comparison false, so a test such as "below zero" does not catch it.
    // The value has to be recognised as no time at all, and the stage's 60 seconds used in its
    // place.
    SaveData::SetFloat(SaveData::Key::DungeonTimeLimitTime, "", std::numeric_limits<float>::quiet_NaN());
    // Written out before Continue restarts the client, so that the restarted client is the one
    // that has to deal with it.
    SaveData::Save();
    ASSERT_TRUE(Continue());
    quest->StartTimeLimitTimer();
    EXPECT_NEAR(quest->TimeLimitRemainingTime(), 60, 0.1);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// The values arrive as JSON text inside a string field of the stage. Text that cannot be used must
// still let the quest start, with lava at 0.
TEST_F(QuestManagerTest, ClientAssignedValuesOfAnotherFormGiveNoneAndAWarning) {
    struct Case {
        const char* text;
        int lava;
        bool isWarned;
    };
    // In the first case type 2 appears twice, with 30 and then 9, and the first one wins; the
    // entry of type 1 is passed over. The second is valid JSON without the expected member, and
    // the third is an array where an object is expected.
    const Case cases[] = {
        {R"({"vs":[{"type":2,"value":30},{"type":1,"value":5},{"type":2,"value":9}]})", 30, false},
        {R"({"values":[]})", 0, true},
        {R"([1, 2])", 0, true},
        {"not json", 0, true},
        {"", 0, false},
    };
    for (const Case& each : cases) {
        // The warning is announced before the quest starts, so it is covered whether it comes
        // while starting or while reading the values.
        if (each.isWarned)
            Testing::ExpectWarning("client-assigned values");
        std::string escaped;
        // Each quote gets a backslash because the text is placed inside another JSON string:
        // {"values":[]} becomes {\"values\":[]}. Quotes are the only characters in these cases
        // that need it.
        for (const char c : std::string(each.text))
            escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
        quest->StartQuest(Testing::Record<QuestStageModel>(
                              R"({"QuestId": 1, "StageType": 1, "ClientAssignedValues": ")" + escaped + "\"}"),
                          Testing::Record<QuestCurrentFloorModel>(R"({"Floor": 1})"), nullptr, nullptr, false);
        EXPECT_EQ(quest->GetAssignData(DungeonClientAssignedType::Lava).value, each.lava) << each.text;
        // Also when no value was found, the returned entry carries the type that was asked for.
        EXPECT_EQ(quest->GetAssignData(DungeonClientAssignedType::Lava).type, DungeonClientAssignedType::Lava);
    }
}

TEST_F(QuestManagerServerTest, AClearAnswerWithoutItsResultCrashesNothing) {
    quest->StartQuest(QUEST_A, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    // The answer arrives and counts as a success, but its body is an empty object. The clear must
    // still finish and report valid, with result data whose QuestResult is null, so readers have
    // to check that member.
    server->Misbehave("/api/quest/clear", Fault::Replace(Answer::FromJson("{}")));
    int completions = 0;
    bool isValid = false;
    const RoutineHandle clearing = quest->StartRoutine(quest->ExecuteQuestClear(
        [&](bool valid) {
            ++completions;
            isValid = valid;
        },
        0));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !clearing.IsRunning(); }));
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(isValid);
    ASSERT_TRUE(quest->ResultData());
    EXPECT_FALSE(quest->ResultData()->QuestResult);
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

TEST_F(QuestManagerTest, FiftyQuestsLeaveTheLiveObjectsFlatAndNoListenerBehind) {
    // Each round is stopped while everything is still waiting: three frames use up neither the
    // 60-second limit nor the event's 100, and no item drops for the gathering condition. Letting
    // go of the listeners is therefore left to ending and stopping the quest.
    const auto playOne = [this] {
        quest->StartQuest(Testing::Record<QuestStageModel>(R"({"QuestId": 3, "TimeLimit": 60, "StageType": 1,
            "FloorCount": 1, "ClearAction": 5, "ClearActionDetail": {"GeneralItems": [{"Type": 10, "Id": 1, "Count": 3}]}})"),
                          Testing::Record<QuestCurrentFloorModel>(R"({"Floor": 1, "QuestEventDataSet": {"QuestEvents": [
            {"QuestEventId": 7, "QuestEventType": 22, "IsActive": true, "Param": "{\"Time\": 100}"}]}})"),
                          nullptr, nullptr, false);
        quest->OnInGameStart();
        quest->StartTimeLimitTimer();
        RunFrames(3);
        quest->OnInGameEnd();
        quest->StopQuest();
        RunFrames(1);
    };
    // One round runs before the count is taken, so objects that are created once and then kept are
    // already in the baseline. A leak of a single object per round would put the final count 50
    // above it.
    playOne();
    const std::size_t before = Engine::LiveObjectCount();
    for (int round = 0; round < 50; ++round)
        playOne();
    EXPECT_LE(Engine::LiveObjectCount(), before);
    EXPECT_EQ(events->onTimerInterval().Count(), 0u);
    EXPECT_FALSE(quest->onDropItem) << "the gathering wait let go of the drops";
    EXPECT_FALSE(events->IsExistQuestEvents());
}

} // namespace
} // namespace Velk

namespace Velk {
namespace {

// An event whose turn has come but which lies on another floor cannot start yet. Its id is held
// back and sent with the floor change, so the server learns of it.
TEST_F(QuestManagerServerTest, TheNextFloorRequestCarriesTheEventsReservedForALaterFloor) {
    Play(QUEST_A, 1);
    quest->StartQuest(QUEST_B, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    quest->OnInGameStart();
    RunFrames(2);
    // Floor 1's wait for its group completes; the event after it lies on floor 2.
    ASSERT_EQ(events->CurrentQuestEvents().size(), 1u);
    const Ptr<QuestEventBase> wait = events->CurrentQuestEvents().front();
    // The id is read from the event before it is completed, to compare with the reserved list
    // afterwards.
    const uint64_t next = wait->Model()->NextQuestEventId;
    events->CompleteEvent(wait);
    EXPECT_EQ(events->ReservedQuestEventIdList(), std::vector<uint64_t>{next});

    const auto request = quest->ProceedNextQuestFloor(nullptr);
    ASSERT_TRUE(RunUntilInRealTime([&] { return request->Completed(); }));
    ASSERT_TRUE(request->Succeeded());
    ASSERT_TRUE(request->GetValue()->QuestCurrentFloor);
    EXPECT_EQ(request->GetValue()->QuestCurrentFloor->Floor, 2);
    const auto asked = server.Requests("/api/quest/next-floor");
    ASSERT_EQ(asked.size(), 1u);
    // Decodes the body the server received, so the check covers what was really sent and not just
    // what the client had in its list.
    const Ptr<QuestNextFloorRequest> sent = UnpackRecord<QuestNextFloorRequest>(AsBytes(asked.front().body));
    ASSERT_TRUE(sent);
    EXPECT_EQ(std::vector<uint64_t>(sent->ReservedQuestEventIds.begin(), sent->ReservedQuestEventIds.end()),
              std::vector<uint64_t>{next});
}

// Interactions are handed over once: those sent with a floor change must be gone by the time of
// the clear, or the server would be told of the same treasure twice.
TEST_F(QuestManagerServerTest, ATakenBoxAndPickUpGoOnceWithTheNextRequestAndNotAgainWithTheClear) {
    Play(QUEST_A, 1);
    quest->StartQuest(QUEST_B, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    quest->OnInGameStart();
    constexpr uint64_t BOX = 501;
    constexpr uint64_t PICK_UP = 502;
    quest->OnDropItemGimmick(BOX, {GeneralItemModel::Create(GeneralItemType::Money, 2, 5)});
    quest->OnDropItemGimmick(PICK_UP, {GeneralItemModel::Create(GeneralItemType::Material, 1, 1)});

    const auto next = quest->ProceedNextQuestFloor(nullptr);
    ASSERT_TRUE(RunUntilInRealTime([&] { return next->Completed(); }));
    ASSERT_TRUE(next->Succeeded());
    // The quest moves to floor 2 with the server's own answer before it is cleared, as in play.
    quest->StartQuestNextFloor(next->GetValue()->QuestCurrentFloor, next->GetValue()->QuestProgress);
    const RoutineHandle clearing = quest->StartRoutine(quest->ExecuteQuestClear([](bool) {}, 0));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !clearing.IsRunning(); }));

    // Picks out the ids of obtained treasures and keeps their order, so other kinds of interaction
    // cannot disturb the comparison.
    const auto treasures = [](const auto& interactions) {
        std::vector<uint64_t> ids;
        for (const auto& interaction : interactions)
            if (interaction->Type == QuestInGameInteractionType::ObtainTreasure)
                ids.push_back(interaction->Id);
        return ids;
    };
    const auto nextAsked = server.Requests("/api/quest/next-floor");
    const auto clearAsked = server.Requests("/api/quest/clear");
    ASSERT_EQ(nextAsked.size(), 1u);
    ASSERT_EQ(clearAsked.size(), 2u) << "the first quest's and this one's";
    const auto nextSent = UnpackRecord<QuestNextFloorRequest>(AsBytes(nextAsked.front().body));
    // The last clear is this quest's; the first was sent by Play for quest A.
    const auto clearSent = UnpackRecord<QuestClearRequest>(AsBytes(clearAsked.back().body));
    ASSERT_TRUE(nextSent && clearSent);
    EXPECT_EQ(treasures(nextSent->Interactions), (std::vector{BOX, PICK_UP}));
    EXPECT_TRUE(treasures(clearSent->Interactions).empty()) << "each was sent once";
}

/// A party of three in the field.
struct QuestClearRequestTest : QuestManagerServerTest {
    QuestClearRequestTest() {
        // The clear's log is built from the party, so these tests need characters and units, which
        // the other server tests do without.
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        for (int32_t number = 1; number <= 3; ++number) {
            const Handle<Character> player = SceneObject::Create("Player")->AddComponent<Character>();
            player->InitFields();
            // Each character gets its fields and parameter before it joins the manager and a unit.
            // The units are named unit-1 to unit-3, which the log is checked against.
            player->SetParameter(nullptr, Make<PlayerParameter>(), nullptr);
            characters->Add(player);
            const auto unit = Make<UserPartyUnitModel>();
            unit->UserPartyUnitId = "unit-" + std::to_string(number);
            characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(number, unit, player, nullptr, nullptr));
        }
        // Asks the unit set who leads instead of assuming that it is the first unit added.
        lead = characters->PlayerUnitSet()->Current()->UserPartyUnit->UserPartyUnitId;
    }

    std::string lead;
};

TEST_F(QuestClearRequestTest, TheClearSendsADefeatPerEnemyAndALogOfThePlayTimeAndOfEachUnit) {
    quest->StartQuest(QUEST_A, {}, false, false);
    ASSERT_TRUE(RunUntilInRealTime([&] { return quest->IsQuestStart(); }));
    quest->OnInGameStart();
    // Four seconds of play, checked below as 3 to 5, which leaves a second either way for rounding
    // and for frames run while waiting.
    RunSeconds(4);
    std::vector<uint64_t> enemies;
    for (const auto& group : quest->QuestFloor()->MapEnemyGroups)
        for (const auto& point : group->MapEnemyPopPoints)
            for (const auto& unit : point->EnemyUnits) {
                quest->AddGetItemList(QuestInGameInteractionType::DefeatEnemy, unit->MapEnemyId,
                                      unit->DefeatDropItems.front()->Contents);
                // Map enemy ids are signed here but are compared with the unsigned interaction
                // ids, hence the cast.
                enemies.push_back(static_cast<uint64_t>(unit->MapEnemyId));
            }
    ASSERT_EQ(enemies.size(), 3u);
    const RoutineHandle clearing = quest->StartRoutine(quest->ExecuteQuestClear([](bool) {}, 0));
    ASSERT_TRUE(RunUntilInRealTime([&] { return !clearing.IsRunning(); }));

    const auto asked = server.Requests("/api/quest/clear");
    ASSERT_EQ(asked.size(), 1u);
    const Ptr<QuestClearRequest> request = UnpackRecord<QuestClearRequest>(AsBytes(asked.front().body));
    ASSERT_TRUE(request);
    std::vector<uint64_t> defeated;
    for (const auto& interaction : request->Interactions) {
        EXPECT_EQ(interaction->Type, QuestInGameInteractionType::DefeatEnemy);
        defeated.push_back(interaction->Id);
    }
    // Compared as lists, so the defeats must also arrive in the order they were reported, with
    // none doubled.
    EXPECT_EQ(defeated, enemies) << "one defeat per enemy, by its map enemy id";
    ASSERT_TRUE(request->Log);
    EXPECT_GE(request->Log->ClearTime, 3) << "the floor's play time in seconds";
    EXPECT_LE(request->Log->ClearTime, 5);
    ASSERT_EQ(request->Log->Characters.size(), 3u) << "one log per unit";
    // A set, since the order of the units in the log does not matter; with the size of 3 checked
    // above, a repeated unit would still be noticed. The current units go into a list, so a second
    // one marked as current would show.
    std::set<std::string> units;
    std::vector<std::string> current;
    for (const auto& character : request->Log->Characters) {
        units.insert(character->UserPartyUnitId);
        if (character->IsCurrent)
            current.push_back(character->UserPartyUnitId);
    }
    EXPECT_EQ(units, (std::set<std::string>{"unit-1", "unit-2", "unit-3"}));
    EXPECT_EQ(current, std::vector<std::string>{lead}) << "only the unit in the lead is current";
}

} // namespace
} // namespace Velk
