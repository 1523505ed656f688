/*
 * Measures how sorting, filtering and wrapping owned weapons grow with their number, and whether
 * the weapons' list allocates while it rests on screen. Weapons and Units make matching records,
 * Infos wraps them for the sort, and Director holds the chosen order and filters. The growth
 * benchmarks compare two sizes by time, or count each side alone when profiling and return early.
 * The screen benchmark stores its weapons for the signed-in player before it pushes the scene.
 */
#include "data/equipment/WeaponRecords.h"
#include "data/party/UserPartyUnitModel.h"
#include "data/registry/Database.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/lists/infos/ModelInfoGenerator.h"
#include "outgame/lists/sortfilter/SortFilterDirector.h"
#include "support/Figure.h"
#include "support/engine/Frames.h"
#include "support/game/ScreenTest.h"
#include "support/game/SortFilterList.h"
#include "support/services/Records.h"
#include "support/services/ScratchKeys.h"

namespace Velk {
namespace {

/// The length of the badge's looping clip, in which it changes its label once.
constexpr double BADGE_CYCLE = 1.5;

/// Owned weapons of every rarity and element, with their master records in the registry.
std::vector<Ptr<UserWeaponModel>> Weapons(int count) {
    std::vector<Ptr<UserWeaponModel>> weapons;
    for (int index = 0; index < count; ++index) {
        // Only 24 master records exist however many weapons are asked for, so weapons 0 and 24
        // share WeaponId 1.
        const int weaponId = 1 + index % 24;
        // A record is stored on the first use of its id and reused afterwards, also by later
        // calls. Its element therefore comes from that first index: weapon 24 would compute 24 % 5
        // = 4, but it shares id 1, which weapon 0 stored with element 0.
        if (!Database::I().Weapons().FindByKey(weaponId))
            Testing::Store<WeaponModel>("{\"WeaponId\": " + std::to_string(weaponId) +
                                        ", \"Rarity\": " + std::to_string(1 + index % 4) +
                                        ", \"ElementalType\": " + std::to_string(index % 5) +
                                        ", \"WeaponType\": " + std::to_string(1 + index % 3) + "}");
        weapons.push_back(Testing::Record<UserWeaponModel>("{\"UserWeaponId\": \"w" + std::to_string(index) +
                                                           "\", \"WeaponId\": " + std::to_string(weaponId) + "}"));
    }
    return weapons;
}

/// Units that reference the first weapons, one each.
std::vector<Ptr<UserPartyUnitModel>> Units(int count) {
    // Unit 0 names w0, unit 1 names w1 and so on, the same ids that Weapons gives out. Each unit
    // finds its weapon only if at least as many weapons are made.
    std::vector<Ptr<UserPartyUnitModel>> units;
    for (int index = 0; index < count; ++index)
        units.push_back(Testing::Record<UserPartyUnitModel>("{\"UserWeaponId\": \"w" + std::to_string(index) + "\"}"));
    return units;
}

std::vector<Ptr<WeaponInfo>> Infos(int count) {
    return ModelInfoGenerator().CreateWeaponInfoArray(Weapons(count), {}, nullptr);
}

Ptr<SortFilterDirector> Director() {
    const auto director = Make<SortFilterDirector>();
    director->SetStrategies({"Rarity", "Level", "Id"}, {"Rarity_1", "Elemental_Fire", "MountTypeStrike"});
    return director;
}

VELK_BENCHMARK(SortFilterExecute) {
    const auto many = Infos(2000);
    const auto few = Infos(1000);
    const auto director = Director();
    std::vector<int32_t> numbers;
    for (const auto& info : many)
        numbers.push_back(info->Weapon()->WeaponId);
    // Sorts a fresh copy on every call. Sorting the numbers in place would leave them in order
    // after the first run, and later runs would time an already sorted input.
    const auto plainSort = [&] {
        std::vector<int32_t> sorted = numbers;
        std::ranges::stable_sort(sorted);
        Bench::DoNotOptimize(sorted);
    };
    if (Bench::IsProfiling()) {
        // Under callgrind each side is counted alone, warm: the instruction counts judge the ratios.
        (void)director->Execute(many);
        (void)director->Execute(few);
        plainSort();
        Bench::Profiled("sort and filter 2,000 weapons", [&] { (void)director->Execute(many); });
        Bench::Profiled("sort and filter 1,000 weapons", [&] { (void)director->Execute(few); });
        Bench::Profiled("sort 2,000 integers", plainSort);
        return;
    }
    const auto [manyTime, fewTime] =
        Bench::TimeAlternately([&] { (void)director->Execute(many); }, [&] { (void)director->Execute(few); });
    // Twice the weapons need about 2.2 times the comparisons of an n log n sort, and 4 times those
    // of a quadratic one. The 3 separates the two.
    Bench::ReportRatio("sort and filter 2,000 weapons against 1,000", manyTime, fewTime, 3);

    const double plain = Bench::Time(plainSort);
    // This ratio sets the director against a bare sort of equal length instead of a smaller list,
    // so it also shows a constant cost per weapon that the ratio above would cancel out.
    Bench::ReportRatio("sort and filter 2,000 weapons against sorting 2,000 integers", manyTime, plain, 40);
}

VELK_BENCHMARK(WeaponInfoArray) {
    const auto weapons = Weapons(1000);
    const auto manyUnits = Units(300);
    const auto fewUnits = Units(30);
    const ModelInfoGenerator generator;
    if (Bench::IsProfiling()) {
        (void)generator.CreateWeaponInfoArray(weapons, manyUnits, nullptr);
        (void)generator.CreateWeaponInfoArray(weapons, fewUnits, nullptr);
        Bench::Profiled("wrap 1,000 weapons with 300 party units",
                        [&] { (void)generator.CreateWeaponInfoArray(weapons, manyUnits, nullptr); });
        Bench::Profiled("wrap 1,000 weapons with 30 party units",
                        [&] { (void)generator.CreateWeaponInfoArray(weapons, fewUnits, nullptr); });
        return;
    }
    const auto [manyTime, fewTime] =
        Bench::TimeAlternately([&] { (void)generator.CreateWeaponInfoArray(weapons, manyUnits, nullptr); },
                               [&] { (void)generator.CreateWeaponInfoArray(weapons, fewUnits, nullptr); });
    // Only the units differ between the sides. Searching all units for each weapon could take
    // 300,000 steps against 30,000, a ratio near 10, while one pass over units and weapons takes
    // 1,300 against 1,030, about 1.3.
    Bench::ReportRatio("wrap 1,000 weapons with 300 party units against 30", manyTime, fewTime, 1.5);
}

VELK_BENCHMARK(SortFilterListFrame) {
    Testing::StartScreens();
    Testing::UseScratchKeys();
    Testing::SignIn("me");
    // Weapons leaves the owner unset, so each weapon is given to the signed-in player and then
    // written to the registry. Both must happen before the scene is pushed, so that the list has
    // them when it opens.
    for (const auto& weapon : Weapons(40)) {
        weapon->UserId = "me";
        weapon->UpdateDatabase();
    }
    const Engine::Handle<Testing::SortFilterListScene> scene = Testing::PushScreen<Testing::SortFilterListScene>();
    Testing::SettleScreens();
    Bench::ReportNoAllocation("a steady frame of the weapons' list at rest", [] { Testing::RunFrames(1); });

    // Weapons are never in training, so the list's own badges never alternate: every thumbnail is given both
    // assignments, and one measured stretch is a whole cycle of the badge's clip, which changes each label once.
    const auto& thumbnails = scene->ViewModel()->Thumbnails();
    for (int index = 0; index < thumbnails.Count(); ++index)
        thumbnails[index]->SetAssignedBadge(ThumbnailBadgeType::AssignedPartyAndAssignedFarm);
    Testing::RunSeconds(3);
    // Joins the text of all badge labels into one string, so that a change in any of them makes
    // two readings differ.
    const auto labels = [] {
        std::string shown;
        for (const Engine::Handle<Engine::SceneObject>& label : Testing::FindAllUI("Badge/Image/Text"))
            shown += label->GetComponent<Engine::Text>()->GetText();
        return shown;
    };
    // The readings must be one cycle apart. Each cycle changes a label once, so after two cycles a
    // badge that alternates between two labels would show its first one again.
    const std::string before = labels();
    Testing::RunSeconds(BADGE_CYCLE);
    Bench::Note("badges whose label changed in one cycle", before != labels() ? 1.0 : 0.0, "(1: they alternate)");
    // Measuring a full cycle takes in the label change wherever in the clip the measurement
    // starts; a single frame would nearly always miss it.
    Bench::ReportNoAllocation("a cycle of the weapons' list at rest, its badges alternating",
                              [] { Testing::RunSeconds(BADGE_CYCLE); });
}

} // namespace
} // namespace Velk
