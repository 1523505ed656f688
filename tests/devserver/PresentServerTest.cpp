#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <algorithm>
#include <map>

using namespace DevServer;

namespace {

constexpr int RECEIVED = 1;
constexpr int EXPIRED = 2;
constexpr int LIMITED = 3;

/// 12:00 UTC on 15 June 2026, the day that the sample's presents are dated by.
constexpr std::int64_t JUNE_15_2026 = 1'781'524'800;

/// A veteran's box: 25 presents, the third expired and the seventh more weapons than the storage takes.
struct PresentServerTest : Testing::ServiceTest {
    PresentServerTest() {
        Start([] { return JUNE_15_2026; });
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    std::string Id(int number) const {
        return userId + "-present-" + (number < 10 ? "0" : "") + std::to_string(number);
    }
    Json Stored() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId); }
    Json Page(int page) { return Call("GET", "/api/present/list?displayPage=" + std::to_string(page)); }
    static std::vector<std::string> Ids(const Json& presents) {
        std::vector<std::string> ids;
        for (const Json& present : presents)
            ids.push_back(present.value("userPresentId", ""));
        return ids;
    }

    std::string userId;
};

// Pages of ten, the last one given for a page past it; every present has an expiry, far off without a limit.
TEST_F(PresentServerTest, ListsPagesOfTenAndTheLastForAPageBeyondIt) {
    const Json first = Page(1);
    EXPECT_EQ(first.at("userPresents").size(), 10u);
    EXPECT_EQ(first.value("totalPage", 0), 3);
    EXPECT_EQ(first.value("presentCount", 0), 25);
    for (const Json& present : first.at("userPresents"))
        EXPECT_GT(present.value("expireAt", std::int64_t{0}), 0) << present.dump();
    const Json beyond = Page(9);
    EXPECT_EQ(beyond.value("displayPage", 0), 3);
    EXPECT_EQ(beyond.at("userPresents").size(), 5u);
}

// The box's own answers and the session's start tell its badge, lit with the count of presents still in it, which
// falls as they are received and as one found expired leaves the box; other answers leave the badge as it was told.
TEST_F(PresentServerTest, TheBoxsAnswersAndTheSignInTellHowManyPresentsWaitInTheBox) {
    const auto badge = [](const Json& answer) {
        Json found;
        for (const Json& each : answer.at("commonResource").at("badges"))
            if (each.at("type") == 4)
                found = each;
        return found;
    };
    const Json before = badge(Call("POST", "/api/boot/registered-info"));
    ASSERT_TRUE(before.is_object());
    EXPECT_TRUE(before.at("enable").get<bool>());
    EXPECT_EQ(before.at("count"), 25);
    EXPECT_TRUE(badge(Call("POST", "/api/quest/top")).is_null()) << "a quest's answer does not tell it";
    const Json received = Call("POST", "/api/present/receive", {{"userPresentId", Id(1)}, {"currentPage", 1}});
    EXPECT_EQ(badge(received).at("count"), 24) << "the receive's own answer counts it gone";
    Call("POST", "/api/present/receive", {{"userPresentId", Id(3)}, {"currentPage", 1}});
    EXPECT_EQ(badge(Page(1)).at("count"), 23) << "the expired one left the box";

    const Json all = Page(1);
    Call("POST", "/api/present/receive-all", {{"userPresentIds", Ids(all.at("userPresents"))}});
    for (int page = 0; page < 3; ++page)
        Call("POST", "/api/present/receive-all", {{"userPresentIds", Ids(Page(1).at("userPresents"))}});
    const Json last = badge(Call("GET", "/api/present/history"));
    EXPECT_EQ(last.at("count"), 1) << "only the present that the storage cannot take is left";
    EXPECT_TRUE(last.at("enable").get<bool>());
}

// A present is received once, by the server's count: an expired one and one the storage cannot take are not
// credited; another account's present is refused and changes nothing; what moves up into the page comes with it.
TEST_F(PresentServerTest, ReceivesByTheServersCountAndRefusesAnotherAccountsPresent) {
    const auto receive = [&](const std::string& id) {
        return Call("POST", "/api/present/receive", {{"userPresentId", id}, {"currentPage", 1}});
    };
    const Json expired = receive(Id(3));
    EXPECT_EQ(expired.value("receiveStatus", 0), EXPIRED);
    EXPECT_EQ(Ids(expired.at("nextUserPresents")), std::vector<std::string>{Id(11)});
    EXPECT_EQ(receive(Id(7)).value("receiveStatus", 0), LIMITED);
    EXPECT_EQ(Page(1).value("presentCount", 0), 24) << "the limited one stays, the expired one goes";

    const Json materialsBefore = Stored()["data"]["userDataSet"]["userGeneralItemDataSet"]["userMaterials"];
    const Json received = receive(Id(1));
    EXPECT_EQ(received.value("receiveStatus", 0), RECEIVED);
    EXPECT_TRUE(received.at("userGeneralItemDataSet").contains("userMaterials"));
    EXPECT_NE(Stored()["data"]["userDataSet"]["userGeneralItemDataSet"]["userMaterials"], materialsBefore);
    EXPECT_EQ(receive(Id(1)).value("receiveStatus", 0), EXPIRED) << "a second receive credits nothing";

    const Json before = Stored();
    EXPECT_EQ(Send("POST", "/api/present/receive", {{"userPresentId", "someone-else-present-01"}}).status, 422);
    EXPECT_EQ(Send("POST", "/api/present/receive-all", {{"userPresentIds", {Id(4), "someone-else-present-01"}}}).status,
              422);
    EXPECT_EQ(Stored(), before);

    const Json history = Call("GET", "/api/present/history");
    EXPECT_EQ(Ids(history.at("userPresents")), std::vector<std::string>{Id(1)});
}

