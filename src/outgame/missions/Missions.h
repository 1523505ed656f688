#pragma once

#include "data/account/AccountEnums.h"
#include "net/endpoints/progress/MissionApis.h"
#include "outgame/presents/ReceiveCheck.h"

#include <span>
#include <vector>

namespace Velk {

struct MissionModel;

/// The player's missions under their four kinds, filled by the server's answers, and the kind shown.
class Missions final : public Object {
public:
    using List = std::vector<Ptr<MissionModel>>;

    explicit Missions(MissionType type) : CurrentType(type) {}

    /// The missions of that kind; none for a value that names no kind.
    std::span<const Ptr<MissionModel>> GetMissions(MissionType type) const;
    std::span<const Ptr<MissionModel>> CurrentMissions() const { return GetMissions(CurrentType); }
    void ChangeType(MissionType type);
    /// Orders the shown kind: completed, then in progress, then received, then any other; equals keep their order.
    void Sort();
    bool HasReceivableMissions(MissionType type) const;

    std::vector<Ptr<ReceiveCheck::Data>> CheckReceive(const MissionModel& mission) const;
    /// The entries of the shown kind's completed missions, in list order.
    std::vector<Ptr<ReceiveCheck::Data>> CheckReceiveAll() const;

    /// Replaces the four lists.
    void SetLists(List daily, List weekly, List normal, List event);
    /// Marks the missions received in the shown kind, appends the new ones to it and sorts it.
    void UpdateMissions(std::span<const int32_t> receivedIds, std::span<const Ptr<MissionModel>> newMissions);

    /// The requests, each of which brings the model up to date once taken: the four lists replaced; a mission marked
    /// received; the shown kind's completed missions marked received, with the sound of a claim of all. Each update
    /// comes after what the sender's own success handling does.
    Ptr<MissionListApi> CreateMissionListApi();
    Ptr<MissionReceiveApi> CreateMissionReceiveApi(const MissionModel& mission);
    Ptr<MissionReceiveAllApi> CreateMissionReceiveAllApi();

    static constexpr int32_t RECEIVE_ALL_SE = 1000027;

    MissionType CurrentType;
    /// After every change of the lists or of the kind shown.
    Action<> OnListChanged;

private:
    List* ListOf(MissionType type);

    List m_Daily;
    List m_Weekly;
    List m_Normal;
    List m_Event;
};

} // namespace Velk
