#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// A frame that opens by growing its width from 0 to the preferred width of a target, and closes back to 0.
class UIPreferredSizeExpansionAnimationController : public Component {
public:
    /// Moves the frame onto its target.
    void AdjustFramePosition() { VELK_PENDING("UIPreferredSizeExpansionAnimationController::AdjustFramePosition"); }
    /// Grows the frame to the target's preferred width along its opening curve.
    void Show() { VELK_PENDING("UIPreferredSizeExpansionAnimationController::Show"); }
    /// The frame's width becomes 0 at once.
    void HideImmediately() { VELK_PENDING("UIPreferredSizeExpansionAnimationController::HideImmediately"); }

private:
    VELK_REFLECT(UIPreferredSizeExpansionAnimationController);
};

} // namespace Velk
