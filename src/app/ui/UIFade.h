#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The full-screen fade.
class UIFade : public Component {
public:
    bool IsFadeOut() const {
        VELK_PENDING("UIFade::IsFadeOut");
        return false;
    }
};

} // namespace Velk
