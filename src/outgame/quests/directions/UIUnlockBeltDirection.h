#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The layout's belt that announces something opened with a message, and waits for a tap.
class UIUnlockBeltDirection : public Component {
public:
    void SetText(const std::string& /*text*/) { VELK_PENDING("UIUnlockBeltDirection::SetText"); }
    /// Plays the belt: `onTapEnabled` once it takes a tap, `onComplete` once it has been tapped away.
    void Play(const Action<>& onComplete, const Action<>& onTapEnabled) {
        VELK_PENDING("UIUnlockBeltDirection::Play");
        onTapEnabled.Invoke();
        onComplete.Invoke();
    }

private:
    VELK_REFLECT(UIUnlockBeltDirection);
};

} // namespace Velk
