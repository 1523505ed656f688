#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/Figure.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

constexpr int MAX_LEVEL = 10;

/// Monsters of grades 1 to 5 for the user, a fifth of them at every maximum, with their kinds in the registry.
void Own(const std::string& userId, int count) {
    for (int index = 0; index < count; ++index) {
        const int grade = 1 + index % 5;
        if (!Database::I().MountMonsters().FindByKey(100 + grade))
            Testing::Store<MountMonsterModel>("{\"MountMonsterId\": " + std::to_string(100 + grade) +
                                              ", \"Grade\": " + std::to_string(grade) + ", \"ElementalType\": 1}");
        const auto monster = Make<UserMountMonsterModel>();
        monster->UserId = userId;
        monster->UserMountMonsterId = userId + "-" + std::to_string(index);
        monster->MountMonsterId = 100 + grade;
        monster->Level = 1 + index % 50;
        monster->ParameterMaxLevel = MAX_LEVEL;
        const int level = index % 5 == 0 ? MAX_LEVEL : 1 + index % MAX_LEVEL;
        monster->HpLevel = monster->SpLevel = monster->AttackLevel = level;
        monster->PhysicalDefenseLevel = monster->MagicalDefenseLevel = monster->ElementalPointLevel = level;
        monster->UpdateDatabase();
    }
}

/// A farm that trains HP, with an empty first slot.
FarmDetail Farm(const std::string& userId) {
    Testing::Store<FarmBuildingUpgradeModel>(
        R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1, "Effects": [{"Type": 2, "Value": 5}]})");
    const auto building = Testing::Store<UserFarmBuildingModel>(
        R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1, "IsAssigned": true})");
    const auto slot = Testing::Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": ")" + userId +
                                                                R"(-s1", "No": 1, "UserMountMonsterId": ""})");
    return FarmDetail(Testing::Store<UserFarmModel>(R"({"UserFarmId": ")" + userId + R"(-farm"})"), {building}, {slot});
}

/// Opens the buddy list of the empty slot for the user and sorts it as the list screen does.
void OpenList(const std::string& userId) {
    Testing::SignIn(userId);
    const auto list = Make<FarmBuddyAssign>(Farm(userId), 1);
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Level", "Id"}, {});
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> sorted = director->Execute(list->BaseCollection());
    std::ranges::stable_sort(
        sorted, [](const auto& x, const auto& y) { return CanSelectComparer::Compare(x.Get(), y.Get()) < 0; });
    list->UpdateCollection(std::move(sorted), director);
    Bench::DoNotOptimize(list->GetThumbnails());
}

VELK_BENCHMARK(FarmBuddyList) {
    Testing::LoadTexts();
    Own("many", 1000);
    Own("few", 100);
    const auto [manyTime, fewTime] = Bench::TimeAlternately([] { OpenList("many"); }, [] { OpenList("few"); });
    Bench::ReportRatio("open, sort and show the buddy list of 1,000 monsters against 100", manyTime, fewTime, 20);
}

} // namespace
} // namespace Velk
