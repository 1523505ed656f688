/*
 * Turns a pointer click that the button accepts into `onClick`.
 */
#include "engine/ui/widgets/Button.h"

namespace Engine {

VELK_REGISTER(Button) {
    VELK_STORED_EVENT(onClick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) {
        onClick();
    }
}

} // namespace Engine
