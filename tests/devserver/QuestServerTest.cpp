#include "data/dungeons/DungeonInstallationRecords.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/items/GeneralItemModel.h"
#include "data/items/MaterialRecords.h"
#include "data/items/TicketRecords.h"
#include "data/items/UserGeneralItemModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/quests/UserCurrentQuestModel.h"
#include "data/record/RecordWire.h"
#include "data/registry/Database.h"
#include "data/stages/QuestEventModel.h"
#include "data/stages/QuestEventParams.h"
#include "data/stages/QuestStageRecords.h"
#include "devserver/Json.h"
#include "devserver/Server.h"
#include "engine/core/format/Json.h"
#include "engine/http/HttpTransfer.h"
#include "net/endpoints/BootApis.h"
#include "net/endpoints/quests/FreeWalkQuestApis.h"
#include "net/endpoints/quests/QuestApis.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "net/endpoints/units/PartyApis.h"
#include "support/services/NetworkTest.h"

using namespace Velk;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

constexpr int QUEST_A = 100200001;
constexpr int QUEST_B = 100200002;
constexpr int QUEST_C = 100200003;
constexpr int QUEST_D = 100200004;
/// The sample dungeon, open from the start.
constexpr int DUNGEON_QUEST = 100400001;
/// The cameras' test field, open from the start.
constexpr int CAMERA_QUEST = 100200005;
/// Rank 3's quest that is cleared by reading its story: it has no floor.
constexpr int STORY_QUEST = 100500013;
/// The sample keep: an auto-generated dungeon whose one floor holds two boss rounds.
constexpr int KEEP_QUEST = 100400002;
/// A free-walk field: group 1 has a point of unit 301 (three of it, 30 money each) and one of unit 302 (two, a stone
/// each), and comes again 30 s after its last enemy went.
constexpr int FREE_WALK = 100300001;
constexpr int MONEY = 4;
constexpr int FREE_WALK_POINT = 27;
constexpr int EXP = 3;
constexpr int STONE = 10;

using Item = std::tuple<int, int>; // type, count

struct Interaction {
    QuestInGameInteractionType type;
    std::uint64_t id;
};

// A field's floor and a fixed dungeon's, or a part placed on it, say where the player starts and faces; an
// auto-generated dungeon's parts do.
TEST(SampleQuests, EveryFloorOfAFieldOrAFixedDungeonHasAStartPoint) {
    constexpr int AUTO_GENERATED_DUNGEON = 3;
    constexpr int START_POINT = 7;
    const auto hasStartPoint = [](const DevServer::Json& place) {
        return std::ranges::any_of(place.at("gimmicks"), [](const DevServer::Json& gimmick) {
            return gimmick.at("gimmickType") == START_POINT;
        });
    };
    int floors = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(DevServer::Options::DefaultContentDirectory() / "quests")) {
        const DevServer::Json quest = DevServer::ReadJson(file.path());
        if (!quest.contains("floors") || quest.at("stage").at("stageType") == AUTO_GENERATED_DUNGEON)
            continue;
        for (const DevServer::Json& floor : quest.at("floors")) {
            ++floors;
            EXPECT_TRUE(
                hasStartPoint(floor) ||
                std::ranges::any_of(floor.value("dungeonPartInstallations", DevServer::Json::array()), hasStartPoint))
                << file.path().filename() << ", floor " << floor.at("floor");
        }
    }
    EXPECT_GE(floors, 10);
}

// Each enemy of a stage names an icon that the content has: the lock-on button shows it for the enemy locked on.
TEST(SampleQuests, EveryEnemyOfAStageHasAnIcon) {
    const std::filesystem::path content = DevServer::Options::DefaultContentDirectory();
    const std::filesystem::path icons = content.parent_path() / "bundles" / "ui" / "monster" / "icon";
    int enemies = 0;
    for (const auto& file : std::filesystem::directory_iterator(content / "quests")) {
        const DevServer::Json quest = DevServer::ReadJson(file.path());
        if (!quest.contains("stage"))
            continue;
        const DevServer::Json& set = quest.at("stage").value("enemyDataSet", DevServer::Json::object());
        for (const DevServer::Json& enemy : set.value("enemies", DevServer::Json::array())) {
            ++enemies;
            const int icon = enemy.value("iconId", 0);
            char name[16];
            std::snprintf(name, sizeof name, "m_%07d.svg", icon);
            EXPECT_TRUE(icon > 0 && std::filesystem::exists(icons / name))
                << file.path().filename() << ", enemy " << enemy.at("enemyId") << ": icon " << icon;
        }
    }
    EXPECT_GE(enemies, 50);
}

struct QuestServerTest : Testing::NetworkTest {
    // A new player whose free walks are released, as the first rank's clear releases them.
    QuestServerTest() : userId(Register()) { server.GiveFlags(userId, {Velk::UserFlagType::FreeWalkQuest}); }

    static WireArray<Ptr<QuestInGameInteractionModel>> Interactions(std::initializer_list<Interaction> list) {
        WireArray<Ptr<QuestInGameInteractionModel>> interactions;
        for (const Interaction& each : list) {
            const auto model = Make<QuestInGameInteractionModel>();
            model->Type = each.type;
            model->Id = each.id;
            interactions.push_back(model);
        }
        return interactions;
    }

    /// Waits for the answer; null when the server refused with a notice.
    template <class TApi>
    Ptr<typename TApi::Response> Send(const Ptr<TApi>& api) {
        refusal.clear();
        const auto answer =
            network->Request(api, true, [this](const Ptr<Nivora::Net::ApiError>& error) { refusal = error->Message; });
        EXPECT_TRUE(Testing::RunUntilInRealTime([&] { return answer->Completed(); }));
        return answer->Succeeded() ? answer->GetValue() : nullptr;
    }

