#pragma once

#include "actors/assembly/VelkRandom.h"
#include "combat/attack/DamageValue.h"
#include "engine/core/containers/FixedVector.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "ingame/damagenumbers/UIDamageNumber.h"

namespace Velk {

class Character;
struct HealInfo;
struct HitProcessInfo;
class UIDamageBreakNumber;

/// Shows one floating number per damage or heal event of the local party's characters and of every enemy, from six
/// fixed pools of ten, spread over rings around the character's point so that successive numbers do not cover one
/// another. A pool whose ten numbers are busy drops the new one.
class UIDamageNumberManager final : public Component {
public:
    static constexpr int UI_BREAK_DAMAGE_MAX = 10;
    static constexpr int UI_DAMAGE_MAX = 10;

    /// The free slots of one screen area: columns are rings, rows the eight directions.
    class RandomGridContainer {
    public:
        static constexpr int MAX_LOT = 1000;

        RandomGridContainer(int maxColumn, int maxLow);
        bool IsVacate(int column, int row) const;
        /// The column of the first free entry, and a random free row of it (after at most 1000 draws, the last).
        std::pair<int, int> GetRandomVacateGridFromLowColumn(VelkRandom& random) const;
        std::pair<int, int> GetRandomVacateGrid(VelkRandom& random) const;
        bool ReserveCell(int column, int row);
        void ReleaseCell(int column, int row);

    private:
        int Index(int column, int row) const { return row + column * m_MaxLow; }
        bool Inside(int index) const { return index >= 0 && index < static_cast<int>(m_Grid.size()); }

        std::vector<bool> m_Grid;
        int m_MaxColumn;
        int m_MaxLow;
    };

    class RandomGrid {
    public:
        static constexpr int MAX_COLUMN = 8;
        static constexpr int MAX_LOW = 8;

        class CircleRandomizer {
        public:
            static constexpr float RADIUS_SCALE = 60.0f;
            static constexpr int MAX_LOT = 1000;
            static constexpr int ANGLE_RESOLUTION = 8;
            static constexpr int RADIUS_RESOLUTION = 8;

            CircleRandomizer() : m_Container(RADIUS_RESOLUTION, ANGLE_RESOLUTION) {}
            using Cells = FixedVector<Vector2Int, 9>;

            /// The offset from the area's point, and the slots it reserved, which its number's end frees.
            std::pair<Vector2, Cells> GeneratePosition(bool isCritical, VelkRandom& random);
            /// Reserves the free slots of the 3 x 3 block around the slot, and lists exactly those.
            Cells ReserveNear8(int column, int row);
            void ReleaseCell(int column, int row) { m_Container.ReleaseCell(column, row); }
            const RandomGridContainer& Container() const { return m_Container; }

        private:
            RandomGridContainer m_Container;
        };

        struct Placement {
            /// From the scene UI root's centre.
            Vector2 point;
            /// -1 off the 8 x 8 areas, which reserve nothing.
            int area = -1;
            CircleRandomizer::Cells reserved;
        };

        Placement GenerateDamageGridPosition(Vector3 world, bool isCritical, VelkRandom& random);
        /// From a point already on the scene UI root, with the screen's size in pixels.
        Placement GenerateDamageGridPosition(Vector2 point, Vector2Int screen, bool isCritical, VelkRandom& random);
        void Remove(int area, int column, int row);

    private:
        /// Made with the grid, so that the first number in an area that the fight reaches late allocates nothing.
        std::array<CircleRandomizer, MAX_COLUMN * MAX_LOW> m_ScreenGridCircleRandomizer;
    };

    /// Fills the pools with copies of their templates.
    void Initialize();
    /// One instance in every empty pool; then the first of each, in the order normal, player, recovery, advantage,
    /// disadvantage, break.
    std::vector<Handle<SceneObject>> GetCreateNumberPrefab();

