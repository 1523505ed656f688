#pragma once

#include "engine/scene/Component.h"

namespace Velk {

/// The layout's performance of a rank opened, and of a place of the world map opened.
class UIUnlockRankDirection : public Component {
public:
    /// Plays the opening of the named place; `onComplete` once it has been tapped away.
    void PlayNewFleeWalkPlace(const std::string& /*name*/, const Action<>& onComplete) {
        VELK_PENDING("UIUnlockRankDirection::PlayNewFleeWalkPlace");
        onComplete.Invoke();
    }
    /// Whether the performance waits for a tap.
    bool IsActiveTapScreen() const {
        VELK_PENDING("UIUnlockRankDirection::IsActiveTapScreen");
        return false;
    }

private:
    VELK_REFLECT(UIUnlockRankDirection);
};

} // namespace Velk
