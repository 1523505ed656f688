#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

#include <algorithm>

using namespace DevServer;

namespace {

constexpr int WEAPON = 1;
constexpr int MOUNT_MONSTER = 6;
constexpr int MATERIAL = 10;
/// The user flag that releases the sale of anything but mount monsters.
constexpr int SALE_RELEASE = 41;
constexpr int PARTY_EDIT_RELEASE = 21;
constexpr int FREE_WALK_RELEASE = 28;
constexpr int STAMP_CARD_RELEASE = 53;
constexpr int RANKING_QUEST_RELEASE = 54;
/// The sample's first free-walk field.
constexpr int FREE_WALK_FIELD = 100300001;
/// Tutorials whose own calls a veteran is refused once they are over: the farm's release and its breeding, and the
/// character shop's.
constexpr int FARM_RELEASE_TUTORIAL = 25;
constexpr int FARM_BREED_TUTORIAL = 10;
constexpr int CHARACTER_SHOP_TUTORIAL = 57;
constexpr const char* SELL = "/api/bag/sell";

constexpr const char* NOT_RELEASED = "This is not open to you yet.";
constexpr const char* NOT_IN_TUTORIAL = "This tutorial is not in progress.";
constexpr const char* NO_TUTORIAL_DRAW = "The tutorial draw is not yours to take.";
constexpr const char* KEY_REUSED = "This request was already sent with other contents.";
constexpr const char* BAD_PARTY_NAME = "A party's name takes 1 to 10 characters, and no control characters.";
constexpr const char* RENAME = "/api/mount-monster/change-name";
constexpr const char* BAD_MONSTER_NAME =
    "A monster's name takes 1 to 14 characters, not only spaces, and no control characters.";

struct ForgedRequestServerTest : Testing::ServiceTest {
    void StartAs(const char* state) {
        Start();
        service->SetStartState(state);
        userId = Register().at("userId");
    }

    /// The account as the store holds it, byte for byte.
    std::string Document() const { return Store(directory / "server.sqlite").ReadAccountDocument(userId); }
    Json Data() const { return StoredAccount(userId).at("data").at("userDataSet"); }

    Answer SendKeyed(const std::string& path, const Json& body, const std::string& key,
                     const std::string& method = "POST") {
        Request request{.method = method, .path = path, .target = path};
        request.headers.Set("Idempotency-Key", key);
        if (!token.empty())
            request.headers.Set("Authorization", token);
        request.body = Pack(body);
        return service->Respond(request);
    }

