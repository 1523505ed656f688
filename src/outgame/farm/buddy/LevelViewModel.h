#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

VELK_ENUM(LevelValueState, None = 0, Max = 1, Up = 2);

/// The level of one parameter of a farm slot, with its maximum and whether it is marked at the maximum or risen.
class LevelViewModel : public ViewModel {
public:
    /// Marks Max when the level is the maximum.
    void Set(int32_t current, int32_t max);
    /// Shows a new level against the one before: unmarked when equal, else Max at the maximum, else Up.
    void ChangeCurrentValue(int32_t current, int32_t prevValue);

    int32_t Current() const { return m_Current.Get(); }
    int32_t Max() const { return m_Max.Get(); }
    LevelValueState State() const { return m_State.Get(); }

private:
    VELK_REFLECT(LevelViewModel);

    Property<int32_t> m_Current{this, "Current"};
    Property<int32_t> m_Max{this, "Max"};
    Property<LevelValueState> m_State{this, "State"};
};

/// A level that also shows the level before.
class LevelUpViewModel final : public LevelViewModel {
public:
    void SetPrev(int32_t prev) { m_Prev.Set(prev); }
    int32_t Prev() const { return m_Prev.Get(); }

private:
    VELK_REFLECT(LevelUpViewModel);

    Property<int32_t> m_Prev{this, "Prev"};
};

} // namespace Velk
