/*
 * Defines the readouts that the overlay lists, each with a text, a colour and an optional graph
 * value. The owner calls Init, asks IsSupported, and then calls Update once a frame before reading
 * the rest. TimeModule, ClockModule and GaugeModule hold the shared formatting and scaling,
 * leaving their subclasses to supply readings. Texts are written into a buffer inside the module,
 * which is why GetMessage is not const.
 */
#pragma once

#include "engine/math/Color.h"
#include "framework/profiler/FloatString.h"

namespace Nivora::OSDProfiler {

/// One readout of the on-screen profiler.
class Module {
public:
    // Modules are owned and destroyed through pointers to this base.
    virtual ~Module() = default;

    // Must bear repeating: the manager calls it when it tries a module and again once the mode is
    // assembled.
    virtual void Init() {}
    virtual void Update() {}
    virtual Color GetColor() const { return Color::Black(); }
    /// Valid until the next call.
    virtual std::string_view GetMessage() { return {}; }
    /// In [0, 1]; a negative value is not plotted.
    virtual float GetGraphValue() const { return -1; }
    /// Asked after Init.
    virtual bool IsSupported() const { return true; }

    // Set by the manager after Init. A module is plotted only if this is true and its graph value
    // is not negative.
    bool isShowGraph = true;

protected:
    // Saturation and brightness are fixed, so modules differ by hue alone. The label and the
    // plotted point share the colour.
    static Color GenerateColor(float hue) { return Color::FromHsv({hue, 0.5f, 1}); }
};

class FPS final : public Module {
public:
    void Init() override;
    void Update() override;
    Color GetColor() const override { return GenerateColor(0.33f); }
    std::string_view GetMessage() override { return m_Text.Get(m_Framerate); }
    float GetGraphValue() const override;

private:
    FloatString m_Text{"FPS:", "", 3, 1};
    float m_DeltaTime = 0;
    float m_Framerate = 0;
};

/// Resident memory and its peak, in MiB.
class Memory final : public Module {
public:
    void Update() override;
    Color GetColor() const override { return GenerateColor(0.16f); }
    std::string_view GetMessage() override { return m_Text.Get(m_MemoryUsage, m_MaxUsage); }
    // 512 MiB plots at 0.5. A failed reading is slightly negative and plots at 0 instead of
    // vanishing.
    float GetGraphValue() const override { return Math::Clamp01(m_MemoryUsage / MAX); }

private:
    static constexpr float BYTE_TO_MB = 1048576;
    static constexpr float MAX = 1024;

    // Both numbers get four digits and the unit, as in "MEM: 512M/ 768M".
    FloatString m_Text{"MEM:", "/", "M", 4, 0};
    float m_MemoryUsage = 0;
    float m_MaxUsage = 0;
};

/// A smoothed time in milliseconds.
class TimeModule : public Module {
public:
    // Subclasses give raw samples and the smoothing happens here. The average starts at 0, so the
    // first frames read low.
    void Update() override;
    Color GetColor() const override { return m_Color; }
    std::string_view GetMessage() override { return m_Text.Get(m_Elapsed); }
    float GetGraphValue() const override { return Math::Clamp01(m_Elapsed / MAX); }

protected:
    // Shared by CPUTime and MainThreadTime, of which the manager shows one at a time. GPU_HUE
    // serves GPUTime and RenderThread likewise.
    static constexpr float CPU_HUE = 0.66f;
    static constexpr float GPU_HUE = 0.8f;

    TimeModule(std::string_view header, float hue) : m_Text(header, "ms", 3, 1), m_Color(GenerateColor(hue)) {}
    virtual float SampleMilliseconds() const = 0;

private:
    // The time that reaches the top of the graph: 16 ms plots at 0.16.
    static constexpr float MAX = 100;

