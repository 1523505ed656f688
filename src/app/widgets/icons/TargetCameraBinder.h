#pragma once

#include "app/binding/BindingNames.h"
#include "engine/render/Camera.h"
#include "framework/binding/binders/Binder.h"

namespace Velk {

/// Hands a camera to the component on its object that shows what a camera sees.
class TargetCameraBinder final : public Binder<Handle<Camera>> {
    void OnValueChanged(const Handle<Camera>& value) override;
};

} // namespace Velk