    Ptr<QuestEnterResponse> Enter(int questId) {
        const auto api = Make<QuestEnterApi>();
        api->Param->QuestId = questId;
        return Send(api);
    }
    Ptr<QuestNextFloorResponse> NextFloor(std::initializer_list<Interaction> interactions = {},
                                          WireArray<std::uint64_t> reserved = {}) {
        const auto api = Make<QuestNextFloorApi>();
        api->Param->Interactions = Interactions(interactions);
        api->Param->ReservedQuestEventIds = std::move(reserved);
        return Send(api);
    }
    Ptr<QuestClearResponse> Clear(std::initializer_list<Interaction> interactions = {}) {
        const auto api = Make<QuestClearApi>();
        api->Param->Interactions = Interactions(interactions);
        return Send(api);
    }
    Ptr<QuestRetireResponse> Retire(std::initializer_list<Interaction> interactions = {}) {
        const auto api = Make<QuestRetireApi>();
        api->Param->Interactions = Interactions(interactions);
        return Send(api);
    }
    Ptr<QuestReviveResponse> Revive(int tickets) {
        const auto api = Make<QuestReviveApi>();
        api->Param->TicketNum = tickets;
        return Send(api);
    }
    Ptr<FreeWalkQuestRepopEnemyGroupsResponse> Repop(WireArray<std::int32_t> groupNos,
                                                     std::initializer_list<Interaction> interactions = {}) {
        const auto api = Make<FreeWalkQuestRepopEnemyGroupsApi>();
        api->Param->RepopEnemyGroupNos = std::move(groupNos);
        api->Param->Interactions = Interactions(interactions);
        return Send(api);
    }
    Ptr<RankQuestListResponse> RankList() { return Send(Make<RankQuestListApi>()); }

    std::map<int, QuestState> States() {
        std::map<int, QuestState> states;
        const auto list = RankList();
        for (const auto& quest : list->Quests)
            states[quest->QuestId] = quest->State;
        return states;
    }
    Ptr<UserCurrentQuestModel> BootCurrentQuest() {
        return Send(Make<BootRegisteredInfoApi>())->UserDataSet->UserCurrentQuest;
    }
    int Money() { return Send(Make<BootRegisteredInfoApi>())->UserDataSet->UserAttribute->Money; }
    int Stones() {
        const auto info = Send(Make<BootRegisteredInfoApi>());
        for (const auto& stack : info->UserDataSet->UserGeneralItemDataSet->UserMaterials)
            if (stack->MaterialId == 1)
                return stack->Count;
        return 0;
    }

    static std::vector<Item> Items(const WireArray<Ptr<GeneralItemModel>>& items) {
        std::vector<Item> list;
        for (const auto& item : items)
            list.emplace_back(ToNumber(item->Type), item->Count);
        return list;
    }

    /// Sends a body as it stands, as no client would.
    Engine::HttpResponse Post(const std::string& path, const DevServer::Json& body) {
        Engine::HttpRequest request{.method = Engine::HttpMethod::Post, .url = server->BaseUrl() + path};
        request.headers.Set("Authorization", "Bearer " + UserAuth().AuthToken());
        const std::string packed = DevServer::Pack(body);
        request.body.assign(packed.begin(), packed.end());
        const auto transfer = Engine::HttpTransfer::Send(std::move(request));
        Settle();
        return transfer->Response();
    }

    /// The client skips keys that it does not know, so a misspelt one in the quests' content would go unnoticed.
    template <class Response>
    void ExpectEveryKeyIsAField(const std::string& path, const DevServer::Json& body) {
        const Engine::HttpResponse response = Post(path, body);
        ASSERT_EQ(response.statusCode, 200) << path;
        const auto describe = [](const Bytes& bytes) {
            return Json::Parse(DescribePacked(bytes, SchemaOf<Response>()));
        };
        ExpectMembersKept(describe(response.body), describe(PackRecord(*UnpackRecord<Response>(response.body))), path);
    }

    static void ExpectMembersKept(const Json& sent, const Json& kept, const std::string& place) {
        if (sent.IsArray()) {
            for (std::size_t index = 0; index < sent.Size(); ++index)
                ExpectMembersKept(sent.At(index), kept.At(index), place);
        } else if (sent.IsObject()) {
            for (const auto& [name, value] : sent.AsObject()) {
                ASSERT_TRUE(kept.Contains(name)) << place << "." << name << " is no field";
                ExpectMembersKept(value, kept.At(name), place + "." + name);
            }
        }
    }

    std::string userId;
    std::string refusal;
};

constexpr auto DEFEAT = QuestInGameInteractionType::DefeatEnemy;
constexpr auto BREAK = QuestInGameInteractionType::BreakEnemy;
constexpr auto PAIRING = QuestInGameInteractionType::PairingEnemy;
constexpr auto TREASURE = QuestInGameInteractionType::ObtainTreasure;
constexpr auto BONUS = QuestInGameInteractionType::ClearFieldBonusChallenge;

} // namespace

