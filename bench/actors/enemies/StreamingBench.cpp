#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/DivideArea.h"
#include "actors/enemies/EnemyInstancePool.h"
#include "actors/enemies/EnemyManager.h"
#include "actors/party/PlayerUnit.h"
#include "actors/party/PlayerUnitSet.h"
#include "data/enemies/EnemyUnitModel.h"
#include "data/maps/MapGenerateRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/futures/Future.h"
#include "support/Figure.h"
#include "support/engine/Memory.h"
#include "support/services/Records.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
constexpr float CELL = EnemyManager::ENEMY_AREA_SIZE;
// Cells -15 to 14 on each axis.
constexpr int32_t FIRST_CELL = -15;
constexpr int32_t CELLS = 30;
constexpr int POINTS_PER_CELL = 4;
constexpr int ENEMIES_PER_POINT = 3;
constexpr int STEPS = 400;
// Longer than the check interval and the vanish together, so that every step settles before the next.
constexpr int FRAMES_PER_STEP = 30;

void Frame() {
    Clock::SetFixedDeltaTime(FRAME);
    World::RunFrame(FRAME);
}

/// The middle of a cell, away from 0 so that the cells on both sides of 0 (index 0 spans -50..50) are not mixed up.
float Middle(int32_t cell) {
    return cell < 0 ? (static_cast<float>(cell) - 0.5f) * CELL : (static_cast<float>(cell) + 0.5f) * CELL;
}

/// A zigzag across the field: a diagonal step, a straight one, a diagonal back and a straight one, turning at the
/// edges.
std::vector<std::pair<int32_t, int32_t>> Walk() {
    std::vector<std::pair<int32_t, int32_t>> cells;
    int32_t x = FIRST_CELL + 2;
    int32_t direction = 1;
    constexpr std::array<int32_t, 4> RISE = {1, 0, -1, 0};
    for (int step = 0; step < STEPS; ++step) {
        if (x + direction > FIRST_CELL + CELLS - 3 || x + direction < FIRST_CELL + 2)
            direction = -direction;
        x += direction;
        cells.emplace_back(x, RISE[static_cast<std::size_t>(step) % RISE.size()]);
    }
    return cells;
}

std::string Points() {
    std::string points;
    int32_t no = 0;
    for (int32_t x = FIRST_CELL; x < FIRST_CELL + CELLS; ++x) {
        for (int32_t z = FIRST_CELL; z < FIRST_CELL + CELLS; ++z) {
            for (int p = 0; p < POINTS_PER_CELL; ++p) {
                ++no;
                const float px = Middle(x) + static_cast<float>(p % 2) * 10 - 5;
                const float pz = Middle(z) + static_cast<float>(p / 2) * 10 - 5;
                std::string ids;
                for (int e = 0; e < ENEMIES_PER_POINT; ++e)
                    ids += (e ? "," : "") + std::to_string(no * 10 + e);
                points += Format(R"({0}{{"No": {1}, "RelativePosition": {{"x": {2}, "y": 0, "z": {3}}}, "Radius": 0,
                    "EnemyUnits": [{{"MapEnemyId": {1}, "EnemyId": {4}, "GroupNo": 1, "PopCount": {5},
                    "EnemyUniqueIds": [{6}]}}]}})",
                                 no > 1 ? "," : "", no, px, pz, 7 + p, ENEMIES_PER_POINT, ids);
            }
        }
    }
    return points;
}

/// The player, and a field of enemies streamed around it.
struct Field {
    Field() {
        EnemyInstancePool::BuildSource = [this](const Ptr<EnemyUnitModel>&) {
            ++builds;
            const Handle<Character> character = SceneObject::Create("Enemy")->AddComponent<Character>();
            character->InitFields();
            return Future<Handle<Character>>::FromValue(character);
        };
        const Handle<CharacterManager> characters = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        player = SceneObject::Create("Player")->AddComponent<Character>();
        player->InitFields();
        characters->PlayerUnitSet()->AddUnit(Make<PlayerUnit>(1, nullptr, player, nullptr, nullptr));
        const Vector3 start(Middle(walk.front().first), 0, Middle(walk.front().second));
        player->GetTransform()->SetPosition(start);
        manager = SceneObject::Create("Enemies")->AddComponent<EnemyManager>();
        const auto group = Testing::Record<MapEnemyGroupModel>(R"({"No": 1, "MapEnemyPopPoints": [)" + Points() + "]}");
        manager->StartRoutine(manager->Initialize({group}, start, true, false));
        manager->StartRoutine(manager->InitialPop());
        while (!manager->IsInitalized)
            Frame();
    }

    /// Walks the steps, one cell check each, and lets each settle; gives the longest frame in seconds.
    double Lap() {
        double longest = 0;
        for (const auto& [x, z] : walk) {
            player->GetTransform()->SetPosition({Middle(x), 0, Middle(z)});
            for (int frame = 0; frame < FRAMES_PER_STEP; ++frame)
                longest = std::max(longest, Bench::TimeOnce(Frame));
        }
        return longest;
    }

    std::vector<std::pair<int32_t, int32_t>> walk = Walk();
    Handle<Character> player;
    Handle<EnemyManager> manager;
    int builds = 0;
};

