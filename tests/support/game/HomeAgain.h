#pragma once

#include "app/scenes/AppGameScene.h"

namespace Testing {

/// Leaves the home town for the home town again through the map cycle, with a fade, and gives way at once: a journey
/// makes the trip with `open HomeAgainScene`, and waits for its end. It watches the trip: the states follow End, Setup,
/// Start and Play, the input lock is held exactly while End runs, and once Play has begun no input, UI, player-control
/// or stick lock is left; anything else is logged as an error, which fails the journey.
class HomeAgainScene : public Velk::AppGameScene {
public:
    /// The name of an object that lives while the trip is under way: `wait object HomeTripUnderWay`, then `wait no
    /// object HomeTripUnderWay`.
    static constexpr const char* UNDER_WAY = "HomeTripUnderWay";

private:
    VELK_REFLECT(HomeAgainScene);
    void OnCompleteCreateScene() override;
};

} // namespace Testing
