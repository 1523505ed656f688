#include "app/scenes/AppGameSceneManager.h"
#include "app/shell/GameManager.h"
#include "data/quests/QuestModel.h"
#include "engine/scene/SceneObject.h"
#include "ingame/map/TownPerformances.h"
#include "net/endpoints/quests/RankQuestApis.h"
#include "outgame/home/HomeTopScene.h"
#include "outgame/quests/list/QuestListViewModels.h"
#include "outgame/quests/rank/RankQuestSelectScene.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/services/Records.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

/// A rank's list of `count` quests: the rank-up quest, then locked, open and cleared ones in turn.
Ptr<RankQuestListResponse> RankList(int count) {
    const auto response = Make<RankQuestListResponse>();
    response->Title = "Rank 1";
    constexpr int STATES[] = {2, 5, 7};
    for (int index = 0; index < count; ++index) {
        const int label = index == 0 ? 2 : 1;
        response->Quests.push_back(Testing::Record<QuestModel>(
            "{\"QuestId\": " + std::to_string(100200001 + index) + ", \"Name\": \"Quest " + std::to_string(index) +
            "\", \"Label\": " + std::to_string(label) + ", \"State\": " + std::to_string(STATES[index % 3]) + "}"));
    }
    return response;
}

/// What the screen does with an answer: sort the quests into items and set the list's frames up.
void SetUpList(const Ptr<RankQuestListResponse>& response) {
    const std::vector<Ptr<QuestModel>> quests(response->Quests.begin(), response->Quests.end());
    const auto list = Make<QuestSelectViewModel>();
    list->Setup(CreateSortedList(quests, QuestListKind::Rank), response->Title, false, QuestDifficulty::Normal, false);
    list->Dispose();
}

VELK_BENCHMARK(RankQuestListSetup) {
    const auto few = RankList(20);
    const auto many = RankList(200);
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { SetUpList(many); }, [&] { SetUpList(few); });
    Bench::ReportRatio("set up 200 quests against 20", manyTime, fewTime, 12);
}

VELK_BENCHMARK(RankQuestListFrame) {
    Testing::StartScreens();
    // The application manager's server clock drives the quests' clocks every frame.
    Testing::UseScratchKeys();
    SceneObject::Create("Game")->AddComponent<GameManager>();
    const auto param = Make<RankQuestSelectScene::Parameter>();
    param->Response = RankList(20);
    param->ListRank = 1;
    param->FromHome = true;
    Testing::PushScreen<RankQuestSelectScene>(Value(param));
    Testing::SettleScreens();
    Bench::ReportNoAllocation("a steady frame of the rank list, its clocks ticking", [] { Testing::RunFrames(1); });
}

VELK_BENCHMARK(HomeMenuFrame) {
    Testing::StartScreens();
    // With the bubble over the quest counter, which follows its spot every frame.
    const auto param = Make<HomeTopSceneParam>();
    param->questNpcPos = Vector3{4, 0, 9};
    Testing::PushScreen<HomeTopScene>(Value(param));
    Testing::SettleScreens();
    AppGameSceneManager::I()->Dispatch(TownArrivalPerformance::Event::OnFinish);
    if (!Testing::RunUntil([] { return Testing::TopScreen().As<HomeTopScene>()->IsStartHomeTop(); }))
        throw std::runtime_error("the home menu never started");
    if (!Testing::TopScreen().As<HomeTopScene>()->QuestMenu())
        throw std::runtime_error("the quest counter has no bubble");
    Bench::ReportNoAllocation("a steady frame of the home menu with its bubble", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