/// The same walk in plain code: the cells of the 3x3 window kept in a map of bodies, moved to a pool and back.
struct PlainField {
    explicit PlainField(const std::vector<std::pair<int32_t, int32_t>>& path) : walk(path) {
        for (int32_t x = FIRST_CELL; x < FIRST_CELL + CELLS; ++x) {
            for (int32_t z = FIRST_CELL; z < FIRST_CELL + CELLS; ++z) {
                std::vector<Vector3>& spots = cells[DivideArea::GetAreaHash(x, z)];
                for (int p = 0; p < POINTS_PER_CELL * ENEMIES_PER_POINT; ++p)
                    spots.emplace_back(Middle(x), 0, Middle(z));
            }
        }
        Enter(walk.front().first, walk.front().second);
    }

    void Pop(uint32_t key) {
        const auto found = cells.find(key);
        if (found == cells.end())
            return;
        std::vector<Handle<SceneObject>>& bodies = live[key];
        for (const Vector3& spot : found->second) {
            Handle<SceneObject> body;
            if (pool.empty()) {
                body = SceneObject::Create("Enemy");
                body->AddComponent<Character>()->InitFields();
            } else {
                body = pool.back();
                pool.pop_back();
            }
            body->GetTransform()->SetPosition(spot);
            body->SetActive(true);
            bodies.push_back(body);
        }
    }

    void Vanish(uint32_t key) {
        const auto found = live.find(key);
        if (found == live.end())
            return;
        for (const Handle<SceneObject>& body : found->second) {
            body->SetActive(false);
            pool.push_back(body);
        }
        found->second.clear();
    }

    void Enter(int32_t cx, int32_t cz) {
        for (int n = 0; n < 8; ++n)
            Pop(DivideArea::GetAreaHash(cx + static_cast<int32_t>(DivideArea::AreaOffsetList[n].x),
                                        cz + static_cast<int32_t>(DivideArea::AreaOffsetList[n].y)));
        Pop(DivideArea::GetAreaHash(cx, cz));
        at = {cx, cz};
    }

    void Step(int32_t cx, int32_t cz) {
        const int d = DivideArea::AreaIdList[cx - at.first + 1][cz - at.second + 1];
        for (const int n : DivideArea::DirectionAreaIdList[7 - d])
            Vanish(DivideArea::GetAreaHash(at.first + static_cast<int32_t>(DivideArea::AreaOffsetList[n].x),
                                           at.second + static_cast<int32_t>(DivideArea::AreaOffsetList[n].y)));
        for (const int n : DivideArea::DirectionAreaIdList[d])
            Pop(DivideArea::GetAreaHash(cx + static_cast<int32_t>(DivideArea::AreaOffsetList[n].x),
                                        cz + static_cast<int32_t>(DivideArea::AreaOffsetList[n].y)));
        at = {cx, cz};
    }

    void Lap() {
        for (const auto& [x, z] : walk) {
            if (std::pair{x, z} != at)
                Step(x, z);
            for (int frame = 0; frame < FRAMES_PER_STEP; ++frame)
                Frame();
        }
    }

    std::vector<std::pair<int32_t, int32_t>> walk;
    std::unordered_map<uint32_t, std::vector<Vector3>> cells;
    std::unordered_map<uint32_t, std::vector<Handle<SceneObject>>> live;
    std::vector<Handle<SceneObject>> pool;
    std::pair<int32_t, int32_t> at;
};

VELK_BENCHMARK(EnemyStreaming) {
    Field field;
    // Both fields stand in the one world from the start, so that the frames of either walk carry the same bodies.
    PlainField plain(field.walk);
    // The first lap fills the pool; the second is the one measured, the third shows that nothing grows.
    field.Lap();
    const int builtAfterFirstLap = field.builds;
    double longest = 0;
    const double ours = Bench::TimeOnce([&] { longest = field.Lap(); });
    // The laps end where they began, so a third holds what the second did unless queues, cell map or pool grow.
    const std::size_t objects = Engine::LiveObjectCount();
    const std::size_t bytes = Testing::AllocatedBytes();
    field.Lap();
    Bench::Report("bodies built after the first lap", field.builds - builtAfterFirstLap, 0, "bodies");
    Bench::Report("objects gained over the third lap",
                  static_cast<double>(Engine::LiveObjectCount()) - static_cast<double>(objects), 0, "objects");
    Bench::Note("memory gained over the third lap",
                static_cast<double>(Testing::AllocatedBytes()) - static_cast<double>(bytes), "bytes");
    Bench::Note("live enemies at the end", field.manager->LiveEnemyCount(), "enemies");
    Bench::Note("the longest frame of a lap", longest * 1000, "ms");
    Bench::ReportNoAllocation("a frame without a cell change", Frame);

    // The plain walk, with the streamed field standing still.
    field.manager->Pause();
    plain.Lap();
    const double baseline = Bench::TimeOnce([&] { plain.Lap(); });
    Bench::ReportRatio("400 cell steps over a 30x30-cell field, streamed against plain code", ours, baseline, 3);
}

} // namespace
} // namespace Velk
