/*
 * Scales a byte count down in steps of 1024 and prints it with the unit reached: 1536 becomes 1.5
 * and then "1.5kB".
 */
#include "assets/raw/ResourceUtils.h"

#include "engine/core/format/Format.h"

namespace Velk::ResourceUtils {

std::string ConvertSizeToByte(int64_t size) {
    constexpr std::array UNITS = {"{0:#.##}B", "{0:#.##}kB", "{0:#.##}MB", "{0:#.##}GB", "{0:#.##}TB"};
    constexpr float STEP = 1024;
    auto value = static_cast<float>(size);
    std::size_t unit = 0;
    // TB is the last unit, so larger values stay in it.
    for (; value >= STEP && unit + 1 < UNITS.size(); ++unit)
        value /= STEP;
    return Format(UNITS[unit], value);
}

} // namespace Velk::ResourceUtils
