#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Vector3.h"

namespace Velk {

/// Holds where a character's next warp motion takes it; the warp event of that motion carries the move out.
class WarpModule final : public CharacterModule {
public:
    struct WarpSetting {
        Vector3 Point;
        float Time = 0;
        bool Immediate = false;
        bool IgnoreGroundHit = false;
    };

    /// Replaces the destination that the next warp event reads.
    void SetWarpSetting(const Vector3& point, float time, bool immediate, bool ignoreGroundHit) {
        m_Setting = {point, time, immediate, ignoreGroundHit};
        m_HasSetting = true;
    }
    bool HasWarpSetting() const { return m_HasSetting; }
    const WarpSetting& Setting() const { return m_Setting; }

private:
    WarpSetting m_Setting;
    bool m_HasSetting = false;
};

} // namespace Velk
