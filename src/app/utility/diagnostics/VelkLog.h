#pragma once

#include "framework/logging/Log.h"

namespace Velk {

Logging::LogContext& GameLogContext();

/// The game's log contexts: `VELK_LOG_INFO(VelkLog::UI(), "Opened {0}", name);`.
class VelkLog : public Logging::LogFacade<&GameLogContext, &Logging::IsSwitchedOn> {
public:
    /// The parent of the others.
    static Logging::LogContext& Base() { return GameLogContext(); }
    static Logging::LogContext& System();
    static Logging::LogContext& UI();
    static Logging::LogContext& Character();
    static Logging::LogContext& Gimmick();
    static Logging::LogContext& AI();
    static Logging::LogContext& Hate();
    static Logging::LogContext& Sequence();
    static Logging::LogContext& Multiplay();
    static Logging::LogContext& Test();
};

} // namespace Velk
