/*
 * Drives the development server through breeding, egg hatching, breeding previews, searches and
 * the tutorial's breeding, and checks what it answers and, in the breeding tests, what it stores.
 * Two fixtures send JSON calls to the service's paths and also open its database file; the third
 * sends typed requests through the client's network layer, so the client's reading of the answers
 * is covered too. All of them register a player from the veteran start state, and the tests name
 * monsters by the short names of that stock. A test that needs another stock stops the service,
 * rewrites the stored account and starts the service again before it breeds.
 */
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "devserver/Server.h"
#include "devserver/Store.h"
#include "net/endpoints/farm/BreedingApis.h"
#include "net/endpoints/tutorial/TutorialFarmApis.h"
#include "support/game/ServiceTest.h"
#include "support/services/NetworkTest.h"

#include <fstream>

using namespace DevServer;

namespace {

// In the veteran's stock: mount1 is a grade-1 male of kind 1, mount4 a grade-1 female of kind 111, mount7 a grade-1
// female of kind 121, mount5 a grade-2 male and mount19 a grade-2 female of kind 112, mount21 a favourite grade-1 male.

struct BreedingServerTest : Testing::ServiceTest {
    // The start state is chosen before the registration, because the account that the tests work
    // on comes from that registration. The user id in its answer must be kept, since Id() and the
    // reads from the store depend on it.
    BreedingServerTest() {
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
    }

    // Turns a short stock name into a full monster id: "mount1" becomes the user id followed by
    // "-mount1".
    std::string Id(const std::string& monster) const { return userId + "-" + monster; }
    // Hands back the raw answer with its status, so that a refusal can be checked as well as a
    // success. It takes short names, the male's first and the female's second, and adds the user
    // id to both.
    Answer Breed(const std::string& male, const std::string& female) {
        return Send("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id(male), Id(female)}}});
    }
    // Opens the database file anew at each call, so it shows what was stored and not what an
    // answer claimed. Monsters that left the player are still in this list, marked by a status of
    // 1, so the list's size is no count of the monsters that can be used.
    Json StoredMonsters() const {
        return Store(directory / "server.sqlite")
            .ReadAccounts()
            .at(userId)
            .at("data")
            .at("userDataSet")
            .at("userGeneralItemDataSet")
            .at("userMountMonsters");
    }

    /// A grade-1 male of kind 2 that is no favourite.
    std::string KindTwoMale() const {
        // The id found here already carries the user id, so it goes into a request as it stands;
        // passing it through Id() or Breed() would add the prefix a second time.
        for (const Json& monster : StoredMonsters())
            if (monster.value("mountMonsterId", 0) == 2 && monster.value("gender", 0) == 1 &&
                !monster.value("isFavorite", false))
                return monster.at("userMountMonsterId").get<std::string>();
        // An empty id means that the stock holds no such male.
        return {};
    }

    // The player that Id() and StoredMonsters() refer to. A test that registers again must replace
    // it, or its ids would still name the earlier player's monsters.
    std::string userId;
};

TEST_F(BreedingServerTest, BreedingMakesTheRecipesChildWithItsEggAndKeepsIt) {
    // Taken before the breeding, as the stored list is compared with it afterwards.
    const std::size_t before = StoredMonsters().size();
    const Json bred = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id("mount1"), Id("mount4")}}});
    const Json& result = bred.at("result");
    // The child is the first monster of the answer; the parents follow it.
    const Json& born = bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0);
    EXPECT_EQ(born.at("mountMonsterId"), 112) << "the recipe's child";
    EXPECT_EQ(result.at("userMountMonsterId"), born.at("userMountMonsterId"));
    EXPECT_FALSE(result.at("isNew")) << "the veteran holds a monster of kind 112 already";
    EXPECT_EQ(result.at("newMountMonsterEncounterText"), "") << "a kind met before is not introduced";
    EXPECT_EQ(result.at("egg").at("rarity"), 2) << "the child's rarity";
    EXPECT_TRUE(bred.at("homeMotions").is_array());

    const Json stored = StoredMonsters();
    // One more and not one fewer: the child is appended at the end, and both parents stay in the
    // stored list with their status changed.
    ASSERT_EQ(stored.size(), before + 1);
    EXPECT_EQ(stored.back().at("userMountMonsterId"), born.at("userMountMonsterId"));
    // A second breeding needs a new pair, as mount1 and mount4 left with the first one.
    const Json again = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {KindTwoMale(), Id("mount7")}}});
    EXPECT_NE(again.at("result").at("userMountMonsterId"), result.at("userMountMonsterId")) << "each child is new";
    // The two children that one player breeds in a row differ in gender.
    EXPECT_NE(again.at("userGeneralItemDataSet").at("userMountMonsters").at(0).at("gender"), born.at("gender"));
}

