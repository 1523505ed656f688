/*
 * Checks crafting through the server's recipe list, creation and quest list requests. Each test
 * starts with a newly registered veteran, sends a request, then looks at both the answer and the
 * account in the database file. The reading helpers open that file anew on each call, so a value
 * read before a request stays a fair measure for one read after it. Where a test needs other
 * amounts of money or experience, the account is rewritten while the service is down.
 */
#include "devserver/Store.h"
#include "support/game/ServiceTest.h"

using namespace DevServer;

namespace {

// Item type numbers, as they stand in a request's entries and in the item that a creation answers
// with.
constexpr int WEAPON = 1;
constexpr int ACCESSORY = 2;
constexpr int CHARACTER_EXP = 3;
constexpr int MONEY = 4;
constexpr int MATERIAL = 10;
// The status of consumed equipment. The record stays in its list, so a test must look at the
// status and not for a missing record.
constexpr int DELETED = 1;

/// A veteran's account, which owns the three sample recipes: the sword's consumes a plain water spear (the 16th
/// weapon, held by the third party), three river stones of the twelve held and 1,000 coins; the spear's wants 20
/// stones; the brooch's consumes a thorn charm, two stones, 100 experience and 500 coins.
struct CraftingServerTest : Testing::ServiceTest {
    // The start state comes before Register, which makes the account from it. The user id is kept
    // because the ids of the account's records begin with it, as in userId + "-weapon16".
    CraftingServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // A copy of the saved data, so one taken before a request does not change with it.
    Json Data() const { return Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data"); }
    Json Attribute() const { return Data().at("userDataSet").at("userAttribute"); }
    Json Records(const char* list) const {
        const Json data = Data();
        return data.at("userDataSet").at("userGeneralItemDataSet").at(list);
    }
    // Gives JSON null when no record has the id. A deleted record is still found.
    Json Owned(const char* list, const char* key, const std::string& id) const {
        const Json records = Records(list);
        for (const Json& record : records)
            if (record.value(key, "") == id)
                return record;
        return nullptr;
    }
    // The count of material 1, or -1 without such a stack, which keeps a missing stack apart from
    // an empty one.
    long long Stones() const {
        const Json records = Records("userMaterials");
        for (const Json& record : records)
            if (record.value("materialId", 0) == 1)
                return record.value("count", 0LL);
        return -1;
    }
    // The last argument is what the client says it holds. Tests set it wrongly on purpose, as the
    // server must go by the account.
    static Json Item(int type, const std::string& id, int count = 1, int current = 1) {
        return {{"type", type}, {"id", id}, {"count", count}, {"currentCount", current}};
    }
    // The entries keep the order given, and that order matters: the right entries in another order
    // are refused.
    static Json Create(long long recipe, std::initializer_list<Json> items) {
        Json list = Json::array();
        for (const Json& item : items)
            list.push_back(item);
        return {{"itemRecipeId", recipe}, {"userGeneralItems", list}};
    }
    // Weapon, stones, coins, in the recipe's order. Only the spear varies, so a refusal can be put
    // down to it.
    Json SwordRecipe(const std::string& spear) const {
        return Create(1, {Item(WEAPON, spear), Item(MATERIAL, "", 3, 12), Item(MONEY, "", 1000, 100000)});
    }
    /// Changes the stored account's attribute while the service is down.
    template <class F>
    void ChangeAttribute(F change) {
        // The whole account is read, changed and written back, with the service gone before the
        // write, so that no running service works on the account while it is replaced. Start then
        // brings up a new service on the same directory, and the tests go on with the token they
        // had.
        Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
        change(account["data"]["userDataSet"]["userAttribute"]);
        service.reset();
        Store(directory / "server.sqlite").WriteAccount(userId, account);
        Start();
    }
    // Sends under a key of the caller's choice, so that two calls can be one request sent twice.
    Answer SendKeyed(const Json& body, const std::string& key) {
        Request request{.method = "POST", .path = "/api/item-recipe/create", .target = "/api/item-recipe/create"};
        request.headers.Set("Idempotency-Key", key);
        request.headers.Set("Authorization", token);
        request.body = Pack(body);
        return service->Respond(request);
    }

    std::string userId;
};

TEST_F(CraftingServerTest, TheListHasTheOwnedRecipesAndPreviewsThatBelongToNoOne) {
    const Json answer = Call("GET", "/api/item-recipe/list");
    ASSERT_EQ(answer.at("userItemRecipes").size(), 3u);
    const Json& previews = answer.at("dummyUserGeneralItemAdaptDataList");
    ASSERT_EQ(previews.size(), 3u);
    // The same master id as the sword that recipe 1 makes in the next test.
    EXPECT_EQ(previews.at(0).value("id", 0), 108);
    const std::string previewId = previews.at(0).value("userGeneralItemId", "");
    // The preview list only names an id; the record itself must be among the answer's weapons, or
    // the client could not show it.
    bool found = false;
    for (const Json& weapon : answer.at("userGeneralItemDataSet").at("userWeapons")) {
        found = found || weapon.value("userWeaponId", "") == previewId;
        EXPECT_FALSE(weapon.contains("userId")) << "a preview counts for no one: " << weapon.dump();
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(Owned("userWeapons", "userWeaponId", previewId).is_null()) << "nothing of the preview is stored";
}

TEST_F(CraftingServerTest, ACreationConsumesByTheRecipeAndTakesTheSpearOutOfItsUnit) {
    // The spear that stands in a party unit, so consuming it must also empty that unit's weapon.
    const std::string spear = userId + "-weapon16";
    const long long money = Attribute().value("money", 0LL);
    // The request's own counts are not believed: the recipe's are taken.
    const Json answer = Call("POST", "/api/item-recipe/create",
                             Create(1, {Item(WEAPON, spear), Item(MATERIAL, "", 1, 99), Item(MONEY, "", 1, 1)}));
    EXPECT_EQ(Attribute().value("money", 0LL), money - 1000);
    // 12 held less the recipe's 3. Had the request's count of 1 been believed, 11 would be left.
    EXPECT_EQ(Stones(), 9);
    EXPECT_EQ(Owned("userWeapons", "userWeaponId", spear).value("status", 0), DELETED);
    const Json& made = answer.at("userItem");
    EXPECT_EQ(made.value("type", 0), WEAPON);
    const Json product = Owned("userWeapons", "userWeaponId", made.value("id", ""));
    ASSERT_FALSE(product.is_null());
    EXPECT_EQ(product.value("weaponId", 0), 108);
    EXPECT_EQ(product.value("userId", ""), userId);
    // Only the unit that lost its weapon is answered, not the whole party.
    ASSERT_EQ(answer.at("userPartyUnits").size(), 1u);
    // The default "?" makes a missing field fail, where an emptied one passes.
    EXPECT_EQ(answer.at("userPartyUnits").at(0).value("userWeaponId", "?"), "");
    // Kept in a variable because the loop below walks a reference into it, and a temporary could
    // be gone before the first round.
    const Json data = Data();
    for (const Json& unit : data.at("userDataSet").at("userPartyDataSet").at("userPartyUnits"))
        EXPECT_NE(unit.value("userWeaponId", ""), spear);
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userAttribute").value("money", 0LL), money - 1000);
}

TEST_F(CraftingServerTest, TheBroochSpendsExperienceAndTheCharm) {
    const long long experience = Attribute().value("characterExp", 0LL);
    const std::string charm = userId + "-accessory1";
    const Json answer = Call("POST", "/api/item-recipe/create",
                             Create(3, {Item(ACCESSORY, charm), Item(MATERIAL, "", 2, 12),
                                        Item(CHARACTER_EXP, "", 100, 300), Item(MONEY, "", 500, 100000)}));
    EXPECT_EQ(Attribute().value("characterExp", 0LL), experience - 100);
    EXPECT_EQ(Owned("userAccessories", "userAccessoryId", charm).value("status", 0), DELETED);
    EXPECT_EQ(answer.at("userItem").value("type", 0), ACCESSORY);
}

/// An owned weapon or accessory carries the values that its master row gives it, as the fight and every status panel
/// read them from the owned record: a start state's, a preview's and a crafted one's alike.
TEST_F(CraftingServerTest, OwnedEquipmentComesWithItsMasterValues) {
    // The lookups below default to -1, so a field that is missing is not taken for one that is
    // rightly 0, such as sp.
    const Json charm = Owned("userAccessories", "userAccessoryId", userId + "-accessory1");
    ASSERT_FALSE(charm.is_null());
    EXPECT_EQ(charm.value("hp", -1), 20);
    EXPECT_EQ(charm.value("attack", -1), 2);
    EXPECT_EQ(charm.value("sp", -1), 0);
    EXPECT_EQ(charm.value("maxHp", -1), 20);
    EXPECT_EQ(charm.value("limitBreakStep", -1), 0);

    const Json list = Call("GET", "/api/item-recipe/list");
    // Without this flag the test would pass if the list held no preview of accessory 3 at all.
    bool previewed = false;
    for (const Json& preview : list.at("userGeneralItemDataSet").at("userAccessories"))
        if (preview.value("accessoryId", 0) == 3) {
            previewed = true;
            EXPECT_EQ(preview.value("hp", -1), 60) << preview.dump();
            EXPECT_EQ(preview.value("magicalDefense", -1), 6) << preview.dump();
        }
    EXPECT_TRUE(previewed);

    const Json answer = Call("POST", "/api/item-recipe/create",
                             Create(3, {Item(ACCESSORY, userId + "-accessory1"), Item(MATERIAL, "", 2, 12),
                                        Item(CHARACTER_EXP, "", 100, 300), Item(MONEY, "", 500, 100000)}));
    const Json brooch = Owned("userAccessories", "userAccessoryId", answer.at("userItem").value("id", ""));
    ASSERT_FALSE(brooch.is_null());
    // The crafted brooch must show the same numbers as its preview above: 60 HP and 6 magical
    // defence.
    const struct {
        const char* field;
        int value;
    } expected[] = {{"hp", 60},    {"sp", 0},        {"attack", 6}, {"physicalDefense", 0}, {"magicalDefense", 6},
                    {"minHp", 60}, {"maxAttack", 6}, {"exp", 0}};
    for (const auto& [field, value] : expected)
        EXPECT_EQ(brooch.value(field, -1), value) << field;
    EXPECT_EQ(brooch.value("passiveSkillIds", Json::array()), Json::array({5914}));
    // The new accessory is the last one in the answer's list.
    EXPECT_EQ(answer.at("userGeneralItemDataSet").at("userAccessories").back().value("hp", -1), 60)
        << "the answer carries the values too";

    // Made on the same account after the brooch, and there is enough for both: 2 and 3 of the 12
    // stones.
    const Json sword = Call("POST", "/api/item-recipe/create", SwordRecipe(userId + "-weapon16"));
    const Json made = Owned("userWeapons", "userWeaponId", sword.at("userItem").value("id", ""));
    EXPECT_EQ(made.value("attack", 0), 45) << made.dump();
    EXPECT_EQ(made.value("elementalPoint", 0), 20) << made.dump();
}

TEST_F(CraftingServerTest, EveryRefusalChangesNothing) {
    // Taken once for all cases, since none of them may change the account.
    const Json before = Data();
    const std::string spear = userId + "-weapon16";
    struct Case {
        const char* what;
        Json body;
    };
    // Each body is wrong in one respect. The case with too few stones claims the 12 that are
    // really held against the 20 needed, and the last one has the right entries in reverse order.
    const Case refused[] = {
        {"a recipe not owned", Create(9, {Item(WEAPON, spear)})},
        {"too few entries", Create(1, {Item(WEAPON, spear)})},
        {"a weapon of another master", SwordRecipe(userId + "-weapon15")},
        {"someone else's spear", SwordRecipe("someone-weapon16")},
        {"a deleted one", SwordRecipe(userId + "-weapon32")},
        {"too few stones",
         Create(2, {Item(WEAPON, userId + "-weapon28"), Item(MATERIAL, "", 20, 12), Item(MONEY, "", 2000, 100000)})},
        {"entries of the wrong kinds",
         Create(1, {Item(MONEY, "", 1000, 0), Item(MATERIAL, "", 3, 12), Item(WEAPON, spear)})},
    };
    for (const Case& test : refused) {
        const Answer answer = Send("POST", "/api/item-recipe/create", test.body);
        EXPECT_NE(answer.status, 200) << test.what;
        EXPECT_EQ(Data(), before) << test.what << ": nothing changes";
    }
    // The same spear now works, so the refusals above came from what was wrong in each body and
    // not from the account.
    ASSERT_EQ(Send("POST", "/api/item-recipe/create", SwordRecipe(spear)).status, 200);
    EXPECT_NE(Send("POST", "/api/item-recipe/create", SwordRecipe(spear)).status, 200) << "the spear is gone";
}

// Money and experience are the recipe's counts against what the player holds: a player short of either is refused,
// whatever the request says is held, and nothing changes.
TEST_F(CraftingServerTest, APlayerShortOfMoneyOrExperienceIsRefused) {
    const std::string charm = userId + "-accessory1";
    const Json brooch = Create(3, {Item(ACCESSORY, charm), Item(MATERIAL, "", 2, 12),
                                   Item(CHARACTER_EXP, "", 100, 100000), Item(MONEY, "", 500, 100000)});
    struct Case {
        const char* what;
        const char* field;
        long long held;
    };
    // Each one below the brooch's price: 499 of 500 coins, 99 of 100 experience.
    const Case shortOf[] = {{"money", "money", 499}, {"experience", "characterExp", 99}};
    for (const Case& test : shortOf) {
        // Both amounts are set high first and the tested one lowered last. In the other order it
        // would be overwritten, and nothing would be short.
        ChangeAttribute([&](Json& attribute) {
            attribute["money"] = 100000;
            attribute["characterExp"] = 100000;
            attribute[test.field] = test.held;
        });
        const Json before = Data();
        EXPECT_NE(Send("POST", "/api/item-recipe/create", brooch).status, 200) << test.what;
        EXPECT_EQ(Data(), before) << test.what << ": nothing changes";
    }
    // Exactly the price of both. The refused tries left the charm and the stones in place, so the
    // same body can now be served.
    ChangeAttribute([](Json& attribute) {
        attribute["money"] = 500;
        attribute["characterExp"] = 100;
    });
    ASSERT_EQ(Send("POST", "/api/item-recipe/create", brooch).status, 200) << "exactly enough is enough";
    // The default of -1 tells a balance of 0 from a missing field.
    EXPECT_EQ(Attribute().value("money", -1LL), 0);
    EXPECT_EQ(Attribute().value("characterExp", -1LL), 0);
}

TEST_F(CraftingServerTest, AResendAfterARestartMakesOneSword) {
    const Json body = SwordRecipe(userId + "-weapon16");
    const Answer first = SendKeyed(body, "craft");
    ASSERT_EQ(first.status, 200);
    // Counted after the first creation, so the sword already made is included.
    const std::size_t weapons = Records("userWeapons").size();
    // A new service on the same database: it can know the key only from what the first one saved.
    Start();
    const Answer again = SendKeyed(body, "craft");
    // The first answer comes back word for word, including the id of the sword made then.
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Records("userWeapons").size(), weapons);
    // Three stones taken once from 12, not twice.
    EXPECT_EQ(Stones(), 9);
}

TEST_F(CraftingServerTest, TheQuestListNamesTheQuestsOfEachMaterial) {
    const Json answer = Call("POST", "/api/item-recipe/quest-list", {{"itemRecipeId", 1}});
    const Json& summaries = answer.at("summaries");
    // One summary for each of the recipe's entries, in their order: spear, stones, money.
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_EQ(summaries.at(1).at("sourceItem").value("type", 0), MATERIAL);
    ASSERT_EQ(summaries.at(1).at("quests").size(), 2u);
    EXPECT_EQ(summaries.at(1).at("quests").at(0).at("quest").at("quest").value("questId", 0), 100500025);
    EXPECT_EQ(summaries.at(2).at("quests").size(), 0u) << "money has no quest";
    // Recipe 9 is not owned, so it is refused here just as a creation with it is.
    EXPECT_NE(Send("POST", "/api/item-recipe/quest-list", {{"itemRecipeId", 9}}).status, 200);
}

} // namespace
