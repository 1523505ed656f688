#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenEase.h"

#include <vector>

namespace Engine {

/// A path of offsets that starts and ends at zero. Its turning points are kept in storage that the next oscillation
/// takes again, so that a shake per hit allocates nothing once the first few have gone.
class Oscillation {
public:
    Oscillation();
    Oscillation(Oscillation&& other) noexcept;
    Oscillation& operator=(Oscillation&& other) noexcept;
    ~Oscillation();

    /// Out to `strength`, then back and forth with shrinking swings, `vibrato` of them a second. `elasticity` is how
    /// far it swings to the other side, from 0 (not at all) to 1 (as far).
    static Oscillation Punch(Vector3 strength, float duration, int vibrato, float elasticity);
    /// Fading swings within `strength` on each axis. Each heads back the way the last came, give or take `randomness`
    /// degrees.
    static Oscillation Shake(Vector3 strength, float duration, int vibrato, float randomness);

    /// The offset at time t in [0, 1]; the ease shapes each swing.
    Vector3 Evaluate(float t, TweenEase ease) const;

private:
    /// The turning points, with the zero at either end.
    std::vector<Vector3> m_Points;
};

} // namespace Engine
