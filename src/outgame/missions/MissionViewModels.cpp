/*
 * Turns the mission model into what the layout binds to. Each change event of the model runs
 * OnListChanged, which rebuilds the rows, counts and footer for the shown kind and then the badges
 * for all four kinds. A tab change goes the other way: it is handed to the model and comes back as
 * the same event. Rows are reused between updates, so a row's Setup has to overwrite whatever the
 * mission before it left there.
 */
#include "outgame/missions/MissionViewModels.h"

#include "data/account/MissionRecords.h"
#include "data/account/UserAttributeModel.h"
#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "outgame/missions/Missions.h"
#include "text/TextHolder.h"
#include "text/TextIds.h"

#include <algorithm>

namespace Velk {
namespace {

// Makes a new thumbnail on each call, so no two slots or rows share one.
Ptr<ThumbnailViewModel> Undefined() {
    const auto thumbnail = Make<ThumbnailViewModel>();
    thumbnail->SetupUndefined();
    return thumbnail;
}

} // namespace

// With no mission, just the pointer is cleared and the other members keep their values.
void MissionListItemViewModel::Setup(const Ptr<MissionModel>& mission) {
    Mission = mission;
    if (!mission)
        return;
    // Without clear information both counts are 0, which the progress below shows as full.
    const int32_t required = mission->ClearInfo ? mission->ClearInfo->ClearActionCount : 0;
    const int32_t current = mission->ClearInfo ? mission->ClearInfo->CurrentActionCount : 0;
    // The name is a format pattern that takes the required count as its argument.
    m_MissionTitle.Set(Format(std::string(mission->Name), required));
    m_Label.Set(std::string(mission->Label));
    // Set up again for the same reward, the thumbnails stay as they are.
    if (!m_Reward1.Get() || m_RewardShown != mission->Reward) {
        // The test above also asks for an empty slot because a new item remembers no reward: a
        // mission without one would match that and leave the slot unfilled.
        m_RewardShown = mission->Reward;
        if (mission->Reward) {
            const auto reward = Make<ThumbnailViewModel>();
            reward->Setup(mission->Reward, false);
            m_Reward1.Set(reward);
        } else {
            m_Reward1.Set(Undefined());
        }
    }
    if (!m_Reward2.Get())
        m_Reward2.Set(Undefined());
    if (!m_Reward3.Get())
        m_Reward3.Set(Undefined());
    // The counts are shown as they come and also give the fraction below: 3 of 5 gives 0.6.
    m_CurrentProgressCount.Set(current);
    m_RequiredProgressCount.Set(required);
    // A mission that asks for nothing is done.
    m_Progress.Set(required > 0 ? static_cast<float>(current) / static_cast<float>(required) : 1.0f);
    // The expiry is written for a normal mission too; this flag is what tells the layout whether a
    // limit applies.
    m_HasTimeLimit.Set(mission->Type != MissionType::Normal);
    m_RemainTime.Set(mission->ExpireAt);
    // All three flags come from one state, so at most one of them is true.
    m_IsProgress.Set(mission->State == MissionState::NotCompleted);
    m_IsCompleted.Set(mission->State == MissionState::Completed);
    m_IsReceived.Set(mission->State == MissionState::Received);
}

// A number that names no kind leads to an empty list, as the model has none for it.
void MissionTopViewModel::ChangeTab(int32_t type) {
    if (m_Model)
        m_Model->ChangeType(static_cast<MissionType>(type));
}

// Only subscribes: the rows stay as they are until the model next raises its event. The second
// function undoes the first when the binding ends.
void MissionTopViewModel::Setup(const Ptr<Missions>& model) {
    m_Model = model;
    if (!model)
        return;
    ModelBind(
        model,
        {this,
         [this](const Ptr<Missions>& bound) { bound->OnListChanged.Add(this, &MissionTopViewModel::OnListChanged); }},
        {this, [this](const Ptr<Missions>& bound) {
             bound->OnListChanged.Remove(this, &MissionTopViewModel::OnListChanged);
         }});
}

void MissionTopViewModel::OnListChanged() {
    UpdateList();
    UpdateBadge();
}

// With rows for A, B and C and a new list of C and D, C keeps its row, D takes over the row of A
// or B, and the one left is disposed.
void MissionTopViewModel::UpdateList() {
    if (!m_Model)
        return;
    const auto missions = m_Model->CurrentMissions();
    // A mission shown before keeps its item, set up again from its record: a re-sort or a claim builds no rows anew.
    auto& shown = m_Shown;
    shown.clear();
    // A row without a mission has no key to be found by, so it is not collected for reuse.
    for (const Ptr<MissionListItemViewModel>& item : m_Missions) {
        if (item && item->Mission)
            shown.emplace_back(item->Mission.Get(), item);
    }
    // Ordered by address just for the binary search below; the order on screen comes from the
    // model's list.
    std::ranges::sort(shown, {}, &ShownRow::first);
    auto& kept = m_Kept;
    kept.clear();
    for (const Ptr<MissionModel>& mission : missions) {
        const auto found = std::ranges::lower_bound(shown, mission.Get(), {}, &ShownRow::first);
        const bool isShown = mission && found != shown.end() && found->first == mission.Get() && found->second;
        // Taking the row out of the pair means that a mission listed twice gets it once. The null
        // pushed otherwise keeps this vector's indexes in step with the missions.
        kept.push_back(isShown ? std::exchange(found->second, nullptr) : nullptr);
    }
    // The other missions take the items of those no longer shown: Setup writes every member that a mission decides,
    // so such an item shows what a new one would, and a tab switch builds no rows either.
    auto& spare = m_Spare;
    spare.clear();
    for (ShownRow& row : shown) {
        if (row.second)
            spare.push_back(std::move(row.second));
    }
    auto& items = m_Items;
    items.clear();
    std::size_t nextSpare = 0;
    for (std::size_t index = 0; index < missions.size(); ++index) {
        const Ptr<MissionModel>& mission = missions[index];
        Ptr<MissionListItemViewModel> item = std::move(kept[index]);
        // An absent mission sets up nothing, so only a new item shows it as absent.
        if (!item && mission && nextSpare < spare.size())
            item = std::move(spare[nextSpare++]);
        if (!item)
            item = Make<MissionListItemViewModel>();
        // Kept rows are set up again too, since a claim changes the state inside the same mission
        // record.
        item->Setup(mission);
        items.emplace_back(item.GetObject());
    }
    // The rows that no mission took go, as a clear of the list would take them.
    for (std::size_t index = nextSpare; index < spare.size(); ++index)
        spare[index]->Dispose();
    m_Missions.ReplaceAllKeeping(items);
    // Clearing keeps the capacity for the next update but drops the references, so these vectors
    // hold no row alive in between.
    shown.clear();
    kept.clear();
    spare.clear();
    items.clear();
    m_HasMissions.Set(!missions.empty());
    m_TotalMissionCount.Set(static_cast<int32_t>(missions.size()));
    // Received missions count as completed: one completed, one received and one in progress give
    // 2.
    m_CompletedCount.Set(static_cast<int32_t>(std::ranges::count_if(missions, [](const Ptr<MissionModel>& mission) {
        return mission && mission->State != MissionState::NotCompleted;
    })));
    m_FotterMessage.Set(m_Model->CurrentType == MissionType::Daily
                            ? TextHolder::SystemTxt(TextIdSystem::DailyMissionTimeLimitWarning)
                            : std::string());
    m_CurrentTab.Set(static_cast<int32_t>(m_Model->CurrentType));
}

void MissionTopViewModel::UpdateBadge() {
    if (!m_Model)
        return;
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly, MissionType::Normal, MissionType::Event})
        Badge(type)->SetupExclamation(m_Model->HasReceivableMissions(type));
}

// Any value other than the first three kinds gets the event badge.
Ptr<UINotificationBadgeViewModel> MissionTopViewModel::Badge(MissionType type) const {
    switch (type) {
    case MissionType::Daily:
        return m_DailyNotificationBadge.Get();
    case MissionType::Weekly:
        return m_WeeklyNotificationBadge.Get();
    case MissionType::Normal:
        return m_NormalNotificationBadge.Get();
    case MissionType::Event:
        break;
    }
    return m_EventNotificationBadge.Get();
}

// A figure whose record is absent keeps its last value.
void MissionTopViewModel::UpdateAttribute() {
    if (!UserManager::HasMy())
        return;
    const auto& my = UserManager::I()->My();
    if (const Ptr<UserAttributeModel> attribute = my->Attribute()) {
        m_Money.Set(attribute->Money);
        m_Exp.Set(attribute->CharacterExp);
    }
    if (const Ptr<CurrentGoldModel> gold = my->CurrentGold())
        m_Orb.Set(gold->Gold);
}

} // namespace Velk
