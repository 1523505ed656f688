/*
 * Turns a value and its maximum into the numbers and flags a gauge binds to, and swaps the process
 * flag for the complete flag once the animation ends.
 */
#include "outgame/farm/buddy/FarmMountMonsterStatusParameterViewModel.h"

namespace Velk {
namespace {

/// A full gauge stops just short of its end.
constexpr float BEFORE_VALUE_MAX = 0.999f;
constexpr const char* COMPLETE_ANIMATION = "Complete";

} // namespace

VELK_REGISTER(FarmMountMonsterStatusParameterViewModel) {}

void FarmMountMonsterStatusParameterViewModel::Setup(int32_t value, int32_t max, bool isPositive) {
    float fill = 0;
    // Equality comes first, so 0 of 0 counts as full; 30 of 120 gives 0.25.
    if (value == max)
        fill = 1;
    else if (max != 0)
        fill = static_cast<float>(value) / static_cast<float>(max);
    SetGuageNum(1);
    SetBefore(std::clamp(fill, 0.0f, BEFORE_VALUE_MAX));
    m_Value.Set(value);
    m_ValueMax.Set(max);
    m_ValueRemainToMax.Set(max - value);
    // The ratio stays unclamped here: 120 of 120 gives 1 while the gauge starts at 0.999.
    m_ValuePercentage.Set(fill);
    m_IsValueMax.Set(value == max);
    m_IsValueZero.Set(value == 0);
    m_IsPositiveValue.Set(isPositive);
}

void FarmMountMonsterStatusParameterViewModel::OnComplete() {
    m_IsProcessGuage.Set(false);
    m_IsCompleteGuage.Set(true);
    m_CompleteAnimation.Set(COMPLETE_ANIMATION);
}

} // namespace Velk
