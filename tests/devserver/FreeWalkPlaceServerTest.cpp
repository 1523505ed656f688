/*
 * Drives the free-walk quest calls of the development server as a client would, and checks what
 * each answer says and what the account then holds. The fixture registers one veteran account; its
 * helpers build requests, pick a quest out of a list, and read the stored account back from the
 * database file. The tests share one pattern: send requests that must be refused, see that the
 * points are untouched, then send the right one and see one charge. Prices reach the server as the
 * client's claim, so a refusal shows that the server compares them with its own.
 */
#include <algorithm>

#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

namespace {

using DevServer::Json;

// Stands for a quest that can be entered from the start, while the next one has to be opened with
// points first.
constexpr int FIELD_QUEST = 100300001;
constexpr int WAITING_QUEST = 100300011;
/// What the samples ask: opening the waiting quest, and each boost kind by the minute.
constexpr int OPEN_PRICE = 100;
// What a fresh veteran account owns. The prices below are picked around it: 100 and 150 can be
// paid, 720 cannot.
constexpr int START_POINTS = 500;
/// The sample durations by id: 30, 10 and 60 minutes.
constexpr int THIRTY_MINUTES = 1;

// The start state has to be set before Register, because the account is expected to begin with the
// veteran's points and quests.
struct FreeWalkPlaceServerTest : Testing::ServiceTest {
    FreeWalkPlaceServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register()["data"]["userDataSet"]["userAttribute"].value("userId", "");
    }

    // Opens the database file anew at each call, so the checks see what was stored and not just
    // what an answer claimed.
    Json Account() const { return DevServer::Store(directory / "server.sqlite").ReadAccounts().at(userId); }
    // The fallback of -1 keeps a missing field apart from a purse that is really empty.
    int Points() const { return Account()["data"]["userDataSet"]["userAttribute"].value("freeWalkPoint", -1); }
    // The body is decoded only when the status is not 200, so a successful answer is never parsed
    // here.
    static bool IsNotice(const DevServer::Answer& answer) {
        return answer.status != 200 && Json::from_msgpack(answer.body).value("type", -1) ==
                                           static_cast<int>(DevServer::ErrorType::Notification);
    }

    // Asks the server afresh, so it gives the quest's state at that moment. A quest that is not
    // listed comes back as a null value, on which value() throws, so the test fails rather than
    // passes by a default.
    Json QuestOf(int groupId, int questId) {
        const Json list = Call("POST", "/api/free-walk-quest/list", {{"mapGroupId", groupId}});
        for (const Json& quest : list["freeWalkQuests"])
            if (quest.value("questId", 0) == questId)
                return quest;
        return nullptr;
    }

    DevServer::Answer Enter(int questId, const Json& option) {
        return Send("POST", "/api/quest/enter", {{"questId", questId}, {"questEnterOption", option}});
    }

    // The total is the caller's and is not worked out here, which lets a test send a wrong one.
    static Json Boost(Json types, int total) {
        return {{"timeId", THIRTY_MINUTES}, {"types", std::move(types)}, {"requiredTotalFreeWalkPoint", total}};
    }

    std::string userId;
};

TEST_F(FreeWalkPlaceServerTest, APlaceIsAnnouncedAsJustOpenedOnlyTheFirstTime) {
    // A group that is not in the answer gives null, which differs from the empty array of a group
    // with nothing to announce.
    const auto named = [](const Json& top, int groupId) {
        for (const Json& group : top["freeWalkQuestGroups"])
            if (group.value("mapGroupId", 0) == groupId)
                return group.value("justOpenedQuestNames", Json::array());
        return Json();
    };
    // This request itself uses up the announcement, so its answer is kept and all three checks on
    // it read the copy.
    const Json first = Call("POST", "/api/free-walk-quest/top");
    EXPECT_EQ(named(first, 1), Json::array()) << "open from the start";
    EXPECT_EQ(named(first, 2).size(), 1u) << "the place's quest is named as it opens";
    EXPECT_EQ(first["freeWalkQuestBoostTimes"].size(), 3u);
    EXPECT_EQ(named(Call("POST", "/api/free-walk-quest/top"), 2), Json::array()) << "announced once";
}

TEST_F(FreeWalkPlaceServerTest, OpeningAWaitingQuestChargesTheServersPriceOnceAndRefusesWhatDiffers) {
    const Json waiting = QuestOf(2, WAITING_QUEST);
    ASSERT_EQ(waiting.value("state", 0), 3) << "WaitingDirectOpen";
    ASSERT_EQ(waiting["cost"], (Json{{"type", 1}, {"freeWalkPoint", OPEN_PRICE}}));

    struct Refused {
        Json body;
        const char* why;
    };
    // Each row is wrong in one respect only: 99 instead of 100, a quest that is already open, and
    // an id that no quest has.
    const Refused refusals[] = {
        {{{"questId", WAITING_QUEST}, {"requiredFreeWalkPoint", OPEN_PRICE - 1}}, "a price that is not the server's"},
        {{{"questId", FIELD_QUEST}, {"requiredFreeWalkPoint", 0}}, "a quest that does not wait"},
        {{{"questId", 123}, {"requiredFreeWalkPoint", OPEN_PRICE}}, "no such quest"},
    };
    for (const Refused& each : refusals) {
        EXPECT_TRUE(IsNotice(Send("POST", "/api/free-walk-quest/open", each.body))) << each.why;
        EXPECT_EQ(Points(), START_POINTS) << each.why << " changes nothing";
    }
    EXPECT_EQ(QuestOf(2, WAITING_QUEST).value("state", 0), 3);

    const Json opened =
        Call("POST", "/api/free-walk-quest/open", {{"questId", WAITING_QUEST}, {"requiredFreeWalkPoint", OPEN_PRICE}});
    EXPECT_EQ(opened["userAttribute"].value("freeWalkPoint", -1), START_POINTS - OPEN_PRICE);
    // Fetched again, since the earlier copy still shows the waiting state.
    const Json now = QuestOf(2, WAITING_QUEST);
    EXPECT_EQ(now.value("state", 0), 5) << "open, not yet played";
    EXPECT_FALSE(now.contains("cost"));
    EXPECT_TRUE(IsNotice(
        Send("POST", "/api/free-walk-quest/open", {{"questId", WAITING_QUEST}, {"requiredFreeWalkPoint", OPEN_PRICE}})))
        << "opened once";
    EXPECT_EQ(Points(), START_POINTS - OPEN_PRICE);
}

