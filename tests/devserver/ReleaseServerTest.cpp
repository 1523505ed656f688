#include "devserver/Releases.h"
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <map>

using namespace DevServer;

namespace {

constexpr int QUEST_A = 100200001;
constexpr int QUEST_B = 100200002;
constexpr int QUEST_C = 100200003;
/// Group 1001's Important quest, open once A, B and C are cleared.
constexpr int QUEST_D = 100200004;
constexpr int GROUP_1002_IMPORTANT = 100500002;
constexpr int GROUP_1003_IMPORTANT = 100500012;
constexpr int PROLOGUE_STAGE = 100590001;
constexpr int FREE_WALK = 100300001;

// Flags and tutorials of the rules.
constexpr int CLEAR_PROLOGUE = 7;
constexpr int HOME_MENU = 40;
constexpr int PASSIVE_SKILL_TRAINING = 43;
constexpr int FREE_WALK_QUEST_BOOST = 47;
/// The free walk's own release, which its world map and quest lists wait for.
constexpr int FREE_WALK_RELEASE = 28;
constexpr int QUEST_ACCEPTANCE = 14;
constexpr int RANKING_QUEST = 62;
/// The ability change's tutorial, which group 1002 makes pending.
constexpr int PASSIVE_SKILL_GACHA_TUTORIAL = 46;
/// The party editing's tutorial, which group 1001 makes pending.
constexpr int PARTY_EDIT_TUTORIAL = 54;
/// The recommended training's tutorial, which group 1003 makes pending.
constexpr int AUTO_TRAINING_TUTORIAL = 61;
/// The tutorial on quests locked behind a mount monster, which group 1003 makes pending.
constexpr int MONSTER_INDEX_TUTORIAL = 63;
/// The special child's staged breeding, which group 1003 makes pending.
constexpr int BREED_DIVIRAV_TUTORIAL = 69;
/// The breeder missions' tutorials, which group 1001 makes pending.
const std::vector<int> BREEDER_MISSION_TUTORIALS = {56, 66, 67};

const std::vector<int> GROUP_1001_FLAGS = {21, 28, 41, 52, 53, 56};
const std::vector<int> GROUP_1002_FLAGS = {8, 10, 44, 48, 51, 54};
const std::vector<int> GROUP_1003_FLAGS = {49, 50, 55, 58};

std::vector<int> With(std::vector<int> types, std::initializer_list<int> more) {
    types.insert(types.end(), more);
    std::ranges::sort(types);
    return types;
}

/// One player's account on the game service, in a state.
struct ReleaseServerTest : Testing::ServiceTest {
    void RegisterIn(const std::string& state) {
        Start();
        service->SetStartState(state);
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    Json Call(const std::string& path, const Json& body = Json::object()) {
        return ServiceTest::Call("POST", path, body);
    }

    /// Enters the quest, walks on to its last floor and clears it there.
    Json Clear(int questId) {
        const int floors = Call("/api/quest/enter", {{"questId", questId}}).at("questStage").value("floorCount", 1);
        for (int floor = 1; floor < floors; ++floor)
            Call("/api/quest/next-floor");
        return Call("/api/quest/clear", {{"interactions", Json::array()}, {"questClearOption", Json::object()}});
    }

    std::string userId;
};

std::vector<int> TypesOf(const Json& flags) {
    std::vector<int> types;
    for (const Json& flag : flags)
        types.push_back(flag.at("type"));
    std::ranges::sort(types);
    return types;
}

std::vector<int> Sorted(const Json& numbers) {
    std::vector<int> sorted = numbers.get<std::vector<int>>();
    std::ranges::sort(sorted);
    return sorted;
}

/// Rules of two flags: group 1 sets Party and makes Farm pending once `entered` holds it; completing Farm sets Sell,
/// which falls back to group 1 while Farm is not pending.
ReleaseRules RulesOfAGroup(const Json& entered) {
    const Json file = {
        {"userFlagTypes", {{"Party", 21}, {"Sell", 41}}},
        {"tutorialTypes", {{"Farm", 25}}},
        {"tutorials", entered},
        {"events", {{{"on", {{"rankGroupCleared", 1}}}, {"sets", {"Party"}}, {"makesPending", {"Farm"}}}}},
        {"completions", {{{"tutorial", "Farm"}, {"sets", {"Sell"}}, {"elseOn", {{"rankGroupCleared", 1}}}}}},
    };
    return ReleaseRules(file, {}, {1});
}

Json AccountPending(const Json& tutorials) {
    return {
        {"userId", "u1"},
        {"data", {{"userDataSet", {{"userFlags", Json::array()}, {"userCurrentQuest", {{"ranks", Json::array()}}}}}}},
        {"tutorials", tutorials}};
}

// A flag that completing a tutorial sets comes at its event only while the tutorial is not pending once the event has
// made its own tutorials pending: the event that makes it pending holds the flag back for the completion, which then
// sets it alone; a completion sent again sets nothing more.
TEST(Releases, AFlagOnCompletingATutorialFallsBackToItsEventWhileTheTutorialIsNotPending) {
    struct Row {
        const char* name;
        Json entered;
        Json pendingBefore;
        std::vector<int> atEvent;
        std::vector<int> pendingAfter;
        std::vector<int> atCompletion;
    };
    const Row rows[] = {
        {"made pending by the event", {{"Farm", Json::object()}}, Json::array(), {21}, {25}, {41}},
        {"not in the file", Json::object(), Json::array(), {21, 41}, {}, {}},
        {"pending from the start", {{"Farm", Json::object()}}, {25}, {21}, {25}, {41}},
    };
    for (const Row& row : rows) {
        const ReleaseRules rules = RulesOfAGroup(row.entered);
        Json account = AccountPending(row.pendingBefore);
        const Json event = {{"rankGroupCleared", 1}};
        EXPECT_EQ(TypesOf(ReleaseAt(account, rules, event)), row.atEvent) << row.name;
        EXPECT_EQ(Sorted(PendingTutorials(account)), row.pendingAfter) << row.name;
        EXPECT_EQ(TypesOf(CompleteTutorials(account, rules, {25})), row.atCompletion) << row.name;
        EXPECT_EQ(PendingTutorials(account), Json::array()) << row.name;

        EXPECT_EQ(CompleteTutorials(account, rules, {25}), Json::array()) << row.name << ", the completion again";
        EXPECT_EQ(account.at("data").at("userDataSet").at("userFlags").size(), 2u) << row.name << ": each flag once";
    }
}

// A completion of a tutorial that is not under way, as a forged request sends it ahead of the event that starts it,
// releases nothing, whether the rules track the tutorial or leave it to the client: what its end releases comes with
// the event or with the tutorial's own end.
TEST(Releases, ATutorialCompletedBeforeItStartsReleasesNothingAheadOfItsEvent) {
    for (const Json& entered : {Json{{"Farm", Json::object()}}, Json::object()}) {
        const ReleaseRules rules = RulesOfAGroup(entered);
        Json account = AccountPending(Json::array());
        EXPECT_EQ(CompleteTutorials(account, rules, {25}), Json::array()) << entered;
        EXPECT_EQ(account.at("data").at("userDataSet").at("userFlags"), Json::array()) << entered;
        const std::vector<int> atEvent = entered.empty() ? std::vector<int>{21, 41} : std::vector<int>{21};
        EXPECT_EQ(TypesOf(ReleaseAt(account, rules, {{"rankGroupCleared", 1}})), atEvent) << entered;
    }
}

// The same forgery against the service: a road account that ends the farm's release tutorial, and the tutorial of
// accepting quests, gets neither the training nor the home menu, and the training stays closed to it.
TEST_F(ReleaseServerTest, AForgedCompletionOfATutorialNotUnderWayOpensNothing) {
    RegisterIn("road");
    EXPECT_EQ(Call("/api/tutorial/complete", {{"tutorialTypes", {25, QUEST_ACCEPTANCE}}}).at("userFlags"),
              Json::array());
    const Answer training =
        Send("POST", "/api/passive-skill-training/train",
             {{"userMountMonsterId", userId + "-mount1"}, {"userCharacterId", userId + "-character"}});
    EXPECT_EQ(training.status, 422);
    EXPECT_EQ(Json::from_msgpack(training.body, true, false).value("message", ""), "This is not open to you yet.");
    for (const int flag : {HOME_MENU, PASSIVE_SKILL_TRAINING})
        EXPECT_FALSE(HasFlag(StoredAccount(userId), flag)) << flag;
}

// Each event of the rules, from the state before it: the clear answers the flag records it set and the whole pending
// list, and a replay of the same clear sets nothing, nor makes its tutorials pending again once they are done. A flag
// that completing a tutorial sets comes at the event while that tutorial is not pending: HomeMenu at group 1001 (its
// tutorial never pending here), PassiveSkillTraining at group 1002 (the farm's release tutorial, which sets it, not in
// the file), and with it the training's own tutorial, which that completion would make pending.
TEST_F(ReleaseServerTest, EachEventSetsItsRowOnceAndAnswersIt) {
    struct Row {
        std::string state;
        std::vector<int> before;
        int quest;
        std::vector<int> sets;
        std::vector<int> pending;
        /// A flag that the account is given first.
        int given = 0;
    };
    const Row rows[] = {
        {"prologue", {}, PROLOGUE_STAGE, {CLEAR_PROLOGUE}, {QUEST_ACCEPTANCE}},
        {"rank-up",
         {},
         QUEST_D,
         With(GROUP_1001_FLAGS, {HOME_MENU}),
         With(BREEDER_MISSION_TUTORIALS, {PARTY_EDIT_TUTORIAL})},
        {"rank-up",
         {QUEST_D},
         GROUP_1002_IMPORTANT,
         With(GROUP_1002_FLAGS, {PASSIVE_SKILL_TRAINING}),
         With(BREEDER_MISSION_TUTORIALS,
              {PASSIVE_SKILL_TRAINING, PASSIVE_SKILL_GACHA_TUTORIAL, PARTY_EDIT_TUTORIAL, RANKING_QUEST})},
        {"mid-game",
         {},
         GROUP_1003_IMPORTANT,
         GROUP_1003_FLAGS,
         {AUTO_TRAINING_TUTORIAL, RANKING_QUEST, MONSTER_INDEX_TUTORIAL, BREED_DIVIRAV_TUTORIAL}},
        {"road", {}, FREE_WALK, {FREE_WALK_QUEST_BOOST}, {}, FREE_WALK_RELEASE},
    };
    for (const Row& row : rows) {
        RegisterIn(row.state);
        if (row.given != 0)
            GiveFlag(userId, row.given);
        for (const int quest : row.before)
            Clear(quest);
        const Json first = Clear(row.quest);
        EXPECT_EQ(TypesOf(first.at("userFlags")), row.sets) << row.state << ", " << row.quest;
        EXPECT_EQ(Sorted(first.at("tutorialTypes")), row.pending) << row.state << ", " << row.quest;

        const Json again = Clear(row.quest);
        EXPECT_EQ(again.at("userFlags"), Json::array()) << row.state << ", " << row.quest << " again";
        EXPECT_EQ(Sorted(again.at("tutorialTypes")), row.pending) << row.state << ", " << row.quest << " again";

        const Json top = Call("/api/farm/top");
        EXPECT_EQ(Sorted(top.at("tutorialTypes")), row.pending) << row.state;
        for (const int type : row.sets)
            EXPECT_TRUE(std::ranges::count(TypesOf(top.at("userFlags")), type)) << row.state << ", flag " << type;

        // Once its tutorials are done, a replay makes none of them pending again.
        Call("/api/tutorial/complete", {{"tutorialTypes", row.pending}});
        const Json replayed = Clear(row.quest);
        EXPECT_EQ(replayed.at("userFlags"), Json::array()) << row.state << ", " << row.quest << " after the tutorials";
        EXPECT_EQ(replayed.at("tutorialTypes"), Json::array())
            << row.state << ", " << row.quest << " after the tutorials";
    }
}

// A group's Important quest moves the rank on to the next group; group 1003's opens the hard difficulty's first.
TEST_F(ReleaseServerTest, AGroupsClearMovesTheRankOn) {
    RegisterIn("rank-up");
    const Json cleared = Clear(QUEST_D);
    const Json ranks = cleared.at("questResult").at("userCurrentQuest").at("ranks");
    ASSERT_EQ(ranks.size(), 1u);
    EXPECT_EQ(ranks[0].at("rank"), 2);
    EXPECT_EQ(ranks[0].at("currentRankQuestGroupId"), 1002);
    EXPECT_EQ(Call("/api/rank-quest/list").at("quests").size(), 2u);

    RegisterIn("mid-game");
    const Json hard = Clear(GROUP_1003_IMPORTANT).at("questResult").at("userCurrentQuest").at("ranks");
    EXPECT_EQ(hard, Json::parse(R"([{"difficulty": 1, "rank": 4, "currentRankQuestGroupId": 1004},
                                    {"difficulty": 2, "rank": 1, "currentRankQuestGroupId": 2001}])"));
    EXPECT_EQ(Call("/api/rank-quest/change-difficulty", {{"difficulty", 2}}).at("maxRank"), 1);
}

// The rank that a group's clear reaches and the group it opens wait for their performances under content flags of
// the difficulty whose value is the new rank: the clear answers them, the home and the quest top list them, the quest
// top with the highest rank, and each one's sighting takes it away.
TEST_F(ReleaseServerTest, AReachedRankAndAnOpenedGroupAreMarkedUntilTheirPerformancesAreSeen) {
    constexpr int NORMAL_RANK_UP = 1;
    constexpr int NORMAL_GROUP_OPENED = 3;
    RegisterIn("rank-up");
    const Json rankedUp = Json::parse(R"({"type": 1, "value": 2})");
    const Json opened = Json::parse(R"({"type": 3, "value": 2})");
    const Json stamped = Json::parse(R"({"type": 5, "value": 1})");
    const Json all = Json::array({rankedUp, opened, stamped});
    EXPECT_EQ(Clear(QUEST_D).at("questResult").at("userGameContentFlags"), all);
    EXPECT_EQ(Call("/api/farm/top").at("userGameContentFlags"), all) << "the home plays the rank-up and the stamp";
    const Json top = Call("/api/quest/top");
    EXPECT_EQ(top.at("userGameContentFlags"), all);
    EXPECT_EQ(top.at("maxRank"), 4) << "the highest rank of Normal, not the player's";
    EXPECT_TRUE(Clear(QUEST_D).at("questResult").at("userGameContentFlags").empty()) << "a replay opens nothing";
    Call("/api/rank-quest/stamp-check");
    EXPECT_EQ(Call("/api/quest/top").at("userGameContentFlags"), Json::array({rankedUp, opened}));
    Call("/api/rank-quest/check-rank-up-performance", {{"type", NORMAL_RANK_UP}, {"value", 2}});
    EXPECT_EQ(Call("/api/farm/top").at("userGameContentFlags"), Json::array({opened}));

    Call("/api/rank-quest/check-new-quest-group", {{"type", NORMAL_GROUP_OPENED}, {"value", 1}});
    EXPECT_EQ(Call("/api/quest/top").at("userGameContentFlags"), Json::array({opened}))
        << "another rank's sighting keeps it";
    Call("/api/rank-quest/check-new-quest-group", {{"type", NORMAL_GROUP_OPENED}, {"value", 2}});
    EXPECT_TRUE(Call("/api/quest/top").at("userGameContentFlags").empty());
}

// A rank group that its rank opens is new until one of its quests is set out on, and complete once all are cleared.
TEST_F(ReleaseServerTest, AnOpenedRankGroupIsNewUntilOneOfItsQuestsIsSetOutOn) {
    constexpr int NEW = 1;
    constexpr int COMPLETE = 2;
    constexpr int NONE = 0;
    RegisterIn("rank-up");
    Clear(QUEST_D);
    const auto badges = [this] {
        std::map<int, int> byGroup;
        const Json top = Call("/api/quest/top");
        for (const Json& group : top.at("rankQuestGroups"))
            byGroup[group.at("questGroupId")] = group.at("badge");
        return byGroup;
    };
    EXPECT_EQ(badges().at(1001), COMPLETE);
    EXPECT_EQ(badges().at(1002), NEW) << "rank 2 has just opened";
    EXPECT_EQ(badges().at(1003), NONE) << "a rank still closed is not new";
    Call("/api/quest/enter", {{"questId", 100500001}});
    Call("/api/quest/retire", Json::object());
    EXPECT_EQ(badges().at(1002), NONE);
}

// An Important quest that a clear opens, by its own conditions or with its group, is sent once as just opened, by the
// first rank list of its group; an Important quest that was open already is not.
TEST_F(ReleaseServerTest, AnImportantQuestThatAClearOpensIsShownOnceAsJustOpened) {
    constexpr int JUST_OPENED = 4;
    constexpr int NEW = 5;
    const auto stateIn = [](const Json& list, int questId) {
        for (const Json& quest : list.at("quests"))
            if (quest.at("questId") == questId)
                return quest.at("state").get<int>();
        return 0;
    };
    RegisterIn("road");
    Clear(QUEST_A);
    Clear(QUEST_B);
    EXPECT_NE(stateIn(Call("/api/rank-quest/list"), QUEST_D), JUST_OPENED) << "D is still locked";
    Clear(QUEST_C);
    EXPECT_EQ(stateIn(Call("/api/rank-quest/list"), QUEST_D), JUST_OPENED) << "C's clear opened D";
    EXPECT_EQ(stateIn(Call("/api/rank-quest/list"), QUEST_D), NEW) << "shown once";

    RegisterIn("rank-up");
    EXPECT_EQ(stateIn(Call("/api/rank-quest/list"), QUEST_D), NEW) << "open before any clear";
    Clear(QUEST_D);
    Clear(QUEST_D);
    const Json group1002 = Call("/api/rank-quest/list", {{"questGroupId", 1002}});
    EXPECT_EQ(stateIn(group1002, GROUP_1002_IMPORTANT), JUST_OPENED) << "opened with its group";
    EXPECT_EQ(stateIn(group1002, 100500001), NEW) << "only the Important quest is announced";
    EXPECT_EQ(stateIn(Call("/api/rank-quest/list", {{"questGroupId", 1002}}), GROUP_1002_IMPORTANT), NEW);
}

// The first free-walk clear opens a dungeon of the same place, which the place's quests left out until then; its list
// shows it just opened once, then as new.
TEST_F(ReleaseServerTest, TheFirstFreeWalkClearOpensAKeptBackQuestThatItsPlaceShowsOnceAsJustOpened) {
    constexpr int HOLLOW_ROUNDS = 100300021;
    constexpr int JUST_OPENED = 4;
    constexpr int NEW = 5;
    const auto stateIn = [this](int questId) {
        const Json list = Call("/api/free-walk-quest/list", {{"mapGroupId", 1}});
        for (const Json& quest : list.at("freeWalkQuests"))
            if (quest.at("questId") == questId)
                return quest.at("state").get<int>();
        return 0;
    };
    RegisterIn("road");
    GiveFlag(userId, FREE_WALK_RELEASE);
    EXPECT_EQ(stateIn(FREE_WALK), NEW);
    EXPECT_EQ(stateIn(HOLLOW_ROUNDS), 0) << "kept back";
    Clear(FREE_WALK);
    EXPECT_EQ(stateIn(HOLLOW_ROUNDS), JUST_OPENED);
    EXPECT_EQ(stateIn(HOLLOW_ROUNDS), NEW) << "shown once";
    EXPECT_EQ(stateIn(FREE_WALK), 7) << "cleared";
}

// A rank group's first clear presses the next stamp on the card, its icon the group's, and the stamp waits for its
// performance until that is checked; the card holds nine. The first rank's clear releases the card together with its
// first stamp: the header shows its button only from then on, and the server shows the card to no one before.
TEST_F(ReleaseServerTest, AGroupsFirstClearEarnsAStampThatWaitsForItsPerformance) {
    RegisterIn("rank-up");
    // The card as the list gives it, without the badges that ride on every answer.
    const auto stampList = [&] {
        Json list = ServiceTest::Call("GET", "/api/rank-quest/stamp-list", Json::object());
        list.erase("commonResource");
        return list;
    };
    EXPECT_EQ(Send("GET", "/api/rank-quest/stamp-list").status, 422) << "not released before the first rank's clear";
    Clear(QUEST_D);
    const Json card = Json::parse(R"({"stamps": [{"no": 1, "iconId": 2}], "performanceStampNo": 1})");
    EXPECT_EQ(stampList(), card);
    Clear(QUEST_D);
    EXPECT_EQ(stampList(), card) << "a replay earns none";
    Call("/api/rank-quest/stamp-check");
    EXPECT_EQ(stampList().at("performanceStampNo"), 0);
}

// A character quest group lists what still locks it, each condition with its state, until all of them are met; its
// quests are refused until then.
TEST_F(ReleaseServerTest, ACharacterQuestGroupOpensOnceItsCharactersAreHadAndItsQuestsCleared) {
    RegisterIn("veteran");
    const Json top = ServiceTest::Call("GET", "/api/character-quest/top", Json::object());
    const Json& containers = top.at("characterQuestGroupContainers");
    ASSERT_EQ(containers.size(), 4u) << "every tab, in order";
    const auto group = [&](int id) {
        for (const Json& container : containers)
            for (const Json& each : container.at("characterQuestGroups"))
                if (each.at("questGroupId") == id)
                    return each;
        return Json();
    };
    EXPECT_TRUE(group(6101).at("triggerGroups").empty()) << "Arin is had";
    EXPECT_EQ(group(6101).at("badge"), 2);
    const Json ilse = group(6105);
    ASSERT_EQ(ilse.at("triggerGroups").size(), 1u);
    EXPECT_EQ(ilse.at("triggerGroups")[0].at("triggers")[0].at("isFired"), false);
    EXPECT_EQ(ilse.at("badge"), 0);
    const Json keep = group(6002).at("triggerGroups");
    ASSERT_EQ(keep.size(), 2u);
    EXPECT_EQ(keep[0].at("triggers")[0].at("isFired"), false) << "the rank 4 quest is not cleared";
    EXPECT_FALSE(keep[0].at("triggers")[0].contains("questId")) << "the server's own note stays home";

    EXPECT_EQ(Call("/api/character-quest/list", {{"questGroupId", 6101}}).at("quests").size(), 1u);
    EXPECT_NE(Send("POST", "/api/character-quest/list", {{"questGroupId", 6105}}).status, 200) << "Ilse is not had";
}

// Completing a tutorial takes it off the pending list and answers only what that completion set: the first time
// HomeMenu, then nothing. While it was pending, group 1001's clear held HomeMenu back for it, and made the breeder
// missions' and the party editing's tutorials pending after it; the claiming one of the missions is not answered while
// the new player has no mission to claim.
TEST_F(ReleaseServerTest, ACompletionAnswersOnlyWhatItSet) {
    RegisterIn("new-player");
    EXPECT_EQ(Call("/api/farm/top").at("tutorialTypes"), Json::array({QUEST_ACCEPTANCE}));
    for (const int quest : {QUEST_A, QUEST_B, QUEST_C})
        Clear(quest);
    const Json group = Clear(QUEST_D);
    EXPECT_EQ(TypesOf(group.at("userFlags")), GROUP_1001_FLAGS);
    EXPECT_EQ(group.at("tutorialTypes"), Json::array({QUEST_ACCEPTANCE, 56, 67, PARTY_EDIT_TUTORIAL}));

    const Json completed = Call("/api/tutorial/complete", {{"tutorialTypes", {QUEST_ACCEPTANCE}}});
    EXPECT_EQ(TypesOf(completed.at("userFlags")), std::vector<int>{HOME_MENU});
    EXPECT_EQ(Call("/api/farm/top").at("tutorialTypes"), Json::array({56, 67, PARTY_EDIT_TUTORIAL}));
    EXPECT_EQ(Call("/api/tutorial/complete", {{"tutorialTypes", {QUEST_ACCEPTANCE}}}).at("userFlags"), Json::array());
    EXPECT_EQ(Call("/api/tutorial/complete", {{"tutorialTypes", {RANKING_QUEST}}}).at("userFlags"), Json::array());
    EXPECT_EQ(Send("POST", "/api/tutorial/complete", {{"tutorialTypes", "all"}}).status, 422);
}

// An account of an older server, which knows nothing of pending tutorials, has none, and a clear answers so.
TEST_F(ReleaseServerTest, AnOlderAccountHasNoTutorialsPending) {
    RegisterIn("road");
    service.reset();
    {
        Store store(directory / "server.sqlite");
        auto [userId, account] = *store.ReadAccounts().begin();
        account.erase("tutorials");
        account.erase("quests");
        store.WriteAccount(userId, account);
    }
    Start();
    EXPECT_EQ(Call("/api/farm/top").at("tutorialTypes"), Json::array());
    EXPECT_EQ(Clear(QUEST_A).at("tutorialTypes"), Json::array());
}

// Beside its flags a completion answers the breeding grade it opens, none for most, and the parties as they stand.
TEST_F(ReleaseServerTest, ACompletionAnswersTheGradeItOpensAndTheParties) {
    RegisterIn("new-player");
    const Json completed = Call("/api/tutorial/complete", {{"tutorialTypes", {QUEST_ACCEPTANCE}}});
    EXPECT_EQ(completed.at("maxBreedingGrade"), 0);
    EXPECT_TRUE(completed.at("userPartyDataSet").contains("userParties"));
    EXPECT_EQ(completed.at("homeMotions"), Json::array());
    EXPECT_EQ(Call("/api/tutorial/complete", {{"tutorialTypes", {49}}}).at("maxBreedingGrade"), 3);
    EXPECT_EQ(Call("/api/tutorial/complete", {{"tutorialTypes", {50}}}).at("maxBreedingGrade"), 4);
}

} // namespace

// The client ends the claiming tutorial without telling the server, so the first claim is what completes it there: the
// breeder missions' tutorials pending, a claim leaves the two others, and a failed claim changes nothing.
TEST_F(ReleaseServerTest, AClaimCompletesTheClaimingTutorial) {
    RegisterIn("breeder-mission-tutorial");
    EXPECT_EQ(Sorted(Call("/api/farm/top").at("tutorialTypes")), (std::vector<int>{56, 66, 67}));

    EXPECT_NE(Send("POST", "/api/breeder-mission/receive", {{"breederMissionId", 103}}).status, 200);
    EXPECT_EQ(Sorted(Call("/api/farm/top").at("tutorialTypes")), (std::vector<int>{56, 66, 67}));

    const Json claimed = Call("/api/breeder-mission/receive", {{"breederMissionId", 101}});
    EXPECT_EQ(claimed.at("receivedRewards").size(), 1u) << claimed;
    EXPECT_EQ(Sorted(Call("/api/farm/top").at("tutorialTypes")), (std::vector<int>{56, 67}));
}

// The claiming tutorial's guide begins on the mission list and waits there for a claim: with no mission finished, the
// home and a quest's clear leave it out of the pending list they answer, so that nothing waits unseen at home, and
// the account keeps it for the first mission that waits for its claim.
TEST_F(ReleaseServerTest, TheClaimingTutorialIsAnsweredOnlyWhileAMissionWaitsForItsClaim) {
    RegisterIn("breeder-mission-tutorial-unfinished");
    EXPECT_EQ(Sorted(Call("/api/farm/top").at("tutorialTypes")), (std::vector<int>{56, 67}));
    EXPECT_EQ(Sorted(Clear(QUEST_A).at("tutorialTypes")), (std::vector<int>{56, 67}));
    EXPECT_NE(Send("POST", "/api/breeder-mission/receive", {{"breederMissionId", 1}}).status, 200)
        << "nothing to claim";
    // With a mission to claim it is answered (AClaimCompletesTheClaimingTutorial).
}