// Two different kinds of a special kind's parents breed it only for a player given its release, as the breeding
// confirmation holds; the boot data names the parents. A pair of one kind, or of one special parent, breeds as ever.
TEST_F(BreedingServerTest, ASpecialKindsParentsBreedOnlyOnceItsBreedingIsReleased) {
    // The types of the user flags that stand for the two releases. The veteran starts with both,
    // so each row first breeds with its flag and then erases that flag.
    constexpr int BREED_DIVIRAV = 55;
    constexpr int BREED_RIVADUR = 58;
    // A private copy of the content, so that the boot data can be changed without touching the
    // default directory that other tests read.
    const std::filesystem::path content = directory / "content";
    std::filesystem::copy(Options::DefaultContentDirectory(), content, std::filesystem::copy_options::recursive);
    // Parsed once, before the loop writes to the file. Each row changes a fresh copy of this
    // document, so the second row does not inherit the parents that the first one set.
    Json boot = Json::parse(std::ifstream(content / "boot.json"));
    // mount1 is of kind 1 and mount4 of kind 111; mount5 and mount19, of kind 112, are parents of neither.
    struct Row {
        // The key of the parents' list in the boot data's master data set.
        const char* list;
        int release;
    };
    for (const Row row :
         {Row{"diviravParentMountMonsterIds", BREED_DIVIRAV}, Row{"rivadurParentMountMonsterIds", BREED_RIVADUR}}) {
        Json special = boot;
        // Makes the kinds of mount1 and mount4 the special parents, so that a pair which otherwise
        // breeds freely now needs the release.
        special["bootMasterDataSet"][row.list] = {1, 111};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the service starts with it.
        std::ofstream(content / "boot.json") << special.dump();
        contentDirectory = content;
        Start();
        service->SetStartState("veteran");
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
        EXPECT_EQ(Breed("mount1", "mount4").status, 200) << row.list << ": the veteran holds the release";

        // The breeding above used up the first player's mount1 and mount4, so the refusal needs a
        // new player who still has both. Otherwise the pair would be refused for having left, and
        // the missing release would not be tested.
        userId = Register().at("data").at("userDataSet").at("userAttribute").at("userId");
        ChangeStored(userId, [&](Json& account) {
            Json& flags = account["data"]["userDataSet"]["userFlags"];
            flags.erase(std::remove_if(flags.begin(), flags.end(),
                                       [&](const Json& flag) { return flag.value("type", 0) == row.release; }),
                        flags.end());
        });
        // The whole stored document as text; comparing it after the refusal catches a change in
        // whichever part of the account it happens.
        const std::string before = Store(directory / "server.sqlite").ReadAccountDocument(userId);
        const Answer refused = Breed("mount1", "mount4");
        EXPECT_EQ(refused.status, 422) << row.list;
        // The body is MessagePack. The last argument turns parse exceptions off, and the one
        // before it demands that the whole body be consumed.
        EXPECT_EQ(Json::from_msgpack(refused.body, true, false).value("message", ""), "This is not open to you yet.");
        EXPECT_EQ(Store(directory / "server.sqlite").ReadAccountDocument(userId), before) << row.list;
        const Answer other = Breed("mount5", "mount19");
        EXPECT_EQ(other.status, 200) << row.list << ": neither is a special parent: "
                                     << Json::from_msgpack(other.body, true, false).dump();
    }
}

