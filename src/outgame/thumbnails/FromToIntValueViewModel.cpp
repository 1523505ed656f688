/*
 * Publishes a from and a to value together with whether they are equal.
 */
#include "outgame/thumbnails/FromToIntValueViewModel.h"

namespace Velk {

VELK_REGISTER(FromToIntValueViewModel) {}

void FromToIntValueViewModel::Set(int32_t fromValue, int32_t toValue) {
    m_From.Set(fromValue);
    m_To.Set(toValue);
    m_IsEqual.Set(fromValue == toValue);
}

} // namespace Velk
