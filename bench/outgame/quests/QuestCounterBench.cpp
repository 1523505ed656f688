#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/party/UserPartyModel.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/quests/QuestModel.h"
#include "data/quests/QuestRegulationRecords.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "outgame/quests/enter/QuestEntranceRegulations.h"
#include "outgame/quests/rank/QuestRankGroupListScene.h"
#include "outgame/quests/rank/RankQuestStampScene.h"
#include "outgame/quests/top/QuestTopScene.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/Player.h"
#include "support/game/ScreenTest.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"

namespace Velk {
namespace {

constexpr int REGULATIONS = 20;
constexpr int CONTENTS = 5;

/// Regulations that each keep out an element that nobody of the party has, four times, and then one that party 1 has
/// (Fire): every regulation is judged to its last content and none admits the party.
std::vector<Ptr<QuestEntranceRegulationModel>> FailingAtTheLast() {
    std::string contents;
    for (int content = 0; content < CONTENTS; ++content) {
        const char* element = content + 1 < CONTENTS ? "[6]" : "[1]";
        contents += std::string(content ? "," : "") +
                    R"({"RequestType": 2, "RegulationTypes": [3], "ElementalTypes": )" + element + "}";
    }
    std::string regulations;
    for (int regulation = 0; regulation < REGULATIONS; ++regulation)
        regulations += std::string(regulation ? "," : "") + R"({"Contents": [)" + contents + "]}";
    const auto quest = Testing::Record<QuestModel>(R"({"Regulations": [)" + regulations + "]}");
    return {quest->Regulations.begin(), quest->Regulations.end()};
}

VELK_BENCHMARK(QuestEntranceRegulationCheck) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Testing::SignInNewPlayer();
    using enum FixedDataType;
    Testing::LoadMasterData({PlayableCharacter, Character, CharacterProfile, MountMonster});
    const Ptr<UserPartyModel> party =
        Database::I().UserParties().Find([](const Ptr<UserPartyModel>& each) { return each->No == 1; });
    if (!party)
        throw std::runtime_error("the sample account has no party 1");
    const std::vector<Ptr<UserPartyUnitModel>> units = party->GetExistCharaPartyUnitList();
    const auto regulations = FailingAtTheLast();

    // The same judgement over plain numbers: each unit's element against each content's list.
    std::vector<int> elements;
    for (const Ptr<UserPartyUnitModel>& unit : units)
        elements.push_back(static_cast<int>(unit->GetMainElementalType()));
    std::vector<std::vector<std::vector<int>>> plain;
    for (const Ptr<QuestEntranceRegulationModel>& regulation : regulations) {
        auto& contents = plain.emplace_back();
        for (const Ptr<QuestEntranceRegulationContentModel>& content : regulation->Contents) {
            auto& list = contents.emplace_back();
            for (const ElementalType element : content->ElementalTypes)
                list.push_back(static_cast<int>(element));
        }
    }
    const auto plainCheck = [&] {
        bool admitted = false;
        for (const auto& contents : plain) {
            bool all = true;
            for (const auto& list : contents) {
                bool forbidden = false;
                for (const int element : elements)
                    forbidden = forbidden || std::ranges::find(list, element) != list.end();
                all = all && !forbidden;
                if (!all)
                    break;
            }
            admitted = admitted || all;
        }
        Bench::DoNotOptimize(admitted);
    };
    const auto ours = [&] {
        QuestEntranceRegulationChecker checker(regulations);
        Bench::DoNotOptimize(checker.IsSatisfied(units));
    };
    // Counted warm, as they are timed: a first call also binds the library's symbols.
    ours();
    plainCheck();
    Bench::Profiled("regulations", ours);
    Bench::Profiled("plain loops", plainCheck);
    // The limit holds the time, which counts what the instructions hide: by instruction count our side is only 1.3
    // times the loops, but each reference that it copies (the checker keeps the 20 regulations and the party's units)
    // is counted up and then down by locked operations, about 9 ns a reference on a 15-core machine, where copying the
    // list of regulations alone took 188 ns of a check's 550; and a call through a table of virtual methods for each
    // content cost more than the content's own test.
    const auto [oursTime, plainTime] = Bench::TimeAlternately(ours, plainCheck);
    Bench::ReportRatio("a party against 20 regulations of 5 contents, against plain loops", oursTime, plainTime, 4);
}

VELK_BENCHMARK(RankQuestStampCardFrame) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    Testing::SignInNewPlayer();
    const auto param = Make<RankQuestStampScene::Parameter>();
    param->FromHome = false;
    AppGameSceneManager::I()->Push<RankQuestStampScene>(Value(param));
    Testing::SettleScreensAndNetwork();
    if (!Testing::TopScreen().As<RankQuestStampScene>())
        throw std::runtime_error("the stamp card did not open");
    // Past the card's timeline, at rest.
    Testing::RunSeconds(3);
    Bench::ReportNoAllocation("a steady frame of the stamp card at rest", [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(QuestTopAndRankGroupsFrame) {
    Testing::TestServer server;
    server.SetStartState("veteran");
    Testing::StartScreens();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    Testing::SignInNewPlayer();
    AppGameSceneManager::I()->Push<QuestTopScene>(Value(Make<QuestTopScene::Parameter>()));
    Testing::SettleScreensAndNetwork();
    if (!Testing::TopScreen().As<QuestTopScene>())
        throw std::runtime_error("the quest top did not open");
    Testing::RunSeconds(2);
    Bench::ReportNoAllocation("a steady frame of the quest top", [] { Testing::RunFrames(1); });

    Testing::Tap(Testing::FindUI("Entries/MainQuest"));
    Testing::SettleScreensAndNetwork();
    if (!Testing::TopScreen().As<QuestRankGroupListScene>())
        throw std::runtime_error("the rank groups did not open");
    Testing::RunSeconds(2);
    Bench::ReportNoAllocation("a steady frame of the rank groups", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