// Both parents leave the player with the breeding: out of the stock, the party, the farm's slots and the home field,
// stored together with the child and told in the answer.
TEST_F(BreedingServerTest, BothParentsLeaveWithTheBreeding) {
    // mount1 stands in the first farm slot and walks the home field with mount3; mount4 walks alone. Put mount4 in a
    // party unit too.
    Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
    // A reference into the local copy of the account; nothing reaches the server until the copy is
    // written back below.
    Json& units = account["data"]["userDataSet"]["userPartyDataSet"]["userPartyUnits"];
    ASSERT_TRUE(units.is_array() && !units.empty());
    units[0]["userMountMonsterId"] = Id("mount4");
    // A unit without a monster gives the empty default, which matches neither parent. The same
    // test serves the units before the breeding and the stored ones after it.
    const auto holdsAParent = [&](const Json& unit) {
        return unit.value("userMountMonsterId", "") == Id("mount1") ||
               unit.value("userMountMonsterId", "") == Id("mount4");
    };
    // Counted after mount4 was put in the first unit, so it is at least 1, and before the breeding
    // empties the units.
    const auto holding = std::ranges::count_if(units, holdsAParent);
    // The account is replaced while no service runs on the store, and the service started
    // afterwards works from the changed one.
    service.reset();
    Store(directory / "server.sqlite").WriteAccount(userId, account);
    Start();

    const Json bred = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id("mount1"), Id("mount4")}}});
    const Json& told = bred.at("userGeneralItemDataSet").at("userMountMonsters");
    ASSERT_EQ(told.size(), 3u) << "the child and both parents";
    EXPECT_EQ(told.at(0).at("userMountMonsterId"), bred.at("result").at("userMountMonsterId")) << "the child first";
    // Status 1 marks a monster that has left the player. The answer repeats both parents with it,
    // so that the client can drop them from its own stock.
    for (const Json& parent : {told.at(1), told.at(2)})
        EXPECT_EQ(parent.value("status", 0), 1) << parent.at("userMountMonsterId");
    ASSERT_EQ(std::ssize(bred.at("userPartyUnits")), holding) << "only the units that held a parent";
    // The unit stays and its monster id is cleared. The default "?" tells a missing field, which
    // fails, from an empty one, which is expected.
    for (const Json& unit : bred.at("userPartyUnits"))
        EXPECT_EQ(unit.value("userMountMonsterId", "?"), "");
    // The first farm slot, where mount1 stood, is likewise kept and emptied.
    EXPECT_EQ(bred.at("userFarmAssignDataSet").at("userMountMonsters").at(0).value("userMountMonsterId", "?"), "");
    EXPECT_TRUE(bred.at("userFarm").is_object());
    const Json& motions = bred.at("homeMotions");
    // Without this check an empty list would pass the loops below with no walker looked at.
    EXPECT_FALSE(motions.empty()) << "the home field without the parents";
    for (const Json& motion : motions)
        for (const Json& walker : motion.at("userMountMonsterIds"))
            EXPECT_TRUE(walker != Id("mount1") && walker != Id("mount4")) << walker;

    // Read again from the store, to show that the parents' leaving was saved along with what the
    // answer told.
    const Json stored = Store(directory / "server.sqlite").ReadAccounts().at(userId).at("data");
    for (const Json& monster : stored.at("userDataSet").at("userGeneralItemDataSet").at("userMountMonsters"))
        if (monster.at("userMountMonsterId") == Id("mount1") || monster.at("userMountMonsterId") == Id("mount4"))
            EXPECT_EQ(monster.value("status", 0), 1) << "stored as left";
    EXPECT_EQ(std::ranges::count_if(stored.at("userDataSet").at("userPartyDataSet").at("userPartyUnits"), holdsAParent),
              0);
    EXPECT_EQ(stored.at("homeMotions"), motions);
    // The pair is the one that bred above, so the parents' new status is what stops it now.
    EXPECT_NE(Breed("mount1", "mount4").status, 200) << "parents that left breed no more";

    // A pair that no farm slot holds leaves the farm out of the answer.
    const Json quiet = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id("mount5"), Id("mount19")}}});
    EXPECT_FALSE(quiet.contains("userFarmAssignDataSet"));
}

