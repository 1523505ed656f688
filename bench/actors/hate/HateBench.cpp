/*
 * Times batches of hate ticks for a crowd of enemies and players against a hand-written walk over
 * tables of the same size, and reports the ratio of the two. The crowd is built once in a live
 * world, and its hate modules are then ticked directly, without running world frames, so the
 * timing holds little beside hate work. The bare walk takes its transforms from the crowd's
 * characters and only reads them, so the crowd must be built first, and its frames alone move the
 * players that both sides measure.
 */
#include "actors/character/Character.h"
#include "actors/character/CharacterManager.h"
#include "actors/enemies/EnemyParameter.h"
#include "actors/hate/CharacterHateModule.h"
#include "actors/hate/PlayerHateModule.h"
#include "actors/players/PlayerParameter.h"
#include "data/battle/BattleRecords.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Figure.h"

namespace Velk {
namespace {

constexpr float FRAME = 1.0f / 30;
constexpr int ENEMIES = 120;
constexpr int PLAYERS = 3;
/// The frames timed as one call: long enough for decaying ticks and one range switch of the players.
constexpr int FRAMES = 90;

// Makes a new model at each call, so no two modules built here share one.
Ptr<HateModel> Hate() {
    const auto model = Make<HateModel>();
    model->AttackUp = 10;
    model->TimeDown = 1;
    model->TargetDown = 1;
    model->AttackHitDown = 1;
    return model;
}

/// Three players walking a circle among 120 enemies that know them, each enemy's table holding the three and each
/// player's the 120, registered as the character registry does.
struct Crowd {
    Crowd() {
        const Handle<CharacterManager> registry = SceneObject::Create("Characters")->AddComponent<CharacterManager>();
        // Registers the character last, once its fields, parameter and hate module are in place.
        // The callers keep their own pointer to the hate module, since only the character is
        // returned.
        const auto add = [&](const std::string& name, Vector3 position, const Ptr<CharacterParameter>& parameter,
                             const Ptr<HateModule>& hate) {
            const Handle<SceneObject> object = SceneObject::Create(name);
            object->GetTransform()->SetPosition(position);
            const Handle<Character> character = object->AddComponent<Character>();
            character->InitFields();
            character->SetParameter(nullptr, parameter, nullptr);
            character->AttachHate(hate);
            registry->Add(character);
            return character;
        };
        for (int i = 0; i < PLAYERS; ++i) {
            const auto hate = Make<PlayerHateModule>(Hate());
            players.push_back(add("Player", {static_cast<float>(i) * 2, 0, 0}, Make<PlayerParameter>(), hate));
            playerHates.push_back(hate);
        }
        for (int i = 0; i < ENEMIES; ++i) {
            // Each enemy stands about 2.4 radians round from the one before while the distance
            // grows by half a unit, from 3 for the first to 62.5 for the last. The crowd so
            // spreads over a disc instead of lining up on one side.
            const float angle = static_cast<float>(i) * 2.39996f;
            const float distance = 3 + 60 * static_cast<float>(i) / ENEMIES;
            const auto hate = Make<CharacterHateModule>(Hate());
            enemies.push_back(add("Enemy", {distance * std::sin(angle), 0, distance * std::cos(angle)},
                                  Make<EnemyParameter>(), hate));
            enemyHates.push_back(hate);
        }
        // The one world frame of this benchmark; later frames tick the hate modules by hand, which
        // is why the clock's step is set explicitly after it.
        World::RunFrame(FRAME);
        Clock::SetFixedDeltaTime(FRAME);
    }

    /// The players move a little, the enemies hit them now and then, and every hate module ticks.
    void Frame() {
        ++m_Frame;
        for (int i = 0; i < PLAYERS; ++i) {
            // The players follow each other 30 frames apart on a circle of radius 10, which is 0.6
            // radians. Each frame turns them by 0.02 radians, about 0.2 units of path.
            const float angle = static_cast<float>(m_Frame + i * 30) * 0.02f;
            players[static_cast<std::size_t>(i)]->GetTransform()->SetPosition(
                {10 * std::sin(angle), 0, 10 * std::cos(angle)});
        }
        // Any 90 frames in a row hold six multiples of 15, so each timed batch adds hate the same
        // number of times wherever it starts.
        if (m_Frame % 15 == 0)
            enemyHates[static_cast<std::size_t>(m_Frame) % ENEMIES]->AddHate(
                players[static_cast<std::size_t>(m_Frame) % PLAYERS], 10);
        for (const Ptr<CharacterHateModule>& hate : enemyHates)
            static_cast<ITickModule&>(*hate).Update();
        for (const Ptr<PlayerHateModule>& hate : playerHates)
            static_cast<ITickModule&>(*hate).Update();
    }

