#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <map>
#include <set>

using namespace DevServer;

namespace {

/// A veteran's account: three parties of three units over the full stock.
struct PartyServerTest : Testing::ServiceTest {
    PartyServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    /// The units of party 1, by number, as the server keeps them.
    std::vector<Json> Units() {
        const std::string party = PartyId();
        const Json parties = StoredParty();
        std::vector<Json> units;
        for (const Json& unit : parties.at("userPartyUnits")) {
            if (unit.value("userPartyId", "") == party)
                units.push_back(unit);
        }
        std::ranges::sort(units, {}, [](const Json& unit) { return unit.value("no", 0); });
        return units;
    }
    Json StoredParty() const {
        return Store(directory / "server.sqlite")
            .ReadAccounts()
            .at(userId)
            .at("data")
            .at("userDataSet")
            .at("userPartyDataSet");
    }
    std::string PartyId() {
        const Json parties = StoredParty();
        for (const Json& party : parties.at("userParties"))
            if (party.value("no", 0) == 1)
                return party.value("userPartyId", "");
        return {};
    }
    /// The design that leaves the unit as it is.
    static Json DesignOf(const Json& unit) {
        Json design = {{"userPartyUnitId", unit.value("userPartyUnitId", "")}};
        for (const char* place : {"userCharacterId", "userWeaponId", "userAccessory1Id", "userAccessory2Id",
                                  "userMountMonsterId", "leftUserOptionMonsterId", "rightUserOptionMonsterId"})
            design[place] = unit.value(place, "");
        return design;
    }

    Json Items() const {
        return Store(directory / "server.sqlite")
            .ReadAccounts()
            .at(userId)
            .at("data")
            .at("userDataSet")
            .at("userGeneralItemDataSet");
    }
    /// An owned record of the list whose master is one of the sample's first three, of a type (its id) other than
    /// `type`.
    std::string OfAnotherType(const char* list, const char* id, const char* masterId, int type) const {
        const Json items = Items();
        for (const Json& record : items.at(list)) {
            const int master = record.value(masterId, 0);
            if (master >= 1 && master <= 3 && master != type)
                return record.value(id, "");
        }
        return {};
    }
    /// The design that puts the record into the leader's place, taking it out of the unit of party 1 that held it.
    static Json GiveLeader(const std::vector<Json>& units, const char* place, const std::string& id) {
        Json designs = Json::array();
        Json leader = DesignOf(units[0]);
        leader[place] = id;
        designs.push_back(leader);
        for (size_t i = 1; i < units.size(); ++i)
            if (units[i].value(place, "") == id) {
                Json holder = DesignOf(units[i]);
                holder[place] = "";
                designs.push_back(holder);
            }
        return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", designs}};
    }