    std::string userId;
};

Json Sale(Json item) {
    return {{"userGeneralItems", Json::array({std::move(item)})}};
}

Json Item(int type, const std::string& id, Json count) {
    return {{"type", type}, {"id", id}, {"count", std::move(count)}};
}

/// Where a refused request is served as it stands: an account of that state, given the flag or with the tutorial
/// pending, so that the refusal is seen to be the gate's and not the request's.
struct Opened {
    const char* state = nullptr;
    int flag = 0;
    int tutorial = 0;
};

/// A request that the client never sends, as a forger writes it for an account of a start state; `first`, when
/// there is one, goes under the same idempotency key before it and is served.
struct Forgery {
    const char* what;
    const char* state;
    const char* path;
    Json (*body)(const std::string& user);
    const char* message;
    int status = 422;
    int flag = 0;
    Json (*first)(const std::string& user) = nullptr;
    Opened opened = {};
    const char* method = "POST";
};

/// An entry of the first free-walk field, which charges nothing, with a boost of ten minutes of those kinds at the
/// field's prices.
Json BoostedEntry(Json types, Json total, Json entryPrice = 0) {
    return {{"questId", FREE_WALK_FIELD},
            {"questEnterOption",
             {{"requiredEnterFreeWalkPoint", std::move(entryPrice)},
              {"freeWalkQuestBoost",
               {{"timeId", 2}, {"types", std::move(types)}, {"requiredTotalFreeWalkPoint", std::move(total)}}}}}};
}

Json Rename(const std::string& user, Json name) {
    return {{"userMountMonsterId", user + "-mount1"}, {"name", std::move(name)}};
}

Json FarmSlot(const std::string& user) {
    return Json::array({{{"no", 3}, {"targetId", user + "-mount5"}}});
}

const Forgery FORGERIES[] = {
    // Features that the account has not been given, and tutorials that are not under way.
    {"a sale before sales are released", "road", SELL,
     [](const std::string& u) { return Sale(Item(WEAPON, u + "-weapon3", 1)); }, NOT_RELEASED},
    {"a mount's sale before mount sales are released", "road", SELL,
     [](const std::string& u) { return Sale(Item(MOUNT_MONSTER, u + "-mount3", 1)); }, NOT_RELEASED, 422, SALE_RELEASE},
    {"a trade in the character shop before it opens", "road", "/api/character-shop/trade",
     [](const std::string&) { return Json{{"characterShopItemId", "5001"}}; }, NOT_RELEASED},
    {"the shop's free offer before it opens", "road", "/api/character-shop/free-obtain",
     [](const std::string&) { return Json{{"characterShopItemId", "3004"}}; }, NOT_RELEASED},
    {"crafting before it is released", "road", "/api/item-recipe/create",
     [](const std::string&) { return Json{{"itemRecipeId", 1}}; }, NOT_RELEASED},
    {"training before it is released", "road", "/api/passive-skill-training/train",
     [](const std::string& u) {
         return Json{{"userMountMonsterId", u + "-mount1"}, {"userCharacterId", u + "-character"}};
     },
     NOT_RELEASED},
    {"an ability draw before it is released", "road", "/api/passive-skill-gacha/lot",
     [](const std::string& u) { return Json{{"userMountMonsterId", u + "-mount1"}}; }, NOT_RELEASED},
    {"the training tutorial's training after it", "veteran", "/api/tutorial/passive-skill-train",
     [](const std::string& u) {
         return Json{{"tutorialRequestPassiveSkillTrain",
                      {{"tutorialType", 43},
                       {"tutorialStep", 0},
                       {"userMountMonsterId", u + "-mount6"},
                       {"userCharacterId", u + "-character"},
                       {"rarity", 3},
                       {"slotNo", 2}}}};
     },
     NOT_IN_TUTORIAL},
    {"the party tutorial's save after it", "veteran", "/api/tutorial/party-edit",
     [](const std::string& u) {
         return Json{{"tutorialRequestPartyEdit",
                      {{"tutorialType", 54},
                       {"tutorialStep", 0},
                       {"userPartyUnitDesigns", {{{"userPartyUnitId", u + "-party1-unit1"}}}}}}};
     },
     NOT_IN_TUTORIAL},
    // The farm, its buildings and its special training before the farm is released; the home reads the farm without
    // it.
    {"a farm slot filled before the farm is released",
     "road",
     "/api/farm/assign",
     [](const std::string& u) { return Json{{"slots", FarmSlot(u)}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    {"a farm building raised before the farm is released",
     "road",
     "/api/farm-building/upgrade",
     [](const std::string& u) { return Json{{"userFarmBuildingId", u + "-building1"}, {"currentLevel", 1}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    {"a farm building placed before the farm is released",
     "road",
     "/api/farm-building/assign",
     [](const std::string& u) { return Json{{"userFarmBuildingId", u + "-building4"}, {"no", 1}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    {"special training before the farm is released",
     "road",
     "/api/farm/force-farm-update",
     [](const std::string&) { return Json{{"num", 1}, {"userGeneralItems", {{{"type", 4}, {"count", 1000}}}}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    // Breeding, alone or with a friend, before it is released.
    {"a breeding before breeding is released",
     "road",
     "/api/breeding/complete",
     [](const std::string& u) { return Json{{"userMountMonsterIds", {u + "-mount1", u + "-mount4"}}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    {"a friend breeding's room before breeding is released",
     "road",
     "/api/friend-breeding/create-room",
     [](const std::string&) { return Json{{"friendUserId", ""}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    // The world map of free walks and its quests before free walks are released; the field's own reports stay open.
    {"the world map before free walks are released",
     "road",
     "/api/free-walk-quest/top",
     [](const std::string&) { return Json::object(); },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", FREE_WALK_RELEASE}},
    {"the world map of one free walk before they are released",
     "road",
     "/api/free-walk-quest/info",
     [](const std::string&) { return Json{{"questId", 100300001}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", FREE_WALK_RELEASE}},
    {"a place's free walks before they are released",
     "road",
     "/api/free-walk-quest/list",
     [](const std::string&) { return Json{{"mapGroupId", 1}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", FREE_WALK_RELEASE}},
    {"a free walk opened before free walks are released",
     "road",
     "/api/free-walk-quest/open",
     [](const std::string&) { return Json{{"questId", 100300011}, {"requiredFreeWalkPoint", 100}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    {"a free-walk field entered before free walks are released",
     "road",
     "/api/quest/enter",
     [](const std::string&) { return Json{{"questId", FREE_WALK_FIELD}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", FREE_WALK_RELEASE}},
    {"a ranking run entered before ranking quests are released, of a rank quest not yet open",
     "road",
     "/api/quest/enter",
     [](const std::string&) {
         return Json{{"questId", 100200002}, {"questEnterOption", {{"rankingQuestScheduleId", 1}}}};
     },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", RANKING_QUEST_RELEASE}},
    {"a free walk's boost bought before boosts are released",
     "mid-game",
     "/api/quest/enter",
     [](const std::string&) { return BoostedEntry({1}, 20); },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"veteran"}},
    // The stamp card before the first rank's clear releases it.
    {"the stamp card before it is released",
     "road",
     "/api/rank-quest/stamp-list",
     [](const std::string&) { return Json::object(); },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", STAMP_CARD_RELEASE},
     "GET"},
    {"a stamp's performance seen before the card is released",
     "road",
     "/api/rank-quest/stamp-check",
     [](const std::string&) { return Json::object(); },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", STAMP_CARD_RELEASE}},
    // Party editing's saves before it is released; the party that a quest sets out with is chosen without it.
    {"a party saved before party editing is released",
     "road",
     "/api/party/edit",
     [](const std::string&) { return Json{{"partyNo", 1}, {"name", "Vanguard"}}; },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", PARTY_EDIT_RELEASE}},
    {"a party reordered before party editing is released",
     "road",
     "/api/party/edit-simply",
     [](const std::string&) {
         return Json{{"partyNo", 1}, {"name", "Shuffled"}, {"unit1SwapNo", 2}, {"unit2SwapNo", 1}, {"unit3SwapNo", 3}};
     },
     NOT_RELEASED,
     422,
     0,
     nullptr,
     {"road", PARTY_EDIT_RELEASE}},
    // The own calls of tutorials that are not under way: the farm's release, its breeding and the character shop's.
    {"the farm tutorial's assignment after it",
     "veteran",
     "/api/tutorial/farm-assign",
     [](const std::string& u) {
         return Json{{"tutorialRequestFarmAssign",
                      {{"tutorialType", FARM_RELEASE_TUTORIAL},
                       {"tutorialStep", 0},
                       {"userFarmId", u + "-farm1"},
                       {"slots", FarmSlot(u)}}}};
     },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, FARM_RELEASE_TUTORIAL}},
    {"the breeding tutorial's pair after it",
     "veteran",
     "/api/tutorial/breeding-target",
     [](const std::string&) { return Json::object(); },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, FARM_BREED_TUTORIAL},
     "GET"},
    {"the breeding tutorial's breeding after it",
     "veteran",
     "/api/tutorial/breeding-complete",
     [](const std::string& u) {
         return Json{{"tutorialRequestBreedingComplete",
                      {{"tutorialType", FARM_BREED_TUTORIAL},
                       {"tutorialStep", 0},
                       {"userMountMonsterIds", {u + "-mount1", u + "-mount4"}}}}};
     },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, FARM_BREED_TUTORIAL}},
    {"the breeding tutorial's family tree after it",
     "veteran",
     "/api/tutorial/family-tree",
     [](const std::string&) { return Json::object(); },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, FARM_BREED_TUTORIAL},
     "GET"},
    {"the breeding tutorial's name after it",
     "veteran",
     "/api/tutorial/mount-monster-change-name",
     [](const std::string&) {
         return Json{{"tutorialType", FARM_BREED_TUTORIAL}, {"tutorialStep", 0}, {"name", "Ash"}};
     },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, FARM_BREED_TUTORIAL}},
    {"the breeding tutorial's favourite after it",
     "veteran",
     "/api/tutorial/mount-monster-favorite",
     [](const std::string&) { return Json{{"tutorialType", FARM_BREED_TUTORIAL}, {"tutorialStep", 0}}; },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, FARM_BREED_TUTORIAL}},
    {"the character shop tutorial's trade after it",
     "veteran",
     "/api/tutorial/character-shop-trade",
     [](const std::string&) {
         return Json{
             {"tutorialRequestCharacterShopTrade",
              {{"tutorialType", CHARACTER_SHOP_TUTORIAL}, {"tutorialStep", 0}, {"characterShopItemId", "4003"}}}};
     },
     NOT_IN_TUTORIAL,
     422,
     0,
     nullptr,
     {"veteran", 0, CHARACTER_SHOP_TUTORIAL}},
    // The tutorial's free draw, for a player whose draw is long past.
    {"the tutorial draw for a veteran", "veteran", "/api/tutorial/gacha-lot",
     [](const std::string&) { return Json::object(); }, NO_TUTORIAL_DRAW},
    {"the tutorial draw's credit for a veteran", "veteran", "/api/tutorial/gacha-reflect",
     [](const std::string&) { return Json{{"mapEventId", 1}}; }, NO_TUTORIAL_DRAW},
    // A key that a served request used, with another body.
    {"a key used again for five stones", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MATERIAL, u + "-material1", 5)); }, KEY_REUSED, 409, 0,
     [](const std::string& u) { return Sale(Item(MATERIAL, u + "-material1", 1)); }},
    // Numbers that are not whole, not numbers, or not the one count of a record of its own.
    {"two and a half stones", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MATERIAL, u + "-material1", 2.5)); },
     "The request's userGeneralItems.count is not a whole number."},
    {"a count in words", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MATERIAL, u + "-material1", "2")); },
     "The request's userGeneralItems.count is not a whole number."},
    {"a count that is true", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MATERIAL, u + "-material1", true)); },
     "The request's userGeneralItems.count is not a whole number."},
    {"a kind that is a fraction", "veteran", SELL,
     [](const std::string& u) { return Sale({{"type", 10.5}, {"id", u + "-material1"}, {"count", 1}}); },
     "The request's userGeneralItems.type is not a whole number."},
    {"a mount sold minus once", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MOUNT_MONSTER, u + "-mount14", -1)); },
     "The request's userGeneralItems.count must be 1 for a record of its own."},
    {"a mount sold no times", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MOUNT_MONSTER, u + "-mount14", 0)); },
     "The request's userGeneralItems.count must be 1 for a record of its own."},
    {"a mount sold a trillion times", "veteran", SELL,
     [](const std::string& u) { return Sale(Item(MOUNT_MONSTER, u + "-mount14", 1'000'000'000'000LL)); },
     "The request's userGeneralItems.count must be 1 for a record of its own."},
    {"special training one and a half times", "veteran", "/api/farm/force-farm-update",
     [](const std::string&) { return Json{{"num", 1.5}, {"userGeneralItems", {{{"type", 4}, {"count", 100}}}}}; },
     "The request's num is not a whole number."},
    {"fourteen and a half experience", "veteran", "/api/character/upgrade",
     [](const std::string& u) {
         return Json{{"userCharacterId", u + "-character"}, {"consumedCharacterExp", 14.5}, {"currentStoredExp", 0}};
     },
     "The request's consumedCharacterExp is not a whole number."},
    {"a draw's handle beyond 32 bits", "veteran", "/api/gacha/lot",
     [](const std::string&) {
         return Json{{"gachaHandleId", 4'294'967'398LL}, {"requiredAmount", 300}, {"token", "t"}};
     },
     "The request's gachaHandleId is not a whole number."},
    {"a draw's cost as a fraction", "veteran", "/api/gacha/lot",
     [](const std::string&) { return Json{{"gachaHandleId", 102}, {"requiredAmount", 300.5}, {"token", "t"}}; },
     "The request's requiredAmount is not a whole number."},
    {"half a point for a free walk's entry", "veteran", "/api/quest/enter",
     [](const std::string&) { return BoostedEntry({1}, 20, 0.5); },
     "The request's questEnterOption.requiredEnterFreeWalkPoint is not a whole number."},
    {"a boost's price as a fraction", "veteran", "/api/quest/enter",
     [](const std::string&) { return BoostedEntry({1}, 20.5); },
     "The request's questEnterOption.freeWalkQuestBoost.requiredTotalFreeWalkPoint is not a whole number."},
    {"a boost's duration as a fraction", "veteran", "/api/quest/enter",
     [](const std::string&) {
         Json entry = BoostedEntry({1}, 20);
         entry["questEnterOption"]["freeWalkQuestBoost"]["timeId"] = 2.5;
         return entry;
     },
     "The request's questEnterOption.freeWalkQuestBoost.timeId is not a whole number."},
    {"a boost's kind in words", "veteran", "/api/quest/enter",
     [](const std::string&) { return BoostedEntry({"1"}, 20); },
     "The request's questEnterOption.freeWalkQuestBoost.types is not a whole number."},
    // A mount monster's name that the rename dialog would never let through, which every later answer would carry.
    {"a monster's name that is a number", "road", RENAME, [](const std::string& u) { return Rename(u, 5); },
     BAD_MONSTER_NAME},
    {"a monster's name that is a record", "road", RENAME,
     [](const std::string& u) { return Rename(u, {{"first", "Bo"}}); }, BAD_MONSTER_NAME},
    {"a monster's name of fifteen characters", "road", RENAME,
     [](const std::string& u) { return Rename(u, "Boulderbackling"); }, BAD_MONSTER_NAME},
    {"a monster's name with a control character", "road", RENAME,
     [](const std::string& u) { return Rename(u, "Bo\x1b[2J"); }, BAD_MONSTER_NAME},
    {"a monster's name of spaces", "road", RENAME, [](const std::string& u) { return Rename(u, "   "); },
     BAD_MONSTER_NAME},
    {"a monster's name that is not UTF-8", "road", RENAME,
     [](const std::string& u) { return Rename(u, std::string("Bo\xff")); }, BAD_MONSTER_NAME},
    // A party's name that no screen could show as it stands.
    {"a party's name that is not UTF-8", "road", "/api/party/edit",
     [](const std::string&) { return Json{{"partyNo", 1}, {"name", std::string("Van\xffguard")}}; }, BAD_PARTY_NAME,
     422, PARTY_EDIT_RELEASE},
    {"a party's name with a control character", "road", "/api/party/edit",
     [](const std::string&) { return Json{{"partyNo", 1}, {"name", "Van\nguard"}}; }, BAD_PARTY_NAME, 422,
     PARTY_EDIT_RELEASE},
    // One record twice in a list that sells, spends or receives.
    {"one boost kind bought twice", "veteran", "/api/quest/enter",
     [](const std::string&) { return BoostedEntry({1, 1}, 40); },
     "The request's questEnterOption.freeWalkQuestBoost.types names the same record twice."},
    {"one present twice", "veteran", "/api/present/receive-all",
     [](const std::string& u) {
         return Json{{"userPresentIds", {u + "-present-01", u + "-present-01"}}, {"currentPage", 1}};
     },
     "The request's userPresentIds names the same record twice."},
    {"one stack twice in a sale", "veteran", SELL,
     [](const std::string& u) {
         return Json{{"userGeneralItems", {Item(MATERIAL, u + "-material1", 1), Item(MATERIAL, u + "-material1", 1)}}};
     },
     "The request's userGeneralItems names the same record twice."},
    {"one companion spent twice", "veteran", "/api/option-monster/limit-break",
     [](const std::string& u) {
         return Json{{"userOptionMonsterId", u + "-opmon3"},
                     {"consumedUserOptionMonsterIds", {u + "-opmon4", u + "-opmon4"}}};
     },
     "The request's consumedUserOptionMonsterIds names the same record twice."},
};

// Each forged request is refused with the server's notice, and the account's stored document stays as it was, to the
// byte.
TEST_F(ForgedRequestServerTest, EachForgeryIsRefusedWithItsNoticeAndChangesNothing) {
    for (const Forgery& forgery : FORGERIES) {
        StartAs(forgery.state);
        if (forgery.flag != 0)
            GiveFlag(userId, forgery.flag);
        if (forgery.first)
            ASSERT_EQ(SendKeyed(forgery.path, forgery.first(userId), forgery.what).status, 200) << forgery.what;
        const std::string before = Document();
        const Answer answer = SendKeyed(forgery.path, forgery.body(userId), forgery.what, forgery.method);
        EXPECT_EQ(answer.status, forgery.status) << forgery.what;
        const Json error = Json::from_msgpack(answer.body, true, false);
        EXPECT_EQ(error.value("message", ""), forgery.message) << forgery.what;
        EXPECT_EQ(error.value("type", -1), 1) << forgery.what << ": a notice for the player";
        EXPECT_EQ(Document(), before) << forgery.what;
    }
}

// The names that the rename dialog lets through are taken, up to fourteen units, and a rename without a name gives the
// monster back its kind's.
TEST_F(ForgedRequestServerTest, AMonsterTakesANameWithinTheDialogsLimitsOrNone) {
    StartAs("road");
    const auto named = [this] {
        const Json data = Data();
        for (const Json& monster : data.at("userGeneralItemDataSet").at("userMountMonsters"))
            if (monster.at("userMountMonsterId") == userId + "-mount1")
                return monster.value("name", Json());
        return Json("missing");
    };
    for (const char* name : {"B", "Boulderbacklin", "ボルダーバック"}) {
        EXPECT_EQ(SendKeyed(RENAME, Rename(userId, name), name).status, 200) << name;
        EXPECT_EQ(named(), name);
    }
    EXPECT_EQ(SendKeyed(RENAME, Rename(userId, nullptr), "none").status, 200);
    EXPECT_TRUE(named().is_null());
}

// A request refused at a gate is served as it stands once the account holds the release, or has the tutorial pending.
TEST_F(ForgedRequestServerTest, EachGatedRequestIsServedOnceItsGateIsOpen) {
    for (const Forgery& forgery : FORGERIES) {
        if (!forgery.opened.state)
            continue;
        StartAs(forgery.opened.state);
        if (forgery.opened.flag != 0)
            GiveFlag(userId, forgery.opened.flag);
        if (forgery.opened.tutorial != 0)
            MakeTutorialPending(userId, forgery.opened.tutorial);
        const Answer answer = SendKeyed(forgery.path, forgery.body(userId), forgery.what, forgery.method);
        EXPECT_EQ(answer.status, 200) << forgery.what << ": " << Json::from_msgpack(answer.body, true, false).dump();
    }
}

// The registration is the request that a client sends again under its kept key with its choices made anew: it gets
// its first answer, and no second account is made.
TEST_F(ForgedRequestServerTest, ARegistrationSentAgainWithOtherChoicesGetsItsFirstAnswer) {
    Start();
    const Answer first = SendKeyed("/api/user/register", {{"appCountry", 1}, {"canTrackAd", true}}, "registration");
    ASSERT_EQ(first.status, 200);
    const Answer again = SendKeyed("/api/user/register", {{"appCountry", 2}, {"canTrackAd", false}}, "registration");
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Store(directory / "server.sqlite").ReadAccounts().size(), 1u);
}

// A mount monster sold from the farm leaves its slot and the home motion that it played in, as a parent bred does,
// and the answer says so.
TEST_F(ForgedRequestServerTest, AMountSoldFromTheFarmLeavesItsSlotAndItsMotion) {
    StartAs("veteran");
    const std::string sold = userId + "-mount2";
    const auto names = [&](const Json& list) {
        return std::ranges::any_of(list, [&](const Json& each) {
            const Json ids = each.value("userMountMonsterIds", Json::array());
            return each.value("userMountMonsterId", "") == sold || std::ranges::find(ids, Json(sold)) != ids.end();
        });
    };
    ASSERT_TRUE(names(Data().at("userFarmAssignDataSet").at("userMountMonsters"))) << "slot 2 holds it";
    ASSERT_TRUE(names(StoredAccount(userId).at("data").at("homeMotions")));
    const long long money = Data().at("userAttribute").value("money", 0LL);

    const Json answer = Call("POST", SELL, Sale(Item(MOUNT_MONSTER, sold, 1)));
    EXPECT_EQ(Data().at("userAttribute").value("money", 0LL), money + 120);
    const Json slots = Data().at("userFarmAssignDataSet").at("userMountMonsters");
    EXPECT_FALSE(names(slots));
    EXPECT_EQ(slots.at(1).value("userMountMonsterId", "?"), "") << "slot 2 is free";
    EXPECT_EQ(answer.at("userFarmAssignDataSet").at("userMountMonsters"), slots);
    const Json motions = StoredAccount(userId).at("data").at("homeMotions");
    EXPECT_FALSE(names(motions));
    EXPECT_EQ(answer.at("homeMotions"), motions);

    // A mount that stood in no slot and no motion leaves an answer without them.
    const Json free = Call("POST", SELL, Sale(Item(MOUNT_MONSTER, userId + "-mount14", 1)));
    EXPECT_FALSE(free.contains("userFarmAssignDataSet"));
    EXPECT_FALSE(free.contains("homeMotions"));
}

} // namespace