TEST_F(QuestServerTest, EnteringPlacesOneDropPerExpectedDeathAndKeepsTheQuestForARestart) {
    const auto entered = Enter(QUEST_C);
    ASSERT_FALSE(entered) << "C is locked until B is cleared";

    const auto answer = Enter(QUEST_A);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->QuestStage->QuestId, QUEST_A);
    EXPECT_EQ(answer->QuestStage->ClearAction, QuestClearAction::DefeatEnemies);
    ASSERT_TRUE(answer->QuestStage->ClearActionDetail) << "the count that the quest goal shows";
    EXPECT_EQ(answer->QuestStage->ClearActionDetail->EnemyCount, 3);
    EXPECT_THAT(answer->QuestStage->IgnorePerformances, ElementsAre(QuestIgnorePerformance::Leave));
    EXPECT_EQ(answer->QuestStage->ReviveConfig->MaxReviveCount, 1);
    EXPECT_EQ(answer->QuestCurrentFloor->Floor, 1);
    const auto& events = answer->QuestCurrentFloor->QuestEventDataSet->QuestEvents;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->QuestEventType, QuestEventType::WaitEnemyDefeat);
    EXPECT_TRUE(events[0]->IsActive);
    const auto wait = events[0]->GetParam<WaitEnemyDefeatQuestEventParamModel>();
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->GroupId, 1);
    EXPECT_EQ(wait->Count, 3);
    EXPECT_EQ(events[1]->QuestEventType, QuestEventType::QuestComplete);
    EXPECT_FALSE(events[1]->IsActive);

    const auto& groups = answer->QuestCurrentFloor->MapEnemyGroups;
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0]->MapEnemyPopPoints.size(), 3u);
    for (const auto& point : groups[0]->MapEnemyPopPoints) {
        const auto& unit = point->EnemyUnits.at(0);
        EXPECT_EQ(unit->PopCount, 1);
        EXPECT_EQ(unit->DefeatDropItems.size(), 1u) << unit->MapEnemyId;
        EXPECT_TRUE(unit->BreakDropItems.empty());
    }

    const auto current = BootCurrentQuest();
    EXPECT_EQ(current->QuestId, QUEST_A);
    EXPECT_EQ(current->Floor, 1);
    EXPECT_EQ(current->SelectedDifficulty, QuestDifficulty::Normal);
    EXPECT_EQ(current->CurrentDifficultyRankQuestGroupId(), 1001);

    const auto again = Enter(QUEST_A);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->QuestCurrentFloor->Floor, 1);
    EXPECT_FALSE(Enter(QUEST_B)) << "another quest while A runs";
}

TEST_F(QuestServerTest, CreditsOnlyTheDropsThatItPlacedOnTheFloor) {
    struct Case {
        const char* name;
        int questId;
        std::vector<Interaction> interactions;
        std::vector<Item> drops;
    };
    // A's units 101 and 103 drop a stone, 102 money; C's units 301 and 302 come twice each and drop money.
    const Case cases[] = {
        {"each defeat once",
         QUEST_A,
         {{DEFEAT, 101}, {DEFEAT, 102}, {DEFEAT, 103}},
         {{STONE, 1}, {MONEY, 30}, {STONE, 1}}},
        {"a second defeat of a unit of one", QUEST_A, {{DEFEAT, 101}, {DEFEAT, 101}}, {{STONE, 1}}},
        {"no break list, unknown enemy, treasure or kind",
         QUEST_A,
         {{BREAK, 101}, {DEFEAT, 999}, {TREASURE, 5}, {BONUS, 1}, {PAIRING, 101}},
         {}},
        {"the k-th defeat takes entry k",
         QUEST_C,
         {{DEFEAT, 301}, {DEFEAT, 302}, {DEFEAT, 301}, {DEFEAT, 301}},
         {{MONEY, 25}, {MONEY, 25}, {MONEY, 25}}},
    };
    for (const Case& each : cases) {
        RestartClient();
        Register();
        if (each.questId == QUEST_C) {
            ASSERT_TRUE(Enter(QUEST_A) && Clear());
            ASSERT_TRUE(Enter(QUEST_B) && NextFloor() && Clear());
        }
        const int moneyBefore = Money();
        ASSERT_TRUE(Enter(each.questId)) << each.name;
        const auto api = Make<QuestClearApi>();
        for (const Interaction& interaction : each.interactions) {
            const auto model = Make<QuestInGameInteractionModel>();
            model->Type = interaction.type;
            model->Id = interaction.id;
            api->Param->Interactions.push_back(model);
        }
        const auto cleared = Send(api);
        ASSERT_TRUE(cleared) << each.name;

        std::vector<Item> expected = each.drops;
        const std::vector<Item> rewards = each.questId == QUEST_A ? std::vector<Item>{{MONEY, 100}, {EXP, 50}}
                                                                  : std::vector<Item>{{MONEY, 150}, {EXP, 80}};
        expected.insert(expected.end(), rewards.begin(), rewards.end());
        EXPECT_EQ(Items(cleared->QuestReward->OtherRewards), expected) << each.name;

        int money = 0;
        for (const auto& [type, count] : expected)
            money += type == MONEY ? count : 0;
        for (const auto& [type, count] : Items(cleared->QuestReward->StageFirstClearRewards))
            money += type == MONEY ? count : 0;
        EXPECT_EQ(Money(), moneyBefore + money) << each.name;
    }
}

TEST_F(QuestServerTest, ClearGrantsTheFirstClearRewardsOnceAndEndsTheQuest) {
    ASSERT_TRUE(Enter(QUEST_A));
    const auto first = Clear({{DEFEAT, 101}, {DEFEAT, 103}});
    ASSERT_TRUE(first);
    EXPECT_EQ(Items(first->QuestReward->StageFirstClearRewards), (std::vector<Item>{{MONEY, 200}, {STONE, 2}}));
    EXPECT_EQ(Stones(), 4);
    EXPECT_EQ(Money(), 1000 + 200 + 100);
    ASSERT_TRUE(first->QuestResult && first->QuestResult->UserCurrentQuest);
    EXPECT_EQ(first->QuestResult->UserCurrentQuest->QuestId, 0);
    EXPECT_EQ(first->QuestResult->UserCurrentQuest->CurrentDifficultyRankQuestGroupId(), 1001);
    EXPECT_EQ(first->QuestResult->UserPartyUnits.size(), 3u);
    EXPECT_EQ(BootCurrentQuest()->QuestId, 0);

    EXPECT_FALSE(Clear({{DEFEAT, 101}})) << "a second clear";
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(Stones(), 4);

    ASSERT_TRUE(Enter(QUEST_A));
    const auto second = Clear();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->QuestReward->StageFirstClearRewards.empty());
    EXPECT_EQ(Money(), 1300 + 100);
}

