/*
 * Judges the signed-in player's parties against entrance regulations written as JSON, and checks
 * the text that describes such regulations. A regulation list holds alternatives, a regulation
 * holds contents that must all pass, and a content pairs a request with the regulation types it
 * applies to. UnitsOf fetches a party's units and Parse builds the models; the checker takes the
 * regulations when it is made and the units at each call. Single rules are also made through the
 * factory, and one test takes its regulations from the test server's quest list. The text tests
 * use a smaller fixture that loads only texts.
 */
#include "outgame/quests/enter/QuestEntranceRegulations.h"

#include "app/shell/GameManager.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/session/NetworkManager.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NetworkTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

using namespace Testing;
using Regulations = std::vector<Ptr<QuestEntranceRegulationModel>>;

/// The sample stock's parties: 1 Fire Sword, Wind Axe, Thunder Spear on grade-1 mounts; 2 Water Sword, Light Axe,
/// Dark Spear on grade-1 mounts; 3 Light Axe, Dark Spear, Wind Sword on grade-2 mounts. Party 1 holds the profiles 1
/// to 3; only 2 holds playable character 1002 and only 3 playable character 1003, whose profile, 13, is its own.
struct QuestEntranceRegulationsTest : testing::Test {
    // The start state is chosen before the sign-in, so that the new player begins with the
    // veteran's parties. The member server is already constructed when this body runs.
    QuestEntranceRegulationsTest() {
        server.SetStartState("veteran");
        StartScreens();
        SceneObject::Create("Game")->AddComponent<GameManager>();
        SignInNewPlayer();
        using enum FixedDataType;
        LoadMasterData({PlayableCharacter, Character, CharacterProfile, MountMonster});
    }

    // Looks the party up by its No in the client's database. An unknown number gives an empty list
    // instead of a failure, and a checker with regulations refuses an empty party, so a mistyped
    // number in a row that expects false would go unnoticed.
    static std::vector<Ptr<UserPartyUnitModel>> UnitsOf(int32_t partyNo) {
        const auto party = Database::I().UserParties().Find(
            [partyNo](const Ptr<UserPartyModel>& each) { return each->No == partyNo; });
        return party ? party->GetExistCharaPartyUnitList() : std::vector<Ptr<UserPartyUnitModel>>{};
    }

    // Wraps the text in an object under "Regulations" and reads it as a quest record, so the
    // argument has to be a JSON array, even for a single regulation. The result holds its own Ptrs
    // to the models and stays usable after the local quest record is gone.
    static Regulations Parse(std::string_view json) {
        const auto quest = Record<QuestModel>("{\"Regulations\": " + std::string(json) + "}");
        return {quest->Regulations.begin(), quest->Regulations.end()};
    }

    TestServer server;
};

