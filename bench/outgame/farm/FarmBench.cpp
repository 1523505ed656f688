/*
 * Measures three parts of the farm: opening its buddy list, forwarding its animation event
 * players, and drawing frames of the buddy list screen. The list benchmark compares a user with
 * 1,000 monsters against one with 100, on records put straight into the registry. The event
 * benchmark runs 200 players on a simulated clock with events that merely count. The screen
 * benchmark signs a new player in on a test server, opens the real scene and counts allocations
 * while the list scrolls and while the parameter rows show. Warm-up comes before the allocation
 * counts, so that one-time work is left out.
 */
#include "data/battle/BattleRecords.h"
#include "data/boot/DataSets.h"
#include "data/farm/FarmRecords.h"
#include "data/farm/UserFarmRecords.h"
#include "data/monsters/MountMonsterModel.h"
#include "data/monsters/UserMountMonsterModel.h"
#include "data/registry/Database.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/endpoints/farm/FarmApis.h"
#include "net/session/NetworkManager.h"
#include "outgame/farm/FarmAnimationEvents.h"
#include "outgame/farm/FarmDetail.h"
#include "outgame/farm/buddy/FarmBuddyAssign.h"
#include "outgame/farm/buddy/FarmBuddyAssignScene.h"
#include "outgame/farm/buddy/FarmBuddyAssignViewModel.h"
#include "outgame/farm/buddy/FarmSelectableInfos.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "presentation/effects/EffectManager.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/engine/OffScreen.h"
#include "support/game/ScreenTest.h"
#include "support/services/Assets.h"
#include "support/services/MasterData.h"
#include "support/services/NewPlayer.h"
#include "support/services/Records.h"
#include "support/services/TestServer.h"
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
        // Indices 0 and 5 take the maximum from the first branch and index 9 reaches it through
        // the second, so three in every ten are at 10. Index 3, for example, gets 4.
        const int level = index % 5 == 0 ? MAX_LEVEL : 1 + index % MAX_LEVEL;
        monster->HpLevel = monster->SpLevel = monster->AttackLevel = level;
        monster->PhysicalDefenseLevel = monster->MagicalDefenseLevel = monster->ElementalPointLevel = level;
        monster->UpdateDatabase();
    }
}

/// A farm that trains HP, with an empty first slot.
FarmDetail Farm(const std::string& userId) {
    // The building below finds this upgrade by its FarmBuildingId and Level, both 1. OpenList
    // calls this function each time, so storing these records counts in the time of both sides
    // alike.
    Testing::Store<FarmBuildingUpgradeModel>(
        R"({"FarmBuildingUpgradeId": 1, "FarmBuildingId": 1, "Level": 1, "Effects": [{"Type": 2, "Value": 5}]})");
    const auto building = Testing::Store<UserFarmBuildingModel>(
        R"({"UserFarmBuildingId": "b1", "FarmBuildingId": 1, "Level": 1, "IsAssigned": true})");
    // The slot's key, like the farm's, carries the user id, so that the records of the two users
    // do not replace each other.
    const auto slot = Testing::Store<UserFarmMountMonsterModel>(R"({"UserFarmAssignId": ")" + userId +
                                                                R"(-s1", "No": 1, "UserMountMonsterId": ""})");
    return FarmDetail(Testing::Store<UserFarmModel>(R"({"UserFarmId": ")" + userId + R"(-farm"})"), {building}, {slot});
}

/// Opens the buddy list of the empty slot for the user and sorts it as the list screen does.
void OpenList(const std::string& userId) {
    // The sign-in comes before the list is built, so that the list belongs to this user.
    Testing::SignIn(userId);
    const auto list = Make<FarmBuddyAssign>(Farm(userId), 1);
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Level", "Id"}, {});
    std::vector<Ptr<FarmSelectableMountMonsterInfo>> sorted = director->Execute(list->BaseCollection());
    // Orders by whether a monster can be selected, after the director's sort. It has to be stable,
    // so that monsters that compare equal keep their order by level and id.
    std::ranges::stable_sort(
        sorted, [](const auto& x, const auto& y) { return CanSelectComparer::Compare(x.Get(), y.Get()) < 0; });
    list->UpdateCollection(std::move(sorted), director);
    // Asks for the thumbnails, so that making them is part of the measurement and the compiler
    // cannot drop the result.
    Bench::DoNotOptimize(list->GetThumbnails());
}

