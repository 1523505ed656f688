#pragma once

#include "data/RecordsFwd.h"
#include "data/record/WireTypes.h"

namespace Velk {

/// Hands out a layout's challenge missions, in order, or by whether they belong in a boss room (a mid boss's) or a
/// normal one. Without missions, every list is absent and nothing is handed out.
class DungeonChallengeMissionProvider final : public Object {
public:
    using Missions = std::vector<Ptr<DungeonLayoutChallengeMissionModel>>;

    explicit DungeonChallengeMissionProvider(const WireArray<Ptr<DungeonLayoutChallengeMissionModel>>& missions);

    const std::optional<Missions>& MissionList() const { return m_MissionList; }
    int32_t BossRoomMissionCount() const { return Count(m_BossRoomMissionList); }
    int32_t NormalMissionCount() const { return Count(m_NormalMissionList); }

    /// The first mission of all, taken out of its class's list as well.
    Ptr<DungeonLayoutChallengeMissionModel> PopMission();
    Ptr<DungeonLayoutChallengeMissionModel> GetBossRoomMissionAndRemove();
    Ptr<DungeonLayoutChallengeMissionModel> GetNormalMissionAndRemove();

private:
    static int32_t Count(const std::optional<Missions>& list) { return list ? static_cast<int32_t>(list->size()) : 0; }
    /// The head of the list, taken out of it and out of the list of all.
    Ptr<DungeonLayoutChallengeMissionModel> TakeHead(std::optional<Missions>& list);

    std::optional<Missions> m_MissionList;
    std::optional<Missions> m_BossRoomMissionList;
    std::optional<Missions> m_NormalMissionList;
};

} // namespace Velk
