#pragma once

namespace Nivora::Net {

/// Only a debug build logs its requests and lets them be intercepted.
#ifdef NDEBUG
inline constexpr bool IS_DEBUG_BUILD = false;
#else
inline constexpr bool IS_DEBUG_BUILD = true;
#endif

} // namespace Nivora::Net
