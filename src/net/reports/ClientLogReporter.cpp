/*
 * Turns engine log entries into error reports to the game server. Each entry is given a LogType,
 * has to pass the service's level check and the set of hashes already seen, and then goes to the
 * service, which cuts it to length and requests the registration.
 */
#include "net/reports/ClientLogReporter.h"

#include "engine/core/Log.h"
#include "engine/core/format/Format.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/Unicode.h"
#include "net/endpoints/SupportApis.h"
#include "net/session/NetworkManager.h"

namespace Velk {
namespace {

// Gives the lowest setting at which a type is reported. At Middle, 2, errors and exceptions pass,
// while a warning needs High, 3, and is dropped.
ClientLogReporter::ReportLevel LowestLevelReporting(LogType logType) {
    using enum ClientLogReporter::ReportLevel;
    switch (logType) {
    case LogType::Exception:
        return Low;
    case LogType::Error:
    case LogType::Assert:
        return Middle;
    case LogType::Warning:
        return High;
    default:
        return All;
    }
}

LogType LogTypeOf(const EngineLog::Entry& entry) {
    switch (entry.Level) {
    case EngineLog::Level::Error:
        return entry.Cause ? LogType::Exception : LogType::Error;
    case EngineLog::Level::Warning:
        return LogType::Warning;
    default:
        return LogType::Log;
    }
}

} // namespace

void ClientLogReporter::WhenEnabled() {
    m_Service = GetComponent<IClientLogReportService>();
    // The engine's log keeps no stack traces.
    m_Listening = EngineLog::OnEntry().Subscribe(
        this, [this](const EngineLog::Entry& entry) { ManualSend(entry.Text, "", LogTypeOf(entry)); });
}

void ClientLogReporter::ManualSend(const std::string& condition, const std::string& stackTrace, LogType logType) {
    // The level check comes before the hash is noted, so a text first dropped as a warning can
    // still be reported when it returns as an error.
    if (!m_Service || m_Service->ReportLevel() < LowestLevelReporting(logType)) {
        return;
    }
    // Noted before it is sent, in case sending logs the same message again.
    if (m_SendHashSet.insert(Strings::StableHash(Format("{0}:{1}", condition, stackTrace))).second) {
        m_Service->Send(condition, stackTrace, logType);
    }
}

void ClientLogReportService::Send(const std::string& condition, const std::string& stackTrace, LogType) {
    // Without a network manager the report is dropped, not queued.
    if (!NetworkManager::IsValid()) {
        return;
    }
    const auto api = Make<ClientErrorRegisterApi>();
    api->Param->Message = Unicode::Utf16Substring(condition, 0, LOG_STRING_COUNT);
    api->Param->Trace = Unicode::Utf16Substring(stackTrace, 0, LOG_STRING_COUNT);
    NetworkManager::I()->Request(api, false);
}

} // namespace Velk
