#pragma once

#include "engine/core/time/DateTime.h"
#include "platform/attribution/NivoraAttributionPlugin.h"

namespace Velk {

class ServerTime;

VELK_ENUM(PlayTimeMonitoringState, None = 0, Monitoring = 1, End = 2);

struct PlayTimeSaveData {
    /// The next milestone.
    PlayTimeType CurrentPlayTimeType = PlayTimeType::Type0_5Hour;
    PlayTimeMonitoringState TimeSaveDataState = PlayTimeMonitoringState::None;
    /// Of the start or the last milestone. It is stored as LastEventTimeString.
    DateTime LastEventTime;
    std::string LastEventTimeString;
    /// Seconds played.
    float Count = 0;
};

/// Measures play from the first registration and reports its milestones, until the last one or a day without any.
class PlayTime final : public Object {
public:
    explicit PlayTime(Ptr<ServerTime> serverTime) : m_ServerTime(std::move(serverTime)) {}

    void Init();
    void StartMonitoring();
    /// Every frame.
    void Update();
    /// When the application quits.
    void ForceSave();

private:
    bool IsMonitoring() const;
    /// Notes the time of an event, and saves.
    void Mark(PlayTimeMonitoringState state);
    void Save();

    Ptr<ServerTime> m_ServerTime;
    std::optional<PlayTimeSaveData> m_CurrentSaveData;
};

} // namespace Velk
