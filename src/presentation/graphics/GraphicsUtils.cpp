/*
 * Grades a phone's GPU from its reported name and picks the window sizes a display can hold.
 * DetectAndroidQuality chooses the family by how the name starts, the family's function cuts out
 * the model number, and Rank holds that number against the family's thresholds. No state is kept
 * between calls.
 */
#include "presentation/graphics/GraphicsUtils.h"

#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"

namespace Velk::GraphicsUtils {

namespace {

/// Within a family, models from the second generation on are ranked by their last digits.
struct GpuFamily {
    const char* Label;
    int FirstMiddle;
    int FirstNewer;
    int GenerationStep;
    int LastLowTier;
};

constexpr GpuFamily ADRENO{"Adreno device. Version:", 540, 600, 100, 29};
constexpr GpuFamily MALI_G{"Mali G series. Model:", 72, 73, 10, 1};

// Below FirstMiddle is Low and below FirstNewer Middle; from there the remainder by GenerationStep
// decides. Adreno 530 is Low and 540 Middle; 618 leaves 18, not above 29, so Low; 640 leaves 40,
// so High. A larger number can thus rank lower.
VelkQuality Rank(const GpuFamily& family, int model) {
    const auto decide = [&](const std::string& verdict, VelkQuality quality) {
        EngineLog::Info(verdict + family.Label + std::to_string(model));
        return quality;
    };
    if (model < family.FirstMiddle)
        return decide("Low-end ", VelkQuality::Low);
    if (model < family.FirstNewer)
        return decide("Mid-range ", VelkQuality::Middle);
    if (model % family.GenerationStep > family.LastLowTier)
        return decide("Newer high-end ", VelkQuality::High);
    return decide("Newer low-end ", VelkQuality::Low);
}

VelkQuality RankAdreno(std::string_view name) {
    if (const std::optional<int> version = Strings::ParseInt(Strings::Replace(name, "Adreno (TM) ", "")))
        return Rank(ADRENO, *version);
    // A model whose number can't be parsed counts as High, unlike an unknown maker, which is Low.
    EngineLog::Error("Unknown Adreno device. Name:" + std::string(name));
    return VelkQuality::High;
}

VelkQuality RankMali(std::string_view name) {
    const std::string model = Strings::Replace(name, "Mali-", "");
    // Decided before any number is parsed, so T models never meet the G thresholds.
    if (model.starts_with('T')) {
        EngineLog::Info("Low-end Mali T series. Model:" + model);
        return VelkQuality::Low;
    }
    if (!model.starts_with('G'))
        return VelkQuality::High;
    if (const std::optional<int> number = Strings::ParseInt(Strings::Replace(model, "G", "")))
        return Rank(MALI_G, *number);
    EngineLog::Info("Unknown Mali G series. Model:" + model);
    return VelkQuality::High;
}

} // namespace

VelkQuality DetectAndroidQuality(std::string_view gpuName) {
    if (gpuName.starts_with("Adreno"))
        return RankAdreno(gpuName);
    return gpuName.starts_with("Mali") ? RankMali(gpuName) : VelkQuality::Low;
}

std::vector<ScreenResolution> GetOptimumResolutionList() {
    std::vector<ScreenResolution> fitting;
    for (const ScreenResolution& preset : ApplicationResolutionList) {
        // One mode must cover both sides: a display whose largest mode is 1920x1080 loses the
        // 1920x1200 preset but keeps 1680x1050.
        const auto holds = [&](const ScreenResolution& mode) {
            return mode.width >= preset.width && mode.height >= preset.height;
        };
        if (std::ranges::any_of(Screen::GetMetrics().supportedResolutions, holds))
            fitting.push_back(preset);
    }
    return fitting;
}

} // namespace Velk::GraphicsUtils