    std::string userId;
};

TEST_F(PartyServerTest, AnEditSavesTheDesignsAndTheNameOrRefusesThemWhole) {
    const std::vector<Json> before = Units();
    ASSERT_EQ(before.size(), 3u);
    Json leader = DesignOf(before[0]);
    Json second = DesignOf(before[1]);
    // The riders change places with their mount monsters, which must fit them.
    for (const char* place : {"userCharacterId", "userWeaponId", "userMountMonsterId"})
        std::swap(leader[place], second[place]);
    const Json saved = Call("POST", "/api/party/edit",
                            {{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {leader, second}}});
    EXPECT_EQ(saved["userParty"].value("name", ""), "Vanguard");
    ASSERT_EQ(saved["userPartyUnits"].size(), 3u);
    EXPECT_EQ(Units()[0].value("userCharacterId", ""), before[1].value("userCharacterId", ""));
    EXPECT_EQ(Units()[0].value("userPartyUnitId", ""), before[0].value("userPartyUnitId", "")) << "identity stays";

    struct Case {
        const char* what;
        std::function<Json()> body;
    };
    const std::vector<Json> now = Units();
    // The sample's characters 1001, 2001, 3001... are of the mount type of their thousands.
    int leaderType = 0;
    const Json items = Items();
    for (const Json& character : items.at("userCharacters"))
        if (character.value("userCharacterId", "") == now[0].value("userCharacterId", ""))
            leaderType = character.value("playableCharacterId", 0) / 1000;
    ASSERT_GE(leaderType, 1);
    const std::string otherMonster =
        OfAnotherType("userMountMonsters", "userMountMonsterId", "mountMonsterId", leaderType);
    ASSERT_FALSE(otherMonster.empty());
    ASSERT_FALSE(now[2].value("userWeaponId", "").empty()) << "unit 3 keeps its weapon when its character leaves";
    const Case refused[] = {
        {"an empty name", [&] { return Json{{"partyNo", 1}, {"name", ""}}; }},
        {"eleven characters", [&] { return Json{{"partyNo", 1}, {"name", "ABCDEFGHIJK"}}; }},
        // Each of these takes two units of UTF-16: six of them are twelve.
        {"twelve units of UTF-16", [&] { return Json{{"partyNo", 1}, {"name", "😀😀😀😀😀😀"}}; }},
        {"a party that does not exist", [&] { return Json{{"partyNo", 9}, {"name", "Nine"}}; }},
        {"a weapon that is not the user's",
         [&] {
             Json design = DesignOf(now[1]);
             design["userWeaponId"] = "someone-elses";
             return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}};
         }},
        {"a character in two units",
         [&] {
             Json design = DesignOf(now[2]);
             design["userCharacterId"] = now[0].value("userCharacterId", "");
             return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}};
         }},
        {"a leader without a character",
         [&] {
             Json design = DesignOf(now[0]);
             design["userCharacterId"] = "";
             return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}};
         }},
        {"a mount monster of another mount type than its character's",
         [&] { return GiveLeader(now, "userMountMonsterId", otherMonster); }},
        {"a weapon in a unit without a character",
         [&] {
             Json design = DesignOf(now[2]);
             design["userCharacterId"] = "";
             design["userMountMonsterId"] = "";
             return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}};
         }},
        {"a unit of another party",
         [&] {
             Json design = DesignOf(now[0]);
             design["userPartyUnitId"] = "not-in-this-party";
             return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}};
         }},
    };
    for (const Case& test : refused) {
        const Answer answer = Send("POST", "/api/party/edit", test.body());
        EXPECT_NE(answer.status, 200) << test.what;
        EXPECT_EQ(Units(), now) << test.what << ": nothing is saved";
    }
    EXPECT_EQ(Call("POST", "/api/party/edit", {{"partyNo", 1}, {"name", "ABCDEFGHIJ"}})["userParty"].value("name", ""),
              "ABCDEFGHIJ")
        << "ten is the most";
}

// A record sold is gone from every unit, and no design puts it back: the leader's weapon, accessory, mount monster and
// companion, once sold, are each refused in the leader's place, and the party stays as the sale left it.
TEST_F(PartyServerTest, ASoldRecordCannotBePutBackIntoAUnit) {
    GiveFlag(userId, 41);
    GiveFlag(userId, 51);
    Json leader = Units()[0];
    // The leader wears no accessory in the sample: one of the stock that nobody wears stands in for it.
    const Json items = Items();
    for (const Json& accessory : items.at("userAccessories"))
        if (accessory.value("status", 0) == 0 && !accessory.value("isFavorite", false))
            leader["userAccessory1Id"] = accessory.value("userAccessoryId", "");
    struct Place {
        const char* field;
        int type;
    };
    const Place places[] = {
        {"userWeaponId", 1}, {"userAccessory1Id", 2}, {"userMountMonsterId", 6}, {"leftUserOptionMonsterId", 7}};
    Json sold = Json::array();
    for (const Place& place : places) {
        ASSERT_FALSE(leader.value(place.field, "").empty()) << place.field;
        sold.push_back({{"type", place.type}, {"id", leader.value(place.field, "")}, {"count", 1}});
    }
    ASSERT_EQ(Send("POST", "/api/bag/sell", {{"userGeneralItems", sold}}).status, 200);
    const std::vector<Json> after = Units();
    for (const Place& place : places) {
        ASSERT_EQ(after[0].value(place.field, ""), "") << place.field << " leaves the unit with its sale";
        const Answer answer =
            Send("POST", "/api/party/edit", GiveLeader(after, place.field, leader.value(place.field, "")));
        EXPECT_EQ(answer.status, 422) << place.field;
        EXPECT_EQ(Units(), after) << place.field << ": nothing is saved";
    }
}

