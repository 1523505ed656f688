#pragma once

namespace Velk {

class ReviveTimer;
struct ReviveConfigModel;

/// The revive rules of the running quest, with the revivals and rescues so far.
class DungeonReviveInfo final : public Object {
public:
    explicit DungeonReviveInfo(Ptr<ReviveConfigModel> config) : m_Config(std::move(config)) {}
    ~DungeonReviveInfo() override;

    bool IsUnlimited() const;
    int32_t GetMaxReviveCount() const;
    /// 0 with unlimited revives.
    int32_t GetCurrentReviveCount() const;
    int32_t GetReviveCountRemains() const { return GetMaxReviveCount() - GetCurrentReviveCount(); }
    /// The tickets the next revive takes: 0 when unlimited, the largest int past the end of the list.
    int32_t GetNeedNum() const;
    bool IsReviveTicketEnabled() const { return GetMaxReviveCount() > 0; }
    bool HasTimeLimit() const;
    /// The user's tickets of the configuration's kind; 0 without a record.
    int32_t GetCurrentTicketLeft() const;
    bool HasEnoughTicket() const { return GetCurrentTicketLeft() >= GetNeedNum(); }
    bool CanRevive() const { return HasEnoughTicket() && GetCurrentReviveCount() < GetMaxReviveCount(); }
    /// Sets the count of the user's ticket record, when there is one.
    void UpdateTicketNum(int32_t count);

    int32_t GetMaxRescueCount() const;
    int32_t GetCurrentRescueCount() const { return m_RescueCount; }
    int32_t GetRemainingRescueCount() const { return GetMaxRescueCount() - m_RescueCount; }
    bool CanRescue() const { return m_RescueCount < GetMaxRescueCount(); }

    /// Starts the count-down of the configuration's seconds, stepped by the in-game manager; it goes away by
    /// itself when it ends.
    Ptr<ReviveTimer> StartCountDown();
    /// The running count-down; none outside one.
    const Ptr<ReviveTimer>& Timer() const { return m_Timer; }
    void PreRevive() { StopTimer(); }
    void OnRevive();
    void OnRescue();
    /// A rescue holds the count-down while it lasts.
    void BeginRescue();
    void EndRescue();

private:
    void StopTimer();

    Ptr<ReviveConfigModel> m_Config;
    Ptr<ReviveTimer> m_Timer;
    Ptr<ReviveTimer> m_EndedTimer;
    int32_t m_ReviveCount = 0;
    int32_t m_RescueCount = 0;
};

} // namespace Velk
