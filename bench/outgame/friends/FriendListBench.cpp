/*
 * Builds friend lists from made-up players and measures two costs: sorting 200 rows against 20,
 * and one frame of the opened screen while its 200 rows scroll. The sort works on bare FriendList
 * objects. The scrolling needs a test server, a signed-in player and a pushed scene first, and
 * only then swaps the made-up rows into the scene's model.
 */
#include "data/social/FriendRecords.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "outgame/friends/FriendList.h"
#include "outgame/friends/FriendListScene.h"
#include "outgame/friends/FriendListViewModels.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/NewPlayer.h"
#include "support/services/TestServer.h"
#include "support/services/Texts.h"

#include <algorithm>

namespace Velk {
namespace {

/// Players seen at different times, some on the same second, with names that differ.
std::vector<Ptr<FriendModel>> Friends(int count) {
    std::vector<Ptr<FriendModel>> friends;
    for (int index = 0; index < count; ++index) {
        const auto player = Make<FriendModel>();
        player->UserId = "player-" + std::to_string(index);
        // Since 37 shares no factor with 200 or 20, the names are shuffled without repeats: of 200
        // players, index 1 gets number 37 and index 6 gets 222 % 200 = 22. A count of 37 would
        // name everyone "Traveller 0".
        player->Name = "Traveller " + std::to_string((index * 37) % count);
        player->ActiveAt = DateTime(2026, 6, 1 + index % 28, index % 24, (index * 7) % 60);
        // The day stays within 1 to 28 and repeats, so players 0 and 28 tie on this date.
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
    if (Bench::IsProfiling()) {
        // Under callgrind each side is counted alone, warm: the instruction counts judge the ratio.
        Sort(many);
        Sort(few);
        Bench::Profiled("sort 200 friend rows", [&] { Sort(many); });
        Bench::Profiled("sort 20 friend rows", [&] { Sort(few); });
        return;
    }
    const auto [manyTime, fewTime] = Bench::TimeAlternately([&] { Sort(many); }, [&] { Sort(few); });
    // Ten times the rows need about 18 times the comparisons of an n log n sort (200 x 7.6 against
    // 20 x 4.3), while a quadratic one would need 100 times. The 25 lies between the two.
    Bench::ReportRatio("sort 200 friend rows against 20", manyTime, fewTime, 25);
}

VELK_BENCHMARK(FriendListScrolling) {
    // A veteran's friend list, its friends' tab then holding 200 players.
    Testing::TestServer server;
    Testing::OffScreen screen;
    server.SetStartState("veteran");
    Testing::LoadTexts();
    Testing::StartScreens();
    Testing::SignInNewPlayer();
    const auto scene = Testing::PushScreen<FriendListScene>();
    Testing::SettleScreensAndNetwork();
    if (!Testing::TopScreen().As<FriendListScene>() || !scene->Model())
        throw std::runtime_error("the friend list did not open");
    scene->Model()->CurrentType = FriendListType::Friend;
    // Set once the network has settled, so that the rows measured are these and not the ones the
    // server gave the scene.
    scene->Model()->SetListValue(Friends(200), 200, 200);
    Testing::RunSeconds(1);
    if (scene->ViewModel()->Friends().Count() != 200)
        throw std::runtime_error("the friend list does not show its 200 rows");
    const Handle<ScrollRect> list = Testing::FindUI("List")->GetComponent<ScrollRect>();
    if (!list)
        throw std::runtime_error("the friend list has no scroll view");
    const auto frame = Testing::GlidingListFrame(*list, 0.01f, [&] { Testing::RunFrames(1); }, "friend list");
    // The warm-up calls the same callable that is measured, so the glide carries on from here and
    // work done only in early frames stays out of the figure.
    for (int warm = 0; warm < 220; ++warm)
        frame();
    Bench::Note("rows in the friend list", static_cast<double>(scene->ViewModel()->Friends().Count()), "");
    Bench::ReportNoAllocation("a steady frame of the 200-row friend list scrolling", frame);
}

} // namespace
} // namespace Velk