// A unit that keeps its riders may fill its flick slots only with skills that they grant or that its slots held. The
// leader, once without its mount monster, still has its character's own flick skill, though no slot holds it then.
TEST_F(PartyServerTest, AUnitThatKeepsItsRidersTakesOnlyTheSkillsTheyGrantOrItsSlotsHeld) {
    Json leader = DesignOf(Units()[0]);
    const auto withFlicks = [&](int forward, int left) {
        Json design = leader;
        design["flickForwardSkillId"] = forward;
        design["flickLeftSkillId"] = left;
        return Json{{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}};
    };
    const auto slots = [&] {
        std::vector<int> skills;
        const Json leaderNow = Units()[0];
        for (const Json& slot : leaderNow.at("playerSkillSlots"))
            skills.push_back(slot.value("skillId", 0));
        return skills;
    };
    ASSERT_EQ(slots().at(0), 51000011) << "the sample leader's character 1001 holds its own skill first";
    leader["userMountMonsterId"] = "";
    ASSERT_EQ(Send("POST", "/api/party/edit", withFlicks(0, 0)).status, 200);
    ASSERT_EQ(slots(), (std::vector<int>{0, 0, 0, 0})) << "every slot emptied";

    struct Case {
        const char* what;
        int forward, left;
        bool taken;
    };
    const Case cases[] = {
        {"the character's own skill, which no slot holds now", 51000011, 0, true},
        {"a skill of the mount monster that the unit left", 51000011, 51000012, false},
        {"another character's skill", 52000011, 0, false},
        {"the character's own skill on another flick", 0, 51000011, true},
    };
    for (const Case& test : cases) {
        const std::vector<int> before = slots();
        const Answer answer = Send("POST", "/api/party/edit", withFlicks(test.forward, test.left));
        EXPECT_EQ(answer.status == 200, test.taken) << test.what;
        const std::vector<int> expected = test.taken ? std::vector<int>{test.forward, test.left, 0, 0} : before;
        EXPECT_EQ(slots(), expected) << test.what;
    }
}

// Each saved slot carries what the unit's riders make of its skill: the level (the character's own skill at the
// character's skill level, plus the mount monster's level of it), the rank of that level and the powers of the skill's
// status at that rank, which the fight reads; an emptied slot holds none of them.
TEST_F(PartyServerTest, ASavedUnitsSlotsCarryTheLevelRankAndPowersThatItsRidersGiveTheirSkills) {
    const Json before = Units()[0];
    Json design = DesignOf(before);
    const char* flicks[] = {"flickForwardSkillId", "flickLeftSkillId", "flickRightSkillId", "flickBackSkillId"};
    for (size_t i = 0; i < std::size(flicks); ++i)
        design[flicks[i]] = before.at("playerSkillSlots").at(i).value("skillId", 0);
    design["flickBackSkillId"] = 0;
    ASSERT_EQ(
        Send("POST", "/api/party/edit", {{"partyNo", 1}, {"name", "Vanguard"}, {"userPartyUnitDesigns", {design}}})
            .status,
        200);

    struct Slot {
        int skillId, level, rank, attackPower, breakPoint;
        bool operator==(const Slot&) const = default;
    };
    std::vector<Slot> slots;
    const Json after = Units()[0];
    for (const Json& slot : after.at("playerSkillSlots"))
        slots.push_back({slot.value("skillId", -1), slot.value("skillLevel", -1), slot.value("skillRank", -1),
                         slot.value("attackPower", -1), slot.value("breakPoint", -1)});
    // The sample leader's character 1001 has its own skill at level 1, which its mount monster has learnt at level 1
    // too; the monster's other skills are at level 1. Every sample level lies in the first rank, whose statuses have an
    // attack power of 100 and a break point of 10.
    const std::vector<Slot> expected = {
        {51000011, 2, 1, 100, 10}, {51000012, 1, 1, 100, 10}, {51000013, 1, 1, 100, 10}, {0, 0, 0, 0, 0}};
    EXPECT_EQ(slots, expected);
}

TEST_F(PartyServerTest, TheSimpleEditRenamesAndReordersByAPermutation) {
    const std::vector<Json> before = Units();
    const Json saved =
        Call("POST", "/api/party/edit-simply",
             {{"partyNo", 1}, {"name", "Shuffled"}, {"unit1SwapNo", 2}, {"unit2SwapNo", 1}, {"unit3SwapNo", 3}});
    EXPECT_EQ(saved["userParty"].value("name", ""), "Shuffled");
    const std::vector<Json> after = Units();
    EXPECT_EQ(after[0].value("userCharacterId", ""), before[1].value("userCharacterId", ""));
    EXPECT_EQ(after[1].value("userCharacterId", ""), before[0].value("userCharacterId", ""));
    EXPECT_EQ(after[0].value("no", 0), 1);
    for (const Json& order : {Json{1, 1, 3}, Json{0, 2, 3}}) {
        const Answer answer = Send("POST", "/api/party/edit-simply",
                                   {{"partyNo", 1},
                                    {"name", "Again"},
                                    {"unit1SwapNo", order[0]},
                                    {"unit2SwapNo", order[1]},
                                    {"unit3SwapNo", order[2]}});
        EXPECT_NE(answer.status, 200) << order.dump();
    }
    EXPECT_EQ(Units(), after);
}