// A child of a kind that the player has never held is introduced by its kind's first-encounter text, once.
TEST_F(BreedingServerTest, AChildOfANewKindComesWithItsKindsFirstEncounterText) {
    // Kind 2 and kind 121 give kind 162, which the veteran does not hold.
    const std::string male = KindTwoMale();
    // Without a male of kind 2 the request would carry an empty id, and its failure would say
    // nothing about the text.
    ASSERT_FALSE(male.empty());
    const auto breed = [&] {
        return Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {male, Id("mount7")}}}).at("result");
    };
    const Json first = breed();
    EXPECT_TRUE(first.at("isNew"));
    EXPECT_EQ(first.at("newMountMonsterEncounterText"),
              "It is born in the morning mist and fades into it when it sleeps.");
}

// The pair is the recipe's one for kind 112, and both the answer and the stored child are checked.
TEST_F(BreedingServerTest, TheChildIsUntrainedWithItsKindsBaseParameters) {
    const Json bred = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id("mount1"), Id("mount4")}}});
    const Json& born = bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0);
    // Kind 112 has a base HP of 200 and a base attack of 20, and no other base values.
    const struct {
        // Each row pairs the field of a value with the field of its training level. The value
        // depends on the kind, while the level is 1 in all six rows, even where the value is 0.
        const char* value;
        const char* level;
        int expected;
    } parameters[] = {
        {"hp", "hpLevel", 200},
        {"sp", "spLevel", 0},
        {"attack", "attackLevel", 20},
        {"physicalDefense", "physicalDefenseLevel", 0},
        {"magicalDefense", "magicalDefenseLevel", 0},
        {"elementalPoint", "elementalPointLevel", 0},
    };
    for (const auto& [value, level, expected] : parameters) {
        // The default of -1 makes a missing field fail, also in the rows that expect 0.
        EXPECT_EQ(born.value(value, -1), expected) << value;
        EXPECT_EQ(born.value(level, -1), 1) << level;
    }
    EXPECT_EQ(born.value("parameterMaxLevel", 0), 10);
    EXPECT_EQ(StoredMonsters().back().value("hp", -1), 200) << "as the server keeps it";
}

// Each parent hands its first ability down and loses the rest: the child holds what it learned, and the answer names
// each ability with the parent it came from. mount1 and the kind-2 male have none, mount4 holds Keen Edge and Iron
// Hide, mount7 Ember Guard and Stone Wall.
TEST_F(BreedingServerTest, EachParentHandsItsFirstAbilityDownAndLosesTheRest) {
    // Both pairs breed in the same account, so they share no parent. In the first, mount4's
    // abilities are 5911 and then 5912: the first passes to the child and the second is lost.
    // mount7 does the same with 5901 and 5916.
    const struct {
        std::string male;
        std::string female;
        int learned;
        int lost;
    } pairs[] = {{Id("mount1"), Id("mount4"), 5911, 5912}, {KindTwoMale(), Id("mount7"), 5901, 5916}};
    for (const auto& [male, female, learned, lost] : pairs) {
        const Json bred = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {male, female}}});
        const Json& result = bred.at("result");
        const Json& born = bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0);
        ASSERT_EQ(result.at("learnPassiveSkills").size(), 1u) << male << " and " << female;
        EXPECT_EQ(result.at("learnPassiveSkills")[0].at("passiveSkill").at("passiveSkillId"), learned);
        // The female is named in both rows, because neither male has an ability to give; this is
        // also why one ability is learned and not two.
        EXPECT_EQ(result.at("learnPassiveSkills")[0].at("parentUserMountMonsterId"), female);
        ASSERT_EQ(result.at("notLearnPassiveSkills").size(), 1u);
        EXPECT_EQ(result.at("notLearnPassiveSkills")[0].at("passiveSkill").at("passiveSkillId"), lost);
        ASSERT_EQ(born.at("passiveSkills").size(), 1u) << "the child holds what it learned";
        EXPECT_EQ(born.at("passiveSkills")[0].at("passiveSkillId"), learned);
    }
}

