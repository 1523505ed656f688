#pragma once

#include "engine/math/Vector3.h"

namespace Velk {

class FarmIdleArea;

/// Greets the player who walks up to an idle home character: at most every 0.3 s, and only when the player moved.
class HomeIdleCharacterAreaController final : public Object {
public:
    static constexpr float AREA_CHECK_INTERVAL_TIME = 0.3f;
    /// A range of 3 units, squared.
    static constexpr float SQR_RANGE = 9;

    explicit HomeIdleCharacterAreaController(std::vector<Ptr<FarmIdleArea>> areas) {
        SetHomeIdleAreas(std::move(areas));
    }
    void SetHomeIdleAreas(std::vector<Ptr<FarmIdleArea>> areas);
    /// Once a frame, with the frame's time step and the player's place (none without a player).
    void Tick(float deltaTime, const std::optional<Vector3>& playerPosition);

private:
    std::vector<Ptr<FarmIdleArea>> m_HomeIdleAreas;
    float m_AreaCheckTimer = 0;
    std::optional<Vector3> m_PlayerPosition;
    /// Shared by every area: walking from one straight into another greets once.
    bool m_IsInside = false;
};

} // namespace Velk
