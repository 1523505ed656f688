#include "actors/character/Character.h"
#include "combat/attack/AttackCollision.h"
#include "combat/attack/AttackData.h"
#include "combat/attack/CharacterHitHandler.h"
#include "combat/damage/Dead.h"
#include "combat/status/CharacterStatus.h"
#include "data/battle/AttackRecords.h"
#include "engine/physics/ShapeColliders.h"
#include "ingame/LayerDefine.h"
#include "support/Figure.h"

#include "Fighters.h"

namespace Velk {
namespace {

using namespace CombatBench;

constexpr int HP = 1'000'000'000;

/// A fighter whose volumes hit through its own hit handler and whose body another's volumes meet.
Handle<Character> Fighter(bool player, Vector3 position) {
    const Handle<Character> character = CombatBench::Fighter(player, position, HP);
    character->GetAttackCollision()->AddHitHandler(character->CharacterHit());
    character->AttachDead(Make<Dead>());
    const auto body = SceneObject::Create("Body", character->GetSceneObject()->GetTransform());
    body->SetLayer(player ? LayerDefine::Player : LayerDefine::Enemy);
    body->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return character;
}

/// Pairs of a player and an enemy a metre apart, each with a volume over the other: with an interval the volumes
/// hit again and again, without one each lands once and then only overlaps.
struct Arena {
    void Add(int pairs, float interval, int count) {
        for (int i = 0; i < pairs; ++i, ++m_Pairs) {
            const Vector3 spot(static_cast<float>(m_Pairs % 12) * 6, 0, static_cast<float>(m_Pairs / 12) * 6);
            const Handle<Character> player = Fighter(true, spot);
            const Handle<Character> enemy = Fighter(false, spot + Vector3(0, 0, 1));
            m_Fighters.push_back(player);
            m_Fighters.push_back(enemy);
            Strike(player, enemy, 1 << LayerDefine::Enemy, LayerDefine::PlayerAttack, interval, count);
            Strike(enemy, player, 1 << LayerDefine::Player, LayerDefine::EnemyAttack, interval, count);
        }
    }

    static void Strike(const Handle<Character>& from, const Handle<Character>& to, int mask, int layer, float interval,
                       int count) {
        auto action = Make<AttackActionModel>();
        action->AttackPower = 1;
        auto attack = Make<AttackData>(action, DamageReactionType::Damage, interval, count, HitType::None, nullptr,
                                       nullptr, nullptr, AttackType::PhysicalAttack);
        attack->SetFixedDamage(true);
        const auto volume = from->GetAttackCollision()->AddSphere(attack, mask, layer);
        volume->GetCollider<SphereCollider>()->SetRadius(0.6f);
        volume->CachedTransform->SetPosition(to->GetPosition());
    }

    /// The HP lost by every fighter together, one point a hit.
    int64_t HitsTaken() const {
        int64_t lost = 0;
        for (const Handle<Character>& fighter : m_Fighters)
            lost += HP - fighter->Status()->Hp();
        return lost;
    }

    int m_Pairs = 0;
    std::vector<Handle<Character>> m_Fighters;
};

VELK_BENCHMARK(HitTrade) {
    // Every volume hits its opponent ten times a second.
    Arena arena;
    arena.Add(15, 0.1f, 1'000'000);
    WarmUp();
    const double few = Bench::Time(Frame);
    arena.Add(45, 0.1f, 1'000'000);
    WarmUp();
    const double many = Bench::Time(Frame);
    Bench::Profiled("ten frames of 120 characters trading hits", [] {
        for (int i = 0; i < 10; ++i)
            Frame();
    });
    const int64_t before = arena.HitsTaken();
    for (int i = 0; i < 30; ++i)
        Frame();
    Bench::Note("hits landed in a second among 120 characters", static_cast<double>(arena.HitsTaken() - before),
                "hits");
    Bench::Note("a frame of 120 characters trading hits", many * 1000, "ms");
    Bench::ReportRatio("120 characters trading hits against 30", many, few, 5);
    // Each volume hits every third frame: three frames see every hit of the fight land once.
    Bench::ReportNoAllocation("three steady frames of 120 characters trading hits", [] {
        for (int i = 0; i < 3; ++i)
            Frame();
    });
}

VELK_BENCHMARK(OverlapWithoutHits) {
    // Every volume has landed its one hit: a steady frame only finds the same contacts again.
    Arena arena;
    arena.Add(60, 0, 0);
    WarmUp();
    Bench::Note("hits landed while warming up", static_cast<double>(arena.HitsTaken()), "hits");
    Bench::ReportNoAllocation("a frame of 120 volumes over targets they have hit", Frame);
    Bench::Note("hits landed after all", static_cast<double>(arena.HitsTaken()), "hits");
}

} // namespace
} // namespace Velk
