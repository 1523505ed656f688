#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// Scales a UI element and fades its group alpha over a short time, once or in a loop.
class UIScaleFade : public Component {
public:
    /// Runs the animation from its start.
    void Play() { VELK_PENDING("UIScaleFade::Play"); }

private:
    VELK_REFLECT(UIScaleFade);
};

} // namespace Velk
