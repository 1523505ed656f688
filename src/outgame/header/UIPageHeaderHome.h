#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The home button of a page's header: it asks the screens to go home.
class UIPageHeaderHome final : public Component {
public:
    /// Dispatches "HOME" to the screens.
    void OnClickHome();

private:
    VELK_REFLECT(UIPageHeaderHome);
};

} // namespace Velk
