#pragma once

#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"

namespace Velk {

class Character;

/// Where a warp places the controlled unit: a position and a facing.
struct WarpPoint {
    /// False: the unit stays where it is.
    bool exists = false;
    Vector3 position;
    /// Degrees about the up axis.
    float yRotation = 0;
    /// The map's fade parameters of the start point, applied as the unit arrives.
    std::function<void()> applyFadeParameters;
};

/// Remembers the player's safe position, and warps the controlled unit with a fade, an effect and sounds.
class PlayerManager : public Singleton<PlayerManager> {
public:
    static constexpr float PRE_MOVE_WAIT = 0.2f;
    static constexpr float FADE_TIME = 0.5f;

    void SetInitPosition(Vector3 position) { m_InitPosition = position; }
    Vector3 InitPosition() const { return m_InitPosition; }
    /// Stops the character and puts it at the safe position.
    void WarpToSafePotision(const Handle<Character>& character) const;
    /// Replaces a running warp. Without a controlled unit it never calls back.
    void Warp(const WarpPoint& startPoint, Action<> onComplete, std::string effectName = {}, float effectLeadTime = 0,
              int32_t enterSoundId = 0, int32_t exitSoundId = 0);
    bool IsWarping() const { return m_WarpRemembered; }
    /// Kept for the reboot and the empty scene, which call it; the players go with their characters.
    void DestroyAll() {}

private:
    VELK_REFLECT(PlayerManager);
    Routine WarpRoutine(WarpPoint startPoint, Action<> onComplete, std::string effectName, float effectLeadTime,
                        int32_t enterSoundId, int32_t exitSoundId);

    Vector3 m_InitPosition;
    RoutineHandle m_WarpCorotuine;
    /// A warp without a controlled unit stays remembered until the next one.
    bool m_WarpRemembered = false;
};

} // namespace Velk