TEST_F(QuestServerTest, AQuestReadAsAStoryEntersWithoutAFloorAndItsClearPaysItsFirstClear) {
    const auto entered = Enter(STORY_QUEST);
    ASSERT_TRUE(entered) << refusal;
    ASSERT_TRUE(entered->QuestStage);
    EXPECT_EQ(entered->QuestStage->StageType, QuestStageType::Episode);
    EXPECT_EQ(entered->QuestStage->ClearAction, QuestClearAction::ReadEpisode);
    EXPECT_FALSE(entered->QuestCurrentFloor) << "a story has no floor to place";
    const auto cleared = Clear();
    ASSERT_TRUE(cleared) << refusal;
    EXPECT_EQ(Items(cleared->QuestReward->StageFirstClearRewards), (std::vector<Item>{{MONEY, 100}}));
    EXPECT_TRUE(cleared->QuestReward->OtherRewards.empty());
    EXPECT_EQ(Money(), 1000 + 100);
    EXPECT_FALSE(Clear()) << "the story is over";
}

TEST_F(QuestServerTest, RequestsOutOfOrderAreRefusedAndChangeNothing) {
    EXPECT_FALSE(Clear({{DEFEAT, 101}}));
    EXPECT_FALSE(Retire());
    EXPECT_FALSE(NextFloor());
    EXPECT_FALSE(Revive(1));
    EXPECT_FALSE(Enter(QUEST_B));
    EXPECT_FALSE(Enter(42));
    EXPECT_EQ(Money(), 1000);

    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_FALSE(NextFloor({{DEFEAT, 101}})) << "A has one floor";
    EXPECT_EQ(Stones(), 0);

    // Malformed bodies are answered with an error and leave the quest running.
    EXPECT_NE(Post("/api/quest/clear", {{"interactions", {{{"type", 1}, {"id", 101}}, {{"type", "x"}}}}}).statusCode,
              200);
    EXPECT_NE(Post("/api/quest/enter", {{"questId", "A"}}).statusCode, 200);
    EXPECT_EQ(Stones(), 0);
    const auto cleared = Clear({{DEFEAT, 101}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Stones(), 3);
}

TEST_F(QuestServerTest, TheNextFloorCreditsTheFloorLeftAndStartsTheReservedEvents) {
    ASSERT_TRUE(Enter(QUEST_A) && Clear());
    const auto entered = Enter(QUEST_B);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->QuestStage->FloorCount, 2);

    const auto next = NextFloor({{DEFEAT, 201}, {DEFEAT, 202}, {DEFEAT, 211}}, {3});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->QuestCurrentFloor->Floor, 2);
    EXPECT_EQ(Items(next->QuestProgress->OtherRewards), (std::vector<Item>{{STONE, 1}, {STONE, 1}}));
    EXPECT_EQ(Stones(), 2 + 2) << "A's first clear gave two";
    const auto& events = next->QuestCurrentFloor->QuestEventDataSet->QuestEvents;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->QuestEventId, 3u);
    EXPECT_TRUE(events[0]->IsActive);
    EXPECT_EQ(BootCurrentQuest()->Floor, 2);
    EXPECT_EQ(Enter(QUEST_B)->QuestCurrentFloor->Floor, 2) << "re-entering answers the current floor";
    EXPECT_FALSE(NextFloor()) << "past the last floor";

    // Floor 1's units are gone: only floor 2's drops count now. The result shows the whole run, floor 1's first.
    const auto cleared = Clear({{DEFEAT, 201}, {DEFEAT, 211}, {BREAK, 212}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Items(cleared->QuestReward->OtherRewards),
              (std::vector<Item>{{STONE, 1}, {STONE, 1}, {MONEY, 20}, {STONE, 1}, {MONEY, 150}, {EXP, 80}}));
}

// Only the last floor's goal clears a quest: a clear sent from an earlier floor, as no client sends one, pays no first
// clear and leaves the quest running where it stood.
TEST_F(QuestServerTest, AClearBeforeTheLastFloorIsRefusedAndPaysNothing) {
    ASSERT_TRUE(Enter(QUEST_A) && Clear());
    const int money = Money();
    const int stones = Stones();
    ASSERT_TRUE(Enter(QUEST_B));

    EXPECT_FALSE(Clear({{DEFEAT, 201}, {DEFEAT, 202}})) << "floor 1 of 2";
    EXPECT_EQ(refusal, "このクエストは最後の階でのみクリアできます。");
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Stones(), stones);
    EXPECT_EQ(States().at(QUEST_B), QuestState::Accepted);
    EXPECT_EQ(BootCurrentQuest()->Floor, 1);

    ASSERT_TRUE(NextFloor({{DEFEAT, 201}}));
    const auto cleared = Clear();
    ASSERT_TRUE(cleared) << refusal;
    EXPECT_FALSE(cleared->QuestReward->StageFirstClearRewards.empty()) << "the real clear is still the first";
}

// A character's story opens with the character: before the player owns it, its quest stays shut to an entry that no
// list offered; once a character of that kind is held, it opens.
TEST_F(QuestServerTest, ACharactersStoryOpensOnceThePlayerHoldsTheCharacter) {
    static constexpr int ILSE = 1004;
    constexpr int ILSE_STORY = 100600081;
    const int money = Money();
    EXPECT_FALSE(Enter(ILSE_STORY)) << "the player does not own Ilse";
    EXPECT_EQ(refusal, "このクエストはまだ解放されていません。");
    EXPECT_FALSE(Clear()) << "nothing runs";
    EXPECT_EQ(BootCurrentQuest()->QuestId, 0);
    EXPECT_EQ(Money(), money);

    server.ChangeStoredAccount(userId, [](DevServer::Json& account) {
        DevServer::Json& held = account["data"]["userDataSet"]["userGeneralItemDataSet"]["userCharacters"];
        DevServer::Json ilse = held.at(0);
        ilse["userCharacterId"] = ilse.value("userCharacterId", "") + "-ilse";
        ilse["playableCharacterId"] = ILSE;
        held.push_back(std::move(ilse));
    });
    ASSERT_TRUE(Enter(ILSE_STORY)) << refusal;
    EXPECT_TRUE(Clear()) << refusal;
}