    /// Remote characters are not registered.
    void RegisterPlayer(const Handle<Character>& character);
    void UnregisterPlayer(const Handle<Character>& character);
    void RegisterEnemy(const Handle<Character>& character);
    void UnregisterEnemy(const Handle<Character>& character);

    void OnDamagePlayer(const HitProcessInfo& hit);
    void OnDamagePlayer(const DamageValue& damage, const Handle<Character>& character);
    void OnDamageEnemy(const HitProcessInfo& hit);
    void OnDamageEnemy(const DamageValue& damage, const Handle<Character>& character);
    void OnRecover(const HealInfo& heal, const Handle<Character>& character);

    bool Play(std::span<const Handle<UIDamageNumber>> pool, const DamageValue& damage, Vector3 world);
    bool Play(std::span<const Handle<UIDamageNumber>> pool, int number, bool isCritical, AffinityType affinity,
              Vector3 world);
    bool PlayBreak(std::span<const Handle<UIDamageNumber>> pool, const DamageValue& damage, Vector3 world);
    bool PlayRecovery(std::span<const Handle<UIDamageNumber>> pool, int amount, Vector3 world);
    Handle<UIDamageNumber> CreateDamageNumber(const Handle<UIDamageNumber>& original);

    const std::vector<Handle<UIDamageNumber>>& PlayerPool() const { return m_PlayerDamagePrefabList; }
    const std::vector<Handle<UIDamageNumber>>& EnemyPool() const { return m_EnemyDamagePrefabList; }
    const std::vector<Handle<UIDamageNumber>>& BreakPool() const { return m_BreakDamagePrefabList; }
    const std::vector<Handle<UIDamageNumber>>& AdvantagePool() const { return m_EnemyDamageAdvantagePrefabList; }
    const std::vector<Handle<UIDamageNumber>>& DisadvantagePool() const { return m_EnemyDamageDisadvantagePrefabList; }
    const std::vector<Handle<UIDamageNumber>>& RecoverPool() const { return m_RecoverPrefabList; }
    VelkRandom& Random() { return m_Random; }

private:
    VELK_REFLECT(UIDamageNumberManager);

    void Fill(std::vector<Handle<UIDamageNumber>>& pool, const Handle<UIDamageNumber>& original, int count);
    /// The first idle number of the pool, or -1.
    static int FirstIdle(std::span<const Handle<UIDamageNumber>> pool);
    /// Places the number and has it hold its slots until its end; then it is drawn above its siblings.
    Vector2 Place(UIDamageNumber& number, Vector3 world, bool isCritical);
    void Release(const UIDamageNumber::HeldSlots& slots);
    void Subscribe(const Handle<Character>& character, bool isPlayer);
    void Unsubscribe(const Handle<Character>& character);

    Handle<UIDamageNumber> m_PlayerDamagePrefab;
    Handle<UIDamageNumber> m_EnemyDamagePrefab;
    Handle<UIDamageBreakNumber> m_BreakDamagePrefab;
    Handle<UIDamageNumber> m_EnemyDamageAdvantagePrefab;
    Handle<UIDamageNumber> m_EnemyDamageDisadvantagePrefab;
    Handle<UIDamageNumber> m_RecoverPrefab;
    std::vector<Handle<UIDamageNumber>> m_PlayerDamagePrefabList;
    std::vector<Handle<UIDamageNumber>> m_EnemyDamagePrefabList;
    /// Each a UIDamageBreakNumber.
    std::vector<Handle<UIDamageNumber>> m_BreakDamagePrefabList;
    std::vector<Handle<UIDamageNumber>> m_EnemyDamageAdvantagePrefabList;
    std::vector<Handle<UIDamageNumber>> m_EnemyDamageDisadvantagePrefabList;
    std::vector<Handle<UIDamageNumber>> m_RecoverPrefabList;
    RandomGrid m_RandomGrid;
    VelkRandom m_Random;
};

} // namespace Velk
