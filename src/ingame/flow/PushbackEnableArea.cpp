#include "ingame/flow/PushbackEnableArea.h"

namespace Velk {

VELK_REGISTER(PushbackEnableArea) {}

void PushbackEnableArea::Update() {
    VELK_PENDING("PushbackEnableArea::Update");
}

} // namespace Velk
