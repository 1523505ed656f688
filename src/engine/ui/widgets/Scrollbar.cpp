/*
 * Places a handle of a given share on its track and turns a handle position back into a value.
 */
#include "engine/ui/widgets/Scrollbar.h"

namespace Engine {

VELK_REGISTER(Scrollbar) {
    VELK_FIELDS(m_Size);
}

void Scrollbar::SetSize(float size) {
    if (Change(m_Size, Math::Clamp01(size))) {
        ShowValue();
    }
}

void Scrollbar::ShowValue() {
    Span(HandleRect(), HandleCenter() - m_Size / 2, HandleCenter() + m_Size / 2);
}

float Scrollbar::ValueForHandleCenter(float fraction) const {
    // At size 0.2 a centre of 0.9 gives 0.8 / 0.8, or 1. A handle that fills the track has no
    // travel, so the value stays.
    return m_Size < 1 ? (fraction - m_Size / 2) / (1 - m_Size) : GetValue();
}

} // namespace Engine