TEST_F(QuestServerTest, ARetireKeepsOnlyExperienceMoneyMonstersAndEggsOfTheFloorLeft) {
    ASSERT_TRUE(Enter(QUEST_A) && Clear());
    ASSERT_TRUE(Enter(QUEST_B) && NextFloor({{DEFEAT, 201}}));
    const int money = Money();
    const int stones = Stones();

    const auto retired = Retire({{DEFEAT, 211}, {BREAK, 211}, {DEFEAT, 212}});
    ASSERT_TRUE(retired);
    EXPECT_EQ(Items(retired->QuestReward->OtherRewards), (std::vector<Item>{{STONE, 1}, {MONEY, 20}, {MONEY, 20}}))
        << "floor 1's stone, paid when it was left, and what the retire keeps of floor 2";
    EXPECT_EQ(retired->QuestResult->UserCurrentQuest->QuestId, 0);
    EXPECT_EQ(Money(), money + 40);
    EXPECT_EQ(Stones(), stones);
    EXPECT_EQ(States().at(QUEST_B), QuestState::Accepted);
    EXPECT_FALSE(Retire()) << "nothing runs any more";
}

// What a floor left behind paid stays with the player, and the quest's end answers it, whether the quest is retired
// or cleared on a later floor: the client's bag then holds what the server's does.
TEST_F(QuestServerTest, TheEndOfAQuestAnswersWhatItsEarlierFloorsPaid) {
    const auto stonesHeld = [] {
        for (const auto& stack : Database::I().UserMaterials())
            if (stack->MaterialId == 1)
                return stack->Count;
        return 0;
    };
    ASSERT_TRUE(Enter(QUEST_A) && Clear());
    ASSERT_TRUE(Enter(QUEST_B) && NextFloor({{DEFEAT, 201}}));
    ASSERT_TRUE(Retire());
    const int afterRetire = stonesHeld();
    EXPECT_EQ(afterRetire, Stones()) << "after a retire";

    ASSERT_TRUE(Enter(QUEST_B) && NextFloor({{DEFEAT, 201}, {DEFEAT, 202}}));
    ASSERT_TRUE(Clear());
    const int afterClear = stonesHeld();
    EXPECT_EQ(afterClear, Stones()) << "after a clear";
    EXPECT_EQ(afterClear, afterRetire + 2);
}

// The request says how many tickets the player holds before the revival; the stage's need is taken from them.
TEST_F(QuestServerTest, ARevivalTakesTheStagesTicketsUpToItsMaximum) {
    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_FALSE(Revive(1)) << "the player holds two";
    const auto revived = Revive(2);
    ASSERT_TRUE(revived);
    ASSERT_EQ(revived->UserGeneralItemDataSet->UserUtilityTickets.size(), 1u);
    EXPECT_EQ(revived->UserGeneralItemDataSet->UserUtilityTickets[0]->Count, 1);
    EXPECT_FALSE(Revive(1)) << "one revival only";
    ASSERT_TRUE(Clear());

    ASSERT_TRUE(Enter(QUEST_A));
    ASSERT_TRUE(Revive(1));
    ASSERT_TRUE(Clear());
    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_FALSE(Revive(0)) << "no tickets left";
}

TEST_F(QuestServerTest, ADungeonsPartsArePlacedSoThatTheirGatesMeetAndHoldWhatItsQuestPutsInThem) {
    using Gates = std::vector<std::tuple<int, int, int>>;
    struct Shape {
        std::string part;
        Vector3 position;
        int angle;
        Gates gates;
    };
    const auto shapeOf = [](const DungeonPartInstallationModel& part) {
        Gates gates;
        for (const auto& gate : part.GateConnections)
            gates.emplace_back(gate->GateNo, gate->PartnerAreaId, gate->PartnerGateNo);
        return Shape{std::string(part.DungeonPartName), part.Position, part.AngleY, gates};
    };
    const auto entered = Enter(DUNGEON_QUEST);
    ASSERT_TRUE(entered);
    const auto& first = entered->QuestCurrentFloor->DungeonPartInstallations;
    ASSERT_EQ(first.size(), 7u);
    EXPECT_TRUE(first[0]->IsFloorEntrance);
    const Shape room = shapeOf(*first[2]);
    EXPECT_EQ(room.part, "DG0001_room01");
    EXPECT_EQ(room.position, Vector3(0, 0, 23)) << "its south gate meets the path's north gate";
    EXPECT_EQ(room.gates, (Gates{{0, 2, 1}, {1, 5, 0}, {2, 4, 0}, {3, 7, 0}})) << "in the order of its gates";
    EXPECT_EQ(shapeOf(*first[3]).position, Vector3(15, 0, 23)) << "east of it";
    EXPECT_EQ(first[4]->Gimmicks.size(), 3u) << "the challenge room's doors and challenge";

    const auto next = NextFloor();
    ASSERT_TRUE(next);
    const Shape turned = shapeOf(*next->QuestCurrentFloor->DungeonPartInstallations.at(2));
    EXPECT_EQ(turned.part, "DG0001_room02");
    EXPECT_EQ(turned.angle, 270) << "its one gate, on its west side, turned to face the path";
    EXPECT_EQ(turned.position, Vector3(0, 0, 22));
    EXPECT_EQ(turned.gates, (Gates{{0, 2, 1}}));
}