// The child takes each flick skill of its parents a level above the higher parent's, up to the top level.
TEST_F(BreedingServerTest, TheChildTakesItsParentsFlickSkillsALevelUp) {
    Json account = Store(directory / "server.sqlite").ReadAccounts().at(userId);
    // Both parents are given the first skill, at levels 2 and 5, and mount4 alone has the second,
    // at level 10. The child should then get the first at 5 + 1 = 6, while the second stays at 10
    // instead of rising to 11. It also shows that a skill of one parent is enough.
    for (Json& monster : account["data"]["userDataSet"]["userGeneralItemDataSet"]["userMountMonsters"]) {
        if (monster.at("userMountMonsterId") == Id("mount1"))
            monster["playerSkills"] = Json::parse(R"([{"playerSkillId": 51000011, "level": 2}])");
        if (monster.at("userMountMonsterId") == Id("mount4"))
            monster["playerSkills"] =
                Json::parse(R"([{"playerSkillId": 51000011, "level": 5}, {"playerSkillId": 51000012, "level": 10}])");
    }
    service.reset();
    Store(directory / "server.sqlite").WriteAccount(userId, account);
    Start();
    const Json bred = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id("mount1"), Id("mount4")}}});
    const Json& skills = bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0).at("playerSkills");
    ASSERT_EQ(skills.size(), 2u) << skills.dump();
    EXPECT_EQ(skills[0].at("playerSkillId"), 51000011);
    EXPECT_EQ(skills[0].at("level"), 6) << "one above the higher parent's";
    EXPECT_EQ(skills[1].at("playerSkillId"), 51000012);
    EXPECT_EQ(skills[1].at("level"), 10) << "no higher than the top level";
}

// Both parents are of kind 112, a grade-2 kind that no recipe pairs with itself, so the child is
// of kind 113, the grade-3 kind of the same type.
TEST_F(BreedingServerTest, WithoutARecipeTheMalesKindGrowsAGrade) {
    const Json bred = Call("POST", "/api/breeding/complete", {{"userMountMonsterIds", {Id("mount5"), Id("mount19")}}});
    EXPECT_EQ(bred.at("userGeneralItemDataSet").at("userMountMonsters").at(0).at("mountMonsterId"), 113);
}

// Each row breaks a rule of the pairing, and the stored list must keep its size through all of
// them. Since no row breeds, the monsters named in several rows are still there for the next one.
// The status is compared with 200 alone, so the exact refusal is left open.
TEST_F(BreedingServerTest, AParentThatCannotBreedIsRefusedAndNothingIsMade) {
    const struct {
        const char* what;
        std::string male;
        std::string female;
    } refused[] = {
        {"a female on the left", "mount4", "mount7"},
        {"a male on the right", "mount1", "mount2"},
        {"parents of two grades", "mount1", "mount19"},
        {"a favourite", "mount21", "mount4"},
        {"a monster of someone else", "someone-else-mount1", "mount4"},
        {"one monster twice", "mount1", "mount1"},
    };
    const std::size_t before = StoredMonsters().size();
    for (const auto& [what, male, female] : refused) {
        const Answer answer = Breed(male, female);
        EXPECT_NE(answer.status, 200) << what;
    }
    EXPECT_EQ(StoredMonsters().size(), before);

    // mount1 and mount4 are a valid pair in the stock, so marking mount4 with status 1 leaves that
    // mark as the sole reason for the refusal.
    Json sold = Store(directory / "server.sqlite").ReadAccounts().at(userId);
    for (Json& monster : sold["data"]["userDataSet"]["userGeneralItemDataSet"]["userMountMonsters"])
        if (monster.at("userMountMonsterId") == Id("mount4"))
            monster["status"] = 1;
    service.reset();
    Store(directory / "server.sqlite").WriteAccount(userId, sold);
    Start();
    EXPECT_NE(Breed("mount1", "mount4").status, 200) << "a deleted parent";
}

/// The veteran's two eggs hatch a week after the registration.
struct HatchingServerTest : Testing::ServiceTest {
    // The service gets a clock that reads this fixture's own time, so the test reaches the eggs'
    // due time by adding seconds and not by waiting. The registration happens at the starting
    // time, from which the week is counted.
    HatchingServerTest() {
        Start([this] { return now.load(); });
        service->SetStartState("veteran");
        Register();
    }

