#include "data/monsters/MonsterIndexRecords.h"
#include "outgame/breeding/dictionary/MonsterDictionaryMonsterSelectViewModel.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/Figure.h"
#include "support/services/Records.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// Dictionary entries in a scrambled order of their numbers, a third of them owned, the rest met.
std::vector<Ptr<MountMonsterThumbnailModel>> Entries(int count) {
    std::vector<Ptr<MountMonsterThumbnailModel>> entries;
    for (int i = 0; i < count; ++i) {
        const int number = 1 + (i * 7919) % count;
        const int status = i % 3 == 0 ? 4 : 2;
        entries.push_back(Testing::Record<MountMonsterThumbnailModel>(
            R"({"IndexNo": )" + std::to_string(number) + R"(, "MountMonsterId": )" + std::to_string(number) +
            R"(, "MountType": )" + std::to_string(i % 6) + R"(, "MonsterThumbnail": {"MonsterIndexStatus": )" +
            std::to_string(status) + "}}"));
    }
    return entries;
}

// The list sorted by the dictionary's number, shown, then paged to its last entry and on round to the first page.
VELK_BENCHMARK(MonsterDictionarySortAndPage) {
    Testing::LoadTexts();
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"MonsterIndexNo"}, {});
    const std::vector<Ptr<MountMonsterThumbnailModel>> many = Entries(2000);
    const std::vector<Ptr<MountMonsterThumbnailModel>> few = Entries(200);
    const auto run = [&director](const std::vector<Ptr<MountMonsterThumbnailModel>>& entries) {
        const auto list = Make<MonsterDictionaryMonsterSelectViewModel>();
        list->Setup(entries);
        list->UpdateCollection(director->Execute(entries), director);
        list->PageTo(entries.back());
        list->ClickNext();
    };
    if (Bench::IsProfiling()) {
        // Under callgrind each side is counted alone, warm: the instruction counts judge the ratio.
        run(many);
        run(few);
        Bench::Profiled("sort and page 2,000 dictionary entries", [&] { run(many); });
        Bench::Profiled("sort and page 200 dictionary entries", [&] { run(few); });
        return;
    }
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { run(many); }, [&] { run(few); });
    Bench::ReportRatio("sort and page 2,000 dictionary entries against 200", manyTime, fewTime, 20);
}

} // namespace
} // namespace Velk
