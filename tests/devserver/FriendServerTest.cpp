/*
 * Checks the friend list, friend requests and player details of the development server against a
 * fixed cast of sample players. The fixture registers a veteran account that already stands in a
 * different relation to most of them, so each kind of request has someone it fits and someone it
 * does not. Changes are judged by asking the lists again, and refusals by comparing the stored
 * relations before and after. The detail tests look inside one answer and check that the ids in it
 * lead to records in the same answer.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <set>

using namespace DevServer;

namespace {

constexpr int NOTIFICATION = static_cast<int>(ErrorType::Notification);

/// A veteran: Mira and Sol are friends, Kael has sent a request, the player has sent one to Tove; Ren accepts a
/// request at once and Ilse has no relation.
struct FriendServerTest : Testing::ServiceTest {
    // The veteran state is what brings the relations described above, so it is set before the
    // account is registered.
    FriendServerTest() {
        Start();
        service->SetStartState("veteran");
        const Json attribute = Register().at("data").at("userDataSet").at("userAttribute");
        userId = attribute.at("userId");
        personalCode = attribute.value("personalCode", "");
    }

    // Keeps the order of the answer, which the comparisons with a vector check along with the ids.
    static std::vector<std::string> Names(const Json& list) {
        std::vector<std::string> names;
        for (const Json& record : list.at("friends"))
            names.push_back(record.value("userId", ""));
        return names;
    }
    // Taken from the database file, so a refused request that changed something would show even if
    // its answer did not tell. An account without relations gives an empty object.
    Json Relations() const {
        return Store(directory / "server.sqlite").ReadAccounts().at(userId).value("friends", Json::object());
    }
    // Gives 0 if the request was accepted, the type of the error if it was refused, and -1 if the
    // error carries no type. A test can thus tell an acceptance from a refusal of the wrong kind.
    int Refused(const std::string& path, const Json& body) {
        const Answer answer = Send("POST", path, body);
        if (answer.status == 200)
            return 0;
        return Json::from_msgpack(answer.body, true, false).value("type", -1);
    }

    std::string userId;
    std::string personalCode;
};

TEST_F(FriendServerTest, ListsEachRelationWithItsCountAndLimit) {
    const Json friends = Call("GET", "/api/friend/list");
    EXPECT_EQ(Names(friends), (std::vector<std::string>{"sample-mira", "sample-sol"}));
    EXPECT_EQ(friends.value("friendCount", 0), 2);
    EXPECT_EQ(friends.value("friendCountLimit", 0), 50);
    // Looks at the first friend only; a time above zero means that the friendship has a recorded
    // beginning.
    EXPECT_GT(friends.at("friends")[0].value("acceptedAt", std::int64_t{0}), 0);
    const Json sent = Call("GET", "/api/friend-request/sent-list");
    EXPECT_EQ(Names(sent), std::vector<std::string>{"sample-tove"});
    EXPECT_EQ(sent.value("sentCount", 0), 1);
    const Json received = Call("GET", "/api/friend-request/received-list");
    EXPECT_EQ(Names(received), std::vector<std::string>{"sample-kael"});
    EXPECT_EQ(received.value("receivedCountLimit", 0), 20);
}

// The player id is matched whole: a pattern or a fragment finds nobody, and the answer is empty, not an error.
TEST_F(FriendServerTest, FindsAPlayerByTheWholePlayerIdOnly) {
    const Json found = Call("GET", "/api/friend/detail?personalCode=100000005");
    EXPECT_EQ(found.at("friend").value("userId", ""), "sample-ren");
    // Status 1 is that of a player without any relation, and 3 below is that of one whose request
    // waits for the player's answer.
    EXPECT_EQ(found.value("friendStatus", 0), 1);
    EXPECT_EQ(Call("GET", "/api/friend/detail?toUserId=sample-kael").value("friendStatus", 0), 3);
    // The codes are URL-encoded: %25 is a percent sign, the wildcard of an SQL LIKE, and the third
    // decodes to 100000001' OR 1=1. The second is a player id short of its last digit, and the
    // last has the right length but belongs to nobody.
    for (const char* code : {"10000000%25", "10000000", "100000001%27%20OR%201=1", "999999999"})
        EXPECT_FALSE(Call("GET", std::string("/api/friend/detail?personalCode=") + code).contains("friend")) << code;
}

// The player's own id, shown on the friend list to be given to others, is one that the search takes: nine characters,
// and not a sample player's.
TEST_F(FriendServerTest, AnAccountsPlayerIdHasTheNineCharactersOfOne) {
    EXPECT_EQ(personalCode.size(), 9u) << personalCode;
    EXPECT_NE(personalCode, userId);
    // Searching for one's own id is answered without a friend, like a search that finds nobody.
    EXPECT_FALSE(Call("GET", "/api/friend/detail?personalCode=" + personalCode).contains("friend"));
    // A second account on the same server must get an id of its own, or a search by it could not
    // tell the two apart.
    const Json other = Register().at("data").at("userDataSet").at("userAttribute");
    EXPECT_EQ(other.value("personalCode", "").size(), 9u);
    EXPECT_NE(other.value("personalCode", ""), personalCode);
}

/// The ids of the answer's records of that kind.
std::set<std::string> IdsOf(const Json& detail, const char* member, const char* key) {
    // A set is enough, since the ids are only asked whether they are present.
    std::set<std::string> ids;
    for (const Json& record : detail.at(member))
        ids.insert(record.value(key, ""));
    return ids;
}

// A sample player's detail carries its party's units with everything that they name, all of that player's; a player
// without a party has empty lists. The play records count what the roster says.
TEST_F(FriendServerTest, ADetailCarriesThePlayersUnitsWithAllThatTheyHold) {
    // The number of cleared quests is text here because the play record carries it as text.
    struct Case {
        const char* userId;
        std::size_t units;
        const char* questsCleared;
    };
    // The last player has no party, so the loops over units and records have nothing to go
    // through, and what is checked is that the lists are there and empty and that the record says
    // 0.
    for (const Case& each : {Case{"sample-mira", 2, "64"}, Case{"sample-sol", 1, "120"}, Case{"sample-kael", 1, "9"},
                             Case{"sample-tove", 1, "40"}, Case{"sample-ren", 1, "30"}, Case{"sample-ilse", 0, "0"}}) {
        SCOPED_TRACE(each.userId);
        const Json detail = Call("GET", std::string("/api/friend/detail?toUserId=") + each.userId);
        const Json& units = detail.at("userPartyUnits");
        ASSERT_EQ(units.size(), each.units);
        // The ids are gathered first, once for each kind of record, so that every unit can then be
        // checked against them.
        const std::set<std::string> characters = IdsOf(detail, "userCharacters", "userCharacterId");
        const std::set<std::string> weapons = IdsOf(detail, "userWeapons", "userWeaponId");
        const std::set<std::string> mounts = IdsOf(detail, "userMountMonsters", "userMountMonsterId");
        const std::set<std::string> companions = IdsOf(detail, "userOptionMonsters", "userOptionMonsterId");
        const std::set<std::string> accessories = IdsOf(detail, "userAccessories", "userAccessoryId");
        for (const Json& unit : units) {
            // Ties the unit to the one party that the detail describes.
            EXPECT_EQ(unit.value("userPartyId", ""), detail.at("userParty").value("userPartyId", ""));
            EXPECT_TRUE(characters.contains(unit.value("userCharacterId", "")));
            EXPECT_TRUE(weapons.contains(unit.value("userWeaponId", "")));
            EXPECT_TRUE(mounts.contains(unit.value("userMountMonsterId", "")));
            // Companions and accessories may be missing from a unit and are checked only where it
            // names them. The character, weapon and mount above have no such exception.
            for (const char* side : {"leftUserOptionMonsterId", "rightUserOptionMonsterId"})
                if (unit.contains(side))
                    EXPECT_TRUE(companions.contains(unit.value(side, ""))) << side;
            for (const char* place : {"userAccessory1Id", "userAccessory2Id"})
                if (unit.contains(place))
                    EXPECT_TRUE(accessories.contains(unit.value(place, ""))) << place;
            EXPECT_EQ(unit.at("playerSkillSlots").size(), 4u);
        }
        // The other direction: the lists may not carry a record that belongs to another player.
        for (const char* member : {"userPartyUnits", "userCharacters", "userWeapons", "userMountMonsters",
                                   "userOptionMonsters", "userAccessories"})
            for (const Json& record : detail.at(member))
                EXPECT_EQ(record.value("userId", ""), each.userId) << member;
        EXPECT_EQ(detail.at("playRecordGroups").at(0).at("records").at(0).value("text", ""), each.questsCleared);
    }
    EXPECT_FALSE(Call("GET", "/api/friend/detail?toUserId=sample-ilse").contains("userParty"));
}

// The steps build on each other. The list starts as Mira, Sol; accepting adds Kael at the end,
// deleting takes Mira out, and the request to Ren adds Ren at once, which gives Sol, Kael, Ren. Of
// the sent requests Tove's is withdrawn and only Ilse's stays, and the received list is empty once
// Kael is accepted.
TEST_F(FriendServerTest, AcceptsRejectsWithdrawsAndEndsByTheRelation) {
    Call("POST", "/api/friend-request/accept", {{"fromUserId", "sample-kael"}});
    Call("POST", "/api/friend-request/cancel", {{"toUserId", "sample-tove"}});
    Call("POST", "/api/friend/delete", {{"toUserId", "sample-mira"}});
    Call("POST", "/api/friend-request/send", {{"toUserId", "sample-ilse"}});
    Call("POST", "/api/friend-request/send", {{"toUserId", "sample-ren"}});
    EXPECT_EQ(Names(Call("GET", "/api/friend/list")),
              (std::vector<std::string>{"sample-sol", "sample-kael", "sample-ren"}))
        << "Ren accepts at once";
    EXPECT_EQ(Names(Call("GET", "/api/friend-request/sent-list")), std::vector<std::string>{"sample-ilse"});
    EXPECT_TRUE(Call("GET", "/api/friend-request/received-list").at("friends").empty());
}

// Each refusal is a notice and leaves the relations as they were.
TEST_F(FriendServerTest, RefusesOneselfAnExistingRelationAndAMissingRequest) {
    // Taken before the first refusal and compared after the last, so a change by any of the
    // requests would show.
    const Json before = Relations();
    // Sending fails to oneself, to a friend, to someone already asked and to an unknown id. The
    // other rows name a sample player in the wrong relation: Tove was asked and did not ask, Ilse
    // has sent nothing, and Kael's request was received, so it can be neither cancelled by the
    // player nor deleted as a friendship.
    const struct {
        const char* path;
        Json body;
    } refused[] = {
        {"/api/friend-request/send", {{"toUserId", userId}}},
        {"/api/friend-request/send", {{"toUserId", "sample-mira"}}},
        {"/api/friend-request/send", {{"toUserId", "sample-tove"}}},
        {"/api/friend-request/send", {{"toUserId", "nobody"}}},
        {"/api/friend-request/accept", {{"fromUserId", "sample-tove"}}},
        {"/api/friend-request/reject", {{"fromUserId", "sample-ilse"}}},
        {"/api/friend-request/cancel", {{"toUserId", "sample-kael"}}},
        {"/api/friend/delete", {{"toUserId", "sample-kael"}}},
    };
    for (const auto& [path, body] : refused)
        EXPECT_EQ(Refused(path, body), NOTIFICATION) << path << " " << body.dump();
    EXPECT_EQ(Relations(), before);
}

} // namespace
