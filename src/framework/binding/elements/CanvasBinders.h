#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/binding/elements/BinderSettings.h"

namespace Nivora::DataBinding {

/// Sets the alpha of its `target` groups, or else of every group at or below it. A negative value is ignored.
class CanvasGroupChildrenAlphaBinder final : public Binder<float> {
public:
    // For stored events.
    void ValueTo1() { SetValue(1.0f); }
    void ValueTo0() { SetValue(0.0f); }

private:
    VELK_REFLECT(CanvasGroupChildrenAlphaBinder);

    void OnValueChanged(const float& alpha) override;

    std::vector<Handle<CanvasGroup>> _target;
    /// Leaves out the groups that are inactive or not interactable.
    bool _activeOnly = false;
};

class CanvasGroupInteractableBinder final : public FlagBinder {
private:
    void OnAwake() override { _target = GetComponent<CanvasGroup>(); }
    void OnFlagChanged(bool isOn) override { _target->SetInteractable(isOn); }

    Handle<CanvasGroup> _target;
};

class CanvasOrderBinder final : public Binder<int> {
private:
    VELK_REFLECT(CanvasOrderBinder);

    void OnAwake() override;
    void OnValueChanged(const int& order) override { _target->SetSortingOrder(order); }

    Handle<Canvas> _target;
};

} // namespace Nivora::DataBinding
