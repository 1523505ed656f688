#pragma once

#include "combat/damage/Dead.h"

namespace Velk {

class Character;

/// An enemy's death: after the death motion reaches its loop the body fades out with a sound and the extinction
/// effect, and only then is the end of the death reported. Kept boss bodies and merges report at once.
class EnemyDead final : public Dead {
public:
    static constexpr int32_t DEAD_SOUND_ID = 3020007;

    bool IsDeadLoopPlaying = false;
    float Transparency = 0;
    float TransparencyPerSec = 0;

protected:
    bool IsPlayableDead() const override;
    void OnDetach() override { m_Character = nullptr; }
    /// A body that goes back to the pool starts its next life with a death of its own: one that died into a merge
    /// that was never made, or was released half faded, dies and fades again.
    void OnReset() override;
    void OnUpdate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnChangeSequence() override;

private:
    bool m_IsInMergeDead = false;
};

} // namespace Velk