VELK_BENCHMARK(FarmBuddyList) {
    Testing::LoadTexts();
    Own("many", 1000);
    Own("few", 100);
    const auto [manyTime, fewTime] = Bench::TimeAlternately([] { OpenList("many"); }, [] { OpenList("few"); });
    Bench::ReportRatio("open, sort and show the buddy list of 1,000 monsters against 100", manyTime, fewTime, 20);
    // Under callgrind, each list's instructions alone, for a ratio that the machine's load does not move.
    Bench::Profiled("buddy list of 1,000", [] { OpenList("many"); });
    Bench::Profiled("buddy list of 100", [] { OpenList("few"); });
}

/// Counts its firings, as a cheap stand-in for an effect or a sound.
class CountedEvent final : public FarmAnimationEvent {
public:
    // The counter is borrowed, not owned: it has to outlive each event that points to it.
    CountedEvent(float time, int* count, std::string key = {}) : m_Time(time), m_Count(count), m_Key(std::move(key)) {}

    float Time() const override { return m_Time; }
    // With no key of its own the event falls back to the base class's, so only events made with a
    // key such as "cry" exclude each other by it.
    const std::string& ExclusionKey() const override {
        return m_Key.empty() ? FarmAnimationEvent::ExclusionKey() : m_Key;
    }
    float ExclusionLength() const override { return 0.5f; }
    void Invoke() override { ++*m_Count; }
    void Dispose() override {}

private:
    float m_Time;
    int* m_Count;
    std::string m_Key;
};

/// The clip's length of every player, in seconds.
constexpr float CLIP_LENGTH = 2;

VELK_BENCHMARK(FarmEventPlayers) {
    // 200 players, as many as a crowded farm holds: each with timed events and a random cry whose key they share.
    int fired = 0;
    // One lock goes to all the players, so that the shared key excludes across them and not just
    // within one player.
    const auto lock = Make<FarmAnimationExclusiveEventLock>();
    std::vector<Ptr<FarmAnimationEventPlayer>> players;
    for (int index = 0; index < 200; ++index) {
        std::vector<Ptr<FarmAnimationEvent>> events;
        // The shift of a millisecond per player spreads the firings over several frames: the event
        // at 0.4 s comes at 0.4 for the first player and at 0.599 for the last. The latest of all,
        // at 1.699 s, still falls inside the two-second clip.
        for (const float time : {0.0f, 0.4f, 0.9f, 1.5f})
            events.push_back(Make<CountedEvent>(time + index * 0.001f, &fired));
        auto random = Make<FarmAnimationRandomEventPlayer>(
            std::vector<Ptr<FarmAnimationRandomEvent>>{
                Make<FarmAnimationRandomEvent>(Make<CountedEvent>(0, &fired, "cry"), 0),
                Make<FarmAnimationRandomEvent>(Make<CountedEvent>(0, &fired), 0.2f)},
            0.2f, 1.6f);
        random->SetExclusiveEventLock(lock);
        players.push_back(Make<FarmAnimationEventPlayer>(std::move(events), std::move(random)));
    }
    // A second of frames at 60 a second, each player looping its clip as its animation does.
    float clock = 0;
    const auto second = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            const float delta = 1.0f / 60;
            clock += delta;
            // The excess past the clip's end is carried over instead of dropped, so the loop keeps
            // its length over many rounds. The clock lives outside the lambda, since a clip spans
            // two calls of it.
            const bool looped = clock >= CLIP_LENGTH;
            if (looped)
                clock -= CLIP_LENGTH;
            for (const Ptr<FarmAnimationEventPlayer>& player : players) {
                // The reset comes before the step, so that the first frame of a new round already
                // moves the player forward from its start.
                if (looped)
                    player->Reset();
                player->Forward(delta);
            }
        }
    };
    // Four seconds are two full rounds of the clip, so the timed events and the reset have run
    // before allocations are counted.
    for (int warm = 0; warm < 4; ++warm)
        second();
    // Without any firing the figures below would describe idle players.
    if (fired == 0)
        throw std::runtime_error("no event fired");
    Bench::ReportNoAllocation("forwarding 200 event players for a second, their events firing", second);
    // Turns the time of 60 frames into microseconds a frame: 0.006 s for the second would give
    // 100.
    Bench::Note("forwarding 200 event players for a frame", Bench::Time(second) / 60 * 1e6, "us");
}

