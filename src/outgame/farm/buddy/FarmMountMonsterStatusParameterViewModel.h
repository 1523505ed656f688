#pragma once

#include "app/widgets/gauges/GuageBinding.h"

namespace Velk {

/// A gauge of one value against its maximum, such as a level's experience, with the number on its icon.
class FarmMountMonsterStatusParameterViewModel final : public GuageAnimationControllerViewModel {
public:
    /// A value at its maximum fills the gauge, a maximum of 0 included; the gauge starts just short of its end.
    void Setup(int32_t value, int32_t max, bool isPositive);
    void SetAdditional(int32_t number) { m_NumberOnIcon.Set(number); }

    int32_t Value() const { return m_Value.Get(); }
    int32_t ValueMax() const { return m_ValueMax.Get(); }
    int32_t ValueRemainToMax() const { return m_ValueRemainToMax.Get(); }
    float ValuePercentage() const { return m_ValuePercentage.Get(); }
    bool IsValueMax() const { return m_IsValueMax.Get(); }
    bool IsValueZero() const { return m_IsValueZero.Get(); }
    bool IsProcessGuage() const { return m_IsProcessGuage.Get(); }
    bool IsCompleteGuage() const { return m_IsCompleteGuage.Get(); }
    std::string CompleteAnimation() const { return m_CompleteAnimation.Get(); }

    /// The gauge's animation has finished.
    VELK_EVENT(OnComplete);

private:
    VELK_REFLECT(FarmMountMonsterStatusParameterViewModel);

    Property<int32_t> m_NumberOnIcon{this, "NumberOnIcon"};
    Property<int32_t> m_Value{this, "Value"};
    Property<int32_t> m_ValueMax{this, "ValueMax"};
    Property<int32_t> m_ValueRemainToMax{this, "ValueRemainToMax"};
    Property<float> m_ValuePercentage{this, "ValuePercentage"};
    Property<bool> m_IsValueMax{this, "IsValueMax"};
    Property<bool> m_IsValueZero{this, "IsValueZero"};
    Property<bool> m_IsPositiveValue{this, "IsPositiveValue"};
    Property<bool> m_IsProcessGuage{this, "IsProcessGuage"};
    Property<bool> m_IsCompleteGuage{this, "IsCompleteGuage"};
    Property<std::string> m_CompleteAnimation{this, "CompleteAnimation"};
};

} // namespace Velk
