/*
 * Gives the game's logging its named contexts: one base context and a child for each area. The
 * accessors all read from a single shared set, so callers asking for the same area get the same
 * context.
 */
#include "app/utility/diagnostics/VelkLog.h"

namespace Velk {

namespace {

struct GameContexts {
    // Members are initialised in the order declared, so base has to stay first: the others are
    // created from it.
    Logging::LogContext& base = Logging::Log::CreateContext("velk");
    Logging::LogContext& system = base.CreateContext("system");
    Logging::LogContext& ui = base.CreateContext("ui");
    Logging::LogContext& character = base.CreateContext("character");
    Logging::LogContext& gimmick = base.CreateContext("gimmick");
    Logging::LogContext& ai = base.CreateContext("velk-ai");
    Logging::LogContext& hate = base.CreateContext("velk-hate");
    Logging::LogContext& sequence = base.CreateContext("sequence");
    Logging::LogContext& multiplay = base.CreateContext("multi");
    Logging::LogContext& test = base.CreateContext("test");
};

const GameContexts& Contexts() {
    // Built on the first call, and only once even if several threads arrive together. The set is
    // const, yet its reference members still give out contexts that can be modified.
    static const GameContexts contexts;
    return contexts;
}

} // namespace

Logging::LogContext& GameLogContext() {
    return Contexts().base;
}

Logging::LogContext& VelkLog::System() {
    return Contexts().system;
}

Logging::LogContext& VelkLog::UI() {
    return Contexts().ui;
}

Logging::LogContext& VelkLog::Character() {
    return Contexts().character;
}

Logging::LogContext& VelkLog::Gimmick() {
    return Contexts().gimmick;
}

Logging::LogContext& VelkLog::AI() {
    return Contexts().ai;
}

Logging::LogContext& VelkLog::Hate() {
    return Contexts().hate;
}

Logging::LogContext& VelkLog::Sequence() {
    return Contexts().sequence;
}

Logging::LogContext& VelkLog::Multiplay() {
    return Contexts().multiplay;
}

Logging::LogContext& VelkLog::Test() {
    return Contexts().test;
}

} // namespace Velk