    FloatString m_Text;
    Color m_Color;
    float m_Elapsed = 0;
};

class CPUTime final : public TimeModule {
public:
    CPUTime() : TimeModule("CPU:", CPU_HUE) {}
    bool IsSupported() const override;

private:
    float SampleMilliseconds() const override;
};

class GPUTime final : public TimeModule {
public:
    GPUTime() : TimeModule("GPU:", GPU_HUE) {}
    bool IsSupported() const override;

private:
    float SampleMilliseconds() const override;
};

/// The frame's work on the main thread, less the wait for the frame to begin.
class MainThreadTime final : public TimeModule {
public:
    MainThreadTime() : TimeModule("MT:", CPU_HUE) {}
    bool IsSupported() const override;

private:
    float SampleMilliseconds() const override;
};

/// Supported only where a thread of its own does the drawing.
class RenderThread final : public TimeModule {
public:
    RenderThread() : TimeModule("RT:", GPU_HUE) {}
    bool IsSupported() const override;

private:
    float SampleMilliseconds() const override;
};

/// A clock and its maximum, in MHz.
class ClockModule : public Module {
public:
    std::string_view GetMessage() override { return m_Text.Get(m_CurrentFreq, m_MaxFreq); }
    // Not clamped here, since Graph::Add does that. 1200 of 2400 MHz gives 0.5.
    float GetGraphValue() const override { return m_CurrentFreq / m_MaxFreq; }
    // Both fields start at 0, which would pass, so Init must have read them first. An unavailable
    // CPU clock is -1 / 1024 and still fails the test.
    bool IsSupported() const override { return m_CurrentFreq >= 0 && m_MaxFreq >= 0; }

protected:
    // The digit count applies to both numbers: 4 shows up to 9999, 3 up to 999.
    ClockModule(std::string_view header, int digits) : m_Text(header, "/", "M", digits, 0) {}

    float m_CurrentFreq = 0;
    float m_MaxFreq = 0;

private:
    FloatString m_Text;
};

class CPUClock final : public ClockModule {
public:
    CPUClock() : ClockModule("C CLK:", 4) {}
    void Init() override;
    void Update() override;
    Color GetColor() const override { return GenerateColor(0.11f); }
};

class GPUClock final : public ClockModule {
public:
    GPUClock() : ClockModule("G CLK:", 3) {}
    void Init() override;
    void Update() override;
    Color GetColor() const override { return GenerateColor(0.23f); }

private:
    // The lowest value that Update shows. It takes no part in IsSupported.
    float m_MinFreq = 0;
};

/// A reading on a scale from 0 to 100.
class GaugeModule : public Module {
public:
    // Runs the subclass's Update, so that IsSupported judges a real reading and not the initial 0.
    void Init() override { Update(); }
    std::string_view GetMessage() override { return m_Text.Get(m_Value); }
    // A reading that fails later is -1 and gives -0.01, which keeps it off the graph while its
    // label shows 0.
    float GetGraphValue() const override { return m_Value / 100; }
    bool IsSupported() const override { return m_Value >= 0; }

protected:
    GaugeModule(std::string_view header, std::string_view unit) : m_Text(header, unit, 2, 0) {}

    float m_Value = 0;

private:
    FloatString m_Text;
};

class GPUTempture final : public GaugeModule {
public:
    GPUTempture() : GaugeModule("G TMP:", "C") {}
    void Update() override;
    Color GetColor() const override { return GenerateColor(0.76f); }
};

class GPUBusy final : public GaugeModule {
public:
    GPUBusy() : GaugeModule("G BUSY:", "%") {}
    void Update() override;
    Color GetColor() const override { return GenerateColor(0.058f); }
};

/// None of our platforms reports a thermal state.
class ThermalState final : public Module {
public:
    // The values index the messages in GetMessage, and the highest, 3, is the divisor in
    // GetGraphValue.
    enum class AppleState {
        Nominal = 0,
        Fair = 1,
        Serious = 2,
        Critical = 3,
    };

    Color GetColor() const override { return GenerateColor(0.03f); }
    std::string_view GetMessage() override;
    float GetGraphValue() const override { return static_cast<float>(m_CurrentState) / 3; }
    // Makes TryAddProfiler discard the module right after Init.
    bool IsSupported() const override { return false; }

private:
    AppleState m_CurrentState = AppleState::Nominal;
};

} // namespace Nivora::OSDProfiler
