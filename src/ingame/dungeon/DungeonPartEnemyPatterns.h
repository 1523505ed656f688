#pragma once

#include "data/dungeons/DungeonEnums.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Asset.h"

// Editor data that parts may carry: where a part's troops of enemies may stand, and which environments a part has
// looks for. Nothing in play reads them yet; they load with the parts that hold them.

namespace Velk {

struct DungeonEnemyPlatoonModel;

/// The visual types, as bit flags, that a part has a look for under one environment state.
struct DungeonPartEnvVisualTypesInfo {
    DungeonEnvState envState = DungeonEnvState::None;
    int32_t visualTypes = 0;
};

/// One place where a platoon of enemies may stand in a part.
struct DungeonEnemyPopPatternData {
    Vector3 Position;
    int32_t AngleY = 0;
    float Radius = 0;
    Ptr<DungeonEnemyPlatoonModel> PlatoonModel;
};

/// The places of one troop.
struct DungeonPartEnemyData {
    int32_t TroopNo = -1;
    std::vector<DungeonEnemyPopPatternData> m_PopPatterns;
};

/// The troops' places of one part pattern.
class DungeonPartEnemyPatternsData : public Asset {
public:
    uint64_t PartPatternId() const { return m_PartPatternId; }
    const std::vector<DungeonPartEnemyData>& DataList() const { return m_DataList; }
    bool IsValid() const { return !m_DataList.empty(); }

private:
    VELK_REFLECT(DungeonPartEnemyPatternsData);

    uint64_t m_PartPatternId = 0;
    std::vector<DungeonPartEnemyData> m_DataList;
};

namespace DungeonEnemyRoleExtension {

/// Roles from this value on are the pure forms of a plain role.
constexpr int32_t THRESHOLD_PURE = 1000;

bool IsPure(DungeonEnemyRole role);
/// The plain role of a pure one; any other role as it is.
DungeonEnemyRole ConvertToNotPure(DungeonEnemyRole role);

} // namespace DungeonEnemyRoleExtension

} // namespace Velk
