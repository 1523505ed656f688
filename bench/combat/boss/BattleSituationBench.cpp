#include "combat/boss/BattleRig.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "support/Figure.h"

namespace Velk {
namespace {

using BattleTests::MonitorRig;

constexpr int FEW = 30;
constexpr int MANY = 120;
constexpr double RAY_WINDOW_SECONDS = 10;
/// The scan walks every watched enemy in every frame, and must: each has its sight ray's clock and its target read.
/// Its cost is a small fixed part, under 10 ns, and the same few reads for each enemy, about 2.8 ns, so the ratio of
/// 120 enemies to 30 is the ratio of the counts, 4, less the fixed part's small share: 3.6 to 3.8 measured (335
/// against 92 ns). A limit of 4 let the part for each enemy cost no more at 120 than at 30, which it does by a few
/// percent once the entries, handles and targetings of 120 enemies outgrow the first cache level that those of 30 fit
/// in: the figure went up to 4.15 when each enemy took four cache lines rather than three (470 against 124 ns). The
/// limit lets that part cost an eighth more at 120, as the crowd's frames of 120 actors against 30 do, and still fails
/// a scan that grows faster than its count: a search of last frame's ray clocks for each enemy, or a ray for each
/// enemy in every frame.
constexpr double SCAN_LIMIT = 4.5;

/// Bosses that the scan watches, spread over a half disc in front of the player 4 to 24 units away and behind a wall
/// that hides them from the camera, so that none is ever made out and each keeps its sight ray coming.
struct Field {
    Field() {
        Clock::UseVirtualTime(1.0 / 60);
        Database::I().UpdateEnemyActionDataSet(Testing::Record<EnemyDataSetModel>(R"({"Enemies": [{"EnemyId": 7,
            "EnemyAi": {"EnemyAiId": 1, "AiId": 1, "BattleRange": 30, "SearchRange": 25}}]})"));
        MonitorRig::SightBlocked();
    }
    void AddBosses(int count) {
        for (int index = 0; index < count; ++index, ++added) {
            const float angle = static_cast<float>(added) * 2.39996f;
            const float distance = 4 + static_cast<float>(added % 20);
            rig.HiddenBoss({std::sin(angle) * distance, 0, std::abs(std::cos(angle)) * distance + 1});
        }
        // The distance list refreshes every 0.3 s; a second lets every boss have its first ray.
        rig.Run(1.5);
    }
    /// Sight rays a second for each watched boss, over a window of play.
    double RayRate(int bosses) {
        const std::uint64_t before = Physics::RaycastCount();
        rig.Run(RAY_WINDOW_SECONDS);
        return static_cast<double>(Physics::RaycastCount() - before) / (bosses * RAY_WINDOW_SECONDS);
    }

    MonitorRig rig;
    int added = 0;
};

VELK_BENCHMARK(NormalBattleSituation) {
    Field field;
    field.AddBosses(FEW);
    const double fewRate = field.RayRate(FEW);
    const double few = Bench::Time([&] { field.rig.situation->Battle()->Update(); });
    field.AddBosses(MANY - FEW);
    const double manyRate = field.RayRate(MANY);
    const double many = Bench::Time([&] { field.rig.situation->Battle()->Update(); });
    Bench::ReportRatio("the normal situation's scan, 120 watched enemies within 25 units against 30", many, few,
                       SCAN_LIMIT);
    Bench::Report("sight rays a second per watched enemy, 30 of them", fewRate, 1, "rays");
    Bench::Report("sight rays a second per watched enemy, 120 of them", manyRate, 1, "rays");
    Bench::ReportNoAllocation("a steady scan of 120 watched enemies", [&] { field.rig.situation->Battle()->Update(); });
}

} // namespace
} // namespace Velk