    // Counts the eggs that are ready to hatch, not those held: it is 0 while both eggs still wait.
    // A missing count gives -1, which matches no expected number.
    int DueEggs() {
        return Call("POST", "/api/farm/top")
            .at("userGeneralItemDataSet")
            .at("userMountMonsterEggStatus")
            .value("eggCount", -1);
    }

    // The clock's time in seconds. As a member with an initializer it has its value before the
    // constructor's body starts the service, and being atomic it can be read by the service on
    // another thread while a test moves it.
    std::atomic<std::int64_t> now = 1'781'524'800;
};

// The farm's count and the hatching must agree at each stage: 0 due and nothing hatched, then 2
// due and two hatched, then 0 again although time has not moved back.
TEST_F(HatchingServerTest, EggsHatchOnceTheyAreDueAndOnlyOnce) {
    EXPECT_EQ(DueEggs(), 0);
    EXPECT_TRUE(Call("POST", "/api/mount-monster/hatch-egg").at("results").empty()) << "none is due yet";

    // A full week, 604,800 seconds, which is exactly when both eggs become due.
    now += 7 * 24 * 3600;
    EXPECT_EQ(DueEggs(), 2);
    const Json hatched = Call("POST", "/api/mount-monster/hatch-egg");
    ASSERT_EQ(hatched.at("results").size(), 2u);
    const Json& born = hatched.at("userGeneralItemDataSet").at("userMountMonsters");
    ASSERT_EQ(born.size(), 2u);
    EXPECT_EQ(born[0].at("mountMonsterId"), 113);
    EXPECT_EQ(born[0].value("hp", -1), 300) << "a hatched monster has its kind's base HP";
    EXPECT_EQ(born[0].value("attackLevel", -1), 1);
    EXPECT_EQ(born[0].value("statusBonusRatioEvaluation", -1), 3) << "the status bonus its egg carried";
    EXPECT_EQ(born[1].value("statusBonusRatioEvaluation", -1), 0) << "an egg without one gives none";
    ASSERT_EQ(born[0].at("passiveSkills").size(), 1u) << "the ability its egg carried";
    EXPECT_EQ(born[0].at("passiveSkills")[0].value("passiveSkillId", 0), 5912);
    EXPECT_TRUE(born[1].at("passiveSkills").empty());
    // The results and the monsters come in the same order, so the entries at one index belong to
    // the same egg.
    EXPECT_EQ(hatched.at("results")[0].at("userMountMonsterId"), born[0].at("userMountMonsterId"));
    EXPECT_EQ(hatched.at("results")[1].at("egg").at("rarity"), 1) << "the kind's rarity";
    // The hatching's own answer already carries the new count, so the client needs no second call
    // to the farm to update it.
    EXPECT_EQ(hatched.at("userGeneralItemDataSet").at("userMountMonsterEggStatus").at("eggCount"), 0);

    EXPECT_EQ(DueEggs(), 0);
    EXPECT_TRUE(Call("POST", "/api/mount-monster/hatch-egg").at("results").empty()) << "each egg hatches once";
}

// Sends the client's typed requests for the veteran. The base class is built first with the start
// state, so the registration that sets the user id already uses it.
struct BreedingPreviewServerTest : Testing::NetworkTest {
    BreedingPreviewServerTest() : NetworkTest({.startState = "veteran"}), userId(Register()) {}

    // Sends a request, runs until it has completed and returns its response, or null if the
    // request failed. Callers must check for null before they read a field.
    template <class TApi>
    auto Answer(const Velk::Ptr<TApi>& api) {
        const auto answer = network->Request(api, true);
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? answer->GetValue() : nullptr;
    }

    // Takes short names like Breed() does, male first, and returns null for a pair that is
    // refused.
    Velk::Ptr<Velk::BreedingPreviewResponse> Preview(const std::string& male, const std::string& female) {
        const auto api = Velk::Make<Velk::BreedingPreviewApi>();
        api->Param->UserMountMonsterIds.push_back(userId + "-" + male);
        api->Param->UserMountMonsterIds.push_back(userId + "-" + female);
        const auto answer = network->Request(api, true);
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? answer->GetValue() : nullptr;
    }

