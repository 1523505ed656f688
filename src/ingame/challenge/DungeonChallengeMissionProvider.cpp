/*
 * Keeps the missions in a list of all and in one list for each class. A mission handed out is
 * taken from both, so the same entry does not come up again by the other way. The lists share the
 * input's order, which is why PopMission need only look at the head of a class list.
 */
#include "ingame/challenge/DungeonChallengeMissionProvider.h"

#include "data/dungeons/DungeonDesignRecords.h"

namespace Velk {

DungeonChallengeMissionProvider::DungeonChallengeMissionProvider(
    const WireArray<Ptr<DungeonLayoutChallengeMissionModel>>& missions) {
    if (missions.empty())
        return;
    m_MissionList.emplace(missions.begin(), missions.end());
    m_BossRoomMissionList.emplace();
    m_NormalMissionList.emplace();
    // A null entry goes into the list of all only, so PopMission can return null before that list
    // is used up.
    for (const Ptr<DungeonLayoutChallengeMissionModel>& mission : missions)
        if (mission)
            (mission->IsBossEnemy() ? *m_BossRoomMissionList : *m_NormalMissionList).push_back(mission);
}

Ptr<DungeonLayoutChallengeMissionModel> DungeonChallengeMissionProvider::PopMission() {
    if (!m_MissionList || m_MissionList->empty())
        return nullptr;
    const Ptr<DungeonLayoutChallengeMissionModel> mission = m_MissionList->front();
    m_MissionList->erase(m_MissionList->begin());
    std::optional<Missions>& classList =
        mission && mission->IsBossEnemy() ? m_BossRoomMissionList : m_NormalMissionList;
    if (classList && !classList->empty() && classList->front() == mission)
        classList->erase(classList->begin());
    return mission;
}

Ptr<DungeonLayoutChallengeMissionModel> DungeonChallengeMissionProvider::TakeHead(std::optional<Missions>& list) {
    if (!list || list->empty())
        return nullptr;
    const Ptr<DungeonLayoutChallengeMissionModel> mission = list->front();
    list->erase(list->begin());
    // The head of a class may sit further back here: of normal A, boss B, normal C, taking the
    // boss mission gives B and leaves A and C.
    if (m_MissionList)
        if (const auto found = std::ranges::find(*m_MissionList, mission); found != m_MissionList->end())
            m_MissionList->erase(found);
    return mission;
}

Ptr<DungeonLayoutChallengeMissionModel> DungeonChallengeMissionProvider::GetBossRoomMissionAndRemove() {
    return TakeHead(m_BossRoomMissionList);
}

Ptr<DungeonLayoutChallengeMissionModel> DungeonChallengeMissionProvider::GetNormalMissionAndRemove() {
    return TakeHead(m_NormalMissionList);
}

} // namespace Velk