TEST_F(QuestServerTest, ADungeonPaysTheTreasuresAndEnemiesOfItsRoomsAndTheCoinsItsStageShows) {
    const int moneyBefore = Money();
    const auto entered = Enter(DUNGEON_QUEST);
    ASSERT_TRUE(entered);
    for (const auto& part : entered->QuestCurrentFloor->DungeonPartInstallations)
        for (const auto& group : part->MapEnemyGroups)
            for (const auto& point : group->MapEnemyPopPoints)
                for (const auto& unit : point->EnemyUnits)
                    EXPECT_EQ(unit->DefeatDropItems.size(), 1u) << "the drops of a room's enemy are placed";
    constexpr std::uint64_t FIRST_ROOMS_BOX = 10040000101000015;
    ASSERT_TRUE(NextFloor({{TREASURE, FIRST_ROOMS_BOX}, {DEFEAT, 401}, {TREASURE, FIRST_ROOMS_BOX}}));
    EXPECT_EQ(Money(), moneyBefore + 150 + 20) << "the box once";
    const auto cleared = Clear({{DEFEAT, 601}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Items(cleared->QuestReward->OtherRewards),
              (std::vector<Item>{{MONEY, 150}, {MONEY, 20}, {MONEY, 20}, {MONEY, 100}}))
        << "the result shows the first floor's too";
}

TEST_F(QuestServerTest, AKeepsRoundPaysItsWardenWhenItEndsAndTheClearOnlyWhatCameAfter) {
    const int moneyBefore = Money();
    ASSERT_TRUE(Enter(KEEP_QUEST));
    const DevServer::Json firstWarden = {{"type", static_cast<int>(DEFEAT)}, {"id", 701}};
    ASSERT_EQ(Post("/api/quest/complete-boss-round", {{"currentRound", 1}, {"interactions", {firstWarden}}}).statusCode,
              200);
    EXPECT_EQ(Money(), moneyBefore + 40);
    const auto cleared = Clear({{DEFEAT, 701}, {DEFEAT, 702}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Items(cleared->QuestReward->OtherRewards), (std::vector<Item>{{MONEY, 40}, {MONEY, 40}, {MONEY, 100}}))
        << "each warden shown once";
    EXPECT_EQ(Money(), moneyBefore + 40 + 40 + 100);
}

// Only the keep's round being fought ends, and never its last, which the clear ends; a quest without rounds has none
// to end. The clear waits for the rounds before the last.
TEST_F(QuestServerTest, ABossRoundEndsInOrderAndTheKeepIsClearedOnlyInItsLastRound) {
    const auto round = [this](int number) {
        return Post("/api/quest/complete-boss-round", {{"currentRound", number}}).statusCode;
    };
    EXPECT_NE(round(1), 200) << "no quest runs";
    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_NE(round(1), 200) << "a field has no boss rounds";
    ASSERT_TRUE(Retire());

    const int moneyBefore = Money();
    ASSERT_TRUE(Enter(KEEP_QUEST));
    EXPECT_FALSE(Clear({{DEFEAT, 701}, {DEFEAT, 702}})) << "the first round is still being fought";
    EXPECT_EQ(refusal, "このラウンドより前のボスラウンドがまだ終わっていません。");
    EXPECT_EQ(Money(), moneyBefore) << "a refused clear pays nothing";
    EXPECT_NE(round(2), 200) << "the second round is not the one being fought";
    EXPECT_NE(round(0), 200);
    EXPECT_EQ(round(1), 200);
    EXPECT_NE(round(1), 200) << "a round ends once";
    EXPECT_NE(round(2), 200) << "the last round ends with the clear";
    EXPECT_TRUE(Clear({{DEFEAT, 702}}));
}

// A continue after the keep's first round starts in the second, which the client reads off the floor: the first
// round is not fought again, and its end is not sent again to be refused.
TEST_F(QuestServerTest, AContinueAfterAKeepsRoundStartsInTheNext) {
    const auto startRound = [](const QuestEnterResponse& entered) {
        int round = 0;
        for (const auto& part : entered.QuestCurrentFloor->DungeonPartInstallations)
            if (part->BossBattle && part->BossBattle->StartHere)
                round = part->BossBattle->Round;
        return round;
    };
    const auto entered = Enter(KEEP_QUEST);
    ASSERT_TRUE(entered);
    EXPECT_EQ(startRound(*entered), 1);
    ASSERT_EQ(Post("/api/quest/complete-boss-round", {{"currentRound", 1}}).statusCode, 200);
    const auto continued = Enter(KEEP_QUEST);
    ASSERT_TRUE(continued);
    EXPECT_EQ(startRound(*continued), 2);
}

// Only a challenge that the current floor holds begins; a begun one is named by the floor's progress, once.
TEST_F(QuestServerTest, AnActivatedMissionIsOneOfTheFloorsAndIsNamedByItsProgress) {
    constexpr std::uint64_t FIRST_FLOORS_CHALLENGE = 10040000101000033;
    constexpr std::uint64_t FIRST_ROOMS_BOX = 10040000101000015;
    constexpr std::uint64_t SECOND_FLOORS_START = 10040000102000001;
    const auto activate = [this](std::uint64_t id) {
        return Post("/api/quest/activate-challenge-mission", {{"challengeMissionGimmickId", id}}).statusCode;
    };
    ASSERT_TRUE(Enter(DUNGEON_QUEST));
    for (const std::uint64_t other :
         {std::uint64_t{0}, std::uint64_t{3000104001}, FIRST_ROOMS_BOX, SECOND_FLOORS_START})
        EXPECT_NE(activate(other), 200) << other << " is no challenge of the floor";
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_EQ(activate(FIRST_FLOORS_CHALLENGE), 200);
    const auto again = Enter(DUNGEON_QUEST);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->QuestProgress->ActivatedChallengeMissionGimmickIds, (WireArray<uint64_t>{FIRST_FLOORS_CHALLENGE}))
        << "a continue builds the floor with the mission begun, once";
    ASSERT_TRUE(NextFloor());
    EXPECT_NE(activate(FIRST_FLOORS_CHALLENGE), 200) << "the floor left behind";
}

TEST_F(QuestServerTest, TheRankListOpensTheNextQuestAfterAClear) {
    const auto list = RankList();
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->Title.empty());
    ASSERT_EQ(list->Quests.size(), 6u);
    EXPECT_EQ(list->Quests[3]->Label, QuestLabel::Important);
    EXPECT_EQ(list->Quests[0]->Label, QuestLabel::Normal);
    using enum QuestState;
    EXPECT_THAT(States(), ElementsAre(Pair(QUEST_A, New), Pair(QUEST_B, Locked), Pair(QUEST_C, Locked),
                                      Pair(QUEST_D, Locked), Pair(CAMERA_QUEST, New), Pair(DUNGEON_QUEST, New)));

    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_EQ(States().at(QUEST_A), Accepted);
    ASSERT_TRUE(Clear());
    EXPECT_THAT(States(), ElementsAre(Pair(QUEST_A, Cleared), Pair(QUEST_B, New), Pair(QUEST_C, Locked),
                                      Pair(QUEST_D, Locked), Pair(CAMERA_QUEST, New), Pair(DUNGEON_QUEST, New)));
    EXPECT_NEAR(RankList()->QuestProgressPercentage, 100.0f / 6, 0.01f);

    const auto other = Make<RankQuestListApi>();
    other->Param->QuestGroupId = 1002;
    EXPECT_FALSE(Send(other));
}

