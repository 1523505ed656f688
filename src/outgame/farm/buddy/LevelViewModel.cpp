/*
 * Holds a level, its maximum and the mark shown with it. Set stores the maximum that
 * ChangeCurrentValue later compares against, so it comes first.
 */
#include "outgame/farm/buddy/LevelViewModel.h"

namespace Velk {

VELK_REGISTER(LevelViewModel) {}
VELK_REGISTER(LevelUpViewModel) {}

void LevelViewModel::Set(int32_t current, int32_t max) {
    m_Current.Set(current);
    m_Max.Set(max);
    m_State.Set(current == max ? LevelValueState::Max : LevelValueState::None);
}

void LevelViewModel::ChangeCurrentValue(int32_t current, int32_t prevValue) {
    m_Current.Set(current);
    // Tested first, so staying at 10 of 10 is unmarked.
    if (current == prevValue)
        m_State.Set(LevelValueState::None);
    else
        m_State.Set(current == m_Max.Get() ? LevelValueState::Max : LevelValueState::Up);
}

} // namespace Velk
