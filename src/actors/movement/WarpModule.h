#pragma once

#include "actors/character/CharacterModule.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "presentation/sequences/events/SequenceEventParameters.h"

namespace Velk {

/// Holds where a character's next warp motion takes it; the warp event of that motion carries the move out: the
/// character, hidden and passing through everything, follows a curve to the point and ends exactly on it.
class WarpModule final : public CharacterModule {
public:
    WarpModule() : CharacterModule(Starts::Off) {}

    struct WarpSetting {
        Vector3 Point;
        float Time = 1;
        bool Immediate = false;
        bool IgnoreGroundHit = false;
    };

    /// Replaces the destination that the next warp event reads.
    void SetWarpSetting(const Vector3& point, float time, bool immediate, bool ignoreGroundHit) {
        m_Setting = {point, time, immediate, ignoreGroundHit};
        m_HasSetting = true;
    }
    void SetWarpMoveCurveSetting(Curve curve) { m_Curve = std::move(curve); }
    bool HasWarpSetting() const { return m_HasSetting; }
    const WarpSetting& Setting() const { return m_Setting; }

    /// Faces world forward and sets off: at once for an immediate warp, else along the curve over the warp time.
    void StartWarp();
    /// Puts the character on the warp point, unless something blocks it, and ends a running warp.
    void EndWarp();

protected:
    void OnAttach(Character& character) override;
    void OnActive() override;
    void OnDeactive() override;

private:
    /// Brings back what the warp switched off, for a warp along the curve, and ends the character's loop.
    void OnWarpEnd(bool immediate);

    Handle<Character> m_Character;
    WarpSetting m_Setting;
    bool m_HasSetting = false;
    Vector3 m_MoveVec;
    Curve m_Curve;
    bool m_PrevEnableReceivePushback = true;
    Subscription m_OnFinished;
};

/// Starts the character's warp when the motion reaches it, unless one is running; an aborted motion ends it there.
class WarpEvent final : public AutoGenerate::WarpEventAutoGenerate {
public:
    void Initalize() override;
    void Begin() override;
    void Abort() override;

private:
    VELK_REFLECT(WarpEvent);
};

} // namespace Velk