TEST_F(QuestServerTest, DetailsAndThePartyChoice) {
    const auto detail = Make<QuestDetailApi>();
    detail->Param->QuestId = QUEST_A;
    const auto answer = Send(detail);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Description.empty());
    EXPECT_EQ(Items(answer->UsuallyObtainableItems), (std::vector<Item>{{MONEY, 100}, {EXP, 50}}));
    EXPECT_EQ(Items(answer->OnceObtainableItems), (std::vector<Item>{{MONEY, 200}, {STONE, 2}}));
    EXPECT_TRUE(answer->CanRevive);

    const auto select = Make<PartySelectApi>();
    select->Param->PartyNo = 1;
    const auto selected = Send(select);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->UserAttribute->CurrentPartyNo, 1);
    const auto missing = Make<PartySelectApi>();
    missing->Param->PartyNo = 2;
    EXPECT_FALSE(Send(missing));
}

TEST_F(QuestServerTest, AnswersFitTheClientsRecords) {
    ExpectEveryKeyIsAField<RankQuestListResponse>("/api/rank-quest/list", DevServer::Json::object());
    for (const int questId : {QUEST_A, QUEST_B, QUEST_C, QUEST_D, DUNGEON_QUEST, KEEP_QUEST}) {
        ExpectEveryKeyIsAField<QuestEnterResponse>("/api/quest/enter", {{"questId", questId}});
        if (questId == QUEST_B || questId == DUNGEON_QUEST)
            ExpectEveryKeyIsAField<QuestNextFloorResponse>("/api/quest/next-floor", DevServer::Json::object());
        if (questId == KEEP_QUEST)
            ASSERT_EQ(Post("/api/quest/complete-boss-round", {{"currentRound", 1}}).statusCode, 200);
        ExpectEveryKeyIsAField<QuestClearResponse>(
            "/api/quest/clear", {{"interactions", {{{"type", 1}, {"id", questId % 1000 * 100 + 1}}}}});
    }
    ASSERT_TRUE(Enter(QUEST_A));
    ExpectEveryKeyIsAField<QuestRetireResponse>("/api/quest/retire", DevServer::Json::object());
    ExpectEveryKeyIsAField<QuestEnterResponse>("/api/quest/enter", {{"questId", FREE_WALK}});
    ExpectEveryKeyIsAField<FreeWalkQuestRepopEnemyGroupsResponse>(
        "/api/free-walk-quest/repop-enemy-groups",
        {{"repopEnemyGroupNos", {1}}, {"interactions", {{{"type", 1}, {"id", 301}}}}});
}

