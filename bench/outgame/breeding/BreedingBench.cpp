/*
 * Compares opening and sorting the breeding parent list for a user with 1,000 monsters and for one
 * with 100. Both users' monsters go into the registry first; each run then signs one user in,
 * builds the list, sorts it through a SortFilterDirector and hands the result back to the list.
 * The set-up stays outside the measured part.
 */
#include "data/breeding/BreedingRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "outgame/breeding/Breeding.h"
#include "outgame/breeding/parents/BreedingMountMonsterAssign.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/Figure.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// Males of grades 1 to 5 for the user, with their kinds in the registry.
void Own(const std::string& userId, int count) {
    for (int index = 0; index < count; ++index) {
        const int grade = 1 + index % 5;
        // The kinds have the keys 101 to 105 and are shared, so the second user finds those that
        // the first one stored.
        if (!Database::I().MountMonsters().FindByKey(100 + grade))
            Testing::Store<MountMonsterModel>("{\"MountMonsterId\": " + std::to_string(100 + grade) +
                                              ", \"Grade\": " + std::to_string(grade) + "}");
        const auto monster = Make<UserMountMonsterModel>();
        monster->UserId = userId;
        monster->UserMountMonsterId = userId + "-" + std::to_string(index);
        monster->MountMonsterId = 100 + grade;
        monster->Gender = Gender::Male;
        // Levels repeat after 50 monsters, so 20 of the 1,000 share each level and the sort has
        // ties to settle.
        monster->Level = 1 + index % 50;
        monster->IsBreedingAvailable = index % 7 != 0;
        monster->UpdateDatabase();
    }
}

/// Opens the left side's list for the user and sorts it as the list screen does.
void OpenList(const std::string& userId) {
    // The list is given no user id, so the sign-in has to come first to choose whose monsters it
    // shows.
    Testing::SignIn(userId);
    const auto list = Make<BreedingMountMonsterAssign>(Make<Breeding>(Make<FarmBreedingDataSetModel>()),
                                                       Breeding::Location::Left, false, 3);
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Level", "Id"}, {});
    list->UpdateCollection(director->Execute(list->BaseCollection()), director);
}

VELK_BENCHMARK(BreedingParentList) {
    Testing::LoadTexts();
    Own("many", 1000);
    Own("few", 100);
    if (Bench::IsProfiling()) {
        // Under callgrind each side is counted alone, warm: the instruction counts judge the ratio.
        OpenList("many");
        OpenList("few");
        Bench::Profiled("open and sort the parent list of 1,000 monsters", [] { OpenList("many"); });
        Bench::Profiled("open and sort the parent list of 100 monsters", [] { OpenList("few"); });
        return;
    }
    const auto [manyTime, fewTime] = Bench::TimeAlternately([] { OpenList("many"); }, [] { OpenList("few"); });
    Bench::ReportRatio("open and sort the parent list of 1,000 monsters against 100", manyTime, fewTime, 20);
}

} // namespace
} // namespace Velk
