#include "data/account/MissionRecords.h"
#include "outgame/missions/MissionViewModels.h"
#include "outgame/missions/Missions.h"
#include "support/Figure.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// A daily tab of that many missions in every state, shown by a bound view model.
std::pair<Ptr<Missions>, Ptr<MissionTopViewModel>> Tab(int count) {
    Missions::List daily;
    for (int index = 0; index < count; ++index) {
        const auto mission = Make<MissionModel>();
        mission->MissionId = index + 1;
        mission->Type = MissionType::Daily;
        mission->State = static_cast<MissionState>(1 + index % 3);
        mission->Name = "Clear quests {0} times";
        mission->ClearInfo = Make<MissionClearInfoModel>();
        mission->ClearInfo->ClearActionCount = 3;
        mission->ClearInfo->CurrentActionCount = index % 4;
        daily.push_back(mission);
    }
    const auto model = Make<Missions>(MissionType::Daily);
    const auto view = Make<MissionTopViewModel>();
    view->Setup(model);
    model->SetLists(std::move(daily), {}, {}, {});
    return {model, view};
}

VELK_BENCHMARK(MissionListChange) {
    Testing::LoadTexts();
    const auto many = Tab(300);
    const auto few = Tab(30);
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { many.first->ChangeType(MissionType::Daily); },
                                                            [&] { few.first->ChangeType(MissionType::Daily); });
    Bench::ReportRatio("change a tab of 300 missions against one of 30", manyTime, fewTime, 15);
    // Under callgrind each change is counted alone, for the same ratio in instructions.
    if (Bench::IsProfiling()) {
        Bench::Profiled("change a tab of 300 missions", [&] { many.first->ChangeType(MissionType::Daily); });
        Bench::Profiled("change a tab of 30 missions", [&] { few.first->ChangeType(MissionType::Daily); });
    }
}

} // namespace
} // namespace Velk
