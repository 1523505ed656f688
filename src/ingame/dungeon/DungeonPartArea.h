#pragma once

#include "data/dungeons/DungeonEnums.h"

namespace Velk {

class Character;
class EnemyPopState;
struct EnemyUnitModel;

/// The ids and live lists of one area of a dungeon floor.
class DungeonPartAreaData final : public Object {
public:
    /// The installation's area id.
    int32_t PartAreaId = 0;
    /// The enemies of the area's current groups that are alive in the world.
    std::vector<Handle<Character>> EnemyCharacterList;
};

/// The run-time area of one installed part of a dungeon floor, with the events that rooms and missions listen to.
class DungeonPartArea : public Object {
public:
    explicit DungeonPartArea(Ptr<DungeonPartAreaData> data) : m_AreaData(std::move(data)) {}

    const Ptr<DungeonPartAreaData>& AreaData() const { return m_AreaData; }
    int32_t PartAreaId() const { return m_AreaData->PartAreaId; }
    /// The category of the area's part, and its finer kind.
    DungeonPartCategory PartCategory() const {
        VELK_PENDING("DungeonPartArea::PartCategory");
        return DungeonPartCategory::None;
    }
    DungeonPartCategoryDetail PartCategoryDetail() const {
        VELK_PENDING("DungeonPartArea::PartCategoryDetail");
        return DungeonPartCategoryDetail::None;
    }
    /// The spawn total of the area's groups less their defeats.
    int32_t AreaRemainedEnemyCount() const { return m_AreaRemainedEnemyCount; }
    void SetAreaRemainedEnemyCount(int32_t count) { m_AreaRemainedEnemyCount = count; }

    /// The last current group died and no group waits.
    Action<> onHpEmptyAllEnemies;
    /// An enemy of a current group ran out of hit points or began to escape.
    Action<Handle<Character>, Ptr<EnemyUnitModel>> onHpEmptyEnemy;
    /// An enemy of a current group, or one it summoned, was created.
    Action<Handle<Character>> onCreateEnemy;

private:
    Ptr<DungeonPartAreaData> m_AreaData;
    int32_t m_AreaRemainedEnemyCount = 0;
};

} // namespace Velk