// Receiving the last present of the last page shows the page before it, into which nothing moves up: the answer
// brings no presents, so a client that holds that page keeps it as it was.
TEST_F(PresentServerTest, AReceiveThatEmptiesTheLastPageMovesNothingUpIntoThePageBefore) {
    const auto receive = [&](const std::string& id) {
        return Call("POST", "/api/present/receive", {{"userPresentId", id}, {"currentPage", 3}});
    };
    const std::vector<std::string> last = Ids(Page(3).at("userPresents"));
    ASSERT_EQ(last.size(), 5u);
    for (std::size_t index = 0; index + 1 < last.size(); ++index)
        ASSERT_EQ(receive(last[index]).value("displayPage", 0), 3);
    const Json answer = receive(last.back());
    EXPECT_EQ(answer.value("receiveStatus", 0), RECEIVED);
    EXPECT_EQ(answer.value("displayPage", 0), 2);
    EXPECT_EQ(answer.value("totalPage", 0), 2);
    EXPECT_EQ(answer.at("nextUserPresents").size(), 0u) << answer.at("nextUserPresents").dump();
}

// Receiving a page answers each present's status in order, the ids received and the page shown after it whole.
TEST_F(PresentServerTest, ReceivingAPageAnswersEachStatusAndTheNewPage) {
    const Json page = Page(1);
    const std::vector<std::string> ids = Ids(page.at("userPresents"));
    const Json answer = Call("POST", "/api/present/receive-all", {{"userPresentIds", ids}, {"currentPage", 1}});
    const std::vector<int> statuses = answer.at("receiveStatuses").get<std::vector<int>>();
    ASSERT_EQ(statuses.size(), 10u) << answer.at("receiveStatuses").dump();
    ASSERT_EQ(statuses.size(), 10u);
    EXPECT_EQ(statuses[0], RECEIVED);
    EXPECT_EQ(statuses[2], EXPIRED);
    EXPECT_EQ(statuses[6], LIMITED);
    std::vector<std::string> receivedIds;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        if (statuses[index] == RECEIVED)
            receivedIds.push_back(ids[index]);
    }
    EXPECT_EQ(answer.at("receivedUserPresentIds").get<std::vector<std::string>>(), receivedIds);
    const std::vector<std::string> next = Ids(answer.at("nextUserPresents"));
    ASSERT_EQ(next.size(), 10u);
    EXPECT_EQ(next.front(), Id(7)) << "the limited present stays first";
    EXPECT_EQ(answer.value("totalPage", 0), 2);
}

/// The records of the item lists that differ between the two data sets, by list: what a client that took in only the
/// answer would lack.
std::map<std::string, std::vector<Json>> ChangedRecords(const Json& before, const Json& after) {
    std::map<std::string, std::vector<Json>> changed;
    for (const auto& [list, records] : after.items()) {
        if (!records.is_array())
            continue;
        const Json old = before.value(list, Json::array());
        for (const Json& record : records)
            if (std::ranges::find(old, record) == old.end())
                changed[list].push_back(record);
    }
    return changed;
}

// Receiving a page answers every stack that it changed, as the store now holds it: two presents that fill two stacks
// of one list both come back, so that the client's bag is as the server's.
TEST_F(PresentServerTest, ReceivingAPageAnswersEveryStackItChanged) {
    const auto items = [this] { return Stored()["data"]["userDataSet"]["userGeneralItemDataSet"]; };
    const Json before = items();
    const Json answer = Call("POST", "/api/present/receive-all",
                             {{"userPresentIds", Ids(Page(1).at("userPresents"))}, {"currentPage", 1}});
    const auto changed = ChangedRecords(before, items());
    ASSERT_FALSE(changed.empty());
    const Json& answered = answer.at("userGeneralItemDataSet");
    for (const auto& [list, records] : changed) {
        const Json listed = answered.value(list, Json::array());
        for (const Json& record : records)
            EXPECT_NE(std::ranges::find(listed, record), listed.end())
                << list << " lacks " << record.dump() << " in " << answered.dump();
    }
}

} // namespace