// Required wants every listed id present: party 1 holds the profiles 1 to 3, so [1, 4] fails on 4
// while [3, 1] passes in either order. Forbidden fails on one match, and Available wants each
// unit's value in the list: Sword, Axe and Spear pass [3, 2, 1] but not [1, 5]. For elements an
// empty list fails Required and Available yet passes Forbidden.
TEST_F(QuestEntranceRegulationsTest, EachRuleJudgesThePartiesByItsRequestType) {
    struct Case {
        const char* regulations;
        int32_t party;
        bool satisfied;
    };
    // Contents of one regulation, by request type (1 Required, 2 Forbidden, 3 Available) and regulation type.
    const Case cases[] = {
        {R"([{"Contents": []}])", 1, true},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [1], "CharacterProfileIds": [1, 4]}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [1], "CharacterProfileIds": [3, 1]}]}])", 1, true},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [1], "CharacterProfileIds": [13]}]}])", 3, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [1], "CharacterProfileIds": []}]}])", 3, true},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1003]}]}])", 3, true},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1003]}]}])", 2, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [2], "PlayableCharacterIds": [1002]}]}])", 2, false},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [3], "ElementalTypes": [1]}]}])", 2, false},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [3], "ElementalTypes": []}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": []}]}])", 1, true},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]}]}])", 2, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]}]}])", 3, true},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [3], "ElementalTypes": []}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [3], "ElementalTypes": [2, 5, 6]}]}])", 3, true},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [4], "WeaponTypes": [1, 5]}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [4], "WeaponTypes": [3, 2, 1]}]}])", 1, true},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [4], "WeaponTypes": [4, 5]}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [5], "UnitNumber": 2}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [5], "UnitNumber": 3}]}])", 1, true},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [6], "CombatPower": 1}]}])", 1, true},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [8], "MountMonsterGrade": 2}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [8], "MountMonsterGrade": 2}]}])", 3, true},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [8], "MountMonsterGrade": 1}]}])", 1, true},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [8], "MountMonsterGrade": 1}]}])", 3, false},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [9], "MountMonsterIds": [112]}]}])", 3, true},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [9], "MountMonsterIds": [112]}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [9], "MountMonsterIds": [1]}]}])", 1, false},
        // A content's types must all pass, and so must every content.
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [3, 5], "ElementalTypes": [2, 5, 6], "UnitNumber": 2}]}])",
         3, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]},
                           {"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1001]}]}])",
         1, true},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]},
                           {"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1001]}]}])",
         3, false},
        // The regulations are alternatives.
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1002]}]},
             {"Contents": [{"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1003]}]}])",
         3, true},
        // What cannot be judged ends the whole check as not met, also before an alternative that would pass.
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [7]}]},
             {"Contents": [{"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [1003]}]}])",
         3, false},
        {R"([{"Contents": [{"RequestType": 2, "RegulationTypes": [8], "MountMonsterGrade": 1}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 3, "RegulationTypes": [1], "CharacterProfileIds": [1]}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 4, "RegulationTypes": [3], "ElementalTypes": [1]}]}])", 1, false},
        {R"([{"Contents": [{"RequestType": 1, "RegulationTypes": [99]}]}])", 1, false},
    };
    // Each row gets a checker of its own, so no row depends on the one before. Two numeric traces:
    // a party of three units fails a UnitNumber of 2 and passes 3; the grade-2 mounts of party 3
    // pass Required with grade 2 and fail Available with grade 1.
    for (const Case& each : cases) {
        QuestEntranceRegulationChecker checker(Parse(each.regulations));
        // An EXPECT lets the remaining rows run after a mismatch, and the message names the party
        // and the JSON because the line number is the same for every row.
        EXPECT_EQ(checker.IsSatisfied(UnitsOf(each.party)), each.satisfied)
            << "party " << each.party << " against " << each.regulations;
    }
}

// An empty list and an absent one mean opposite things: with an empty list there is nothing to
// meet, so even a party without units gets in, while std::nullopt refuses a full party. Code that
// turns one into the other changes who may enter.
TEST_F(QuestEntranceRegulationsTest, NoRegulationsAdmitEveryPartyButAnAbsentListAdmitsNone) {
    EXPECT_TRUE(QuestEntranceRegulationChecker(Regulations{}).IsSatisfied(UnitsOf(1)));
    EXPECT_TRUE(QuestEntranceRegulationChecker(Regulations{}).IsSatisfied({})) << "also an empty party";
    EXPECT_FALSE(QuestEntranceRegulationChecker(std::nullopt).IsSatisfied(UnitsOf(1)));
    // The same regulation without contents admits party 1 in the table above, so it is the missing
    // units that cause the refusal here, not the regulation.
    EXPECT_FALSE(QuestEntranceRegulationChecker(Parse(R"([{"Contents": []}])")).IsSatisfied({}))
        << "a regulation meets no empty party";
}

