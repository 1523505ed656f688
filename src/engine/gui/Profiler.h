#pragma once

#include <string_view>

/// The latest time that each named part of the frame took, for overlays to show. Main thread only.

namespace Engine::Profiler {

/// From the frame's first hook to its last. The engine measures it itself.
inline constexpr std::string_view CpuFrame = "CpuFrame";
inline constexpr std::string_view GpuFrame = "GpuFrame";

void Record(std::string_view name, float milliseconds);
/// Whether anything measures that part.
bool Has(std::string_view name);
/// 0 for a part that nothing measures.
float Milliseconds(std::string_view name);

} // namespace Engine::Profiler
