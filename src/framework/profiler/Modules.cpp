/*
 * Takes the samples behind the profiler's readouts, from the engine's clock and profiler and from
 * the device statistics. Frame and thread times pass through a moving average, whereas memory,
 * clocks and gauges show the latest reading. Init matters for the clocks and gauges, since their
 * support is judged by what it read.
 */
#include "framework/profiler/Modules.h"

#include "engine/core/Clock.h"
#include "engine/gui/Profiler.h"
#include "framework/profiler/DeviceStats.h"

namespace Nivora::OSDProfiler {

namespace {

constexpr float TIME_STEP = 0.1f;
constexpr int WARM_UP_SAMPLES = 10;
constexpr int DEFAULT_FRAME_RATE = 60;

constexpr std::string_view PLAYER_LOOP = "PlayerLoop";
constexpr std::string_view FRAME_WAIT = "Initialization.PlayerUpdateTime";
constexpr std::string_view RENDER_THREAD = "Gfx.ProcessCommands";

// Each sample weighs a tenth: from 0, a steady 10 ms gives 1, then 1.9, then 2.71.
float Smooth(float average, float sample) {
    return average * (1 - TIME_STEP) + sample * TIME_STEP;
}

} // namespace

void FPS::Init() {
    for (int sample = 0; sample < WARM_UP_SAMPLES; ++sample)
        Update();
    m_DeltaTime = Clock::DeltaTime();
}

void FPS::Update() {
    m_DeltaTime = Smooth(m_DeltaTime, Clock::UnscaledDeltaTime());
    // Rounds to one decimal: 10 / 0.0168 is about 595.2, which gives 59.5.
    m_Framerate = Math::Round(10 / m_DeltaTime) * 0.1f;
}

float FPS::GetGraphValue() const {
    const int target = Clock::TargetFrameRate();
    // A negative target means no fixed rate and counts as 60, so 45 frames per second plot at
    // 0.75.
    return Math::Clamp01(m_Framerate / static_cast<float>(target < 0 ? DEFAULT_FRAME_RATE : target));
}

void Memory::Update() {
    m_MemoryUsage = static_cast<float>(MemoryStatsGetUsedMemorySize()) / BYTE_TO_MB;
    // The peak belongs to this module object, so it starts again when a mode change rebuilds the
    // modules.
    m_MaxUsage = std::max(m_MaxUsage, m_MemoryUsage);
}

void TimeModule::Update() {
    m_Elapsed = Smooth(m_Elapsed, SampleMilliseconds());
}

bool CPUTime::IsSupported() const {
    return Profiler::Has(Profiler::CpuFrame);
}

float CPUTime::SampleMilliseconds() const {
    return Profiler::Milliseconds(Profiler::CpuFrame);
}

bool GPUTime::IsSupported() const {
    return Profiler::Has(Profiler::GpuFrame);
}

float GPUTime::SampleMilliseconds() const {
    return Profiler::Milliseconds(Profiler::GpuFrame);
}

bool MainThreadTime::IsSupported() const {
    // Both markers are needed, because the sample is their difference.
    return Profiler::Has(PLAYER_LOOP) && Profiler::Has(FRAME_WAIT);
}

float MainThreadTime::SampleMilliseconds() const {
    return Profiler::Milliseconds(PLAYER_LOOP) - Profiler::Milliseconds(FRAME_WAIT);
}

bool RenderThread::IsSupported() const {
    return Profiler::Has(RENDER_THREAD);
}

float RenderThread::SampleMilliseconds() const {
    return Profiler::Milliseconds(RENDER_THREAD);
}

void CPUClock::Init() {
    m_MaxFreq = CPUStats().GetMaxFrequency();
    Update();
}

void CPUClock::Update() {
    m_CurrentFreq = CPUStats().GetFrequency();
}

void GPUClock::Init() {
    m_MinFreq = GPUStats().GetMinFrequency();
    m_MaxFreq = GPUStats().GetMaxFrequency();
    // Reads the raw value instead of calling Update, whose lower bound could turn an unavailable
    // -1 into the minimum and hide it from IsSupported.
    m_CurrentFreq = GPUStats().GetFrequency();
}

void GPUClock::Update() {
    m_CurrentFreq = std::max(m_MinFreq, GPUStats().GetFrequency());
}

void GPUTempture::Update() {
    m_Value = GPUStats().GetTempture();
}

void GPUBusy::Update() {
    m_Value = GPUStats().GetBusy();
}

std::string_view ThermalState::GetMessage() {
    constexpr std::array MESSAGES{"Thermal: Nominal", "Thermal: Fair", "Thermal: Serious", "Thermal: Critical"};
    // A negative state would convert to a huge index, so the one comparison below covers both
    // ends.
    const auto index = static_cast<std::size_t>(m_CurrentState);
    return index < MESSAGES.size() ? MESSAGES[index] : "Thermal: None";
}

} // namespace Nivora::OSDProfiler
