#pragma once

namespace Velk {

/// What the map animation transition screen and the in-game flow share while a map changes behind it.
class MapAnimationTransitionInfo final : public Object {
public:
    /// Closes the transition's screen.
    void CloseTransitionUI() { VELK_PENDING("MapAnimationTransitionInfo::CloseTransitionUI"); }
};

} // namespace Velk
