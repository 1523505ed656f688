/*
 * Holds the four mission lists and keeps them current from the server's answers. Each request made
 * here carries a success handler that feeds its answer to SetLists or UpdateMissions; those, like
 * ChangeType, sort the shown list and then raise OnListChanged, so listeners find it in order.
 * Only the shown kind is sorted, which is why a change of kind sorts as well. The receive checks
 * read the same lists and change nothing.
 */
#include "outgame/missions/Missions.h"

#include "data/account/MissionRecords.h"
#include "presentation/sound/SoundManager.h"

#include <algorithm>

namespace Velk {
namespace {

// Lower comes first, so rewards waiting to be claimed lead the list: received, in progress,
// completed becomes completed, in progress, received.
int StatePriority(MissionState state) {
    switch (state) {
    case MissionState::Completed:
        return 0;
    case MissionState::NotCompleted:
        return 1;
    case MissionState::Received:
        return 2;
    }
    return 3;
}

// Copies the pointers, so the lists share their mission records with the answer.
Missions::List Copy(const WireArray<Ptr<MissionModel>>& missions) {
    return {missions.begin(), missions.end()};
}

} // namespace

// Null for a value that names no kind, so callers test the result before using it.
Missions::List* Missions::ListOf(MissionType type) {
    switch (type) {
    case MissionType::Daily:
        return &m_Daily;
    case MissionType::Weekly:
        return &m_Weekly;
    case MissionType::Normal:
        return &m_Normal;
    case MissionType::Event:
        return &m_Event;
    }
    return nullptr;
}

// The cast lets this const method share ListOf; the list is only read. The span looks into the
// member vector, so replacing or growing that list makes it invalid.
std::span<const Ptr<MissionModel>> Missions::GetMissions(MissionType type) const {
    const List* list = const_cast<Missions*>(this)->ListOf(type);
    return list ? std::span<const Ptr<MissionModel>>(*list) : std::span<const Ptr<MissionModel>>();
}

// Raises the event even if the kind is the one already shown.
void Missions::ChangeType(MissionType type) {
    CurrentType = type;
    Sort();
    OnListChanged.Invoke();
}

void Missions::Sort() {
    List* list = ListOf(CurrentType);
    if (!list)
        return;
    // An absent mission ranks as a state of value zero would, so the sort does not read through a
    // null pointer.
    const auto priority = [](const Ptr<MissionModel>& mission) {
        return mission ? StatePriority(mission->State) : StatePriority(MissionState{});
    };
    // A list in order already, as after a change of tab, stays as it is without the sort's buffer.
    if (!std::ranges::is_sorted(*list, {}, priority))
        std::ranges::stable_sort(*list, {}, priority);
}

bool Missions::HasReceivableMissions(MissionType type) const {
    return std::ranges::any_of(GetMissions(type), [](const Ptr<MissionModel>& mission) {
        return mission && mission->State == MissionState::Completed;
    });
}

// Gives one entry, labelled with the mission's id. A mission without a reward has no expiry or
// storage to check and passes as Received. The vector gives it the same form as the check of all.
std::vector<Ptr<ReceiveCheck::Data>> Missions::CheckReceive(const MissionModel& mission) const {
    const ReceiveStatus status =
        mission.Reward ? ReceiveCheck::Check(*mission.Reward, mission.ExpireAt) : ReceiveStatus::Received;
    return {Make<ReceiveCheck::Data>(std::to_string(mission.MissionId), status, mission.Reward)};
}

std::vector<Ptr<ReceiveCheck::Data>> Missions::CheckReceiveAll() const {
    std::vector<Ptr<ReceiveCheck::Data>> entries;
    for (const Ptr<MissionModel>& mission : CurrentMissions())
        if (mission && mission->State == MissionState::Completed)
            for (Ptr<ReceiveCheck::Data>& entry : CheckReceive(*mission))
                entries.push_back(std::move(entry));
    return entries;
}

// The lists that are not shown keep the order they came in until their tab is opened.
void Missions::SetLists(List daily, List weekly, List normal, List event) {
    m_Daily = std::move(daily);
    m_Weekly = std::move(weekly);
    m_Normal = std::move(normal);
    m_Event = std::move(event);
    Sort();
    OnListChanged.Invoke();
}

Ptr<MissionListApi> Missions::CreateMissionListApi() {
    const auto api = Make<MissionListApi>();
    // With no answer the lists stay as they are and no event is raised.
    api->OnSuccess.Add(Action<Ptr<MissionListResponse>>(this, [this](const Ptr<MissionListResponse>& answer) {
        if (answer)
            SetLists(Copy(answer->DailyMissions), Copy(answer->WeeklyMissions), Copy(answer->NormalMissions),
                     Copy(answer->EventMissions));
    }));
    return api;
}

Ptr<MissionReceiveApi> Missions::CreateMissionReceiveApi(const MissionModel& mission) {
    const auto api = Make<MissionReceiveApi>();
    api->Param->MissionId = mission.MissionId;
    // The handler captures the id by value, as the mission reference may be gone when the answer
    // comes.
    api->OnSuccess.Add(Action<Ptr<MissionReceiveResponse>>(
        this, [this, id = mission.MissionId](const Ptr<MissionReceiveResponse>& answer) {
            const int32_t received[] = {id};
            // Even without an answer the mission is marked received; there are just no new
            // missions to add.
            UpdateMissions(received, answer ? std::span<const Ptr<MissionModel>>(answer->Missions)
                                            : std::span<const Ptr<MissionModel>>());
        }));
    return api;
}

Ptr<MissionReceiveAllApi> Missions::CreateMissionReceiveAllApi() {
    const auto api = Make<MissionReceiveAllApi>();
    // The kind is read when the request is made.
    api->Param->MissionType = CurrentType;
    api->OnSuccess.Add(
        Action<Ptr<MissionReceiveAllResponse>>(this, [this](const Ptr<MissionReceiveAllResponse>& answer) {
            // Plays on success whether or not there is an answer to apply.
            SoundManager::PlaySEforUX(RECEIVE_ALL_SE, 1, 1);
            if (answer)
                UpdateMissions(answer->ReceivedMissionIds, answer->Missions);
        }));
    return api;
}

void Missions::UpdateMissions(std::span<const int32_t> receivedIds, std::span<const Ptr<MissionModel>> newMissions) {
    if (List* list = ListOf(CurrentType)) {
        // The state is written into the shared record, so a row showing this mission picks it up
        // at its next Setup.
        for (const Ptr<MissionModel>& mission : *list)
            if (mission && std::ranges::find(receivedIds, mission->MissionId) != receivedIds.end())
                mission->State = MissionState::Received;
        // Appended after the marking, so a new mission keeps the state it came with. The sort
        // below then moves it to its place.
        for (const Ptr<MissionModel>& mission : newMissions)
            if (mission)
                list->push_back(mission);
    }
    Sort();
    OnListChanged.Invoke();
}

} // namespace Velk
