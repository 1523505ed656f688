#include "data/social/FriendRecords.h"
#include "outgame/friends/FriendList.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/Figure.h"
#include "support/services/Texts.h"

namespace Velk {
namespace {

/// Players seen at different times, some on the same second, with names that differ.
std::vector<Ptr<FriendModel>> Friends(int count) {
    std::vector<Ptr<FriendModel>> friends;
    for (int index = 0; index < count; ++index) {
        const auto player = Make<FriendModel>();
        player->UserId = "player-" + std::to_string(index);
        player->Name = "Traveller " + std::to_string((index * 37) % count);
        player->ActiveAt = DateTime(2026, 6, 1 + index % 28, index % 24, (index * 7) % 60);
        player->AcceptedAt = DateTime(2026, 1, 1 + index % 28);
        friends.push_back(player);
    }
    return friends;
}

/// Sorts the list by login time, as the friend list screen does before it shows its rows.
void Sort(const Ptr<FriendList>& list) {
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"LoginTime", "Friend_Accepted", "Name"}, {});
    list->UpdateCollection(director->Execute(list->BaseCollection()), director);
    Bench::DoNotOptimize(list->FriendModels());
}

VELK_BENCHMARK(FriendListSort) {
    Testing::LoadTexts();
    const auto many = Make<FriendList>();
    many->SetListValue(Friends(200), 200, 200);
    const auto few = Make<FriendList>();
    few->SetListValue(Friends(20), 20, 200);
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { Sort(many); }, [&] { Sort(few); });
    Bench::ReportRatio("sort 200 friend rows against 20", manyTime, fewTime, 25);
}

} // namespace
} // namespace Velk
