/*
 * Passes each new camera value on to the IHasTargetCamera component found through GetComponent.
 */
#include "app/widgets/icons/TargetCameraBinder.h"

#include "app/systemui/backgrounds/CameraImages.h"

namespace Velk {

VELK_REGISTER(TargetCameraBinder) {}

void TargetCameraBinder::OnValueChanged(const Handle<Camera>& value) {
    GetComponent<IHasTargetCamera>()->SetTargetCamera(value);
}

} // namespace Velk