    std::string userId;
};

// mount2 appears in two previews in a row and is accepted both times, which it could not be if a
// preview used up the parents.
TEST_F(BreedingPreviewServerTest, ThePreviewNamesTheChildAndWhetherItIsNewWithoutBreeding) {
    const auto known = Preview("mount1", "mount4");
    ASSERT_TRUE(known);
    EXPECT_EQ(known->MountMonsterId, 112);
    EXPECT_FALSE(known->IsNew);

    // Without a recipe the male's kind grows a grade: kind 2 with a female of kind 131 grows to 122, held too.
    const auto grown = Preview("mount2", "mount10");
    ASSERT_TRUE(grown);
    EXPECT_EQ(grown->MountMonsterId, 122);
    // Kind 2 with the Young Back (121) gives the Mist Back (162) by its recipe, a kind not held yet.
    const auto recipe = Preview("mount2", "mount7");
    ASSERT_TRUE(recipe);
    EXPECT_EQ(recipe->MountMonsterId, 162);
    EXPECT_TRUE(recipe->IsNew);
    ASSERT_EQ(recipe->ElementalTypes.size(), 1u) << "the Young Back's water; kind 2 has no element";
    EXPECT_EQ(recipe->ElementalTypes[0], Velk::ElementalType::Water);

    // Built by hand and not through Preview(), because a refusal raises an alert whose button has
    // to be pressed between sending the request and waiting for its completion.
    const auto api = Velk::Make<Velk::BreedingPreviewApi>();
    api->Param->UserMountMonsterIds.push_back(userId + "-mount4");
    api->Param->UserMountMonsterIds.push_back(userId + "-mount1");
    const auto refused = network->Request(api, true);
    TakeAlert().onButton();
    EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return refused->Completed(); }));
    EXPECT_FALSE(refused->Succeeded()) << "the female on the left";
}

// The typed counterpart of the parameter test above, with another recipe: it shows that the
// client's model takes over the values, the levels and the parents' status from the answer.
TEST_F(BreedingPreviewServerTest, TheClientReadsTheChildsParametersAsThePreviewShowedThem) {
    const auto api = Velk::Make<Velk::BreedingCompleteApi>();
    api->Param->UserMountMonsterIds.push_back(userId + "-mount2");
    api->Param->UserMountMonsterIds.push_back(userId + "-mount7");
    const auto bred = Answer(api);
    ASSERT_TRUE(bred && bred->UserGeneralItemDataSet);
    ASSERT_EQ(bred->UserGeneralItemDataSet->UserMountMonsters.size(), 3u) << "the child, then both parents";
    const auto& child = bred->UserGeneralItemDataSet->UserMountMonsters[0];
    ASSERT_TRUE(child);
    for (const auto& parent :
         {bred->UserGeneralItemDataSet->UserMountMonsters[1], bred->UserGeneralItemDataSet->UserMountMonsters[2]})
        EXPECT_EQ(parent->Status, Velk::MonsterStatus::Deleted) << parent->UserMountMonsterId;
    // The Mist Back (162) has a base HP of 100 and a base attack of 10: the detail's numbers before any training.
    EXPECT_EQ(child->MountMonsterId, 162);
    EXPECT_EQ(child->Hp, 100);
    EXPECT_EQ(child->Attack, 10);
    // The kind has no base SP, so the value is 0, while the levels below still start at 1.
    EXPECT_EQ(child->Sp, 0);
    EXPECT_EQ(child->HpLevel, 1);
    EXPECT_EQ(child->ElementalPointLevel, 1);
    EXPECT_EQ(child->ParameterMaxLevel, 10);
}

