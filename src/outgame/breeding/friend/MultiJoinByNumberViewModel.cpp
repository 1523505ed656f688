/*
 * Keeps the typed digits newest first, so that key presses edit one array and rewrite the bound
 * texts through Show, and works out the room number from the slots on demand.
 */
#include "outgame/breeding/friend/MultiJoinByNumberViewModel.h"

namespace Velk {

VELK_REGISTER(MultiJoinByNumberViewModel) {}

void MultiJoinByNumberViewModel::ClickNumber(int digit) {
    if (m_Numbers.back() == EMPTY)
        std::shift_right(m_Numbers.begin(), m_Numbers.end(), 1);
    m_Numbers.front() = digit;
    Show();
}

void MultiJoinByNumberViewModel::ClickBack() {
    std::shift_left(m_Numbers.begin(), m_Numbers.end(), 1);
    m_Numbers.back() = EMPTY;
    Show();
}

void MultiJoinByNumberViewModel::Clear() {
    m_Numbers.fill(EMPTY);
    Show();
}

int MultiJoinByNumberViewModel::Number() const {
    int number = 0;
    int place = 1;
    // Slot 0 is the units place: typing 1, 2 and 3 leaves 3, 2, 1 in the slots, and 3 + 20 + 100
    // gives 123.
    for (const int digit : m_Numbers) {
        if (digit != EMPTY)
            number += digit * place;
        place *= 10;
    }
    return number;
}

void MultiJoinByNumberViewModel::Show() {
    for (std::size_t slot = 0; slot < m_Numbers.size(); ++slot)
        m_NumberTexts[slot].Set(m_Numbers[slot] == EMPTY ? "-" : std::to_string(m_Numbers[slot]));
    m_IsValidNumber.Set(m_Numbers.back() != EMPTY);
}

} // namespace Velk