    void Frames() {
        for (int i = 0; i < FRAMES; ++i)
            Frame();
    }

    std::vector<Handle<Character>> players;
    std::vector<Handle<Character>> enemies;
    std::vector<Ptr<PlayerHateModule>> playerHates;
    std::vector<Ptr<CharacterHateModule>> enemyHates;
    // Runs on from batch to batch, so the players continue round their circle instead of jumping
    // back.
    int m_Frame = 0;
};

/// The same tables walked bare every frame: each enemy measures its three rows, keeps the highest hate within 30
/// units and sorts the rows; each player measures its 120 rows against 95 units every second second.
class BareWalk {
public:
    struct Row {
        Handle<Transform> opponent;
        int hate = 0;
        float sqrDistance = 0;
    };

    explicit BareWalk(const Crowd& crowd) {
        for (const Handle<Character>& enemy : crowd.enemies) {
            // The reference holds only until the next emplace_back, which may move the tables, so
            // each table is filled before another is added.
            Table& table = m_Enemies.emplace_back();
            table.owner = enemy->GetTransform();
            for (const Handle<Character>& player : crowd.players)
                table.rows.push_back({player->GetTransform(), 0, 0});
        }
        for (const Handle<Character>& player : crowd.players) {
            Table& table = m_Players.emplace_back();
            table.owner = player->GetTransform();
            for (const Handle<Character>& enemy : crowd.enemies)
                table.rows.push_back({enemy->GetTransform(), 0, 0});
        }
        m_Players.shrink_to_fit();
    }

    void Frames() {
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (Table& table : m_Enemies) {
                const Vector3 origin = table.owner->Position();
                int target = -1;
                for (std::size_t i = 0; i < table.rows.size(); ++i) {
                    Row& row = table.rows[i];
                    row.sqrDistance = (row.opponent->Position() - origin).SqrMagnitude();
                    // Squared distances are compared, 900 being 30 x 30, which spares a square
                    // root for each row. On equal hate the earlier row stays the target, and -1
                    // means that no player is in range.
                    if (row.sqrDistance < 900 &&
                        (target < 0 || row.hate > table.rows[static_cast<std::size_t>(target)].hate))
                        target = static_cast<int>(i);
                }
                // The sort may move rows, so the target index refers to the order before it and
                // must not be used to look up a row afterwards.
                std::sort(table.rows.begin(), table.rows.end(),
                          [](const Row& a, const Row& b) { return a.hate > b.hate; });
                Bench::DoNotOptimize(target);
            }
            // Of the 90 frames only 0 and 60 get past this, so a batch walks the players' tables
            // twice.
            if (frame % 60 != 0)
                continue;
            for (Table& table : m_Players) {
                const Vector3 origin = table.owner->Position();
                int near = 0;
                for (Row& row : table.rows) {
                    row.sqrDistance = (row.opponent->Position() - origin).SqrMagnitude();
                    // The bool adds 0 or 1. Enemies stand at most 62.5 units from the origin and
                    // walking players 10, so no pair is further apart than 72.5.
                    near += row.sqrDistance < 95 * 95;
                }
                Bench::DoNotOptimize(near);
            }
        }
    }

private:
    struct Table {
        Handle<Transform> owner;
        std::vector<Row> rows;
    };
    std::vector<Table> m_Enemies;
    std::vector<Table> m_Players;
};

VELK_BENCHMARK(Hate) {
    Crowd crowd;
    // A whole batch runs before anything is measured, which keeps the first frames' work out of
    // the allocation check and the timings.
    crowd.Frames();
    int targeting = 0;
    for (const Ptr<CharacterHateModule>& hate : crowd.enemyHates)
        targeting += hate->Target() != nullptr;
    Bench::Note("enemies with a hate target among the three players", targeting, "enemies");
    Bench::ReportNoAllocation("a steady frame of 120 enemies' and three players' hate ticks", [&] { crowd.Frame(); });
    BareWalk bare(crowd);
    Bench::Profiled("90 frames of hate ticks", [&] { crowd.Frames(); });
    Bench::Profiled("90 frames of the bare walk", [&] { bare.Frames(); });
    const auto [ours, walk] = Bench::TimeAlternately([&] { crowd.Frames(); }, [&] { bare.Frames(); });
    Bench::ReportRatio("90 frames of 120 enemies' hate ticks against three players, against a bare walk of the same "
                       "tables",
                       ours, walk, 2);
}

} // namespace
} // namespace Velk
