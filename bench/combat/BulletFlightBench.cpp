/*
 * Measures how the cost of a frame grows with the bullets in flight and with the effects running
 * on characters. Each benchmark sets up a small load, runs warm-up frames and times a frame, then
 * enlarges the same load to four times its size, warms up and times again. Growth in step with the
 * load gives a ratio of 4, and the limit of 5 leaves a little room above that. The allocation
 * check comes last, when the full load has already been running.
 */
#include "actors/character/Character.h"
#include "combat/bullets/BulletData.h"
#include "combat/bullets/BulletManager.h"
#include "combat/bullets/BulletObject.h"
#include "combat/bullets/BulletStatus.h"
#include "combat/enchant/EnchantEffectParameter.h"
#include "combat/enchant/EnchantStatus.h"
#include "support/Figure.h"

#include "Fighters.h"

namespace Velk {
namespace {

using namespace CombatBench;

constexpr int HP = 1'000'000;

/// Shooters that each keep a stream of short-lived bullets in the air: one shot a frame each, every bullet
/// living for so many frames, so that the count flying stays the same and the pools hand back what ended.
struct Volley {
    explicit Volley(int lifeFrames) {
        m_Definition = Make<LinearBulletData>();
        m_Definition->m_Speed = 12;
        // Half a frame short of the whole count, so that the end falls between two frames and
        // rounding cannot move it by one: 13 frames give 12.5 / 30, about 0.417 s.
        m_Definition->m_LifeTime = FRAME * static_cast<float>(lifeFrames) - FRAME * 0.5f;
        // Hits must not end a bullet early, or the number in the air would depend on what the
        // stream meets.
        m_Definition->m_IsGroundHitDelete = false;
        m_Definition->m_IsObjectHitDelete = false;
        m_Definition->m_SphereColliderData.m_Radius = 0.2f;
    }

    void AddShooters(int count) {
        // m_Count runs on between calls, so shooters added later take the next places in rows of
        // ten: number 13 stands at x 24, z 8.
        for (int i = 0; i < count; ++i, ++m_Count) {
            const Vector3 spot(static_cast<float>(m_Count % 10) * 8, 0, static_cast<float>(m_Count / 10) * 8);
            const Handle<Character> shooter = Fighter(true, spot, HP);
            // One status for the stream, as the follow-ups of a shot share theirs.
            m_Shooters.push_back({shooter, Make<BulletStatus>(shooter, nullptr, IdList{}, nullptr)});
        }
    }

    void Shoot() {
        for (const auto& [shooter, status] : m_Shooters) {
            const Handle<BulletObject> bullet = BulletManager::I()->Get(m_Definition);
            bullet->Shot(status, m_Definition, shooter->GetPosition() + Vector3(0, 1, 0), Quaternion::Identity());
        }
    }

    void Step() {
        Shoot();
        Frame();
    }

    Ptr<LinearBulletData> m_Definition;
    std::vector<std::pair<Handle<Character>, Ptr<BulletStatus>>> m_Shooters;
    int m_Count = 0;
};

VELK_BENCHMARK(BulletsFlying) {
    // Shoot takes its bullets from this manager, so it must exist before the first Step.
    SceneObject::Create("Bullets")->AddComponent<BulletManager>();
    Frame();
    // Four shooters keep 50 bullets in the air, then sixteen keep 200.
    Volley volley(13);
    volley.AddShooters(4);
    // 60 frames span more than four bullet lifetimes, so by then bullets end as fast as they are
    // shot.
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        volley.Step();
    Bench::Note("bullets flying, few", static_cast<double>(BulletManager::I()->LiveBulletCount()), "bullets");
    const double few = Bench::Time([&] { volley.Step(); });
    volley.AddShooters(12);
    for (int i = 0; i < WARM_UP_FRAMES; ++i)
        volley.Step();
    Bench::Note("bullets flying, many", static_cast<double>(BulletManager::I()->LiveBulletCount()), "bullets");
    const double many = Bench::Time([&] { volley.Step(); });
    Bench::Note("a frame of 200 bullets flying", many * 1000, "ms");
    Bench::ReportRatio("200 bullets flying against 50", many, few, 5);
    Bench::ReportNoAllocation("a steady frame of 200 bullets shot from warm pools", [&] { volley.Step(); });
}

/// Characters each carrying the same eight running buffs and debuffs, long enough to outlast the run.
struct Afflicted {
    void Add(int count) {
        // i picks the side, alternating from a player, while m_Count picks the place: the 31st
        // character stands at x 24, z 8.
        for (int i = 0; i < count; ++i, ++m_Count) {
            const Handle<Character> character = Fighter(
                i % 2 == 0, Vector3(static_cast<float>(m_Count % 12) * 4, 0, static_cast<float>(m_Count / 12) * 4), HP);
            for (const AdditionalEffectType type :
                 {AdditionalEffectType::AttackBuff, AdditionalEffectType::DefenseBuff, AdditionalEffectType::FireBuff,
                  AdditionalEffectType::WaterDebuff, AdditionalEffectType::MoveSpdBuff,
                  AdditionalEffectType::AtkSpdDebuff, AdditionalEffectType::MagicDefBuff,
                  AdditionalEffectType::HateCtrlBuff}) {
                // Each effect gets a parameter of its own, with its type as the ID, so the eight
                // on a character have distinct IDs.
                const auto param = Make<EnchantEffectParameter>();
                param->EffectType = type;
                param->ID = static_cast<int32_t>(type);
                param->RawValue = 10;
                param->DurationTime = 1e9f;
                character->GetEnchantStatus()->Apply(param, nullptr);
            }
            m_Characters.push_back(character);
        }
    }

    std::vector<Handle<Character>> m_Characters;
    int m_Count = 0;
};

VELK_BENCHMARK(EffectsTicking) {
    Afflicted crowd;
    crowd.Add(30);
    WarmUp();
    const double few = Bench::Time(Frame);
    crowd.Add(90);
    WarmUp();
    // Read from the last character added, after the warm-up, to show that its effects have not run
    // out before the timing.
    Bench::Note("effects running",
                static_cast<double>(crowd.m_Characters.back()->GetEnchantStatus()->GetEnchant().size()),
                "per character");
    const double many = Bench::Time(Frame);
    Bench::ReportRatio("120 characters with 8 running effects each against 30", many, few, 5);
    Bench::ReportNoAllocation("a steady frame of 120 characters with their effects ticking", Frame);
}

} // namespace
} // namespace Velk
