#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// A button that skips what plays under it; the layout binds its click to `OnClickSkipButton`.
class UISkipButton : public Component {
public:
    void Setup(Action<> onSkip) { OnSkip = std::move(onSkip); }
    void OnClickSkipButton() { OnSkip(); }

    Action<> OnSkip;

private:
    VELK_REFLECT(UISkipButton);
};

} // namespace Velk