// Equipment and companions from the box are new owned records with their master's values, in the answer as they are
// stored; what the storage cannot take stays in the box and credits nothing.
TEST_F(PresentServerTest, EquipmentAndCompanionsAreCreditedWithTheirMastersValuesWhereTheyFit) {
    const auto receive = [&](const std::string& id) {
        return Call("POST", "/api/present/receive", {{"userPresentId", id}, {"currentPage", 1}});
    };
    const auto items = [&] { return Stored()["data"]["userDataSet"]["userGeneralItemDataSet"]; };
    const auto stored = [&](const char* list, const char* key, const std::string& id) {
        for (const Json& record : items().value(list, Json::array()))
            if (record.value(key, "") == id)
                return record;
        return Json();
    };
    const auto active = [&](const char* list) {
        const Json held = items().value(list, Json::array());
        return std::ranges::count_if(held, [](const Json& each) { return each.value("status", 0) == 0; });
    };

    // The sample's ring.
    const auto ringsBefore = active("userAccessories");
    const Json ring = receive(Id(10));
    ASSERT_EQ(ring.value("receiveStatus", 0), RECEIVED) << ring.dump();
    const Json& answered = ring.at("userGeneralItemDataSet").at("userAccessories");
    ASSERT_EQ(answered.size(), 1u) << ring.dump();
    EXPECT_EQ(answered[0].value("accessoryId", 0), 2);
    EXPECT_EQ(answered[0].value("hp", -1), 40);
    EXPECT_EQ(answered[0].value("maxHp", -1), 40);
    EXPECT_EQ(answered[0].value("level", -1), 1);
    EXPECT_EQ(stored("userAccessories", "userAccessoryId", answered[0].value("userAccessoryId", "")), answered[0]);
    EXPECT_EQ(active("userAccessories"), ringsBefore + 1);

    // Two swords, a companion, and charms more than the storage takes.
    const std::int64_t rings = ringsBefore + 1;
    ChangeStored(userId, [&](Json& account) {
        Json present = account["presents"][9];
        const auto add = [&](const std::string& id, Json item) {
            present["userPresentId"] = id;
            present["generalItem"] = std::move(item);
            present["status"] = 1;
            account["presents"].push_back(present);
        };
        add("sword", {{"type", 1}, {"id", 102}, {"count", 2}});
        add("companion", {{"type", 7}, {"id", 1}, {"count", 1}});
        add("charms", {{"type", 2}, {"id", 1}, {"count", 2}});
        account["data"]["userDataSet"]["userAttribute"]["maxAccessoryNum"] = rings + 1;
    });
    const Json swords = receive("sword");
    ASSERT_EQ(swords.value("receiveStatus", 0), RECEIVED) << swords.dump();
    const Json& newSwords = swords.at("userGeneralItemDataSet").at("userWeapons");
    ASSERT_EQ(newSwords.size(), 2u) << swords.dump();
    EXPECT_NE(newSwords[0].value("userWeaponId", ""), newSwords[1].value("userWeaponId", ""));
    for (const Json& sword : newSwords) {
        EXPECT_EQ(sword.value("weaponId", 0), 102);
        EXPECT_EQ(sword.value("attack", -1), 25);
        EXPECT_EQ(sword.value("elementalPoint", -1), 10);
        EXPECT_EQ(sword.value("status", -1), 0);
        EXPECT_EQ(stored("userWeapons", "userWeaponId", sword.value("userWeaponId", "")), sword);
    }

    const Json companion = receive("companion");
    ASSERT_EQ(companion.value("receiveStatus", 0), RECEIVED) << companion.dump();
    const Json& monsters = companion.at("userGeneralItemDataSet").at("userOptionMonsters");
    ASSERT_EQ(monsters.size(), 1u) << companion.dump();
    EXPECT_EQ(monsters[0].value("optionMonsterId", 0), 1);
    EXPECT_EQ(monsters[0].value("attack", -1), 20);
    EXPECT_EQ(monsters[0].value("level", -1), 1);
    EXPECT_EQ(monsters[0].value("limitBreakStep", -1), 0);
    EXPECT_EQ(monsters[0].value("status", -1), 0);
    EXPECT_EQ(stored("userOptionMonsters", "userOptionMonsterId", monsters[0].value("userOptionMonsterId", "")),
              monsters[0]);

    const Json before = items();
    EXPECT_EQ(receive("charms").value("receiveStatus", 0), LIMITED);
    EXPECT_EQ(items(), before) << "two charms do not fit in one free place";
}
