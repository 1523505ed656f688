/*
 * Compares filling the breeder mission screen with 500 missions and with 50, to show how the cost
 * grows with the list. The missions are made in memory, and each fill sets up a fresh view model,
 * so nothing that one view model holds carries over to the next. Under a profiler both sizes are
 * counted separately; otherwise they are timed in alternation and reported as a ratio.
 */
#include "data/breeding/BreederRecords.h"
#include "outgame/breeding/missions/BreederMissionViewModel.h"
#include "support/Figure.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// That many missions in every state, each with its reward, as the mission list answers them.
std::vector<Ptr<BreederMissionModel>> Missions(int count) {
    std::vector<Ptr<BreederMissionModel>> missions;
    for (int index = 0; index < count; ++index) {
        const auto mission = Make<BreederMissionModel>();
        mission->BreederMissionId = index + 1;
        mission->Name = "Breed {0} mount monsters";
        mission->BreederRank = 1;
        mission->State = static_cast<BreederMissionState>(2 + index % 3);
        mission->ClearActionCount = 3;
        // Runs through 0 to 3 against a target of 3, so every fourth mission has its actions done,
        // whatever its state.
        mission->CurrentActionCount = index % 4;
        // Gives 0, 7, 1, 8, 2 and so on: out of order, and repeating after 13 missions, so that a
        // sort by priority meets ties.
        mission->DisplayPriority = (index * 7) % 13;
        mission->RewardBreederRankPoint = 10;
        missions.push_back(mission);
    }
    return missions;
}

VELK_BENCHMARK(BreederMissionFill) {
    Testing::LoadTexts();
    const auto rank = Make<UserBreederRankModel>();
    rank->BreederRank = Make<BreederRankModel>();
    rank->BreederRank->Rank = 1;
    rank->NextRequiredTotalRankPoint = 100;
    const std::vector<Ptr<BreederMissionModel>> many = Missions(500);
    const std::vector<Ptr<BreederMissionModel>> few = Missions(50);
    const auto fill = [&rank](const std::vector<Ptr<BreederMissionModel>>& missions) {
        const auto view = Make<BreederMissionViewModel>();
        view->Setup(rank, missions, false);
    };
    if (Bench::IsProfiling()) {
        // Under callgrind each side is counted alone, warm: the instruction counts judge the ratio.
        fill(many);
        fill(few);
        Bench::Profiled("fill the mission screen with 500 missions", [&] { fill(many); });
        Bench::Profiled("fill the mission screen with 50 missions", [&] { fill(few); });
        return;
    }
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { fill(many); }, [&] { fill(few); });
    Bench::ReportRatio("fill the mission screen with 500 missions against 50", manyTime, fewTime, 20);
}

} // namespace
} // namespace Velk