TEST_F(FreeWalkPlaceServerTest, AShortPurseRefusesTheEntryAndChangesNothing) {
    // Every kind the field offers for an hour.
    const Json all = {{"timeId", 3}, {"types", {1, 2, 5, 6}}, {"requiredTotalFreeWalkPoint", (2 + 3 + 3 + 4) * 60}};
    // The four kinds cost 2 + 3 + 3 + 4 = 12 points a minute, so the total sent is the right one
    // and only the purse can be the reason for refusal.
    ASSERT_TRUE(IsNotice(Enter(FIELD_QUEST, {{"freeWalkQuestBoost", all}})))
        << "720 points are more than the 500 owned";
    EXPECT_EQ(Points(), START_POINTS);
    EXPECT_FALSE(Account()["quests"]["session"].is_object()) << "no quest entered";
}

TEST_F(FreeWalkPlaceServerTest, AnEntryWithABoostIsChargedOnceByTheServersPricesAndItsBoostRuns) {
    struct Refused {
        Json option;
        const char* why;
    };
    // Kinds 1 and 5 cost (2 + 3) * 30 = 150 for half an hour, so 149 misses by one point. The
    // second row prices kind 1 alone, as kind 4 has no price for this quest.
    const Refused refusals[] = {
        {{{"freeWalkQuestBoost", Boost({1, 5}, 149)}}, "a total that is not the server's"},
        {{{"freeWalkQuestBoost", Boost({1, 4}, 2 * 30)}}, "a kind that the quest lacks"},
        {{{"freeWalkQuestBoost", {{"timeId", 9}, {"types", {1}}, {"requiredTotalFreeWalkPoint", 0}}}},
         "a duration not on offer"},
        {{{"requiredEnterFreeWalkPoint", 10}}, "an entry price the quest does not ask"},
    };
    for (const Refused& each : refusals) {
        EXPECT_TRUE(IsNotice(Enter(FIELD_QUEST, each.option))) << each.why;
        EXPECT_EQ(Points(), START_POINTS) << each.why << " changes nothing";
    }
    EXPECT_TRUE(IsNotice(Enter(WAITING_QUEST, Json::object()))) << "a quest still waiting to be opened";

    // 5 points a minute for 30 minutes make 150, which leaves 350 of the 500.
    const int price = (2 + 3) * 30;
    const DevServer::Answer entered = Enter(FIELD_QUEST, {{"freeWalkQuestBoost", Boost({1, 5}, price)}});
    ASSERT_EQ(entered.status, 200);
    const Json answer = Json::from_msgpack(entered.body);
    const Json& stage = answer["questStage"]["freeWalkQuestStage"];
    EXPECT_EQ(stage.value("boostTime", 0), 30);
    EXPECT_EQ(stage.value("boostTypes", Json()), (Json{1, 5}));
    EXPECT_TRUE(stage.value("isBoostStartReady", false));
    EXPECT_EQ(answer["questOtherData"]["userAttribute"].value("freeWalkPoint", -1), START_POINTS - price);

    // The boost does not run from the entry on: it is reported as ready, and this call sets its
    // end.
    const std::int64_t expires = Call("POST", "/api/free-walk-quest/start-boost").value("boostExpireAt", 0);
    EXPECT_GT(expires, 0);
    EXPECT_EQ(Call("POST", "/api/free-walk-quest/start-boost").value("boostExpireAt", 0), expires)
        << "a running boost keeps its end";
    // The same request as before, price included, must succeed without taking another 150 points.
    EXPECT_EQ(Enter(FIELD_QUEST, {{"freeWalkQuestBoost", Boost({1, 5}, price)}}).status, 200)
        << "entering the running quest again answers it";
    EXPECT_EQ(Points(), START_POINTS - price) << "charged once";
}

TEST_F(FreeWalkPlaceServerTest, AFreeWalkClearGrantsPoints) {
    ASSERT_EQ(Enter(FIELD_QUEST, Json::object()).status, 200);
    const Json cleared = Call("POST", "/api/quest/clear");
    EXPECT_EQ(cleared["questReward"]["userGeneralItemDataSet"]["userAttribute"].value("freeWalkPoint", -1),
              START_POINTS + 30);
    EXPECT_EQ(Points(), START_POINTS + 30);
    const Json& rewards = cleared["questReward"]["otherRewards"];
    // Compares whole objects, so the entry must hold exactly these three members with these
    // values.
    EXPECT_NE(std::ranges::find(rewards, Json{{"type", 27}, {"id", 0}, {"count", 30}}), rewards.end())
        << "the result counts up the points granted: " << rewards.dump();
}

} // namespace
