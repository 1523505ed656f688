#pragma once

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace Velk {

class IClientLogReportService;

VELK_ENUM(LogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4);

/// Passes the engine's log messages to the report service on the same scene object, each distinct one once.
class ClientLogReporter : public Component {
public:
    VELK_MEMBER_ENUM(ReportLevel, None = 0, Low = 1, Middle = 2, High = 3, All = 4);

    /// Reports a message as if the engine had logged it.
    void ManualSend(const std::string& condition, const std::string& stackTrace, LogType logType);
    /// Forgets which messages were sent.
    void Clear() { m_SendHashSet.clear(); }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override { m_Listening.Dispose(); }

private:
    Handle<IClientLogReportService> m_Service;
    std::unordered_set<int> m_SendHashSet;
    Subscription m_Listening;
};

class IClientLogReportService {
public:
    virtual ~IClientLogReportService() = default;

    virtual ClientLogReporter::ReportLevel ReportLevel() const = 0;
    virtual void Send(const std::string& condition, const std::string& stackTrace, LogType logType) = 0;
};

/// Sends errors and exceptions to the game server, which may fail without the player noticing.
class ClientLogReportService : public Component, public IClientLogReportService {
public:
    /// The longest text sent, in UTF-16 units.
    static constexpr int LOG_STRING_COUNT = 2000;

    ClientLogReporter::ReportLevel ReportLevel() const override { return ClientLogReporter::ReportLevel::Middle; }
    void Send(const std::string& condition, const std::string& stackTrace, LogType logType) override;
};

} // namespace Velk
