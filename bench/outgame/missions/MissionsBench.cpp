#include "data/account/MissionRecords.h"
#include "outgame/missions/MissionViewModels.h"
#include "outgame/missions/Missions.h"
#include "support/Figure.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// That many missions of a kind, in every state.
Missions::List Of(MissionType type, int count) {
    Missions::List list;
    for (int index = 0; index < count; ++index) {
        const auto mission = Make<MissionModel>();
        mission->MissionId = index + 1;
        mission->Type = type;
        mission->State = static_cast<MissionState>(1 + index % 3);
        mission->Name = "Clear quests {0} times";
        mission->ClearInfo = Make<MissionClearInfoModel>();
        mission->ClearInfo->ClearActionCount = 3;
        mission->ClearInfo->CurrentActionCount = index % 4;
        list.push_back(mission);
    }
    return list;
}

/// A daily and a weekly tab of that many missions in every state, shown by a bound view model.
std::pair<Ptr<Missions>, Ptr<MissionTopViewModel>> Tab(int count) {
    const auto model = Make<Missions>(MissionType::Daily);
    const auto view = Make<MissionTopViewModel>();
    view->Setup(model);
    model->SetLists(Of(MissionType::Daily, count), Of(MissionType::Weekly, count), {}, {});
    return {model, view};
}

VELK_BENCHMARK(MissionListChange) {
    Testing::LoadTexts();
    const auto many = Tab(300);
    const auto few = Tab(30);
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { many.first->ChangeType(MissionType::Daily); },
                                                            [&] { few.first->ChangeType(MissionType::Daily); });
    Bench::ReportRatio("change a tab of 300 missions against one of 30", manyTime, fewTime, 15);
    // Another tab's missions are none of those shown, so each row is set up for another mission.
    const auto other = [](const Ptr<Missions>& model) {
        model->ChangeType(model->CurrentType == MissionType::Daily ? MissionType::Weekly : MissionType::Daily);
    };
    const auto [manySwitch, fewSwitch] = Bench::TimeAlternately([&] { other(many.first); }, [&] { other(few.first); });
    Bench::ReportRatio("switch between tabs of 300 missions against tabs of 30", manySwitch, fewSwitch, 15);
    // Under callgrind each change is counted alone, for the same ratios in instructions.
    if (Bench::IsProfiling()) {
        for (const auto& model : {many.first, few.first})
            model->ChangeType(MissionType::Daily);
        Bench::Profiled("change a tab of 300 missions", [&] { many.first->ChangeType(MissionType::Daily); });
        Bench::Profiled("change a tab of 30 missions", [&] { few.first->ChangeType(MissionType::Daily); });
        Bench::Profiled("switch between tabs of 300 missions", [&] { other(many.first); });
        Bench::Profiled("switch between tabs of 30 missions", [&] { other(few.first); });
    }
}

} // namespace
} // namespace Velk
