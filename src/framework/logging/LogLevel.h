#pragma once

#include "engine/core/Enum.h"

// The build switches. NIVORA_LOG compiles everything in; NIVORA_LOG_WARNING and its like one level;
// NIVORA_LOG_WARNING_OR_HIGHER and its like a level and all more severe ones; NIVORA_LOG_PARAM the parameters.
#if VELK_LOGGING && !defined(NIVORA_LOG)
#define NIVORA_LOG
#endif

namespace Nivora::Logging {

/// A smaller number is more severe. A context or handler accepts the messages of its own level and below.
VELK_ENUM(LogLevel, None = 0, Fatal = 100, Error = 200, Warning = 300, Info = 400, Debug = 500, Trace = 600,
          All = 1000);

#ifdef NIVORA_LOG
inline constexpr bool EVERYTHING_COMPILED_IN = true;
#else
inline constexpr bool EVERYTHING_COMPILED_IN = false;
#endif

#ifdef NIVORA_LOG_PARAM
inline constexpr bool PARAMS_COMPILED_IN = true;
#else
inline constexpr bool PARAMS_COMPILED_IN = EVERYTHING_COMPILED_IN;
#endif

/// The least severe level that an OR_HIGHER switch compiles in.
constexpr LogLevel CompiledThreshold() {
#if defined(NIVORA_LOG_TRACE_OR_HIGHER)
    return LogLevel::Trace;
#elif defined(NIVORA_LOG_DEBUG_OR_HIGHER)
    return LogLevel::Debug;
#elif defined(NIVORA_LOG_INFO_OR_HIGHER)
    return LogLevel::Info;
#elif defined(NIVORA_LOG_WARNING_OR_HIGHER)
    return LogLevel::Warning;
#elif defined(NIVORA_LOG_ERROR_OR_HIGHER)
    return LogLevel::Error;
#elif defined(NIVORA_LOG_FATAL_OR_HIGHER)
    return LogLevel::Fatal;
#else
    return LogLevel::None;
#endif
}

/// By NIVORA_LOG or by the level's own switch.
constexpr bool IsSwitchedOn(LogLevel level) {
    switch (level) {
#ifdef NIVORA_LOG_FATAL
    case LogLevel::Fatal:
#endif
#ifdef NIVORA_LOG_ERROR
    case LogLevel::Error:
#endif
#ifdef NIVORA_LOG_WARNING
    case LogLevel::Warning:
#endif
#ifdef NIVORA_LOG_INFO
    case LogLevel::Info:
#endif
#ifdef NIVORA_LOG_DEBUG
    case LogLevel::Debug:
#endif
#ifdef NIVORA_LOG_TRACE
    case LogLevel::Trace:
#endif
    case LogLevel::None:
        return true;
    default:
        return EVERYTHING_COMPILED_IN;
    }
}

constexpr bool IsCompiledIn(LogLevel level) {
    return IsSwitchedOn(level) || level <= CompiledThreshold();
}

} // namespace Nivora::Logging
