#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Nivora::OSDProfiler {

/// What a statistic reads where the device does not offer it.
inline constexpr float UNAVAILABLE = -1.0f;

/// The number at the start of a file's first line: 0 when there is none there, UNAVAILABLE when no line can be read.
float ReadStatisticsFile(const char* path);
/// The resident bytes in a file laid out like /proc/self/statm; -1 when it cannot be opened.
std::int64_t ReadResidentBytes(const char* path);

float AndroidStatsGetCPUMinFrequency();
float AndroidStatsGetCPUMaxFrequency();
float AndroidStatsGetCPUFrequency();
float AndroidStatsGetCPUTempture();
float MaliStatsGetGPUMinFrequency();
float MaliStatsGetGPUMaxFrequency();
float MaliStatsGetGPUFrequency();
float MaliStatsGetGPUTempture();
float MaliStatsGetGPUBusy();
std::int64_t MemoryStatsGetUsedMemorySize();

/// Frequencies are in megahertz, temperatures in degrees Celsius.
class CPUStatsBase {
public:
    virtual ~CPUStatsBase() = default;
    virtual float GetMinFrequency() const { return UNAVAILABLE; }
    virtual float GetMaxFrequency() const { return UNAVAILABLE; }
    virtual float GetFrequency() const { return UNAVAILABLE; }
    virtual float GetTempture() const { return UNAVAILABLE; }
};

class AndroidStats final : public CPUStatsBase {
public:
    float GetMinFrequency() const override { return AndroidStatsGetCPUMinFrequency() / KILO_PER_MEGA; }
    float GetMaxFrequency() const override { return AndroidStatsGetCPUMaxFrequency() / KILO_PER_MEGA; }
    float GetFrequency() const override { return AndroidStatsGetCPUFrequency() / KILO_PER_MEGA; }
    float GetTempture() const override { return AndroidStatsGetCPUTempture(); }

private:
    static constexpr float KILO_PER_MEGA = 1024.0f;
};

class GPUStatsBase {
public:
    virtual ~GPUStatsBase() = default;
    virtual float GetMinFrequency() const { return UNAVAILABLE; }
    virtual float GetMaxFrequency() const { return UNAVAILABLE; }
    virtual float GetFrequency() const { return UNAVAILABLE; }
    virtual float GetTempture() const { return UNAVAILABLE; }
    /// In percent.
    virtual float GetBusy() const { return UNAVAILABLE; }
};

class MaliStats final : public GPUStatsBase {
public:
    float GetMinFrequency() const override { return MaliStatsGetGPUMinFrequency(); }
    float GetMaxFrequency() const override { return MaliStatsGetGPUMaxFrequency(); }
    float GetFrequency() const override { return MaliStatsGetGPUFrequency(); }
    float GetTempture() const override { return MaliStatsGetGPUTempture(); }
    float GetBusy() const override { return MaliStatsGetGPUBusy(); }
};

/// The sources of this device.
const CPUStatsBase& CPUStats();
const GPUStatsBase& GPUStats();
void ChooseGPUStats(std::string_view graphicsDeviceName);

} // namespace Nivora::OSDProfiler