VELK_BENCHMARK(FarmBuddyListScrolling) {
    // A veteran's first farm, its buddy list opened on the empty third slot.
    Testing::TestServer server;
    Testing::OffScreen screen;
    server.SetStartState("veteran");
    Testing::StartScreens();
    const std::string userId = Testing::SignInNewPlayer();
    using enum FixedDataType;
    Testing::LoadMasterData({MountMonster, Monster, PlayableCharacter, Character});
    const Handle<ResourceManager> assets = Testing::StartAssets();
    const auto top = NetworkManager::I()->Request(Make<FarmTopApi>());
    // The farm and its slots are read from the registry below, so the answer has to be in first.
    if (!Testing::RunUntilInRealTime([&] { return top->Completed(); }))
        throw std::runtime_error("the farm's top did not arrive");
    const auto coefficients = Make<CombatPowerCoefficientModel>();
    coefficients->HpCoefficient = 1;
    coefficients->Correction = 1;
    Database::I().SetCombatPowerCoefficient(coefficients);
    const auto farm = Database::I().UserFarms().FindByKey(userId + "-farm1");
    // The detail gets no buildings, and the predicate that accepts everything hands it all the
    // slots in the registry.
    const FarmDetail detail(farm, {}, Database::I().UserFarmMountMonsters().FindAll([](const auto&) { return true; }));
    // The chosen monster's model plays the effect of its grade.
    SceneObject::Create("Effects")->AddComponent<EffectManager>();
    const auto buddy = Testing::PushScreen<FarmBuddyAssignScene>(Value(Make<FarmBuddyAssign>(detail, 3)));
    Testing::SettleScreens();
    // Makes sure that the figures come from the buddy list and not from another screen left on
    // top.
    if (!Testing::TopScreen().As<FarmBuddyAssignScene>())
        throw std::runtime_error("the buddy list did not open");
    const Handle<ScrollRect> list = Testing::FindUI("List/Monsters")->GetComponent<ScrollRect>();
    if (!list)
        throw std::runtime_error("the buddy list has no scroll view");
    Testing::RunSeconds(1);
    const auto frame = Testing::GlidingListFrame(*list, 0.02f, [&] { Testing::RunFrames(1); }, "buddy list");
    // These frames scroll the list before the count, so that what it makes once on the way is
    // already there.
    for (int warm = 0; warm < 120; ++warm)
        frame();
    Bench::Note("monsters in the buddy list", static_cast<double>(buddy->ViewModel()->Thumbnails().size()), "");
    Bench::ReportNoAllocation("a steady frame of the buddy list scrolling", frame);
    // The detail turned to the chosen monster's parameter rows.
    buddy->ViewModel()->SwitchDetailView();
    // Gives the switch a second to finish, so that the frame counted is a steady one.
    Testing::RunSeconds(1);
    // Proves that the rows are present; otherwise the last figure could describe a page without
    // them.
    if (!Testing::FindUI("Pages/Parameters/Hp"))
        throw std::runtime_error("the buddy's detail shows no parameter rows");
    Bench::ReportNoAllocation("a steady frame of the buddy list's parameter rows", [] { Testing::RunFrames(1); });
}

} // namespace
} // namespace Velk
