/*
 * Adds up frame time until a check is due, then compares the player's position with the idle areas
 * and plays a motion on the step from outside all of them to inside one. The inside flag carries
 * over between checks, so staying in range does not repeat the motion.
 */
#include "outgame/home/field/HomeIdleCharacterAreaController.h"

#include "outgame/farm/FarmMotionArea.h"
#include "outgame/farm/field/areas/FarmMotionAreas.h"

namespace Velk {

void HomeIdleCharacterAreaController::SetHomeIdleAreas(std::vector<Ptr<FarmIdleArea>> areas) {
    m_HomeIdleAreas = std::move(areas);
    m_IsInside = false;
}

void HomeIdleCharacterAreaController::Tick(float deltaTime, const std::optional<Vector3>& playerPosition) {
    if (m_HomeIdleAreas.empty())
        return;
    m_AreaCheckTimer += deltaTime;
    if (m_AreaCheckTimer < AREA_CHECK_INTERVAL_TIME)
        return;
    // Time beyond the interval is dropped: with frames of 0.25 s, a check runs every 0.5 s.
    m_AreaCheckTimer = 0;
    if (!playerPosition || playerPosition == m_PlayerPosition)
        return;
    m_PlayerPosition = playerPosition;
    const auto near = std::ranges::find_if(m_HomeIdleAreas, [&](const Ptr<FarmIdleArea>& area) {
        // Strictly less, so a player exactly 3 units away is still outside.
        return area->Node() && (area->Node()->Position() - *playerPosition).SqrMagnitude() < SQR_RANGE;
    });
    if (near != m_HomeIdleAreas.end() && !m_IsInside)
        (*near)->PlayLevelUpMotion();
    m_IsInside = near != m_HomeIdleAreas.end();
}

} // namespace Velk