// A free-walk field pays the defeats off as it asks for its groups again: each asked group comes with new enemy ids and
// new drops, which the defeats of its new life earn, once.
TEST_F(QuestServerTest, AFreeWalkGroupComesAgainWithNewIdsAndDropsAndEveryDefeatIsPaidOnce) {
    const auto entered = Enter(FREE_WALK);
    ASSERT_TRUE(entered);
    std::set<std::int32_t> ids;
    for (const auto& point : entered->QuestCurrentFloor->MapEnemyGroups.at(0)->MapEnemyPopPoints)
        ids.insert(point->EnemyUnits.at(0)->EnemyUniqueIds.begin(), point->EnemyUnits.at(0)->EnemyUniqueIds.end());
    ASSERT_EQ(ids.size(), 5u);

    const auto again =
        Repop({1, 7}, {{DEFEAT, 301}, {DEFEAT, 301}, {DEFEAT, 301}, {DEFEAT, 302}, {DEFEAT, 302}, {DEFEAT, 302}});
    ASSERT_TRUE(again);
    ASSERT_EQ(again->MapEnemyGroups.size(), 1u) << "group 7 is not on the floor";
    const auto& group = again->MapEnemyGroups[0];
    EXPECT_EQ(group->No, 1);
    EXPECT_EQ(group->RepopTime, 30);
    for (const auto& point : group->MapEnemyPopPoints) {
        const auto& unit = point->EnemyUnits.at(0);
        ASSERT_EQ(unit->EnemyUniqueIds.size(), static_cast<std::size_t>(unit->PopCount));
        for (const std::int32_t id : unit->EnemyUniqueIds)
            EXPECT_TRUE(ids.insert(id).second) << "a new enemy id, " << id;
        EXPECT_EQ(unit->DefeatDropItems.size(), static_cast<std::size_t>(unit->PopCount)) << unit->MapEnemyId;
    }
    EXPECT_EQ(Money(), 1000 + 90) << "three defeats of 301 paid off";
    EXPECT_EQ(Stones(), 2) << "the third defeat of 302 is past its drops";

    // The new life's defeats earn the new drops at the clear; the old ones are not paid again.
    const int moneyBefore = Money();
    const auto cleared = Clear({{DEFEAT, 301}, {DEFEAT, 302}, {DEFEAT, 302}, {DEFEAT, 302}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Items(cleared->QuestReward->OtherRewards), (std::vector<Item>{{MONEY, 30},
                                                                            {MONEY, 30},
                                                                            {MONEY, 30},
                                                                            {STONE, 1},
                                                                            {STONE, 1},
                                                                            {MONEY, 30},
                                                                            {STONE, 1},
                                                                            {STONE, 1},
                                                                            {FREE_WALK_POINT, 30}}))
        << "the result shows what the repops paid too";
    EXPECT_EQ(Money(), moneyBefore + 30);
    EXPECT_EQ(Stones(), 4);
}

// A monster merged into the party joins with its kind's numbers, as a bred one does, so that its detail shows its Power
// and stats: the sample boss quest's strider, map enemy 903, pairs to the Meadow Runner (base HP 100, attack 10).
TEST_F(QuestServerTest, APairedMonsterJoinsWithItsKindsNumbers) {
    constexpr int BOSS_QUEST = 100200901;
    ASSERT_TRUE(Enter(BOSS_QUEST));
    const auto api = Make<QuestPairingApi>();
    api->Param->PairingMapEnemyId = 903;
    const auto paired = Send(api);
    ASSERT_TRUE(paired && paired->UserGeneralItemDataSet) << refusal;
    ASSERT_EQ(paired->UserGeneralItemDataSet->UserMountMonsters.size(), 1u);
    const auto& monster = paired->UserGeneralItemDataSet->UserMountMonsters[0];
    ASSERT_TRUE(monster);
    EXPECT_EQ(std::string(monster->UserMountMonsterId), std::string(paired->UserMountMonsterId));
    EXPECT_EQ(monster->MountMonsterId, 1);
    EXPECT_EQ(monster->Hp, 100);
    EXPECT_EQ(monster->Attack, 10);
    EXPECT_EQ(monster->Level, 1);
    EXPECT_EQ(monster->MaxLevel, 10);
    EXPECT_EQ(monster->ParameterMaxLevel, 10);
    EXPECT_EQ(monster->HpLevel, 1);
    EXPECT_EQ(monster->AttackLevel, 1);
    EXPECT_TRUE(monster->Gender == Gender::Male || monster->Gender == Gender::Female);
    EXPECT_TRUE(monster->IsBreedingAvailable);
}

// A free-walk pairing goes only to a free-walk quest's mount monsters with pairing drops; a refused one credits none
// of the defeats that came with it.
TEST_F(QuestServerTest, AFreeWalkPairingWithoutAPairingDropIsRefusedAndPaysNothing) {
    const auto pair = [this](std::int32_t mapEnemyId, std::initializer_list<Interaction> interactions) {
        const auto api = Make<FreeWalkQuestPairingApi>();
        api->Param->PairingMapEnemyId = mapEnemyId;
        api->Param->Interactions = Interactions(interactions);
        return Send(api);
    };
    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_FALSE(pair(101, {})) << "a rank quest";
    EXPECT_FALSE(refusal.empty());
    ASSERT_TRUE(Retire());
    ASSERT_TRUE(Enter(FREE_WALK));
    const int money = Money();
    EXPECT_FALSE(pair(301, {{DEFEAT, 301}})) << "its unit has no pairing drops";
    EXPECT_FALSE(refusal.empty());
    EXPECT_FALSE(pair(999, {{DEFEAT, 301}})) << "no such enemy on the floor";
    EXPECT_EQ(Money(), money) << "the defeat that came with them is not paid";
    const auto cleared = Clear({{DEFEAT, 301}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Items(cleared->QuestReward->OtherRewards), (std::vector<Item>{{MONEY, 30}, {FREE_WALK_POINT, 30}}))
        << "paid once, at the clear, with the expedition's points";
}

// The field's rewards are paid when the player asks, as far as the floor's enemies go, and only in a free-walk quest.
TEST_F(QuestServerTest, AFreeWalkRewardRequestPaysTheDefeatsSoFarOnce) {
    const auto obtain = [this](std::initializer_list<Interaction> interactions) {
        const auto api = Make<FreeWalkQuestObtainRewardsApi>();
        api->Param->Interactions = Interactions(interactions);
        return Send(api);
    };
    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_FALSE(obtain({{DEFEAT, 101}})) << "a rank quest";
    ASSERT_TRUE(Retire());
    ASSERT_TRUE(Enter(FREE_WALK));
    const int money = Money();
    const auto paid = obtain({{DEFEAT, 301}});
    ASSERT_TRUE(paid);
    EXPECT_TRUE(paid->UserGeneralItemDataSet);
    EXPECT_EQ(Money(), money + 30);
    ASSERT_TRUE(obtain({{DEFEAT, 301}, {DEFEAT, 301}}));
    EXPECT_EQ(Money(), money + 90);
    ASSERT_TRUE(obtain({{DEFEAT, 301}}));
    EXPECT_EQ(Money(), money + 90) << "the floor holds three of them";
}

TEST_F(QuestServerTest, ARepopOutsideAFreeWalkQuestIsRefusedAndChangesNothing) {
    EXPECT_FALSE(Repop({1}, {{DEFEAT, 301}})) << "no quest running";
    EXPECT_FALSE(refusal.empty());
    ASSERT_TRUE(Enter(QUEST_A));
    EXPECT_FALSE(Repop({1}, {{DEFEAT, 101}})) << "a rank quest";
    EXPECT_FALSE(refusal.empty());
    const auto cleared = Clear({{DEFEAT, 101}});
    ASSERT_TRUE(cleared);
    EXPECT_EQ(Items(cleared->QuestReward->OtherRewards), (std::vector<Item>{{STONE, 1}, {MONEY, 100}, {EXP, 50}}));
}
