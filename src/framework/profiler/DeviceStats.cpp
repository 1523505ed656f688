/*
 * Reads device statistics from Linux system files and selects which object answers for the GPU.
 * The free functions open, parse and close a file on each call, so nothing is cached here.
 * AndroidStats and MaliStats forward to them, while callers reach those objects through CPUStats
 * and GPUStats.
 */
#include "framework/profiler/DeviceStats.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace Nivora::OSDProfiler {

namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

const AndroidStats ANDROID_STATS;
const MaliStats MALI_STATS;
const GPUStatsBase NO_GPU_STATS;
// Never null: until ChooseGPUStats finds a match, it points to the object whose readings are all
// UNAVAILABLE.
const GPUStatsBase* s_GPUStats = &NO_GPU_STATS;

} // namespace

float ReadStatisticsFile(const char* path) {
    const File file(std::fopen(path, "r"));
    char line[16];
    if (!file || !std::fgets(line, sizeof line, file.get()))
        return UNAVAILABLE;
    // strtof stops at the first character that cannot belong to the number, so the line break or a
    // unit after it does no harm.
    return std::strtof(line, nullptr);
}

std::int64_t ReadResidentBytes(const char* path) {
    const File file(std::fopen(path, "r"));
    if (!file)
        return -1;
    char line[256];
    long long residentPages = 0;
    // The first field is skipped and not counted by sscanf, so success is 1. With 4096-byte pages,
    // "5000 1200" gives 1200 * 4096 = 4915200 bytes.
    if (!std::fgets(line, sizeof line, file.get()) || std::sscanf(line, "%*s %lld", &residentPages) != 1)
        return 0;
    return residentPages * sysconf(_SC_PAGESIZE);
}

float AndroidStatsGetCPUMinFrequency() {
    return ReadStatisticsFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_min_freq");
}

float AndroidStatsGetCPUMaxFrequency() {
    return ReadStatisticsFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
}

float AndroidStatsGetCPUFrequency() {
    return ReadStatisticsFile("/sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq");
}

float AndroidStatsGetCPUTempture() {
    return UNAVAILABLE;
}

float MaliStatsGetGPUMinFrequency() {
    return ReadStatisticsFile("/sys/kernel/gpu/gpu_min_clock");
}

float MaliStatsGetGPUMaxFrequency() {
    return ReadStatisticsFile("/sys/kernel/gpu/gpu_max_clock");
}

float MaliStatsGetGPUFrequency() {
    return ReadStatisticsFile("/sys/kernel/gpu/gpu_clock");
}

float MaliStatsGetGPUTempture() {
    return ReadStatisticsFile("/sys/kernel/gpu/gpu_tmu");
}

float MaliStatsGetGPUBusy() {
    return ReadStatisticsFile("/sys/kernel/gpu/gpu_busy");
}

std::int64_t MemoryStatsGetUsedMemorySize() {
    return ReadResidentBytes("/proc/self/statm");
}

const CPUStatsBase& CPUStats() {
    return ANDROID_STATS;
}

const GPUStatsBase& GPUStats() {
    return *s_GPUStats;
}

void ChooseGPUStats(std::string_view graphicsDeviceName) {
    // The match is case-sensitive and may be anywhere in the name. A later call with another name
    // switches back to no GPU statistics.
    s_GPUStats = graphicsDeviceName.find("Mali") != std::string_view::npos ? &MALI_STATS : &NO_GPU_STATS;
}

} // namespace Nivora::OSDProfiler