// One checker judges several parties in turn, so anything it remembers about a party's elements
// has to be replaced at each call. The order of parties 1, 2, 1 matters: the answer has to change
// from refused to admitted and back.
TEST_F(QuestEntranceRegulationsTest, ACheckerOrARuleUsedAgainJudgesTheUnitsItIsGivenNow) {
    // No Fire (party 1 has some), and no Light with Wind-or-Fire only, which party 2 fails too.
    QuestEntranceRegulationChecker checker(Parse(R"([
        {"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [1]},
                      {"RequestType": 3, "RegulationTypes": [3], "ElementalTypes": [2, 4, 5, 6]}]},
        {"Contents": [{"RequestType": 1, "RegulationTypes": [3], "ElementalTypes": [4]},
                      {"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [1, 2]}]}])"));
    // Party 1 brings Fire, Wind and Thunder. Fire fails the first alternative, and the second
    // fails as well, since it asks for element 4, Water, and forbids 1, Fire.
    EXPECT_FALSE(checker.IsSatisfied(UnitsOf(1)));
    // Water, Light and Dark pass the first alternative: there is no Fire, and all three are among
    // the available 2, 4, 5 and 6.
    EXPECT_TRUE(checker.IsSatisfied(UnitsOf(2)));
    // Taken right after party 2 was admitted, so the copy starts with whatever the checker holds
    // from that call.
    const QuestEntranceRegulationChecker copy = checker;
    EXPECT_FALSE(checker.IsSatisfied(UnitsOf(1))) << "not the elements of the party before";
    EXPECT_FALSE(QuestEntranceRegulationChecker(copy).IsSatisfied(UnitsOf(1))) << "a copy judges its own party";

    const auto fire = Record<QuestEntranceRegulationContentModel>(
        R"({"RequestType": 1, "RegulationTypes": [3], "ElementalTypes": [1]})");
    // The factory gives the bare rule, without the checker around it. SetPartyUnits supplies what
    // IsSatisfied then judges, so it has to be called first, and again for each new party.
    const auto element = QuestEntranceRegulationFactory::Create(QuestEntranceRegulationType::Element);
    element->SetPartyUnits(UnitsOf(1));
    EXPECT_TRUE(element->IsSatisfied(*fire));
    element->SetPartyUnits(UnitsOf(2));
    EXPECT_FALSE(element->IsSatisfied(*fire)) << "the rule reads the new units";
}

// The person rule has no answer for request type 3, and the factory has no rule for Unit; both
// throw. The table above puts the same request to the person rule through a checker and gets
// false, so callers of the checker see a refusal where direct users of a rule must expect an
// exception.
TEST_F(QuestEntranceRegulationsTest, ARuleAskedWhatItCannotAnswerThrowsWhenUsedAlone) {
    const auto content = Record<QuestEntranceRegulationContentModel>(R"({"RequestType": 3, "RegulationTypes": [1]})");
    const auto person = QuestEntranceRegulationFactory::Create(QuestEntranceRegulationType::Person);
    person->SetPartyUnits(UnitsOf(1));
    EXPECT_THROW(person->IsSatisfied(*content), std::exception);
    EXPECT_THROW(QuestEntranceRegulationFactory::Create(QuestEntranceRegulationType::Unit), std::exception);
}

// Runs the path from the quest list's answer to the checker, with regulations that come from the
// server's sample data instead of JSON in the test. The expected verdicts therefore depend on that
// data as well as on the sample parties.
TEST_F(QuestEntranceRegulationsTest, TheSampleRegulatedQuestRefusesTheSecondPartyAndAdmitsTheThird) {
    const auto api = Make<RankQuestListApi>();
    api->Param->QuestGroupId = 1002;
    const auto answer = NetworkManager::I()->Request(api);
    ASSERT_TRUE(RunUntilWithNetwork([&] { return answer->Completed(); }));
    ASSERT_TRUE(answer->Succeeded());
    // A reference into the answer's value, and the iterator found below points into the same list,
    // so answer has to stay alive until both are done with.
    const auto& quests = answer->GetValue()->Quests;
    const auto regulated =
        std::ranges::find_if(quests, [](const Ptr<QuestModel>& quest) { return quest->QuestId == 100500001; });
    // Has to stop the test, because the lines below dereference the iterator.
    ASSERT_NE(regulated, quests.end());
    EXPECT_FALSE((*regulated)->RegulationDescription.empty());
    const Regulations regulations((*regulated)->Regulations.begin(), (*regulated)->Regulations.end());
    QuestEntranceRegulationChecker checker(regulations);
    EXPECT_TRUE(checker.IsSatisfied(UnitsOf(1)));
    EXPECT_FALSE(checker.IsSatisfied(UnitsOf(2)));
    EXPECT_TRUE(checker.IsSatisfied(UnitsOf(3)));
}

// Loads neither a server nor master data. The ids 987 and 654 used below accordingly appear in the
// expected text as bare numbers, not as names.
struct QuestEntranceRegulationTextTest : testing::Test {
    QuestEntranceRegulationTextTest() { LoadTexts(Multilingual::Language::Japanese); }
};

// The text is built from the listed values, the request's wording and the unit cap, in that order.
// In the first case the elements 1 and 4 give "属性(火,水),", the request adds "の中から " and the cap of
// 3 adds "3人以下". A content with only a cap shows no request wording, and one without regulation
// types gives an empty string.
TEST_F(QuestEntranceRegulationTextTest, AContentNamesWhatItListsThenItsRequestThenTheUnitCap) {
    struct Case {
        const char* content;
        const char* text;
    };
    // The comparison is exact: the comma after the element group and the space after the request's
    // wording belong to the expected text.
    const Case cases[] = {
        {R"({"RequestType": 3, "RegulationTypes": [3, 5], "ElementalTypes": [1, 4], "UnitNumber": 3})",
         "属性(火,水),の中から 3人以下"},
        {R"({"RequestType": 2, "RegulationTypes": [4], "WeaponTypes": [1, 5]})", "剣,弓を禁止 "},
        {R"({"RequestType": 1, "RegulationTypes": [1], "CharacterProfileIds": [987]})", "987が必須 "},
        {R"({"RequestType": 1, "RegulationTypes": [2], "PlayableCharacterIds": [654]})", "654が必須 "},
        {R"({"RequestType": 3, "RegulationTypes": [5], "UnitNumber": 2})", "2人以下"},
        {R"({"RequestType": 1, "RegulationTypes": []})", ""},
    };
    for (const Case& each : cases) {
        const auto content = Record<QuestEntranceRegulationContentModel>(each.content);
        EXPECT_EQ(QuestEntranceRegulationContentModelExtensions::GetString(*content), each.text) << each.content;
    }
}

// Contents are joined with "かつ" and each regulation stands in its own brackets, joined with "または".
// The two spaces before "かつ" come from the request wording's trailing space followed by the
// joiner's own. An empty list reads "なし" instead of an empty string.
TEST_F(QuestEntranceRegulationTextTest, RegulationsAreAlternativesOfContentsThatAllHold) {
    const auto quest = Record<QuestModel>(R"({"Regulations": [
        {"Contents": [{"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": [4]},
                      {"RequestType": 3, "RegulationTypes": [5], "UnitNumber": 2}]},
        {"Contents": [{"RequestType": 3, "RegulationTypes": [4], "WeaponTypes": [2]}]}]})");
    const Regulations regulations(quest->Regulations.begin(), quest->Regulations.end());
    EXPECT_EQ(QuestEntranceRegulationModelExtensions::SetupEntranceRegulation(regulations),
              "「属性(水)を禁止  かつ 2人以下」または「斧の中から 」");
    EXPECT_EQ(QuestEntranceRegulationModelExtensions::SetupEntranceRegulation({}), "なし");
}

} // namespace
} // namespace Velk
