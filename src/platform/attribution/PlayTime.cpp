/*
 * Adds up frame time while monitoring, sends an event at each milestone and keeps the progress in
 * the save data. Init has to come first, since Mark and Save rely on the data it fills in;
 * StartMonitoring then turns counting on for Update. End is final, as StartMonitoring does not
 * leave it.
 */
#include "platform/attribution/PlayTime.h"

#include "data/registry/MyUser.h"
#include "data/registry/UserManager.h"
#include "engine/core/Clock.h"
#include "net/session/ServerTime.h"
#include "net/store/SaveData.h"
#include "platform/attribution/TrackingWrappers.h"

namespace Velk {
namespace {

constexpr SaveData::Key KEY = SaveData::Key::AttributionTimer;
constexpr double MOST_HOURS_BETWEEN_MILESTONES = 24;

/// In seconds, from Type0_5Hour on.
constexpr std::array<float, 12> MILESTONES = {1800,  3600,  5400,  7200,  10800, 14400,
                                              18000, 21600, 25200, 28800, 32400, 36000};

} // namespace

VELK_REGISTER(PlayTimeSaveData) {
    VELK_FIELDS(CurrentPlayTimeType, TimeSaveDataState, LastEventTimeString, Count);
}

void PlayTime::Init() {
    if (!SaveData::IsData(KEY)) {
        m_CurrentSaveData.emplace();
        return Mark(PlayTimeMonitoringState::None);
    }
    PlayTimeSaveData& data = m_CurrentSaveData.emplace(SaveData::GetData<PlayTimeSaveData>(KEY));
    // LastEventTime is not a registered field, so it is restored from its text; text that does not
    // parse leaves the default time.
    data.LastEventTime = DateTime::Parse(data.LastEventTimeString).value_or(data.LastEventTime);
}

void PlayTime::StartMonitoring() {
    if (m_CurrentSaveData && m_CurrentSaveData->TimeSaveDataState != PlayTimeMonitoringState::End) {
        // Mark also renews LastEventTime, so the 24 hours allowed for the next milestone begin
        // again here.
        Mark(PlayTimeMonitoringState::Monitoring);
    }
}

void PlayTime::Update() {
    if (!IsMonitoring()) {
        return;
    }
    PlayTimeSaveData& data = *m_CurrentSaveData;
    // The second condition also keeps the index into MILESTONES within its 12 entries.
    if (m_ServerTime->Get() > data.LastEventTime.AddHours(MOST_HOURS_BETWEEN_MILESTONES) ||
        !IsDefined(data.CurrentPlayTimeType)) {
        return Mark(PlayTimeMonitoringState::End);
    }
    data.Count += Clock::UnscaledDeltaTime();
    const PlayTimeType milestone = data.CurrentPlayTimeType;
    // Thresholds are totals, as Count is not reset: Type1_0Hour is 2, so index 1, 3600 seconds.
    if (data.Count > MILESTONES.at(ToNumber(milestone) - 1)) {
        VelkAttributionPluginWrapper::SendEventPlayTime(milestone, UserManager::I()->My()->UserId());
        // After Type10Hour (12) this gives 13, which is no milestone; the End state set below
        // stops the counting.
        data.CurrentPlayTimeType = PlayTimeType(ToNumber(milestone) + 1);
        Mark(milestone == PlayTimeType::Type10Hour ? PlayTimeMonitoringState::End
                                                   : PlayTimeMonitoringState::Monitoring);
    }
}

void PlayTime::ForceSave() {
    if (IsMonitoring()) {
        Save();
    }
}

bool PlayTime::IsMonitoring() const {
    return m_CurrentSaveData && m_CurrentSaveData->TimeSaveDataState == PlayTimeMonitoringState::Monitoring;
}

void PlayTime::Mark(PlayTimeMonitoringState state) {
    m_CurrentSaveData->TimeSaveDataState = state;
    m_CurrentSaveData->LastEventTime = m_ServerTime->Get();
    Save();
}

void PlayTime::Save() {
    m_CurrentSaveData->LastEventTimeString = m_CurrentSaveData->LastEventTime.ToString();
    SaveData::SetData(KEY, "", *m_CurrentSaveData);
    SaveData::Save();
}

} // namespace Velk