// The home field shows the party's second and third characters at their places and the leader as the player's own
// figure: after a change of leader no one stands on the field twice, the leader nowhere.
TEST_F(PartyServerTest, TheHomeFieldShowsEachCharacterOnceWithTheLeaderAsThePlayer) {
    const auto expectTheParty = [&](const char* when) {
        const std::vector<Json> units = Units();
        ASSERT_EQ(units.size(), 3u) << when;
        const Json motions = Call("POST", "/api/farm/top").at("homeDataSet").at("homeMotions");
        std::multiset<std::string> standing;
        std::map<int, std::string> atPlace;
        for (const Json& motion : motions)
            for (const Json& id : motion.at("userCharacterIds")) {
                standing.insert(id.get<std::string>());
                atPlace[motion.value("position", 0)] = id.get<std::string>();
            }
        for (const std::string& id : standing)
            EXPECT_EQ(standing.count(id), 1u) << when << ": " << id;
        EXPECT_FALSE(standing.contains(units[0].value("userCharacterId", ""))) << when << ": the leader";
        EXPECT_EQ(atPlace[4], units[1].value("userCharacterId", "")) << when;
        EXPECT_EQ(atPlace[5], units[2].value("userCharacterId", "")) << when;
    };
    expectTheParty("at the start");
    Call("POST", "/api/party/edit-simply",
         {{"partyNo", 1}, {"name", "Shuffled"}, {"unit1SwapNo", 2}, {"unit2SwapNo", 1}, {"unit3SwapNo", 3}});
    expectTheParty("after the second unit leads");
    Call("POST", "/api/party/edit-simply",
         {{"partyNo", 1}, {"name", "Shuffled"}, {"unit1SwapNo", 3}, {"unit2SwapNo", 2}, {"unit3SwapNo", 1}});
    expectTheParty("after the third unit leads");
}

TEST_F(PartyServerTest, TheTutorialSaveTakesOnePartysDesignsByTheSameRulesAndKeepsItsName) {
    // The veteran of the fixture has no tutorial under way; this player is in the party tutorial.
    service->SetStartState("party-edit-tutorial");
    userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    const std::vector<Json> before = Units();
    const auto nameOfParty1 = [this] {
        const Json stored = StoredParty();
        for (const Json& party : stored.at("userParties"))
            if (party.value("no", 0) == 1)
                return party.value("name", "");
        return std::string();
    };
    const std::string name = nameOfParty1();
    ASSERT_FALSE(name.empty());
    Json leader = DesignOf(before[0]);
    Json second = DesignOf(before[1]);
    for (const char* place : {"userCharacterId", "userWeaponId", "userMountMonsterId"})
        std::swap(leader[place], second[place]);
    const auto tutorial = [](int type, const Json& designs) {
        return Json{{"tutorialRequestPartyEdit",
                     {{"tutorialType", type}, {"tutorialStep", 0}, {"userPartyUnitDesigns", designs}}}};
    };
    Json twice = DesignOf(before[2]);
    twice["userCharacterId"] = before[0].value("userCharacterId", "");
    const std::pair<const char*, Json> refused[] = {
        {"another tutorial's type", tutorial(43, Json{leader, second})},
        {"no designs", tutorial(54, Json::array())},
        {"a unit that is not the user's", tutorial(54, Json{{{"userPartyUnitId", "someone-elses"}}})},
        {"a character in two units", tutorial(54, Json{twice})},
    };
    for (const auto& [what, body] : refused) {
        EXPECT_NE(Send("POST", "/api/tutorial/party-edit", body).status, 200) << what;
        EXPECT_EQ(Units(), before) << what << ": nothing is saved";
    }

    const Json saved = Call("POST", "/api/tutorial/party-edit", tutorial(54, Json{leader, second}));
    ASSERT_EQ(saved["userPartyUnits"].size(), 3u);
    EXPECT_FALSE(saved.contains("userParty"));
    EXPECT_EQ(saved["userPartyUnits"][0].value("userCharacterId", ""), before[1].value("userCharacterId", ""));
    EXPECT_EQ(Units()[0].value("userCharacterId", ""), before[1].value("userCharacterId", ""));
    EXPECT_EQ(Units()[1].value("userCharacterId", ""), before[0].value("userCharacterId", ""));
    EXPECT_EQ(nameOfParty1(), name);
}

} // namespace