TEST_F(BreedingPreviewServerTest, TheSearchFindsTheKindsThatThePlayersPairsGiveAndThePairsForOne) {
    using namespace Velk;
    // Each row is a filter and the kinds that it should find among the children of the player's
    // possible pairs. Several mount types widen the search: strikers alone give kind 112, and
    // adding the power type gives 122 as well.
    const struct {
        const char* what;
        int grade;
        std::vector<MountType> mountTypes;
        std::vector<ElementalType> elements;
        std::vector<std::int64_t> kinds;
    } searches[] = {
        {"grade 2 strikers", 2, {MountType::Strike}, {ElementalType::None}, {112}},
        {"grade 2 of two types", 2, {MountType::Strike, MountType::Power}, {ElementalType::None}, {112, 122}},
        {"grade 3 strikers", 3, {MountType::Strike}, {ElementalType::None}, {113}},
        {"an element that no child has", 2, {MountType::Strike}, {ElementalType::Fire}, {}},
        {"a grade that no pair gives", 5, {MountType::Strike}, {ElementalType::None}, {}},
    };
    for (const auto& [what, grade, mountTypes, elements, kinds] : searches) {
        const auto api = Make<BreedingSearchChildApi>();
        api->Param->Grade = grade;
        api->Param->MountTypes.assign(mountTypes.begin(), mountTypes.end());
        api->Param->ElementalTypes.assign(elements.begin(), elements.end());
        const auto found = Answer(api);
        // A search that finds nothing still succeeds with an empty list, so a null response is a
        // failure in the last two rows too.
        ASSERT_TRUE(found) << what;
        // Compares the order as well as the contents, so 112 has to come before 122.
        EXPECT_EQ(std::vector<std::int64_t>(found->MountMonsterIds.begin(), found->MountMonsterIds.end()), kinds)
            << what;
    }

    const auto api = Make<BreedingSearchPairApi>();
    // The reverse search: from a wanted kind to the pairs that give it. The preview test reaches
    // this kind with one of them, mount2 and mount10.
    api->Param->MountMonsterId = 122;
    const auto pairs = Answer(api);
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->Pairs.size(), 4u)
        << "the grade-1 male of kind 2 with each grade-1 female but the Young Back, with which it gives the Mist Back";
    for (const auto& pair : pairs->Pairs) {
        ASSERT_EQ(pair->UserMountMonsterIds.size(), 2u);
        // Each pair lists the male first, the order that the preview and the breeding expect, and
        // mount2 is the male in all four.
        EXPECT_EQ(std::string(pair->UserMountMonsterIds[0]), userId + "-mount2");
    }
}

TEST_F(BreedingPreviewServerTest, TheTutorialPairsTheFirstGradeOneMaleAndFemaleAndBreedsThem) {
    using namespace Velk;
    // Sets the farm's breeding tutorial as still to be done for this player before its target is
    // asked for.
    server.MakeTutorialsPending(userId, {TutorialType::FarmBreed});
    const auto target = Answer(Make<TutorialBreedingTargetApi>());
    ASSERT_TRUE(target);
    ASSERT_EQ(target->UserMountMonsterIds.size(), 2u);
    EXPECT_EQ(std::string(target->UserMountMonsterIds[0]), userId + "-mount1");
    EXPECT_EQ(std::string(target->UserMountMonsterIds[1]), userId + "-mount4");

    const auto api = Make<TutorialBreedingCompleteApi>();
    // The request's content sits in a nested model, which is created here before its fields are
    // filled.
    api->Param->TutorialRequestBreedingComplete = Make<TutorialRequestBreedingCompleteModel>();
    api->Param->TutorialRequestBreedingComplete->TutorialType = TutorialType::FarmBreed;
    // The ids go back as the server gave them, with the user id and the male first, so the pair
    // that is bred is the one that the tutorial pointed out.
    for (const auto& id : target->UserMountMonsterIds)
        api->Param->TutorialRequestBreedingComplete->UserMountMonsterIds.push_back(id);
    const auto bred = Answer(api);
    // The tutorial's breeding answers with a result like the ordinary one, with an egg and the
    // child's id.
    ASSERT_TRUE(bred && bred->Result);
    EXPECT_TRUE(bred->Result->Egg);
    EXPECT_FALSE(std::string(bred->Result->UserMountMonsterId).empty());
}

} // namespace
